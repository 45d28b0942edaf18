/*
 * Fills the pop-up from the user data and the balance tables and plays one scale tween forwards to
 * open it and backwards to close it. Init must run first, since it finds the tween and collects
 * the slots that the later calls walk through; Set then loads the selected stage, and a pop method
 * shows it. Both directions of the tween end in the same handler, which reads _popUpState to tell
 * them apart. The health gauge is emptied by Set and sweeps up only once an animated opening has
 * finished. Potion and slot contents are refreshed by separate Load calls.
 */
#include "ItemInfoPopUpContainer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "PanelSupport.h"
#include "ShopItemButton.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"

using FX = AudioManager::FX_SOUND;

namespace {
// Below this the clock has never been set from the server.
constexpr int UnsynchronisedGap = -1399999999;
}  // namespace

void ItemInfoPopUpContainer::InitItemInfoPopUpContainer() {
    _itemInfoPopUpContainerTweenScale = GetGameObject().GetComponent<engine::TweenScale>();
    GetGameObject().SetActive(false);
    // Cleared first so that a second call doesn't list the slots twice. The list holds plain
    // pointers, so the slots must live as long as it is used.
    _shopItemButtonList.clear();
    for (const engine::Handle<ShopItemButton>& link : _shopItemButtons) {
        ShopItemButton* slot = link.Get();
        // Empty links are dropped here, which is why the loops over the list need no null check.
        if (slot == nullptr) continue;
        _shopItemButtonList.push_back(slot);
        slot->ShopItemButtonEvent.Subscribe(this, &ItemInfoPopUpContainer::ShopItemButtonEvent);
        slot->InitShopItemButton();
    }
    _popUpState = 0;
}

// Needs both managers to be present. The maxima are stored before anything divides by them or
// prints them.
void ItemInfoPopUpContainer::SetItemInfoPopUpContainer() {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    _popUpState = 0;
    PanelSupport::SetText(_itemInfoPopUpStageInfoTitleLabel,
                          "Stage " + std::to_string(static_cast<int>(userData->SelectStageLevel)));
    const UserDataManager::GameCharacter character = userData->GetCurrentGameCharacter();
    const GameBalanceDataManager::GameCharacterLevelData level =
        balance->GetGameCharacterLevelData(character.IndexNumber, character.Level);
    // Starts empty so that the sweep after the opening has a distance to cover.
    if (engine::UiSprite* gauge = _healthGaugeBarSignSprite.Get()) gauge->SetFillAmount(0.0f);
    HealthGaugeMaxAmount = static_cast<float>(level.HealthGaugeAmount);
    const float minimum = balance->GamePlayHealthGaugeBarMinAmount;
    // This raises the stored health itself, not just the displayed value, so the game also sees at
    // least the minimum.
    if (userData->CharacterHealthGauge < minimum) userData->CharacterHealthGauge = minimum;
    // Must come before LoadCharacterBulletInfo, which prints this maximum after the count.
    MaxBulletWeaponAmount = static_cast<int>(level.MaxBulletWeaponAmount);
    LoadCharacterBulletInfo();
    const std::string language = userData->LanguageCode;
    PanelSupport::SetText(
        _itemExplanation1TitleLabel,
        Constant::MapSelectSceneUIStageInfoUIPanelItemInfoPopUpContainerItemExplanation1TitleLabelString(language));
    PanelSupport::SetText(
        _itemExplanation2TitleLabel,
        Constant::MapSelectSceneUIStageInfoUIPanelItemInfoPopUpContainerItemExplanation2TitleLabelString(language));
    LoadInitShopItemButton();
    // The countdown stays hidden until LoadHealingPotionItemInfo finds the potions below their
    // maximum.
    PanelSupport::SetShown(_rechargeTimeInfoContainer, false);
    if (ShopItemButton* heal = _shopHealItemButton.Get()) heal->SetItemCountBadge();
}

// Callers check that the tween exists and set _popUpState first, because the finish handler
// decides by it. The duration is written on each call, since the animated and immediate variants
// share the tween.
void ItemInfoPopUpContainer::PlayPop(bool forward, float duration) {
    engine::TweenScale* tween = _itemInfoPopUpContainerTweenScale.Get();
    tween->duration = duration;
    tween->onFinished.Set(this, "ItemInfoPopUpContainerTweenScaleDone",
                          [this] { ItemInfoPopUpContainerTweenScaleDone(); });
    tween->Play(forward);
}

// Activation comes before the tween check, so a container without a tween still appears, but
// without the sound and the gauge sweep.
void ItemInfoPopUpContainer::PopUpAnimation() {
    GetGameObject().SetActive(true);
    if (!_itemInfoPopUpContainerTweenScale) return;
    _popUpState = 1;
    PlayPop(true, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopUp1);
}

// The container stays active while it shrinks; the finish handler deactivates it.
void ItemInfoPopUpContainer::PopDownAnimation() {
    if (!_itemInfoPopUpContainerTweenScale) return;
    _popUpState = 2;
    PlayPop(false, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopDown1);
}

