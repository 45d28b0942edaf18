/*
 * Checks the server requests of DataStreamManager against a fake HTTP client, so each reply and
 * its moment are chosen by the test. A request is started as a routine on the caller, posts during
 * the next frame, and then polls until the fake has been given a reply or a failure. The frame
 * after that turns the outcome into a message with mode, state and optional text. The fake keeps
 * its posts for the whole test, which is why loops over cases address them by a running index.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "DataStreamRequestFixture.h"
#include "support/FakeHttpClient.h"

namespace {

using datastream_test::Message;

constexpr char LoginBody[] =
    R"({"UserID":"mira","UserPW":"p&ss=w+rd %\u00FC","IngameCoin":40,"LastStageLevel":2,"IsLastStage":true,)"
    R"("StagePlayInfoList":[]})";
// The figures follow from Transfer(15): 15 is the amount to move, while the other values come from
// the fixture's record.
constexpr char TransferBody[] =
    R"({"UserID":"mira","StoredCoin":10,"IngameCoin":40,"ExchangeCoin":15,"GameCorrectDoneSyncTime":1700000000})";
constexpr char FilledHead[] = R"({"OsType":"2","Service":"TollvaleQuest","MType":"2","AppVersion":"1.00.20","Cn":"3"})";
// Members that were not set are written as null and not left out, so the head has the same five
// names before and after it is filled.
constexpr char EmptyHead[] = R"({"OsType":null,"Service":null,"MType":null,"AppVersion":null,"Cn":null})";

// SetUp leaves the header unfilled, so tests that expect FilledHead must call SetInitDataStream
// themselves.
class DataStreamManagerRequestTest : public datastream_test::RequestFixture {
protected:
    // The address ends in a slash and the request paths begin with one; the URLs expected below
    // have a single slash at the joint. The time-out of 7 seconds is checked again on the post.
    void SetUp() override { Install("https://platform.test:8443/", "", 7, &Http); }

    // Copies the fields into pairs that GoogleTest can compare and print, keeping their order,
    // which is part of what is checked. The call to at() throws if the post was not made.
    std::vector<std::pair<std::string, std::string>> Fields(size_t post) const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& field : Http.Posts().at(post).fields) out.emplace_back(field.name, field.value);
        return out;
    }

    FakeHttpClient Http;
};

TEST_F(DataStreamManagerRequestTest, PostsTheFourFieldsOneFrameAfterTheStart) {
    Data->SetInitDataStream("");
    ASSERT_TRUE(Screen->StartRoutine("GameLoginData", Data->GameLoginData(Login())));
    // Starting the routine must not post yet; the request goes out in the first frame.
    EXPECT_TRUE(Http.Posts().empty());
    Frame();
    ASSERT_EQ(Http.Posts().size(), 1u);
    const auto& post = Http.Posts()[0];
    EXPECT_EQ(post.url, "https://platform.test:8443/v1/gameCenter/login");
    EXPECT_EQ(post.caBundlePath, "");
    EXPECT_EQ(post.timeout, std::chrono::seconds(7));
    const std::vector<std::pair<std::string, std::string>> expected{{"mode", "GameLoginData"},
                                                                    {"head", FilledHead},
                                                                    {"body", LoginBody},
                                                                    {"check", "3681c461799a9fdd9685aaeefeec727e"}};
    EXPECT_EQ(Fields(0), expected);
    EXPECT_TRUE(Messages.empty());
}

// The token changes the check value but appears in no field. Sending and receiving with the same
// token give the same check, because the mode and the path do not enter it and the two bodies are
// equal. An empty token gives a value of its own.
TEST_F(DataStreamManagerRequestTest, SessionTokenEntersOnlyTheCheckValue) {
    struct Case {
        const char* mode;
        const char* path;
        std::string token;
        const char* check;
    };
    const std::vector<Case> cases{
        {"ExchangeSendData", "/v1/gameCenter/TollvaleQuest/send", "tok123", "8eacc0dd4fc409d31df8d8becab9b338"},
        {"ExchangeReceiveData", "/v1/gameCenter/TollvaleQuest/receive", "tok123", "8eacc0dd4fc409d31df8d8becab9b338"},
        {"ExchangeSendData", "/v1/gameCenter/TollvaleQuest/send", "", "dc920e249e62cd044e0a20a87984dc97"},
        {"ExchangeReceiveData", "/v1/gameCenter/TollvaleQuest/receive", "", "dc920e249e62cd044e0a20a87984dc97"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const bool send = std::string(c.mode) == "ExchangeSendData";
        Screen->StartRoutine(c.mode, send ? Data->ExchangeSendData(Transfer(15), c.token)
                                          : Data->ExchangeReceiveData(Transfer(15), c.token));
        Frame();
        // One post per case is assumed: case 0 is post 0, case 1 is post 1. An extra or missing
        // post stops the test here, before the index can point at the wrong one.
        ASSERT_EQ(Http.Posts().size(), i + 1);
        EXPECT_EQ(Http.Posts()[i].url, std::string("https://platform.test:8443") + c.path);
        const std::vector<std::pair<std::string, std::string>> expected{
            {"mode", c.mode}, {"head", EmptyHead}, {"body", TransferBody}, {"check", c.check}};
        EXPECT_EQ(Fields(i), expected) << c.mode << " token '" << c.token << "'";
    }
}

TEST_F(DataStreamManagerRequestTest, ReplyDecidesTheResult) {
    struct Case {
        const char* what;
        long status;
        std::string body;
        const char* error;
        int state;
        std::optional<std::string> text;
    };
    // The HTTP status is judged before the body: a 500 with good JSON and a 404 with no text both
    // give 503, not 501 or 502. With status 200, the outer white space is removed first, so a
    // reply of white space alone counts as empty and gives 502.
    const std::vector<Case> cases{
        {"JSON reply", 200, R"({"ConnectStatus":200})", nullptr, 501, R"({"ConnectStatus":200})"},
        {"white space around it", 200, " \r\n\t{\"ConnectStatus\":201} \n", nullptr, 501, R"({"ConnectStatus":201})"},
        {"text that is not JSON", 200, " busy ", nullptr, 501, "busy"},
        {"empty reply", 200, "", nullptr, 502, std::nullopt},
        {"white space only", 200, " \t\r\n ", nullptr, 502, std::nullopt},
        {"HTTP error status", 500, R"({"ConnectStatus":200})", nullptr, 503, std::nullopt},
        {"not found", 404, "", nullptr, 503, std::nullopt},
        {"transport error", 0, "", "Operation timed out", 503, std::nullopt},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Messages gather across cases; without this the size check below would fail from the
        // second case on.
        Messages.clear();
        Screen->StartRoutine("ExchangeSendData", Data->ExchangeSendData(Transfer(15), "tok123"));
        Frame();
        ASSERT_EQ(Http.Posts().size(), i + 1);
        if (c.error) {
            Http.Fail(i, c.error);
        } else {
            Http.Reply(i, c.status, c.body);
        }
        // The reply is there, but the routine has not run since; the result may come only with the
        // next frame.
        EXPECT_TRUE(Messages.empty()) << c.what;
        Frame();
        ASSERT_EQ(Messages.size(), 1u) << c.what;
        EXPECT_EQ(Messages[0].mode, "ExchangeSendData") << c.what;
        EXPECT_EQ(Messages[0].state, c.state) << c.what;
        EXPECT_EQ(Messages[0].text, c.text) << c.what;
        EXPECT_FALSE(Screen->IsRoutineRunning("ExchangeSendData")) << c.what;
    }
    // Only the post that got no reply is logged, by its kind of failure; nothing it sent is.
    ASSERT_EQ(Log.Errors().size(), 1u);
    EXPECT_EQ(Log.Errors()[0], "server request \"ExchangeSendData\" got no reply: Operation timed out");
}

// These two requests carry the fixed text N/A as their body, and their check covers the head
// instead. It therefore changes once the header is filled, but is the same for both modes, as the
// mode and the path stay outside it.
TEST_F(DataStreamManagerRequestTest, ConnectionAndTimeDataPostNoBodyCheckedOverTheHead) {
    struct Case {
        const char* mode;
        const char* path;
        bool headerFilled;
        const char* check;
    };
    // The cases with an empty header must come first: once SetInitDataStream has run in the loop,
    // the header stays filled for the rest of the test.
    const std::vector<Case> cases{
        {"LoadConData", "/v1/gameCenter/TollvaleQuest/android/PlayStore/con_10008.dat", false,
         "a7b82f1ffa44bc5c367a49922d78793c"},
        {"LoadTimeData", "/v1/gameCenter/TollvaleQuest/Data/conTdata.php", false, "a7b82f1ffa44bc5c367a49922d78793c"},
        {"LoadConData", "/v1/gameCenter/TollvaleQuest/android/PlayStore/con_10008.dat", true,
         "b7372e4bba08aef687a19b59e390940a"},
        {"LoadTimeData", "/v1/gameCenter/TollvaleQuest/Data/conTdata.php", true, "b7372e4bba08aef687a19b59e390940a"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        if (c.headerFilled) Data->SetInitDataStream("");
        const bool con = std::string(c.mode) == "LoadConData";
        Screen->StartRoutine(c.mode, con ? Data->LoadConData() : Data->LoadTimeData());
        // Still the count of the earlier cases, since the new request posts only when a frame
        // runs.
        EXPECT_EQ(Http.Posts().size(), i) << c.mode;
        Frame();
        ASSERT_EQ(Http.Posts().size(), i + 1);
        EXPECT_EQ(Http.Posts()[i].url, std::string("https://platform.test:8443") + c.path);
        const std::vector<std::pair<std::string, std::string>> expected{
            {"mode", c.mode}, {"head", c.headerFilled ? FilledHead : EmptyHead}, {"body", "N/A"}, {"check", c.check}};
        EXPECT_EQ(Fields(i), expected) << c.mode;
    }
}

// Each mode has one success code and one failure code: 1001 and 1002 for the connection data, 2001
// and 2002 for the time. An empty reply, an HTTP error and a transport error are therefore not
// told apart, as they are for the login and the transfers.
TEST_F(DataStreamManagerRequestTest, ConnectionAndTimeDataReplyDecidesTheResult) {
    // The connection data comes enciphered with the file cipher: these are the cipher texts of
    // " {"ServerTime":1700000000}\n" and of " \n\t".
    const std::string cipherText = "tvkGeq+aHyLP408WBokFI06f7saxCUhmr6KGizI/4Qs=";
    const std::string blankCipherText = "NMwaKpRwVSaAkQSIRVru3g==";
    struct Case {
        const char* mode;
        long status;
        std::string body;
        const char* error;
        int state;
        std::optional<std::string> text;
    };
    // White space around the cipher text is tolerated, but the text inside is handed on as
    // deciphered, with its leading space and final line break. Plain JSON fails because it is not
    // cipher text, and cipher text that opens to white space alone counts as blank. The time reply
    // is not trimmed either: " 1700000000\n" arrives unchanged.
    const std::vector<Case> cases{
        {"LoadConData", 200, cipherText, nullptr, 1001, " {\"ServerTime\":1700000000}\n"},
        {"LoadConData", 200, "\r\n" + cipherText + "\n", nullptr, 1001, " {\"ServerTime\":1700000000}\n"},
        {"LoadConData", 200, blankCipherText, nullptr, 1002, std::nullopt},
        {"LoadConData", 200, R"({"ServerTime":1700000000})", nullptr, 1002, std::nullopt},
        {"LoadConData", 200, " \n ", nullptr, 1002, std::nullopt},
        {"LoadConData", 500, cipherText, nullptr, 1002, std::nullopt},
        {"LoadConData", 0, "", "Could not connect", 1002, std::nullopt},
        {"LoadTimeData", 200, " 1700000000\n", nullptr, 2001, " 1700000000\n"},
        {"LoadTimeData", 200, "\t\r\n", nullptr, 2002, std::nullopt},
        {"LoadTimeData", 200, "", nullptr, 2002, std::nullopt},
        {"LoadTimeData", 404, "1700000000", nullptr, 2002, std::nullopt},
        {"LoadTimeData", 0, "", "Operation timed out", 2002, std::nullopt},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Messages.clear();
        const bool con = std::string(c.mode) == "LoadConData";
        Screen->StartRoutine(c.mode, con ? Data->LoadConData() : Data->LoadTimeData());
        Frame();
        ASSERT_EQ(Http.Posts().size(), i + 1);
        if (c.error) {
            // A case with an error text never gets a status or body; its 0 and empty string are
            // placeholders.
            Http.Fail(i, c.error);
        } else {
            Http.Reply(i, c.status, c.body);
        }
        Frame();
        ASSERT_EQ(Messages.size(), 1u) << i;
        EXPECT_EQ(Messages[0].mode, c.mode) << i;
        EXPECT_EQ(Messages[0].state, c.state) << i;
        EXPECT_EQ(Messages[0].text, c.text) << i;
        EXPECT_FALSE(Screen->IsRoutineRunning(c.mode)) << i;
    }
}

// The market is compared as a whole string: "2" has an address, but "22" and the empty string have
// none. The constants for the three markets hold the same address, so one expected value serves
// them.
TEST(DataStreamManagerAddressTest, OnlyMarketsTwoToFourHaveConnectionData) {
    const std::string_view address = DataStreamManager::URL_INIT_CONNECT_DATA_PLAYSTORE;
    const std::vector<std::pair<std::string, std::optional<std::string_view>>> cases{
        {"2", address}, {"3", address}, {"4", address}, {"1", std::nullopt}, {"5", std::nullopt},
        {"", std::nullopt}, {"22", std::nullopt}};
    for (const auto& [market, expected] : cases) {
        EXPECT_EQ(DataStreamManager::InitConnectDataAddress(market), expected) << "market '" << market << "'";
    }
    EXPECT_EQ(DataStreamManager::URL_INIT_CONNECT_DATA_SLIDE_ME, address);
    EXPECT_EQ(DataStreamManager::URL_INIT_CONNECT_DATA_AMAZON, address);
}

TEST_F(DataStreamManagerRequestTest, ChangesAfterTheStartDoNotReachTheRequest) {
    auto login = Login();
    Screen->StartRoutine("GameLoginData", Data->GameLoginData(login));
    // The caller keeps the record and its shared list, and the title scene fills the header.
    login.UserPW = "changed";
    // Copies of the record share this list, so copying the record alone would let the new entry
    // through. The body must be written out before the caller regains control.
    login.StagePlayInfoList->emplace_back();
    Data->SetInitDataStream("");
    Frame();
    ASSERT_EQ(Http.Posts().size(), 1u);
    EXPECT_EQ(Fields(0)[1].second, EmptyHead);
    EXPECT_EQ(Fields(0)[2].second, LoginBody);
    // The same check value as with a filled header, which shows that the login's check does not
    // cover the head.
    EXPECT_EQ(Fields(0)[3].second, "3681c461799a9fdd9685aaeefeec727e");
}

TEST_F(DataStreamManagerRequestTest, ResultGoesToTheHandlerSetWhenItIsReady) {
    std::vector<Message> later;
    Screen->StartRoutine("GameLoginData", Data->GameLoginData(Login()));
    Screen->StartRoutine("ExchangeSendData", Data->ExchangeSendData(Transfer(15), "tok123"));
    // Replaces the handler while both requests are under way. The results must reach the new list,
    // so the handler is looked up when a result is ready and not kept from the start.
    ListenOn(Data, &later);
    Frame();
    ASSERT_EQ(Http.Posts().size(), 2u);
    // Post 1 is answered before post 0, yet the login's result comes first: both are noticed in
    // the same frame, where the routines run in the order they were started.
    Http.Reply(1, 200, R"({"ConnectStatus":200})");
    Http.Fail(0, "refused");
    Frame();
    EXPECT_TRUE(Messages.empty());
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].mode, "GameLoginData");
    EXPECT_EQ(later[0].state, 503);
    EXPECT_EQ(later[1].mode, "ExchangeSendData");
    EXPECT_EQ(later[1].state, 501);
}

TEST_F(DataStreamManagerRequestTest, LeavingTheCallersSceneEndsTheRequestSilently) {
    Screen->StartRoutine("GameLoginData", Data->GameLoginData(Login()));
    Frame();
    ASSERT_EQ(Http.Posts().size(), 1u);
    // Destroying the caller ends its routines, and the transfer must be given up with them. The
    // reply that follows comes too late and raises no message, not even a failure.
    DestroyCaller();
    EXPECT_TRUE(Http.Abandoned(0));
    Http.Reply(0, 200, R"({"ConnectStatus":200})");
    Frame();
    EXPECT_TRUE(Messages.empty());
}

TEST_F(DataStreamManagerRequestTest, WaitsAsLongAsTheTransferRuns) {
    Screen->StartRoutine("GameLoginData", Data->GameLoginData(Login()));
    for (int frame = 0; frame < 30; ++frame) Frame();
    ASSERT_EQ(Http.Posts().size(), 1u);
    // Thirty frames must bring at least thirty polls, counting the frame that posts. The request
    // sets no frame limit of its own; the time-out belongs to the client.
    EXPECT_GE(Http.Polls(0), 30);
    EXPECT_TRUE(Messages.empty());
    Http.Reply(0, 200, "{}");
    Frame();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].state, 501);
}

TEST_F(DataStreamManagerRequestTest, WithoutAnInstalledClientTheRequestFails) {
    // With no client there is nothing to poll, so the failure arrives in the first frame, in the
    // usual form: state 503 and no text.
    engine::HttpClient::Install(nullptr);
    Screen->StartRoutine("ExchangeReceiveData", Data->ExchangeReceiveData(Transfer(15), "tok123"));
    Frame();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].mode, "ExchangeReceiveData");
    EXPECT_EQ(Messages[0].state, 503);
    EXPECT_FALSE(Messages[0].text);
}

// Filling the header overwrites what was set before: the type "9" becomes "2" again. The argument
// leaves no trace in the head, which is the same as after a call with an empty string.
TEST_F(DataStreamManagerRequestTest, HeaderIsFilledFromTheGamesIdentity) {
    EXPECT_EQ(JsonForm::Write(Data->msgHeader), EmptyHead);
    Data->msgHeader.SetOsType("9");
    Data->SetInitDataStream("ignored");
    EXPECT_EQ(JsonForm::Write(Data->msgHeader), FilledHead);
}

// Anyone who wants file events must subscribe after SetInitDataStream, because that call removes
// the handler set earlier.
TEST_F(DataStreamManagerRequestTest, StartingTheDataStreamDropsTheFileEventHandler) {
    Data->DataStreamManagerEvent.Subscribe([](const std::string&, int) {});
    Data->SetInitDataStream("");
    EXPECT_FALSE(Data->DataStreamManagerEvent.HasHandler());
}

}  // namespace
