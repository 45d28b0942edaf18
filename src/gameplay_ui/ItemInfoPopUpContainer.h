/*
 * Declares a pop-up that its owner drives in order: Init once, Set for the selected stage, then a
 * pop method to show or hide it. Two events lead back to the owner, one for the container's own
 * codes and one for those of its slots. The gauge and ammunition displays depend on the maxima
 * that Set stores, so their Load methods are for use after it.
 */
#pragma once

// The pop-up the world map shows before a stage starts: the stage, the character's health gauge,
// the ammunition against its maximum, the recharging potions with the time to the next one, and a
// row of item slots whose codes it relays. Codes: 101 start, 301 close (before the pop-down), 201
// the pop-down has finished.

#include <functional>
#include <vector>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"

namespace engine {
class ComponentRegistry;
class TweenScale;
class UiLabel;
class UiSprite;
class UiWidget;
}  // namespace engine

class ShopItemButton;

class ItemInfoPopUpContainer : public engine::Component {
public:
    static constexpr int CodeStart = 101;
    static constexpr int CodeClosed = 201;
    static constexpr int CodeClose = 301;
    // Length of the animated pop in both directions; the NoAnimation variants pass 0 instead.
    static constexpr float PopSeconds = 0.2f;

    using ItemInfoPopUpContainerDelegate = std::function<void(ItemInfoPopUpContainer*, int)>;
    using ItemInfoPopUpContainerShopItemButtonDelegate =
        std::function<void(ItemInfoPopUpContainer*, ShopItemButton*, int)>;
    engine::Event<ItemInfoPopUpContainer*, int> ItemInfoPopUpContainerEvent;
    // The int is the slot's own code, not one of the three above.
    engine::Event<ItemInfoPopUpContainer*, ShopItemButton*, int> ItemInfoPopUpContainerShopItemButtonEvent;

    // The divisor for the gauge's fill, taken from the current character's level data.
    HeldFloat HealthGaugeMaxAmount;
    HeldInt MaxBulletWeaponAmount;

    int PopUpState() const { return _popUpState; }
    // Slots in the order of their links, without the empty ones; filled by Init.
    const std::vector<ShopItemButton*>& ShopItemButtons() const { return _shopItemButtonList; }

    void InitItemInfoPopUpContainer();
    void SetItemInfoPopUpContainer();
    void PopUpAnimation();
    void PopDownAnimation();
    void PopUpNoAnimation();
    void PopDownNoAnimation();
    void ItemInfoPopUpContainerTweenScaleDone();
    void OnClickStageInfoPopUpContainerGameStartButton();
    void OnClickStageInfoPopUpContainerCloseButton();
    void LoadCharacterHealthGaugeBarInfo();
    void LoadCharacterBulletInfo();
    // Call it repeatedly to keep the countdown moving.
    void LoadHealingPotionItemInfo();
    void LoadInitShopItemButton();
    void LoadShopItemButton();
    bool IsSelectShopItemButton(int itemIndexNumber) const;
    void LoadCharacterAnimation() {}
    // The target is a share of the full gauge, from 0 to 1, not an amount of health.
    void StartEffectCharacterHealthGaugeBarInfo(float target);

    static void Register(engine::ComponentRegistry& registry);

private:
    void ShopItemButtonEvent(ShopItemButton* slot, int state);
    void PlayPop(bool forward, float duration);
    engine::Routine EffectCharacterHealthGaugeBarInfoModule(float target);

    // May be empty; the pop methods check it before they play.
    engine::Handle<engine::TweenScale> _itemInfoPopUpContainerTweenScale;
    // 1 after an animated opening starts, 2 after an animated closing starts, 0 after Init, Set or
    // an immediate pop.
    int _popUpState = 0;
    engine::Handle<engine::UiLabel> _itemInfoPopUpStageInfoTitleLabel;
    engine::Handle<engine::UiSprite> _healthGaugeBarSignSprite;
    engine::Handle<engine::UiSprite> _bulletWeaponInfoImageSprite;
    engine::Handle<engine::UiLabel> _bulletWeaponCountInfoLabel;
    engine::Handle<engine::UiLabel> _bulletWeaponMaxCountInfoLabel;
    engine::Handle<engine::UiLabel> _itemExplanation1TitleLabel;
    engine::Handle<engine::UiLabel> _itemExplanation2TitleLabel;
    // The links as registered; Init resolves them into the pointer list below, which the other
    // methods use.
    std::vector<engine::Handle<ShopItemButton>> _shopItemButtons;
    std::vector<ShopItemButton*> _shopItemButtonList;
    engine::Handle<engine::UiWidget> _rechargeTimeInfoContainer;
    engine::Handle<engine::UiLabel> _rechargeTimeInfoLabel;
    // Linked on its own because its badge is refreshed together with the recharge countdown.
    engine::Handle<ShopItemButton> _shopHealItemButton;
};
