/*
 * Drives the stage-clear and game-over panels through real taps and checks the order of the event
 * codes they raise, the user data they change and what reaches the save file. A panel appears,
 * shows the mission result (after the revive offer on the failure panel), then its card, and lets
 * the menu drop; a menu press completes or closes the play, saves, and reports the step to take.
 * The codes vector collects the events in order, so tests wait for it to reach a size and clear it
 * before counting a new press. Frames must run between a press and its outcome, because the save
 * reports later than the tap.
 */
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/GameResultFailureUIPanel.h"
#include "gameplay_ui/GameResultSuccessUIPanel.h"
#include "gameplay_ui/MissionResultContainer.h"
#include "gameplay_ui/PanelSupport.h"

namespace {

using panel_test::PanelTest;

// Common ground for both result panels. Stage 1 is selected and its play data readied before a
// derived fixture builds its panel, so the panel initialises against a stage in play.
class ResultPanelTest : public PanelTest {
protected:
    ResultPanelTest() {
        userData->SelectStageLevel = 1;
        userData->ReadyGamePlayData();
    }
    // The path must lead to an object that carries a UiButton, since the component is used without
    // a check.
    bool Enabled(engine::GameObject& root, const char* path) {
        return Find(root, path)->GetComponent<engine::UiButton>()->IsEnabled();
    }
    std::string Text(engine::GameObject& root, const char* path) {
        return Find(root, path)->GetComponent<engine::UiLabel>()->Text();
    }
    // Runs frames until `ready` holds, at most `limit`; whether it came.
    template <typename Ready>
    bool RunUntil(Ready ready, int limit = 900) {
        // The condition is tested before a frame runs, so one that already holds costs no frame.
        // The last test after the loop catches a condition that the final frame made true.
        for (int i = 0; i < limit; ++i) {
            if (ready()) return true;
            RunFrames(1);
        }
        return ready();
    }
    // Every frame of the menu's drop until it is ready, a button that reaches into the card is drawn
    // under the card's frame (hidden by it), never over the card's texts; it starts wholly hidden
    // and ends wholly below the card.
    template <typename Ready>
    void ExpectMenuComesFromUnderTheCard(engine::GameObject& root, Ready ready) {
        const auto* frame = Find(root, "Card/Frame")->GetComponent<engine::UiSprite>();
        // Marks the first frame in which the menu is visible; the check that the buttons start
        // inside the card applies to that frame alone.
        bool first = true;
        // Holds the result of the latest visible frame. It starts false, so a menu that was never
        // shown fails the final check instead of passing unseen.
        bool below = false;
        for (int i = 0; i < 900 && !ready(); ++i) {
            RunFrames(1);
            if (!Find(root, "Menu")->ActiveInHierarchy()) continue;
            // Read anew in each frame, so the comparison stays right if the card itself moves
            // during the drop.
            const engine::UiRect card = frame->WorldRect();
            below = true;
            for (const char* name : {"Menu/NextButton", "Menu/RestartButton", "Menu/SelectButton"}) {
                const auto* button = Find(root, name)->GetComponent<engine::UiSprite>();
                const engine::UiRect area = button->WorldRect();
                // World y grows upward: a button is clear once its top edge is lower than the
                // bottom edge of the card.
                const bool clear = area.max.y < card.min.y;
                // Depths are compared only when both sprites belong to the same panel; a button on
                // another panel does not count as hidden, whatever its depth.
                const bool hidden = button->Panel() == frame->Panel() && button->Depth() < frame->Depth();
                EXPECT_TRUE(clear || hidden) << name << " over the card at frame " << i;
                if (first) {
                    EXPECT_TRUE(card.Contains(area.min) && card.Contains(area.max)) << name << " starts hidden";
                }
                // One button still touching the card makes the whole frame count as not below.
                below = below && clear;
            }
            first = false;
        }
        EXPECT_TRUE(ready());
        EXPECT_TRUE(below) << "the menu ends below the card";
    }
    // Waits for the Ok button to be both visible and enabled, because the mission card animates in
    // before it takes a press. A failed assertion leaves this helper, not the test that called it.
    void CloseMission(engine::GameObject& root) {
        engine::GameObject* ok = Find(root, "MissionResultContainer/Ok");
        ASSERT_TRUE(
            RunUntil([&] { return ok->ActiveInHierarchy() && ok->GetComponent<engine::UiButton>()->IsEnabled(); }));
        ASSERT_TRUE(Tap(*ok));
    }
    std::vector<int> codes;
};

// Builds the stage-clear panel and subscribes the recorder before initialising it, so a code
// raised during initialisation would be recorded too. Tests set the score, stars and time before
// calling Appear, which starts the sequence that reads them.
class SuccessPanelTest : public ResultPanelTest {
protected:
    SuccessPanelTest() {
        panel = Make<GameResultSuccessUIPanel>("GameResultSuccessUIPanel");
        root = &panel->GetGameObject();
        Record(panel->GameResultSuccessUIPanelEvent, codes);
        panel->InitGameResultSuccessUIPanel();
    }
    void Appear() {
        root->SetActive(true);
        panel->PopupUICommonBgSpriteAppearAction();
    }
    // The restart button stands for the whole menu because the next button stays disabled on the
    // last stage and would never signal readiness there.
    bool MenuReady() { return Find(*root, "Menu")->ActiveSelf() && Enabled(*root, "Menu/RestartButton"); }

