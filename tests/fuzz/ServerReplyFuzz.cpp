// Server replies for every request: the reply's status, a transport error, and its body. Input: the
// request byte, the outcome byte (even: a reply, odd: a transport error), two status bytes, then
// the body (or the error text).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "core/GameConnectDataType.h"
#include "core/LoadingPanel.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "support/FakeHttpClient.h"

namespace {

using Stream = DataStreamManager;

// What one request may report: the mode name that comes back with the event, then the codes for a
// usable reply, a blank one and a failure. The last two rows use one code for blank and failed, so
// those outcomes cannot be told apart there.
struct Request {
    std::string_view mode;
    int replied;
    int blank;
    int failed;
};

// In the order of the request byte.
constexpr Request Requests[] = {
    {"GameLoginData", Stream::RequestReplied, Stream::RequestBlankReply, Stream::RequestFailed},
    {"ExchangeSendData", Stream::RequestReplied, Stream::RequestBlankReply, Stream::RequestFailed},
    {"ExchangeReceiveData", Stream::RequestReplied, Stream::RequestBlankReply, Stream::RequestFailed},
    {"LoadConData", Stream::ConDataLoaded, Stream::ConDataFailed, Stream::ConDataFailed},
    {"LoadTimeData", Stream::TimeDataLoaded, Stream::TimeDataFailed, Stream::TimeDataFailed},
};
// The request byte is taken modulo this count. A new row also needs its own case in Start and in
// the final switch, and a seed from MakeSeeds, whose loop stops at five.
constexpr size_t RequestCount = sizeof Requests / sizeof Requests[0];

// A fixed set of six characters, so the answer does not depend on the locale.
bool IsBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Narrows the view from both ends without copying, so the result is valid only as long as the text
// behind it. Text made of white space alone ends up empty, which is how the checks below recognise
// a blank body.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlankChar(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
    return text;
}

// Adds nothing to the base component; it exists to own the routine that runs the request.
class Caller : public engine::Component {};

// The cases must keep the order of Requests, because the outcome is judged against
// Requests[which]. The default is request 4, the one value left after the modulo.
engine::Routine Start(Stream& stream, size_t which) {
    GameConnectDataType::ExchangeTransferDataStruct transfer;
    transfer.UserID = std::string("player");
    transfer.StoredCoin = 10;
    transfer.IngameCoin = 20;
    switch (which) {
        case 0: {
            GameConnectDataType::LoginUserDataStruct login;
            login.UserID = std::string("player");
            login.UserPW = std::string("secret");
            return stream.GameLoginData(login);
        }
        case 1:
            return stream.ExchangeSendData(transfer, "token");
        case 2:
            return stream.ExchangeReceiveData(transfer, "token");
        case 3:
            return stream.LoadConData();
        default:
            return stream.LoadTimeData();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InstallDevelopmentConfig();
    fuzz::Input input(data, size);
    const size_t which = input.Byte() % RequestCount;
    const bool transportError = input.Byte() % 2 == 1;
    // High byte first: 1 and 0xF4 give 500. The range is 0 to 65535, so numbers that are no HTTP
    // status at all are tried too.
    const long status = input.Byte() * 256L + input.Byte();
    const std::string body(input.Rest());
    const Request& request = Requests[which];

    FakeHttpClient http;
    // The fake replaces the global client before the engine exists, and the previous one returns
    // only after the engine's scope has closed, so nothing in that scope runs without the fake.
    engine::HttpClient* previous = engine::HttpClient::Install(&http);
    // Zero stands for "no report yet": it keeps the frame loop going and fails the first check if
    // it is still there afterwards.
    int state = 0;
    std::optional<std::string> text;
    std::string mode;
    {
        engine::Engine host;
        Stream* stream = engine::GameObject::Create("Managers")->AddComponent<Stream>();
        stream->SetInitDataStream("");
        Caller* caller = engine::GameObject::Create("ExchangePanel")->AddComponent<Caller>();
        // The handler writes through references to locals declared outside the engine's scope, so
        // the report can still be read once the engine is gone.
        stream->DataStreamMessageManagerEvent.Subscribe(
            [&](const std::string& sendMode, const std::optional<std::string>& reply, int result) {
                mode = sendMode;
                text = reply;
                state = result;
            });
        caller->StartRoutine("Request", Start(*stream, which));
        bool answered = false;
        // Eight frames are the limit for an answer; a request still silent by then fails the check
        // that every request reports.
        for (int frame = 0; frame < 8 && state == 0; ++frame) {
            // The post may appear only after some frames, so it is looked for before each one. The
            // flag keeps the single post from being answered again on later frames.
            if (http.Posts().size() == 1 && !answered) {
                answered = true;
                if (transportError) {
                    // An empty error text is replaced, so a transport error always carries a
                    // message.
                    http.Fail(0, body.empty() ? "refused" : body);
                } else {
                    http.Reply(0, status, body);
                }
            }
            host.RunFrame(1.0 / 60.0);
        }
    }
    engine::HttpClient::Install(previous);

    FUZZ_CHECK(state != 0, "every request reports");
    // None is allowed as well as one: a request that reports without posting counts as undelivered
    // below and must then report failure.
    FUZZ_CHECK(http.Posts().size() <= 1, "a request posts once");
    FUZZ_CHECK(mode == request.mode, "a request reports under its own mode");
    FUZZ_CHECK(state == request.replied || state == request.blank || state == request.failed,
               "a request answers with its own codes");
    const bool delivered = !http.Posts().empty() && !transportError && status >= 200 && status <= 299;
    if (!delivered) {
        FUZZ_CHECK(state == request.failed && !text, "a failed post gives no reply");
        return 0;
    }
    if (state != request.replied) {
        FUZZ_CHECK(!text, "a blank reply gives no text");
        // Limited to the rows with separate blank and failed codes. For those, a delivered body
        // with any visible character has to be reported as replied.
        if (which < 3) FUZZ_CHECK(Trim(body).empty(), "only a blank reply counts as blank");
        return 0;
    }
    FUZZ_CHECK(text.has_value() && !Trim(*text).empty(), "a reply has text");
    switch (which) {
        case 3: {
            const std::optional<std::string> plain = fuzz::Decipher(body);
            // Compared without trimming, so white space inside the cipher text's plain form must
            // survive.
            FUZZ_CHECK(plain && *text == *plain, "connection data is the deciphered reply");
            break;
        }
        case 4:
            FUZZ_CHECK(*text == body, "the time reply comes as it came");
            break;
        default:
            FUZZ_CHECK(*text == Trim(body), "a reply is trimmed of white space");
            break;
    }
    return 0;
}
