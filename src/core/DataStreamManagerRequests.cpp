#include <chrono>
#include <memory>

#include "core/AppConfig.h"
#include "core/CheckValue.h"
#include "core/DataStreamManager.h"
#include "engine/Handle.h"
#include "engine/HttpClient.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void DataStreamManager::SetInitDataStream(std::string_view loginID) {
    (void)loginID;
    DataStreamManagerEvent.Clear();
    msgHeader = MsgHeader();
    msgHeader.SetOsType(_osType);
    msgHeader.SetService(_gameCode);
    msgHeader.SetMType(_mType);
    msgHeader.SetAppVersion(std::string(Constant::AppVersionInfo));
    msgHeader.SetCn(_codeName);
}

engine::Routine DataStreamManager::GameLoginData(GameConnectDataType::LoginUserDataStruct obj) {
    return PostRequest("GameLoginData", URL_GAME_LOGIN_DATA, JsonForm::Write(obj), {});
}

engine::Routine DataStreamManager::ExchangeSendData(GameConnectDataType::ExchangeTransferDataStruct obj,
                                                    std::string sessionToken) {
    return PostRequest("ExchangeSendData", URL_EXCHANGE_SEND_DATA, JsonForm::Write(obj), std::move(sessionToken));
}

engine::Routine DataStreamManager::ExchangeReceiveData(GameConnectDataType::ExchangeTransferDataStruct obj,
                                                       std::string sessionToken) {
    return PostRequest("ExchangeReceiveData", URL_EXCHANGE_RECEIVE_DATA, JsonForm::Write(obj), std::move(sessionToken));
}

// Everything the request sends is fixed in its first step, so later changes to the header, the
// record or the settings do not reach a request already under way.
engine::Routine DataStreamManager::PostRequest(std::string sendMode, std::string_view path, std::string body,
                                               std::string checkTail) {
    engine::Handle<DataStreamManager> self(this);
    const AppConfig& config = AppConfig::Current();
    engine::HttpClient::PostRequest request;
    request.url = config.ServerAddress() + std::string(path);
    request.caBundlePath = config.CaBundlePath();
    request.timeout = std::chrono::seconds(config.RequestTimeoutSeconds());
    std::string check = CheckValue::GetParameterCheckSum(body + checkTail);
    checkTail.clear();
    request.fields = {{"mode", sendMode},
                      {"head", JsonForm::Write(msgHeader)},
                      {"body", std::move(body)},
                      {"check", std::move(check)}};
    co_await engine::NextFrame();

    engine::HttpClient* client = engine::HttpClient::Installed();
    std::unique_ptr<engine::HttpClient::Transfer> transfer;
    if (client) {
        transfer = client->StartPost(std::move(request));
        while (!transfer->Poll()) co_await engine::NextFrame();
    }
    request = {};

    std::optional<std::string> reply;
    int state = RequestFailed;
    const bool delivered = transfer && transfer->TransportError().empty();
    // An HTTP error status carries no reply of the platform's: it counts as a failed post.
    if (delivered && transfer->Status() >= 200 && transfer->Status() <= 299) {
        const std::string_view text = Trim(transfer->Body());
        if (text.empty()) {
            state = RequestBlankReply;
        } else {
            reply = std::string(text);
            state = RequestReplied;
        }
    }
    transfer.reset();
    // The handler is the one set now, not the one set when the request began.
    if (self) self->DataStreamMessageManagerEvent.Raise(sendMode, reply, state);
}
