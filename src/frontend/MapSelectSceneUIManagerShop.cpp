// The pre-game shop of the item pop-up: a tap on a slot that selects nothing uses a potion, refuses
// ammunition above the character's cap or opens the purchase pop-up; paying for a purchase in
// rubies or coins; and the save outside a play.

#include "MapSelectMainUIPanel.h"
#include "MapSelectSaveQueue.h"
#include "MapSelectSceneUIManager.h"
#include "SettingTexts.h"
#include "StageInfoUIPanel.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "core/HealingPotionItemManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "gameplay_ui/ItemPurchaseButton.h"
#include "gameplay_ui/PanelSupport.h"
#include "gameplay_ui/SelectItemInfoPopUpContainer.h"
#include "gameplay_ui/SelectItemInfoPopUpPanel.h"
#include "gameplay_ui/ShopItemButton.h"
#include "gameplay_ui/UIFrameBgPanel.h"

using FX = AudioManager::FX_SOUND;

namespace {
constexpr int HealSlotItem = UserDataManager::HealingItem;
constexpr int FirstAmmunitionItem = UserDataManager::FirstBulletItem;
constexpr int LastAmmunitionItem = UserDataManager::LastBulletItem;
constexpr int HealingPotionItem = 8801;
// PotionHeld and Enough are the same result, 1, of CheckUseGameItem; the two names keep a check
// for a potion apart from a check for a price.
constexpr int PotionHeld = 1;
constexpr int Rubies = 1;
constexpr int Coins = 2;
// Values of a purchase row's ValueType. They equal the item numbers Rubies and Coins today, but
// Purchase still maps one to the other, so either set can change alone.
constexpr int PayInRubies = 1;
constexpr int PayInCoins = 2;
constexpr int Enough = 1;
constexpr int NoneHeld = 0;
constexpr int TooFew = 2;
constexpr int RecordHeld = 1;
// Passed to PopDownSelectItemInfoPopUpContainer to tell how the purchase ended: an ordinary item,
// a heal or ammunition.
constexpr int PopDownBought = 1;
constexpr int PopDownHealed = 2;
constexpr int PopDownAmmunition = 3;
}  // namespace

void MapSelectSceneUIManager::CloseBalloon() {
    if (SelectItemInfoPopUpPanel* purchase = _selectItemInfoPopUpPanel.Get())
        purchase->DisappearSelectItemInfoBallonContainer();
}

// Puts the purchase pop-up over the item pop-up for the tapped slot. Without the panel it returns
// before touching the background, so the frame is not raised with nothing above it. The balloon
// goes first, and the background then moves to PurchaseDepth, 40000, which is above the 20000 of
// the map's pop-ups.
void MapSelectSceneUIManager::OpenPurchase(ShopItemButton* slot) {
    SelectItemInfoPopUpPanel* purchase = _selectItemInfoPopUpPanel.Get();
    if (purchase == nullptr) return;
    purchase->DisappearSelectItemInfoBallonContainer();
    purchase->PopUpSelectItemInfoPopUpContainer(slot);
    SetFrameBg(PurchaseDepth);
}

// Decides what a tap on a slot does from the item number and the current character's level data.
// Each path ends in one result: a toast that refuses, a potion used, or the purchase pop-up.
void MapSelectSceneUIManager::OnShopTap(ShopItemButton* slot) {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    if (slot == nullptr) return;
    const int item = slot->ItemIndexNumber;
    const UserDataManager::GameCharacter character = userData->GetCurrentGameCharacter();
    const GameBalanceDataManager::GameCharacterLevelData level =
        balance->GetGameCharacterLevelData(character.IndexNumber, character.Level);
    const float maxHealth = level.HealthGaugeAmount;
    const std::string language = userData->LanguageCode;
    // Every item number from HealSlotItem upward is handled here and returns, so the ammunition
    // test below sees lower numbers only.
    if (item >= HealSlotItem) {
        const float health = userData->CharacterHealthGauge;
        // Full health is tested before the potion stock, so a potion is not spent without effect.
        // With health missing and no potion held, the tap offers a purchase instead.
        if (health >= maxHealth) {
            PanelSupport::PlayFX(FX::FX_PopDown1);
            ShowToast(Constant::ToastMessageHealthGaugeFullString(language));
        } else if (userData->CheckUseGameItem(HealingPotionItem, 1) == PotionHeld) {
            UseHealingPotion(slot, health, maxHealth);
        } else {
            OpenPurchase(slot);
        }
        return;
    }
    // The cap comes from the character's level and is cut to a whole number. With a cap of 30, a
    // player holding 30 is refused, while one holding 29 may still open the purchase; Purchase
    // then limits the total.
    if (item >= FirstAmmunitionItem && item <= LastAmmunitionItem &&
        userData->GetGameItemCount(item) >= static_cast<int>(level.MaxBulletWeaponAmount)) {
        PanelSupport::PlayFX(FX::FX_PopDown1);
        ShowToast(Constant::ToastMessageNoPurchaseString(language));
        return;
    }
    OpenPurchase(slot);
}

