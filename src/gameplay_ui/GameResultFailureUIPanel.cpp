/*
 * Runs the panel shown after a failed stage as a chain of steps, each started by the end of the
 * one before. The background appears, then the revive offer; refusing it leads to the mission
 * result, the main widget and finally the menu with its stage buttons. Accepting spends revive
 * items, saves and reports the revive, or opens the item pop-up when too few are held. The payment
 * panel can be laid over this to buy currency. The panel loads no stage itself: it raises codes
 * through its event and leaves the rest to the listener. Button handlers that save or move on
 * first check that no save is running.
 */
#include "GameResultFailureUIPanel.h"

#include <string>

#include "ItemPurchaseButton.h"
#include "MissionResultContainer.h"
#include "PanelSupport.h"
#include "PaymentUIPanel.h"
#include "SelectItemInfoPopUpContainer.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"

using FX = AudioManager::FX_SOUND;

// The price rises by one with each revive already made, up to a limit. With a limit of 3 the
// prices run 1, 2, 3, 3. The offer's texts and the actual payment both call this, so they agree as
// long as the revive count does not change in between.
int GameResultFailureUIPanel::RevivePrice() {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const int cap = balance->RequireReviveItemMaxCount;
    const int price = userData->GamePlayReviveCount + 1;
    return price >= cap ? cap : price;
}

// Brings the panel to its hidden starting state and connects the three child panels. It has to run
// before the appear actions, since without the subscriptions the results of the pop-up, the
// payment panel and the mission container would not arrive here.
void GameResultFailureUIPanel::InitGameResultFailureUIPanel() {
    PanelSupport::SetShown(_popupUICommonBgSprite, false);
    PanelSupport::SetShown(_reviveContainer, false);
    PanelSupport::SetShown(_mainContainer, false);
    PanelSupport::SetShown(_balloonMessageFrameSprite, false);
    PanelSupport::SetShown(_menuContainer, false);
    // The buttons stay off until the offer has finished popping in, so a press during the
    // animation has no effect.
    SetReviveButtonsEnabled(false);
    SetButtonsEnabled(_nextStageButton, false);
    PanelSupport::SetText(_reviveItemCountLabel, "0");
    PanelSupport::SetText(_reviveExplanationLabel, "");
    if (SelectItemInfoPopUpContainer* popUp = _selectItemInfoPopUpContainer.Get()) {
        // The handlers are attached before the child is initialised, so an event raised during its
        // setup would already be received.
        popUp->SelectItemInfoPopUpContainerEvent.Subscribe(
            this, &GameResultFailureUIPanel::SelectItemInfoPopUpContainerEvent);
        popUp->SelectItemInfoPopUpContainerItemPurchaseButtonEvent.Subscribe(
            this, &GameResultFailureUIPanel::SelectItemInfoPopUpContainerItemPurchaseButtonEvent);
        popUp->InitSelectItemInfoPopUpContainer();
    }
    if (PaymentUIPanel* payment = _paymentUIPanel.Get()) {
        payment->PaymentUIPanelEvent.Subscribe(this, &GameResultFailureUIPanel::PaymentUIPanelEvent);
        payment->InitPaymentUIPanel();
    }
    if (MissionResultContainer* mission = _missionResultContainer.Get()) {
        mission->MissionResultContainerEvent.Subscribe(this, &GameResultFailureUIPanel::MissionResultContainerEvent);
        mission->InitMissionResultContainer();
    }
}

void GameResultFailureUIPanel::SetReviveButtonsEnabled(bool enabled) {
    PanelSupport::SetButtonEnabled(_reviveOkButton, enabled);
    PanelSupport::SetButtonEnabled(_reviveCancelButton, enabled);
}

// Entry point of the normal sequence: the revive offer follows once the background has finished
// appearing.
void GameResultFailureUIPanel::PopupUICommonBgSpriteAppearAction() {
    ShowBackground(2.0f, [this] { PopupUICommonBgSpriteTweenAlphaDone(); });
}

void GameResultFailureUIPanel::PopupUICommonBgSpriteTweenAlphaDone() {
    GameResultFailureUIReviveWidgetAppearAction();
}

// The texts and the button picture are set before the container pops in, so the animation does not
// start with old counts. The end of the pop-in turns the buttons on.
void GameResultFailureUIPanel::GameResultFailureUIReviveWidgetAppearAction() {
    SetGameResultFailureIReviveWidget();
    PopIn(_reviveContainer, 0.35f, "ReviveWidgetTweenScaleDone", [this] { ReviveWidgetTweenScaleDone(); });
}

