#pragma once

// The item purchase pop-up: the item's picture, name and description, the ruby and coin balances
// and three purchase options. It relays which option was pressed; its owner pays. Closing reports
// 201, 202 or 203 by the pop-down type the owner chose (1, 2, 3).

#include <functional>
#include <string>
#include <vector>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector3.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class TweenScale;
class UiLabel;
class UiSprite;
}  // namespace engine

class ItemPurchaseButton;
class ShopItemButton;

class SelectItemInfoPopUpContainer : public engine::Component {
public:
    static constexpr float PopSeconds = 0.2f;
    // The explanation hangs from its place under the title; this much of it (three lines) fits
    // above the purchase options before the card has to grow.
    static constexpr float ExplanationRoom = 90.0f;
    // What the explanation keeps clear of the card's right edge.
    static constexpr float ExplanationMargin = 30.0f;

    using SelectItemInfoPopUpContainerDelegate = std::function<void(SelectItemInfoPopUpContainer*, int)>;
    using SelectItemInfoPopUpContainerItemPurchaseButtonDelegate =
        std::function<void(SelectItemInfoPopUpContainer*, ItemPurchaseButton*, int)>;
    engine::Event<SelectItemInfoPopUpContainer*, int> SelectItemInfoPopUpContainerEvent;
    engine::Event<SelectItemInfoPopUpContainer*, ItemPurchaseButton*, int>
        SelectItemInfoPopUpContainerItemPurchaseButtonEvent;

    HeldInt ItemIndexNumber;
    ShopItemButton* SelectShopItemButton() const { return _selectShopItemButton.Get(); }
    int PopUpState() const { return _popUpState; }
    // Closing after pop-down type 1, 2 or 3.
    bool IsClosing() const { return _popUpState >= 2 && _popUpState <= 4; }

    void InitSelectItemInfoPopUpContainer();
    void SetSelectItemInfoPopUpContainer(ShopItemButton* selectShopItemButton);
    void SetReviveItemInfoPopUpContainer(int reviveIndexNumber);
    void SetGameMoneyNCoinDisplayInfo();
    void PopUpAnimation();
    void PopDownAnimation(int popDownType);
    void PopUpNoAnimation();
    void PopDownNoAnimation();
    void SelectItemInfoPopUpContainerTweenScaleDone();
    void OnClickSelectItemInfoPopUpCloseButton();

    static void Register(engine::ComponentRegistry& registry);

private:
    void ItemPurchaseButtonEvent(ItemPurchaseButton* option, int state);
    void FillTextsAndOptions();
    void SetExplanation(const std::string& text);
    void PlayPop(bool forward, float duration);

    engine::Handle<engine::TweenScale> _selectItemInfoPopUpContainerTweenScale;
    int _popUpState = 0;
    engine::Handle<engine::UiLabel> _selectItemInfoPopUpTitleLabel;
    engine::Handle<engine::UiLabel> _selectItemExplanationTextLabel;
    engine::Handle<engine::UiSprite> _itemIconBgSprite;
    engine::Handle<engine::UiSprite> _itemIconSprite;
    engine::Handle<engine::UiLabel> _gameMoneyInfoLabel;
    engine::Handle<engine::UiLabel> _gameCoinInfoLabel;
    engine::Handle<ItemPurchaseButton> _itemPurchaseButton1;
    engine::Handle<ItemPurchaseButton> _itemPurchaseButton2;
    engine::Handle<ItemPurchaseButton> _itemPurchaseButton3;
    engine::Handle<ShopItemButton> _selectShopItemButton;

    // The card behind everything, and where each piece of the pop-up sits on the card as drawn in
    // its template, taken at the first filling, before any explanation has made the card grow.
    engine::Handle<engine::UiSprite> _cardSprite;
    struct Placed {
        engine::Handle<engine::GameObject> object;
        engine::Vector3 at;
    };
    std::vector<Placed> _laidOut;
    float _cardHeight = 0.0f;
};
