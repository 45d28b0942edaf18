/*
 * Fits the shared pop-up to coins: the base class runs the scale tween and its states, while this
 * class supplies the event to raise and the callback's name. Two paths lead out to the listener,
 * one for a finished close and one for a product press.
 */
#pragma once

// The payment panel's coin pop-up with its five products; it relays their presses and
// reports 201 or 202 when it has closed.

#include <functional>

#include "PaymentPopUp.h"
#include "engine/kernel/Event.h"

namespace engine {
class ComponentRegistry;
}

class PaymentGameCoinItemButton;

class PaymentGameCoinContainer : public PaymentPopUp {
public:
    using PaymentGameCoinContainerDelegate = std::function<void(PaymentGameCoinContainer*, int)>;
    using PaymentGameCoinContainerPaymentGameCoinItemButtonDelegate =
        std::function<void(PaymentGameCoinContainer*, PaymentGameCoinItemButton*, int)>;
    engine::Event<PaymentGameCoinContainer*, int> PaymentGameCoinContainerEvent;
    // Carries the button itself, so that the listener can read its item and row numbers and look
    // up the price.
    engine::Event<PaymentGameCoinContainer*, PaymentGameCoinItemButton*, int>
        PaymentGameCoinContainerPaymentGameCoinItemButtonEvent;

    void InitPaymentGameCoinContainer();
    void SetPaymentGameCoinContainer();
    void PaymentGameCoinContainerTweenScaleDone() { PopTweenDone(); }
    // Type 1 sets state 2, so the end of the tween reports 199 + 2 = 201.
    void OnClickPaymentGameCoinPopUpCloseButton() { PopDownAnimation(1); }

    static void Register(engine::ComponentRegistry& registry);

protected:
    void RaiseClosed(int code) override { PaymentGameCoinContainerEvent.Raise(this, code); }
    // Must stay equal to the method name given in Register.
    const char* TweenDoneName() const override { return "PaymentGameCoinContainerTweenScaleDone"; }

private:
    // Passes the press on unchanged; nothing is bought at this level.
    void PaymentGameCoinItemButtonEvent(PaymentGameCoinItemButton* button, int state) {
        PaymentGameCoinContainerPaymentGameCoinItemButtonEvent.Raise(this, button, state);
    }

    engine::Handle<PaymentGameCoinItemButton> _paymentGameCoinItemButton1;
    engine::Handle<PaymentGameCoinItemButton> _paymentGameCoinItemButton2;
    engine::Handle<PaymentGameCoinItemButton> _paymentGameCoinItemButton3;
    engine::Handle<PaymentGameCoinItemButton> _paymentGameCoinItemButton4;
    engine::Handle<PaymentGameCoinItemButton> _paymentGameCoinItemButton5;
};
