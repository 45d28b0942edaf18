/*
 * Sends form posts over HTTPS with libcurl and collects each reply without blocking the caller.
 * StartPost checks the address, sets up a transfer and returns it; a failure at either step comes
 * back as an already finished transfer carrying the reason, so callers handle one kind of result.
 * After that the transfer advances only while Poll is called, with reply bytes arriving through
 * the write callback inside that call. When it ends, the outcome is stored once, the form body is
 * dropped and the handle is detached.
 */
#include "engine/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// The constructor and the static IsHttpsUrl both come through here, so an address can be checked
// before a client exists. The variable is removed before curl starts up and could act on it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        // libcurl writes every TLS session's secrets to the file this names, which would let anyone
        // who can read that file read the player's login and exchanges.
        ::unsetenv("SSLKEYLOGFILE");
        curl_global_init(CURL_GLOBAL_DEFAULT);
    });
}

// Curl treats length 0 as a request to measure the text itself, which for an empty string gives 0
// again. A failed escape yields empty text.
std::string Escape(const std::string& text) {
    // The handle argument of curl_easy_escape is unused by the libcurl we build against.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

// A transfer that ended before it began (a refused address or a curl set-up failure).
class FailedTransfer final : public HttpClient::Transfer {
public:
    explicit FailedTransfer(std::string error) : _error(std::move(error)) {}
    bool Poll() override { return true; }
    bool Done() const override { return true; }
    const std::string& TransportError() const override { return _error; }
    long Status() const override { return 0; }
    const std::string& Body() const override { return _body; }

private:
    std::string _error;
    std::string _body;
};

class CurlTransfer final : public HttpClient::Transfer {
public:
    CurlTransfer() : _multi(curl_multi_init()), _easy(curl_easy_init()) { _errorBuffer[0] = '\0'; }

    // The easy handle leaves the multi handle before either is destroyed, the order libcurl asks
    // for. After Finish the transfer is already detached and the first step is skipped.
    ~CurlTransfer() override {
        if (_multi && _easy && _attached) curl_multi_remove_handle(_multi, _easy);
        if (_easy) curl_easy_cleanup(_easy);
        if (_multi) curl_multi_cleanup(_multi);
    }

    // Curl holds pointers to this object, its form text and its error buffer, so the object must
    // keep its address for the whole transfer.
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Empty on success, else why the transfer could not be set up.
    std::string Begin(const HttpClient::PostRequest& request) {
        if (!_multi || !_easy) return "could not create a transfer";
        // CURLOPT_POSTFIELDS stores the pointer without copying the text, so the encoded body
        // lives in a member until Finish drops it.
        _form = CurlHttpClient::EncodeForm(request.fields);
        bool ok = true;
        // Each option is still attempted after a failure, since the argument is evaluated before
        // the call, but one failure keeps ok false. A TLS or protocol limit that curl rejects
        // therefore stops the request before it is sent.
        auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
        set(curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str()));
        set(curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "https"));
        set(curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https"));
        set(curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 0L));
        set(curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L));
        set(curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L));
        set(curl_easy_setopt(_easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2)));
        if (!request.caBundlePath.empty()) {
            // Trust exactly the configured bundle, not the system folder beside it.
            set(curl_easy_setopt(_easy, CURLOPT_CAINFO, request.caBundlePath.c_str()));
            set(curl_easy_setopt(_easy, CURLOPT_CAPATH, nullptr));
        }
        // Loopback never goes through a proxy from the environment.
        set(curl_easy_setopt(_easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1"));
        // Curl reads a total timeout of 0 as no limit, so zero and negative values become 1 ms,
        // which ends the transfer almost at once.
        const long timeoutMs = request.timeout.count() > 0 ? static_cast<long>(request.timeout.count()) : 1L;
        set(curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, timeoutMs));
        set(curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs));
        set(curl_easy_setopt(_easy, CURLOPT_POST, 1L));
        set(curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_form.size())));
        set(curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _form.c_str()));
        set(curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnWrite));
        set(curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this));
        set(curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorBuffer));
        set(curl_easy_setopt(_easy, CURLOPT_USERAGENT, "TollvaleQuest"));
        if (!ok) return "could not configure the transfer";
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) return "could not start the transfer";
        _attached = true;
        return {};
    }

    // Does whatever work is ready and returns; true means the outcome is final. Call it
    // repeatedly, for example once a frame. Further calls after the end change nothing.
    bool Poll() override {
        if (_done) return true;
        int running = 0;
        if (curl_multi_perform(_multi, &running) != CURLM_OK) {
            Finish("the transfer broke off");
            return true;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg != CURLMSG_DONE || message->easy_handle != _easy) continue;
            // The result is copied out first because Finish removes the handle, after which the
            // message may no longer be read.
            const CURLcode result = message->data.result;
            if (result == CURLE_OK) {
                // Any HTTP status counts as a completed transfer: a 404 leaves TransportError
                // empty and Status at 404, so callers must check both.
                curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &_status);
                Finish({});
            } else if (_tooLarge) {
                // Curl reports a refused write only as a general write error; the flag set in
                // OnWrite lets the caller see the real reason.
                Finish("the reply is too large");
            } else {
                // The error buffer names hosts and reasons only; the request's content never reaches it.
                Finish(_errorBuffer[0] != '\0' ? std::string(_errorBuffer) : std::string(curl_easy_strerror(result)));
            }
        }
        return _done;
    }

    bool Done() const override { return _done; }
    const std::string& TransportError() const override { return _error; }
    long Status() const override { return _status; }
    const std::string& Body() const override { return _body; }

