/*
 * Drives the loaded map scene by writing user data, loading, and calling the handlers a tap would
 * reach, then checks which pop-up is active, the depth of the frame background, the toast and the
 * number of saves. The user data has to be written before Load(), because the scene reads the
 * hand-over and the selected stage while it starts. Load() also refreshes the shared pointers, so
 * a pointer kept from an earlier load must not be used. Pop-ups and saves take several frames,
 * which is why frames are run between an action and its check. Saves are counted from the trace
 * kept in memory.
 */
#include <string>
#include <vector>

#include "MapSelectTestSupport.h"
#include "core/DataStreamManager.h"
#include "engine/input/Input.h"
#include "engine/kernel/SceneManager.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "frontend/MapSelectMainUIMapContainer.h"
#include "frontend/MapSelectMainUIPanel.h"
#include "frontend/MapSelectSceneUIManager.h"
#include "frontend/StageInfoInMapContainer.h"
#include "frontend/StageInfoPopUpContainer.h"
#include "frontend/StageInfoUIPanel.h"
#include "gameplay_ui/ExitUIPanel.h"
#include "gameplay_ui/ItemInfoPopUpContainer.h"
#include "gameplay_ui/SelectItemInfoPopUpContainer.h"
#include "gameplay_ui/ShopItemButton.h"
#include "gameplay_ui/ToastContainer.h"
#include "gameplay_ui/UIFrameBgPanel.h"

// The shipped "MapSelectScene" with its controller: the hand-over a stage leaves, the routes of the
// map's codes, the pre-game shop's taps and the saves of the scene.
namespace {

using map_test::MapSelectTest;

constexpr int HealSlot = 8901;
constexpr int Potion = 8801;

class MapSelectSceneUIManagerTest : public MapSelectTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so each caller checks
    // HasFatalFailure() before it touches the pointers. KeepTrace() starts a new trace on each
    // call, so save counts begin at zero with every Load().
    void Load() {
        KeepTrace();
        const std::optional<engine::DataError> error = host.LoadSceneNow("MapSelectScene");
        ASSERT_FALSE(error) << error->Text();
        RunFrames(2);
        controller = engine::SceneManager::FindObjectOfType<MapSelectSceneUIManager>();
        ASSERT_NE(controller, nullptr);
        // The search includes inactive objects, since the stage panel may be hidden at this point;
        // the map panel has to be active to be found.
        stageInfo = engine::SceneManager::FindObjectOfType<StageInfoUIPanel>(true);
        map = engine::SceneManager::FindObjectOfType<MapSelectMainUIPanel>();
        ASSERT_NE(stageInfo, nullptr);
        ASSERT_NE(map, nullptr);
    }
    // Asks for the whole parent chain: a container whose own flag is on still counts as hidden
    // while the panel above it is inactive.
    bool InfoShown() const { return stageInfo->StageInfo()->GetGameObject().ActiveInHierarchy(); }
    bool ItemsShown() const { return stageInfo->ItemInfo()->GetGameObject().ActiveInHierarchy(); }
    // The frame background's panel while it is shown.
    engine::UiPanel* FrameBg() {
        auto* frameBg = engine::SceneManager::FindObjectOfType<UIFrameBgPanel>(true);
        if (frameBg == nullptr || !frameBg->GetGameObject().ActiveSelf()) return nullptr;
        return frameBg->GetGameObject().GetComponent<engine::UiPanel>();
    }
    // Gives null for an item without a slot. The tests here use the result unchecked, so the item
    // must be one the shop shows.
    ShopItemButton* Slot(int item) {
        for (ShopItemButton* slot : stageInfo->ItemInfo()->ShopItemButtons())
            if (slot->ItemIndexNumber == item) return slot;
        return nullptr;
    }

    MapSelectSceneUIManager* controller = nullptr;
    StageInfoUIPanel* stageInfo = nullptr;
    MapSelectMainUIPanel* map = nullptr;
};

