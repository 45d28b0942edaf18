/*
 * Plays through the pause panel from opening to leaving, with working and with refused saves. Open
 * stops time, shows the panel and starts its appearance; a test then taps a button or calls its
 * handler. Leaving closes the play into userData and raises the busy code inside the press, while
 * the save's outcome and the closing busy code come in later frames. The tests therefore look at
 * the data straight after the press and use RunUntilCodes for the rest. The coin total is compared
 * with its value before opening, to show that a play is counted once however often the player
 * presses.
 */
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/GamePauseUIPanel.h"
#include "gameplay_ui/PanelSupport.h"

namespace {

using panel_test::PanelTest;

class GamePauseUIPanelTest : public PanelTest {
protected:
    GamePauseUIPanelTest() {
        pause = Make<GamePauseUIPanel>("GamePauseUIPanel");
        Record(pause->GamePauseUIPanelEvent, codes);
        pause->InitGamePauseUIPanel();
        root = &pause->GetGameObject();
    }
    // The hub's opening: object on, then the two appear steps, while the game stands still.
    void Open() {
        // Time stays stopped after Open returns, so the appearance, the buttons and the save all
        // have to work without scaled time.
        engine::Time::SetTimeScale(0.0f);
        root->SetActive(true);
        pause->GamePauseUIPanelAppearAction();
    }
    engine::GameObject& Button(const char* name) { return *Find(*root, std::string("Menu/") + name); }
    bool Enabled(const char* name) { return Button(name).GetComponent<engine::UiButton>()->IsEnabled(); }
    // Frames until some code arrives (at most `limit`).
    void RunUntilCodes(std::size_t count, int limit = 10) {
        // The count is the total held in codes, not the number of new ones: with three already
        // there, 7 waits for four more. Running out of frames is not reported here; the caller's
        // comparison shows it.
        for (int i = 0; i < limit && codes.size() < count; ++i) RunFrames(1);
    }
    void PlayAStage() {
        userData->SelectStageLevel = 1;
        userData->ReadyGamePlayData();
        // Written after ReadyGamePlayData, so that whatever it prepares cannot overwrite them.
        // Leaving should then add 40 coins and store a health of 80.
        userData->GamePlayCoinItemCount = 40;
        userData->GamePlayCharacterHealthGauge = 80.0f;
    }

    GamePauseUIPanel* pause = nullptr;
    engine::GameObject* root = nullptr;
    std::vector<int> codes;
};

TEST_F(GamePauseUIPanelTest, OpensFullyAtOnceWhileTheGameIsStoppedWithItsCaptions) {
    EXPECT_FALSE(Find(*root, "Dim")->ActiveSelf());
    EXPECT_FALSE(Find(*root, "Menu")->ActiveSelf());
    userData->LanguageCode = "Ko";
    Open();
    EXPECT_TRUE(Find(*root, "Menu")->ActiveSelf());
    // No frame has run since Open, so the full scale shows that the appearance finishes inside the
    // call.
    EXPECT_EQ(Find(*root, "Menu")->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Find(*root, "Dim")->GetComponent<engine::UiSprite>()->Alpha(), 0.5f);
    EXPECT_TRUE(Enabled("PlayButton"));
    EXPECT_TRUE(Enabled("SelectButton"));
    EXPECT_EQ(Find(*root, "Menu/RestartButton/RestartButtonLabel")->GetComponent<engine::UiLabel>()->Text(),
              Constant::ButtonTitleRestartString("Ko"));
    userData->LanguageCode = "En";
    // Captions follow the language code at the time of this call, so appearing again is enough to
    // change them.
    pause->GamePauseUIMainWidgetAppearAction();
    EXPECT_EQ(Find(*root, "Menu/SelectButton/SelectButtonLabel")->GetComponent<engine::UiLabel>()->Text(),
              "Select Map");

    pause->GamePauseUIPanelDisappearAction();
    EXPECT_FALSE(Find(*root, "Menu")->ActiveSelf());
    EXPECT_FALSE(Find(*root, "Dim")->ActiveSelf());
    EXPECT_FALSE(Enabled("PlayButton"));
}

TEST_F(GamePauseUIPanelTest, PlayOnlyReportsAndSavesNothing) {
    Open();
    ASSERT_TRUE(Tap(Button("PlayButton")));
    // Further frames give an unwanted save or a late code the time to show itself.
    RunFrames(5);
    EXPECT_EQ(codes, std::vector<int>{GamePauseUIPanel::CodePlay});
    EXPECT_FALSE(platform.Files().Exists(DataStreamManager::SaveFileName));
}

struct LeaveCase {
    const char* button;
    int code;
};

class Leaving : public GamePauseUIPanelTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, ClosesThePlaySavesAndReportsOnlyAfterTheSave) {
    PlayAStage();
    const int coinsBefore = userData->GetGameItemCount(2);
    Open();
    ASSERT_TRUE(Tap(Button(GetParam().button)));
    // Before a frame runs, the busy code is out and the play is closed, but the leaving code is
    // still missing: it has to wait for the save.
    EXPECT_EQ(codes, std::vector<int>{GamePauseUIPanel::CodeBusyOn});
    EXPECT_TRUE(userData->IsGameCorrectDone);
    EXPECT_EQ(userData->GetGameItemCount(2), coinsBefore + 40);
    EXPECT_EQ(userData->CharacterHealthGauge, 80.0f);
    RunUntilCodes(3);
    EXPECT_EQ(codes, (std::vector<int>{GamePauseUIPanel::CodeBusyOn, GetParam().code, GamePauseUIPanel::CodeBusyOff}));
    EXPECT_TRUE(platform.Files().Exists(DataStreamManager::SaveFileName));
}