// State 0 makes the finish handler do nothing, so the gauge isn't swept here. After a Set it stays
// empty until LoadCharacterHealthGaugeBarInfo is called.
void ItemInfoPopUpContainer::PopUpNoAnimation() {
    GetGameObject().SetActive(true);
    _popUpState = 0;
    if (_itemInfoPopUpContainerTweenScale) PlayPop(true, 0.0f);
}

// With state 0 no CodeClosed follows; an owner that closes the pop-up this way must not wait for
// it.
void ItemInfoPopUpContainer::PopDownNoAnimation() {
    _popUpState = 0;
    if (_itemInfoPopUpContainerTweenScale) PlayPop(false, 0.0f);
    GetGameObject().SetActive(false);
}

// The state isn't reset here, so PopUpState() still returns 1 or 2 after the tween has ended,
// until the next pop or Set call.
void ItemInfoPopUpContainer::ItemInfoPopUpContainerTweenScaleDone() {
    if (_popUpState == 2) {
        // Deactivated before the event, so a listener finds the pop-up already hidden and may open
        // it again.
        GetGameObject().SetActive(false);
        ItemInfoPopUpContainerEvent.Raise(this, CodeClosed);
    } else if (_popUpState == 1) {
        LoadCharacterHealthGaugeBarInfo();
    }
}

void ItemInfoPopUpContainer::OnClickStageInfoPopUpContainerGameStartButton() {
    ItemInfoPopUpContainerEvent.Raise(this, CodeStart);
}

void ItemInfoPopUpContainer::OnClickStageInfoPopUpContainerCloseButton() {
    ItemInfoPopUpContainerEvent.Raise(this, CodeClose);
    PopDownAnimation();
}

// Fills the gauge to health divided by the maximum that Set stored: 30 of 120 gives 0.25. A
// maximum of zero gives an empty gauge instead of a division by zero. The sweep runs only while
// the container is active in the hierarchy; otherwise the value is written at once.
void ItemInfoPopUpContainer::LoadCharacterHealthGaugeBarInfo() {
    UserDataManager* userData = Managers::UserData();
    engine::UiSprite* gauge = _healthGaugeBarSignSprite.Get();
    if (gauge == nullptr) return;
    const float maximum = HealthGaugeMaxAmount;
    const float fill = maximum > 0.0f ? userData->CharacterHealthGauge / maximum : 0.0f;
    if (GetGameObject().ActiveInHierarchy()) {
        StartEffectCharacterHealthGaugeBarInfo(fill);
    } else {
        gauge->SetFillAmount(fill);
    }
}

void ItemInfoPopUpContainer::StartEffectCharacterHealthGaugeBarInfo(float target) {
    // An earlier sweep is stopped first, or two routines would write different fills to the same
    // sprite.
    StopRoutine("EffectCharacterHealthGaugeBarInfoModule");
    StartRoutine("EffectCharacterHealthGaugeBarInfoModule", EffectCharacterHealthGaugeBarInfoModule(target));
}

// Moves the fill in a straight line from its present value to the target. As t grows by 2 per
// second, the sweep takes half a second: from 0 to 0.8 it stands at 0.4 after a quarter of a
// second.
engine::Routine ItemInfoPopUpContainer::EffectCharacterHealthGaugeBarInfoModule(float target) {
    engine::UiSprite* gauge = _healthGaugeBarSignSprite.Get();
    if (gauge == nullptr) co_return;
    const float start = gauge->FillAmount();
    float t = 0.0f;
    co_await engine::NextFrame();
    while (true) {
        t += 2.0f * engine::Time::DeltaTime();
        if (t >= 1.0f) break;
        gauge->SetFillAmount(start + (target - start) * t);
        co_await engine::NextFrame();
    }
    // The loop leaves before drawing a step at or past 1, so this line lands exactly on the
    // target.
    gauge->SetFillAmount(target);
}

void ItemInfoPopUpContainer::LoadCharacterBulletInfo() {
    UserDataManager* userData = Managers::UserData();
    // Ammunition is counted as a game item whose index is the weapon's index plus 1000, so weapon
    // 3 reads item 1003.
    const int count = userData->GetGameItemCount(userData->GetCurrentBulletWeapon().IndexNumber + 1000);
    engine::UiLabel* countLabel = _bulletWeaponCountInfoLabel.Get();
    if (countLabel != nullptr) countLabel->SetText(std::to_string(count));
    engine::UiLabel* maxLabel = _bulletWeaponMaxCountInfoLabel.Get();
    if (maxLabel == nullptr) return;
    maxLabel->SetText("[753416]/[-]" + std::to_string(static_cast<int>(MaxBulletWeaponAmount)));
    // Places the maximum 5 units after the printed count, keeping its own y and z: a count at x 40
    // that prints 30 wide puts it at 75. The count's text must be set before this, since its
    // printed width is measured here.
    if (countLabel != nullptr) {
        engine::Vector3 at = maxLabel->GetTransform().LocalPosition();
        at.x = countLabel->GetTransform().LocalPosition().x + countLabel->PrintedSize().x + 5.0f;
        maxLabel->GetTransform().SetLocalPosition(at);
    }
}

