/*
 * Gives the shared product button its ruby pictures, its choice of item number and its own press
 * event. The item number is set when the product is shown, so that step comes before a press can
 * be reported.
 */
#pragma once

// A ruby product with its real-money price; pressing it buys nothing.

#include <functional>

#include "PaymentItemButton.h"
#include "engine/kernel/Event.h"

class PaymentGameMoneyItemButton : public PaymentItemButton {
public:
    using PaymentGameMoneyItemButtonDelegate = std::function<void(PaymentGameMoneyItemButton*, int)>;
    engine::Event<PaymentGameMoneyItemButton*, int> PaymentGameMoneyItemButtonEvent;

    void InitPaymentGameMoneyItemButton() { InitButton(); }
    void SetPaymentGameMoneyItemButton();
    void OnClickPaymentGameMoneyItemButton();

    static void Register(engine::ComponentRegistry& registry);
};