    GameResultSuccessUIPanel* panel = nullptr;
    engine::GameObject* root = nullptr;
};

// Plays one clear from start to finish. The score of 500 gains 1000 for each of the two stars, and
// the best score recorded is the 2500 that results, not the score before the bonus.
TEST_F(SuccessPanelTest, CountsTheScoreWithABonusPerStarRecordsItAndCompletesTheStageOnce) {
    EXPECT_FALSE(Find(*root, "Card")->ActiveSelf());
    EXPECT_FALSE(Enabled(*root, "Menu/NextButton"));
    userData->GamePlayScore = 500;
    userData->SetGamePlayCollections(0);
    // Collections count from zero: 0 and 2 are the first and third stars, so the second must stay
    // empty and the fill cannot simply run from left to right.
    userData->SetGamePlayCollections(2);
    userData->GameStageAchievementElementCount = 3;
    userData->GameStageTotalAchievementElementCount = 4;
    // The label shows whole seconds: 75.4 becomes one minute and 15 seconds, the fraction dropped.
    // The rate comes from 3 of 4 elements.
    userData->GamePlayClearTime = 75.4f;
    Appear();
    RunFrames(110);
    EXPECT_FALSE(Find(*root, "MissionResultContainer")->ActiveSelf()) << "the background fades for 2 s first";
    CloseMission(*root);
    ExpectMenuComesFromUnderTheCard(*root, [&] { return MenuReady(); });
    EXPECT_EQ(userData->GamePlayScore, 2500) << "two bonuses of 1000";
    EXPECT_EQ(Text(*root, "Card/Score"), "2,500");
    // The picture numbers do not follow the object numbers: Star1 wears the picture numbered 2 and
    // Star2 the one numbered 1.
    EXPECT_EQ(Find(*root, "Card/Star1")->GetComponent<engine::UiSprite>()->SpriteName(), "Img_CollectionStar2_Fill");
    EXPECT_EQ(Find(*root, "Card/Star2")->GetComponent<engine::UiSprite>()->SpriteName(), "Img_CollectionStar1_Empty");
    EXPECT_EQ(userData->GetStagePlayInfo(1).UserRecordInfo.UserBestScore, 2500);
    EXPECT_TRUE(Find(*root, "Card/Score/Record2")->ActiveSelf());
    EXPECT_EQ(Text(*root, "Card/Rate"), "75.00%");
    EXPECT_EQ(Text(*root, "Card/Rate/TimeBg/Time"), "(1m 15s)");
    EXPECT_TRUE(Find(*root, "Card/Rate/Record1")->ActiveSelf());
    EXPECT_TRUE(Enabled(*root, "Menu/NextButton"));

    // Three presses on two buttons before the save has reported. The taps themselves land, so it
    // is the panel that has to ignore the second and third.
    ASSERT_TRUE(Tap(*Find(*root, "Menu/NextButton")));
    ASSERT_TRUE(Tap(*Find(*root, "Menu/NextButton")));
    ASSERT_TRUE(Tap(*Find(*root, "Menu/SelectButton")));
    EXPECT_EQ(codes, std::vector<int>{GameResultSuccessUIPanel::CodeBusyOn}) << "one press acts while the save runs";
    // Completing the stage, unlocking stage 2 and selecting it are checked while the busy code is
    // still the only one recorded: they belong to the press and do not wait for the result of the
    // save.
    EXPECT_TRUE(userData->CheckCompleteStage(1));
    EXPECT_EQ(userData->SelectStageLevel, 2);
    EXPECT_TRUE(userData->CheckExistStagePlayInfo(2));
    EXPECT_NE(userData->GetStageMissionData(2).IndexNumber, 0);
    EXPECT_EQ(userData->LastStageLevel, 2);
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 3; }, 10));
    // The codes come as a bracket: 9001 turns the busy indicator on, 101 asks for the next stage,
    // and 9002 turns the indicator off.
    EXPECT_EQ(codes, (std::vector<int>{9001, 101, 9002}));
    EXPECT_TRUE(platform.Files().Exists(DataStreamManager::SaveFileName));
    EXPECT_TRUE(userData->IsGameCorrectDone);
}

