/*
 * Implements the information balloon and the panel that hosts it beside the purchase pop-up. The
 * panel fills and shows either one on request, activating its own object first, and passes their
 * events on with itself as the first argument. It takes no decision on those events: the owner
 * answers them by calling the pop-down or disappear methods, and then the matching Done method to
 * switch off the panel's object. InitSelectItemInfoPopUpPanel must run before this, as it makes
 * the subscriptions.
 */
#include "SelectItemInfoPopUpPanel.h"

#include "PanelSupport.h"
#include "SelectItemInfoBallonContainer.h"
#include "SelectItemInfoPopUpContainer.h"
#include "ShopItemButton.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiWidget.h"

using FX = AudioManager::FX_SOUND;

void SelectItemInfoBallonContainer::SetSelectItemInfoBallonContainer(ShopItemButton* selectShopItemButton) {
    _selectShopItemButton = selectShopItemButton;
    // A null button is accepted and looks up item 0; texts that are not found become empty.
    ItemIndexNumber = selectShopItemButton != nullptr ? static_cast<int>(selectShopItemButton->ItemIndexNumber) : 0;
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const std::string language = userData->LanguageCode;
    PanelSupport::SetText(_selectItemNameTextLabel, balance->GetGameItemName(ItemIndexNumber, language).value_or(""));
    const engine::UiWidget* frame = GetGameObject().GetComponent<engine::UiWidget>();
    // The margin comes off both sides, so a balloon 400 wide wraps its explanation at 400 - 60 =
    // 340.
    PanelSupport::SetWrapped(_selectItemExplanationTextLabel,
                             balance->GetGameItemMessage(ItemIndexNumber, language).value_or(""),
                             (frame != nullptr ? frame->width : 0.0f) - 2.0f * ExplanationMargin);
    PanelSupport::SetText(_selectItemInfoDetailButtonLabel, Constant::ButtonTitleMorePurchaseString(language));
}

// Shows the balloon at once, with no tween, so its texts have to be filled beforehand.
void SelectItemInfoBallonContainer::AppearSelectItemInfoBallonContainer() {
    GetGameObject().SetActive(true);
    PanelSupport::PlayFX(FX::FX_PopUp1);
}

void SelectItemInfoBallonContainer::OnClickSelectItemInfoBallonDetailButton() {
    // Only reports the press; the balloon stays up until it is told to disappear.
    SelectItemInfoBallonContainerEvent.Raise(this, CodeDetail);
}

void SelectItemInfoBallonContainer::OnClickSelectItemInfoBallonCloseButton() {
    // The closing sound belongs to the press, so DisappearSelectItemInfoBallonContainer, called by
    // the owner, hides the balloon silently.
    PanelSupport::PlayFX(FX::FX_PopDown1);
    SelectItemInfoBallonContainerEvent.Raise(this, CodeClose);
}

// The shop button is left out of the fields because each filling sets it at run time.
void SelectItemInfoBallonContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<SelectItemInfoBallonContainer>("SelectItemInfoBallonContainer")
        .Field("_selectItemNameTextLabel", &SelectItemInfoBallonContainer::_selectItemNameTextLabel)
        .Field("_selectItemExplanationTextLabel", &SelectItemInfoBallonContainer::_selectItemExplanationTextLabel)
        .Field("_selectItemInfoDetailButtonLabel", &SelectItemInfoBallonContainer::_selectItemInfoDetailButtonLabel)
        .Method("OnClickSelectItemInfoBallonDetailButton",
                &SelectItemInfoBallonContainer::OnClickSelectItemInfoBallonDetailButton)
        .Method("OnClickSelectItemInfoBallonCloseButton",
                &SelectItemInfoBallonContainer::OnClickSelectItemInfoBallonCloseButton);
}

void SelectItemInfoPopUpPanel::InitSelectItemInfoPopUpPanel() {
    // Either part may be absent; the panel then works with the other alone. Each is subscribed to
    // before it is initialised, and initialising hides it, so activating the panel later brings up
    // neither by itself.
    if (SelectItemInfoPopUpContainer* popUp = _selectItemInfoPopUpContainer.Get()) {
        popUp->SelectItemInfoPopUpContainerEvent.Subscribe(
            this, &SelectItemInfoPopUpPanel::SelectItemInfoPopUpContainerEvent);
        popUp->SelectItemInfoPopUpContainerItemPurchaseButtonEvent.Subscribe(
            this, &SelectItemInfoPopUpPanel::SelectItemInfoPopUpContainerItemPurchaseButtonEvent);
        popUp->InitSelectItemInfoPopUpContainer();
    }
    if (SelectItemInfoBallonContainer* balloon = _selectItemInfoBallonContainer.Get()) {
        balloon->SelectItemInfoBallonContainerEvent.Subscribe(
            this, &SelectItemInfoPopUpPanel::SelectItemInfoBallonContainerEvent);
        balloon->InitSelectItemInfoBallonContainer();
    }
    GetGameObject().SetActive(false);
}

