/*
 * Runs the libcurl client against an HTTPS server that the tests start on this machine, with
 * certificates made for each run. The fixture prepares certificates, server and account; the usual
 * path is then StartPost, Poll until the transfer is done, and only after that a look at transport
 * error, status and body. The two kinds of failure stay apart: a transport error goes with status
 * 0 and an empty body, while an HTTP error status leaves the transport error empty. Form encoding
 * and the address check need no server, and the key log test runs in a child process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "StandinServer.h"
#include "TestCertificates.h"
#include "engine/platform/CurlHttpClient.h"
#include "support/TempFolder.h"

namespace {

using engine::CurlHttpClient;
using engine::HttpClient;
using namespace std::chrono_literals;

constexpr char Salt[] = "salt_0123x";
constexpr char LoginPath[] = "/v1/gameCenter/login";

// Polls like a frame loop would, a bounded number of times.
bool PollUntilDone(HttpClient::Transfer& transfer) {
    // 3000 rounds of at least 5 ms give a transfer 15 seconds or more, well past the 5 second
    // time-out the requests here carry at most. A transfer that never finishes therefore fails its
    // test instead of hanging the run.
    for (int frame = 0; frame < 3000; ++frame) {
        if (transfer.Poll()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

std::vector<HttpClient::FormField> LoginForm(const std::string& password) {
    // The password goes into the JSON unescaped, so it must not contain a quote or a backslash.
    // The check value is computed over this exact text with the salt the server was given, so the
    // body has to be complete before it is signed.
    const std::string body = R"({"UserID":"mira","UserPW":")" + password + R"(","IngameCoin":5})";
    return {{"mode", "GameLoginData"},
            {"head", R"({"OsType":"2"})"},
            {"body", body},
            {"check", StandinServer::CheckValue(body, Salt)}};
}

class CurlHttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        // The certificates come first because the server options take their file paths. A failed
        // ASSERT in SetUp keeps the test body from running, so the tests may use both pointers
        // without checking them.
        _certs = TestCertificates::Make({"127.0.0.1", "localhost"});
        ASSERT_TRUE(_certs) << TestCertificates::LastError();
        _server = std::make_unique<StandinServer>(StandinServer::Options{_certs->CertPath(), _certs->KeyPath(), Salt});
        // The password holds characters that mean something in a form body (&, =, +, % and a
        // space) and one outside ASCII. The tests spell that last one as the bytes \xC3\xBC, its
        // UTF-8 form, so a login only succeeds if each byte survives encoding and decoding.
        _server->AddAccount("mira", "p&ss=w+rd %ü", 40);
        ASSERT_TRUE(_server->Start()) << _server->Error();
    }

    HttpClient::PostRequest Request(std::vector<HttpClient::FormField> fields, std::string ca = {}) {
        // An empty ca selects the authority that issued the fixture server's certificate.
        return {_server->BaseUrl() + LoginPath, std::move(fields), ca.empty() ? _certs->CaPath() : ca, 5s};
    }

    // Members are destroyed in reverse order, so the client goes first, then the server, and the
    // certificate files outlive both.
    std::unique_ptr<TestCertificates> _certs;
    std::unique_ptr<StandinServer> _server;
    CurlHttpClient _client;
};

TEST(CurlHttpClientForm, EveryFieldIsPercentEncoded) {
    struct Case {
        std::vector<HttpClient::FormField> fields;
        std::string wire;
    };
    // A value must not be able to add a field of its own: "x&check=0" travels as x%26check%3D0. A
    // space becomes %20 and a real plus %2B, so the two cannot be confused. Encoding works on
    // bytes, so \xC3\xBC turns into %C3%BC, and names are encoded just like values.
    const std::vector<Case> cases{
        {{}, ""},
        {{{"mode", "GameLoginData"}}, "mode=GameLoginData"},
        {{{"a", "x&check=0"}, {"b", "1+1=2"}}, "a=x%26check%3D0&b=1%2B1%3D2"},
        {{{"pw", "100% sure"}}, "pw=100%25%20sure"},
        {{{"body", R"({"k":"/\"})"}}, "body=%7B%22k%22%3A%22%2F%5C%22%7D"},
        {{{"name", "\xC3\xBC\xE6\x97\xA5"}}, "name=%C3%BC%E6%97%A5"},
        {{{"safe", "AZaz09-._~"}, {"empty", ""}}, "safe=AZaz09-._~&empty="},
        {{{"k&=", "v"}}, "k%26%3D=v"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurlHttpClient::EncodeForm(c.fields), c.wire);
}

TEST(CurlHttpClientForm, OnlyHttpsAddressesCount) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://127.0.0.1:8443/v1/gameCenter/login", true},
        {"HTTPS://example.org", true},
        {"http://127.0.0.1:8443/v1/gameCenter/login", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"127.0.0.1:8443/v1", false},
        {"", false},
        {"https://", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(CurlHttpClient::IsHttpsUrl(url), ok) << url;
}

TEST_F(CurlHttpClientTest, PostsTheFieldsInOrderExactlyAsEncoded) {
    const auto fields = LoginForm("p&ss=w+rd %\xC3\xBC");
    auto transfer = _client.StartPost(Request(fields));
    ASSERT_TRUE(PollUntilDone(*transfer));
    ASSERT_EQ(transfer->TransportError(), "");
    EXPECT_EQ(transfer->Status(), 200);
    EXPECT_NE(transfer->Body().find(R"("ConnectStatus":200)"), std::string::npos) << "password must arrive intact";

    const auto received = _server->Requests();
    ASSERT_EQ(received.size(), 1u);
    // Comparing the raw body pins the bytes on the wire; the loop below then checks that the
    // server decodes them back to the same names and values in the same order.
    EXPECT_EQ(received[0].rawBody, CurlHttpClient::EncodeForm(fields));
    // This has to be fatal, because the loop indexes the received fields by the number of fields
    // sent.
    ASSERT_EQ(received[0].fields.size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(received[0].fields[i].first, fields[i].name);
        EXPECT_EQ(received[0].fields[i].second, fields[i].value);
    }
    EXPECT_TRUE(received[0].checkAccepted);
}

TEST_F(CurlHttpClientTest, UnverifiableServersGiveATransportError) {
    // Each case gets one thing wrong. This certificate names the right host but only lends its
    // authority to the first case, while the second case trusts the right authority and fails on
    // the host name alone.
    auto otherAuthority = TestCertificates::Make({"127.0.0.1"});
    auto wrongName = TestCertificates::Make({"elsewhere.invalid"});
    ASSERT_TRUE(otherAuthority && wrongName);
    StandinServer misnamed({wrongName->CertPath(), wrongName->KeyPath(), Salt});
    ASSERT_TRUE(misnamed.Start()) << misnamed.Error();

    struct Case {
        const char* what;
        std::string url;
        std::string ca;
    };
    const std::vector<Case> cases{
        {"certificate of an authority that is not trusted", _server->BaseUrl() + LoginPath, otherAuthority->CaPath()},
        {"certificate for another host name", misnamed.BaseUrl() + LoginPath, wrongName->CaPath()},
        {"missing CA bundle", _server->BaseUrl() + LoginPath, _certs->Folder() + "/missing.pem"},
    };
    for (const Case& c : cases) {
        auto transfer = _client.StartPost({c.url, LoginForm("x"), c.ca, 5s});
        ASSERT_TRUE(PollUntilDone(*transfer)) << c.what;
        EXPECT_NE(transfer->TransportError(), "") << c.what;
        EXPECT_EQ(transfer->Status(), 0) << c.what;
        EXPECT_EQ(transfer->Body(), "") << c.what;
    }
    // Verification fails before the form is sent, so neither server may have seen a request, and
    // with it a password.
    EXPECT_TRUE(_server->Requests().empty());
    EXPECT_TRUE(misnamed.Requests().empty());
}

TEST_F(CurlHttpClientTest, OtherSchemesAreRefusedBeforeAnyConnection) {
    // The address uses the port the server really listens on, so an attempted connection would
    // find something there.
    const std::string plain = "http://127.0.0.1:" + std::to_string(_server->Port()) + LoginPath;
    auto transfer = _client.StartPost({plain, LoginForm("x"), _certs->CaPath(), 5s});
    // The transfer is already done when StartPost returns, before any Poll, and polling a finished
    // transfer keeps answering true.
    EXPECT_TRUE(transfer->Done());
    EXPECT_EQ(transfer->TransportError(), "only https addresses are allowed");
    EXPECT_TRUE(transfer->Poll());
    EXPECT_TRUE(_server->Requests().empty());
}

TEST_F(CurlHttpClientTest, BrokenTransfersEndWithAnErrorAndNoReply) {
    struct Case {
        const char* what;
        StandinServer::Fault fault;
        std::chrono::milliseconds timeout;
    };
    // The server holds its reply for 10 s against a time-out of 300 ms, so the first case must end
    // by time-out. The second keeps 5 s, which leaves room for the dropped connection to be
    // noticed first.
    const std::vector<Case> cases{
        {"reply later than the time-out", StandinServer::Fault::Delay, 300ms},
        {"connection dropped", StandinServer::Fault::DropConnection, 5s},
    };
    for (const Case& c : cases) {
        _server->SetFault(c.fault, 10s);
        auto request = Request(LoginForm("p&ss=w+rd %\xC3\xBC"));
        request.timeout = c.timeout;
        auto transfer = _client.StartPost(std::move(request));
        ASSERT_TRUE(PollUntilDone(*transfer)) << c.what;
        EXPECT_NE(transfer->TransportError(), "") << c.what;
        EXPECT_EQ(transfer->Status(), 0) << c.what;
        EXPECT_EQ(transfer->Body(), "") << c.what;
    }
}

TEST_F(CurlHttpClientTest, HttpErrorStatusIsReportedWithoutTransportError) {
    _server->SetFault(StandinServer::Fault::HttpError);
    auto transfer = _client.StartPost(Request(LoginForm("x")));
    ASSERT_TRUE(PollUntilDone(*transfer));
    // A 500 is still a complete reply, so the exchange itself counts as having worked.
    EXPECT_EQ(transfer->TransportError(), "");
    EXPECT_EQ(transfer->Status(), 500);
}

TEST_F(CurlHttpClientTest, AnAbandonedTransferCanBeDestroyedMidway) {
    _server->SetFault(StandinServer::Fault::Delay, 10s);
    auto transfer = _client.StartPost(Request(LoginForm("x")));
    // Twenty polls without a pause take far less than the 10 s delay, so the transfer is still
    // under way when it is destroyed.
    for (int frame = 0; frame < 20; ++frame) transfer->Poll();
    transfer.reset();
    _server->SetFault(StandinServer::Fault::None);
    // The same client has to stay usable after losing a transfer midway.
    auto next = _client.StartPost(Request(LoginForm("p&ss=w+rd %\xC3\xBC")));
    ASSERT_TRUE(PollUntilDone(*next));
    EXPECT_EQ(next->Status(), 200);
}

// Runs in a fresh process (the death-test child), since libcurl reads the variable when it starts.
TEST(CurlHttpClientSecrets, TlsSecretsNeverReachAKeyLogFile) {
    // The other style, "fast", only forks, and the child would inherit whatever libraries had
    // already started in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 is success, 1 a key log file, 2 a server that did
    // not start, 3 a failed transfer. _Exit runs no destructors, so the inner block ends first and
    // lets the temporary folder be removed.
    EXPECT_EXIT(
        {
            int code = 0;
            {
                support::TempFolder folder;
                const std::filesystem::path keyLog = folder.Path() / "keys.log";
                ::setenv("SSLKEYLOGFILE", keyLog.c_str(), 1);
                auto certs = TestCertificates::Make({"127.0.0.1"});
                StandinServer server({certs->CertPath(), certs->KeyPath(), Salt});
                server.AddAccount("mira", "pw", 1);
                if (!server.Start()) {
                    code = 2;
                } else {
                    CurlHttpClient client;
                    auto transfer = client.StartPost(
                        {server.BaseUrl() + LoginPath, LoginForm("pw"), certs->CaPath(), std::chrono::seconds(5)});
                    // Without a completed transfer there may have been no TLS handshake, and the
                    // absence of a key log would prove nothing.
                    if (!PollUntilDone(*transfer) || !transfer->TransportError().empty()) code = 3;
                    // Checked last, so a key log file is reported even when the transfer failed as
                    // well.
                    if (std::filesystem::exists(keyLog)) code = 1;
                    server.Stop();
                }
            }
            std::_Exit(code);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
