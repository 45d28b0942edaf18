/*
 * Each post arrives on a thread of the HTTP library and goes to Handle, which waits out a set
 * delay and then calls Answer under _mutex. Answer records the request, checks its form, its check
 * value and its session, applies a set fault, and otherwise passes the body to Login or Transfer.
 * Login issues the session token that later transfers must mix into their check value, so it has
 * to come first. Accounts, fault, delay, recorded requests and the stopping flag are shared
 * between those threads and the test's calls, all under the one mutex. Start and Stop own the
 * listening thread.
 */
#include "StandinServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <array>
#include <climits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The first text is also what the form's "mode" field must hold; Answer refuses a post whose mode
// belongs to another path.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Paths{{
    {"GameLoginData", "/v1/gameCenter/login"},
    {"ExchangeSendData", "/v1/gameCenter/TollvaleQuest/send"},
    {"ExchangeReceiveData", "/v1/gameCenter/TollvaleQuest/receive"},
}};

// Answer compares position by position, so the right fields in another order are refused as well.
constexpr std::array<std::string_view, 4> FieldOrder{"mode", "head", "body", "check"};

// FaultByName and FaultNames both read this table, so the names offered and the names accepted
// cannot drift apart. The views point at string literals and stay valid for the whole run.
const std::vector<std::pair<std::string_view, StandinServer::Fault>>& FaultTable() {
    using F = StandinServer::Fault;
    static const std::vector<std::pair<std::string_view, F>> table{
        {"none", F::None},        {"blank", F::BlankReply},         {"spaced", F::SpacedReply},
        {"not-json", F::NotJson}, {"other-status", F::OtherStatus}, {"http-error", F::HttpError},
        {"delay", F::Delay},      {"drop", F::DropConnection},
    };
    return table;
}

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form decoding: "+" is a space and "%XX" a byte; a broken escape fails.
std::optional<std::string> Decode(std::string_view text) {
    // For example, "a%2Bb+c" becomes "a+b c".
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" has size 2 and fails (0 + 2 >= 2), while
            // "%41" has size 3 and gives 4 * 16 + 1 = 65, the letter A.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            // Skips the two digits; the loop's own step then passes the percent sign's place.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::vector<std::pair<std::string, std::string>>> ParseForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    // Without this, the loop below would turn an empty body into one field with an empty name.
    if (body.empty()) return fields;
    size_t start = 0;
    // The comparison includes the end, so "a=1&" yields a second, empty field after the ampersand.
    // That makes a stray separator count against the field total in Answer.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view pair = body.substr(start, end - start);
        const size_t equals = pair.find('=');
        auto name = Decode(pair.substr(0, equals));
        // Only the first "=" splits: "a=b=c" has the value "b=c". A field without one gets an
        // empty value, and substr(0, npos) above takes the whole text as its name.
        auto value = Decode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
        start = end + 1;
    }
    return fields;
}

// A 32-bit integer member, or nothing when it is missing, not integral or out of range.
std::optional<long long> IntMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    // The JSON library keeps parsed non-negative integers as unsigned. They are compared while
    // still unsigned, since a value above the long long range would change in the cast.
    if (it->is_number_unsigned()) {
        const auto value = it->get<unsigned long long>();
        if (value > static_cast<unsigned long long>(INT_MAX)) return std::nullopt;
        return static_cast<long long>(value);
    }
    const auto value = it->get<long long>();
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return value;
}

std::optional<std::string> TextMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Turns 16 random bytes into 32 digits, high half first, so byte 0x3F gives "3f". When the random
// source fails the token is empty, which Answer treats as no session.
std::string FreshToken() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return {};
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

}  // namespace

StandinServer::StandinServer(Options options) : _options(std::move(options)) {}

StandinServer::~StandinServer() {
    Stop();
}

