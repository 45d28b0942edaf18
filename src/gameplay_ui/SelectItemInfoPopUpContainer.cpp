/*
 * Fills the purchase pop-up for one item, scales it in and out, and relays presses on its options.
 * `_popUpState` ties the steps together: 0 after filling, 1 once an animated opening starts, 2 to
 * 4 while closing by type 1 to 3. InitSelectItemInfoPopUpContainer has to come first, since it
 * finds the tween and subscribes to the options; then a filling method, then a pop-up method.
 * Closing runs the same tween backwards, and its finish callback hides the object and reports the
 * code.
 */
#include "SelectItemInfoPopUpContainer.h"

#include <algorithm>
#include <string>

#include "ItemPurchaseButton.h"
#include "PanelSupport.h"
#include "ShopItemButton.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"

using FX = AudioManager::FX_SOUND;

void SelectItemInfoPopUpContainer::InitSelectItemInfoPopUpContainer() {
    // Looked up once here; the pop methods test this handle before they call PlayPop.
    _selectItemInfoPopUpContainerTweenScale = GetGameObject().GetComponent<engine::TweenScale>();
    for (const engine::Handle<ItemPurchaseButton>* link :
         {&_itemPurchaseButton1, &_itemPurchaseButton2, &_itemPurchaseButton3}) {
        if (ItemPurchaseButton* option = link->Get()) {
            option->ItemPurchaseButtonEvent.Subscribe(this, &SelectItemInfoPopUpContainer::ItemPurchaseButtonEvent);
            option->InitItemPurchaseButton();
        }
    }
    GetGameObject().SetActive(false);
    _popUpState = 0;
}

void SelectItemInfoPopUpContainer::SetSelectItemInfoPopUpContainer(ShopItemButton* selectShopItemButton) {
    // Leaves any closing state behind, so that IsClosing no longer blocks the purchase options.
    _popUpState = 0;
    _selectShopItemButton = selectShopItemButton;
    // Without a button the item is 0, which matches no case below.
    ItemIndexNumber = selectShopItemButton != nullptr ? static_cast<int>(selectShopItemButton->ItemIndexNumber) : 0;
    const int item = ItemIndexNumber;
    // Green stays for the revive and first bullet items and for an item the switch does not know.
    // An unknown item also leaves `icon` null, so the picture sprite keeps what it showed before.
    const char* background = "Btn_Item_Green";
    const char* icon = nullptr;
    switch (item) {
        case UserDataManager::HealingItem:
            background = "Btn_Item_Red";
            icon = "Img_ItemIcon_Heal";
            break;
        case UserDataManager::ReviveItem:
            icon = "Img_ItemIcon_Revive";
            break;
        case UserDataManager::PowerUpItem:
            background = "Btn_Item_Orange";
            icon = "Img_ItemIcon_PowerUp";
            break;
        case UserDataManager::DefenseUpItem:
            background = "Btn_Item_Orange";
            icon = "Img_ItemIcon_DefenseUp";
            break;
        case UserDataManager::StaminaUpItem:
            background = "Btn_Item_Orange";
            icon = "Img_ItemIcon_StaminaUp";
            break;
        case UserDataManager::FirstBulletItem:
            icon = "Img_ItemIcon_Weapon";
            break;
        default:
            break;
    }
    if (engine::UiSprite* bg = _itemIconBgSprite.Get()) bg->SetSpriteName(background);
    if (engine::UiSprite* picture = _itemIconSprite.Get(); picture != nullptr && icon != nullptr) {
        picture->SetSpriteName(icon);
    }
    FillTextsAndOptions();
}

void SelectItemInfoPopUpContainer::SetReviveItemInfoPopUpContainer(int reviveIndexNumber) {
    _popUpState = 0;
    // No shop button stands behind this filling, so SelectShopItemButton() returns null until the
    // pop-up is filled from one again.
    _selectShopItemButton = nullptr;
    ItemIndexNumber = reviveIndexNumber;
    // Any other number leaves both sprites as they were, while texts and options still follow the
    // number.
    if (reviveIndexNumber == 80001) {
        if (engine::UiSprite* bg = _itemIconBgSprite.Get()) bg->SetSpriteName("Btn_Item_Green");
        if (engine::UiSprite* picture = _itemIconSprite.Get()) picture->SetSpriteName("Img_ItemIcon_Revive");
    }
    FillTextsAndOptions();
}

