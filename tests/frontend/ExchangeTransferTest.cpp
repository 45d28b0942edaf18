/*
 * Drives the coin exchange from typed amount to saved result and checks the codes the page reports
 * on the way. The login is post 0, so the first transfer is post 1; a test presses a button,
 * answers that post by its index and then runs frames so that the reply and the save can go
 * through. The codes pile up in one list, which shows their order: 10001 for the press, 10002 for
 * the reply, then either an error or 9001 and the save's result. Tests that look at a second
 * transfer clear the list first.
 */
#include <string>
#include <vector>

#include "ExchangeTestSupport.h"

// The exchange page: the amount's checks, the transfer replies, the save that follows an accepted
// transfer, and one transfer at a time; the platform's replies played by a fake HTTP client.
namespace {

using exchange_test::CoinItem;
using exchange_test::ExchangeTest;

// The stamp that the page sends back after the login. A reply must repeat it, so Stamp + 1 in a
// reply is refused with 6101.
constexpr int Stamp = 1700000000;

// Builds the reply's JSON by hand so that fields can be left out: an empty user drops UserID, and
// -999 drops IngameCoin. A negative count that should appear in the text therefore needs another
// value, such as -10. The user is not escaped, so it must hold no quotes or backslashes.
std::string TransferReply(int status, const std::string& user, int ingame, int stored, int stamp) {
    std::string text = "{\"ConnectStatus\":" + std::to_string(status);
    if (!user.empty()) text += ",\"UserID\":\"" + user + "\"";
    text += ",\"StoredCoin\":" + std::to_string(stored);
    if (ingame != -999) text += ",\"IngameCoin\":" + std::to_string(ingame);
    return text + ",\"GameCorrectDoneSyncTime\":" + std::to_string(stamp) + ",\"SessionToken\":\"tok-123\"}";
}

class ExchangeTransferTest : public ExchangeTest {
protected:
    // Types the amount and presses send or receive.
    void Press(const std::string& amount, bool send) {
        // A refused amount stays in the field, so it is emptied first; otherwise one case would
        // start from the text of the case before.
        Input(main, "AmountInput")->SetValue("");
        Type(main, "AmountInput", amount);
        // A failed ASSERT here leaves Press but not the test that called it, so the checks after
        // the call still run.
        ASSERT_TRUE(TapIn(main, send ? "Send" : "Receive"));
        RunFrames(2);
    }
    // Runs frames until the save after a transfer has a result.
    void RunSave() { RunFrames(6); }
};

TEST_F(ExchangeTransferTest, AnAmountThatIsNotAPositive32BitNumberOrIsMoreThanHeldSendsNothing) {
    LogIn();
    const struct {
        const char* amount;
        bool send;
        // Blank text gives 6201, text that is no positive 32-bit number 6202, and a send above the
        // 1000 held 6301. 2147483648 is one above the largest int. Cut to 32 bits, 9999999999
        // would turn into 1410065407, a positive number, so the range has to be checked before
        // narrowing.
        int code;
    } cases[] = {
        {"", true, 6201},     {"   ", false, 6201},       {"0", true, 6202},           {"-5", true, 6202},
        {"-5", false, 6202},  {"abc", true, 6202},        {"12a", false, 6202},        {"1 2", true, 6202},
        {"+5", true, 6202},   {"2147483648", true, 6202}, {"9999999999", false, 6202}, {"99999999999", true, 6202},
        {"1001", true, 6301},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + (c.send ? " sent" : " received"));
        codes.clear();
        Press(c.amount, c.send);
        EXPECT_EQ(codes, std::vector<int>{c.code});
        EXPECT_EQ(http.Posts().size(), 1u) << "only the login was posted";
    }
    // Rests on "1001" being the last row of the table.
    EXPECT_EQ(Input(main, "AmountInput")->Value(), "1001") << "a refused amount stays to be mended";
    EXPECT_EQ(userData->GetGameItemCount(CoinItem), 1000);
}