bool StandinServer::Start() {
    // A second call while serving changes nothing and keeps the port.
    if (_server) return true;
    // The text is compared as written, so "localhost" is refused too.
    if (_options.host != "127.0.0.1" && _options.host != "::1") {
        _error = "the stand-in serves on loopback only (127.0.0.1 or ::1)";
        return false;
    }
    _server = std::make_unique<httplib::SSLServer>(_options.certPath.c_str(), _options.keyPath.c_str());
    if (!_server->is_valid()) {
        _error = "could not load the server certificate or key";
        // Start and Stop take a non-null _server to mean a server with a listening thread, so each
        // failure path has to clear it.
        _server.reset();
        return false;
    }
    // One request per connection, and no connection lingers once a test is done with it.
    _server->set_keep_alive_max_count(1);
    _server->set_read_timeout(std::chrono::seconds(5));
    _server->set_write_timeout(std::chrono::seconds(5));
    for (const auto& [mode, path] : Paths) {
        // A copy for the handler to capture by value, as the handler is called long after this
        // loop has ended.
        const std::string modeText(mode);
        _server->Post(std::string(path),
                      [this, modeText](const httplib::Request& request, httplib::Response& response) {
                          Handle(modeText, request, response);
                      });
    }
    if (_options.port == 0) {
        _port = _server->bind_to_any_port(_options.host);
    } else {
        // Brings both ways of binding to one result: the port in use, or a value that is not
        // positive on failure.
        _port = _server->bind_to_port(_options.host, _options.port) ? _options.port : -1;
    }
    if (_port <= 0) {
        _error = "could not bind to " + _options.host + " port " + std::to_string(_options.port);
        _server.reset();
        _port = 0;
        return false;
    }
    {
        // Stop leaves the flag set. It is cleared before the thread starts, or delayed replies
        // after a restart would be cut short at once.
        std::lock_guard lock(_mutex);
        _stopping = false;
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop that comes before the listening loop runs would be lost and leave the thread waiting for
    // a connection forever, so Start returns only once the loop runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!_server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Does nothing when no server runs, so the destructor may follow an explicit Stop. Accounts and
// recorded requests are kept and can still be read afterwards.
void StandinServer::Stop() {
    if (!_server) return;
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex that WaitOrStop waits with, so a handler cannot test the flag, miss
        // the signal and sleep on.
        _stopping = true;
    }
    // Delayed handlers are woken before the join below, which would otherwise last until their
    // delay had run out.
    _stopSignal.notify_all();
    _server->stop();
    if (_thread.joinable()) _thread.join();
    // Comes after the join, because the listening thread uses _server until it returns.
    _server.reset();
}

std::string StandinServer::BaseUrl() const {
    // An IPv6 address needs brackets in a URL, or its colons would run into the port.
    const std::string host = _options.host == "::1" ? "[::1]" : _options.host;
    return "https://" + host + ":" + std::to_string(_port);
}

void StandinServer::AddAccount(const std::string& userId, const std::string& password, int storedCoins) {
    std::lock_guard lock(_mutex);
    // Replaces the whole account, so adding a user again also ends the session and the game must
    // log in anew.
    _accounts[userId] = Account{password, storedCoins, {}};
}

std::optional<int> StandinServer::StoredCoins(const std::string& userId) const {
    std::lock_guard lock(_mutex);
    auto it = _accounts.find(userId);
    if (it == _accounts.end()) return std::nullopt;
    // The narrowing loses nothing: the balance starts as an int, and Transfer refuses a move that
    // would pass INT_MAX or take more than is stored.
    return static_cast<int>(it->second.storedCoins);
}

std::string StandinServer::SessionToken(const std::string& userId) const {
    std::lock_guard lock(_mutex);
    auto it = _accounts.find(userId);
    return it == _accounts.end() ? std::string() : it->second.sessionToken;
}

// The delay matters only with Fault::Delay. A request that is already waiting keeps the delay it
// read, but meets the new fault when Answer runs.
void StandinServer::SetFault(Fault fault, std::chrono::milliseconds delay) {
    std::lock_guard lock(_mutex);
    _fault = fault;
    _delay = delay;
}

std::vector<StandinServer::ReceivedRequest> StandinServer::Requests() const {
    std::lock_guard lock(_mutex);
    // Returns a copy, so requests that arrive later do not change what the caller holds.
    return _requests;
}

void StandinServer::ClearRequests() {
    std::lock_guard lock(_mutex);
    _requests.clear();
}

std::optional<StandinServer::Fault> StandinServer::FaultByName(std::string_view name) {
    for (const auto& [text, fault] : FaultTable()) {
        if (text == name) return fault;
    }
    return std::nullopt;
}

const std::vector<std::string_view>& StandinServer::FaultNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& entry : FaultTable()) out.push_back(entry.first);
        return out;
    }();
    return names;
}