// The way back from the item pop-up. There is no animation here, and so no done handler to enable
// the buttons; they are enabled directly. The texts are rebuilt because a purchase may have
// changed the number of items held.
void GameResultFailureUIPanel::GameResultFailureUIReviveWidgetAppearActionNoPopUp() {
    SetGameResultFailureIReviveWidget();
    PanelSupport::SetShown(_reviveContainer, true);
    SetReviveButtonsEnabled(true);
}

void GameResultFailureUIPanel::ReviveWidgetTweenScaleDone() {
    SetReviveButtonsEnabled(true);
}

// Fills the offer with the number of items held and the current price. Holding 1 at a price of 2
// gives the shop picture, holding 2 the ready one. The picture is only a hint:
// OnClickReviveOkButton decides by the result of the payment, not by what is drawn here.
void GameResultFailureUIPanel::SetGameResultFailureIReviveWidget() {
    UserDataManager* userData = Managers::UserData();
    const int held = userData->GetGameItemCount(UserDataManager::ReviveItem);
    PanelSupport::SetText(_reviveItemCountLabel, PanelSupport::CountText(held));
    const int price = RevivePrice();
    // Green offers the revive itself; with too few items the same button opens the shop, and
    // says so by the shop's colour.
    if (engine::UiButton* ok = _reviveOkButton.Get()) {
        if (auto* look = ok->GetGameObject().GetComponent<engine::UiSprite>()) {
            look->SetSpriteName(held >= price ? ReviveReadyPicture : ReviveShopPicture);
        }
    }
    const std::string language = userData->LanguageCode;
    PanelSupport::SetText(_reviveContainerOkButtonLabel,
                          Constant::GameResultFailureUIPanelReviveContainerOkButtonLabelString(language, price));
    PanelSupport::SetText(
        _reviveExplanationLabel,
        Constant::GameResultFailureUIPanelReviveContainerReviveExplanationLabelString(language, price));
}

void GameResultFailureUIPanel::GameResultFailureUIReviveWidgetDisappearAction() {
    PanelSupport::SetShown(_reviveContainer, false);
    SetReviveButtonsEnabled(false);
}

// The callback leads on to the main widget, as does the CodeClosed event handled below, so both
// routes join the same chain.
void GameResultFailureUIPanel::GameResultFailureUIMissionResultContainerAppearAction() {
    PopUpMissionResult([this] { GameResultFailureUIMainWidgetAppearAction(); });
}

void GameResultFailureUIPanel::MissionResultContainerEvent(MissionResultContainer*, int state) {
    if (state == MissionResultContainer::CodeClosed) GameResultFailureUIMainWidgetAppearAction();
}

// The background music stops before the pop-up sound plays. The menu follows when the pop-in ends.
void GameResultFailureUIPanel::GameResultFailureUIMainWidgetAppearAction() {
    Managers::Audio()->StopBGMSound();
    PanelSupport::PlayFX(FX::FX_PopUp1);
    PopIn(_mainContainer, 0.35f, "MainWidgetTweenScaleDone", [this] { MainWidgetTweenScaleDone(); });
}

void GameResultFailureUIPanel::MainWidgetTweenScaleDone() {
    GameResultFailureUIMenuWidgetAppearAction();
}

// The balloon is shown by a later step than the main container, so it has to be hidden along with
// it explicitly.
void GameResultFailureUIPanel::GameResultFailureUIMainWidgetDisappearAction() {
    PanelSupport::SetShown(_mainContainer, false);
    PanelSupport::SetShown(_balloonMessageFrameSprite, false);
}

void GameResultFailureUIPanel::GameResultFailureUIMenuWidgetAppearAction() {
    DropMenu([this] { MenuWidgetTweenPositionDone(); });
}

// Last step of the chain: the menu has arrived, so the message appears and the buttons come to
// life. A message that is not found leaves the balloon empty.
void GameResultFailureUIPanel::MenuWidgetTweenPositionDone() {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    PanelSupport::SetText(_balloonMessageLabel, balance->GetGameOverMessage(userData->LanguageCode).value_or(""));
    PanelSupport::SetShown(_balloonMessageFrameSprite, true);
    // The next stage is offered only when play data for it exists: on stage 5 the button needs
    // data for stage 6. Restart and stage selection do not depend on this.
    PanelSupport::SetButtonEnabled(_nextStageButton, userData->CheckExistStagePlayInfo(userData->SelectStageLevel + 1));
    PanelSupport::SetButtonEnabled(_restartStageButton, true);
    PanelSupport::SetButtonEnabled(_selectStageButton, true);
}