void SelectItemInfoPopUpPanel::PopUpSelectItemInfoPopUpContainer(ShopItemButton* selectShopItemButton) {
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    if (SelectItemInfoPopUpContainer* popUp = _selectItemInfoPopUpContainer.Get()) {
        // Filling comes before the animation because it resets the pop-up's state to 0, which
        // PopUpAnimation then sets to 1; it also means the card opens with its new contents.
        popUp->SetSelectItemInfoPopUpContainer(selectShopItemButton);
        popUp->PopUpAnimation();
    }
}

// The type decides the code that comes back when the scaling ends: 1, 2 and 3 give 201, 202 and
// 203. The panel's object stays active meanwhile, so the closing can play out.
void SelectItemInfoPopUpPanel::PopDownSelectItemInfoPopUpContainer(int popDownType) {
    if (SelectItemInfoPopUpContainer* popUp = _selectItemInfoPopUpContainer.Get()) popUp->PopDownAnimation(popDownType);
}

// For use once the closing code has arrived. It switches the panel off without asking whether the
// balloon is still up.
void SelectItemInfoPopUpPanel::PopDownDoneSelectItemInfoPopUpContainer() {
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

void SelectItemInfoPopUpPanel::AppearSelectItemInfoBallonContainer(ShopItemButton* selectShopItemButton) {
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    if (SelectItemInfoBallonContainer* balloon = _selectItemInfoBallonContainer.Get()) {
        // Filled while still hidden, so the balloon does not flash the previous item's texts.
        balloon->SetSelectItemInfoBallonContainer(selectShopItemButton);
        balloon->AppearSelectItemInfoBallonContainer();
    }
}

// Hides the balloon alone; the panel's object stays active until
// DisappearDoneSelectItemInfoBallonContainer.
void SelectItemInfoPopUpPanel::DisappearSelectItemInfoBallonContainer() {
    if (SelectItemInfoBallonContainer* balloon = _selectItemInfoBallonContainer.Get()) {
        balloon->DisappearSelectItemInfoBallonContainer();
    }
}

void SelectItemInfoPopUpPanel::DisappearDoneSelectItemInfoBallonContainer() {
    SelectItemInfoBallonContainer* balloon = _selectItemInfoBallonContainer.Get();
    // A balloon shown again in the meantime keeps the panel active; an absent one counts as
    // hidden. The purchase pop-up is not looked at here.
    const bool balloonHidden = balloon == nullptr || !balloon->GetGameObject().ActiveSelf();
    if (GetGameObject().ActiveSelf() && balloonHidden) GetGameObject().SetActive(false);
}

// The code passes through unchanged, and the added panel argument lets a listener tell which panel
// it came from; the two relays below work the same way.
void SelectItemInfoPopUpPanel::SelectItemInfoPopUpContainerEvent(SelectItemInfoPopUpContainer* popUp, int state) {
    SelectItemInfoPopUpPanelPopUpContainerEvent.Raise(this, popUp, state);
}

void SelectItemInfoPopUpPanel::SelectItemInfoPopUpContainerItemPurchaseButtonEvent(SelectItemInfoPopUpContainer* popUp,
                                                                                   ItemPurchaseButton* option,
                                                                                   int state) {
    SelectItemInfoPopUpPanelPopUpContainerItemPurchaseButtonEvent.Raise(this, popUp, option, state);
}

void SelectItemInfoPopUpPanel::SelectItemInfoBallonContainerEvent(SelectItemInfoBallonContainer* balloon, int state) {
    SelectItemInfoPopUpPanelBallonContainerEvent.Raise(this, balloon, state);
}

// No methods are registered for the panel, since button presses reach it through the events of its
// two containers.
void SelectItemInfoPopUpPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<SelectItemInfoPopUpPanel>("SelectItemInfoPopUpPanel")
        .Field("_selectItemInfoPopUpContainer", &SelectItemInfoPopUpPanel::_selectItemInfoPopUpContainer)
        .Field("_selectItemInfoBallonContainer", &SelectItemInfoPopUpPanel::_selectItemInfoBallonContainer);
}
