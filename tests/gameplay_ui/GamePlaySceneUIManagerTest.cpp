/*
 * Runs the shipped interface scene through its hub, GamePlaySceneUIManager, in both directions.
 * Calls on the hub have to reach the right panel, and codes raised by a panel have to come back
 * through the hub's event for it, with the panel as sender. The fixture prepares the stage data
 * before it instantiates the template, then finds the hub on the root object and the panels by
 * their path below UIRoot. Each hub event holds one listener, so a new subscription replaces the
 * one before.
 */
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/ChangeMapPanel.h"
#include "gameplay_ui/GamePauseUIPanel.h"
#include "gameplay_ui/GamePlaySceneUIManager.h"
#include "gameplay_ui/GamePlayUIPanel.h"
#include "gameplay_ui/GameResultFailureUIPanel.h"
#include "gameplay_ui/GameResultSuccessUIPanel.h"
#include "gameplay_ui/KZControllerPanel.h"
#include "gameplay_ui/ToastUIPanel.h"

namespace {

using panel_test::PanelTest;

class GamePlaySceneUIManagerTest : public PanelTest {
protected:
    GamePlaySceneUIManagerTest() {
        userData->SelectStageLevel = 1;
        userData->ReadyGamePlayData();
        engine::Template shipped = engine::Template::Find("GamePlayUI/GamePlaySceneUI");
        // A failed load shows the first logged error as its message, so the cause appears beside
        // the failure.
        EXPECT_TRUE(shipped) << (log.Errors().empty() ? std::string() : log.Errors().front());
        scene = shipped.Instantiate();
        hub = scene->GetComponent<GamePlaySceneUIManager>();
        // Taps go through this scene's own interface camera, the one that sees the buttons.
        tapCamera = Find(*scene, "UICamera")->GetComponent<engine::Camera>();
    }
    engine::GameObject& Object(const char* path) { return *Find(*scene, std::string("UIRoot/") + path); }
    template <typename T>
    T* Panel(const char* path) {
        return Object(path).GetComponent<T>();
    }