// The completion is done by the first press and survives the failed save, so the retry has to
// repeat the save without repeating the step to the next stage.
TEST_F(SuccessPanelTest, AFailedSaveHidesTheIndicatorAndTheRetryDoesNotCompleteAgain) {
    Appear();
    CloseMission(*root);
    ASSERT_TRUE(RunUntil([&] { return MenuReady(); }));
    platform.Settings().RefuseWrites();
    ASSERT_TRUE(Tap(*Find(*root, "Menu/NextButton")));
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 3; }, 10));
    // The player is told (a toast, shown by the game rules) and stays on the panel.
    EXPECT_EQ(codes, (std::vector<int>{9001, PanelSupport::CodeSaveFailed, 9002}));
    // Already moved to stage 2 although nothing was written. A retry that completed the stage
    // again would move on to 3.
    EXPECT_EQ(userData->SelectStageLevel, 2);
    platform.Settings().RefuseWrites(false);
    // Cleared so that the wait for three codes counts the retry alone.
    codes.clear();
    ASSERT_TRUE(Tap(*Find(*root, "Menu/NextButton")));
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 3; }, 10));
    EXPECT_EQ(codes, (std::vector<int>{9001, 101, 9002}));
    EXPECT_EQ(userData->SelectStageLevel, 2) << "not moved on a second time";
}

// A disk that stays full once left the player on the clear panel for good: a second failure in a
// row goes on, with the progress kept in memory, and what was saved before is still there.
TEST_F(SuccessPanelTest, TwoFailedSavesInARowGoOnWithTheProgressInMemory) {
    ASSERT_TRUE(platform.Files().Write(DataStreamManager::SaveFileName, "the earlier save"));
    Appear();
    CloseMission(*root);
    ASSERT_TRUE(RunUntil([&] { return MenuReady(); }));
    platform.Settings().RefuseWrites();
    // The codes are not cleared between the presses. The first adds three, ending in the failure;
    // the second adds four, as the select-map step now follows the failure code, which makes
    // seven.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(Tap(*Find(*root, "Menu/SelectButton")));
        ASSERT_TRUE(RunUntil([&] { return codes.size() == (press == 0 ? 3u : 7u); }, 10));
    }
    EXPECT_EQ(codes, (std::vector<int>{9001, PanelSupport::CodeSaveFailed, 9002, 9001, PanelSupport::CodeSaveFailed,
                                       GameResultSuccessUIPanel::CodeSelectMap, 9002}));
    EXPECT_TRUE(userData->CheckCompleteStage(1)) << "the clear is kept in memory";
    // The refused writes must leave the file exactly as it was, neither emptied nor partly
    // replaced.
    EXPECT_EQ(platform.Files().Read(DataStreamManager::SaveFileName), "the earlier save");
}