private:
    static size_t OnWrite(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<CurlTransfer*>(self);
        const size_t bytes = size * count;
        // The limit itself is allowed. With 1,048,000 bytes held, a chunk of 576 reaches 1,048,576
        // and is kept, while one of 577 is refused whole. Returning a count other than the one
        // offered makes curl abort the transfer.
        if (transfer->_body.size() + bytes > CurlHttpClient::MaxReplyBytes) {
            transfer->_tooLarge = true;
            return 0;
        }
        transfer->_body.append(data, bytes);
        return bytes;
    }

    // An empty error means success and keeps the status and body.
    void Finish(std::string error) {
        _error = std::move(error);
        if (!_error.empty()) {
            // A reply cut short is no reply: nothing half-read is handed on.
            _status = 0;
            _body.clear();
        }
        _done = true;
        _form.clear();
        _form.shrink_to_fit();
        if (_attached) {
            curl_multi_remove_handle(_multi, _easy);
            _attached = false;
        }
    }

    CURLM* _multi;
    CURL* _easy;
    bool _attached = false;
    bool _done = false;
    bool _tooLarge = false;
    long _status = 0;
    std::string _form;
    std::string _body;
    std::string _error;
    char _errorBuffer[CURL_ERROR_SIZE];
};

}  // namespace

CurlHttpClient::CurlHttpClient() {
    InitCurlOnce();
}

std::unique_ptr<HttpClient::Transfer> CurlHttpClient::StartPost(PostRequest request) {
    // Curl's own protocol setting would also refuse other schemes, but checking here gives a clear
    // reason before any handle is made.
    if (!IsHttpsUrl(request.url)) return std::make_unique<FailedTransfer>("only https addresses are allowed");
    auto transfer = std::make_unique<CurlTransfer>();
    std::string error = transfer->Begin(request);
    if (!error.empty()) return std::make_unique<FailedTransfer>(std::move(error));
    return transfer;
}

// The fields a = "x&y" and b = "1 2" become "a=x%26y&b=1%202". Order and duplicate names are kept,
// and no fields give an empty body.
std::string CurlHttpClient::EncodeForm(const std::vector<FormField>& fields) {
    std::string out;
    for (const FormField& field : fields) {
        if (!out.empty()) out += '&';
        out += Escape(field.name);
        out += '=';
        out += Escape(field.value);
    }
    return out;
}

// Curl's own URL parser decides, so the check and the transfer read an address alike. With flags 0
// no scheme is guessed, and an address without one fails.
bool CurlHttpClient::IsHttpsUrl(const std::string& url) {
    InitCurlOnce();
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    bool ok = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            std::string lower(scheme);
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            ok = lower == "https" && host[0] != '\0';
        }
        // Either pointer may still be null when a lookup failed; curl_free accepts that.
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return ok;
}

}  // namespace engine
