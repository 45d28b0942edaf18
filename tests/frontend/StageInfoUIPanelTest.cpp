/*
 * Follows a stage start from the item pop-up to the loaded game scene, pressing the real buttons
 * of a panel made without the map scene. A press at once takes the chosen buffs from the stock,
 * sets the play flags and reports that the start is under way; the save and the scene change
 * follow in later frames. The tests therefore check stock and flags right after the press, and the
 * scene, the save trace and the indicator after running frames.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "MapSelectTestSupport.h"
#include "core/DataStreamManager.h"
#include "engine/ui/UiLabel.h"
#include "frontend/StageInfoPopUpContainer.h"
#include "frontend/StageInfoUIPanel.h"
#include "gameplay_ui/ItemInfoPopUpContainer.h"
#include "gameplay_ui/ShopItemButton.h"

// The stage start from the item pop-up: the chosen buffs are spent, the play is opened and saved,
// and the game-play scene is loaded, once.
namespace {

using map_test::MapSelectTest;

// Item numbers of the three buffs, used both for the stock in the user data and to find the shop
// slots. Each has a matching IsGamePlay flag that the start sets or clears.
constexpr int PowerUp = 8101;
constexpr int DefenseUp = 8102;
constexpr int StaminaUp = 8103;

class StageInfoUIPanelTest : public MapSelectTest {
protected:
    void SetUp() override {
        KeepTrace();
        panel = MakeFrom<StageInfoUIPanel>("MapSelectUI/StageInfoUIPanel");
        ASSERT_NE(panel, nullptr);
        // Recording begins before the panel is initialised, so codes holds whatever the panel
        // reports from the start.
        Record(panel->StageInfoUIPanelEvent, codes);
        panel->InitStageInfoUIPanel();
        items = panel->ItemInfo();
        ASSERT_NE(items, nullptr);
        userData->SelectStageLevel = 1;
        // Marks the last play as finished, so that the start has something to change when it opens
        // a new one.
        userData->IsGameCorrectDone = true;
    }
    // The item pop-up straight away, as a restart hands over.
    void OpenItems() {
        panel->PopUpItemInfoPopUpContainer();
        RunFrames(20);
    }
    ShopItemButton* Slot(int item) {
        for (ShopItemButton* slot : items->ShopItemButtons())
            if (slot->ItemIndexNumber == item) return slot;
        // An ASSERT cannot stand in a function that returns a value, so a missing slot is recorded
        // as a failure naming the item.
        ADD_FAILURE() << "no slot for " << item;
        return nullptr;
    }
    // The tap must land even when a start is under way, so StartIsAcceptedOnce tests that the
    // panel ignores the press, not that the button is out of reach.
    void PressStart() { ASSERT_TRUE(Tap(*Find(items->GetGameObject(), "Start"))); }

    StageInfoUIPanel* panel = nullptr;
    ItemInfoPopUpContainer* items = nullptr;
    std::vector<int> codes;
};

TEST_F(StageInfoUIPanelTest, TheReadyButtonLeadsToTheItemPopUpWithItsStartButtonCaptioned) {
    panel->PopUpStageInfoPopUpContainer();
    RunFrames(20);
    ASSERT_TRUE(Tap(*Find(panel->StageInfo()->GetGameObject(), "Ready")));
    RunFrames(20);
    EXPECT_FALSE(panel->StageInfo()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(items->GetGameObject().ActiveSelf());
    EXPECT_EQ(Find(items->GetGameObject(), "StartCaption")->GetComponent<engine::UiLabel>()->Text(), "Play");
    // Closing the item pop-up brings the stage information back at once.
    ASSERT_TRUE(Tap(*Find(items->GetGameObject(), "Close")));
    RunFrames(20);
    EXPECT_FALSE(items->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->StageInfo()->GetGameObject().ActiveSelf());
}

TEST_F(StageInfoUIPanelTest, StartSpendsTheChosenBuffsOpensThePlaySavesAndLoadsTheStage) {
    userData->SetGameItem(PowerUp, 2);
    userData->SetGameItem(StaminaUp, 1);
    userData->SetGameItem(DefenseUp, 3);
    // Left over from an earlier play. DefenseUp is in stock but not chosen, so the start must
    // clear the flag and leave all 3 in place.
    userData->IsGamePlayDefenseUP = true;
    userData->MapSelectSceneData = 2;
    OpenItems();
    Slot(PowerUp)->OnClickShopItemButton();
    Slot(StaminaUp)->OnClickShopItemButton();
    PressStart();
    EXPECT_EQ(userData->GetGameItemCount(PowerUp), 1);
    EXPECT_EQ(userData->GetGameItemCount(StaminaUp), 0);
    EXPECT_EQ(userData->GetGameItemCount(DefenseUp), 3);
    EXPECT_TRUE(userData->IsGamePlayPowerUP);
    EXPECT_FALSE(userData->IsGamePlayDefenseUP);
    EXPECT_TRUE(userData->IsGamePlayStaminaUP);
    EXPECT_FALSE(userData->IsGameCorrectDone);
    // No frame has run since the press, so both codes are raised within it; the indicator goes on
    // before the start is reported.
    EXPECT_EQ(codes, (std::vector<int>{StageInfoUIPanel::CodeIndicatorOn, StageInfoUIPanel::CodeStarting}));
    RunFrames(5);
    EXPECT_EQ(Scene(), "MainGameScene");
    // The 2 set above is reset by the start.
    EXPECT_EQ(userData->MapSelectSceneData.Get(), 0);
    EXPECT_EQ(codes.back(), StageInfoUIPanel::CodeIndicatorOff);
    EXPECT_EQ(TraceCount("mapsave", DataStreamManager::SaveDone), 1);
    EXPECT_FALSE(userData->GetUserDataStruct().IsGameCorrectDone) << "the saved play is open";
}

// The second press of a start already under way spends nothing more and starts no second save.
TEST_F(StageInfoUIPanelTest, StartIsAcceptedOnce) {
    userData->SetGameItem(PowerUp, 2);
    OpenItems();
    Slot(PowerUp)->OnClickShopItemButton();
    PressStart();
    // One repeat comes in the same frame and one a frame later. The stock of 2 would allow a
    // second buff to be taken, so a count of 1 proves that the repeats did nothing.
    PressStart();
    RunFrames(1);
    PressStart();
    RunFrames(5);
    EXPECT_EQ(userData->GetGameItemCount(PowerUp), 1);
    EXPECT_EQ(TraceCount("mapsave", DataStreamManager::SaveDone), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), StageInfoUIPanel::CodeIndicatorOn), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), StageInfoUIPanel::CodeIndicatorOff), 1);
}

// A buff chosen while one was held but gone by the start is not put on.
TEST_F(StageInfoUIPanelTest, ABuffCountsOnlyWhenOneWasTakenFromTheStock) {
    userData->SetGameItem(DefenseUp, 1);
    OpenItems();
    Slot(DefenseUp)->OnClickShopItemButton();
    // Makes sure the choice was made while the buff was in stock; otherwise the cleared flag below
    // would prove nothing.
    ASSERT_TRUE(items->IsSelectShopItemButton(DefenseUp));
    userData->SetGameItem(DefenseUp, 0);
    PressStart();
    EXPECT_FALSE(userData->IsGamePlayDefenseUP);
    // The count stays at 0 and does not fall to -1.
    EXPECT_EQ(userData->GetGameItemCount(DefenseUp), 0);
}

TEST_F(StageInfoUIPanelTest, AFailedSaveStillStartsTheStage) {
    OpenItems();
    // Armed after the pop-up is open, so that the failure falls on the save the start begins. The
    // stage loads all the same: a failed save is traced but does not hold the player back.
    platform.Files().FailAtChange(0);
    PressStart();
    RunFrames(5);
    EXPECT_EQ(TraceCount("mapsave", DataStreamManager::SaveFailed), 1);
    EXPECT_EQ(Scene(), "MainGameScene");
}

}  // namespace