// Presses one button while writes are refused and another once they work again. The code and the
// selected stage must follow the second button, while the completion made by the first is not
// repeated.
TEST_F(SuccessPanelTest, AfterAFailedSaveEachButtonDoesItsOwnStepAndTheStageIsCompletedOnce) {
    struct Case {
        const char* first;
        const char* second;
        int code;
        int selected;
    };
    for (const Case& c : {Case{"Menu/RestartButton", "Menu/NextButton", GameResultSuccessUIPanel::CodeNextStage, 2},
                          Case{"Menu/NextButton", "Menu/RestartButton", GameResultSuccessUIPanel::CodeRestart, 1}}) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        // Both cases share one user data, and the first case leaves stage 2 selected, so the
        // starting stage is set again.
        userData->SelectStageLevel = 1;
        auto* fresh = Make<GameResultSuccessUIPanel>("GameResultSuccessUIPanel");
        codes.clear();
        Record(fresh->GameResultSuccessUIPanelEvent, codes);
        fresh->InitGameResultSuccessUIPanel();
        fresh->GetGameObject().SetActive(true);
        fresh->PopupUICommonBgSpriteAppearAction();
        engine::GameObject& menu = fresh->GetGameObject();
        CloseMission(menu);
        ASSERT_TRUE(RunUntil([&] { return Enabled(menu, "Menu/RestartButton"); }));
        platform.Settings().RefuseWrites();
        ASSERT_TRUE(Tap(*Find(menu, c.first)));
        ASSERT_TRUE(RunUntil([&] { return codes.size() == 3; }, 10));
        // Noted after the first press has unlocked stage 2. Had the second press unlocked it again
        // with a different mission, the number would no longer match.
        const int mission = userData->GetStageMissionData(2).IndexNumber;
        platform.Settings().RefuseWrites(false);
        codes.clear();
        ASSERT_TRUE(Tap(*Find(menu, c.second)));
        ASSERT_TRUE(RunUntil([&] { return codes.size() == 3; }, 10));
        EXPECT_EQ(codes, (std::vector<int>{9001, c.code, 9002}));
        // In the second case the failed press on next had already selected stage 2, so restart has
        // to bring the selection back to 1.
        EXPECT_EQ(userData->SelectStageLevel, c.selected) << "the stage the second button leads to";
        EXPECT_EQ(userData->GetStageMissionData(2).IndexNumber, mission) << "the next stage is unlocked once";
        EXPECT_TRUE(userData->CheckCompleteStage(1));
        // Destroyed and given a frame, so the next case does not start with this panel still
        // standing.
        engine::Object::Destroy(&menu);
        RunFrames(1);
    }
}

TEST_F(SuccessPanelTest, TheLastStageOffersNoNextStageAndMarksTheGameCompleted) {
    const int last = balance->LimitStageLevel;
    // The stages before it were not played here, so the record of the last stage has to be created
    // by hand before it can be selected.
    userData->CreateStagePlayInfo(last);
    userData->SelectStageLevel = last;
    Appear();
    CloseMission(*root);
    ASSERT_TRUE(RunUntil([&] { return MenuReady(); }));
    EXPECT_FALSE(Enabled(*root, "Menu/NextButton"));
    ASSERT_TRUE(Tap(*Find(*root, "Menu/RestartButton")));
    EXPECT_TRUE(userData->IsLastStage);
    // Completing the last stage must not create a record past the limit.
    EXPECT_FALSE(userData->CheckExistStagePlayInfo(last + 1));
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 3; }, 10));
    EXPECT_EQ(codes, (std::vector<int>{9001, 301, 9002}));
}

// Builds the game-over panel in the same order as the success fixture: make, subscribe,
// initialise. Its tests begin at the revive offer, the first thing this panel asks of the player.
class FailurePanelTest : public ResultPanelTest {
protected:
    FailurePanelTest() {
        panel = Make<GameResultFailureUIPanel>("GameResultFailureUIPanel");
        root = &panel->GetGameObject();
        Record(panel->GameResultFailureUIPanelEvent, codes);
        panel->InitGameResultFailureUIPanel();
    }
    void AppearUntilReviveOffered() {
        root->SetActive(true);
        panel->PopupUICommonBgSpriteAppearAction();
        // Visibility alone is not enough to go by: the offer takes presses only once its button is
        // enabled.
        ASSERT_TRUE(RunUntil([&] { return Enabled(*root, "Revive/ReviveOk"); }));
    }
    GameResultFailureUIPanel* panel = nullptr;
    engine::GameObject* root = nullptr;
};

