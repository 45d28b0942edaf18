/*
 * Sends every server request through one shared coroutine, PostRequest; the public methods only
 * choose its path, body, check tail and result codes. The coroutine builds and checks the fields,
 * waits a frame, polls the transfer once per frame, lets ReadReply judge the text and raises one
 * event with the outcome. SetInitDataStream has to run before the first request, or the header
 * goes out with null texts.
 */
#include <chrono>
#include <memory>

#include "core/AppConfig.h"
#include "core/CheckValue.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "core/LoadingPanel.h"
#include "engine/kernel/Handle.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Log.h"

namespace {

// A fixed ASCII set, so the result does not depend on the locale and bytes above 127 are never
// blank.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The result is a view into the caller's text and must not outlive it; an all-blank text gives an
// empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

const std::string NoBody = "N/A";

}  // namespace

// Afterwards the four texts are present but empty, unlike in a new object, where they are absent.
void DataStreamManager::ClsReturn::Init() {
    result = false;
    error_msg = std::string();
    data = std::string();
    extend = std::string();
    check = std::string();
}

void DataStreamManager::SetInitDataStream(std::string_view loginID) {
    (void)loginID;
    // This drops the handler of save and load results, so subscribe to that event after this call;
    // the request event keeps its handler.
    DataStreamManagerEvent.Clear();
    msgHeader = MsgHeader();
    msgHeader.SetOsType(_osType);
    msgHeader.SetService(_gameCode);
    msgHeader.SetMType(_mType);
    msgHeader.SetAppVersion(std::string(Constant::AppVersionInfo));
    msgHeader.SetCn(_codeName);
}

// The body is written during this call, while the header is read only when the coroutine runs its
// first step.
engine::Routine DataStreamManager::GameLoginData(GameConnectDataType::LoginUserDataStruct obj) {
    return PostRequest("GameLoginData", URL_GAME_LOGIN_DATA, JsonForm::Write(obj), {}, ExchangeRequest);
}

engine::Routine DataStreamManager::ExchangeSendData(GameConnectDataType::ExchangeTransferDataStruct obj,
                                                    std::string sessionToken) {
    // With body B and token T the check value covers BT, but only B is posted.
    return PostRequest("ExchangeSendData", URL_EXCHANGE_SEND_DATA, JsonForm::Write(obj), std::move(sessionToken),
                       ExchangeRequest);
}

engine::Routine DataStreamManager::ExchangeReceiveData(GameConnectDataType::ExchangeTransferDataStruct obj,
                                                       std::string sessionToken) {
    return PostRequest("ExchangeReceiveData", URL_EXCHANGE_RECEIVE_DATA, JsonForm::Write(obj), std::move(sessionToken),
                       ExchangeRequest);
}

std::optional<std::string_view> DataStreamManager::InitConnectDataAddress(std::string_view market) {
    if (market == "2") return URL_INIT_CONNECT_DATA_PLAYSTORE;
    if (market == "3") return URL_INIT_CONNECT_DATA_SLIDE_ME;
    if (market == "4") return URL_INIT_CONNECT_DATA_AMAZON;
    return std::nullopt;
}

engine::Routine DataStreamManager::LoadConData() {
    return PostRequest("LoadConData", InitConnectDataAddress(Constant::CURRENT_MARKET), NoBody, {}, ConDataRequest);
}

engine::Routine DataStreamManager::LoadTimeData() {
    return PostRequest("LoadTimeData", URL_TIME_CONNECT_DATA, NoBody, {}, TimeDataRequest);
}

// The text handed on for a reply that is not blank; nothing when it counts as blank.
std::optional<std::string> DataStreamManager::ReadReply(const std::string& replyText, ReplyForm form) {
    // For the other two forms the trimmed view serves only the blank test; they go on with the
    // whole reply.
    const std::string_view trimmed = Trim(replyText);
    if (trimmed.empty()) return std::nullopt;
    switch (form) {
        case ReplyForm::Trimmed:
            return std::string(trimmed);
        case ReplyForm::Unchanged:
            return replyText;
        case ReplyForm::Deciphered: {
            std::optional<std::string> plain = LoadingPanel::Decrypt(replyText, Constant::DefalutIconName());
            if (!plain || Trim(*plain).empty()) return std::nullopt;
            return plain;
        }
    }
    return std::nullopt;
}

// Everything the request sends is fixed in its first step, so later changes to the header, the
// record or the settings do not reach a request already under way.
engine::Routine DataStreamManager::PostRequest(std::string sendMode, std::optional<std::string_view> path,
                                               std::string body, std::string checkTail, RequestKind kind) {
    // The routine runs on the caller's component and may outlast this one, so after the first wait
    // members are reached only through this handle.
    engine::Handle<DataStreamManager> self(this);
    const AppConfig& config = AppConfig::Current();
    const bool addressed = path.has_value();
    engine::HttpClient::PostRequest request;
    if (addressed) request.url = config.ServerAddress() + std::string(*path);
    request.caBundlePath = config.CaBundlePath();
    request.timeout = std::chrono::seconds(config.RequestTimeoutSeconds());
    std::string head = JsonForm::Write(msgHeader);
    // Computed before head and body are moved into the fields below. LoadTimeData, for example,
    // checks the head followed by "N/A", and a login its body alone.
    std::string check = GetParameterCheckSum((kind.checkHead ? head : std::string()) + body + checkTail);
    checkTail.clear();
    request.fields = {{"mode", sendMode},
                      {"head", std::move(head)},
                      {"body", std::move(body)},
                      {"check", std::move(check)}};
    // Even a request that posts nothing waits here, so its result never comes in the first step.
    co_await engine::NextFrame();

    engine::HttpClient* client = engine::HttpClient::Installed();
    std::unique_ptr<engine::HttpClient::Transfer> transfer;
    if (client && addressed) {
        transfer = client->StartPost(std::move(request));
        while (!transfer->Poll()) co_await engine::NextFrame();
    }
    request = {};

    std::optional<std::string> reply;
    // Stays in force unless a 2xx reply arrives: a missing client, a missing address, a transport
    // error or a status such as 404 all end here.
    int state = kind.failed;
    const bool delivered = transfer && transfer->TransportError().empty();
    // The kind of failure only: the transport's reason names no field, body, token or password.
    if (transfer && !delivered) {
        engine::Log::Error("server request \"" + sendMode + "\" got no reply: " + transfer->TransportError());
    }
    // An HTTP error status carries no reply of the platform's: it counts as a failed post.
    if (delivered && transfer->Status() >= 200 && transfer->Status() <= 299) {
        reply = ReadReply(transfer->Body(), kind.form);
        // A 204 with an empty body therefore counts as blank, not failed.
        state = reply ? kind.replied : kind.blank;
    }
    // The reply is a copy of its own, so the transfer can go before the handler runs.
    transfer.reset();
    // The handler is the one set now, not the one set when the request began.
    if (self) self->DataStreamMessageManagerEvent.Raise(sendMode, reply, state);
}
