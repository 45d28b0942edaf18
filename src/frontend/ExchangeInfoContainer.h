#pragma once

// The first page of the coin exchange: what the exchange is, and the button that goes on to the
// platform's login. Codes: 1001 Next pressed, 101 closed by its close button.

#include <functional>

#include "ExchangePopUpMotion.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiLabel;
}  // namespace engine

class ExchangeInfoContainer : public engine::Component {
public:
    static constexpr int ClosedCode = 101;
    static constexpr int NextCode = 1001;
    // The explanation is broken into lines no wider than this, in interface pixels.
    static constexpr float InfoLineWidth = 500.0f;

    using ExchangeInfoContainerDelegate = std::function<void(ExchangeInfoContainer*, int)>;
    engine::Event<ExchangeInfoContainer*, int> ExchangeInfoContainerEvent;

    void InitExchangeInfoContainer();
    void SetExchangeInfoContainer();
    void PopUpAnimation() { _motion.PopUpAnimation(*this); }
    void PopDownAnimation() { _motion.PopDownAnimation(); }
    void PopUpNoAnimation() { _motion.PopUpNoAnimation(*this); }
    void PopDownNoAnimation() { _motion.PopDownNoAnimation(*this); }
    void ExchangeInfoContainerTweenScaleDone();
    void OnClickExchangeInfoContainerCloseButton();
    void OnClickExchangeInfoContainerNextButton();
    int PopUpState() const { return _motion.PopUpState(); }

    static void Register(engine::ComponentRegistry& registry);

private:
    engine::Handle<engine::UiLabel> _exchangeInfoContainerTitleLabel;
    engine::Handle<engine::UiLabel> _exchangeInfoContainerExchangeInfoLabel;
    engine::Handle<engine::UiLabel> _exchangeInfoContainerNextButtonLabel;
    ExchangePopUpMotion _motion;
};
