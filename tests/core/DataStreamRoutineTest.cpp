/*
 * Checks when the storage routines act and to whom they report, counted in engine frames, and then
 * follows the balance resource from an asset file to the balance service. Starting a routine on
 * the caller without waiting lets a test step it with RunFrame and change the user data, the
 * handler or the caller between frames; Load and Run instead return the finished result. The
 * balance tests write an enciphered text under a temporary assets root and catch what comes out
 * through a shared fake service.
 */
#include <optional>
#include <string>
#include <vector>

#include "DataStreamFixture.h"
#include "core/Constant.h"
#include "core/JsonForm.h"
#include "core/LoadingPanel.h"
#include "engine/EngineTestSupport.h"
#include "engine/kernel/Time.h"

namespace datastream_test {
namespace {

using Stream = DataStreamManager;
using StorageFrames = StorageTest;

std::string Decipher(std::string_view text) {
    return LoadingPanel::Decrypt(text, Constant::DefalutIconName()).value_or("<not cipher text>");
}

TEST_F(StorageFrames, ASaveStartedWhilePausedEndsTwoFramesLaterWithTheRecordOfItsStart) {
    Session game;
    game.UserData().MakeUserData();
    game.UserData().SetGameItem(2, 10);
    // At time scale zero, a wait measured in scaled game time would never end, so the save can
    // finish only if it counts frames.
    engine::Time::SetTimeScale(0.0f);
    game.RunFrame();

    const std::int64_t started = engine::Time::FrameCount();
    // This copy and its JSON are taken before the start, so the later change to 99 coins cannot
    // reach the expected text.
    const UserDataManager::UserDataStruct record = game.UserData().GetUserDataStruct();
    const std::string json = JsonForm::Write(record);
    game.Subscribe();
    game.StartOnCaller(game.DataStream().SaveUserData(record));
    game.UserData().SetGameItem(2, 99);  // after the start: not part of this save

    game.RunFrame();
    // The first frame yields neither a result nor a file; both must appear with the second. A save
    // started at frame 5 reports at frame 7.
    EXPECT_TRUE(game.Results().empty());
    EXPECT_FALSE(Files().Exists(Stream::SaveFileName));
    game.RunFrame();
    ASSERT_EQ(game.Results().size(), 1u);
    EXPECT_EQ(game.Results()[0].mode, "SaveUserData");
    EXPECT_EQ(game.Results()[0].state, Stream::SaveDone);
    EXPECT_EQ(game.Results()[0].frame, started + 2);
    EXPECT_EQ(Decipher(SaveFileText()), json);
}

TEST_F(StorageFrames, ALoadReportsAMissingFileAfterOneFrameAndAnyOtherResultAfterTwo) {
    struct Case {
        bool withFile;
        int state;
        int frames;
    };
    // The order matters: the case with a file leaves its save in the store, so the case without
    // one has to run first.
    for (const Case c : {Case{false, Stream::LoadNoFile, 1}, Case{true, Stream::LoadDone, 2}}) {
        SCOPED_TRACE(c.withFile);
        if (c.withFile) {
            Session first;
            first.UserData().MakeUserData();
            ASSERT_EQ(first.Save(), Stream::SaveDone);
        }
        Session game;
        engine::Time::SetTimeScale(0.0f);
        game.RunFrame();
        const std::int64_t started = engine::Time::FrameCount();
        ASSERT_EQ(game.Load(), c.state);
        // Uses the frame recorded with the result, since Load returns only after the routine has
        // ended.
        EXPECT_EQ(game.Results().back().frame, started + c.frames);
    }
}

TEST_F(StorageFrames, TheResultGoesToTheHandlerSetWhenItIsReady) {
    Session game;
    game.UserData().MakeUserData();
    std::vector<std::string> first;
    std::vector<std::string> second;
    game.DataStream().DataStreamManagerEvent.Subscribe(
        [&](const std::string& mode, int state) { first.push_back(mode + " " + std::to_string(state)); });
    game.StartOnCaller(game.DataStream().SaveUserData(game.UserData().GetUserDataStruct()));
    game.RunFrame();
    // Subscribing again replaces the earlier handler. One of the save's two frames has passed by
    // now, so a routine that picked its handler at the start would still report to the first.
    game.DataStream().DataStreamManagerEvent.Subscribe(
        [&](const std::string& mode, int state) { second.push_back(mode + " " + std::to_string(state)); });
    game.RunFrame();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"SaveUserData 301"});
}

