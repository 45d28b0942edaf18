// The pre-game shop of the item pop-up: a tap on a slot that selects nothing uses a potion, refuses
// ammunition above the character's cap or opens the purchase pop-up; and the save outside a play.

#include "MapSelectMainUIPanel.h"
#include "MapSelectSaveQueue.h"
#include "MapSelectSceneUIManager.h"
#include "StageInfoUIPanel.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Constant.h"
#include "core/HealingPotionItemManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "gameplay_ui/PanelSupport.h"
#include "gameplay_ui/SelectItemInfoPopUpPanel.h"
#include "gameplay_ui/ShopItemButton.h"
#include "gameplay_ui/UIFrameBgPanel.h"

using FX = AudioManager::FX_SOUND;

namespace {
constexpr int HealSlotItem = 8901;
constexpr int FirstAmmunitionItem = 5001;
constexpr int LastAmmunitionItem = 5999;
constexpr int HealingPotionItem = 8801;
constexpr int PotionHeld = 1;
}  // namespace

void MapSelectSceneUIManager::CloseBalloon() {
    if (SelectItemInfoPopUpPanel* purchase = _selectItemInfoPopUpPanel.Get())
        purchase->DisappearSelectItemInfoBallonContainer();
}

void MapSelectSceneUIManager::OpenPurchase(ShopItemButton* slot) {
    SelectItemInfoPopUpPanel* purchase = _selectItemInfoPopUpPanel.Get();
    if (purchase == nullptr) return;
    purchase->DisappearSelectItemInfoBallonContainer();
    purchase->PopUpSelectItemInfoPopUpContainer(slot);
    SetFrameBg(PurchaseDepth);
}

void MapSelectSceneUIManager::OnShopTap(ShopItemButton* slot) {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    if (userData == nullptr || balance == nullptr || slot == nullptr) return;
    const int item = slot->ItemIndexNumber;
    const UserDataManager::GameCharacter character = userData->GetCurrentGameCharacter();
    const GameBalanceDataManager::GameCharacterLevelData level =
        balance->GetGameCharacterLevelData(character.IndexNumber, character.Level);
    const float maxHealth = level.HealthGaugeAmount;
    const std::string language = userData->LanguageCode;
    if (item >= HealSlotItem) {
        const float health = userData->CharacterHealthGauge;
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
    if (item >= FirstAmmunitionItem && item <= LastAmmunitionItem &&
        userData->GetGameItemCount(item) >= static_cast<int>(level.MaxBulletWeaponAmount)) {
        PanelSupport::PlayFX(FX::FX_PopDown1);
        ShowToast(Constant::ToastMessageNoPurchaseString(language));
        return;
    }
    OpenPurchase(slot);
}

void MapSelectSceneUIManager::UseHealingPotion(ShopItemButton* slot, float health, float maxHealth) {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const int recovery = balance->HealingPotionItemRecoveryAmount;
    PanelSupport::PlayFX(FX::FX_Bless1);
    if (HealingPotionItemManager* potions = Managers::HealingPotionItemModule()) {
        potions->ConsumeHealingPotionItem();
    } else {
        userData->SetUseGameItem(HealingPotionItem, 1);
    }
    StageInfoUIPanel* stageInfo = _stageInfoUIPanel.Get();
    if (stageInfo != nullptr) stageInfo->LoadHealingPotionItemInfo();
    if (MapSelectMainUIPanel* map = _mapSelectMainUIPanel.Get()) map->SetHealingPotionItemDisplayInfo();
    const float gain = maxHealth * (static_cast<float>(recovery) * 0.01f);
    const std::string language = userData->LanguageCode;
    if (health + gain >= maxHealth) {
        userData->CharacterHealthGauge = maxHealth;
        ShowToast(Constant::ToastMessageHealthGaugeFullString(language));
    } else {
        userData->CharacterHealthGauge = health + gain;
        ShowToast(Constant::ToastMessageHealthGaugeRecoverySuccessString(language, recovery));
    }
    if (stageInfo != nullptr) stageInfo->ReloadCharacterHealthGaugeBarInfo();
    slot->SelectShopItemButton();
    SaveOutsidePlay();
}

// The result is not shown: the values stay changed in memory either way.
void MapSelectSceneUIManager::SaveOutsidePlay() {
    _saves->Enqueue(MapSelectSaveQueue::ClosesPlay, [](int) {});
}
