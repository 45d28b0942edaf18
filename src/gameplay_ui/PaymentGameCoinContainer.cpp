/*
 * Connects five coin product buttons to one pop-up and fills them from their purchase rows.
 * InitPaymentGameCoinContainer must run first: it subscribes to the buttons, gives them their row
 * numbers and hides the pop-up. SetPaymentGameCoinContainer then readies the products before an
 * opening, and a press travels from the button through the container's own event to its listener.
 */
#include "PaymentGameCoinContainer.h"

#include "PaymentGameCoinItemButton.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

void PaymentGameCoinContainer::InitPaymentGameCoinContainer() {
    for (const engine::Handle<PaymentGameCoinItemButton>* link :
         {&_paymentGameCoinItemButton1, &_paymentGameCoinItemButton2, &_paymentGameCoinItemButton3,
          &_paymentGameCoinItemButton4, &_paymentGameCoinItemButton5}) {
        // An unlinked button is skipped and the others are still set up.
        if (PaymentGameCoinItemButton* button = link->Get()) {
            button->PaymentGameCoinItemButtonEvent.Subscribe(this,
                                                             &PaymentGameCoinContainer::PaymentGameCoinItemButtonEvent);
            // Copies the scene's product type into the row number that
            // SetPaymentGameCoinItemButton looks up later.
            button->InitPaymentGameCoinItemButton();
        }
    }
    InitPopUp();
}

void PaymentGameCoinContainer::SetPaymentGameCoinContainer() {
    // Clears a closing state of 2 or 3 left by the last close, since PopTweenDone does not reset
    // it.
    ResetState();
    for (const engine::Handle<PaymentGameCoinItemButton>* link :
         {&_paymentGameCoinItemButton1, &_paymentGameCoinItemButton2, &_paymentGameCoinItemButton3,
          &_paymentGameCoinItemButton4, &_paymentGameCoinItemButton5}) {
        if (PaymentGameCoinItemButton* button = link->Get()) button->SetPaymentGameCoinItemButton();
    }
}

// Scene data binds by the quoted names, so a renamed member must keep its string.
void PaymentGameCoinContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<PaymentGameCoinContainer>("PaymentGameCoinContainer")
        .Field("_paymentGameCoinItemButton1", &PaymentGameCoinContainer::_paymentGameCoinItemButton1)
        .Field("_paymentGameCoinItemButton2", &PaymentGameCoinContainer::_paymentGameCoinItemButton2)
        .Field("_paymentGameCoinItemButton3", &PaymentGameCoinContainer::_paymentGameCoinItemButton3)
        .Field("_paymentGameCoinItemButton4", &PaymentGameCoinContainer::_paymentGameCoinItemButton4)
        .Field("_paymentGameCoinItemButton5", &PaymentGameCoinContainer::_paymentGameCoinItemButton5)
        .Method("PaymentGameCoinContainerTweenScaleDone",
                &PaymentGameCoinContainer::PaymentGameCoinContainerTweenScaleDone)
        .Method("OnClickPaymentGameCoinPopUpCloseButton",
                &PaymentGameCoinContainer::OnClickPaymentGameCoinPopUpCloseButton);
}