TEST_F(FailurePanelTest, TheRevivePriceGrowsToTheCapAndAPaidReviveIsSavedOnce) {
    const int cap = balance->RequireReviveItemMaxCount;
    userData->SetGameItem(8001, 5);
    // Three revives past the cap, so a price that kept growing with the count would exceed it. The
    // label and the payment must both use the cap, leaving 5 minus the cap in stock.
    userData->GamePlayReviveCount = cap + 3;
    userData->IsGameCorrectDone = false;  // the stage start opened the play
    AppearUntilReviveOffered();
    EXPECT_EQ(Text(*root, "Revive/ReviveCount"), "5");
    EXPECT_EQ(Text(*root, "Revive/ReviveText"),
              Constant::GameResultFailureUIPanelReviveContainerReviveExplanationLabelString("En", cap));
    ASSERT_TRUE(Tap(*Find(*root, "Revive/ReviveOk")));
    // The second press comes before the save has reported, and must not take the price again.
    ASSERT_TRUE(Tap(*Find(*root, "Revive/ReviveOk")));
    EXPECT_EQ(userData->GetGameItemCount(8001), 5 - cap);
    EXPECT_FALSE(userData->IsGameCorrectDone) << "the play goes on";
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 3; }, 10));
    EXPECT_EQ(codes, (std::vector<int>{9001, 1004, 9002}));
    EXPECT_FALSE(Find(*root, "Revive")->ActiveSelf());
}

// Shows and hides the panel twice, because state left over from the first time would show in the
// second. A layer left at 0.5 over a sprite at 0.5 would give 0.25, and one left at zero no dim at
// all.
TEST_F(FailurePanelTest, ASecondGameOverOfThePlayDimsTheStageAgain) {
    // The dim draws at its layer's alpha times its own.
    const auto dim = [&] {
        engine::GameObject* layer = Find(*root, "Dim");
        return layer->GetComponent<engine::UiPanel>()->Alpha() * layer->GetComponent<engine::UiSprite>()->Alpha();
    };
    for (int time = 0; time < 2; ++time) {
        AppearUntilReviveOffered();
        EXPECT_NEAR(dim(), 0.5f, 0.01f) << "game over " << time + 1;
        panel->GameResultFailureUIPanelDisappearAction();
        root->SetActive(false);
    }
}

TEST_F(FailurePanelTest, TooFewReviveItemsOpenThePurchasePopUpWhereCoinsBuyThem) {
    userData->GamePlayReviveCount = 0;
    AppearUntilReviveOffered();
    EXPECT_EQ(Text(*root, "Revive/ReviveOk/ReviveOkLabel"), "Revive");
    const auto look = [&] { return Find(*root, "Revive/ReviveOk")->GetComponent<engine::UiSprite>()->SpriteName(); };
    EXPECT_EQ(look(), GameResultFailureUIPanel::ReviveShopPicture) << "no items: the button does not offer a revive";
    ASSERT_TRUE(Tap(*Find(*root, "Revive/ReviveOk")));
    EXPECT_EQ(codes, std::vector<int>{GameResultFailureUIPanel::CodeNotEnoughRevive});
    engine::GameObject* purchase = Find(*root, "SelectItemInfoPopUpContainer");
    EXPECT_TRUE(purchase->ActiveSelf());
    EXPECT_FALSE(Find(*root, "Revive")->ActiveSelf());
    // Lets the pop-up finish opening before an option in it is pressed.
    RunFrames(15);

    const GameBalanceDataManager::GameItemPurchaseBalance row = balance->GetGameItemPurchaseBalance(80001, 1);
    // The payment below is made from item 2, the coins, which holds only if this row is priced in
    // them.
    ASSERT_EQ(static_cast<int>(row.ValueType), 2);
    const int price = static_cast<int>(static_cast<float>(row.ItemValue));
    // One coin short is the nearest amount that must be refused. The exact price must then succeed
    // and leave zero coins.
    userData->SetGameItem(2, price - 1);
    ASSERT_TRUE(Tap(*Find(*purchase, "Option1")));
    EXPECT_EQ(codes.back(), GameResultFailureUIPanel::CodeNotEnoughCoin);
    EXPECT_EQ(userData->GetGameItemCount(8001), 0);
    userData->SetGameItem(2, price);
    ASSERT_TRUE(Tap(*Find(*purchase, "Option1")));
    EXPECT_EQ(codes.back(), GameResultFailureUIPanel::CodePurchased);
    // The stock grows by the plain count of the row; a bonus printed on the option is not added.
    EXPECT_EQ(userData->GetGameItemCount(8001), static_cast<int>(row.ItemCount)) << "the bonus is only shown";
    EXPECT_EQ(userData->GetGameItemCount(2), 0);
    ASSERT_TRUE(RunUntil([&] { return Find(*root, "Revive")->ActiveSelf(); }, 30)) << "the offer comes back";
    EXPECT_TRUE(Enabled(*root, "Revive/ReviveOk"));
    EXPECT_EQ(look(), GameResultFailureUIPanel::ReviveReadyPicture);
}

