#pragma once

// A control that opens the payment panel of a failure panel: its button calls
// GameResultFailureUIPanel::PaymentUIPanelAppearAction with the pop-up it sits on as the calling
// object (whose balances are refreshed after a purchase) and the payment type (2 coins, 1 rubies),
// all three set in the scene data.

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
}

class GameResultFailureUIPanel;
class SelectItemInfoPopUpContainer;

class PaymentUIPanelCaller : public engine::Component {
public:
    void OnClickPaymentUIPanelCallerButton();

    static void Register(engine::ComponentRegistry& registry);

private:
    engine::Handle<GameResultFailureUIPanel> _gameResultFailureUIPanel;
    engine::Handle<SelectItemInfoPopUpContainer> _callObject;
    int _paymentType = 2;
};