void GameResultFailureUIPanel::GameResultFailureUIMenuWidgetDisappearAction() {
    HideMenu();
}

// Takes down the parts of the panel in one go. It neither saves nor raises an event, so the caller
// must have done both already if they are needed.
void GameResultFailureUIPanel::GameResultFailureUIPanelDisappearAction() {
    PopupUICommonBgSpriteDisappearAction();
    GameResultFailureUIReviveWidgetDisappearAction();
    GameResultFailureUIMainWidgetDisappearAction();
    GameResultFailureUIMenuWidgetDisappearAction();
}

// Enables the revive buttons again only while the offer is visible, so buttons of a hidden
// container are not switched on.
void GameResultFailureUIPanel::SetPauseGameResultFailureUIReviveWidget() {
    if (PanelSupport::IsShown(_reviveContainer)) SetReviveButtonsEnabled(true);
}

void GameResultFailureUIPanel::SetPauseGameResultFailureUIMissionResultContainerWidget() {
    if (MissionResultContainer* mission = _missionResultContainer.Get()) {
        mission->SetPauseGameResultFailureUIMissionResultContainerWidget();
    }
}

// Swaps the revive offer for the item pop-up. The item is set before the animation starts, so the
// pop-up opens with its content in place.
void GameResultFailureUIPanel::SelectItemInfoPopUpContainerAppearAction() {
    GameResultFailureUIReviveWidgetDisappearAction();
    if (SelectItemInfoPopUpContainer* popUp = _selectItemInfoPopUpContainer.Get()) {
        popUp->SetReviveItemInfoPopUpContainer(ReviveShopItem);
        popUp->PopUpAnimation();
    }
}

void GameResultFailureUIPanel::SelectItemInfoPopUpContainerDisappearAction() {
    if (SelectItemInfoPopUpContainer* popUp = _selectItemInfoPopUpContainer.Get()) popUp->PopDownAnimation(1);
}

// State 201 brings the revive offer back with fresh counts. Other states are ignored.
void GameResultFailureUIPanel::SelectItemInfoPopUpContainerEvent(SelectItemInfoPopUpContainer*, int state) {
    if (state == 201) GameResultFailureUIReviveWidgetAppearActionNoPopUp();
}

// Buys revive items with the chosen option. Both the payment and the receipt are checked before
// anything is changed, so a refused purchase leaves the balances alone. Success plays the sound,
// books both sides, reports CodePurchased and closes the pop-up.
void GameResultFailureUIPanel::SelectItemInfoPopUpContainerItemPurchaseButtonEvent(SelectItemInfoPopUpContainer*,
                                                                                   ItemPurchaseButton* option, int) {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    if (option == nullptr) return;
    const GameBalanceDataManager::GameItemPurchaseBalance row =
        balance->GetGameItemPurchaseBalance(option->ItemIndexNumber, option->ItemPurchaseIndexNumber);
    // Value types 1 and 2 are the two currencies accepted here. Any other type leaves 0 and ends
    // the purchase without a message.
    int currency = 0;
    if (row.ValueType == 1) currency = 1;
    if (row.ValueType == 2) currency = 2;
    if (currency == 0) return;
    const int price = static_cast<int>(static_cast<float>(row.ItemValue));
    const int check = userData->CheckUseGameItem(currency, price);
    // Results 0 and 2 are both treated as too little currency. The code raised depends on what was
    // to be spent: 2 reports missing coins, 1 missing rubies.
    if (check == 0 || check == 2) {
        PanelSupport::PlayFX(FX::FX_Alarm1);
        GameResultFailureUIPanelEvent.Raise(this, currency == 2 ? CodeNotEnoughCoin : CodeNotEnoughRuby);
        return;
    }
    if (check != 1) return;
    // The shop's number for the revive item differs in role from the number used in the inventory,
    // so it is translated first. Any item that does not come out as the revive item is turned away
    // below.
    const int bought = row.ItemType == ReviveShopItem ? UserDataManager::ReviveItem : static_cast<int>(row.ItemType);
    if (bought != UserDataManager::ReviveItem ||
        userData->CheckPurchaseGameItem(UserDataManager::ReviveItem, row.ItemCount) != 1)
        return;
    PanelSupport::PlayFX(FX::FX_BuyItem1);
    // Payment comes first, then the items are added, both with the values that were checked above.
    userData->SetUseGameItem(currency, price);
    userData->SetPurchaseGameItem(UserDataManager::ReviveItem, row.ItemCount);
    GameResultFailureUIPanelEvent.Raise(this, CodePurchased);
    SelectItemInfoPopUpContainerDisappearAction();
}

