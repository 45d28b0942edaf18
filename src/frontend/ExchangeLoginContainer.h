#pragma once

// The platform's login page of the coin exchange: an id and a masked password, the login button and
// the links to make an account or to find a lost one. A login is one request at a time: from the
// press until its reply, the login and close buttons do nothing. An accepted login empties both
// inputs and hands its reply on through the data event (code 1001); nothing here keeps the password
// or the session token.
//
// Codes: 101 closed by its close button; 5101 the reply's coins differ from the game's (or no
// user data); 5201 no id; 5202 no password; 5301 refused; 5501 any other failure; 10001 / 10002 a
// request starts / its reply has arrived.

#include <functional>
#include <optional>
#include <string>

#include "ExchangePopUpMotion.h"
#include "core/GameConnectDataType.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiInput;
class UiLabel;
}  // namespace engine

class ExchangeLoginContainer : public engine::Component {
public:
    static constexpr int ClosedCode = 101;
    static constexpr int AcceptedCode = 1001;
    static constexpr int CoinMismatchCode = 5101;
    static constexpr int NoIdCode = 5201;
    static constexpr int NoPasswordCode = 5202;
    static constexpr int RefusedCode = 5301;
    static constexpr int FailedCode = 5501;
    static constexpr int RequestStartedCode = 10001;
    static constexpr int ReplyArrivedCode = 10002;
    static constexpr int StatusDone = 200;
    static constexpr int StatusRefused = 201;

    using Reply = GameConnectDataType::ExchangeTransferDoneDataStruct;
    using ExchangeLoginContainerDelegate = std::function<void(ExchangeLoginContainer*, int)>;
    using ExchangeLoginContainerDataDelegate = std::function<void(ExchangeLoginContainer*, const Reply&, int)>;
    engine::Event<ExchangeLoginContainer*, int> ExchangeLoginContainerEvent;
    engine::Event<ExchangeLoginContainer*, const Reply&, int> ExchangeLoginContainerDataEvent;

    void InitExchangeLoginContainer();
    void SetExchangeLoginContainer();
    void PopUpAnimation() { _motion.PopUpAnimation(*this); }
    void PopDownAnimation() { _motion.PopDownAnimation(); }
    void PopUpNoAnimation() { _motion.PopUpNoAnimation(*this); }
    void PopDownNoAnimation() { _motion.PopDownNoAnimation(*this); }
    void ExchangeLoginContainerTweenScaleDone();
    void OnClickExchangeLoginContainerCloseButton();
    void OnClickExchangeLoginContainerLoginButton();
    void OnClickExchangeLoginContainerRegisterButton();
    void OnClickExchangeLoginContainerForgotButton();
    void ExchangeLoginProcess(GameConnectDataType::LoginUserDataStruct record);

    int PopUpState() const { return _motion.PopUpState(); }
    bool IsRequesting() const { return _isRequesting; }

    static void Register(engine::ComponentRegistry& registry);

private:
    void OnLoginReply(const std::string& sendMode, const std::optional<std::string>& jsonString, int state);
    void JudgeReply(const std::optional<std::string>& jsonString, int state);
    void Raise(int code) { ExchangeLoginContainerEvent.Raise(this, code); }
    void ClearInputs();
    static void OpenLink(const std::string& url);

    engine::Handle<engine::UiLabel> _exchangeLoginContainerTitleLabel;
    engine::Handle<engine::UiLabel> _exchangeLoginContainerLoginButtonLabel;
    engine::Handle<engine::UiLabel> _exchangeLoginContainerInputIDTitleLabel;
    engine::Handle<engine::UiLabel> _exchangeLoginContainerInputPWTitleLabel;
    engine::Handle<engine::UiLabel> _exchangeLoginContainerForgotButtonLabel;
    engine::Handle<engine::UiLabel> _exchangeLoginContainerRegisterButtonLabel;
    engine::Handle<engine::UiInput> _loginIDInput;
    engine::Handle<engine::UiInput> _loginPWInput;
    ExchangePopUpMotion _motion;
    bool _isRequesting = false;
};
