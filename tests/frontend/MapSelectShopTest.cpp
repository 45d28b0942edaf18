/*
 * Buys items through the purchase pop-up of the loaded map and compares currency, item count,
 * health, toast and saves with the balance data, so the expected numbers follow the tables. Each
 * test prepares the user data, calls Load() to reach the item pop-up, opens a slot with OpenFor()
 * and presses the option it returns. What was stored is proved by clearing the values in memory
 * and reading the save back with LoadSave(). The layout test reuses the same steps with a
 * renderer, to measure the balloon of a held buff.
 */
#include <algorithm>
#include <string>

#include "MapSelectTestSupport.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "engine/kernel/SceneManager.h"
#include "engine/ui/UiLabel.h"
#include "frontend/MapSelectSceneUIManager.h"
#include "frontend/SettingTexts.h"
#include "frontend/StageInfoUIPanel.h"
#include "gameplay_ui/ItemInfoPopUpContainer.h"
#include "gameplay_ui/ItemPurchaseButton.h"
#include "gameplay_ui/SelectItemInfoBallonContainer.h"
#include "gameplay_ui/SelectItemInfoPopUpContainer.h"
#include "gameplay_ui/ShopItemButton.h"
#include "gameplay_ui/ToastContainer.h"

// The pre-game shop of the world map: buying each kind of item from the purchase pop-up with too few,
// exactly enough and plenty of rubies or coins, one purchase per press, and a save that fails.
namespace {

using map_test::MapSelectTest;

constexpr int Rubies = 1;
constexpr int Coins = 2;
constexpr int Revive = 8001;
constexpr int Ammunition = 5001;
constexpr int PowerUp = 8101;
constexpr int HealSlot = 8901;
constexpr int Potion = 8801;

class MapSelectShopTest : public MapSelectTest {
protected:
    explicit MapSelectShopTest(bool withRenderer = false) : MapSelectTest(withRenderer) {}
    // The map with the item pop-up of stage 1 open.
    void Load() {
        // The trace is made once and kept through repeated loads. A second one would restart the
        // counts at zero, while the purchase test compares each count with the one taken before
        // the press.
        if (trace == nullptr) KeepTrace();
        // Hand-over 2 makes the scene open the item pop-up by itself. The scene consumes it, so it
        // is written before every load.
        userData->MapSelectSceneData = 2;
        userData->SelectStageLevel = 1;
        const std::optional<engine::DataError> error = host.LoadSceneNow("MapSelectScene");
        ASSERT_FALSE(error) << error->Text();
        RunFrames(20);
        controller = engine::SceneManager::FindObjectOfType<MapSelectSceneUIManager>();
        stageInfo = engine::SceneManager::FindObjectOfType<StageInfoUIPanel>(true);
        purchase = engine::SceneManager::FindObjectOfType<SelectItemInfoPopUpContainer>(true);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(stageInfo, nullptr);
        ASSERT_NE(purchase, nullptr);
    }
    ShopItemButton* Slot(int item) {
        for (ShopItemButton* slot : stageInfo->ItemInfo()->ShopItemButtons())
            if (slot->ItemIndexNumber == item) return slot;
        return nullptr;
    }
    // Opens the purchase pop-up for the item's slot; its first option.
    ItemPurchaseButton* OpenFor(int item) {
        // Uses EXPECT and a null result because ASSERT cannot be used in a function that returns a
        // value; callers check for null before pressing the option. The slot opens the purchase
        // pop-up only in the right state, for example a heal slot without a potion and with health
        // below the maximum.
        ShopItemButton* slot = Slot(item);
        EXPECT_NE(slot, nullptr) << item;
        if (slot == nullptr) return nullptr;
        slot->OnClickShopItemButton();
        RunFrames(20);
        EXPECT_TRUE(purchase->GetGameObject().ActiveInHierarchy()) << item;
        engine::GameObject* option = Find(purchase->GetGameObject(), "Option1");
        return option != nullptr ? option->GetComponent<ItemPurchaseButton>() : nullptr;
    }
    float MaxHealth() const { return stageInfo->ItemInfo()->HealthGaugeMaxAmount; }
    // The most ammunition the current character can hold at its level, taken from the balance
    // data; it limits what an ammunition purchase grants.
    int Cap() {
        const UserDataManager::GameCharacter character = userData->GetCurrentGameCharacter();
        return static_cast<int>(
            balance->GetGameCharacterLevelData(character.IndexNumber, character.Level).MaxBulletWeaponAmount);
    }
    // Reads the save file back into the user data with the game's loader.
    void LoadSave() {
        // The loader is a routine that runs on the scene's controller, so Load() must have
        // succeeded first, and its result is there only after the frames below.
        controller->StartRoutine("ReadBack", dataStream->LoadUserData());
        RunFrames(3);
    }
    int Saved(int result) const { return TraceCount("mapsave", result); }

