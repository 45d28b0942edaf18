/*
 * Loads the whole map scene with everything cleared, walks it from view to view and measures the
 * buttons and labels that each view shows. SetUp installs a renderer of the wanted shape, writes
 * language and progress, and loads the scene after that, since the scene reads them as it starts.
 * Look lets movement settle, turns world areas into pixels, checks them and saves a picture. The
 * views of one test build on each other, so their order matters.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "MapSelectTestSupport.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontTextMeasure.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "frontend/MapSelectMainUIPanel.h"
#include "frontend/MapSelectSceneUIManager.h"
#include "frontend/SettingUIContainer.h"
#include "frontend/SettingUIPanel.h"
#include "frontend/StageInfoPopUpContainer.h"
#include "frontend/StageInfoUIPanel.h"
#include "gameplay_ui/ItemInfoPopUpContainer.h"
#include "gameplay_ui/SelectItemInfoPopUpPanel.h"
#include "gameplay_ui/ShopItemButton.h"

// The world map drawn headless at the three screen shapes in both languages: its three pages, the
// stage information, the item pop-up, the buff balloon and the purchase pop-up. Every control shown
// lies on the screen and is at least 60 pixels across at 1280 x 720; every text shown lies on the
// screen. With TV_MAP_SHOTS set, the pictures are kept there.
namespace {

using map_test::MapSelectTest;

struct Shape {
    int width, height;
};

class MapSelectSceneScreenTest : public MapSelectTest,
                                 public ::testing::WithParamInterface<std::tuple<Shape, const char*>> {
protected:
    void SetUp() override {
        const Shape shape = std::get<0>(GetParam());
        std::string error;
        // Takes the place of the renderer the run was built with, so that the picture has this
        // shape's size.
        renderer = engine::RenderComponents::Install(
            host, engine::Renderer::CreateHeadless(host, shape.width, shape.height, error), error);
        ASSERT_NE(renderer, nullptr) << error;
        // The interface was installed before the renderer: labels measure in the game's font from here.
        if (engine::FontCache* fonts = host.Systems().Find<engine::FontCache>())
            router->SetTextMeasure(&host.Systems().Add(std::make_unique<engine::FontTextMeasureSystem>(*fonts)));
        engine::Input::Of(host).SetScreenSize(shape.width, shape.height);
        userData->LanguageCode = std::get<1>(GetParam());
        // Every stage cleared, so that the third page can be reached, and buffs to choose.
        for (int stage = 1; stage <= 20; ++stage) {
            userData->CreateStagePlayInfo(stage);
            userData->SetCompleteStage(stage);
            // Gives each stage different figures: stage 20 gets 20000, 80 and 50.
            userData->SetRecordInfoData(stage, 1000 * stage, 60.0f + stage, 30.0f + stage);
        }
        userData->SetStageCollectionsInfoList(20, 0);
        userData->LastStageLevel = 20;
        userData->IsLastStage = true;
        // Two of this item are held, which the balloon view needs.
        userData->SetGameItem(8101, 2);
        const std::optional<engine::DataError> failed = host.LoadSceneNow("MapSelectScene");
        ASSERT_FALSE(failed) << failed->Text();
        RunFrames(5);
        map = engine::SceneManager::FindObjectOfType<MapSelectMainUIPanel>();
        // Asked for with true so that the panel is found while it is still hidden.
        stageInfo = engine::SceneManager::FindObjectOfType<StageInfoUIPanel>(true);
        ASSERT_NE(map, nullptr);
        ASSERT_NE(stageInfo, nullptr);
        // Keeps the last camera found, and Screen uses it for the measurements. A second camera in
        // the scene could change which one that is.
        for (engine::Camera* found : engine::SceneManager::FindObjectsOfType<engine::Camera>()) camera = found;
        ASSERT_NE(camera, nullptr);
    }

    // Shape and language are part of the name, as in page2-1280x720-En.png, so the six variants
    // can share one folder without overwriting each other.
    std::string Name(const std::string& view) const {
        const Shape shape = std::get<0>(GetParam());
        return view + "-" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + "-" +
               std::get<1>(GetParam()) + ".png";
    }

    engine::Vector2 Screen(engine::Vector2 world) const {
        const engine::Vector3 at = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {at.x, at.y};
    }

    // Draws the view and checks what it shows.
    void Look(const std::string& view) {
        // About two thirds of a second, longer than a page slide takes, so things are measured at
        // rest.
        RunFrames(40);
        const Shape shape = std::get<0>(GetParam());
        const float w = static_cast<float>(shape.width);
        const float h = static_cast<float>(shape.height);
        auto onScreen = [&](engine::Vector2 low, engine::Vector2 high) {
            // Half a pixel of slack on each side keeps rounding in the projection from failing a
            // control that ends exactly at the edge.
            return low.x >= -0.5f && low.y >= -0.5f && high.x <= w + 0.5f && high.y <= h + 0.5f;
        };
        for (engine::UiButton* button : engine::SceneManager::FindObjectsOfType<engine::UiButton>()) {
            engine::UiRect area;
            // A disabled button or one without a touchable area cannot be pressed, so its place
            // and size do not count.
            if (!button->IsEnabled() || !button->WorldArea(area)) continue;
            const engine::Vector2 low = Screen(area.min);
            const engine::Vector2 high = Screen(area.max);
            EXPECT_TRUE(onScreen(low, high)) << view << ": " << button->GetGameObject().Name() << " is off screen";
            if (shape.width == 1280 && shape.height == 720) {
                // The smaller side decides, so a wide but flat button of 200 by 40 pixels fails.
                // The limit is 60 less the same half pixel.
                EXPECT_GE(std::min(high.x - low.x, high.y - low.y), 59.5f)
                    << view << ": " << button->GetGameObject().Name() << " is too small to press";
            }
        }
        for (engine::UiLabel* label : engine::SceneManager::FindObjectsOfType<engine::UiLabel>()) {
            // Empty or fully transparent labels draw nothing, so they may lie anywhere.
            if (label->Text().empty() || label->FinalAlpha() <= 0.0f) continue;
            const engine::UiRect rect = label->WorldRect();
            EXPECT_TRUE(onScreen(Screen(rect.min), Screen(rect.max)))
                << view << ": \"" << label->Text() << "\" is off screen";
        }
        std::string error;
        // Saved into the temporary folder even when nobody keeps the pictures, so a view that
        // cannot be drawn or written fails in an ordinary run too.
        ASSERT_TRUE(renderer->SaveScreenshot(overlay.Path() / Name(view), error)) << error;
        if (const char* keep = std::getenv("TV_MAP_SHOTS")) {
            ASSERT_TRUE(renderer->SaveScreenshot(std::filesystem::path(keep) / Name(view), error)) << error;
        }
    }

    // Null when the panel has no slot for the item, so the item must be one the panel offers.
    ShopItemButton* Slot(int item) {
        for (ShopItemButton* slot : stageInfo->ItemInfo()->ShopItemButtons())
            if (slot->ItemIndexNumber == item) return slot;
        return nullptr;
    }

    MapSelectMainUIPanel* map = nullptr;
    StageInfoUIPanel* stageInfo = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_P(MapSelectSceneScreenTest, EveryViewOfTheMapFitsTheScreen) {
    renderer->KeepFrames();
    // The scene opens here because the last stage, 20, lies on page 2.
    Look("page2");
    map->OnClickMapChangeRightArrowButton();
    Look("page3");
    map->OnClickMapChangeLeftArrowButton();
    // The slide from page 3 to page 2 has to end before the next press; this stop is not looked at
    // again, so the frames are run here instead of in Look.
    RunFrames(30);
    map->OnClickMapChangeLeftArrowButton();
    Look("page1");
    // Set before the pop-up is opened, so that it has a stage to show.
    userData->SelectStageLevel = 20;
    stageInfo->PopUpStageInfoPopUpContainer();
    Look("info");
    stageInfo->StageInfo()->OnClickStageInfoPopUpContainerGameReadyButton();
    Look("items");
    ShopItemButton* powerUp = Slot(8101);
    ASSERT_NE(powerUp, nullptr);
    powerUp->OnClickShopItemButton();
    Look("balloon");
    powerUp->OnClickShopItemButton();
    RunFrames(5);
    // SetUp gives no count for this item, unlike 8101 with its two, and this press leads to the
    // purchase pop-up.
    Slot(8001)->OnClickShopItemButton();
    Look("purchase");
}

// The settings with their rows and arrows, and the credits with the reward still to take.
TEST_P(MapSelectSceneScreenTest, TheSettingsAndTheCreditsFitTheScreen) {
    renderer->KeepFrames();
    userData->IsThanksReward = false;
    // Raises the panel's event directly with the settings code. Page and stage are null because
    // this code concerns neither.
    map->MapSelectMainUIPanelEvent.Raise(map, nullptr, nullptr, MapSelectMainUIPanel::CodeSetting);
    Look("settings");
    auto* settings = engine::SceneManager::FindObjectOfType<SettingUIPanel>(true);
    ASSERT_NE(settings, nullptr);
    settings->Settings()->OnClickSettingUIContainerCreditsButton();
    Look("credits");
}

// Three shapes by two languages make six variants of each test above.
INSTANTIATE_TEST_SUITE_P(ThreeShapesTwoLanguages, MapSelectSceneScreenTest,
                         ::testing::Combine(::testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{1080, 720}),
                                            ::testing::Values("En", "Ko")),
                         [](const ::testing::TestParamInfo<std::tuple<Shape, const char*>>& info) {
                             const Shape shape = std::get<0>(info.param);
                             // Test names may hold only letters, digits and underscores, so this
                             // gives 1280x720_En and not the dashes of the picture names.
                             return std::to_string(shape.width) + "x" + std::to_string(shape.height) + "_" +
                                    std::get<1>(info.param);
                         });

}  // namespace
