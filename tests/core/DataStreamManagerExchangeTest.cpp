// The requests against the platform's stand-in, over real TLS on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DataStreamRequestFixture.h"
#include "StandinServer.h"
#include "TestCertificates.h"
#include "engine/platform/CurlHttpClient.h"

namespace {

using datastream_test::Message;
using datastream_test::Salt;
using Reply = GameConnectDataType::ExchangeTransferDoneDataStruct;
using Fault = StandinServer::Fault;
using namespace std::chrono_literals;

// Contains characters that have a meaning in a form body (&, =, +, % and space) and one outside
// ASCII, so a missing escape would change the fields or the password the server reads.
constexpr char Password[] = "p&ss=w+rd %\xC3\xBC";
constexpr char LoginWire[] =
    "mode=GameLoginData"
    "&head=%7B%22OsType%22%3A%222%22%2C%22Service%22%3A%22TollvaleQuest%22%2C%22MType%22%3A%222%22%2C"
    "%22AppVersion%22%3A%221.00.20%22%2C%22Cn%22%3A%223%22%7D"
    "&body=%7B%22UserID%22%3A%22mira%22%2C%22UserPW%22%3A%22p%26ss%3Dw%2Brd%20%25%5Cu00FC%22%2C"
    "%22IngameCoin%22%3A40%2C%22LastStageLevel%22%3A2%2C%22IsLastStage%22%3Atrue%2C%22StagePlayInfoList%22%3A%5B%5D%7D"
    "&check=3681c461799a9fdd9685aaeefeec727e";

// Runs real client and server together: the test thread steps the game's frames while the reply
// travels, so results are awaited over many frames and not expected after a fixed one.
class DataStreamManagerExchangeTest : public datastream_test::RequestFixture {
protected:
    // The order matters: the server needs the certificate paths, and its base address is read
    // after it has started. The account opens with 10 stored coins, the figure the coin sums below
    // build on. The last call fills the header, which LoginWire expects with its values set.
    void SetUp() override {
        _certs = TestCertificates::Make({"127.0.0.1", "localhost"});
        ASSERT_TRUE(_certs) << TestCertificates::LastError();
        _server = std::make_unique<StandinServer>(StandinServer::Options{_certs->CertPath(), _certs->KeyPath(), Salt});
        _server->AddAccount("mira", Password, 10);
        ASSERT_TRUE(_server->Start()) << _server->Error();
        Install(_server->BaseUrl(), _certs->CaPath(), 5, &_client);
        Data->SetInitDataStream("");
    }

    // Runs frames, as the game would, until one result arrives (or a bounded number have passed).
    Message Await() {
        // The pauses alone allow 3000 times 5 ms, or 15 seconds, which is longer than the 5 second
        // time-out set in SetUp. A request that times out can thus still deliver its result here.
        for (int frame = 0; frame < 3000 && Messages.empty(); ++frame) {
            Frame();
            if (Messages.empty()) std::this_thread::sleep_for(5ms);
        }
        EXPECT_EQ(Messages.size(), 1u);
        Message message = Messages.empty() ? Message{} : Messages.front();
        // Emptied so that the next call waits for its own result; a message left behind would end
        // that loop at once.
        Messages.clear();
        return message;
    }

    // Failures are recorded without ending the test, because a function that returns a value
    // cannot use ASSERT. A missing or unreadable text gives a default Reply, so the caller's
    // checks on its fields still run.
    Reply Read(const Message& message) {
        EXPECT_EQ(message.state, 501);
        auto reply = message.text ? JsonForm::Read<Reply>(*message.text) : std::nullopt;
        EXPECT_TRUE(reply) << message.text.value_or("(no text)");
        return reply.value_or(Reply{});
    }

    Reply LogIn(const std::string& password = Password) {
        Screen->StartRoutine("GameLoginData", Data->GameLoginData(Login(password)));
        return Read(Await());
    }