// Spends one potion and heals by a percentage of maximum health, not of what is missing. The
// caller has already checked that a potion is held and that health is below the maximum.
void MapSelectSceneUIManager::UseHealingPotion(ShopItemButton* slot, float health, float maxHealth) {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const int recovery = balance->HealingPotionItemRecoveryAmount;
    PanelSupport::PlayFX(FX::FX_Bless1);
    // The potion is consumed before both displays are loaded again, so that they show the new
    // count.
    Managers::HealingPotionItemModule()->ConsumeHealingPotionItem();
    StageInfoUIPanel* stageInfo = _stageInfoUIPanel.Get();
    if (stageInfo != nullptr) stageInfo->LoadHealingPotionItemInfo();
    if (MapSelectMainUIPanel* map = _mapSelectMainUIPanel.Get()) map->SetHealingPotionItemDisplayInfo();
    // With a maximum of 200 and a recovery of 30, the gain is 60: health 100 becomes 160, while
    // health 150 would reach 210 and is held at 200 with the full-gauge toast.
    const float gain = maxHealth * (static_cast<float>(recovery) * 0.01f);
    const std::string language = userData->LanguageCode;
    if (health + gain >= maxHealth) {
        userData->CharacterHealthGauge = maxHealth;
        ShowToast(Constant::ToastMessageHealthGaugeFullString(language));
    } else {
        userData->CharacterHealthGauge = health + gain;
        ShowToast(Constant::ToastMessageHealthGaugeRecoverySuccessString(language, recovery));
    }
    // Has to follow the change of CharacterHealthGauge, because the bar is reloaded from the new
    // value.
    if (stageInfo != nullptr) stageInfo->ReloadCharacterHealthGaugeBarInfo();
    slot->SelectShopItemButton();
    SaveOutsidePlay();
}