std::string StandinServer::CheckValue(std::string_view text, std::string_view salt) {
    // Joined without a separator. Answer passes the body followed by the token, so the digest runs
    // over body, token and salt in that order.
    const std::string input = std::string(text) + std::string(salt);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 0x0F];
    }
    return out;
}

// True when the full delay has passed, false when Stop cut it short or had already begun. The
// mutex is released during the wait, so other requests and the test's calls go on.
bool StandinServer::WaitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock lock(_mutex);
    return !_stopSignal.wait_for(lock, delay, [this] { return _stopping; });
}

void StandinServer::Handle(const std::string& mode, const httplib::Request& request, httplib::Response& response) {
    Fault fault;
    std::chrono::milliseconds delay;
    {
        // The values are copied out and the lock is let go, because WaitOrStop and Answer's caller
        // below lock the same non-recursive mutex again.
        std::lock_guard lock(_mutex);
        fault = _fault;
        delay = _delay;
    }
    // A request cut short by Stop never reaches Answer, so it is not recorded and moves no coins.
    if (fault == Fault::Delay && !WaitOrStop(delay)) {
        response.status = 503;
        return;
    }
    Reply reply;
    {
        // Answer, Login and Transfer take no lock themselves and rely on this one. They must not
        // call public methods such as StoredCoins, which would lock the mutex a second time.
        std::lock_guard lock(_mutex);
        reply = Answer(mode, request.path, request.body);
    }
    if (reply.drop) {
        // Cut the connection under the TLS layer: the client sees it end with no reply at all.
        if (request.ssl) ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
        response.status = 500;
        return;
    }
    response.status = reply.httpStatus;
    // The type follows from the text itself: a blank reply or a refusal goes out as plain text,
    // while a spaced reply is still valid JSON.
    const bool json = nlohmann::json::accept(reply.body);
    response.set_content(reply.body, json ? "application/json" : "text/plain");
}

StandinServer::Reply StandinServer::Answer(const std::string& mode, const std::string& path,
                                           const std::string& rawBody) {
    // Recorded before any check, so refused requests can be inspected too. The reference stays
    // good because nothing else can add to the vector while the lock is held.
    ReceivedRequest& record = _requests.emplace_back();
    record.path = path;
    record.rawBody = rawBody;

    auto fields = ParseForm(rawBody);
    if (!fields) return {400, "bad form encoding"};
    record.fields = *fields;
    // An extra or repeated field already fails on the count.
    if (fields->size() != FieldOrder.size()) return {400, "the form needs mode, head, body and check"};
    for (size_t i = 0; i < FieldOrder.size(); ++i) {
        if ((*fields)[i].first != FieldOrder[i]) return {400, "the form needs mode, head, body and check"};
    }
    const std::string& sentMode = (*fields)[0].second;
    const std::string& head = (*fields)[1].second;
    const std::string& body = (*fields)[2].second;
    const std::string& check = (*fields)[3].second;
    if (sentMode != mode) return {400, "the mode does not match the path"};
    // With exceptions switched off, broken JSON gives a discarded value, which is tested below.
    const nlohmann::json headJson = nlohmann::json::parse(head, nullptr, false);
    const nlohmann::json bodyJson = nlohmann::json::parse(body, nullptr, false);
    if (headJson.is_discarded() || !headJson.is_object() || bodyJson.is_discarded() || !bodyJson.is_object()) {
        return {400, "head and body must be JSON objects"};
    }

    // Stays empty for a login, whose check value covers just the body and the salt.
    std::string token;
    Account* account = nullptr;
    if (mode != "GameLoginData") {
        if (auto userId = TextMember(bodyJson, "UserID")) {
            auto it = _accounts.find(*userId);
            if (it != _accounts.end()) account = &it->second;
        }
        if (account) token = account->sessionToken;
    }
    // Computed over the decoded body text as sent, not over the parsed JSON, so spacing and member
    // order count. An unknown user or one not logged in is checked with an empty token: a matching
    // value then gets "no session", any other "check value refused".
    record.checkAccepted = check == CheckValue(body + token, _options.salt);
    if (!record.checkAccepted) return {403, "check value refused"};
    if (mode != "GameLoginData" && (!account || token.empty())) return {403, "no session"};

    // Faults apply only to requests that passed the checks above; a bad one still gets its 400 or
    // 403. Returning here also skips Login, so no new token is issued.
    switch (_fault) {
        case Fault::BlankReply:
            return {200, " \r\n\t "};
        case Fault::NotJson:
            return {200, "<html><body>Service temporarily unavailable</body></html>"};
        case Fault::OtherStatus:
            return {200, Json{{"ConnectStatus", 500}}.dump()};
        case Fault::HttpError:
            return {500, "internal server error"};
        case Fault::DropConnection:
            // The status 0 is never sent, as Handle looks at `drop` first.
            return {0, {}, true};
        default:
            break;
    }
    Reply reply = mode == "GameLoginData" ? Login(body) : Transfer(mode, body);
    // White space around a JSON value is legal, so a client should still be able to parse this.
    if (_fault == Fault::SpacedReply && reply.httpStatus == 200) reply.body = " \n\t" + reply.body + "\r\n  ";
    return reply;
}

