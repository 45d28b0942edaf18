/*
 * Renders gameplay panels off screen and probes single pixels to see that something is drawn where
 * the layout puts it. The fixture sets a camera over a plain backdrop colour, so a probe that
 * still reads that colour found nothing drawn there. A test fills userData first, then builds and
 * initialises its panels, runs enough frames for the animations to settle, saves a picture and
 * then reads pixels. The probes read whatever the latest frame left in the renderer, so frames
 * have to run between a change to a panel and the probe for it.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PanelTestSupport.h"
#include "engine/render/Camera.h"
#include "gameplay_ui/ChangeMapPanel.h"
#include "gameplay_ui/GamePauseUIPanel.h"
#include "gameplay_ui/GamePlayUIPanel.h"
#include "gameplay_ui/GameResultFailureUIPanel.h"
#include "gameplay_ui/GameResultSuccessUIPanel.h"
#include "gameplay_ui/ToastUIPanel.h"
#include "support/TempFolder.h"

// The heads-up display and the pause panel drawn headless from their shipped templates, checked by
// the pixels that show them. With TV_GAMEPLAY_UI_SHOTS set, the pictures are also kept there.
namespace {

using panel_test::PanelTest;

class GamePlayUIScreenshotTest : public PanelTest {
protected:
    GamePlayUIScreenshotTest() : PanelTest(true) {
        engine::GameObject* cameraObject = engine::GameObject::Create("UICamera");
        cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        // Screen depends on this size: 720 pixels show two units, so one unit is 360 pixels, and
        // at 1.5 pixels a point it is 240 points. A change here needs new factors there.
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Backdrop;
        uiRoot->GetComponent<engine::UiRoot>()->uiCamera = camera;
        tapCamera = camera;
    }

    // Where an interface point lands on a 1280 x 720 screen shown at half a height of one unit.
    static std::pair<int, int> Screen(float x, float y) {
        // Pixel rows count down from the top, so y is flipped: the pause button at (380, 200)
        // becomes pixel (1210, 60). Points beyond about 426 across or 240 up or down fall off the
        // screen.
        return {static_cast<int>(640 + 1.5f * x), static_cast<int>(360 - 1.5f * y)};
    }
    engine::Color At(float x, float y) const {
        auto [sx, sy] = Screen(x, y);
        return renderer->PixelAt(sx, sy);
    }
    static bool IsBackdrop(engine::Color c) {
        // The tolerance of 0.02 is about five steps of an 8-bit channel, enough to absorb rounding
        // in the stored colour.
        auto near = [](float a, float b) { return std::abs(a - b) < 0.02f; };
        return near(c.r, Backdrop.r) && near(c.g, Backdrop.g) && near(c.b, Backdrop.b);
    }
    void Keep(const std::string& name) {
        std::string error;
        ASSERT_TRUE(renderer->SaveScreenshot(folder.Path() / name, error)) << error;
        if (const char* keep = std::getenv("TV_GAMEPLAY_UI_SHOTS")) {
            // An assertion here returns from Keep alone, and the calling test goes on to its
            // probes. The folder named by the variable comes second, so saving is exercised even
            // when it is unset.
            ASSERT_TRUE(renderer->SaveScreenshot(std::filesystem::path(keep) / name, error)) << error;
        }
    }

    static constexpr engine::Color Backdrop{0.30f, 0.55f, 0.36f, 1.0f};
    engine::Camera* camera = nullptr;
    support::TempFolder folder;
};

TEST_F(GamePlayUIScreenshotTest, TheHudInPlayAndThePausePanelOverIt) {
    ASSERT_NE(renderer, nullptr);
    userData->SelectStageLevel = 1;
    userData->ReadyGamePlayData();
    GamePlayUIPanel* hud = Make<GamePlayUIPanel>("GamePlayUIPanel");
    GamePauseUIPanel* pause = Make<GamePauseUIPanel>("GamePauseUIPanel");
    ChangeMapPanel* curtain = Make<ChangeMapPanel>("ChangeMapPanel");
    ToastUIPanel* toast = Make<ToastUIPanel>("ToastUIPanel");
    pause->InitGamePauseUIPanel();
    // Hidden until the second picture, so the first one shows the display without a menu over it.
    pause->GetGameObject().SetActive(false);
    toast->InitToastUIPanel();
    RunFrames(1);

    hud->DisplayGamePlayScoreInfo(12345);
    hud->DisplayGamePlayCoinInfo(87);
    hud->InitCharacterHealthGaugeBarInfo(balance->GamePlayHealthGaugeBarMaxAmount, 100.0f);
    hud->DisplayCharacterHealthGaugeBarInfo(72.0f);
    hud->InitMissionInfoData();
    userData->SetAcquiredCollections(0);
    // Collections count from zero, so 1 is the second star, which is the one probed below.
    userData->SetGamePlayCollections(1);
    hud->InitStageCollectionsInfo();
    hud->effectCollectionStar1IconTweenPositionDone();
    userData->SetGamePlayKeyCollections(1001);
    hud->effectKeyCollection1IconTweenPositionDone();
    userData->GameStageAchievementElementCount = 5;
    userData->GameStageTotalAchievementElementCount = 11;
    hud->DisplayStageAchievementInfo();
    userData->IsGamePlayPowerUP = true;
    userData->IsGamePlayStaminaUP = true;
    hud->DisplayItemIconInfo();
    curtain->ChangeMapPanelExit();
    RunFrames(80);
    Keep("hud.png");

    EXPECT_TRUE(IsBackdrop(At(0.0f, 0.0f))) << "the middle of the screen is left to the stage";
    EXPECT_FALSE(IsBackdrop(At(380.0f, 200.0f))) << "the pause button";
    EXPECT_FALSE(IsBackdrop(At(-330.0f, 165.0f))) << "the health bar";
    // Both probes lie on the row of the bar. At 72 of 100 the left one falls in the fill and the
    // right one beyond it, so equal colours would mean the amount was not applied.
    const engine::Color filled = At(-300.0f, 165.0f);
    const engine::Color empty = At(-200.0f, 165.0f);
    EXPECT_FALSE(filled == empty) << "72 of 100 fills the bar to about three quarters";
    EXPECT_FALSE(IsBackdrop(At(212.0f, 208.0f))) << "the second star";

    toast->AppearToastUIPanel("Not enough revive items.", 1.0f, 0);
    pause->GetGameObject().SetActive(true);
    pause->GamePauseUIPanelAppearAction();
    // With scaled time stopped, the card and the dim must still be up within two frames.
    engine::Time::SetTimeScale(0.0f);
    RunFrames(2);
    Keep("pause.png");
    EXPECT_FALSE(IsBackdrop(At(0.0f, 150.0f))) << "the menu card";
    const engine::Color dimmed = At(-400.0f, -200.0f);
    // The probe is near the lower left corner, away from the card. Green has to fall from 0.55 to
    // below about 0.41.
    EXPECT_LT(dimmed.g, Backdrop.g * 0.75f) << "the stage is dimmed behind the menu";
}

TEST_F(GamePlayUIScreenshotTest, TheStageClearCardAndTheReviveOffer) {
    ASSERT_NE(renderer, nullptr);
    userData->SelectStageLevel = 1;
    userData->ReadyGamePlayData();
    userData->GamePlayScore = 4200;
    userData->SetGamePlayCollections(1);
    userData->GameStageAchievementElementCount = 7;
    userData->GameStageTotalAchievementElementCount = 8;
    userData->GamePlayClearTime = 83.0f;
    GameResultSuccessUIPanel* success = Make<GameResultSuccessUIPanel>("GameResultSuccessUIPanel");
    success->InitGameResultSuccessUIPanel();
    success->PopupUICommonBgSpriteAppearAction();
    RunFrames(150);
    Keep("mission.png");
    EXPECT_FALSE(IsBackdrop(At(0.0f, 0.0f))) << "the mission result card";
    RunFrames(30);
    ASSERT_TRUE(Tap(*Find(success->GetGameObject(), "MissionResultContainer/Ok")));
    RunFrames(400);
    Keep("success.png");
    EXPECT_FALSE(IsBackdrop(At(0.0f, 150.0f))) << "the stage-clear card";

    // Put away first, or its card could satisfy the centre probe meant for the revive offer.
    success->GetGameObject().SetActive(false);
    userData->SetGameItem(8001, 2);
    GameResultFailureUIPanel* failure = Make<GameResultFailureUIPanel>("GameResultFailureUIPanel");
    failure->InitGameResultFailureUIPanel();
    failure->PopupUICommonBgSpriteAppearAction();
    // At a tenth of normal speed 150 frames hold just 15 frames of scaled time, yet the offer must
    // be up by then.
    engine::Time::SetTimeScale(0.1f);
    RunFrames(150);
    Keep("revive.png");
    EXPECT_FALSE(IsBackdrop(At(0.0f, 0.0f))) << "the revive offer";
}

}  // namespace