// Opens the payment panel and raises the background's layer to depth 60000.
// PaymentUIPanelDisappearAction sets it to 3001 again, so the two calls belong together; without
// the second the background would keep the raised depth.
void GameResultFailureUIPanel::PaymentUIPanelAppearAction(engine::Object* callObject, int paymentType) {
    if (PaymentUIPanel* payment = _paymentUIPanel.Get()) payment->AppearPaymentUIPanel(callObject, paymentType);
    if (engine::UiSprite* dim = _popupUICommonBgSprite.Get()) {
        if (engine::UiPanel* layer = engine::UiPanel::Of(dim->GetGameObject())) layer->SetDepth(60000);
    }
}

void GameResultFailureUIPanel::PaymentUIPanelDisappearAction() {
    if (PaymentUIPanel* payment = _paymentUIPanel.Get()) payment->DisappearPaymentUIPanel();
    if (engine::UiSprite* dim = _popupUICommonBgSprite.Get()) {
        if (engine::UiPanel* layer = engine::UiPanel::Of(dim->GetGameObject())) layer->SetDepth(3001);
    }
}

// Translates the payment panel's codes into this panel's own, so the listener has a single event
// to follow. Closing is handled here and is not passed on.
void GameResultFailureUIPanel::PaymentUIPanelEvent(PaymentUIPanel* panel, int state) {
    // Updates the money and coin display of the pop-up that opened the payment panel. A null panel
    // or a caller of another type makes the cast result null, and nothing is refreshed.
    const auto refresh = [panel] {
        auto* caller = panel != nullptr ? dynamic_cast<SelectItemInfoPopUpContainer*>(panel->CallObject()) : nullptr;
        if (caller != nullptr) caller->SetGameMoneyNCoinDisplayInfo();
    };
    switch (state) {
        case PaymentUIPanel::CodePopUpClosed:
            refresh();
            PaymentUIPanelDisappearAction();
            break;
        case PaymentUIPanel::CodeRubiesBought:
            refresh();
            GameResultFailureUIPanelEvent.Raise(this, CodeRubiesBought);
            break;
        case PaymentUIPanel::CodeRubiesFailed:
            GameResultFailureUIPanelEvent.Raise(this, CodeRubiesFailed);
            break;
        case PaymentUIPanel::CodeRubiesNotConnected:
            GameResultFailureUIPanelEvent.Raise(this, CodeConnectFailed);
            break;
        case PaymentUIPanel::CodeCoinsBought:
            refresh();
            GameResultFailureUIPanelEvent.Raise(this, CodeCoinsBought);
            break;
        case PaymentUIPanel::CodeCoinsFailed:
            GameResultFailureUIPanelEvent.Raise(this, CodeCoinsFailed);
            break;
        case PaymentUIPanel::CodeNotEnoughRuby:
            GameResultFailureUIPanelEvent.Raise(this, CodeCoinsNotEnoughRuby);
            break;
        default:
            break;
    }
}

// Takes the price and then saves. The paid flag is set once the items are spent and cleared in the
// save's callback. If a price of 2 has been paid but the callback has not run, another press goes
// straight to saving and does not take 2 more items.
void GameResultFailureUIPanel::OnClickReviveOkButton() {
    UserDataManager* userData = Managers::UserData();
    if (IsSaving()) return;
    if (!_revivePaid) {
        const int result = userData->SetUseGameItem(UserDataManager::ReviveItem, RevivePrice());
        // Too few items: the item pop-up opens and the listener is told. The method returns before
        // the busy code and the save, and the flag stays false, so the next press tries to pay
        // again.
        if (result == 0 || result == 2) {
            SelectItemInfoPopUpContainerAppearAction();
            GameResultFailureUIPanelEvent.Raise(this, CodeNotEnoughRevive);
            return;
        }
        if (result != 1) return;
        _revivePaid = true;
    }
    // Raised only after the payment has gone through, so a refused payment does not turn on the
    // busy indicator.
    GameResultFailureUIPanelEvent.Raise(this, CodeBusyOn);
    SaveThenReport(false, [this] {
        // The flag is cleared first, so the next revive is charged again. The offer is hidden
        // before the listener hears of the revive.
        _revivePaid = false;
        GameResultFailureUIReviveWidgetDisappearAction();
        GameResultFailureUIPanelEvent.Raise(this, CodeRevived);
    });
}

// Refusing costs nothing and saves nothing here; the sequence moves on to the mission result.
void GameResultFailureUIPanel::OnClickReviveCancelButton() {
    if (IsSaving()) return;
    GameResultFailureUIReviveWidgetDisappearAction();
    GameResultFailureUIMissionResultContainerAppearAction();
}

