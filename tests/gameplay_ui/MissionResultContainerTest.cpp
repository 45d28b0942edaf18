/*
 * Checks the container that shows how the selected stage's mission ended and settles it when OK is
 * pressed. Each test stores a mission in the user data, has the container read it with
 * SetMissionResultContainer, lets it pop up, and then looks at the texts, the stamp and the OK
 * button. Pressing OK hides the container, raises one code and writes back to the user data: an
 * attained mission pays and is replaced, a cumulative one keeps its progress, and a failed one
 * goes back to zero.
 */
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/MissionResultContainer.h"

namespace {

using panel_test::PanelTest;

class MissionResultContainerTest : public PanelTest {
protected:
    MissionResultContainerTest() {
        userData->SelectStageLevel = 1;
        container = Make<MissionResultContainer>("MissionResultContainer");
        root = &container->GetGameObject();
        // Recording starts before the container is initialised, so a code raised there would also
        // end up in the list that the tests compare.
        Record(container->MissionResultContainerEvent, codes);
        container->InitMissionResultContainer();
    }
    // Stores the mission under stage 1, the stage selected in the constructor; a test that selects
    // another stage does not see it.
    void Mission(bool cumulative, int progress, int condition, bool attained, int rewardType = 2, int reward = 10) {
        userData->SetStageMissionDataList(1, 7015001, cumulative, 701, condition, rewardType, reward, progress,
                                          attained);
    }
    // The mission has to be stored before this runs, since the texts and the state come from
    // SetMissionResultContainer.
    void ShowAndSettle() {
        container->SetMissionResultContainer();
        container->PopUpAnimation();
        RunFrames(40);  // the pop and the stamp
    }
    std::string Text(const char* path) { return Find(*root, path)->GetComponent<engine::UiLabel>()->Text(); }
    bool OkEnabled() { return Find(*root, "Ok")->GetComponent<engine::UiButton>()->IsEnabled(); }