INSTANTIATE_TEST_SUITE_P(BothWaysOut, Leaving,
                         ::testing::Values(LeaveCase{"RestartButton", GamePauseUIPanel::CodeRestart},
                                           LeaveCase{"SelectButton", GamePauseUIPanel::CodeSelectMap}));

TEST_F(GamePauseUIPanelTest, ASecondPressWhileSavingDoesNothing) {
    PlayAStage();
    const int coinsBefore = userData->GetGameItemCount(2);
    Open();
    ASSERT_TRUE(Tap(Button("RestartButton")));
    ASSERT_TRUE(Tap(Button("RestartButton")));
    ASSERT_TRUE(Tap(Button("SelectButton")));
    // Calls the handler directly, so the panel itself has to ignore the press while it saves,
    // whatever state the button is in.
    pause->OnClickPlayStageButton();
    RunUntilCodes(3);
    // Frames beyond the third code, so that a second save or another leaving code would be seen.
    RunFrames(5);
    EXPECT_EQ(codes, (std::vector<int>{9001, 301, 9002}));
    EXPECT_EQ(userData->GetGameItemCount(2), coinsBefore + 40) << "the play's coins are counted once";
}

TEST_F(GamePauseUIPanelTest, AFailedSaveHidesTheBusyIndicatorAndARetryDoesNotCountThePlayTwice) {
    PlayAStage();
    const int coinsBefore = userData->GetGameItemCount(2);
    Open();
    // Refusing writes to the settings is enough to make the panel's save fail.
    platform.Settings().RefuseWrites();
    ASSERT_TRUE(Tap(Button("SelectButton")));
    RunUntilCodes(3);
    EXPECT_EQ(codes, (std::vector<int>{9001, PanelSupport::CodeSaveFailed, 9002}))
        << "the player is told, and no leaving code for a save that failed";
    EXPECT_FALSE(pause->IsSaving());
    EXPECT_FALSE(Enabled("PlayButton")) << "the play is closed: it cannot go on";

    platform.Settings().RefuseWrites(false);
    // Emptied so that the next RunUntilCodes(3) waits for the retry's codes; the old three would
    // satisfy it at once.
    codes.clear();
    ASSERT_TRUE(Tap(Button("SelectButton")));
    RunUntilCodes(3);
    EXPECT_EQ(codes, (std::vector<int>{9001, 201, 9002}));
    EXPECT_EQ(userData->GetGameItemCount(2), coinsBefore + 40);
}

// The first failure gives 9001, the failure code and 9002, and the player stays. The second in a
// row puts the leaving code between its failure code and 9002, so a broken store cannot hold the
// player in the panel.
TEST_F(GamePauseUIPanelTest, TwoFailedSavesInARowLeaveWithTheProgressInMemory) {
    PlayAStage();
    const int coinsBefore = userData->GetGameItemCount(2);
    Open();
    platform.Settings().RefuseWrites();
    ASSERT_TRUE(Tap(Button("RestartButton")));
    RunUntilCodes(3);
    ASSERT_TRUE(Tap(Button("RestartButton")));
    RunUntilCodes(7);
    EXPECT_EQ(codes, (std::vector<int>{9001, PanelSupport::CodeSaveFailed, 9002, 9001, PanelSupport::CodeSaveFailed,
                                       GamePauseUIPanel::CodeRestart, 9002}));
    EXPECT_EQ(userData->GetGameItemCount(2), coinsBefore + 40) << "the play's coins are kept, once";
}

struct MissionCase {
    const char* name;
    bool cumulative;
    bool attained;
    // Progress starts at 7 in each case: 0 means that leaving reset it, 7 that it was kept.
    int progressAfter;
};

class MissionOnLeaving : public GamePauseUIPanelTest, public ::testing::WithParamInterface<MissionCase> {};

TEST_P(MissionOnLeaving, OnlyAnUnattainedSinglePlayMissionStartsAgain) {
    const MissionCase& c = GetParam();
    PlayAStage();
    userData->SetStageMissionDataList(1, 7015001, c.cumulative, 701, 10, 2, 10, 7, c.attained);
    Open();
    pause->OnClickRestartStageButton();
    // Read with no frame in between, so the reset has to happen inside the handler, before the
    // save is through.
    const UserDataManager::StageMissionData mission = userData->GetStageMissionData(1);
    EXPECT_EQ(mission.CumulativeNumber, c.progressAfter);
    EXPECT_EQ(static_cast<bool>(mission.IsAttain), c.attained);
}

INSTANTIATE_TEST_SUITE_P(ThreeMissions, MissionOnLeaving,
                         ::testing::Values(MissionCase{"SinglePlay", false, false, 0},
                                           MissionCase{"Cumulative", true, false, 7},
                                           MissionCase{"Attained", false, true, 7}),
                         [](const ::testing::TestParamInfo<MissionCase>& info) { return info.param.name; });

TEST_F(GamePauseUIPanelTest, HealthRaisedByTheStaminaBuffIsStoredAtTheNormalMaximum) {
    PlayAStage();
    const UserDataManager::GameCharacter character = userData->GetCurrentGameCharacter();
    const float normal = balance->GetGameCharacterLevelData(character.IndexNumber, character.Level).HealthGaugeAmount;
    const float factor = balance->BuffItemStaminaUPValue;
    // With a normal maximum of 0 the comparison at the end would hold for nothing, so the test
    // stops here.
    ASSERT_GT(normal, 0.0f);
    userData->IsGamePlayStaminaUP = true;
    // If the normal maximum were 100 and the factor 1.5, the play would end at 150 and 100 would
    // have to be stored.
    userData->GamePlayCharacterHealthGauge = normal * factor;
    Open();
    pause->OnClickSelectStageButton();
    EXPECT_FLOAT_EQ(userData->CharacterHealthGauge, normal);
}

}  // namespace