TEST_F(ExchangeTransferTest, AnAcceptedSendIsSavedAndShownThenTheCompletionFollows) {
    LogIn(50);
    Press("1000", true);  // everything held may go
    ASSERT_EQ(http.Posts().size(), 2u);
    EXPECT_EQ(codes, std::vector<int>{10001});
    const auto body = JsonForm::Read<GameConnectDataType::ExchangeTransferDataStruct>(PostField(1, "body"));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->UserID.Get(), "mira");
    // The request carries the counts from before the move, 50 stored and 1000 in the game, with
    // the amount beside them. The reply then brings the counts after it: 1000 - 1000 = 0 and 50 +
    // 1000 = 1050.
    EXPECT_EQ(body->StoredCoin.Get(), 50);
    EXPECT_EQ(body->IngameCoin.Get(), 1000);
    EXPECT_EQ(body->ExchangeCoin.Get(), 1000);
    EXPECT_EQ(body->GameCorrectDoneSyncTime.Get(), Stamp);
    // The sum is taken over the posted text itself followed by the session token, so a different
    // field order or spacing in the body would change it.
    EXPECT_EQ(PostField(1, "check"), DataStreamManager::GetParameterCheckSum(PostField(1, "body") + "tok-123"));

    http.Reply(1, 200, TransferReply(200, "mira", 0, 1050, Stamp));
    RunFrames(2);
    EXPECT_EQ(userData->GetGameItemCount(CoinItem), 0);
    RunSave();
    EXPECT_EQ(codes, (std::vector<int>{10001, 10002, 9001, 6401}));
    EXPECT_EQ(LabelText(main, "GameCoin"), "0");
    EXPECT_EQ(LabelText(main, "StoredCoin"), "1,050");
    EXPECT_EQ(Input(main, "AmountInput")->Value(), "");
    EXPECT_TRUE(userData->IsGameCorrectDone);
    EXPECT_TRUE(platform.Files().Exists(DataStreamManager::SaveFileName));
    EXPECT_EQ(main->ReplyInForce().StoredCoin.Get(), 1050);
}

TEST_F(ExchangeTransferTest, AReplyChangesNothingUntilItChecksOut) {
    const struct {
        const char* what;
        bool fail;
        std::string body;
        // Text that cannot be read as the record gives 6501; a record that reads well but does not
        // match the request gives 6101. The mismatch rows for stamp and account carry the right
        // counts, 1000 - 10 = 990 and 50 + 10 = 60, so the refusal can come from nothing else.
        int code;
        bool replacesReply;
    } cases[] = {
        {"no connection", true, "", 6501, false},
        {"not the reply record", false, "Service unavailable", 6501, false},
        {"a count that is not a number", false, "{\"ConnectStatus\":200,\"IngameCoin\":\"7\"}", 6501, false},
        {"another stamp", false, TransferReply(200, "mira", 990, 60, Stamp + 1), 6101, false},
        {"another account", false, TransferReply(200, "nico", 990, 60, Stamp), 6101, false},
        {"no account", false, TransferReply(200, "", 990, 60, Stamp), 6101, false},
        {"a negative count", false, TransferReply(200, "mira", -10, 60, Stamp), 6101, false},
        {"no count", false, TransferReply(200, "mira", -999, 60, Stamp), 6101, false},
        {"refused", false, TransferReply(201, "mira", 1000, 50, Stamp), 6301, true},
        {"another status", false, TransferReply(500, "mira", 1000, 77, Stamp), 6501, true},
    };
    LogIn(50);
    // Index of the post the next row answers. Each row adds one post, so before the reply there
    // are post + 1 of them, the login included.
    std::size_t post = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        codes.clear();
        Press("10", true);
        ASSERT_EQ(http.Posts().size(), post + 1);
        if (c.fail) {
            http.Fail(post, "refused");
        } else {
            http.Reply(post, 200, c.body);
        }
        ++post;
        // As many frames as an accepted transfer gets for its reply and save, 2 + 6, so a missing
        // save file means that no save was made.
        RunFrames(8);
        EXPECT_EQ(codes, (std::vector<int>{10001, 10002, c.code}));
        EXPECT_EQ(userData->GetGameItemCount(CoinItem), 1000);
        EXPECT_FALSE(platform.Files().Exists(DataStreamManager::SaveFileName));
        EXPECT_EQ(Input(main, "AmountInput")->Value(), "10");
        // The 77 tells the last row's reply from the login's 50. It stays in force afterwards, so
        // a row added below that one would no longer find 50.
        EXPECT_EQ(main->ReplyInForce().StoredCoin.Get(), c.replacesReply ? (c.code == 6501 ? 77 : 50) : 50);
    }
}

TEST_F(ExchangeTransferTest, ARefusedReceiveAndThenAReplyInForceWithoutTheAccountStopTheNextTransfer) {
    LogIn(5);
    // Six is more than the 5 stored, yet the request goes out: a receive is refused by the
    // platform's 201, and reported as 6302 where a send gives 6301.
    Press("6", false);
    http.Reply(1, 200, TransferReply(201, "mira", 1000, 5, Stamp));
    RunFrames(2);
    EXPECT_EQ(codes, (std::vector<int>{10001, 10002, 6302}));

    codes.clear();
    Press("3", false);
    // This reply reads as a record and so replaces the one in force, though its status is an
    // error. It has no UserID, which stops the next press before anything is posted.
    http.Reply(2, 200, "{\"ConnectStatus\":500}");
    RunFrames(2);
    EXPECT_EQ(codes, (std::vector<int>{10001, 10002, 6501}));
    codes.clear();
    Press("3", false);
    EXPECT_EQ(codes, std::vector<int>{6101}) << "the reply in force names no account now";
    EXPECT_EQ(http.Posts().size(), 3u);
}