TEST_F(MapSelectSceneUIManagerTest, TheHandOverOpensWhatTheStageAskedForAndIsConsumed) {
    struct Case {
        int handOver;
        bool info, items;
        int selectedAfter;
    };
    // Hand-over 3 opens the stage information and 2 the item pop-up. Neither 1 nor 0 opens a
    // pop-up, but 1 also clears the selected stage, while 0 leaves it at 1.
    for (const Case& c :
         {Case{3, true, false, 1}, Case{2, false, true, 1}, Case{1, false, false, 0}, Case{0, false, false, 1}}) {
        // Both values are written again for each case: the scene resets the hand-over to 0, and
        // the case with hand-over 1 leaves the selected stage at 0.
        userData->SelectStageLevel = 1;
        userData->MapSelectSceneData = c.handOver;
        Load();
        if (HasFatalFailure()) return;
        RunFrames(20);
        EXPECT_EQ(InfoShown(), c.info) << c.handOver;
        EXPECT_EQ(ItemsShown(), c.items) << c.handOver;
        EXPECT_EQ(userData->SelectStageLevel.Get(), c.selectedAfter) << c.handOver;
        EXPECT_EQ(userData->MapSelectSceneData.Get(), 0) << c.handOver;
        EXPECT_EQ(map->CurrentMapContainer()->MapIndexNumber.Get(), 1) << c.handOver;
        // Without a pop-up FrameBg() gives null, so the depth is read only in the cases that open
        // one.
        if (c.info || c.items) {
            ASSERT_NE(FrameBg(), nullptr);
            EXPECT_EQ(FrameBg()->Depth(), MapSelectSceneUIManager::PopUpDepth);
        }
    }
}

TEST_F(MapSelectSceneUIManagerTest, ATouchedStageOpensItsInformationOverTheFrameBackground) {
    // Starts with no stage selected, so that the 1 expected below can only come from the touch.
    userData->SelectStageLevel = 0;
    Load();
    if (HasFatalFailure()) return;
    StageInfoInMapContainer* first = map->CurrentMapContainer()->Stages().front();
    first->OnClickStage();
    RunFrames(20);
    EXPECT_EQ(userData->SelectStageLevel.Get(), 1);
    EXPECT_TRUE(InfoShown());
    ASSERT_NE(FrameBg(), nullptr);
    EXPECT_EQ(FrameBg()->Depth(), MapSelectSceneUIManager::PopUpDepth);
    // Closed: the frame background goes and the panel is hidden.
    stageInfo->StageInfo()->OnClickStageInfoPopUpContainerCloseButton();
    RunFrames(20);
    EXPECT_FALSE(stageInfo->GetGameObject().ActiveSelf());
    EXPECT_EQ(FrameBg(), nullptr);
}

TEST_F(MapSelectSceneUIManagerTest, TheHealSlotUsesAPotionOrSaysTheHealthIsFull) {
    userData->MapSelectSceneData = 2;
    userData->SelectStageLevel = 1;
    Load();
    if (HasFatalFailure()) return;
    RunFrames(20);
    ASSERT_TRUE(ItemsShown());
    // The maximum is read from the loaded item pop-up, so health is set after Load() and not with
    // the other user data.
    const float full = stageInfo->ItemInfo()->HealthGaugeMaxAmount;
    userData->CharacterHealthGauge = full;
    userData->SetGameItem(Potion, 2);
    // The toast and the item count are checked without running a frame, so the slot has to answer
    // within the click itself.
    Slot(HealSlot)->OnClickShopItemButton();
    EXPECT_EQ(Toast(), "Health of character has been completely restored.");
    EXPECT_EQ(userData->GetGameItemCount(Potion), 2) << "no potion is used at full health";

    // From half health one potion has to reach the maximum exactly: the count goes from 2 to 1 and
    // the gauge from 0.5 of full to full.
    userData->CharacterHealthGauge = full * 0.5f;
    Slot(HealSlot)->OnClickShopItemButton();
    EXPECT_EQ(userData->GetGameItemCount(Potion), 1);
    EXPECT_FLOAT_EQ(userData->CharacterHealthGauge, full);
    RunFrames(5);
    // The slot was pressed twice but one save is expected: the press at full health changes
    // nothing and must not save.
    EXPECT_EQ(TraceCount("mapsave", DataStreamManager::SaveDone), 1) << "the potion's use is saved";
    EXPECT_TRUE(userData->IsGameCorrectDone);
}