StandinServer::Reply StandinServer::Login(const std::string& body) {
    const nlohmann::json request = nlohmann::json::parse(body, nullptr, false);
    const auto userId = TextMember(request, "UserID");
    const auto password = TextMember(request, "UserPW");
    const auto ingameCoin = IntMember(request, "IngameCoin");
    if (!ingameCoin) return {400, "IngameCoin must be a 32-bit integer"};
    // A missing name, an unknown user and a wrong password all end in the same 201 reply.
    auto it = userId ? _accounts.find(*userId) : _accounts.end();
    if (it == _accounts.end() || !password || *password != it->second.password) {
        return {200, Json{{"ConnectStatus", 201}}.dump()};
    }
    Account& account = it->second;
    // Each login replaces the token, so check values made with the previous one are refused from
    // now on.
    account.sessionToken = FreshToken();
    Json reply;
    reply["ConnectStatus"] = 200;
    reply["UserID"] = *userId;
    reply["StoredCoin"] = account.storedCoins;
    // Sent back as received; the server keeps no in-game balance.
    reply["IngameCoin"] = *ingameCoin;
    reply["GameCorrectDoneSyncTime"] = 0;
    reply["SessionToken"] = account.sessionToken;
    return {200, reply.dump()};
}

StandinServer::Reply StandinServer::Transfer(const std::string& mode, const std::string& body) {
    const nlohmann::json request = nlohmann::json::parse(body, nullptr, false);
    const auto userId = TextMember(request, "UserID");
    const auto ingameCoin = IntMember(request, "IngameCoin");
    const auto exchangeCoin = IntMember(request, "ExchangeCoin");
    const auto stamp = IntMember(request, "GameCorrectDoneSyncTime");
    if (!userId || !ingameCoin || !exchangeCoin || !stamp) return {400, "the transfer body is incomplete"};
    // The lookup cannot fail, as Answer found this account from the same body under the same lock.
    Account& account = _accounts.at(*userId);

    const long long amount = *exchangeCoin;
    long long stored = account.storedCoins;
    long long ingame = *ingameCoin;
    // Zero and negative amounts are refused; a negative send would otherwise work as a receive.
    bool accepted = amount > 0;
    if (mode == "ExchangeSendData") {
        // The sums are made in long long, so they cannot overflow before the comparison. With 1000
        // stored and 300 in the game, sending 200 leaves 1200 and 100.
        accepted = accepted && amount <= ingame && stored + amount <= INT_MAX;
        if (accepted) {
            stored += amount;
            ingame -= amount;
        }
    } else {
        // The mirror case: with 1200 stored, asking for 1300 is refused and both balances stay as
        // they were.
        accepted = accepted && amount <= stored && ingame + amount <= INT_MAX;
        if (accepted) {
            stored -= amount;
            ingame += amount;
        }
    }
    if (accepted) account.storedCoins = stored;

    Json reply;
    reply["ConnectStatus"] = accepted ? 200 : 201;
    reply["UserID"] = *userId;
    reply["StoredCoin"] = account.storedCoins;
    reply["IngameCoin"] = accepted ? ingame : *ingameCoin;
    reply["GameCorrectDoneSyncTime"] = *stamp;
    reply["SessionToken"] = account.sessionToken;
    return {200, reply.dump()};
}
