/*
 * Prepares the ruby pop-up and its five products, and passes their presses on. The one-time init
 * subscribes to the buttons and ends by hiding the pop-up; the set step is repeated before an
 * opening, so that the products show the current market and language. Both steps walk the same
 * five links.
 */
#include "PaymentGameMoneyContainer.h"

#include "PaymentGameMoneyItemButton.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

void PaymentGameMoneyContainer::InitPaymentGameMoneyContainer() {
    for (const engine::Handle<PaymentGameMoneyItemButton>* link :
         {&_paymentGameMoneyItemButton1, &_paymentGameMoneyItemButton2, &_paymentGameMoneyItemButton3,
          &_paymentGameMoneyItemButton4, &_paymentGameMoneyItemButton5}) {
        // A missing link leaves out that product only.
        if (PaymentGameMoneyItemButton* button = link->Get()) {
            button->PaymentGameMoneyItemButtonEvent.Subscribe(
                this, &PaymentGameMoneyContainer::PaymentGameMoneyItemButtonEvent);
            // Sets the button's row number, without which the later lookup would not find the
            // right product.
            button->InitPaymentGameMoneyItemButton();
        }
    }
    // Finds the scale tween on this object and leaves the pop-up hidden in state 0.
    InitPopUp();
}

void PaymentGameMoneyContainer::SetPaymentGameMoneyContainer() {
    // After an animated close the state is still 2 or 3; back at 0, a finished tween reports
    // nothing.
    ResetState();
    for (const engine::Handle<PaymentGameMoneyItemButton>* link :
         {&_paymentGameMoneyItemButton1, &_paymentGameMoneyItemButton2, &_paymentGameMoneyItemButton3,
          &_paymentGameMoneyItemButton4, &_paymentGameMoneyItemButton5}) {
        if (PaymentGameMoneyItemButton* button = link->Get()) button->SetPaymentGameMoneyItemButton();
    }
}

// The string for the tween callback must match TweenDoneName(), and the others are the names scene
// data uses.
void PaymentGameMoneyContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<PaymentGameMoneyContainer>("PaymentGameMoneyContainer")
        .Field("_paymentGameMoneyItemButton1", &PaymentGameMoneyContainer::_paymentGameMoneyItemButton1)
        .Field("_paymentGameMoneyItemButton2", &PaymentGameMoneyContainer::_paymentGameMoneyItemButton2)
        .Field("_paymentGameMoneyItemButton3", &PaymentGameMoneyContainer::_paymentGameMoneyItemButton3)
        .Field("_paymentGameMoneyItemButton4", &PaymentGameMoneyContainer::_paymentGameMoneyItemButton4)
        .Field("_paymentGameMoneyItemButton5", &PaymentGameMoneyContainer::_paymentGameMoneyItemButton5)
        .Method("PaymentGameMoneyContainerTweenScaleDone",
                &PaymentGameMoneyContainer::PaymentGameMoneyContainerTweenScaleDone)
        .Method("OnClickPaymentGameMoneyPopUpCloseButton",
                &PaymentGameMoneyContainer::OnClickPaymentGameMoneyPopUpCloseButton);
}
