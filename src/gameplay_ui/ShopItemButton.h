#pragma once

// One item slot of the stage's item pop-up: healing, ammunition and revive items are bought or used
// from it, the three buffs are selected on it to be spent when the stage starts. Codes: 1001 a buff
// selected, 1002 deselected, 2001 a tap that selects nothing.

#include <functional>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiLabel;
class UiSprite;
}  // namespace engine

class ShopItemButton : public engine::Component {
public:
    enum class ItemType : int {
        None = 0,
        Heal = 1,
        WeaponRecharge = 2,
        Revive = 3,
        PowerUp = 4,
        DefenseUp = 5,
        StaminaUp = 6
    };

    static constexpr int CodeSelected = 1001;
    static constexpr int CodeDeselected = 1002;
    static constexpr int CodeNothingSelected = 2001;

    using ShopItemButtonDelegate = std::function<void(ShopItemButton*, int)>;
    engine::Event<ShopItemButton*, int> ShopItemButtonEvent;

    HeldInt ItemIndexNumber;
    HeldBool IsSelectable;
    HeldBool IsSelectItem;

    ItemType Type() const { return _itemType; }
    void SetType(ItemType type) { _itemType = type; }

    void InitShopItemButton();
    void SetShopItemButton();
    void SetItemCountBadge();
    void SelectShopItemButton();
    void OnClickShopItemButton();

    static void Register(engine::ComponentRegistry& registry);

private:
    int ItemCount() const;

    ItemType _itemType = ItemType::None;
    engine::Handle<engine::UiSprite> _shopItemButtonBgSprite;
    engine::Handle<engine::UiSprite> _itemIconSprite;
    engine::Handle<engine::UiSprite> _itemCountBadgeSprite;
    engine::Handle<engine::UiLabel> _itemCountBadgeLabel;
    engine::Handle<engine::UiSprite> _selectItemIconSprite;
    engine::Handle<engine::UiSprite> _lightEffectSprite;
};

template <>
struct engine::EnumMembers<ShopItemButton::ItemType>
    : engine::ContiguousEnumMembers<ShopItemButton::ItemType, ShopItemButton::ItemType::None,
                                    ShopItemButton::ItemType::StaminaUp> {};
