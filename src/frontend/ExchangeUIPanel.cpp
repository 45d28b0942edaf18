/*
 * Steers the coin exchange from page to page. Each page reports through events that
 * InitExchangeUIPanel subscribes to, and the handlers either open another page or pass a code on
 * through Raise. The way forward runs from the information page's next code to the login, and from
 * an accepted login, whose reply is handed over, to the exchange page. The panel's own object is
 * switched on by each PopUp call and off by the PopDownDone calls, so a closed page's code alone
 * does not hide it.
 */
#include "ExchangeUIPanel.h"

#include "ExchangeInfoContainer.h"
#include "ExchangeLoginContainer.h"
#include "ExchangeMainContainer.h"
#include "FrontendTrace.h"
#include "core/AudioManager.h"
#include "core/Constant.h"
#include "core/Managers.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

// The queue is only passed on to the exchange page, the one page here that saves; without that
// page the call does nothing.
void ExchangeUIPanel::SetSaveQueue(MapSelectSaveQueue* saves) {
    if (ExchangeMainContainer* main = _exchangeMainContainer.Get()) main->SetSaveQueue(saves);
}

// Each page is subscribed to before its own Init runs, so a code raised during that Init already
// reaches the panel. A page whose link is empty is skipped and the others still work.
void ExchangeUIPanel::InitExchangeUIPanel() {
    if (ExchangeInfoContainer* info = _exchangeInfoContainer.Get()) {
        info->ExchangeInfoContainerEvent.Subscribe(this, &ExchangeUIPanel::ExchangeInfoContainerEvent);
        info->InitExchangeInfoContainer();
    }
    if (ExchangeLoginContainer* login = _exchangeLoginContainer.Get()) {
        login->ExchangeLoginContainerEvent.Subscribe(this, &ExchangeUIPanel::ExchangeLoginContainerEvent);
        login->ExchangeLoginContainerDataEvent.Subscribe(this, &ExchangeUIPanel::ExchangeLoginContainerDataEvent);
        login->InitExchangeLoginContainer();
    }
    if (ExchangeMainContainer* main = _exchangeMainContainer.Get()) {
        main->ExchangeMainContainerEvent.Subscribe(this, &ExchangeUIPanel::ExchangeMainContainerEvent);
        main->InitExchangeMainContainer();
    }
    // The panel starts hidden, after the pages are set up; the PopUp calls switch it on again.
    HidePanel();
}

void ExchangeUIPanel::ShowPanel() {
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
}

