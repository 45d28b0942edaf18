#include <string>

#include "DataStreamFixture.h"
#include "support/MemoryFileStore.h"

namespace datastream_test {
namespace {

using Stream = DataStreamManager;
using RenameFaults = StorageTest;

constexpr int OldCoins = 250;
constexpr int NewCoins = 600;

// One launch: saves `coins`, with `arm` setting up the faults just before the save.
template <typename Arm>
int SaveCoins(int coins, Arm arm) {
    Session game;
    game.UserData().MakeUserData();
    game.UserData().SetGameItem(2, coins);
    arm();
    return game.Save();
}
int SaveCoins(int coins) {
    return SaveCoins(coins, [] {});
}

struct Loaded {
    int state = NoResult;
    int coins = -1;
};

template <typename Arm>
Loaded LoadCoins(Arm arm) {
    Session game;
    game.UserData().MakeUserData();
    arm();
    Loaded loaded;
    loaded.state = game.Load();
    loaded.coins = game.UserData().GetGameItemCount(2);
    return loaded;
}
Loaded LoadCoins() {
    return LoadCoins([] {});
}

TEST_F(RenameFaults, ARenameThatTookEffectButReportedFailureIsASave) {
    ASSERT_EQ(SaveCoins(OldCoins), Stream::SaveDone);
    EXPECT_EQ(SaveCoins(NewCoins, [this] { Fakes.Files().FailNextRenameAfterItTookEffect(); }), Stream::SaveDone);
    EXPECT_FALSE(Files().Exists(Stream::SaveTempFileName));

    const Loaded next = LoadCoins();
    EXPECT_EQ(next.state, Stream::LoadDone);
    EXPECT_EQ(next.coins, NewCoins);
}

// A save whose rename is refused and whose old check value cannot be put back leaves the new
// progress only in the temporary file; the load restores it but may fail to rename it too.
void LeaveTheSaveOnlyInItsTemporaryFile(support::FakePlatform& fakes) {
    ASSERT_EQ(SaveCoins(OldCoins), Stream::SaveDone);
    ASSERT_EQ(SaveCoins(NewCoins,
                        [&fakes] {
                            fakes.Files().FailNextRename();
                            fakes.Settings().RefuseWritesAfter(1);
                        }),
              Stream::SaveFailed);
    fakes.Settings().RefuseWrites(false);
    const Loaded loaded = LoadCoins([&fakes] { fakes.Files().FailNextRename(); });
    ASSERT_EQ(loaded.state, Stream::LoadDone);
    ASSERT_EQ(loaded.coins, NewCoins);
    ASSERT_TRUE(fakes.Files().Exists(Stream::SaveTempFileName));
}

TEST_F(RenameFaults, ASaveFinishesThePendingRenameBeforeItOverwritesTheOnlyCopy) {
    LeaveTheSaveOnlyInItsTemporaryFile(Fakes);
    // The next save's own write is cut short; the pending rename went first, so nothing is lost.
    EXPECT_EQ(SaveCoins(700, [this] { Fakes.Files().FailNextWrite(); }), Stream::SaveFailed);

    const Loaded next = LoadCoins();
    EXPECT_EQ(next.state, Stream::LoadDone);
    EXPECT_EQ(next.coins, NewCoins);
}

TEST_F(RenameFaults, ASaveIsRefusedWhileThePendingRenameStillFails) {
    LeaveTheSaveOnlyInItsTemporaryFile(Fakes);
    const std::string pending = *Files().Read(Stream::SaveTempFileName);
    EXPECT_EQ(SaveCoins(700, [this] { Fakes.Files().FailNextRename(); }), Stream::SaveFailed);
    EXPECT_EQ(Files().Read(Stream::SaveTempFileName), pending);
    EXPECT_TRUE(Log.Contains("temporary file"));

    const Loaded next = LoadCoins();
    EXPECT_EQ(next.state, Stream::LoadDone);
    EXPECT_EQ(next.coins, NewCoins);
    // Once the rename goes through, saving works again.
    EXPECT_EQ(SaveCoins(700), Stream::SaveDone);
    EXPECT_EQ(LoadCoins().coins, 700);
}

TEST_F(RenameFaults, AFileLargerThanAnySaveIsUnusableAndNotReadWhole) {
    ASSERT_EQ(SaveCoins(OldCoins), Stream::SaveDone);
    Fakes.Files().Put(Stream::SaveFileName, std::string(Stream::MaxSaveFileBytes + 1, 'A'));
    const std::size_t readBefore = Fakes.Files().BytesRead();

    const Loaded next = LoadCoins();
    EXPECT_EQ(next.state, Stream::LoadUnusable);
    EXPECT_LT(Fakes.Files().BytesRead() - readBefore, Stream::MaxSaveFileBytes);
}

}  // namespace
}  // namespace datastream_test