// Works from ItemIndexNumber, so both filling methods set that first. A name or description the
// balance data lacks becomes an empty text.
void SelectItemInfoPopUpContainer::FillTextsAndOptions() {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const int item = ItemIndexNumber;
    PanelSupport::SetText(_selectItemInfoPopUpTitleLabel,
                          balance->GetGameItemName(item, userData->LanguageCode).value_or(""));
    SetExplanation(balance->GetGameItemMessage(item, userData->LanguageCode).value_or(""));
    for (const engine::Handle<ItemPurchaseButton>* link :
         {&_itemPurchaseButton1, &_itemPurchaseButton2, &_itemPurchaseButton3}) {
        if (ItemPurchaseButton* option = link->Get()) option->SetItemPurchaseButton(item);
    }
    SetGameMoneyNCoinDisplayInfo();
}

// The explanation is wrapped to the card's width. When its lines need more than their room, the
// card grows by the difference: what lies below the room moves down by half of it and the rest up
// by half, so the pop-up stays centred.
void SelectItemInfoPopUpContainer::SetExplanation(const std::string& text) {
    engine::UiLabel* label = _selectItemExplanationTextLabel.Get();
    engine::UiSprite* card = _cardSprite.Get();
    if (label == nullptr || card == nullptr) {
        PanelSupport::SetText(_selectItemExplanationTextLabel, text);
        return;
    }
    // Recorded once and kept: every later filling measures from these places and this height, so
    // the growth of one explanation does not add to that of the one before.
    if (_laidOut.empty()) {
        _cardHeight = card->height;
        engine::GameObject& self = GetGameObject();
        for (std::size_t i = 0; i < self.ChildCount(); ++i) {
            engine::GameObject* child = self.Child(i);
            _laidOut.push_back({child, child->GetTransform().LocalPosition()});
        }
    }
    // The label itself moves when the card grows, so its recorded height is preferred to its
    // current one. The current one stands only if the label is not a direct child of this object.
    float top = label->GetTransform().LocalPosition().y;
    for (const Placed& placed : _laidOut) {
        if (placed.object == &label->GetGameObject()) top = placed.at.y;
    }
    const float left = label->GetTransform().LocalPosition().x;
    // Positions count from the card's centre, so half its width is the right edge. With a card 600
    // wide and the label at x = -250, the lines get 300 - 30 + 250 = 520.
    PanelSupport::SetWrapped(_selectItemExplanationTextLabel, text, card->width / 2.0f - ExplanationMargin - left);
    const float growth = std::max(0.0f, label->PrintedSize().y - ExplanationRoom);
    card->SetSize(card->width, _cardHeight + growth);
    for (const Placed& placed : _laidOut) {
        engine::GameObject* object = placed.object.Get();
        // The card stays where it is, as it grows around its centre; pieces that no longer exist
        // are skipped.
        if (object == nullptr || object == &card->GetGameObject()) continue;
        engine::Vector3 at = placed.at;
        // With top at 100 and a growth of 30, the line lies at 100 - 90 = 10: a piece at 0 moves
        // down to -15, and one at exactly 10 counts as above and moves up to 25.
        at.y += placed.at.y < top - ExplanationRoom ? -growth / 2.0f : growth / 2.0f;
        object->GetTransform().SetLocalPosition(at);
    }
}

// Touches only the two balance labels, so it can be called alone after a purchase without
// refilling the texts or laying out the card again.
void SelectItemInfoPopUpContainer::SetGameMoneyNCoinDisplayInfo() {
    UserDataManager* userData = Managers::UserData();
    PanelSupport::SetText(_gameMoneyInfoLabel, PanelSupport::CountText(userData->GetGameItemCount(1)));
    PanelSupport::SetText(_gameCoinInfoLabel, PanelSupport::CountText(userData->GetGameItemCount(2)));
}

// Dereferences the tween unchecked, so callers test the handle first. The duration is set on each
// call because animated (0.2) and instant (0) pops share one tween.
void SelectItemInfoPopUpContainer::PlayPop(bool forward, float duration) {
    engine::TweenScale* tween = _selectItemInfoPopUpContainerTweenScale.Get();
    tween->duration = duration;
    tween->onFinished.Set(this, "SelectItemInfoPopUpContainerTweenScaleDone",
                          [this] { SelectItemInfoPopUpContainerTweenScaleDone(); });
    tween->Play(forward);
}

