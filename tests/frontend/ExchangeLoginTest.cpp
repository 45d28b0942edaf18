/*
 * Works the information and login pages as a player would and checks the labels, the posted
 * request and the codes the panel raises. Each test starts from the fixture's newly built panel,
 * opens a page, runs frames until the change has settled, and then reads the result. A reply comes
 * only when the test gives one for a post index, so it can look at the panel both before and after
 * the answer. Codes gather in `codes` in the order raised and stay there until a test clears them,
 * which is needed before an exact comparison.
 */
#include <string>
#include <vector>

#include "ExchangeTestSupport.h"
#include "core/AppConfig.h"
#include "core/Constant.h"

// The information and login pages of the coin exchange, with the platform's replies played by a
// fake HTTP client.
namespace {

using exchange_test::ExchangeTest;

TEST_F(ExchangeTest, TheInformationPageLeadsToTheLoginAndTheLoginBackToIt) {
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "hidden until the map opens it";
    panel->PopUpExchangeInfoContainer();
    RunFrames(20);
    EXPECT_TRUE(info->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(LabelText(info, "Title"), "Exchange Info");
    EXPECT_EQ(LabelText(info, "NextLabel"), "Exchange");
    EXPECT_NE(LabelText(info, "InfoText").find(AppConfig::Current().WebHost()), std::string::npos);

    ASSERT_TRUE(TapIn(info, "Next"));
    RunFrames(20);
    EXPECT_FALSE(info->GetGameObject().ActiveSelf());
    EXPECT_TRUE(login->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(LabelText(login, "Title"), "Login");
    EXPECT_EQ(LabelText(login, "IdTitle"), "ID :");

    ASSERT_TRUE(TapIn(login, "Close"));
    RunFrames(20);
    EXPECT_FALSE(login->GetGameObject().ActiveSelf());
    EXPECT_TRUE(info->GetGameObject().ActiveInHierarchy()) << "closing the login goes back to the information";
    // Moving between the two pages stays within the panel: `codes` has not been cleared since the
    // fixture was built and is still empty.
    EXPECT_TRUE(codes.empty());

    ASSERT_TRUE(TapIn(info, "Close"));
    RunFrames(20);
    EXPECT_EQ(codes, std::vector<int>{101});
    // The test plays the map's part here: code 101 reports the closed information page to the
    // subscriber, and after this call the panel itself must be inactive.
    panel->PopDownDoneExchangeInfoContainer();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

TEST_F(ExchangeTest, ABlankIdOrPasswordIsRefusedBeforeAnythingIsSentAndBothAreSentAsTyped) {
    // Each row leaves one field blank and the other filled, so the code tells which was refused:
    // 5201 for the ID, 5202 for the password. Spaces and tabs alone count as blank.
    const struct {
        const char* id;
        const char* password;
        int code;
    } cases[] = {{"", "s3cret", 5201}, {"   ", "s3cret", 5201}, {"mira", "", 5202}, {"mira", " \t", 5202}};
    OpenLogin();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.password);
        codes.clear();
        Input(login, "IdInput")->SetValue(c.id);
        Input(login, "PwInput")->SetValue(c.password);
        ASSERT_TRUE(TapIn(login, "Login"));
        RunFrames(3);
        // The exact comparison also shows that 10001 and 10002, the codes around a request, were
        // not raised.
        EXPECT_EQ(codes, std::vector<int>{c.code});
        EXPECT_TRUE(http.Posts().empty());
    }
    // Only the blank check looks past spaces. The spaces around both values must arrive in the
    // request, so nothing may be trimmed on the way.
    Input(login, "IdInput")->SetValue(" mira ");
    Input(login, "PwInput")->SetValue(" s3cret ");
    ASSERT_TRUE(TapIn(login, "Login"));
    RunFrames(2);
    ASSERT_EQ(http.Posts().size(), 1u);
    const auto body = JsonForm::Read<GameConnectDataType::LoginUserDataStruct>(PostField(0, "body"));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->UserID.Get(), " mira ");
    EXPECT_EQ(body->UserPW.Get(), " s3cret ");
    // 1000 is the coin count the fixture puts into the player's data; the platform's reply has to
    // name the same number to be accepted.
    EXPECT_EQ(body->IngameCoin.Get(), 1000);
    ASSERT_NE(body->StagePlayInfoList, nullptr);
    EXPECT_EQ(body->StagePlayInfoList->size(), userData->GetStagePlayInfoList().size());
}

TEST_F(ExchangeTest, OnlyAnAcceptedLoginReplyForTheGamesCoinsOpensTheExchangePage) {
    // Matches the fixture's account and its 1000 coins. Several rows below change one thing in it,
    // and an empty user or token makes LoginReply leave that key out of the JSON altogether.
    const std::string good = LoginReply(200, "mira", 1000, 50, "tok-123");
    // `fail` chooses a broken connection instead of a reply, in which case `httpStatus` and `body`
    // are not used. `code` is the last of the three codes expected.
    const struct {
        const char* what;
        bool fail;
        long httpStatus;
        std::string body;
        int code;
    } cases[] = {
        {"no connection", true, 0, "", 5501},
        {"a blank reply", false, 200, "  \n", 5501},
        {"an HTTP error", false, 500, good, 5501},
        {"not the reply record", false, 200, "<html>busy</html>", 5501},
        {"a field of the wrong kind", false, 200, "{\"ConnectStatus\":\"200\"}", 5501},
        {"refused", false, 200, LoginReply(201, "", 0, 0, ""), 5301},
        {"another status", false, 200, LoginReply(500, "mira", 1000, 50, "tok-123"), 5501},
        {"accepted without a token", false, 200, LoginReply(200, "mira", 1000, 50, ""), 5501},
        {"accepted without an account", false, 200, LoginReply(200, "", 1000, 50, "tok-123"), 5501},
        {"accepted for other coins", false, 200, LoginReply(200, "mira", 999, 50, "tok-123"), 5101},
    };
    OpenLogin();
    // Index of the post to answer. The fake client keeps the earlier posts, so it grows by one per
    // row: the first row answers post 0, and after the ten rows the accepted login below answers
    // post 10.
    std::size_t post = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        codes.clear();
        Input(login, "IdInput")->SetValue("mira");
        Input(login, "PwInput")->SetValue("s3cret");
        ASSERT_TRUE(TapIn(login, "Login"));
        RunFrames(2);
        ASSERT_EQ(http.Posts().size(), post + 1);
        if (c.fail) {
            http.Fail(post, "refused");
        } else {
            http.Reply(post, c.httpStatus, c.body);
        }
        ++post;
        RunFrames(3);
        // 10001 comes when the request goes out and 10002 when it has ended, whatever the outcome;
        // the code for the failure follows them. For the last row 999 coins are reported against
        // the player's 1000, which gives 5101.
        EXPECT_EQ(codes, (std::vector<int>{10001, 10002, c.code}));
        EXPECT_TRUE(login->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(main->GetGameObject().ActiveSelf());
        EXPECT_EQ(Input(login, "PwInput")->Value(), "s3cret") << "a failure keeps what was typed";
    }

    // The fields are not filled again: the last failure has kept the ID and password, so one tap
    // sends them once more.
    codes.clear();
    ASSERT_TRUE(TapIn(login, "Login"));
    RunFrames(2);
    http.Reply(post, 200, good);
    RunFrames(20);
    // Success adds no third code; the change from the login page to the exchange page is its only
    // sign here.
    EXPECT_EQ(codes, (std::vector<int>{10001, 10002}));
    EXPECT_FALSE(login->GetGameObject().ActiveSelf());
    EXPECT_TRUE(main->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(LabelText(main, "GameCoin"), "1,000");
    EXPECT_EQ(LabelText(main, "StoredCoin"), "50");
    EXPECT_EQ(LabelText(main, "Title"), "Exchange");
}

TEST_F(ExchangeTest, ALoginIsOneRequestUntilItsReplyAndTheCloseButtonWaitsForIt) {
    OpenLogin();
    Type(login, "IdInput", "mira");
    Type(login, "PwInput", "s3cret");
    ASSERT_TRUE(TapIn(login, "Login"));
    // The second tap comes before any frame has run and the third after the request has gone out,
    // so both moments are covered by the single post expected below.
    ASSERT_TRUE(TapIn(login, "Login"));
    RunFrames(2);
    ASSERT_TRUE(TapIn(login, "Login"));
    ASSERT_TRUE(TapIn(login, "Close"));
    RunFrames(20);
    EXPECT_EQ(http.Posts().size(), 1u);
    EXPECT_TRUE(login->GetGameObject().ActiveInHierarchy()) << "the close waits for the reply";
    EXPECT_EQ(codes, std::vector<int>{10001});

    // A refusal ends the request but leaves the login page open, which lets the next tap on the
    // close button work.
    http.Reply(0, 200, LoginReply(201, "", 0, 0, ""));
    RunFrames(2);
    EXPECT_EQ(codes, (std::vector<int>{10001, 10002, 5301}));
    ASSERT_TRUE(TapIn(login, "Close"));
    RunFrames(20);
    EXPECT_TRUE(info->GetGameObject().ActiveInHierarchy());
}

TEST_F(ExchangeTest, ThePasswordIsMaskedAndNeitherItNorTheTokenOutlivesTheLogin) {
    OpenLogin();
    Type(login, "IdInput", "mira");
    Type(login, "PwInput", "s3cret");
    EXPECT_EQ(Input(login, "PwInput")->inputType, engine::UiInputType::Password);
    // "s3cret" has six characters and shows as six asterisks, while the ID next to it stays
    // readable.
    EXPECT_EQ(LabelText(login, "PwInputText"), "******");
    EXPECT_EQ(LabelText(login, "IdInputText"), "mira");
    ASSERT_TRUE(TapIn(login, "Login"));
    RunFrames(2);
    http.Reply(0, 200, LoginReply(200, "mira", 1000, 50, "tok-123"));
    RunFrames(20);
    ASSERT_TRUE(main->GetGameObject().ActiveInHierarchy());
    // An accepted login empties both inputs, unlike a failed one, which keeps them for another
    // try.
    EXPECT_EQ(Input(login, "IdInput")->Value(), "");
    EXPECT_EQ(Input(login, "PwInput")->Value(), "");
    EXPECT_EQ(LabelText(login, "PwInputText").find('*'), std::string::npos);
    // Looks through the error lines caught while the test ran; neither the typed password nor the
    // session token may be part of one.
    for (const std::string& line : log.Errors()) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find("tok-123"), std::string::npos) << line;
    }
    // The session belongs to the exchange page and goes when it closes.
    EXPECT_EQ(main->ReplyInForce().SessionToken.Get(), "tok-123");
    // Drops the 10001 and 10002 of the login, so that only the code for closing the exchange page
    // remains to compare.
    codes.clear();
    ASSERT_TRUE(TapIn(main, "Close"));
    RunFrames(20);
    EXPECT_EQ(codes, std::vector<int>{301});
    EXPECT_FALSE(main->ReplyInForce().SessionToken.IsSet());
}

