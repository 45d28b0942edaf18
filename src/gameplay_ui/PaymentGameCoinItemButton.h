/*
 * Adds a press event and the coin pictures to the shared product button, which does the display
 * work. The purchase itself is carried out by whoever hears the event.
 */
#pragma once

// A coin product, paid in rubies and bought at once.

#include <functional>

#include "PaymentItemButton.h"
#include "engine/kernel/Event.h"

class PaymentGameCoinItemButton : public PaymentItemButton {
public:
    using PaymentGameCoinItemButtonDelegate = std::function<void(PaymentGameCoinItemButton*, int)>;
    engine::Event<PaymentGameCoinItemButton*, int> PaymentGameCoinItemButtonEvent;

    void InitPaymentGameCoinItemButton() { InitButton(); }
    void SetPaymentGameCoinItemButton();
    void OnClickPaymentGameCoinItemButton();

    static void Register(engine::ComponentRegistry& registry);
};
