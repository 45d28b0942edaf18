/*
 * Runs the payment panel: it shows the ruby and coin counts, switches between two product pop-ups
 * and carries out coin purchases. InitPaymentUIPanel must come first, as it connects the
 * children's events. A coin press comes up through its container, is checked against the user
 * data, changes it and is saved, and the result leaves through PaymentUIPanelEvent. A ruby press
 * ends in a timed busy indicator. Both paths use _isSaving, which blocks a second purchase and
 * keeps the ruby timer from hiding the indicator of a running save.
 */
#include "PaymentUIPanel.h"

#include "AlertUIPanel.h"
#include "IndicatorIconContainer.h"
#include "PanelSupport.h"
#include "PaymentGameCoinContainer.h"
#include "PaymentGameCoinItemButton.h"
#include "PaymentGameMoneyContainer.h"
#include "PaymentGameMoneyItemButton.h"
#include "balance/GameBalanceDataManager.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/UiLabel.h"

using FX = AudioManager::FX_SOUND;

// The alert and both pop-ups are subscribed to before their own init runs. The panel hides itself
// last.
void PaymentUIPanel::InitPaymentUIPanel() {
    if (AlertUIPanel* alert = _alertUIPanel.Get()) {
        alert->AlertUIPanelEvent.Subscribe(this, &PaymentUIPanel::AlertUIPanelEvent);
        alert->InitAlertUIPanel();
    }
    if (PaymentGameMoneyContainer* rubies = _paymentGameMoneyContainer.Get()) {
        rubies->PaymentGameMoneyContainerEvent.Subscribe(this, &PaymentUIPanel::PaymentGameMoneyContainerEvent);
        rubies->PaymentGameMoneyContainerPaymentGameMoneyItemButtonEvent.Subscribe(
            this, &PaymentUIPanel::PaymentGameMoneyContainerPaymentGameMoneyItemButtonEvent);
        rubies->InitPaymentGameMoneyContainer();
    }
    if (PaymentGameCoinContainer* coins = _paymentGameCoinContainer.Get()) {
        coins->PaymentGameCoinContainerEvent.Subscribe(this, &PaymentUIPanel::PaymentGameCoinContainerEvent);
        coins->PaymentGameCoinContainerPaymentGameCoinItemButtonEvent.Subscribe(
            this, &PaymentUIPanel::PaymentGameCoinContainerPaymentGameCoinItemButtonEvent);
        coins->InitPaymentGameCoinContainer();
    }
    // Stands in until AppearPaymentUIPanel writes the real counts.
    PanelSupport::SetText(_gameMoneyDisplayInfoLabel, "0");
    PanelSupport::SetText(_gameCoinDisplayInfoLabel, "0");
    if (IndicatorIconContainer* icon = _indicatorIconContainer.Get()) icon->InitIndicatorIconContainer();
    GetGameObject().SetActive(false);
}

void PaymentUIPanel::AlertUIPanelEvent(AlertUIPanel* alert, int state) {
    if (alert != nullptr && (state == 1003 || state == 1011 || state == 1021 || state == 2011)) {
        alert->DisappearAlertUIPanel();
    }
}

// Type 1 opens the rubies and type 2 the coins; another number opens no pop-up. The counts are
// read again only if the panel was hidden, but _callObject is replaced on every call.
void PaymentUIPanel::AppearPaymentUIPanel(engine::Object* callObject, int paymentType) {
    if (!GetGameObject().ActiveSelf()) {
        SetGameMoneyNCoinDisplayInfo();
        GetGameObject().SetActive(true);
    }
    _callObject = callObject;
    if (paymentType == 2) PopUpPaymentGameCoinContainer();
    if (paymentType == 1) PopUpPaymentGameMoneyContainer();
}

// Item 1 is rubies and item 2 coins, the same numbers a purchase uses as its currency.
void PaymentUIPanel::SetGameMoneyNCoinDisplayInfo() {
    UserDataManager* userData = Managers::UserData();
    PanelSupport::SetText(_gameMoneyDisplayInfoLabel, PanelSupport::CountText(userData->GetGameItemCount(1)));
    PanelSupport::SetText(_gameCoinDisplayInfoLabel, PanelSupport::CountText(userData->GetGameItemCount(2)));
}