TEST_F(ExchangeTransferTest, OneTransferAtATimeFromThePressUntilItsSaveHasAResult) {
    LogIn(50);
    Type(main, "AmountInput", "5");
    // No frame runs between these taps, so the lock must be set by the first press itself and not
    // a frame later.
    for (const char* button : {"Send", "Send", "Receive", "Close"}) ASSERT_TRUE(TapIn(main, button));
    RunFrames(2);
    for (const char* button : {"Send", "Receive", "Close"}) ASSERT_TRUE(TapIn(main, button));
    // With no reply given, waiting alone must not free the page.
    RunFrames(20);
    ASSERT_EQ(http.Posts().size(), 2u) << "the login and one send";
    EXPECT_TRUE(main->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(codes, std::vector<int>{10001});

    http.Reply(1, 200, TransferReply(200, "mira", 995, 55, Stamp));
    // A single frame takes in the reply but leaves the save unfinished, the moment the next taps
    // need.
    RunFrames(1);
    ASSERT_TRUE(main->IsBusy()) << "the save is under way";
    // A second send now would carry the stamp the save has just changed and lose the platform's move.
    for (const char* button : {"Send", "Receive", "Close"}) ASSERT_TRUE(TapIn(main, button));
    RunSave();
    EXPECT_EQ(http.Posts().size(), 2u);
    EXPECT_EQ(codes, (std::vector<int>{10001, 10002, 9001, 6401}));
    EXPECT_FALSE(main->IsBusy());

    codes.clear();
    Press("5", true);
    EXPECT_EQ(http.Posts().size(), 3u);
    const auto body = JsonForm::Read<GameConnectDataType::ExchangeTransferDataStruct>(PostField(2, "body"));
    ASSERT_TRUE(body);
    // The next request must carry the stamp as the save left it, not the login's, together with
    // the new count, 1000 - 5 = 995.
    EXPECT_EQ(body->GameCorrectDoneSyncTime.Get(), static_cast<int>(userData->GameCorrectDoneSyncTime));
    EXPECT_EQ(body->IngameCoin.Get(), 995);
}

TEST_F(ExchangeTransferTest, ATransferWhoseSaveFailsIsSavedOnceMore) {
    LogIn(50);
    platform.Files().FailNextWrite();
    Press("5", true);
    http.Reply(1, 200, TransferReply(200, "mira", 995, 55, Stamp));
    RunFrames(2);
    RunSave();
    // The second run leaves time for the repeated save. The first failure adds no code of its own,
    // so the list looks like that of a save that worked at once.
    RunSave();
    EXPECT_EQ(codes, (std::vector<int>{10001, 10002, 9001, 6401}));
    EXPECT_TRUE(platform.Files().Exists(DataStreamManager::SaveFileName));
}

TEST_F(ExchangeTransferTest, ATransferThatCannotBeSavedShowsTheNewCountsAndDoesNotAskForAnother) {
    LogIn(50);
    platform.Settings().RefuseWrites();
    Press("5", true);
    http.Reply(1, 200, TransferReply(200, "mira", 995, 55, Stamp));
    RunFrames(2);
    RunSave();
    RunSave();
    EXPECT_EQ(codes, (std::vector<int>{10001, 10002, 9001, 6402}));
    EXPECT_FALSE(platform.Files().Exists(DataStreamManager::SaveFileName));
    // The platform has already moved the five coins, so going back to 1000 would make them exist
    // twice.
    EXPECT_EQ(userData->GetGameItemCount(CoinItem), 995) << "kept for the next save";
    EXPECT_EQ(LabelText(main, "GameCoin"), "995");
    EXPECT_EQ(LabelText(main, "StoredCoin"), "55");
    EXPECT_EQ(Input(main, "AmountInput")->Value(), "");
    EXPECT_FALSE(main->IsBusy());
}

TEST_F(ExchangeTransferTest, AnAcceptedReceiveAddsTheCoins) {
    LogIn(50);
    Press("30", false);
    EXPECT_EQ(PostField(1, "mode"), "ExchangeReceiveData");
    // The opposite direction to a send: 1000 + 30 = 1030 in the game and 50 - 30 = 20 stored.
    http.Reply(1, 200, TransferReply(200, "mira", 1030, 20, Stamp));
    RunFrames(2);
    RunSave();
    EXPECT_EQ(codes, (std::vector<int>{10001, 10002, 9001, 6401}));
    EXPECT_EQ(userData->GetGameItemCount(CoinItem), 1030);
    EXPECT_EQ(LabelText(main, "GameCoin"), "1,030");
    EXPECT_EQ(LabelText(main, "StoredCoin"), "20");
}

}  // namespace
