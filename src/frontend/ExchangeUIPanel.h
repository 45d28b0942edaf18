#pragma once

// The coin exchange of the world map: three pages shown one at a time, the information, the
// platform's login and the exchange page. It routes the pages' codes and raises its own to the
// map's controller:
//   101  the information page was closed        301  the exchange page was closed
//   5101, 5201, 5202, 5301, 5501                the login's codes (ExchangeLoginContainer.h)
//   6101, 6201, 6202, 6301, 6302, 6401, 6402, 6501, 9001   the exchange page's (ExchangeMainContainer.h)
//   10001 / 10002                               a request starts / its reply has arrived
// ToastText gives the text each toast code shows. Every code also goes to the event trace as
// "exchange <code>".

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameConnectDataType.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
}

class ExchangeInfoContainer;
class ExchangeLoginContainer;
class ExchangeMainContainer;
class MapSelectSaveQueue;

class ExchangeUIPanel : public engine::Component {
public:
    static constexpr int InfoClosedCode = 101;
    static constexpr int MainClosedCode = 301;
    static constexpr int CoinsChangedCode = 9001;
    static constexpr int RequestStartedCode = 10001;
    static constexpr int ReplyArrivedCode = 10002;

    using ExchangeUIPanelDelegate = std::function<void(ExchangeUIPanel*, int)>;
    engine::Event<ExchangeUIPanel*, int> ExchangeUIPanelEvent;

    // The scene's save queue for the saves after a transfer; call before InitExchangeUIPanel.
    void SetSaveQueue(MapSelectSaveQueue* saves);
    void InitExchangeUIPanel();
    void PopUpExchangeInfoContainer();
    void PopUpExchangeLoginContainer();
    void PopUpExchangeMainContainer(const GameConnectDataType::ExchangeTransferDoneDataStruct& reply);
    void PopDownExchangeInfoContainer();
    void PopDownExchangeLoginContainer();
    void PopDownExchangeMainContainer();
    void PopDownDoneExchangeInfoContainer() { HidePanel(); }
    void PopDownDoneExchangeLoginContainer() { HidePanel(); }
    void PopDownDoneExchangeMainContainer() { HidePanel(); }

    void ExchangeInfoContainerEvent(ExchangeInfoContainer* container, int state);
    void ExchangeLoginContainerEvent(ExchangeLoginContainer* container, int state);
    void ExchangeLoginContainerDataEvent(ExchangeLoginContainer* container,
                                         const GameConnectDataType::ExchangeTransferDoneDataStruct& reply, int state);
    void ExchangeMainContainerEvent(ExchangeMainContainer* container, int state);

    ExchangeInfoContainer* InfoContainer() const { return _exchangeInfoContainer.Get(); }
    ExchangeLoginContainer* LoginContainer() const { return _exchangeLoginContainer.Get(); }
    ExchangeMainContainer* MainContainer() const { return _exchangeMainContainer.Get(); }

    // The toast text of one of the panel's codes in a language; nothing for a code without a toast.
    static std::optional<std::string> ToastText(int code, std::string_view languageCode);

    static void Register(engine::ComponentRegistry& registry);

private:
    void ShowPanel();
    void HidePanel();
    void Raise(int code);

    engine::Handle<ExchangeInfoContainer> _exchangeInfoContainer;
    engine::Handle<ExchangeLoginContainer> _exchangeLoginContainer;
    engine::Handle<ExchangeMainContainer> _exchangeMainContainer;
};
