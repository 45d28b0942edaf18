#pragma once

// Sells coins for rubies and lists the ruby products priced in real money. A coin product is paid
// from the player's rubies at once and saved: 2001 saved, 2002 an invalid product or a failed save,
// 2003 too few rubies; 201 and 202 when a pop-up has closed. A ruby product buys nothing: the game
// has no payment service, so pressing one shows the busy indicator for a moment and no more.
//
// A coin purchase acts once per press: while its save runs, further presses do nothing.

#include <functional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"

namespace engine {
class ComponentRegistry;
class Object;
class UiLabel;
}  // namespace engine

class AlertUIPanel;
class IndicatorIconContainer;
class PaymentGameCoinContainer;
class PaymentGameCoinItemButton;
class PaymentGameMoneyContainer;
class PaymentGameMoneyItemButton;

class PaymentUIPanel : public engine::Component {
public:
    // A pop-up of the panel has closed.
    static constexpr int CodePopUpClosed = 201;
    // A ruby product's results; the panel never raises them, as it sells no rubies.
    static constexpr int CodeRubiesBought = 1001;
    static constexpr int CodeRubiesFailed = 1002;
    static constexpr int CodeRubiesNotConnected = 1003;
    static constexpr int CodeCoinsBought = 2001;
    static constexpr int CodeCoinsFailed = 2002;
    static constexpr int CodeNotEnoughRuby = 2003;
    // How long a ruby product shows the busy indicator.
    static constexpr float RubyProductBusySeconds = 1.0f;

    using PaymentUIPanelDelegate = std::function<void(PaymentUIPanel*, int)>;
    engine::Event<PaymentUIPanel*, int> PaymentUIPanelEvent;

    engine::Object* CallObject() const { return _callObject; }

    void InitPaymentUIPanel();
    void AppearPaymentUIPanel(engine::Object* callObject, int paymentType);
    void SetGameMoneyNCoinDisplayInfo();
    void PopUpPaymentGameCoinContainer();
    void PopUpPaymentGameMoneyContainer();
    void PopDownPaymentGameCoinContainer(int popDownType);
    void PopDownPaymentGameMoneyContainer(int popDownType);
    void PopDownDonePaymentGameCoinContainer();
    void PopDownDonePaymentGameMoneyContainer();
    void DisappearPaymentUIPanel();
    void OnClickGameMoneyDisplayInfoButton();
    void OnClickGameCoinDisplayInfoButton();
    void PaymentGameMoneyContainerEvent(PaymentGameMoneyContainer* popUp, int state);
    void PaymentGameCoinContainerEvent(PaymentGameCoinContainer* popUp, int state);
    void PaymentGameMoneyContainerPaymentGameMoneyItemButtonEvent(PaymentGameMoneyContainer* popUp,
                                                                  PaymentGameMoneyItemButton* button, int state);
    void PaymentGameCoinContainerPaymentGameCoinItemButtonEvent(PaymentGameCoinContainer* popUp,
                                                                PaymentGameCoinItemButton* button, int state);

    bool IsSaving() const { return _isSaving; }

    static void Register(engine::ComponentRegistry& registry);

private:
    void AlertUIPanelEvent(AlertUIPanel* alert, int state);
    void BringRubiesForward();
    engine::Routine HideIndicatorLater();

    engine::Handle<PaymentGameMoneyContainer> _paymentGameMoneyContainer;
    engine::Handle<PaymentGameCoinContainer> _paymentGameCoinContainer;
    engine::Handle<engine::UiLabel> _gameMoneyDisplayInfoLabel;
    engine::Handle<engine::UiLabel> _gameCoinDisplayInfoLabel;
    engine::Handle<IndicatorIconContainer> _indicatorIconContainer;
    engine::Handle<AlertUIPanel> _alertUIPanel;
    engine::Object* _callObject = nullptr;
    bool _isSaving = false;
};