    // The ingameCoin argument is what the game claims to hold before the transfer; callers pass on
    // the figure from the previous reply to keep the sums in step.
    Message Exchange(bool send, int amount, int ingameCoin, const std::string& token) {
        auto record = Transfer(amount, ingameCoin);
        Screen->StartRoutine(send ? "ExchangeSendData" : "ExchangeReceiveData",
                             send ? Data->ExchangeSendData(record, token) : Data->ExchangeReceiveData(record, token));
        return Await();
    }

    // Members are destroyed in reverse order: the client first, then the server, then the
    // certificates whose paths the server was given.
    std::unique_ptr<TestCertificates> _certs;
    std::unique_ptr<StandinServer> _server;
    engine::CurlHttpClient _client;
};

TEST_F(DataStreamManagerExchangeTest, LoginSendAndReceiveMoveCoinsWithTheSessionToken) {
    const Reply login = LogIn();
    const auto requests = _server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/v1/gameCenter/login");
    EXPECT_EQ(requests[0].rawBody, LoginWire);
    EXPECT_TRUE(requests[0].checkAccepted);
    EXPECT_EQ(login.ConnectStatus.Get(), 200);
    EXPECT_EQ(login.UserID.Get(), "mira");
    EXPECT_EQ(login.StoredCoin.Get(), 10);
    EXPECT_EQ(login.IngameCoin.Get(), 40);
    ASSERT_TRUE(login.SessionToken.IsSet());
    EXPECT_EQ(login.SessionToken.Get(), _server->SessionToken("mira"));

    // Sending 15 moves coins from the game to the store: 10 + 15 = 25 stored, and 40 - 15 = 25
    // left in the game.
    const Reply sent = Read(Exchange(true, 15, 40, login.SessionToken));
    EXPECT_EQ(sent.ConnectStatus.Get(), 200);
    EXPECT_EQ(sent.StoredCoin.Get(), 25);
    EXPECT_EQ(sent.IngameCoin.Get(), 25);
    EXPECT_EQ(sent.GameCorrectDoneSyncTime.Get(), 1700000000);
    EXPECT_EQ(sent.SessionToken.Get(), login.SessionToken.Get());

    // Receiving goes the other way: 25 - 20 = 5 stored and 25 + 20 = 45 in the game.
    const Reply received = Read(Exchange(false, 20, 25, sent.SessionToken));
    EXPECT_EQ(received.ConnectStatus.Get(), 200);
    EXPECT_EQ(received.StoredCoin.Get(), 5);
    EXPECT_EQ(received.IngameCoin.Get(), 45);
    EXPECT_EQ(_server->StoredCoins("mira"), 5);

    // More than the game holds, more than is stored, and a wrong password are refused with 201.
    EXPECT_EQ(Read(Exchange(true, 46, 45, login.SessionToken)).ConnectStatus.Get(), 201);
    // One more than the 5 coins stored, so the smallest excess is refused.
    EXPECT_EQ(Read(Exchange(false, 6, 45, login.SessionToken)).ConnectStatus.Get(), 201);
    EXPECT_EQ(_server->StoredCoins("mira"), 5);
    const Reply refused = LogIn("wrong");
    EXPECT_EQ(refused.ConnectStatus.Get(), 201);
    EXPECT_FALSE(refused.SessionToken.IsSet());

    // The refused requests are in this list too. Their check values were accepted, which shows
    // that the 201 came from the amounts or the password and not from a bad check.
    for (const auto& request : _server->Requests()) EXPECT_TRUE(request.checkAccepted) << request.path;
    EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(DataStreamManagerExchangeTest, WithoutTheTokenTheCheckCoversTheBodyAloneAndIsRefused) {
    LogIn();
    // Drops the login, so that the transfer below is request 0.
    _server->ClearRequests();
    const Message message = Exchange(true, 15, 40, "");
    EXPECT_EQ(message.state, 503);
    const auto requests = _server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].fields.size(), 4u);
    // Field 2 is the body and field 3 the check. Working the value out again from the body and the
    // salt alone shows that an empty token adds nothing to it.
    EXPECT_EQ(requests[0].fields[3].second, StandinServer::CheckValue(requests[0].fields[2].second, Salt));
    EXPECT_FALSE(requests[0].checkAccepted);
    EXPECT_EQ(_server->StoredCoins("mira"), 10);
}

