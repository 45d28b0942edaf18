#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

// A stand-in for the platform's server, for tests and for trying the coin exchange by hand. It serves
// HTTPS on loopback only, keeps accounts with stored coins in memory, and answers the login, send and
// receive form posts the game makes:
//
//   StandinServer server({certs->CertPath(), certs->KeyPath(), salt});
//   server.AddAccount("mira", "s3cret", 1000);
//   if (!server.Start()) ... server.Error();
//   server.BaseUrl();   // "https://127.0.0.1:<port>"
//   server.SetFault(StandinServer::Fault::NotJson);
//
// Every request must carry the fields "mode", "head", "body", "check"; "check" must be the MD5 check
// value of the body (followed by the account's session token for send and receive) and the salt. A
// failed check, a send or receive without a session, or a malformed form is refused with HTTP 403 or
// 400. Fault switches stay set until changed: those that replace the reply move no coins; a spaced or
// a late reply is the normal one, coins moved, even when the client has given up waiting.
class StandinServer {
public:
    enum class Fault {
        None,
        BlankReply,      // HTTP 200 with only white space
        SpacedReply,     // the normal reply with white space around it
        NotJson,         // HTTP 200 with a text that is not JSON
        OtherStatus,     // a reply whose ConnectStatus is neither 200 nor 201
        HttpError,       // HTTP 500
        Delay,           // the normal reply, after the set delay
        DropConnection,  // the connection is cut without a reply
    };

    struct Options {
        std::string certPath;
        std::string keyPath;
        std::string salt;
        std::string host = "127.0.0.1";  // loopback only: "127.0.0.1" or "::1"
        int port = 0;                    // 0 takes any free port
    };

    // One request as it arrived, for tests to inspect (held in memory only).
    struct ReceivedRequest {
        std::string path;
        std::string rawBody;
        std::vector<std::pair<std::string, std::string>> fields;  // decoded, in the order sent
        bool checkAccepted = false;
    };

    explicit StandinServer(Options options);
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Binds and starts serving on a thread of its own; false (with Error()) when it cannot.
    bool Start();
    void Stop();
    const std::string& Error() const { return _error; }
    int Port() const { return _port; }
    std::string BaseUrl() const;

    void AddAccount(const std::string& userId, const std::string& password, int storedCoins);
    std::optional<int> StoredCoins(const std::string& userId) const;
    // The token of the account's current session; empty before its first login.
    std::string SessionToken(const std::string& userId) const;
    void SetFault(Fault fault, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    std::vector<ReceivedRequest> Requests() const;
    void ClearRequests();

    static std::optional<Fault> FaultByName(std::string_view name);
    static const std::vector<std::string_view>& FaultNames();
    // MD5 of text followed by salt, as 32 lower-case hexadecimal digits.
    static std::string CheckValue(std::string_view text, std::string_view salt);

private:
    struct Account {
        std::string password;
        long long storedCoins = 0;
        std::string sessionToken;
    };
    struct Reply {
        int httpStatus = 200;
        std::string body;
        bool drop = false;
    };

    void Handle(const std::string& mode, const httplib::Request& request, httplib::Response& response);
    Reply Answer(const std::string& mode, const std::string& path, const std::string& rawBody);
    Reply Login(const std::string& body);
    Reply Transfer(const std::string& mode, const std::string& body);
    bool WaitOrStop(std::chrono::milliseconds delay);

    Options _options;
    std::string _error;
    int _port = 0;
    std::unique_ptr<httplib::SSLServer> _server;
    std::thread _thread;

    mutable std::mutex _mutex;
    std::condition_variable _stopSignal;
    bool _stopping = false;
    std::map<std::string, Account> _accounts;
    Fault _fault = Fault::None;
    std::chrono::milliseconds _delay{0};
    std::vector<ReceivedRequest> _requests;
};
