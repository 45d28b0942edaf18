/*
 * Pins down how the in-memory file store misbehaves on demand, so that tests built on it meet the
 * failures a disk can produce. Each test makes its own store, plans a fault where it needs one,
 * makes the calls and reads back what was left. The planned faults differ in reach: a crash
 * refuses later changes until Restart, while the others spend themselves on one change. The last
 * test turns to WriteAtomic, which goes through a temporary file and a rename, so rename faults
 * reach it too.
 */
#include <gtest/gtest.h>

#include "support/MemoryFileStore.h"

namespace {

using support::MemoryFileStore;

TEST(MemoryFileStore, FollowsTheNameRulesOfTheDisk) {
    MemoryFileStore files;
    ASSERT_TRUE(files.Write("/vyx1.dat", "a"));
    // The leading slash is dropped, so "/vyx1.dat" and "vyx1.dat" name one file.
    EXPECT_EQ(files.Read("vyx1.dat"), "a");
    EXPECT_FALSE(files.Write("../x", "a"));
    EXPECT_FALSE(files.Write("a/b", "a"));
    EXPECT_FALSE(files.Write("", "a"));
    EXPECT_EQ(files.Names(), std::vector<std::string>{"vyx1.dat"});
}

TEST(MemoryFileStore, CrashInterruptsOneChangeAndStopsTheRest) {
    MemoryFileStore files;
    // Changes count from 0, so 1 lets the first write through and breaks the second, which keeps
    // half its bytes: "abcdef" is left as "abc".
    files.CrashAtChange(1);
    EXPECT_TRUE(files.Write("first", "complete"));
    EXPECT_FALSE(files.Write("second", "abcdef"));
    EXPECT_TRUE(files.Crashed());
    EXPECT_FALSE(files.Write("third", "x"));
    EXPECT_FALSE(files.Remove("first"));

    files.Restart();
    EXPECT_EQ(files.Read("first"), "complete");
    EXPECT_EQ(files.Read("second"), "abc");
    EXPECT_FALSE(files.Exists("third"));
    EXPECT_TRUE(files.Write("third", "x"));
}

TEST(MemoryFileStore, SingleFaultsHitOnlyTheNextCall) {
    MemoryFileStore files;
    files.Put("old", "kept");
    files.FailNextRename();
    EXPECT_FALSE(files.Rename("old", "new"));
    EXPECT_TRUE(files.Rename("old", "new"));
    EXPECT_EQ(files.Read("new"), "kept");

    files.FailNextWrite();
    EXPECT_FALSE(files.WriteAtomic("new", "replacement"));
    EXPECT_EQ(files.Read("new"), "kept");
    EXPECT_TRUE(files.WriteAtomic("new", "replacement"));
    EXPECT_EQ(files.Read("new"), "replacement");
}

TEST(MemoryFileStore, FaultsShapedLikeTheDisk) {
    MemoryFileStore files;
    files.Put("old", "kept");
    files.FailNextRenameAfterItTookEffect();
    // False does not prove that nothing moved: here the file already has its new name.
    EXPECT_FALSE(files.Rename("old", "new"));
    EXPECT_FALSE(files.Exists("old"));
    EXPECT_EQ(files.Read("new"), "kept");

    files.FailNextWriteKeeping(2);
    EXPECT_FALSE(files.Write("short", "abcdef"));
    EXPECT_EQ(files.Read("short"), "ab");

    // Each planned failure hits the one change it names, and the process goes on.
    files.FailAtChange(1);
    EXPECT_TRUE(files.Write("a", "1234"));
    EXPECT_FALSE(files.Write("b", "1234"));
    EXPECT_EQ(files.Read("b"), "12");
    // A new plan counts from the next change again. A removal has no halfway state, so it takes
    // effect and still reports failure.
    files.FailAtChange(0);
    EXPECT_FALSE(files.Remove("a"));
    EXPECT_FALSE(files.Exists("a"));
    EXPECT_TRUE(files.Write("c", "x"));
    EXPECT_FALSE(files.Crashed());
}

TEST(MemoryFileStore, OversizedFilesAreNotReadAtAll) {
    MemoryFileStore files;
    files.Put("big", std::string(100, 'x'));
    EXPECT_FALSE(files.ReadAtMost("big", 99).has_value());
    // The size is compared before any byte is read, and the limit is inclusive: 100 bytes fail
    // against 99 and pass against 100.
    EXPECT_EQ(files.BytesRead(), 0u);
    EXPECT_EQ(files.ReadAtMost("big", 100)->size(), 100u);
}

TEST(FileStore, ARenameThatTookEffectCountsAsDone) {
    MemoryFileStore files;
    files.Put("settings.json", "old");
    files.FailNextRenameAfterItTookEffect();
    EXPECT_TRUE(files.WriteAtomic("settings.json", "new"));
    EXPECT_EQ(files.Read("settings.json"), "new");
    EXPECT_FALSE(files.Exists("settings.json.tmp"));

    // A refused rename is still a failure, and the temporary file goes.
    files.FailNextRename();
    EXPECT_FALSE(files.WriteAtomic("settings.json", "newer"));
    EXPECT_EQ(files.Read("settings.json"), "new");
    EXPECT_FALSE(files.Exists("settings.json.tmp"));
}

}  // namespace