// Charges the chosen option and hands over its item. Everything that can refuse the purchase is
// tested before SetUseGameItem, so an early return leaves both the currency and the items as they
// were. No save is started here; the text for it is left in _purchaseToast.
void MapSelectSceneUIManager::Purchase(SelectItemInfoPopUpContainer* popUp, ItemPurchaseButton* option) {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    SelectItemInfoPopUpPanel* holder = _selectItemInfoPopUpPanel.Get();
    if (option == nullptr || holder == nullptr) return;
    const UserDataManager::GameCharacter character = userData->GetCurrentGameCharacter();
    const GameBalanceDataManager::GameCharacterLevelData level =
        balance->GetGameCharacterLevelData(character.IndexNumber, character.Level);
    const float maxHealth = level.HealthGaugeAmount;
    const int cap = static_cast<int>(level.MaxBulletWeaponAmount);
    const std::string language = userData->LanguageCode;
    const GameBalanceDataManager::GameItemPurchaseBalance row =
        balance->GetGameItemPurchaseBalance(option->ItemIndexNumber, option->ItemPurchaseIndexNumber);
    // Zero stands for no known currency: a row whose ValueType is neither rubies nor coins ends
    // the purchase without a sound or toast.
    int currency = 0;
    if (row.ValueType == PayInRubies) currency = Rubies;
    if (row.ValueType == PayInCoins) currency = Coins;
    if (currency == 0) return;
    // The conversion to int drops any fraction, so a value of 99.9 costs 99.
    const int price = static_cast<int>(static_cast<float>(row.ItemValue));
    const int check = userData->CheckUseGameItem(currency, price);
    if (check == NoneHeld || check == TooFew) {
        PanelSupport::PlayFX(FX::FX_Alarm1);
        ShowToast(currency == Coins ? Constant::ToastMessageNotEnoughCoinString(language)
                                    : Constant::ToastMessageNotEnoughRubyString(language));
        return;
    }
    if (check != Enough) return;
    const int item = row.ItemType;
    const int count = row.ItemCount;
    // The item is checked before payment, so the player does not pay for something that cannot be
    // stored.
    if (userData->CheckPurchaseGameItem(item, count) != RecordHeld) return;
    // A null pop-up does not stop the purchase; the badge and the selection of the slot are merely
    // skipped.
    ShopItemButton* slot = popUp != nullptr ? popUp->SelectShopItemButton() : nullptr;
    // The purchase's toast waits for its save, which runs once the pop-up has closed: a failed save
    // says so instead.
    if (item == HealSlotItem) {
        PanelSupport::PlayFX(FX::FX_Bless1);
        // A bought heal takes effect at once and is not added to the item counts. Here the row's
        // count is a percentage: with a maximum of 200, a count of 50 adds 100, so health 80
        // becomes 180 and health 120 stops at 200.
        userData->SetUseGameItem(currency, price);
        const float health = userData->CharacterHealthGauge;
        const float gain = maxHealth * (static_cast<float>(count) * 0.01f);
        if (health + gain >= maxHealth) {
            userData->CharacterHealthGauge = maxHealth;
            _purchaseToast = Constant::ToastMessageHealthGaugeFullString(language);
        } else {
            userData->CharacterHealthGauge = health + gain;
            _purchaseToast = Constant::ToastMessageHealthGaugeRecoverySuccessString(language, count);
        }
        holder->PopDownSelectItemInfoPopUpContainer(PopDownHealed);
    } else if (item >= FirstAmmunitionItem && item <= LastAmmunitionItem) {
        PanelSupport::PlayFX(FX::FX_BuyItem1);
        userData->SetUseGameItem(currency, price);
        // The total never passes the cap, though the whole price is paid. With a cap of 30 and 20
        // held, buying 5 gives 25; buying 10 or 15 sets exactly 30 and picks the toast for a full
        // weapon.
        if (userData->GetGameItemCount(item) + count < cap) {
            userData->SetPurchaseGameItem(item, count);
            _purchaseToast = Constant::ToastMessagePurchaseSuccessString(language);
        } else {
            userData->SetGameItem(item, cap);
            _purchaseToast = Constant::ToastMessageRangedWeaponFullString(language);
        }
        if (slot != nullptr) slot->SetItemCountBadge();
        holder->PopDownSelectItemInfoPopUpContainer(PopDownAmmunition);
    } else {
        PanelSupport::PlayFX(FX::FX_BuyItem1);
        userData->SetUseGameItem(currency, price);
        userData->SetPurchaseGameItem(item, count);
        if (slot != nullptr) {
            // A slot already selected just needs its new count. One not yet selected is selected
            // now, so the item bought is also the item chosen.
            if (slot->IsSelectItem) {
                slot->SetItemCountBadge();
            } else {
                slot->SelectShopItemButton();
            }
        }
        holder->PopDownSelectItemInfoPopUpContainer(PopDownBought);
        _purchaseToast = Constant::ToastMessagePurchaseSuccessString(language);
    }
}

// A failed save is told; what changed stays changed in memory, as shown, and the next save of the
// game stores it.
void MapSelectSceneUIManager::SaveOutsidePlay(std::string toastWhenSaved) {
    // The callback owns its copy of the text, since the save may finish after this call has
    // returned. An empty text means that success is silent, as after using a potion.
    _saves->Enqueue(MapSelectSaveQueue::ClosesPlay, [this, toast = std::move(toastWhenSaved)](int state) {
        if (state == DataStreamManager::SaveDone) {
            if (!toast.empty()) ShowToast(toast);
        } else {
            ShowToast(SettingTexts::ToastMessageSaveFailString(PanelSupport::Language()));
        }
    });
}