TEST_F(MapSelectSceneUIManagerTest, WithNoPotionTheHealSlotOpensThePurchasePopUpOverTheItems) {
    userData->MapSelectSceneData = 2;
    userData->SelectStageLevel = 1;
    Load();
    if (HasFatalFailure()) return;
    RunFrames(20);
    // Health has to be below the maximum, or the slot would answer with the full-health toast
    // before the missing potion matters.
    userData->CharacterHealthGauge = 1.0f;
    userData->SetGameItem(Potion, 0);
    Slot(HealSlot)->OnClickShopItemButton();
    RunFrames(20);
    auto* purchase = engine::SceneManager::FindObjectOfType<SelectItemInfoPopUpContainer>(true);
    ASSERT_NE(purchase, nullptr);
    EXPECT_TRUE(purchase->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(FrameBg(), nullptr);
    EXPECT_EQ(FrameBg()->Depth(), MapSelectSceneUIManager::PurchaseDepth);
    // Closed again: back to the item pop-up's depth, and saved outside a play.
    purchase->OnClickSelectItemInfoPopUpCloseButton();
    RunFrames(20);
    EXPECT_FALSE(purchase->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(FrameBg()->Depth(), MapSelectSceneUIManager::PopUpDepth);
    // One save for the whole visit, counted after closing; opening the purchase pop-up must not
    // add another.
    EXPECT_EQ(TraceCount("mapsave", DataStreamManager::SaveDone), 1);
}

// The shop's save and the stage start's save in one frame: each runs, one after the other, and the
// stage is loaded only on its own save's result.
TEST_F(MapSelectSceneUIManagerTest, TheScenesSavesRunOneAtATime) {
    userData->MapSelectSceneData = 2;
    userData->SelectStageLevel = 1;
    Load();
    if (HasFatalFailure()) return;
    RunFrames(20);
    userData->CharacterHealthGauge = 1.0f;
    userData->SetGameItem(Potion, 2);
    Slot(HealSlot)->OnClickShopItemButton();
    // Pressed before any frame runs, so both saves are requested in the same frame. After three
    // frames exactly one may be done with the map still active; the following five allow for the
    // second save and the load of the stage.
    stageInfo->ItemInfo()->OnClickStageInfoPopUpContainerGameStartButton();
    RunFrames(3);
    EXPECT_EQ(TraceCount("mapsave", DataStreamManager::SaveDone), 1);
    EXPECT_EQ(Scene(), "MapSelectScene") << "the shop's result must not start the stage";
    RunFrames(5);
    EXPECT_EQ(TraceCount("mapsave", DataStreamManager::SaveDone), 2);
    EXPECT_EQ(Scene(), "MainGameScene");
    EXPECT_FALSE(userData->IsGameCorrectDone) << "the last save opened the play";
}

TEST_F(MapSelectSceneUIManagerTest, TheBackKeyOpensTheQuitDialog) {
    Load();
    if (HasFatalFailure()) return;
    auto* exit = engine::SceneManager::FindObjectOfType<ExitUIPanel>(true);
    ASSERT_NE(exit, nullptr);
    EXPECT_FALSE(exit->GetGameObject().ActiveInHierarchy());
    // Press and release are queued in separate frames, as a real key stroke would arrive, and the
    // dialog is checked only after both.
    for (auto kind : {engine::InputEvent::Kind::KeyDown, engine::InputEvent::Kind::KeyUp}) {
        engine::InputEvent event;
        event.kind = kind;
        event.key = engine::Key::Escape;
        engine::Input::Of(host).Queue(event);
        RunFrames(1);
    }
    RunFrames(2);
    EXPECT_TRUE(exit->GetGameObject().ActiveInHierarchy());
}

}  // namespace
