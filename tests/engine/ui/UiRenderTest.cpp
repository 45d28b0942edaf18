/*
 * Builds small interface scenes, draws them and reads the pixels back. SetUp opens the screen,
 * installs the interface systems and ties a UiRoot to its camera; Panel hangs panels under that
 * root, and Block puts sprites into a panel. Changes to the scene show with the next Draw, after
 * which At turns an interface point into a screen pixel. Because interface pixels and screen
 * pixels match one to one, sizes and positions in the tests can be read directly as pixel
 * distances from the middle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTouchable.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using rendertest::Near;

// A 320 x 240 screen whose interface camera shows 240 interface pixels top to bottom: one
// interface pixel is one screen pixel, the origin in the middle.
class UiRenderTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        Open(320, 240);
        // Install returns a reference to a router that lives with the host; the fixture keeps a
        // plain pointer and does not delete it.
        router = &engine::UiComponents::Install(host);
        engine::Camera* camera = AddCamera("UICamera", 1.0f, -1, true);
        camera->orthographicSize = 0.5f;
        GameObject* rootObject = GameObject::Create("UIRoot");
        root = rootObject->AddComponent<engine::UiRoot>();
        root->uiCamera = camera;
    }

    // Made under the root, so that positions inside the panel count in interface pixels.
    GameObject* Panel(const std::string& name, int depth) {
        GameObject* object = GameObject::Create(name, &root->GetGameObject());
        object->AddComponent<engine::UiPanel>()->depth = depth;
        return object;
    }

    // Without a frame name the sprite stays a plain block of its colour; with one it shows that
    // frame of the atlas "blocks". The depth is left at its default, so in one panel a later block
    // lies over an earlier one until a test changes it.
    engine::UiSprite* Block(GameObject* parent, Vector2 at, Vector2 size, engine::UiColor color,
                            const std::string& frame = "") {
        GameObject* object = GameObject::Create("Block", parent);
        object->GetTransform().SetLocalPosition(engine::Vector3(at));
        auto* sprite = object->AddComponent<engine::UiSprite>();
        sprite->SetSize(size.x, size.y);
        sprite->color = color;
        if (!frame.empty()) {
            sprite->atlas = "blocks";
            sprite->spriteName = frame;
        }
        return sprite;
    }

    // The screen pixel at an interface point (y up from the middle).
    engine::Color At(float x, float y) const {
        // Screen rows count downwards, hence the minus for y: At(-10, 50) reads column 150, row
        // 70.
        return renderer_->PixelAt(static_cast<int>(160 + x), static_cast<int>(120 - y));
    }

    engine::UiRouter* router = nullptr;
    engine::UiRoot* root = nullptr;
};

TEST_F(UiRenderTest, PanelsDrawByDepthWhateverTheirOrderOrZ) {
    GameObject* top = Panel("Top", 20);
    GameObject* bottom = Panel("Bottom", 10);
    top->GetTransform().SetLocalPosition({0, 0, 50});  // z plays no part inside the interface
    // Blue covers x from -30 to 30 and red from -10 to 50, so both reach the middle, while x 45 is
    // red alone.
    Block(top, {0, 0}, {60, 60}, engine::UiColor{0, 0, 1, 1});
    engine::UiSprite* red = Block(bottom, {20, 0}, {60, 60}, engine::UiColor{1, 0, 0, 1});
    red->depth = 999;  // a widget's depth orders only within its panel
    Draw();
    EXPECT_TRUE(Near(At(0, 0), rendertest::BluePixel));
    EXPECT_TRUE(Near(At(45, 0), rendertest::RedPixel));

    // 30 is above the 20 of Top, so red comes to the front.
    bottom->GetComponent<engine::UiPanel>()->SetDepth(30);
    Draw();
    EXPECT_TRUE(Near(At(0, 0), rendertest::RedPixel));
    // Back to the 10 the panel was made with, so Top is in front again; its blue at half strength
    // over red gives half of each.
    bottom->GetComponent<engine::UiPanel>()->RestoreDepth();
    top->GetComponent<engine::UiPanel>()->SetAlpha(0.5f);  // reaches the panel's widgets
    Draw();
    EXPECT_TRUE(Near(At(0, 0), engine::Color{0.5f, 0.0f, 0.5f, 1.0f}));
    top->SetActive(false);
    Draw();
    EXPECT_TRUE(Near(At(0, 0), rendertest::RedPixel));
}

TEST_F(UiRenderTest, AtlasSpritesFillAndSliceInInterfacePixels) {
    GameObject* panel = Panel("Hud", 1);
    engine::UiSprite* bar = Block(panel, {0, 50}, {100, 20}, engine::UiColor::White(), "green");
    bar->type = engine::UiSpriteType::Filled;
    // The bar spans x from -50 to 50, so a quarter ends at -25: -40 is filled and -10 is not.
    bar->SetFillAmount(0.25f);
    engine::UiSprite* frame = Block(panel, {0, -50}, {10, 10}, engine::UiColor::White(), "red");
    ASSERT_TRUE(frame->MakePixelPerfect());
    EXPECT_EQ(frame->Size(), (Vector2{10, 10})) << "sized to its picture";
    Draw();
    EXPECT_TRUE(Near(At(-40, 50), rendertest::GreenPixel));
    EXPECT_TRUE(Near(At(-10, 50), rendertest::BlackPixel)) << "only the left quarter is filled";
    // The frame is 10 wide, so it reaches 5 to either side: x 3 lies on it and x 8 beyond it.
    EXPECT_TRUE(Near(At(3, -50), rendertest::RedPixel));
    EXPECT_TRUE(Near(At(8, -50), rendertest::BlackPixel));
}

TEST_F(UiRenderTest, ASlicedFrameShowsNoSeamsWhileItIsScaled) {
    auto [picture, json] = rendertest::MakeAtlasPicture({{"panel", rendertest::Green, 12, 12}}, 100.0f);
    // Replaces the 8 characters that end the frame's rectangle to add a border of 4 on each side,
    // which leaves the middle 4 by 4 of the 12 by 12 picture to stretch. If the text were not
    // found, replace would throw std::out_of_range.
    json.replace(json.find("\"h\": 12}"), 8, "\"h\": 12, \"border\": [4, 4, 4, 4]}");
    engine::DataError error;
    auto atlas = engine::Atlas::FromJson("frames", "frames.json", json, std::move(picture), error);
    ASSERT_NE(atlas, nullptr) << error.Text() << "\n" << json;
    // Done before the first Draw, so that the name "frames" on the card leads to this atlas.
    host.Systems().Find<engine::AtlasCache>()->Put(atlas);
    GameObject* panel = Panel("Popup", 1);
    // The odd size times the scales below puts edges between screen pixels: 201 at 0.93 is about
    // 186.9 wide.
    engine::UiSprite* card = Block(panel, {0, 0}, {201, 121}, engine::UiColor::White());
    card->atlas = "frames";
    card->spriteName = "panel";
    card->type = engine::UiSpriteType::Sliced;
    int seams = 0;
    for (float scale : {0.93f, 0.961f, 0.977f, 1.0f}) {  // a pop-up growing in
        panel->GetTransform().SetLocalScale({scale, scale, 1});
        Draw();
        // Keeps the scan clear of the card's own edge: at scale 1 it ends at 98, while the card
        // reaches 100.5.
        int halfW = static_cast<int>(100 * scale) - 2;
        int halfH = static_cast<int>(60 * scale) - 2;
        for (int y = -halfH; y <= halfH; ++y) {
            for (int x = -halfW; x <= halfW; ++x) seams += Near(At(x, y), rendertest::GreenPixel) ? 0 : 1;
        }
    }
    EXPECT_EQ(seams, 0);
}

// A half-transparent card is one even shade: its slices meet edge to edge, none drawn over its
// neighbour (which would show as a darker line where they overlap).
TEST_F(UiRenderTest, ATranslucentSlicedFrameIsOneShadeAcrossItsSeams) {
    auto [picture, json] = rendertest::MakeAtlasPicture({{"panel", rendertest::Green, 12, 12}}, 100.0f);
    json.replace(json.find("\"h\": 12}"), 8, "\"h\": 12, \"border\": [4, 4, 4, 4]}");
    engine::DataError error;
    auto atlas = engine::Atlas::FromJson("frames", "frames.json", json, std::move(picture), error);
    ASSERT_NE(atlas, nullptr) << error.Text();
    host.Systems().Find<engine::AtlasCache>()->Put(atlas);
    GameObject* panel = Panel("Bar", 1);
    engine::UiSprite* bar = Block(panel, {0, 0}, {201, 41}, engine::UiColor{1, 1, 1, 0.5f});
    bar->atlas = "frames";
    bar->spriteName = "panel";
    bar->type = engine::UiSpriteType::Sliced;
    // Green at half alpha over black. A strip drawn twice would come to 0.75 green and a gap to 0,
    // so either would count as off.
    const engine::Color half{0.0f, 0.5f, 0.0f, 1.0f};
    int off = 0;
    for (float scale : {0.93f, 0.961f, 0.977f, 1.0f, 1.013f}) {
        panel->GetTransform().SetLocalScale({scale, scale, 1});
        for (int frame = 0; frame < 3; ++frame) {  // the first drawing, and the ones from kept copies
            Draw();
            const int halfW = static_cast<int>(100 * scale) - 2;
            const int halfH = static_cast<int>(20 * scale) - 2;
            for (int y = -halfH; y <= halfH; ++y) {
                for (int x = -halfW; x <= halfW; ++x) off += Near(At(x, y), half) ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(off, 0);
}

// The order the interface draws in is kept between frames, and follows every change of a depth.
TEST_F(UiRenderTest, TheDrawingOrderFollowsEachChangeOfDepthOrWidget) {
    GameObject* panel = Panel("Hud", 1);
    engine::UiSprite* red = Block(panel, {0, 0}, {40, 40}, engine::UiColor{1, 0, 0, 1});
    engine::UiSprite* blue = Block(panel, {0, 0}, {40, 40}, engine::UiColor{0, 0, 1, 1});
    Draw();
    EXPECT_TRUE(Near(At(0, 0), rendertest::BluePixel)) << "the later one on top";
    // The depth is assigned directly, with no call to tell the panel, so the next Draw has to
    // notice the change by itself.
    red->depth = 1;
    Draw();
    EXPECT_TRUE(Near(At(0, 0), rendertest::RedPixel));
    blue->GetGameObject().SetActive(false);
    red->GetGameObject().SetActive(false);
    Draw();
    EXPECT_TRUE(Near(At(0, 0), rendertest::BlackPixel));
    Block(panel, {0, 0}, {40, 40}, engine::UiColor{0, 1, 0, 1});
    Draw();
    EXPECT_TRUE(Near(At(0, 0), rendertest::GreenPixel));
    // The two sprites switched off have left the order; the green one is all that remains.
    EXPECT_EQ(root->DrawOrder().size(), 1u);
}

TEST_F(UiRenderTest, AKoreanLabelDrawsItsLinesInItsMarkupColours) {
    GameObject* panel = Panel("Dialog", 5);
    GameObject* object = GameObject::Create("Message", panel);
    auto* label = object->AddComponent<engine::UiLabel>();
    label->fontSize = 40;
    label->SetText("[ff0000]한글[-]\n[00ff00]한글[-]");
    // The size follows the text at once, with no Draw in between.
    Vector2 size = label->Size();
    EXPECT_GT(size.x, 60.0f);
    EXPECT_GT(size.y, 80.0f) << "two lines";
    EXPECT_EQ(size, label->PrintedSize());
    Draw();
    // Count the pixels of each colour in the upper and lower half of the label.
    int redAbove = 0, greenBelow = 0, wrong = 0;
    // y runs upwards here, so the first line is the part above 0 and the second the part below.
    for (int y = static_cast<int>(-size.y / 2); y < static_cast<int>(size.y / 2); ++y) {
        for (int x = static_cast<int>(-size.x / 2); x < static_cast<int>(size.x / 2); ++x) {
            engine::Color c = At(static_cast<float>(x), static_cast<float>(y));
            bool red = c.r > 0.5f && c.g < 0.2f;
            bool green = c.g > 0.5f && c.r < 0.2f;
            if (red && y > 0) ++redAbove;
            if (green && y < 0) ++greenBelow;
            // Within 4 pixels of the middle either colour is let through, since the two lines meet
            // there: red at y -3 is not counted as wrong, at y -5 it is.
            if ((red && y < -4) || (green && y > 4)) ++wrong;
        }
    }
    EXPECT_GT(redAbove, 150) << "the Hangul of the first line is drawn, in red";
    EXPECT_GT(greenBelow, 150);
    EXPECT_EQ(wrong, 0);
    // Nothing outside the label's bounds.
    EXPECT_TRUE(Near(At(size.x / 2 + 6, 0), rendertest::BlackPixel));
    EXPECT_TRUE(Near(At(0, size.y / 2 + 6), rendertest::BlackPixel));
}

TEST_F(UiRenderTest, TouchesGoThroughTheInterfaceCamera) {
    GameObject* panel = Panel("Menu", 1);
    engine::UiSprite* button = Block(panel, {100, 80}, {40, 40}, engine::UiColor::White());
    button->GetGameObject().AddComponent<engine::UiTouchable>();
    // Screen pixels have y up from the lower left: (260, 200) is interface (100, 80).
    EXPECT_EQ(router->HitTest(router->ScreenToWorld({260, 200})).target,
              button->GetGameObject().GetComponent<engine::UiTouchable>());
    // The middle of the screen is interface (0, 0), and the button begins at x 80 and y 60.
    EXPECT_EQ(router->HitTest(router->ScreenToWorld({160, 120})).target, nullptr);
}

TEST_F(UiRenderTest, InterfaceParticlesSwitchOffOnceTheirParticlesHaveDied) {
    GameObject* object = GameObject::Create("Boom", &root->GetGameObject());
    object->GetTransform().SetLocalPosition({0, 0, -5});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->burstCount = 8;
    particles->duration = 0.1f;
    particles->lifetime = 0.25f;
    // Adding this component switches the object off, so PlayAt has to switch it on again.
    auto* effect = object->AddComponent<engine::UiParticles>();
    EXPECT_FALSE(object->ActiveSelf()) << "off until played";

    effect->PlayAt({0.5f, -0.25f, 3.0f});
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Position().x, 0.5f);
    EXPECT_EQ(object->GetTransform().Position().y, -0.25f);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().z, -5.0f) << "keeps its own z";
    EXPECT_TRUE(effect->IsAlive());
    int frames = 0;
    // The cap of 100 ends the loop if the effect stays on, and the check after it then fails
    // instead of the test hanging.
    while (object->ActiveSelf() && frames < 100) {
        Draw();
        ++frames;
    }
    EXPECT_FALSE(object->ActiveSelf());
    // A duration of 0.1 s plus a lifetime of 0.25 s makes 0.35 s, about 21 frames; the bounds of
    // 10 and 40 leave room on both sides.
    EXPECT_GT(frames, 10) << "lived out its particles first (0.35 s at 60 frames a second)";
    EXPECT_LT(frames, 40);
}

}  // namespace
