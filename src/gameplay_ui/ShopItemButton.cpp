/*
 * Runs one item slot: its type fixes the item number and whether it can be selected, and the owned
 * count decides what a tap does. InitShopItemButton has to run first, because the later methods
 * read the number and the flag it sets. IsSelectItem is the shared state: taps flip it,
 * SetShopItemButton turns it into sprites and SetItemCountBadge into a number. Selecting only
 * marks the slot, and the stored item count is not changed here.
 */
#include "ShopItemButton.h"

#include <string>

#include "PanelSupport.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"

using FX = AudioManager::FX_SOUND;

namespace {

constexpr int HealItem = UserDataManager::HealingItem;
constexpr int RechargingPotion = UserDataManager::RechargingPotionItem;

struct SlotLook {
    const char* background;
    const char* icon;
};

// Only the three buffs change background with selection. None yields two null names, which
// SetShopItemButton takes as leaving the sprites as they are.
SlotLook LookOf(ShopItemButton::ItemType type, bool selected) {
    using T = ShopItemButton::ItemType;
    const char* buffBackground = selected ? "Btn_Item_Select" : "Btn_Item_Orange";
    switch (type) {
        case T::Heal:
            return {"Btn_Item_Red", "Img_ItemIcon_Heal"};
        case T::WeaponRecharge:
            return {"Btn_Item_Green", "Img_ItemIcon_Weapon"};
        case T::Revive:
            return {"Btn_Item_Green", "Img_ItemIcon_Revive"};
        case T::PowerUp:
            return {buffBackground, "Img_ItemIcon_PowerUp"};
        case T::DefenseUp:
            return {buffBackground, "Img_ItemIcon_DefenseUp"};
        case T::StaminaUp:
            return {buffBackground, "Img_ItemIcon_StaminaUp"};
        case T::None:
            break;
    }
    return {nullptr, nullptr};
}

}  // namespace

void ShopItemButton::InitShopItemButton() {
    PanelSupport::SetShown(_lightEffectSprite, false);
    using T = ItemType;
    switch (_itemType) {
        case T::Heal:
            ItemIndexNumber = HealItem;
            IsSelectable = false;
            break;
        case T::WeaponRecharge: {
            const int weapon = Managers::UserData()->GetCurrentBulletWeapon().IndexNumber;
            // A weapon number from 4001 to 4999 maps to its ammunition item by adding 1000, so
            // 4003 gives 5003. A number outside that range, such as 4000, gives 0.
            ItemIndexNumber = weapon >= 4001 && weapon <= 4999 ? weapon + 1000 : 0;
            IsSelectable = false;
            break;
        }
        case T::Revive:
            ItemIndexNumber = UserDataManager::ReviveItem;
            IsSelectable = false;
            break;
        case T::PowerUp:
            ItemIndexNumber = UserDataManager::PowerUpItem;
            IsSelectable = true;
            break;
        case T::DefenseUp:
            ItemIndexNumber = UserDataManager::DefenseUpItem;
            IsSelectable = true;
            break;
        case T::StaminaUp:
            ItemIndexNumber = UserDataManager::StaminaUpItem;
            IsSelectable = true;
            break;
        // Leaves ItemIndexNumber and IsSelectable at whatever they held before.
        case T::None:
            break;
    }
    PanelSupport::SetShown(_itemCountBadgeSprite, true);
    PanelSupport::SetShown(_itemCountBadgeLabel, true);
    // Cleared before the two redraws below, since both read it. A slot initialised again therefore
    // starts deselected.
    IsSelectItem = false;
    SetShopItemButton();
    SetItemCountBadge();
}