TEST_F(StorageFrames, ASaveWhoseStarterGoesAwayWritesAndReportsNothing) {
    Session game;
    game.UserData().MakeUserData();
    game.Subscribe();
    game.StartOnCaller(game.DataStream().SaveUserData(game.UserData().GetUserDataStruct()));
    game.RunFrame();
    // The routine runs on the caller's object, so deactivating it after the first frame stops the
    // save before the second, in which it would write and report. The four frames that follow are
    // more than it had left.
    game.Caller().GetGameObject().SetActive(false);
    for (int frame = 0; frame < 4; ++frame) game.RunFrame();
    EXPECT_TRUE(game.Results().empty());
    EXPECT_FALSE(Files().Exists(Stream::SaveFileName));
}

// ---- the balance resource ----

class BalanceResource : public StorageTest {
protected:
    // The fake is shared between tests and its handler refers to locals of the test body, so it
    // must not stay installed once the test is over.
    ~BalanceResource() override { FakeBalanceAccess::Shared().restore = nullptr; }

    int LoadBalance(Session& game) {
        // The root belongs to this session's engine, so it is set again for each session before
        // the routine reads the resource.
        game.Host().SetAssetsRoot(_assets.Root());
        return game.Run(game.DataStream().LoadGameBalanceData());
    }

    enginetest::TempAssets _assets;
};

TEST_F(BalanceResource, TheResourceReachesTheBalanceServiceDeciphered) {
    const std::string json = R"({"VersionInfo":3,"LimitStageLevel":20})";
    struct Case {
        const char* name;
        std::optional<std::string> resource;
        bool installed;
        bool accepts;
        int expected;
    };
    // The first row has everything in place; each later row spoils one condition, so its failure
    // can be traced to that one.
    const Case cases[] = {
        {"resource read into the store", LoadingPanel::Encrypt(json, Constant::DefalutIconName()), true, true,
         Stream::BalanceLoaded},
        {"no resource", std::nullopt, true, true, Stream::BalanceFailed},
        {"resource that is not cipher text", "plain words", true, true, Stream::BalanceFailed},
        {"blank resource", LoadingPanel::Encrypt("  ", Constant::DefalutIconName()), true, true, Stream::BalanceFailed},
        {"no balance service", LoadingPanel::Encrypt(json, Constant::DefalutIconName()), false, true,
         Stream::BalanceFailed},
        {"text that the store cannot read", LoadingPanel::Encrypt(json, Constant::DefalutIconName()), true, false,
         Stream::BalanceFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the row with no resource would read the file written by the row before it.
        std::filesystem::remove(_assets.Root() / "texts" / "data1.txt");
        if (c.resource) _assets.Write("texts/data1.txt", *c.resource);
        std::vector<std::string> received;
        // An empty function stands for a missing balance service. The lambda holds received and c
        // by reference; both live until the end of the row, and the next row installs its own.
        FakeBalanceAccess::Shared().restore =
            c.installed ? std::function<bool(std::string_view)>([&](std::string_view text) {
                // Copied into a string, because the view only borrows the caller's text.
                received.emplace_back(text);
                return c.accepts;
            })
                        : nullptr;
        Session game;
        EXPECT_EQ(LoadBalance(game), c.expected);
        EXPECT_EQ(game.Results().back().mode, "LoadGameBalanceData");
        // Rows that fail check only the result code, not what the service may have received.
        if (c.expected == Stream::BalanceLoaded) {
            EXPECT_EQ(received, std::vector<std::string>{json});
        }
    }
}

}  // namespace
}  // namespace datastream_test