    engine::GameObject* scene = nullptr;
    GamePlaySceneUIManager* hub = nullptr;
};

TEST_F(GamePlaySceneUIManagerTest, WiringLeavesTheResultAndPausePanelsAndTheStripHidden) {
    ASSERT_NE(hub, nullptr);
    for (const char* hidden : {"GameResultFailureUIPanel", "GameResultSuccessUIPanel", "GamePauseUIPanel",
                               "ScreenWidthStrip", "IndicatorIconUIPanel", "ToastUIPanel"}) {
        EXPECT_FALSE(Object(hidden).ActiveSelf()) << hidden;
    }
    EXPECT_TRUE(Object("GamePlayUIPanel").ActiveSelf());
    EXPECT_FLOAT_EQ(hub->ScreenSize().y, 2.0f);
    // The view is 2 units high, and at 16:9 its width is 2 * 16 / 9, about 3.56.
    EXPECT_FLOAT_EQ(hub->ScreenSize().x, 2.0f * 16.0f / 9.0f);
}

TEST_F(GamePlaySceneUIManagerTest, RelaysEveryPanelsCodesToItsOneListenerOnly) {
    RunFrames(1);
    auto* hud = Panel<GamePlayUIPanel>("GamePlayUIPanel");
    // Nobody listens yet. The press has to pass without harm and must not be kept for later: the
    // first listener below receives exactly one 10.
    ASSERT_TRUE(Tap(*Find(Object("GamePlayUIPanel"), "PauseButton"))) << "dropped without a listener";
    std::vector<int> first, second;
    GamePlayUIPanel* sender = nullptr;
    hub->UIManagerGamePlayUIPanelEvent.Subscribe([&](GamePlayUIPanel* panel, int code) {
        sender = panel;
        first.push_back(code);
    });
    ASSERT_TRUE(Tap(*Find(Object("GamePlayUIPanel"), "PauseButton")));
    EXPECT_EQ(first, std::vector<int>{10});
    EXPECT_EQ(sender, hud);
    hub->UIManagerGamePlayUIPanelEvent.Subscribe([&](GamePlayUIPanel*, int code) { second.push_back(code); });
    ASSERT_TRUE(Tap(*Find(Object("GamePlayUIPanel"), "PauseButton")));
    EXPECT_EQ(first.size(), 1u) << "the second listener replaced the first";
    EXPECT_EQ(second, std::vector<int>{10});

    std::vector<int> curtain;
    hub->UIManagerChangeMapPanelEvent.Subscribe([&](ChangeMapPanel*, int code) { curtain.push_back(code); });
    hub->ChangeMapPanelStartGameEntreeAction();
    hub->ChangeMapPanelStartGameExitAction();
    // A slide needs 61 frames to report its end. Starting the next one sooner would replace it and
    // lose its end code.
    RunFrames(62);
    hub->ChangeMapPanelEntreeAction();
    RunFrames(62);
    hub->ChangeMapPanelExitAction();
    RunFrames(62);
    // The start-game entry covers the screen without a code, so the list begins with the exit's 71
    // and 72.
    EXPECT_EQ(curtain, (std::vector<int>{71, 72, 11, 21}));

    std::vector<int> pause;
    hub->UIManagerGamePauseUIPanelEvent.Subscribe([&](GamePauseUIPanel*, int code) { pause.push_back(code); });
    hub->GamePauseUIPanelAppearAction();
    EXPECT_TRUE(Object("GamePauseUIPanel").ActiveSelf());
    ASSERT_TRUE(Tap(*Find(Object("GamePauseUIPanel"), "Menu/PlayButton")));
    EXPECT_EQ(pause, std::vector<int>{101});
    hub->GamePauseUIPanelDisappearAction();
    EXPECT_FALSE(Object("GamePauseUIPanel").ActiveSelf());

    std::vector<int> failure;
    hub->UIManagerGameResultFailureUIPanelEvent.Subscribe(
        [&](GameResultFailureUIPanel*, int code) { failure.push_back(code); });
    hub->GameResultFailureUIPanelAppearAction();
    RunFrames(150);
    // Sets item 8001 to 0, the case in which the revive button's handler reports 3001.
    userData->SetGameItem(8001, 0);
    Panel<GameResultFailureUIPanel>("GameResultFailureUIPanel")->OnClickReviveOkButton();
    EXPECT_EQ(failure, std::vector<int>{3001});
    hub->GameResultFailureUIPanelDisappearAction();
    EXPECT_FALSE(Object("GameResultFailureUIPanel").ActiveSelf());
}

TEST_F(GamePlaySceneUIManagerTest, ForwardsToTheControllerPanelAndRelaysItsCodes) {
    auto* controller = Panel<KZControllerPanel>("KZControllerPanel");
    ASSERT_NE(controller, nullptr);
    std::vector<int> codes;
    KZControllerPanel* sender = nullptr;
    hub->UIManagerKZControllerPanelEvent.Subscribe([&](KZControllerPanel* panel, int code) {
        sender = panel;
        codes.push_back(code);
    });
    // Both codes are compared with no frame run, so the hub has to pass them on inside the calls.
    hub->DisplayBulletItemInfo(0, 0);
    hub->DisplayBulletItemInfo(5, 1);
    // The template's attack-2 button starts on: no ammunition turns it off, ammunition on again.
    EXPECT_EQ(codes, (std::vector<int>{1002, 1001})) << "reported through the hub";
    EXPECT_EQ(sender, controller);
    // Ammunition went from 5 back to 0, so the button turns off again and a second 1002 follows.
    hub->DisplayBulletItemInfo(0, 2);
    EXPECT_EQ(codes, (std::vector<int>{1002, 1001, 1002}));
}

TEST_F(GamePlaySceneUIManagerTest, ConvertsScreenPointsAndPlacesTheScreenWidthStrip) {
    RunFrames(1);
    userData->SetGamePlayKeyCollections(1004);
    // The centre of the 1280 by 720 screen has to become the world's origin. The flying key starts
    // at the converted point, so its position can be read at once.
    hub->DisplayStageKeyCollectionsInfo({640.0f, 360.0f, 0.0f});
    engine::GameObject& key = *Find(Object("GamePlayUIPanel"), "FlyingKey");
    EXPECT_NEAR(key.GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(key.GetTransform().Position().y, 0.0f, 1e-4f);
    hub->DisplayStageKeyCollectionsInfo({1280.0f, 720.0f, 0.0f});
    // The top right corner lies half a view width from the centre: 3.56 / 2, about 1.78.
    EXPECT_NEAR(key.GetTransform().Position().x, 16.0f / 9.0f, 1e-3f);

    hub->MatchScreenSizeWidth(false, 5.0f);
    EXPECT_FALSE(Object("ScreenWidthStrip").ActiveSelf());
    hub->MatchScreenSizeWidth(true, 1.25f);
    engine::GameObject& strip = Object("ScreenWidthStrip");
    EXPECT_TRUE(strip.ActiveSelf());
    // 480 pixels at 240 to the unit make a strip 2 units wide. Its left edge sits 1.25 from the
    // screen's left edge, so its centre is at -1.78 + 1 + 1.25, about 0.47.
    const float width = 480.0f / 240.0f;
    EXPECT_NEAR(strip.GetTransform().Position().x, -16.0f / 9.0f + width / 2.0f + 1.25f, 1e-4f);

    hub->InitCharacterHealthGaugeBarInfo(100, 100.0f);
    hub->DisplayCharacterHealthGaugeBarInfo(50.0f);
    // The gauge moves for 40 frames, so 45 let it settle on 50 of 100, which is half full.
    RunFrames(45);
    EXPECT_FLOAT_EQ(Find(Object("GamePlayUIPanel"), "GaugeBar")->GetComponent<engine::UiSprite>()->FillAmount(), 0.5f);

    hub->ToastUIPanelAppearAction("Need the yellow key.", 2.0f, 2);
    EXPECT_TRUE(Object("ToastUIPanel").ActiveSelf());
    // The last argument, 2, is the case that puts the container at a height of 140.
    EXPECT_EQ(Find(Object("ToastUIPanel"), "ToastContainer")->GetTransform().LocalPosition().y, 140.0f);
    hub->IndicatorIconUIPanelAppearAction();
    EXPECT_TRUE(Object("IndicatorIconUIPanel").ActiveSelf());
    hub->IndicatorIconUIPanelDisappearAction();
    EXPECT_FALSE(Object("IndicatorIconUIPanel").ActiveSelf());
}

}  // namespace
