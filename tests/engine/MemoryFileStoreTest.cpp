#include <gtest/gtest.h>

#include "support/MemoryFileStore.h"

namespace {

using support::MemoryFileStore;

TEST(MemoryFileStore, FollowsTheNameRulesOfTheDisk) {
    MemoryFileStore files;
    // One leading slash is dropped, so both spellings reach the same file.
    ASSERT_TRUE(files.Write("/vyx1.dat", "a"));
    EXPECT_EQ(files.Read("vyx1.dat"), "a");
    EXPECT_FALSE(files.Write("../x", "a"));
    EXPECT_FALSE(files.Write("a/b", "a"));
    EXPECT_FALSE(files.Write("", "a"));
    EXPECT_EQ(files.Names(), std::vector<std::string>{"vyx1.dat"});
}

TEST(MemoryFileStore, CrashInterruptsOneChangeAndStopsTheRest) {
    MemoryFileStore files;
    // Changes count from 0: "first" is change 0 and completes, "second" is change 1 and is
    // interrupted.
    files.CrashAtChange(1);
    EXPECT_TRUE(files.Write("first", "complete"));
    EXPECT_FALSE(files.Write("second", "abcdef"));
    EXPECT_TRUE(files.Crashed());
    EXPECT_FALSE(files.Write("third", "x"));
    EXPECT_FALSE(files.Remove("first"));

    files.Restart();
    EXPECT_EQ(files.Read("first"), "complete");
    // The interrupted write leaves half its bytes, 3 of 6.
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
    // Unlike the torn write above, a failed WriteAtomic leaves the old content whole.
    EXPECT_FALSE(files.WriteAtomic("new", "replacement"));
    EXPECT_EQ(files.Read("new"), "kept");
    EXPECT_TRUE(files.WriteAtomic("new", "replacement"));
    EXPECT_EQ(files.Read("new"), "replacement");
}

}  // namespace
