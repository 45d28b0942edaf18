/*
 * Passes a button press on to the linked failure panel with the pop-up and payment type held here;
 * without a linked panel the press does nothing, while an unset pop-up is handed over as null.
 */
#include "PaymentUIPanelCaller.h"

#include "GameResultFailureUIPanel.h"
#include "SelectItemInfoPopUpContainer.h"
#include "engine/kernel/ComponentRegistry.h"

void PaymentUIPanelCaller::OnClickPaymentUIPanelCallerButton() {
    if (GameResultFailureUIPanel* failure = _gameResultFailureUIPanel.Get())
        failure->PaymentUIPanelAppearAction(_callObject.Get(), _paymentType);
}

void PaymentUIPanelCaller::Register(engine::ComponentRegistry& registry) {
    registry.Register<PaymentUIPanelCaller>("PaymentUIPanelCaller")
        .Field("_gameResultFailureUIPanel", &PaymentUIPanelCaller::_gameResultFailureUIPanel)
        .Field("_callObject", &PaymentUIPanelCaller::_callObject)
        .Field("_paymentType", &PaymentUIPanelCaller::_paymentType)
        .Method("OnClickPaymentUIPanelCallerButton", &PaymentUIPanelCaller::OnClickPaymentUIPanelCallerButton);
}