    MapSelectSceneUIManager* controller = nullptr;
    StageInfoUIPanel* stageInfo = nullptr;
    SelectItemInfoPopUpContainer* purchase = nullptr;
};

// Too few, exactly the price, plenty: each item kind, paid in its row's currency, granted once
// however often the option is pressed while the pop-up closes, and stored by the save that follows.
TEST_F(MapSelectShopTest, EachItemKindIsBoughtOnceWithEnoughMoneyAndSaved) {
    enum class Money { TooFew, Exact, Plenty };
    for (int item : {Revive, Ammunition, PowerUp, HealSlot}) {
        for (Money money : {Money::TooFew, Money::Exact, Money::Plenty}) {
            SCOPED_TRACE(testing::Message() << "item " << item << " money " << static_cast<int>(money));
            // Every round starts from new user data, so money or items of the previous round
            // cannot decide this one. The language is set afterwards because the toasts are
            // compared with the English texts.
            userData->MakeUserData();
            userData->LanguageCode = "En";
            // The heal slot is emptied of potions, since a held one would be used instead of
            // opening the pop-up. The other items start at zero so that the count afterwards is
            // exactly what was granted.
            userData->SetGameItem(item == HealSlot ? Potion : item, 0);
            userData->CharacterHealthGauge = 1.0f;
            Load();
            if (HasFatalFailure()) return;
            ItemPurchaseButton* option = OpenFor(item);
            ASSERT_NE(option, nullptr);
            const GameBalanceDataManager::GameItemPurchaseBalance row =
                balance->GetGameItemPurchaseBalance(item, option->ItemPurchaseIndexNumber);
            // The row decides the currency: value type 1 is paid in rubies, any other in coins.
            const int currency = row.ValueType == 1 ? Rubies : Coins;
            const int price = static_cast<int>(static_cast<float>(row.ItemValue));
            // With a price of zero the case of too little money would hold -1 and prove nothing.
            ASSERT_GT(price, 0);
            // For a price of 30 the three cases hold 29, 30 and 1030, which should leave 29, 0 and
            // 1000.
            const int held = money == Money::TooFew ? price - 1 : money == Money::Exact ? price : price + 1000;
            // The money is set after the pop-up has opened, so the purchase has to look at the
            // amount held when the option is pressed.
            userData->SetGameItem(currency, held);
            // Earlier rounds have already left saves in the shared trace, so the check below is
            // for one more than this.
            const int savesBefore = Saved(DataStreamManager::SaveDone);
            const float startHealth = userData->CharacterHealthGauge;

            option->OnClickItemPurchaseButton();
            option->OnClickItemPurchaseButton();  // a double press
            RunFrames(4);
            option->OnClickItemPurchaseButton();  // a press while it closes
            if (money == Money::TooFew) {
                EXPECT_EQ(userData->GetGameItemCount(currency), held);
                EXPECT_EQ(Toast(), currency == Coins ? Constant::ToastMessageNotEnoughCoinString("En")
                                                     : Constant::ToastMessageNotEnoughRubyString("En"));
                EXPECT_TRUE(purchase->GetGameObject().ActiveInHierarchy());
                // A refused purchase leaves the pop-up open and has nothing to read back; the next
                // round's Load() starts the scene again.
                continue;
            }
            RunFrames(30);
            EXPECT_FALSE(purchase->GetGameObject().ActiveInHierarchy());
            EXPECT_EQ(Saved(DataStreamManager::SaveDone), savesBefore + 1);
            const int paid = held - price;
            // The heal slot grants health, not an item: the row's count is a percentage of the
            // maximum, capped at the maximum. With a maximum of 200, a start of 1 and a count of
            // 50 the result is 101; a count of 100 would give 201 and is cut to 200.
            const float health = std::min(
                MaxHealth(), startHealth + MaxHealth() * static_cast<float>(static_cast<int>(row.ItemCount)) * 0.01f);
            const int rowCount = row.ItemCount;
            // Ammunition is cut to the character's limit: a row of 500 with a limit of 300 grants
            // 300. The other kinds grant the row's count in full.
            const int count = item == Ammunition ? std::min(rowCount, Cap()) : rowCount;
            EXPECT_EQ(userData->GetGameItemCount(currency), paid);
            if (item == HealSlot) {
                EXPECT_FLOAT_EQ(userData->CharacterHealthGauge, health);
            } else {
                EXPECT_EQ(userData->GetGameItemCount(item), count);
                EXPECT_EQ(Toast(), Constant::ToastMessagePurchaseSuccessString("En"));
            }
            // Overwrites what the purchase changed, so that the values checked after the load can
            // only have come from the file.
            userData->SetGameItem(currency, 0);
            if (item != HealSlot) userData->SetGameItem(item, 0);
            userData->CharacterHealthGauge = 0.0f;
            LoadSave();
            EXPECT_EQ(userData->GetGameItemCount(currency), paid) << "read back from the file";
            if (item == HealSlot) {
                EXPECT_FLOAT_EQ(userData->CharacterHealthGauge, health);
            } else {
                EXPECT_EQ(userData->GetGameItemCount(item), count);
            }
        }
    }
}

// The purchase's save fails: the player is told, not thanked; what was bought stays bought, and
// the next save of the scene stores it.
TEST_F(MapSelectShopTest, APurchaseWhoseSaveFailsSaysSoAndIsStoredByTheNextSave) {
    userData->SetGameItem(Revive, 0);
    Load();
    if (HasFatalFailure()) return;
    ItemPurchaseButton* option = OpenFor(Revive);
    ASSERT_NE(option, nullptr);
    const GameBalanceDataManager::GameItemPurchaseBalance row =
        balance->GetGameItemPurchaseBalance(Revive, option->ItemPurchaseIndexNumber);
    const int currency = row.ValueType == 1 ? Rubies : Coins;
    const int price = static_cast<int>(static_cast<float>(row.ItemValue));
    // Five more than the price, so that a charge made twice or not at all would show as something
    // other than 5.
    userData->SetGameItem(currency, price + 5);
    // Set just before the press so that the purchase's own save meets the failure. It covers a
    // single write, which lets the later save succeed.
    platform.Files().FailNextWrite();
    option->OnClickItemPurchaseButton();
    RunFrames(30);
    EXPECT_EQ(Saved(DataStreamManager::SaveFailed), 1);
    EXPECT_EQ(Toast(), SettingTexts::ToastMessageSaveFailString("En"));
    EXPECT_EQ(userData->GetGameItemCount(currency), 5) << "shown as it is held";
    EXPECT_EQ(userData->GetGameItemCount(Revive), row.ItemCount);

    // Opening and closing the pop-up without buying is enough to make the scene save again, and
    // that save has to carry the earlier purchase.
    OpenFor(Revive);
    purchase->OnClickSelectItemInfoPopUpCloseButton();
    RunFrames(30);
    // The failed attempt is traced under its own code, so the successful save is the first one
    // counted here.
    EXPECT_EQ(Saved(DataStreamManager::SaveDone), 1);
    userData->SetGameItem(currency, 0);
    userData->SetGameItem(Revive, 0);
    LoadSave();
    EXPECT_EQ(userData->GetGameItemCount(currency), 5);
    EXPECT_EQ(userData->GetGameItemCount(Revive), row.ItemCount);
}

// Drawn with the game's font, so that labels measure what they print.
class MapSelectShopLayoutTest : public MapSelectShopTest {
protected:
    // Passes true on to the panel fixture to get a renderer; the other shop tests run without one.
    MapSelectShopLayoutTest() : MapSelectShopTest(true) {}
};

// The balloon of a held buff wraps the longest explanation between its sides, under the item's
// name and clear of the "More" button, in both languages.
TEST_F(MapSelectShopLayoutTest, TheBuffBalloonWrapsItsExplanationUnderTheName) {
    constexpr int StaminaUp = 8103;
    // Holding one makes the slot show the balloon instead of the purchase pop-up. It is set once,
    // because nothing in the loop resets the user data.
    userData->SetGameItem(StaminaUp, 1);
    for (const char* language : {"En", "Ko"}) {
        SCOPED_TRACE(language);
        userData->LanguageCode = language;
        Load();
        if (HasFatalFailure()) return;
        Slot(StaminaUp)->OnClickShopItemButton();
        RunFrames(5);
        // Searches active objects only, so finding the balloon also proves that it is shown.
        auto* balloon = engine::SceneManager::FindObjectOfType<SelectItemInfoBallonContainer>();
        ASSERT_NE(balloon, nullptr);
        engine::GameObject& root = balloon->GetGameObject();
        auto rect = [&](const char* path) { return Find(root, path)->GetComponent<engine::UiWidget>()->WorldRect(); };
        const engine::UiRect frame = rect("Bg");
        const engine::UiRect text = rect("Text");
        // The margin is given in the units of the widget's width, the rectangles in world units,
        // so it is scaled by the ratio of the two widths. With a margin of 20, a width of 400 and
        // a frame 2.0 wide in the world, it becomes 0.1.
        const float margin = SelectItemInfoBallonContainer::ExplanationMargin * frame.Width() /
                             root.GetComponent<engine::UiWidget>()->width;
        // The small allowance absorbs float rounding, as text may lie exactly on the margin.
        EXPECT_GE(text.min.x, frame.min.x + margin - 0.001f);
        EXPECT_LE(text.max.x, frame.max.x - margin + 0.001f);
        // World y grows upwards: the top of the explanation must not pass the bottom of the name.
        EXPECT_LE(text.max.y, rect("Name").min.y);
        const engine::UiRect more = rect("More");
        // Either is enough: the text ends above the button, or it stays to the left of it.
        EXPECT_TRUE(text.min.y > more.max.y || text.max.x < more.min.x) << "the explanation runs into More";
        EXPECT_NE(Find(root, "Text")->GetComponent<engine::UiLabel>()->Text().find('\n'), std::string::npos);
        Slot(StaminaUp)->OnClickShopItemButton();
    }
}

}  // namespace