// Shows the countdown only while potions are below their maximum. Nothing here repeats the call,
// so the displayed time moves on only when the method is called again.
void ItemInfoPopUpContainer::LoadHealingPotionItemInfo() {
    UserDataManager* userData = Managers::UserData();
    const int count = userData->GetGameItemCount(8801);
    const int maximum = static_cast<int>(Managers::GameBalanceData()->HealingPotionItemMaxCount);
    ShopItemButton* heal = _shopHealItemButton.Get();
    if (count >= maximum) {
        PanelSupport::SetShown(_rechargeTimeInfoContainer, false);
        if (heal != nullptr) heal->SetItemCountBadge();
        return;
    }
    PanelSupport::SetShown(_rechargeTimeInfoContainer, true);
    if (heal != nullptr) heal->SetItemCountBadge();
    // Without a server time the remaining seconds would mean nothing, so a placeholder is shown.
    if (userData->ServerTimeToLocalTimeGap < UnsynchronisedGap) {
        PanelSupport::SetText(_rechargeTimeInfoLabel, "Load");
        return;
    }
    // An overdue recharge is held at zero and shows 0:00 rather than a negative time.
    const int remaining =
        std::max(0, static_cast<int>(userData->HealingPotionItemRechargeNextTime) - userData->GetSyncServerTime());
    char text[24];
    // Minutes aren't split into hours: 125 seconds give 2:05 and 3600 give 60:00. Even the largest
    // int, 35791394:07, fits the buffer.
    std::snprintf(text, sizeof text, "%d:%02d", remaining / 60, remaining % 60);
    PanelSupport::SetText(_rechargeTimeInfoLabel, text);
}

void ItemInfoPopUpContainer::LoadInitShopItemButton() {
    for (ShopItemButton* slot : _shopItemButtonList) slot->InitShopItemButton();
}

// Reaches the heal slot only if it is also linked in _shopItemButtons; otherwise its badge is
// refreshed by Set and LoadHealingPotionItemInfo.
void ItemInfoPopUpContainer::LoadShopItemButton() {
    for (ShopItemButton* slot : _shopItemButtonList) {
        slot->SetShopItemButton();
        slot->SetItemCountBadge();
    }
}

// The first slot with this index decides, even if a later one has the same index. An index that no
// slot holds counts as not selected.
bool ItemInfoPopUpContainer::IsSelectShopItemButton(int itemIndexNumber) const {
    for (ShopItemButton* slot : _shopItemButtonList) {
        if (slot->ItemIndexNumber == itemIndexNumber) return slot->IsSelectItem;
    }
    return false;
}

// Passes the slot's code on unchanged through an event of its own, so it can't be mistaken for one
// of the container's codes.
void ItemInfoPopUpContainer::ShopItemButtonEvent(ShopItemButton* slot, int state) {
    ItemInfoPopUpContainerShopItemButtonEvent.Raise(this, slot, state);
}

// The tween isn't registered because Init looks it up on the container's own game object.
void ItemInfoPopUpContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<ItemInfoPopUpContainer>("ItemInfoPopUpContainer")
        .Field("_itemInfoPopUpStageInfoTitleLabel", &ItemInfoPopUpContainer::_itemInfoPopUpStageInfoTitleLabel)
        .Field("_healthGaugeBarSignSprite", &ItemInfoPopUpContainer::_healthGaugeBarSignSprite)
        .Field("_bulletWeaponInfoImageSprite", &ItemInfoPopUpContainer::_bulletWeaponInfoImageSprite)
        .Field("_bulletWeaponCountInfoLabel", &ItemInfoPopUpContainer::_bulletWeaponCountInfoLabel)
        .Field("_bulletWeaponMaxCountInfoLabel", &ItemInfoPopUpContainer::_bulletWeaponMaxCountInfoLabel)
        .Field("_itemExplanation1TitleLabel", &ItemInfoPopUpContainer::_itemExplanation1TitleLabel)
        .Field("_itemExplanation2TitleLabel", &ItemInfoPopUpContainer::_itemExplanation2TitleLabel)
        .Field("_shopItemButtons", &ItemInfoPopUpContainer::_shopItemButtons)
        .Field("_rechargeTimeInfoContainer", &ItemInfoPopUpContainer::_rechargeTimeInfoContainer)
        .Field("_rechargeTimeInfoLabel", &ItemInfoPopUpContainer::_rechargeTimeInfoLabel)
        .Field("_shopHealItemButton", &ItemInfoPopUpContainer::_shopHealItemButton)
        .Method("ItemInfoPopUpContainerTweenScaleDone", &ItemInfoPopUpContainer::ItemInfoPopUpContainerTweenScaleDone)
        .Method("OnClickStageInfoPopUpContainerGameStartButton",
                &ItemInfoPopUpContainer::OnClickStageInfoPopUpContainerGameStartButton)
        .Method("OnClickStageInfoPopUpContainerCloseButton",
                &ItemInfoPopUpContainer::OnClickStageInfoPopUpContainerCloseButton);
}