TEST_F(FailurePanelTest, DecliningShowsTheMissionThenTheCardAndTheMenuLeaves) {
    AppearUntilReviveOffered();
    ASSERT_TRUE(Tap(*Find(*root, "Revive/ReviveCancel")));
    CloseMission(*root);
    ExpectMenuComesFromUnderTheCard(*root, [&] { return Enabled(*root, "Menu/RestartButton"); });
    EXPECT_TRUE(Find(*root, "Card")->ActiveSelf());
    EXPECT_TRUE(Find(*root, "Balloon")->ActiveSelf());
    EXPECT_FALSE(Text(*root, "Balloon/BalloonText").empty());
    EXPECT_FALSE(Enabled(*root, "Menu/NextButton")) << "stage 2 has no record yet";
    // The revive stage has already raised codes, so the list is emptied before the menu is judged.
    codes.clear();
    // Called directly because the button is disabled; this reaches the check inside the handler
    // itself.
    panel->OnClickNextStageButton();
    EXPECT_TRUE(codes.empty()) << "no busy indicator for a next stage that is not there";
    ASSERT_TRUE(Tap(*Find(*root, "Menu/SelectButton")));
    // Ignored, since the select press before it is still being saved; the single 201 below belongs
    // to that first press.
    ASSERT_TRUE(Tap(*Find(*root, "Menu/RestartButton")));
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 3; }, 10));
    EXPECT_EQ(codes, (std::vector<int>{9001, 201, 9002}));
    EXPECT_TRUE(userData->IsGameCorrectDone);
}

// Follows the same rule as the success panel: one failure keeps the player here, a second in a row
// goes on. The list again grows from three codes to seven, with 201 coming after the second
// failure.
TEST_F(FailurePanelTest, AFailedSaveIsToldAndASecondOneLeavesWithTheProgressInMemory) {
    AppearUntilReviveOffered();
    ASSERT_TRUE(Tap(*Find(*root, "Revive/ReviveCancel")));
    CloseMission(*root);
    ASSERT_TRUE(RunUntil([&] { return Enabled(*root, "Menu/RestartButton"); }));
    codes.clear();
    platform.Settings().RefuseWrites();
    ASSERT_TRUE(Tap(*Find(*root, "Menu/SelectButton")));
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 3; }, 10));
    EXPECT_EQ(codes, (std::vector<int>{9001, PanelSupport::CodeSaveFailed, 9002}));
    ASSERT_TRUE(Tap(*Find(*root, "Menu/SelectButton")));
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 7; }, 10));
    EXPECT_EQ(codes, (std::vector<int>{9001, PanelSupport::CodeSaveFailed, 9002, 9001, PanelSupport::CodeSaveFailed,
                                       201, 9002}));
    EXPECT_TRUE(userData->IsGameCorrectDone) << "the play is closed in memory";
}

}  // namespace