TEST_F(ExchangeTest, ThePasswordFieldIsMaskedWhateverTheSceneDataSays) {
    // Imitates scene data that stores the input as a plain one. Running the container's
    // initialisation again must set it back to the password kind.
    Input(login, "PwInput")->inputType = engine::UiInputType::Standard;
    login->InitExchangeLoginContainer();
    EXPECT_EQ(Input(login, "PwInput")->inputType, engine::UiInputType::Password);
}

TEST_F(ExchangeTest, TheLinksOpenThePlatformsPagesByLanguageOverHttpsOnly) {
    const std::string host = "https://" + AppConfig::Current().WebHost();
    // The register address depends on the language and the forgot address is the same for the
    // known ones. Empty strings mark a language for which neither button may open anything.
    const struct {
        const char* language;
        std::string registerUrl;
        std::string forgotUrl;
    } cases[] = {
        {"En", host + "/agreement", host + "/findId"},
        {"Ko", host + "/agreement", host + "/findId"},
        {"Ja", host + "/", host + "/findId"},
        {"Fr", host + "/", host + "/findId"},
        {"xx", "", ""},
    };
    OpenLogin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Changed while the page stays open, so the language has to be read at the moment of the
        // tap.
        userData->LanguageCode = c.language;
        // The fake device keeps the addresses of earlier rows, so each row counts from here:
        // Register adds entry `before` and Forgot the one after it.
        const std::size_t before = platform.Device().OpenedUrls().size();
        ASSERT_TRUE(TapIn(login, "Register"));
        ASSERT_TRUE(TapIn(login, "Forgot"));
        const auto& opened = platform.Device().OpenedUrls();
        if (c.registerUrl.empty()) {
            EXPECT_EQ(opened.size(), before) << "an unknown language opens nothing";
            continue;
        }
        ASSERT_EQ(opened.size(), before + 2);
        EXPECT_EQ(opened[before], c.registerUrl);
        EXPECT_EQ(opened[before + 1], c.forgotUrl);
    }
}

