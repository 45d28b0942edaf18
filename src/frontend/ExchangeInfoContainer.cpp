/*
 * Shows the coin exchange's explanation and passes the player's choice on as a code. The labels
 * are filled in the current language, while pop-up movement and state are left to the _motion
 * helper. Closing takes two steps, the animation and then the code; Next raises its code at once.
 */
#include "ExchangeInfoContainer.h"

#include "core/Constant.h"
#include "core/Managers.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiLabel.h"
#include "gameplay_ui/PanelSupport.h"

void ExchangeInfoContainer::InitExchangeInfoContainer() {
    _motion.Init(*this);
}

void ExchangeInfoContainer::SetExchangeInfoContainer() {
    _motion.SetPopUpState(0);
    const std::string language = PanelSupport::Language();
    PanelSupport::SetText(_exchangeInfoContainerTitleLabel, Constant::ExchangeInfoContainerTitleString(language));
    // The explanation alone is wrapped to a width; the title and button text are set as they come.
    PanelSupport::SetWrapped(_exchangeInfoContainerExchangeInfoLabel,
                             Constant::ExchangeInfoContainerExchangeInfoString(language), InfoLineWidth);
    PanelSupport::SetText(_exchangeInfoContainerNextButtonLabel,
                          Constant::ExchangeInfoContainerNextButtonString(language));
}

// The last step of closing: the code goes out only if Finished returns true for this tween end.
void ExchangeInfoContainer::ExchangeInfoContainerTweenScaleDone() {
    if (_motion.Finished(*this)) ExchangeInfoContainerEvent.Raise(this, ClosedCode);
}

void ExchangeInfoContainer::OnClickExchangeInfoContainerCloseButton() {
    PopDownAnimation();
}

// The page stays up after this: only the code goes out, and moving on to the login page is the
// listener's part.
void ExchangeInfoContainer::OnClickExchangeInfoContainerNextButton() {
    ExchangeInfoContainerEvent.Raise(this, NextCode);
}

void ExchangeInfoContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<ExchangeInfoContainer>("ExchangeInfoContainer")
        .Field("_exchangeInfoContainerTitleLabel", &ExchangeInfoContainer::_exchangeInfoContainerTitleLabel)
        .Field("_exchangeInfoContainerExchangeInfoLabel",
               &ExchangeInfoContainer::_exchangeInfoContainerExchangeInfoLabel)
        .Field("_exchangeInfoContainerNextButtonLabel", &ExchangeInfoContainer::_exchangeInfoContainerNextButtonLabel)
        .Method("ExchangeInfoContainerTweenScaleDone", &ExchangeInfoContainer::ExchangeInfoContainerTweenScaleDone)
        .Method("OnClickExchangeInfoContainerCloseButton",
                &ExchangeInfoContainer::OnClickExchangeInfoContainerCloseButton)
        .Method("OnClickExchangeInfoContainerNextButton",
                &ExchangeInfoContainer::OnClickExchangeInfoContainerNextButton);
}
