// tollvale-standin: the platform's stand-in server, started by hand to try the coin exchange.
//
//   tollvale-standin [--port 8443] [--host 127.0.0.1|::1] [--cert-dir DIR] [--config FILE] [--salt TEXT]
//                    [--account ID:PASSWORD:COINS]... [--fault NAME] [--delay-ms N]
//
// It makes a fresh test certificate authority and server certificate in DIR, prints the CA bundle to
// configure in the game (TV_CA_BUNDLE), and serves until interrupted. The check-value salt is the
// game's own setting: --salt, else TV_CHECK_VALUE_SALT, else "checkValueSalt" of the configuration file
// (TV_CONFIG_FILE, else assets/config/development.json). Without --account it offers one account,
// "player1" / "password1" with 1000 stored coins.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "StandinServer.h"
#include "TestCertificates.h"

namespace {

// Shared by the signal handler and the wait loop at the end of main. sig_atomic_t is a type a
// handler may write safely, and volatile makes the loop read it again on each pass.
volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) {
    stopRequested = 1;
}

struct AccountArg {
    std::string id;
    std::string password;
    int coins = 0;
};

// Splits at the first and the last colon, so a password may hold colons but an id may not:
// "a:b:c:5" gives id "a", password "b:c" and 5 coins. An empty id is refused, an empty password is
// not. The id and password are filled in before the coins are checked, so use out only after true.
bool ParseAccount(const std::string& text, AccountArg& out) {
    const size_t first = text.find(':');
    const size_t last = text.rfind(':');
    if (first == std::string::npos || first == last || first == 0) return false;
    out.id = text.substr(0, first);
    out.password = text.substr(first + 1, last - first - 1);
    char* end = nullptr;
    const long coins = std::strtol(text.c_str() + last + 1, &end, 10);
    // Refuses trailing text ("10x"), a missing number (end has not moved) and negative counts. The
    // upper bound is the largest 32-bit int, which keeps the cast below from changing the value.
    if (*end != '\0' || end == text.c_str() + last + 1 || coins < 0 || coins > 2147483647L) return false;
    out.coins = static_cast<int>(coins);
    return true;
}

// An unreadable file, broken JSON, or a key that is absent or not a string all give an empty
// result, which main reports as a missing salt. Passing false to parse makes bad JSON a discarded
// value instead of an exception.
std::string SaltFromConfig(const std::string& path) {
    std::ifstream file(path);
    if (!file) return {};
    std::stringstream text;
    text << file.rdbuf();
    const nlohmann::json config = nlohmann::json::parse(text.str(), nullptr, false);
    if (config.is_discarded() || !config.is_object()) return {};
    auto it = config.find("checkValueSalt");
    return it != config.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns the exit code 2 so that main can end with "return Usage(...)"; certificate and start
// failures exit with 1 instead.
int Usage(const char* problem) {
    std::fprintf(stderr, "tollvale-standin: %s\n", problem);
    std::fprintf(
        stderr,
        "usage: tollvale-standin [--port N] [--host 127.0.0.1|::1] [--cert-dir DIR] [--config FILE] [--salt TEXT]\n"
        "                        [--account ID:PASSWORD:COINS]... [--fault NAME] [--delay-ms N]\n"
        "faults:");
    for (auto name : StandinServer::FaultNames())
        std::fprintf(stderr, " %.*s", static_cast<int>(name.size()), name.data());
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    StandinServer::Options options;
    options.port = 8443;
    std::string certDir = "build/standin-certs";
    std::vector<AccountArg> accounts;
    StandinServer::Fault fault = StandinServer::Fault::None;
    long delayMs = 0;
    std::string configPath = "assets/config/development.json";
    // A variable that is set but empty counts as unset.
    if (const char* path = std::getenv("TV_CONFIG_FILE"); path && *path) configPath = path;
    std::string salt;
    if (const char* value = std::getenv("TV_CHECK_VALUE_SALT"); value && *value) salt = value;

    // Runs after the environment is read, so arguments win. Each option takes the next word as its
    // value through ++i; an option left last without one falls through to the final else.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            options.port = std::atoi(argv[++i]);
            // atoi gives 0 for text without a leading number, so this range check refuses that
            // too.
            if (options.port <= 0 || options.port > 65535) return Usage("--port needs a number from 1 to 65535");
        } else if (arg == "--host" && hasValue) {
            options.host = argv[++i];
        } else if (arg == "--cert-dir" && hasValue) {
            certDir = argv[++i];
        } else if (arg == "--config" && hasValue) {
            configPath = argv[++i];
        } else if (arg == "--salt" && hasValue) {
            salt = argv[++i];
        } else if (arg == "--account" && hasValue) {
            AccountArg account;
            if (!ParseAccount(argv[++i], account)) return Usage("--account needs ID:PASSWORD:COINS");
            accounts.push_back(account);
        } else if (arg == "--fault" && hasValue) {
            auto named = StandinServer::FaultByName(argv[++i]);
            if (!named) return Usage("unknown fault");
            fault = *named;
        } else if (arg == "--delay-ms" && hasValue) {
            delayMs = std::atol(argv[++i]);
            if (delayMs < 0) return Usage("--delay-ms needs a number of milliseconds");
        } else {
            return Usage(("unknown or incomplete argument " + arg).c_str());
        }
    }
    // Waits until all arguments are read, so --config works in any position. The file is consulted
    // only when the salt is still empty.
    options.salt = salt.empty() ? SaltFromConfig(configPath) : salt;
    if (options.salt.empty())
        return Usage("no check-value salt (--salt, TV_CHECK_VALUE_SALT or the configuration file)");
    if (accounts.empty()) accounts.push_back({"player1", "password1", 1000});

    // The host is among the names so that a client connecting to it finds it in the certificate.
    auto certs = TestCertificates::MakeIn(certDir, {options.host, "localhost"});
    if (!certs) {
        std::fprintf(stderr, "tollvale-standin: %s\n", TestCertificates::LastError().c_str());
        return 1;
    }
    options.certPath = certs->CertPath();
    options.keyPath = certs->KeyPath();
    StandinServer server(options);
    // Accounts and fault are set before Start, so they are in place for the first request.
    for (const AccountArg& account : accounts) server.AddAccount(account.id, account.password, account.coins);
    server.SetFault(fault, std::chrono::milliseconds(delayMs));

    // Without this, writing to a connection the client has closed could end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (!server.Start()) {
        std::fprintf(stderr, "tollvale-standin: %s\n", server.Error().c_str());
        return 1;
    }
    std::printf("stand-in server at %s\nCA bundle: %s\naccounts:", server.BaseUrl().c_str(), certs->CaPath().c_str());
    for (const AccountArg& account : accounts) std::printf(" %s (%d coins)", account.id.c_str(), account.coins);
    std::printf("\nCtrl-C stops it.\n");
    // Output to a pipe or file is buffered, so without the flush these lines could stay unseen
    // while the loop waits.
    std::fflush(stdout);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Stopping happens here, not in the handler, which may do very little safely.
    server.Stop();
    return 0;
}