void ExchangeUIPanel::HidePanel() {
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

// The panel's object is switched on first, then the page is filled, then it opens, so the motion
// starts with the contents already set. The login and exchange pages follow the same order.
void ExchangeUIPanel::PopUpExchangeInfoContainer() {
    ShowPanel();
    if (ExchangeInfoContainer* info = _exchangeInfoContainer.Get()) {
        info->SetExchangeInfoContainer();
        info->PopUpAnimation();
    }
}

void ExchangeUIPanel::PopUpExchangeLoginContainer() {
    ShowPanel();
    if (ExchangeLoginContainer* login = _exchangeLoginContainer.Get()) {
        login->SetExchangeLoginContainer();
        login->PopUpAnimation();
    }
}

// The reply comes from the accepted login and has to be set before the page opens, because the
// account, stored coins and session token of later transfers are taken from it.
void ExchangeUIPanel::PopUpExchangeMainContainer(const GameConnectDataType::ExchangeTransferDoneDataStruct& reply) {
    ShowPanel();
    if (ExchangeMainContainer* main = _exchangeMainContainer.Get()) {
        main->SetExchangeMainContainer(reply);
        main->PopUpAnimation();
    }
}

// The PopDown calls only start the closing motion. The panel stays on meanwhile, and the matching
// PopDownDone call hides it.
void ExchangeUIPanel::PopDownExchangeInfoContainer() {
    if (ExchangeInfoContainer* info = _exchangeInfoContainer.Get()) info->PopDownAnimation();
}

void ExchangeUIPanel::PopDownExchangeLoginContainer() {
    if (ExchangeLoginContainer* login = _exchangeLoginContainer.Get()) login->PopDownAnimation();
}

void ExchangeUIPanel::PopDownExchangeMainContainer() {
    if (ExchangeMainContainer* main = _exchangeMainContainer.Get()) main->PopDownAnimation();
}

// The trace is written before the listeners run, so a code that a listener raises in turn is noted
// after the one that caused it.
void ExchangeUIPanel::Raise(int code) {
    FrontendTrace::Note(*this, "exchange", code);
    ExchangeUIPanelEvent.Raise(this, code);
}

void ExchangeUIPanel::ExchangeInfoContainerEvent(ExchangeInfoContainer* container, int state) {
    switch (state) {
        case ExchangeInfoContainer::NextCode:
            // Closed without motion, so the login page takes its place at once and the panel never
            // goes dark between the two.
            container->PopDownNoAnimation();
            PopUpExchangeLoginContainer();
            break;
        case ExchangeInfoContainer::ClosedCode:
            Raise(InfoClosedCode);
            break;
        default:
            break;
    }
}

// The login's close code stays inside the panel, since closing the login leads back to the
// information page and not out of the exchange. Its other listed codes go out with their numbers
// unchanged.
void ExchangeUIPanel::ExchangeLoginContainerEvent(ExchangeLoginContainer* container, int state) {
    (void)container;
    switch (state) {
        case ExchangeLoginContainer::ClosedCode:
            // The information page is reopened as it was last filled: SetExchangeInfoContainer is
            // not called again here.
            if (ExchangeInfoContainer* info = _exchangeInfoContainer.Get()) info->PopUpNoAnimation();
            Managers::Audio()->PlayBGMSound(AudioManager::BGM_SOUND::BGM_Map1, true);
            break;
        case ExchangeLoginContainer::CoinMismatchCode:
        case ExchangeLoginContainer::NoIdCode:
        case ExchangeLoginContainer::NoPasswordCode:
        case ExchangeLoginContainer::RefusedCode:
        case ExchangeLoginContainer::FailedCode:
        case ExchangeLoginContainer::RequestStartedCode:
        case ExchangeLoginContainer::ReplyArrivedCode:
            Raise(state);
            break;
        default:
            break;
    }
}

void ExchangeUIPanel::ExchangeLoginContainerDataEvent(ExchangeLoginContainer* container,
                                                      const GameConnectDataType::ExchangeTransferDoneDataStruct& reply,
                                                      int state) {
    // Only an accepted login carries a reply to go on with; any other state leaves the login page
    // as it is.
    if (state != ExchangeLoginContainer::AcceptedCode) return;
    container->PopDownNoAnimation();
    PopUpExchangeMainContainer(reply);
}

// The exchange page's transfer codes go out unchanged, but its close code is translated.
void ExchangeUIPanel::ExchangeMainContainerEvent(ExchangeMainContainer* container, int state) {
    (void)container;
    switch (state) {
        case ExchangeMainContainer::ClosedCode:
            // The page's own close code is 101, which the panel already raises for the information
            // page, so it goes out as 301 to keep the two apart.
            Raise(MainClosedCode);
            break;
        case ExchangeMainContainer::AccountCheckFailedCode:
        case ExchangeMainContainer::NoAmountCode:
        case ExchangeMainContainer::InvalidAmountCode:
        case ExchangeMainContainer::SendRefusedCode:
        case ExchangeMainContainer::ReceiveRefusedCode:
        case ExchangeMainContainer::ExchangeSavedCode:
        case ExchangeMainContainer::ExchangeNotSavedCode:
        case ExchangeMainContainer::FailedCode:
        case ExchangeMainContainer::CoinsChangedCode:
        case ExchangeMainContainer::RequestStartedCode:
        case ExchangeMainContainer::ReplyArrivedCode:
            Raise(state);
            break;
        default:
            break;
    }
}

// One switch covers the codes of both pages, so the codes listed must all differ or it will not
// compile. The language code goes on unchanged to the function that picks the text.
std::optional<std::string> ExchangeUIPanel::ToastText(int code, std::string_view languageCode) {
    using L = ExchangeLoginContainer;
    using M = ExchangeMainContainer;
    switch (code) {
        case L::CoinMismatchCode:
            return Constant::ExchangeLoginContainerToastMessageInternalErrorString(languageCode);
        case L::NoIdCode:
            return Constant::ExchangeLoginContainerToastMessageEnterIDString(languageCode);
        case L::NoPasswordCode:
            return Constant::ExchangeLoginContainerToastMessageEnterPWString(languageCode);
        case L::RefusedCode:
            return Constant::ExchangeLoginContainerToastMessageInvalidLoginInfoString(languageCode);
        case L::FailedCode:
            return Constant::ExchangeLoginContainerToastMessageConnectFailString(languageCode);
        case M::AccountCheckFailedCode:
            return Constant::ExchangeMainContainerToastMessageInternalErrorString(languageCode);
        case M::NoAmountCode:
            return Constant::ExchangeMainContainerToastMessageEnterCoinString(languageCode);
        case M::InvalidAmountCode:
            return Constant::ExchangeMainContainerToastMessageInvalidCoinInfoString(languageCode);
        case M::SendRefusedCode:
            return Constant::ExchangeMainContainerToastMessageExchangeCoinError1String(languageCode);
        case M::ReceiveRefusedCode:
            return Constant::ExchangeMainContainerToastMessageExchangeCoinError2String(languageCode);
        case M::ExchangeSavedCode:
            return Constant::ExchangeMainContainerToastMessageExchangeCompleteString(languageCode);
        case M::ExchangeNotSavedCode:
            return Constant::ExchangeMainContainerToastMessageExchangeNotSavedString(languageCode);
        case M::FailedCode:
            return Constant::ExchangeMainContainerToastMessageConnectFailString(languageCode);
        // Codes that show no toast end here, such as 101 and 301 for a closed page, 9001 for
        // changed coins, and 10001 and 10002 around a request.
        default:
            return std::nullopt;
    }
}

// The three page links are registered under these names, so data that refers to them must use the
// same spelling.
void ExchangeUIPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<ExchangeUIPanel>("ExchangeUIPanel")
        .Field("_exchangeInfoContainer", &ExchangeUIPanel::_exchangeInfoContainer)
        .Field("_exchangeLoginContainer", &ExchangeUIPanel::_exchangeLoginContainer)
        .Field("_exchangeMainContainer", &ExchangeUIPanel::_exchangeMainContainer);
}
