/*
 * Gives the shared pop-up its ruby side: an event for a finished close, an event for a product
 * press and the name under which the tween calls back. The opening, closing and state handling
 * stay in the base class, which reaches this class through the two overrides.
 */
#pragma once

// The payment panel's ruby pop-up with its five products; it relays their presses and
// reports 201 or 202 when it has closed.

#include <functional>

#include "PaymentPopUp.h"
#include "engine/kernel/Event.h"

namespace engine {
class ComponentRegistry;
}

class PaymentGameMoneyItemButton;

class PaymentGameMoneyContainer : public PaymentPopUp {
public:
    using PaymentGameMoneyContainerDelegate = std::function<void(PaymentGameMoneyContainer*, int)>;
    using PaymentGameMoneyContainerPaymentGameMoneyItemButtonDelegate =
        std::function<void(PaymentGameMoneyContainer*, PaymentGameMoneyItemButton*, int)>;
    engine::Event<PaymentGameMoneyContainer*, int> PaymentGameMoneyContainerEvent;
    // Sends container, button and press code together, so one handler can serve all five products.
    engine::Event<PaymentGameMoneyContainer*, PaymentGameMoneyItemButton*, int>
        PaymentGameMoneyContainerPaymentGameMoneyItemButtonEvent;

    void InitPaymentGameMoneyContainer();
    void SetPaymentGameMoneyContainer();
    void PaymentGameMoneyContainerTweenScaleDone() { PopTweenDone(); }
    // Closes with type 1, which goes through state 2 and ends as code 201.
    void OnClickPaymentGameMoneyPopUpCloseButton() { PopDownAnimation(1); }

    static void Register(engine::ComponentRegistry& registry);

protected:
    // Called by PopTweenDone after the pop-up has hidden itself, so a listener already finds it
    // inactive.
    void RaiseClosed(int code) override { PaymentGameMoneyContainerEvent.Raise(this, code); }
    const char* TweenDoneName() const override { return "PaymentGameMoneyContainerTweenScaleDone"; }

private:
    // Relays the button's code as it came and adds this container as the sender.
    void PaymentGameMoneyItemButtonEvent(PaymentGameMoneyItemButton* button, int state) {
        PaymentGameMoneyContainerPaymentGameMoneyItemButtonEvent.Raise(this, button, state);
    }

    engine::Handle<PaymentGameMoneyItemButton> _paymentGameMoneyItemButton1;
    engine::Handle<PaymentGameMoneyItemButton> _paymentGameMoneyItemButton2;
    engine::Handle<PaymentGameMoneyItemButton> _paymentGameMoneyItemButton3;
    engine::Handle<PaymentGameMoneyItemButton> _paymentGameMoneyItemButton4;
    engine::Handle<PaymentGameMoneyItemButton> _paymentGameMoneyItemButton5;
};