void ShopItemButton::SetShopItemButton() {
    const SlotLook look = LookOf(_itemType, IsSelectItem);
    // LookOf returns both names or neither, so testing the background covers the icon too.
    if (look.background != nullptr) {
        if (engine::UiSprite* background = _shopItemButtonBgSprite.Get()) background->SetSpriteName(look.background);
        if (engine::UiSprite* icon = _itemIconSprite.Get()) icon->SetSpriteName(look.icon);
    }
    const bool selected = IsSelectItem;
    PanelSupport::SetShown(_lightEffectSprite, selected);
    if (engine::UiSprite* icon = _itemIconSprite.Get())
        icon->SetSize(selected ? 80.0f : 70.0f, selected ? 80.0f : 70.0f);
}

// A Heal slot counts recharging potions although its ItemIndexNumber is the healing item, so the
// number and the count refer to different items there. Other types count the item they name.
int ShopItemButton::ItemCount() const {
    return Managers::UserData()->GetGameItemCount(_itemType == ItemType::Heal ? RechargingPotion
                                                                              : static_cast<int>(ItemIndexNumber));
}

void ShopItemButton::SetItemCountBadge() {
    const int count = ItemCount();
    std::string text;
    // With none owned, a Heal slot shows "0" and other types show "+".
    if (count <= 0) {
        text = _itemType == ItemType::Heal ? "0" : "+";
    } else {
        // A selected slot shows what would remain after spending one: with 3 owned it reads 3,
        // then 2 once selected. With 1 owned, selecting shows 0 rather than "+", because the
        // branch tests the owned count.
        text = std::to_string(IsSelectItem ? count - 1 : count);
    }
    engine::UiLabel* label = _itemCountBadgeLabel.Get();
    if (label == nullptr) return;
    label->SetText(text);
    if (engine::UiSprite* badge = _itemCountBadgeSprite.Get()) {
        // The text must be set before it is measured. The width is cut to whole units, so a
        // printed width of 12.6 gives 41.6 and then 41.
        badge->SetSize(static_cast<float>(static_cast<int>(label->PrintedSize().x + 29.0f)), 33.0f);
    }
}

// Selects from code, with no sound and no event. It never deselects, so repeated calls are
// harmless to the state, and the badge is refreshed even when nothing could be selected.
void ShopItemButton::SelectShopItemButton() {
    if (IsSelectable && ItemCount() > 0) {
        IsSelectItem = true;
        SetShopItemButton();
    }
    SetItemCountBadge();
}

void ShopItemButton::OnClickShopItemButton() {
    // These slots report the tap whatever the count, and leave the look and the badge alone.
    if (!IsSelectable) {
        ShopItemButtonEvent.Raise(this, CodeNothingSelected);
        return;
    }
    int code = CodeNothingSelected;
    // With none owned the selection stays as it was and the code remains CodeNothingSelected.
    if (ItemCount() > 0) {
        IsSelectItem = !IsSelectItem;
        if (IsSelectItem) {
            PanelSupport::PlayFX(FX::FX_ButtonClick1);
            code = CodeSelected;
        } else {
            PanelSupport::PlayFX(FX::FX_Doong1);
            code = CodeDeselected;
        }
    }
    // Raised before the redraws, so subscribers see the new IsSelectItem while the sprites still
    // show the old state. A change they make to IsSelectItem is picked up by the two calls below.
    ShopItemButtonEvent.Raise(this, code);
    SetShopItemButton();
    SetItemCountBadge();
}

void ShopItemButton::Register(engine::ComponentRegistry& registry) {
    registry.Register<ShopItemButton>("ShopItemButton")
        .Field("_itemType", &ShopItemButton::_itemType)
        .Field("_shopItemButtonBgSprite", &ShopItemButton::_shopItemButtonBgSprite)
        .Field("_itemIconSprite", &ShopItemButton::_itemIconSprite)
        .Field("_itemCountBadgeSprite", &ShopItemButton::_itemCountBadgeSprite)
        .Field("_itemCountBadgeLabel", &ShopItemButton::_itemCountBadgeLabel)
        .Field("_selectItemIconSprite", &ShopItemButton::_selectItemIconSprite)
        .Field("_lightEffectSprite", &ShopItemButton::_lightEffectSprite)
        .Method("OnClickShopItemButton", &ShopItemButton::OnClickShopItemButton);
}
