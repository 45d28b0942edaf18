/*
 * Draws small scenes of solid blocks on a headless screen and checks the pixels that come out,
 * from draw order and cameras to cut sprites, particles and broken data. Most tests add cameras
 * and sprites, run a frame with Draw and read colours with PixelAtWorld; a change to a component
 * is checked only after another Draw. The screen is 200 x 100 pixels at ten to the unit, so the
 * visible world runs from -10 to 10 across and -5 to 5 up.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SlicedSprite.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using namespace rendertest;

// As a culling mask, -1 has all 32 bits set and shows each layer from 0 to 31.
constexpr int Everything = -1;

// Opens the default screen before each test. A block is 10 px at 10 px to the unit, so an unscaled
// sprite covers one unit, half a unit to each side of its position.
class RenderSceneTest : public RenderFixture {
protected:
    void SetUp() override { Open(); }
};

TEST_F(RenderSceneTest, LargerZIsFartherAndEqualZKeepsTheOrderOfJoining) {
    AddCamera("Main", 0.0f, Everything, true);
    AddSprite("red", {0.0f, 0.0f, 1.0f});
    AddSprite("blue", {0.0f, 0.0f, 0.0f});  // nearer: on top
    engine::Sprite* first = AddSprite("red", {4.0f, 0.0f, 0.0f});
    AddSprite("green", {4.0f, 0.0f, 0.0f});  // same z, joined later: on top
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), BluePixel));
    EXPECT_TRUE(Near(PixelAtWorld(4.0f, 0.0f), GreenPixel));
    // Switching off and on again keeps the first place among equals.
    first->SetEnabled(false);
    // Had it joined again at the end of the list, red would now cover green.
    first->SetEnabled(true);
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(4.0f, 0.0f), GreenPixel));
    // Now z differs, -1 against 0, and the order of joining no longer counts.
    first->GetTransform().SetPosition({4.0f, 0.0f, -1.0f});
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(4.0f, 0.0f), RedPixel));
}

TEST_F(RenderSceneTest, ASortingOrderComesBeforeZ) {
    AddCamera("Main", 0.0f, Everything, true);
    auto* far = AddSprite("red", {0.0f, 0.0f, 5.0f});
    AddSprite("blue", {0.0f, 0.0f, 0.0f});
    far->SetSortingOrder(1);  // a higher panel: drawn over, though farther
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), RedPixel));
}

TEST_F(RenderSceneTest, CamerasDrawByDepthAndOnlyTheLayersTheyShow) {
    engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    // Made in the wrong order on purpose: depth decides.
    AddCamera("Interface", 1.0f, 1 << 5, false);
    AddCamera("Main", 0.0f, 1 << 0, false);
    AddCamera("Parallax", -1.0f, 1 << 10, true, grey);
    AddSprite("green", {0.0f, 0.0f, 0.0f}, 10);  // backdrop
    AddSprite("red", {0.0f, 0.0f, 50.0f}, 0);    // far in z, yet its camera draws after the backdrop's
    AddSprite("blue", {0.3f, 0.0f, 100.0f}, 5);  // interface over both
    AddSprite("blue", {-6.0f, 0.0f, 0.0f}, 7);   // a layer no camera shows
    Draw();
    // Red spans x from -0.5 to 0.5 and blue from -0.2 to 0.8. So -0.4 shows red over the green
    // backdrop, and 0.6 is past the edge of red.
    EXPECT_TRUE(Near(PixelAtWorld(-0.4f, 0.0f), RedPixel));
    EXPECT_TRUE(Near(PixelAtWorld(0.6f, 0.0f), BluePixel));
    // Only the parallax camera clears, so its grey remains wherever no shown sprite lies.
    EXPECT_TRUE(Near(PixelAtWorld(-6.0f, 0.0f), grey));
    EXPECT_TRUE(Near(PixelAtWorld(6.0f, 3.0f), grey));
}

// A camera's clear covers what the cameras before it drew, and of clears with nothing drawn
// between them the last shows.
TEST_F(RenderSceneTest, ACameraThatClearsCoversWhatCameBeforeIt) {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const engine::Color dark{0.2f, 0.2f, 0.2f, 1.0f};
    AddCamera("Back", -2.0f, 1 << 3, true, grey);
    AddCamera("Over", -1.0f, 1 << 3, true, dark);  // shows the same layer again, over a fresh clear
    engine::Camera* front = AddCamera("Front", 0.0f, 1 << 0, true, BluePixel);
    AddSprite("red", {0.0f, 0.0f, 0.0f}, 3);
    AddSprite("green", {4.0f, 0.0f, 0.0f}, 0);
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), BluePixel)) << "the front camera's clear covers the red block";
    EXPECT_TRUE(Near(PixelAtWorld(4.0f, 0.0f), GreenPixel));
    // DepthOnly leaves the colours already on the screen, so the picture of the camera called Over
    // shows again: its red block, and its dark clear instead of the grey one before it.
    front->clearFlags = engine::Camera::ClearFlags::DepthOnly;
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), RedPixel));
    EXPECT_TRUE(Near(PixelAtWorld(-6.0f, 3.0f), dark));
}

TEST_F(RenderSceneTest, HiddenTransparentAndSwitchedOffSpritesAreNotDrawn) {
    AddCamera("Main", 0.0f, Everything, true);
    AddSprite("red", {-6.0f, 0.0f, 0.0f})->SetVisible(false);
    AddSprite("red", {-3.0f, 0.0f, 0.0f})->SetAlpha(0.0f);
    AddSprite("red", {0.0f, 0.0f, 0.0f})->GetGameObject().SetActive(false);
    auto* half = AddSprite("red", {3.0f, 0.0f, 0.0f});
    // The tint multiplies the red frame, and alpha blends it over the black clear: 1 * 0.5 + 0 *
    // 0.5 = 0.5.
    half->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    Draw();
    for (float x : {-6.0f, -3.0f, 0.0f}) EXPECT_TRUE(Near(PixelAtWorld(x, 0.0f), BlackPixel)) << x;
    EXPECT_TRUE(Near(PixelAtWorld(3.0f, 0.0f), {0.5f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(RenderSceneTest, FlipsScaleAndRotationMoveThePictureAboutThePivot) {
    host.Systems().Find<engine::AtlasCache>()->Put(MakeAtlas("halves", {{"left", Red, 10, 10}}));
    // A red and blue frame, half each; its pivot at the left edge.
    auto [picture, json] = MakeAtlasPicture({{"a", Red, 10, 10}, {"b", Blue, 10, 10}}, 10.0f);
    // Used in place of the generated description, which would name two frames. This one frame
    // spans both blocks and the gap, 10 + 2 + 10 = 22 px, so in world units red covers 0 to 1, the
    // gap 1 to 1.2 and blue 1.2 to 2.2. With the pivot on the left edge a flip or turn moves the
    // picture to another place, which the pixels can show.
    std::string description =
        "{\"pixelsPerUnit\": 10, \"frames\": {\"pair\": {\"x\": 2, \"y\": 2, \"w\": 22, \"h\": 10, \"pivotX\": 0, "
        "\"pivotY\": 0.5}}}";
    engine::DataError error;
    auto pair = engine::Atlas::FromJson("pair", "pair.json", description, std::move(picture), error);
    ASSERT_NE(pair, nullptr) << error.Text();
    host.Systems().Find<engine::AtlasCache>()->Put(pair);
    AddCamera("Main", 0.0f, Everything, true);
    auto* sprite = AddSprite("pair", {0.0f, 0.0f, 0.0f});
    // AddSprite has named the "blocks" atlas; this keeps the frame name and points it at the atlas
    // just put in the cache.
    sprite->SetAtlas("pair");
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.5f, 0.0f), RedPixel));
    EXPECT_TRUE(Near(PixelAtWorld(1.7f, 0.0f), BluePixel));
    sprite->SetFlipX(true);  // mirrored about the pivot: now left of it, blue outermost
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(-0.5f, 0.0f), RedPixel));
    EXPECT_TRUE(Near(PixelAtWorld(-1.7f, 0.0f), BluePixel));
    EXPECT_TRUE(Near(PixelAtWorld(0.5f, 0.0f), BlackPixel));
    sprite->SetFlipX(false);
    // The scale works along the frame's own x, before the turn: red grows to 0 to 2 and blue to
    // 2.4 to 4.4, and the turn lays both along y. The other side is still one unit, so x = 1.5 is
    // empty.
    sprite->GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    sprite->GetTransform().SetLocalRotationZ(90.0f);  // turned counter-clockwise: pointing up
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 1.0f), RedPixel));
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 3.5f), BluePixel));
    EXPECT_TRUE(Near(PixelAtWorld(1.5f, 0.0f), BlackPixel));
}

TEST_F(RenderSceneTest, FilledClippedAndSlicedSpritesCutOrStretchTheFrame) {
    AddCamera("Main", 0.0f, Everything, true);
    auto* filled = AddSprite<engine::FilledSprite>("red", {-6.0f, 0.0f, 0.0f});
    filled->GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f});
    // Scaled to 4 units the block spans x from -8 to -4, and a fill of 0.25 keeps -8 to -7.
    filled->SetFillAmount(0.25f);
    auto* clipped = AddSprite<engine::ClippedSprite>("green", {0.0f, 0.0f, 0.0f});
    clipped->GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f});
    // The clip corners are fractions of the frame counted from its bottom left, so 0.5 to 1 in y
    // keeps world y from 0 to 2.
    clipped->clipBottomLeft = {0.0f, 0.5f};
    clipped->clipTopRight = {1.0f, 1.0f};
    auto* sliced = AddSprite<engine::SlicedSprite>("blue", {6.0f, 0.0f, 0.0f});
    // The size is in world units: centred on x = 6 it covers 4.5 to 7.5 across and -1 to 1 up,
    // which puts y = 1.2 just outside.
    sliced->dimensions = {3.0f, 2.0f};
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(-7.8f, 0.0f), RedPixel));  // the left quarter of 4 units
    EXPECT_TRUE(Near(PixelAtWorld(-6.5f, 0.0f), BlackPixel));
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 1.5f), GreenPixel));  // the top half
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, -1.5f), BlackPixel));
    EXPECT_TRUE(Near(PixelAtWorld(7.4f, 0.9f), BluePixel));  // stretched to 3 x 2
    EXPECT_TRUE(Near(PixelAtWorld(7.4f, 1.2f), BlackPixel));
    // Extents are half sizes, 3 / 2 = 1.5.
    EXPECT_FLOAT_EQ(sliced->GetUntrimmedBounds().extents.x, 1.5f);
}

TEST_F(RenderSceneTest, ParticlesLiveOutTheirLifetimeOnScreen) {
    AddCamera("Main", 0.0f, Everything, true);
    engine::GameObject* object = engine::GameObject::Create("Burst");
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->burstCount = 30;
    particles->startSize = 0.6f;
    // Equal start and end values keep size and colour the same at whatever age the particles are
    // drawn.
    particles->endSize = 0.6f;
    particles->speed = {0.0f, 0.5f};
    particles->lifetime = 0.5f;
    particles->startColor = {1.0f, 1.0f, 0.0f, 1.0f};
    particles->endColor = {1.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_FALSE(particles->IsAlive());
    particles->Play();
    EXPECT_TRUE(particles->IsPlaying());
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), {1.0f, 1.0f, 0.0f, 1.0f}));
    // Half a second is about 30 frames of 1/60 s. The bound of 40 ends the loop even if the
    // particles do not die, and the checks below then fail.
    for (int i = 0; i < 40 && particles->IsAlive(); ++i) Draw();
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_FALSE(particles->IsAlive());
    // One more frame, so that the pixel comes from a picture drawn after the last particle died.
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), BlackPixel));
}

// Scene data may give any finite rate: a huge one fills the system up to its limit, a bad one emits nothing.
TEST_F(RenderSceneTest, AnEmissionRateBeyondCountingFillsUpToTheLimit) {
    engine::GameObject* object = engine::GameObject::Create("Fountain");
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->burstCount = 0;
    particles->duration = 10.0f;
    particles->lifetime = 5.0f;
    // At 1e30 per second even one step of 1/60 s is due far more particles than an int can hold,
    // so the number has to be limited before it is turned into a count.
    for (float rate : {1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN()}) {
        particles->Clear();
        particles->emissionRate = rate;
        particles->Play();
        particles->Simulate(1.0f / 60.0f);
        // The second step starts from a full system, and the limit must hold there too.
        particles->Simulate(1.0f / 60.0f);
        // NaN > 0 is false, so NaN expects no particles, just as the negative rate does.
        EXPECT_EQ(particles->ParticleCount(), rate > 0.0f ? 500u : 0u) << rate;
    }
    particles->Clear();
    particles->emissionRate = 60.0f;  // what was due before does not linger
    particles->Play();
    particles->Simulate(0.5f);
    // 60 per second for half a second is 30, and with no burst nothing else adds to it.
    EXPECT_EQ(particles->ParticleCount(), 30u);
}

TEST_F(RenderSceneTest, AMissingAtlasOrFrameIsOneErrorAndDrawsNothing) {
    AddCamera("Main", 0.0f, Everything, true);
    support::LogCapture errors;
    auto* lost = AddSprite("red", {0.0f, 0.0f, 0.0f});
    lost->SetAtlas("no_such_atlas");
    auto* wrong = AddSprite("purple", {3.0f, 0.0f, 0.0f});
    Draw();
    Draw();
    // Two broken sprites over two frames give two errors; logging at each draw would give four.
    EXPECT_EQ(errors.Errors().size(), 2u);
    EXPECT_TRUE(errors.Contains("no_such_atlas"));
    EXPECT_TRUE(errors.Contains("no frame \"purple\""));
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), BlackPixel));
    // With no frame to measure, the bounds have no size.
    EXPECT_FLOAT_EQ(wrong->GetUntrimmedBounds().extents.x, 0.0f);
}

TEST_F(RenderSceneTest, ScreenshotsAreThePngOfTheLastFrame) {
    support::TempFolder folder;
    std::string error;
    // Must come before the first Draw, while there is no picture to save.
    EXPECT_FALSE(renderer_->SaveScreenshot(folder.Path() / "early.png", error));
    EXPECT_NE(error.find("no frame"), std::string::npos);
    AddCamera("Main", 0.0f, Everything, true, {0.0f, 0.0f, 1.0f, 1.0f});
    Draw();
    ASSERT_TRUE(renderer_->SaveScreenshot(folder.Path() / "frame.png", error)) << error;
    // Reading the file back shows that it is a real picture with the size of the screen.
    SDL_Surface* read = IMG_Load((folder.Path() / "frame.png").string().c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 200);
    EXPECT_EQ(read->h, 100);
    SDL_FreeSurface(read);
    // A missing folder is not created; the save returns false.
    EXPECT_FALSE(renderer_->SaveScreenshot(folder.Path() / "missing" / "frame.png", error));
}

}  // namespace

// Scales a bordered card through sizes that do not fit whole pixels and counts the pixels inside
// it that are not green, since a gap between two of its slices would let the black clear through.
TEST_F(RenderSceneTest, ASlicedSpriteShowsNoSeamsWhileItIsScaled) {
    auto [picture, json] = rendertest::MakeAtlasPicture({{"panel", Green, 12, 12}}, 10.0f);
    // Adds a border by replacing the eight characters that end the only frame. The search text has
    // to match the spacing MakeAtlasPicture writes: if it is not found, replace throws
    // std::out_of_range. With 4 px on each side, 4 of the block's 12 px are left for the middle.
    json.replace(json.find("\"h\": 12}"), 8, "\"h\": 12, \"border\": [4, 4, 4, 4]}");
    engine::DataError error;
    auto atlas = engine::Atlas::FromJson("frames", "frames.json", json, std::move(picture), error);
    ASSERT_NE(atlas, nullptr) << error.Text();
    host.Systems().Find<engine::AtlasCache>()->Put(atlas);
    AddCamera("Main", 0.0f, Everything, true);
    engine::GameObject* object = engine::GameObject::Create("Card");
    // The offsets are 0.3 and 0.7 of a pixel, so the edges of the slices fall between pixels,
    // where rounding matters.
    object->GetTransform().SetPosition({0.03f, -0.07f, 0.0f});
    auto* card = object->AddComponent<engine::SlicedSprite>();
    card->SetSprite("frames", "panel");
    card->dimensions = {12.1f, 6.1f};
    int seams = 0;
    for (float scale : {0.93f, 0.961f, 0.977f, 1.0f, 1.013f}) {  // growing in
        object->GetTransform().SetLocalScale({scale, scale, 1.0f});
        Draw();
        // Every pixel well inside the card is its colour.
        float halfW = 6.0f * scale - 0.3f;
        // The card's true half sizes are 6.05 and 3.05 times the scale. Starting a little lower
        // and taking off 0.3 units, or 3 pixels, keeps the samples clear of its outer edge.
        float halfH = 3.0f * scale - 0.3f;
        // Steps of 0.1 units are one pixel.
        for (float y = -halfH; y <= halfH; y += 0.1f) {
            for (float x = -halfW; x <= halfW; x += 0.1f)
                seams += Near(PixelAtWorld(x + 0.03f, y - 0.07f), GreenPixel) ? 0 : 1;
        }
    }
    EXPECT_EQ(seams, 0);
}

// A drawable at no real depth (a NaN z) counts as the farthest, so the order stays well defined.
TEST_F(RenderSceneTest, ASpriteAtNoRealDepthIsDrawnFarthest) {
    AddCamera("Main", 0.0f, Everything, true);
    AddSprite("green", {0.0f, 0.0f, 5.0f});
    AddSprite("red", {0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()});
    Draw();
    // Red joined later and would cover green if the two counted as equal, so green on top shows
    // that NaN is ordered behind z = 5. Plain comparisons with NaN are all false, which gives a
    // sort no consistent order.
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), GreenPixel));
}

// A sprite finds its atlases in its own engine's cache, whichever engine was made last.
TEST_F(RenderSceneTest, ASpriteReadsTheAtlasesOfItsOwnEngine) {
    engine::Sprite* sprite = AddSprite("green", {0.0f, 0.0f, 0.0f});
    engine::Engine later;  // has no atlases
    // Frame and atlas are resolved on request here; no frame has been drawn.
    ASSERT_NE(sprite->CurrentFrame(), nullptr);
    EXPECT_EQ(sprite->CurrentAtlas()->Name(), "blocks");
}