// The set step resets the state to 0, so it has to come before PopUpAnimation, which sets it to 1.
void PaymentUIPanel::PopUpPaymentGameCoinContainer() {
    if (PaymentGameCoinContainer* coins = _paymentGameCoinContainer.Get()) {
        coins->SetPaymentGameCoinContainer();
        coins->PopUpAnimation();
    }
}

void PaymentUIPanel::PopUpPaymentGameMoneyContainer() {
    if (PaymentGameMoneyContainer* rubies = _paymentGameMoneyContainer.Get()) {
        rubies->SetPaymentGameMoneyContainer();
        rubies->PopUpAnimation();
    }
}

// Type 1 ends in code 201 and type 2 in 202, raised once the tween has finished.
void PaymentUIPanel::PopDownPaymentGameCoinContainer(int popDownType) {
    if (PaymentGameCoinContainer* coins = _paymentGameCoinContainer.Get()) coins->PopDownAnimation(popDownType);
}

void PaymentUIPanel::PopDownPaymentGameMoneyContainer(int popDownType) {
    if (PaymentGameMoneyContainer* rubies = _paymentGameMoneyContainer.Get()) rubies->PopDownAnimation(popDownType);
}

// Hides the whole panel; the pop-up has already hidden itself when it reports its close.
void PaymentUIPanel::PopDownDonePaymentGameCoinContainer() {
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

void PaymentUIPanel::PopDownDonePaymentGameMoneyContainer() {
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

// The first call hides the panel, and the second then finds it inactive and does nothing.
void PaymentUIPanel::DisappearPaymentUIPanel() {
    if (!GetGameObject().ActiveSelf()) return;
    PopDownDonePaymentGameMoneyContainer();
    PopDownDonePaymentGameCoinContainer();
}

// Does nothing while the ruby pop-up is open. The coin pop-up is closed without animation, which
// puts it in state 0, so the switch sends no 201 or 202 to the panel's listener.
void PaymentUIPanel::OnClickGameMoneyDisplayInfoButton() {
    PaymentGameMoneyContainer* rubies = _paymentGameMoneyContainer.Get();
    if (rubies == nullptr || rubies->GetGameObject().ActiveSelf()) return;
    PopUpPaymentGameMoneyContainer();
    if (PaymentGameCoinContainer* coins = _paymentGameCoinContainer.Get()) coins->PopDownNoAnimation();
}

// The same switch the other way, with the ruby pop-up closed silently.
void PaymentUIPanel::OnClickGameCoinDisplayInfoButton() {
    PaymentGameCoinContainer* coins = _paymentGameCoinContainer.Get();
    if (coins == nullptr || coins->GetGameObject().ActiveSelf()) return;
    PopUpPaymentGameCoinContainer();
    if (PaymentGameMoneyContainer* rubies = _paymentGameMoneyContainer.Get()) rubies->PopDownNoAnimation();
}

// Passes on 201 or 202 without hiding the panel.
void PaymentUIPanel::PaymentGameMoneyContainerEvent(PaymentGameMoneyContainer*, int state) {
    PaymentUIPanelEvent.Raise(this, state);
}

void PaymentUIPanel::PaymentGameCoinContainerEvent(PaymentGameCoinContainer*, int state) {
    PaymentUIPanelEvent.Raise(this, state);
}

void PaymentUIPanel::PaymentGameMoneyContainerPaymentGameMoneyItemButtonEvent(PaymentGameMoneyContainer*,
                                                                              PaymentGameMoneyItemButton*, int state) {
    if (state != PaymentItemButton::CodePressed) return;
    PanelSupport::PlayFX(FX::FX_ButtonClick1);
    IndicatorIconContainer* icon = _indicatorIconContainer.Get();
    if (icon == nullptr) return;
    icon->AppearIndicatorIconContainer();
    // No payment follows, so the indicator must not stay up for good.
    StopRoutine("HideIndicatorLater");
    // The timer of an earlier press is stopped first, or it would hide the indicator too early for
    // this one.
    StartRoutine("HideIndicatorLater", HideIndicatorLater());
}

engine::Routine PaymentUIPanel::HideIndicatorLater() {
    co_await engine::WaitRealSeconds(RubyProductBusySeconds);
    // If a coin save is running by now, the indicator belongs to it and its callback does the
    // hiding.
    if (!_isSaving) {
        if (IndicatorIconContainer* icon = _indicatorIconContainer.Get()) icon->DisappearIndicatorIconContainer();
    }
}

// Brings up the ruby products when the player cannot pay for coins; if they are already open,
// nothing changes.
void PaymentUIPanel::BringRubiesForward() {
    PaymentGameMoneyContainer* rubies = _paymentGameMoneyContainer.Get();
    if (rubies == nullptr || rubies->GetGameObject().ActiveSelf()) return;
    PopUpPaymentGameMoneyContainer();
    if (PaymentGameCoinContainer* coins = _paymentGameCoinContainer.Get()) coins->PopDownNoAnimation();
}

// Buys the pressed coin product. Both checks come before SetUseGameItem, so a refused purchase
// returns before the price is taken.
void PaymentUIPanel::PaymentGameCoinContainerPaymentGameCoinItemButtonEvent(PaymentGameCoinContainer*,
                                                                            PaymentGameCoinItemButton* button,
                                                                            int state) {
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    UserDataManager* userData = Managers::UserData();
    if (state != PaymentItemButton::CodePressed || button == nullptr) return;
    // A press during a running save is dropped without an event.
    if (_isSaving) return;
    const GameBalanceDataManager::GameItemPurchaseBalance row =
        balance->GetGameItemPurchaseBalance(button->ItemIndexNumber, button->PaymentItemIndexNumber);
    int currency = 0;
    if (row.ValueType == 1) currency = 1;
    if (row.ValueType == 2) currency = 2;
    // Only value types 1 and 2 are paid from the user's items; another type, such as real money
    // (3), ends as failed.
    if (currency == 0) {
        PaymentUIPanelEvent.Raise(this, CodeCoinsFailed);
        return;
    }
    // The cast drops a fraction: 99.9 becomes 99.
    const int price = static_cast<int>(static_cast<float>(row.ItemValue));
    const int check = userData->CheckUseGameItem(currency, price);
    // Answers 0 and 2 are both reported as too little currency. Only 1 goes on to the purchase,
    // and other answers end it without an event.
    if (check == 0 || check == 2) {
        PanelSupport::PlayFX(FX::FX_Alarm1);
        BringRubiesForward();
        PaymentUIPanelEvent.Raise(this, CodeNotEnoughRuby);
        return;
    }
    if (check != 1) return;
    PanelSupport::PlayFX(FX::FX_BuyItem1);
    if (userData->CheckPurchaseGameItem(row.ItemType, row.ItemCount) != 1) return;
    userData->SetUseGameItem(currency, price);
    userData->SetPurchaseGameItem(row.ItemType, row.ItemCount);
    if (IndicatorIconContainer* icon = _indicatorIconContainer.Get()) icon->AppearIndicatorIconContainer();
    // Set before the save starts, because the callback clears it again.
    _isSaving = true;
    // The closing false says that this save does not end the play, so a purchase leaves it
    // unmarked.
    PanelSupport::SaveClosedPlay(
        *this,
        [this](int saved) {
            _isSaving = false;
            PaymentUIPanelEvent.Raise(this, saved == DataStreamManager::SaveDone ? CodeCoinsBought : CodeCoinsFailed);
            // The user data changed before the save, so the labels are refreshed whichever way it
            // ended.
            SetGameMoneyNCoinDisplayInfo();
            if (IndicatorIconContainer* icon = _indicatorIconContainer.Get()) icon->DisappearIndicatorIconContainer();
        },
        false);
}

// Scene data fills these links and binds both click handlers by the quoted names.
void PaymentUIPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<PaymentUIPanel>("PaymentUIPanel")
        .Field("_paymentGameMoneyContainer", &PaymentUIPanel::_paymentGameMoneyContainer)
        .Field("_paymentGameCoinContainer", &PaymentUIPanel::_paymentGameCoinContainer)
        .Field("_gameMoneyDisplayInfoLabel", &PaymentUIPanel::_gameMoneyDisplayInfoLabel)
        .Field("_gameCoinDisplayInfoLabel", &PaymentUIPanel::_gameCoinDisplayInfoLabel)
        .Field("_indicatorIconContainer", &PaymentUIPanel::_indicatorIconContainer)
        .Field("_alertUIPanel", &PaymentUIPanel::_alertUIPanel)
        .Method("OnClickGameMoneyDisplayInfoButton", &PaymentUIPanel::OnClickGameMoneyDisplayInfoButton)
        .Method("OnClickGameCoinDisplayInfoButton", &PaymentUIPanel::OnClickGameCoinDisplayInfoButton);
}