TEST_F(DataStreamManagerExchangeTest, EachFaultGivesItsResult) {
    struct Case {
        Fault fault;
        int state;
        std::optional<std::string> text;  // for 501 without an exact text: the ConnectStatus it carries
        int connectStatus;
    };
    // A reply with any text counts as 501, even an HTML page or a status of 500 inside the JSON;
    // judging the content is left to the receiver. A blank reply gives 502, and an HTTP error, a
    // lost connection or a time-out gives 503.
    const std::vector<Case> cases{
        {Fault::BlankReply, 502, std::nullopt, 0},
        {Fault::SpacedReply, 501, std::nullopt, 200},
        {Fault::NotJson, 501, "<html><body>Service temporarily unavailable</body></html>", 0},
        {Fault::OtherStatus, 501, R"({"ConnectStatus":500})", 0},
        {Fault::HttpError, 503, std::nullopt, 0},
        {Fault::DropConnection, 503, std::nullopt, 0},
        {Fault::Delay, 503, std::nullopt, 0},
    };
    // One second is the shortest time-out the settings allow; the delayed reply comes far later.
    Configure(_server->BaseUrl(), _certs->CaPath(), 1);
    for (const Case& c : cases) {
        _server->SetFault(c.fault, 30s);
        Screen->StartRoutine("GameLoginData", Data->GameLoginData(Login()));
        const Message message = Await();
        // The fault's numeric value is the index, so the list of names must keep the order of the
        // enum.
        const auto name = StandinServer::FaultNames()[static_cast<size_t>(c.fault)];
        EXPECT_EQ(message.mode, "GameLoginData") << name;
        EXPECT_EQ(message.state, c.state) << name;
        if (c.state != 501) {
            EXPECT_FALSE(message.text) << name;
        } else if (c.text) {
            EXPECT_EQ(message.text, c.text) << name;
        } else {
            ASSERT_TRUE(message.text) << name;
            // Braces at both ends show that the white space around the reply was removed before
            // the text was handed on.
            EXPECT_EQ(message.text->front(), '{') << name;
            EXPECT_EQ(message.text->back(), '}') << name;
            EXPECT_EQ(Read(message).ConnectStatus.Get(), c.connectStatus) << name;
        }
    }
}

// The client is told to trust a second authority that did not sign the server's certificate. The
// connection fails before any form is sent, so the server has no request on record.
TEST_F(DataStreamManagerExchangeTest, AnUntrustedCertificateFailsTheRequest) {
    auto otherAuthority = TestCertificates::Make({"127.0.0.1"});
    ASSERT_TRUE(otherAuthority);
    Configure(_server->BaseUrl(), otherAuthority->CaPath(), 5);
    Screen->StartRoutine("GameLoginData", Data->GameLoginData(Login()));
    const Message message = Await();
    EXPECT_EQ(message.state, 503);
    EXPECT_FALSE(message.text);
    EXPECT_TRUE(_server->Requests().empty());
}

// The changes fall between the start and the first frame, before the post goes out. Had the new
// password been sent, the login would be refused with 201; the exact wire text also rules out the
// added list entry and the changed header.
TEST_F(DataStreamManagerExchangeTest, ARecordChangedAfterTheStartIsSentAsItWas) {
    auto login = Login();
    Screen->StartRoutine("GameLoginData", Data->GameLoginData(login));
    login.UserPW = "wrong";
    login.StagePlayInfoList->emplace_back();
    Data->msgHeader.SetOsType("9");
    EXPECT_EQ(Read(Await()).ConnectStatus.Get(), 200);
    const auto requests = _server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rawBody, LoginWire);
}

}  // namespace
