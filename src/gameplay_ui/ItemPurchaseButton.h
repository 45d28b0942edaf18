#pragma once

// One purchase option of the item purchase pop-up: the quantity, the price with its currency and an
// optional bonus of one purchase row of the item. It takes no money: a press reports 1001 and the
// pop-up's owner checks, pays and grants.

#include <functional>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiLabel;
class UiSprite;
class UiWidget;
}  // namespace engine

class ItemPurchaseButton : public engine::Component {
public:
    static constexpr int CodePressed = 1001;

    using ItemPurchaseButtonDelegate = std::function<void(ItemPurchaseButton*, int)>;
    engine::Event<ItemPurchaseButton*, int> ItemPurchaseButtonEvent;

    HeldInt ItemIndexNumber;
    HeldInt ItemPurchaseIndexNumber;

    void InitItemPurchaseButton();
    void SetItemPurchaseButton(int itemIndexNumber);
    void OnClickItemPurchaseButton();

    static void Register(engine::ComponentRegistry& registry);

private:
    int _itemPurchaseType = 1;
    engine::Handle<engine::UiLabel> _itemPurchaseCountLabel;
    engine::Handle<engine::UiLabel> _itemPurchaseValueLabel;
    engine::Handle<engine::UiSprite> _itemPurchaseValueSprite;
    engine::Handle<engine::UiWidget> _itemPurchaseBonusBalloonContainer;
    engine::Handle<engine::UiLabel> _itemPurchaseBonusBalloonLabel;
};