    MissionResultContainer* container = nullptr;
    engine::GameObject* root = nullptr;
    std::vector<int> codes;
};

TEST_F(MissionResultContainerTest, InitHidesAndAnAttainedMissionPaysOnceAndIsReplaced) {
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(container->MissionAttainState(), 0);
    Mission(false, 1, 1, true, 2, 1500);
    // Taken before the payout because the starter progress may already hold some of item 2; only
    // the difference of 1,500 matters.
    const int coins = userData->GetGameItemCount(2);
    container->SetMissionResultContainer();
    container->PopUpAnimation();
    EXPECT_EQ(container->PopUpState(), 1);
    EXPECT_FALSE(OkEnabled()) << "not while it pops up";
    RunFrames(40);
    EXPECT_EQ(container->MissionAttainState(), MissionResultContainer::Attained);
    EXPECT_EQ(Text("StageTitle"), "Stage 1");
    EXPECT_EQ(Text("RewardText"), "1,500");
    EXPECT_EQ(Text("Ok/OkLabel"), "Reward");
    EXPECT_EQ(Find(*root, "Stamp")->GetComponent<engine::UiSprite>()->SpriteName(), "Img_CompleteStamp");
    EXPECT_TRUE(Find(*root, "Stamp")->ActiveSelf());
    EXPECT_TRUE(OkEnabled()) << "after the stamp";

    ASSERT_TRUE(Tap(*Find(*root, "Ok")));
    EXPECT_EQ(codes, std::vector<int>{MissionResultContainer::CodeClosed});
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(userData->GetGameItemCount(2), coins + 1500);
    // The slot holds a new mission: its index is not zero, its progress is back at 0 and it is not
    // attained.
    const UserDataManager::StageMissionData next = userData->GetStageMissionData(1);
    EXPECT_NE(next.IndexNumber, 0);
    EXPECT_EQ(next.CumulativeNumber, 0);
    EXPECT_FALSE(next.IsAttain);
    // The handler is called directly, as the hidden button can no longer be tapped; a second
    // payout would make the difference 3,000.
    container->OnClickMissionResultContainerOkButton();
    EXPECT_EQ(userData->GetGameItemCount(2), coins + 1500) << "the reward is paid once";
}

TEST_F(MissionResultContainerTest, TheStressedPartOfAMissionTextIsColouredNotShownAsTags) {
    for (const char* language : {"En", "Ko"}) {
        userData->LanguageCode = language;
        userData->SetStageMissionDataList(1, 2015001, false, 201, 30, 2, 10, 0, false);
        container->SetMissionResultContainer();
        const std::string text = Text("MissionText");
        EXPECT_EQ(text.find("[u]"), std::string::npos) << text;
        EXPECT_EQ(text.find("[/u]"), std::string::npos) << text;
        // The [u] pair in the mission text is swapped for a colour tag that the label understands,
        // and this has to work in both languages.
        EXPECT_NE(text.find("[b3261e]"), std::string::npos) << text;
    }
}

TEST_F(MissionResultContainerTest, ACumulativeMissionShowsItsProgressWithoutStampAndKeepsIt) {
    Mission(true, 7, 10, false, 1, 0);
    ShowAndSettle();
    EXPECT_EQ(container->MissionAttainState(), MissionResultContainer::InProgress);
    EXPECT_EQ(Text("ProgressText"), "7/10");
    // 7 of 10 fills the bar to 0.7.
    EXPECT_FLOAT_EQ(Find(*root, "ProgressBar")->GetComponent<engine::UiSprite>()->FillAmount(), 0.7f);
    EXPECT_EQ(Text("RewardText"), "0");
    EXPECT_EQ(Find(*root, "RewardIcon")->GetComponent<engine::UiSprite>()->SpriteName(), "Img_GameMoney1");
    EXPECT_FALSE(Find(*root, "Stamp")->ActiveSelf());
    EXPECT_EQ(Text("Ok/OkLabel"), "OK");
    EXPECT_TRUE(OkEnabled());
    container->OnClickMissionResultContainerOkButton();
    // Closing leaves the 7 in place, so the next play of the stage goes on from there.
    EXPECT_EQ(userData->GetStageMissionData(1).CumulativeNumber, 7);
}

TEST_F(MissionResultContainerTest, AFailedSinglePlayMissionIsStampedAndStartsAgain) {
    Mission(false, 0, 3, false);
    userData->LanguageCode = "Ko";
    ShowAndSettle();
    EXPECT_EQ(container->MissionAttainState(), MissionResultContainer::Failed);
    EXPECT_EQ(Find(*root, "Stamp")->GetComponent<engine::UiSprite>()->SpriteName(), "Img_FailureStamp");
    EXPECT_EQ(Text("Ok/OkLabel"), Constant::ButtonTitleOkString("Ko"));
    // Progress was 0 from the start, so it is set to 2 here; only then does the 0 read after the
    // click show that OK resets it.
    userData->SetStageMissionDataList(1, 7015001, false, 701, 3, 2, 10, 2, false);
    container->OnClickMissionResultContainerOkButton();
    EXPECT_EQ(userData->GetStageMissionData(1).CumulativeNumber, 0);
}

TEST_F(MissionResultContainerTest, AStageWithoutAMissionCanStillBeClosed) {
    userData->SelectStageLevel = 9;
    ShowAndSettle();
    EXPECT_TRUE(OkEnabled());
    ASSERT_TRUE(Tap(*Find(*root, "Ok")));
    // The same single code is expected without a mission, so whoever waits for the close is still
    // told.
    EXPECT_EQ(codes, std::vector<int>{101});
}

TEST_F(MissionResultContainerTest, BackFromTheBackgroundTheStampAndOkAreShown) {
    Mission(false, 1, 1, true);
    container->SetMissionResultContainer();
    // Called while the container is still hidden, this must not bring up the stamp. Once
    // PopUpNoAnimation has shown the container, the next call puts up the stamp and enables OK at
    // once, with no frames run in between.
    container->SetPauseGameResultSuccessUIMissionResultContainerWidget();
    EXPECT_FALSE(Find(*root, "Stamp")->ActiveSelf()) << "only while the container is shown";
    container->PopUpNoAnimation();
    container->SetPauseGameResultFailureUIMissionResultContainerWidget();
    EXPECT_TRUE(Find(*root, "Stamp")->ActiveSelf());
    EXPECT_TRUE(OkEnabled());
}

}  // namespace