TEST_F(ExchangeTest, EveryToastCodeHasItsTextAndAFailedSaveDoesNotAskForAnotherTransfer) {
    for (int code : {5101, 5201, 5202, 5301, 5501, 6101, 6201, 6202, 6301, 6302, 6401, 6402, 6501}) {
        SCOPED_TRACE(code);
        // `value_or` treats a code without a text like one with an empty text, so both fail the
        // check.
        EXPECT_FALSE(ExchangeUIPanel::ToastText(code, "En").value_or("").empty());
        EXPECT_FALSE(ExchangeUIPanel::ToastText(code, "Ko").value_or("").empty());
    }
    // These codes report events to the panel's owner and have no text to show, so the lookup must
    // give no value.
    for (int code : {101, 301, 9001, 10001, 10002}) EXPECT_FALSE(ExchangeUIPanel::ToastText(code, "En"));
    EXPECT_EQ(ExchangeUIPanel::ToastText(5201, "En"), "Please enter your Corvenna ID.");
    EXPECT_EQ(ExchangeUIPanel::ToastText(6401, "En"), "Coin exchange completed.");
    // 6402 must not invite the player to repeat the transfer, so its text is searched for such
    // wording.
    EXPECT_EQ(ExchangeUIPanel::ToastText(6402, "En")->find("try again"), std::string::npos);
}

}  // namespace