void GameResultFailureUIPanel::OnClickNextStageButton() {
    if (IsSaving()) return;
    // Without a next stage nothing is saved: the busy indicator is not shown at all, so it cannot
    // stay on.
    UserDataManager* userData = Managers::UserData();
    const int next = userData->SelectStageLevel + 1;
    if (!userData->CheckExistStagePlayInfo(next)) return;
    GameResultFailureUIPanelEvent.Raise(this, CodeBusyOn);
    // The next stage number is worked out before the save and captured by value. The selection
    // changes only in the callback, before the event, so the listener already finds the new stage
    // selected, and until then the old one stays in force.
    SaveThenReport(true, [this, next] {
        Managers::UserData()->SelectStageLevel = next;
        GameResultFailureUIPanelEvent.Raise(this, CodeNextStage);
    });
}

void GameResultFailureUIPanel::OnClickRestartStageButton() {
    LeaveStage(CodeRestart);
}

void GameResultFailureUIPanel::OnClickSelectStageButton() {
    LeaveStage(CodeSelectMap);
}

// Shared by restart and stage selection, which differ only in the code reported. The code is
// captured by value because the callback may run after this method has returned.
void GameResultFailureUIPanel::LeaveStage(int leavingCode) {
    if (IsSaving()) return;
    GameResultFailureUIPanelEvent.Raise(this, CodeBusyOn);
    SaveThenReport(true, [this, leavingCode] { GameResultFailureUIPanelEvent.Raise(this, leavingCode); });
}

// RegisterShared adds its entries to the same registration first; members used above but not
// listed below, such as the main container and the restart button, do not belong in this list. The
// done handlers are registered under the names passed to the pop-in calls, so those strings must
// stay in step.
void GameResultFailureUIPanel::Register(engine::ComponentRegistry& registry) {
    auto fields = registry.Register<GameResultFailureUIPanel>("GameResultFailureUIPanel");
    RegisterShared(fields);
    fields.Field("_reviveContainer", &GameResultFailureUIPanel::_reviveContainer)
        .Field("_reviveItemCountLabel", &GameResultFailureUIPanel::_reviveItemCountLabel)
        .Field("_reviveExplanationLabel", &GameResultFailureUIPanel::_reviveExplanationLabel)
        .Field("_reviveOkButton", &GameResultFailureUIPanel::_reviveOkButton)
        .Field("_reviveContainerOkButtonLabel", &GameResultFailureUIPanel::_reviveContainerOkButtonLabel)
        .Field("_reviveCancelButton", &GameResultFailureUIPanel::_reviveCancelButton)
        .Field("_balloonMessageFrameSprite", &GameResultFailureUIPanel::_balloonMessageFrameSprite)
        .Field("_balloonMessageLabel", &GameResultFailureUIPanel::_balloonMessageLabel)
        .Field("_menuContainer", &GameResultFailureUIPanel::_menuContainer)
        .Field("_nextStageButton", &GameResultFailureUIPanel::_nextStageButton)
        .Field("_missionResultContainer", &GameResultFailureUIPanel::_missionResultContainer)
        .Field("_selectItemInfoPopUpContainer", &GameResultFailureUIPanel::_selectItemInfoPopUpContainer)
        .Field("_paymentUIPanel", &GameResultFailureUIPanel::_paymentUIPanel)
        .Method("OnClickReviveOkButton", &GameResultFailureUIPanel::OnClickReviveOkButton)
        .Method("OnClickReviveCancelButton", &GameResultFailureUIPanel::OnClickReviveCancelButton)
        .Method("OnClickNextStageButton", &GameResultFailureUIPanel::OnClickNextStageButton)
        .Method("OnClickRestartStageButton", &GameResultFailureUIPanel::OnClickRestartStageButton)
        .Method("OnClickSelectStageButton", &GameResultFailureUIPanel::OnClickSelectStageButton)
        .Method("PopupUICommonBgSpriteTweenAlphaDone", &GameResultFailureUIPanel::PopupUICommonBgSpriteTweenAlphaDone)
        .Method("ReviveWidgetTweenScaleDone", &GameResultFailureUIPanel::ReviveWidgetTweenScaleDone)
        .Method("MainWidgetTweenScaleDone", &GameResultFailureUIPanel::MainWidgetTweenScaleDone)
        .Method("MenuWidgetTweenPositionDone", &GameResultFailureUIPanel::MenuWidgetTweenPositionDone);
}