void SelectItemInfoPopUpContainer::PopUpAnimation() {
    GetGameObject().SetActive(true);
    // Without a tween the pop-up simply stands open, with state and sound left alone.
    if (!_selectItemInfoPopUpContainerTweenScale) return;
    _popUpState = 1;
    PlayPop(true, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopUp1);
}

void SelectItemInfoPopUpContainer::PopDownAnimation(int popDownType) {
    if (!_selectItemInfoPopUpContainerTweenScale) return;
    // Set before the tween plays, so the finish callback finds it even if the tween ends at once.
    // Type 2 gives state 3 and so code 202; a type outside 1 to 3 leaves the state as it was.
    if (popDownType >= 1 && popDownType <= 3) _popUpState = popDownType + 1;
    PlayPop(false, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopDown1);
}

void SelectItemInfoPopUpContainer::PopUpNoAnimation() {
    GetGameObject().SetActive(true);
    _popUpState = 0;
    if (_selectItemInfoPopUpContainerTweenScale) PlayPop(true, 0.0f);
}

void SelectItemInfoPopUpContainer::PopDownNoAnimation() {
    // With state 0 the finish callback returns early, so this way of closing reports no code to
    // the owner; the object is hidden directly below.
    _popUpState = 0;
    if (_selectItemInfoPopUpContainerTweenScale) PlayPop(false, 0.0f);
    GetGameObject().SetActive(false);
}

void SelectItemInfoPopUpContainer::SelectItemInfoPopUpContainerTweenScaleDone() {
    // The callback also follows an opening, where the state is 1 or 0 and nothing is to be
    // reported.
    if (_popUpState < 2 || _popUpState > 4) return;
    const int code = 199 + _popUpState;  // 2, 3, 4 -> 201, 202, 203
    // Hidden before the code is raised, so an owner that opens the pop-up again in its handler
    // does not have it hidden afterwards. The state is kept, so IsClosing stays true until the
    // next filling or pop-up.
    GetGameObject().SetActive(false);
    SelectItemInfoPopUpContainerEvent.Raise(this, code);
}

void SelectItemInfoPopUpContainer::OnClickSelectItemInfoPopUpCloseButton() {
    // Type 1 makes a dismissal by the player end in code 201.
    PopDownAnimation(1);
}

// A press while the pop-up closes (a purchase has already been made, or it was dismissed) would
// buy again: the owner never hears it.
void SelectItemInfoPopUpContainer::ItemPurchaseButtonEvent(ItemPurchaseButton* option, int state) {
    // State 1 passes, so a press is already relayed while the pop-up is still scaling in.
    if (IsClosing()) return;
    SelectItemInfoPopUpContainerItemPurchaseButtonEvent.Raise(this, option, state);
}

// The tween and the selected shop button are not registered as fields: initialisation finds the
// first and each filling sets the second.
void SelectItemInfoPopUpContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<SelectItemInfoPopUpContainer>("SelectItemInfoPopUpContainer")
        .Field("_selectItemInfoPopUpTitleLabel", &SelectItemInfoPopUpContainer::_selectItemInfoPopUpTitleLabel)
        .Field("_selectItemExplanationTextLabel", &SelectItemInfoPopUpContainer::_selectItemExplanationTextLabel)
        .Field("_itemIconBgSprite", &SelectItemInfoPopUpContainer::_itemIconBgSprite)
        .Field("_itemIconSprite", &SelectItemInfoPopUpContainer::_itemIconSprite)
        .Field("_gameMoneyInfoLabel", &SelectItemInfoPopUpContainer::_gameMoneyInfoLabel)
        .Field("_gameCoinInfoLabel", &SelectItemInfoPopUpContainer::_gameCoinInfoLabel)
        .Field("_itemPurchaseButton1", &SelectItemInfoPopUpContainer::_itemPurchaseButton1)
        .Field("_itemPurchaseButton2", &SelectItemInfoPopUpContainer::_itemPurchaseButton2)
        .Field("_itemPurchaseButton3", &SelectItemInfoPopUpContainer::_itemPurchaseButton3)
        .Field("_cardSprite", &SelectItemInfoPopUpContainer::_cardSprite)
        .Method("SelectItemInfoPopUpContainerTweenScaleDone",
                &SelectItemInfoPopUpContainer::SelectItemInfoPopUpContainerTweenScaleDone)
        .Method("OnClickSelectItemInfoPopUpCloseButton",
                &SelectItemInfoPopUpContainer::OnClickSelectItemInfoPopUpCloseButton);
}
