/*
 * Draws text labels on a 400 by 200 test screen and compares the pixels with the bounds the labels
 * report. AddLabel builds a label object, Draw renders the scene, and InkInside maps the label's
 * bounds through the main camera and counts the pixels there that are not background. Tests that
 * draw begin by adding a camera tagged MainCamera, since InkInside reaches it through
 * Camera::Main. The last test draws nothing: it starts the font cache with an empty font
 * configuration and reads the error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/FontCache.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/TextMesh.h"
#include "support/TempFolder.h"

namespace {

using namespace rendertest;

class TextMeshTest : public RenderFixture {
protected:
    void SetUp() override { Open(400, 200); }

    engine::TextMesh* AddLabel(const std::string& text, engine::Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->GetTransform().SetPosition(position);
        auto* label = object->AddComponent<engine::TextMesh>();
        label->text = text;
        label->fontSize = 20;
        label->pixelsPerUnit = 10.0f;  // the fixture's camera shows 20 screen pixels per unit here
        return label;
    }

    // Pixels inside the label's box on the screen that are not the background.
    int InkInside(const engine::TextMesh& label) const {
        // The bounds are relative to the object, so its position is added before the corners go
        // through the camera.
        engine::Bounds box = label.GetBounds();
        engine::Vector3 at = label.GetTransform().Position();
        const engine::Camera* camera = engine::Camera::Main();
        engine::Vector3 low = camera->WorldToScreenPoint(at + box.Min());
        engine::Vector3 high = camera->WorldToScreenPoint(at + box.Max());
        int ink = 0;
        // Screen points have y up while PixelAt counts rows from the top, so the top corner gives
        // the first row: on this screen, 200 high, a high.y of 140 starts the scan at row 60.
        for (int y = static_cast<int>(renderer_->ScreenHeight() - high.y); y < renderer_->ScreenHeight() - low.y; ++y) {
            for (int x = static_cast<int>(low.x); x < high.x; ++x) {
                if (!Near(renderer_->PixelAt(x, y), BlackPixel)) ++ink;
            }
        }
        return ink;
    }
};

TEST_F(TextMeshTest, AKoreanLabelLeavesInkInsideItsMeasuredBounds) {
    AddCamera("Main", 0.0f, -1, true)->GetGameObject().SetTag("MainCamera");
    auto* label = AddLabel("한국어 설정", {0.0f, 0.0f, 0.0f});
    label->color = {1.0f, 1.0f, 1.0f, 1.0f};
    Draw();
    engine::Bounds box = label->GetBounds();
    // Extents are half sizes: the label must be more than 2 units wide and 1 unit high in all.
    EXPECT_GT(box.extents.x, 1.0f);
    EXPECT_GT(box.extents.y, 0.5f);
    EXPECT_NEAR(box.center.x, 0.0f, 1e-4);  // centred on its object by default
    EXPECT_GT(InkInside(*label), 100);
    // Nothing outside it.
    EXPECT_TRUE(Near(renderer_->PixelAt(5, 5), BlackPixel));
}

TEST_F(TextMeshTest, EveryLanguageNameRendersAndLongerTextMeasuresWider) {
    AddCamera("Main", 0.0f, -1, true)->GetGameObject().SetTag("MainCamera");
    float y = 4.0f;
    for (const char* name : {"English", "한국어", "繁體中文", "简体中文", "日本語", "Français"}) {
        auto* label = AddLabel(name, {0.0f, y, 0.0f});
        y -= 1.6f;
        Draw();
        EXPECT_GT(InkInside(*label), 40) << name;
        // Switched off before the next name is drawn, so its ink cannot count for the neighbour
        // 1.6 units below.
        label->GetGameObject().SetActive(false);
    }
    auto* shortLabel = AddLabel("12", {0.0f, 0.0f, 0.0f});
    auto* longLabel = AddLabel("12,345,678", {0.0f, 0.0f, 0.0f});
    // Ten characters against two, measured with no Draw after the labels were made.
    EXPECT_GT(longLabel->GetBounds().extents.x, shortLabel->GetBounds().extents.x * 2.0f);
    auto* twoLines = AddLabel("12\n34", {0.0f, 0.0f, 0.0f});
    EXPECT_GT(twoLines->GetBounds().extents.y, shortLabel->GetBounds().extents.y * 1.8f);
}

TEST_F(TextMeshTest, ColourOutlineAndAnchorShowOnScreen) {
    AddCamera("Main", 0.0f, -1, true)->GetGameObject().SetTag("MainCamera");
    auto* label = AddLabel("HHHH", {0.0f, 0.0f, 0.0f});
    label->fontSize = 40;
    label->color = {1.0f, 0.0f, 0.0f, 1.0f};
    label->outlineColor = {0.0f, 0.0f, 1.0f, 1.0f};
    label->outlineWidth = 3;
    label->anchor = engine::TextMesh::Anchor::MiddleLeft;
    Draw();
    engine::Bounds box = label->GetBounds();
    EXPECT_NEAR(box.Min().x, 0.0f, 1e-4);  // its left edge on the object
    bool red = false;
    bool blue = false;
    for (int y = 0; y < renderer_->ScreenHeight(); ++y) {
        for (int x = 0; x < renderer_->ScreenWidth(); ++x) {
            engine::Color c = renderer_->PixelAt(x, y);
            red = red || Near(c, RedPixel);
            blue = blue || Near(c, BluePixel);
            // Faint edge pixels count as ink too. The object sits at column 200, and 4 columns of
            // slack leave room for the outline, so ink may begin at column 196.
            if (c.r > 0.1f || c.b > 0.1f) {
                EXPECT_GE(x, renderer_->ScreenWidth() / 2 - 4) << "ink left of the anchor";
            }
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}

// fontconfig reads its configuration once per call here, so pointing it at an empty one hides the font.
TEST(FontCacheTest, AMissingFontIsAClearErrorAtStart) {
    support::TempFolder folder;
    std::string config = (folder.Path() / "fonts.conf").string();
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Create runs.
    std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
    const char* previous = std::getenv("FONTCONFIG_FILE");
    // Copied, because setenv may overwrite what getenv's pointer refers to.
    std::string saved = previous != nullptr ? previous : "";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    std::string error;
    auto fonts = engine::FontCache::Create(error);
    // The environment belongs to the whole process, so it is put back before the checks; a
    // variable that was unset is removed, not left empty.
    if (previous != nullptr) {
        setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    } else {
        unsetenv("FONTCONFIG_FILE");
    }
    EXPECT_EQ(fonts, nullptr);
    EXPECT_NE(error.find("Noto Sans CJK"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-noto-cjk"), std::string::npos) << error;
}

}  // namespace
