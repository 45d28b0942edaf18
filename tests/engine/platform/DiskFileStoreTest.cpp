/*
 * Checks the disk store in real temporary folders: which names it takes, how it replaces files,
 * and what its answers mean when a step fails. PlainName settles whether a name is usable, and the
 * tests then show that the operations refuse the same kinds of name. An atomic write goes through
 * a neighbour with ".tmp" added and a final rename, so the tests look at what is left in the
 * folder as well as at the content. A subclass with a failing folder flush covers errors that come
 * after a change has taken effect.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/DiskFileStore.h"
#include "engine/platform/Log.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::DiskFileStore;
using engine::FileStore;

TEST(DiskFileStore, OnlyPlainNamesAreAccepted) {
    struct Case {
        std::string name;
        std::optional<std::string> plain;
    };
    // One leading slash is dropped and the rest must be a plain name: "/vyx1.dat" gives
    // "vyx1.dat", but "//x" leaves "/x", which still has a separator. Dots are refused only when
    // "." or ".." is the whole name, so "a..b" passes. The explicit length 3 keeps the zero byte
    // in the string, which would otherwise end after "a".
    const Case cases[] = {
        {"vyx1.dat", "vyx1.dat"},
        {"/vyx1.dat", "vyx1.dat"},
        {".hidden", ".hidden"},
        {"a..b", "a..b"},
        {"", std::nullopt},
        {"/", std::nullopt},
        {"//x", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
        {"/..", std::nullopt},
        {"../x", std::nullopt},
        {"a/b", std::nullopt},
        {"a\\b", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
        {"line\nbreak", std::nullopt},
        {std::string(256, 'n'), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileStore::PlainName(c.name), c.plain) << '"' << c.name << '"';
    }
}

TEST(DiskFileStore, RefusedNamesNeverReachOutsideTheFolder) {
    support::TempFolder temp;
    // The store sits one level below the temporary folder, so "../outside" points at a file that
    // exists. Without that file, reading or removing it would fail for the wrong reason.
    const fs::path folder = temp.Path() / "data";
    DiskFileStore files(folder);
    std::ofstream(temp.Path() / "outside") << "secret";

    for (const char* name : {"../outside", "../x", "a/b", ""}) {
        EXPECT_FALSE(files.Write(name, "bytes")) << name;
        EXPECT_FALSE(files.WriteAtomic(name, "bytes")) << name;
        EXPECT_FALSE(files.Read(name).has_value()) << name;
        EXPECT_FALSE(files.Exists(name)) << name;
        EXPECT_FALSE(files.Remove(name)) << name;
    }
    EXPECT_FALSE(files.Rename("../outside", "stolen"));
    EXPECT_TRUE(fs::exists(temp.Path() / "outside"));
    EXPECT_FALSE(fs::exists(temp.Path() / "x"));
    // Refused writes must not leave anything inside the folder either, not even a temporary file.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(DiskFileStore, LeadingSlashNamesAFileInTheFolder) {
    support::TempFolder temp;
    // Neither level exists yet; the constructor has to create both.
    const fs::path folder = temp.Path() / "nested" / "data";
    DiskFileStore files(folder);
    ASSERT_TRUE(fs::is_directory(folder));

    ASSERT_TRUE(files.WriteAtomic("/vyx1.dat", "progress"));
    EXPECT_TRUE(fs::exists(folder / "vyx1.dat"));
    EXPECT_EQ(files.Read("vyx1.dat"), "progress");
    EXPECT_TRUE(files.Exists("/vyx1.dat"));
}

TEST(DiskFileStore, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    support::TempFolder temp;
    DiskFileStore files(temp.Path());
    ASSERT_TRUE(files.WriteAtomic("save", std::string(100000, 'a')));
    // The second content is much shorter than the first, so bytes left over from the old file
    // would show. Its zero byte shows that the length counts, not a terminator.
    ASSERT_TRUE(files.WriteAtomic("save", std::string("b\0c", 3)));

    EXPECT_EQ(files.Read("save"), std::string("b\0c", 3));
    EXPECT_FALSE(files.Exists("save.tmp"));
    struct stat info {};
    ASSERT_EQ(::stat((temp.Path() / "save").c_str(), &info), 0);
    // Only the owner may read and write the file; the mask leaves out the file type bits that
    // st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(DiskFileStore, FailedReplaceKeepsTheOldContentAndCleansUp) {
    support::TempFolder temp;
    DiskFileStore files(temp.Path());
    // A folder in the way makes the final rename fail after the temporary file was written.
    fs::create_directory(temp.Path() / "blocked");
    // The inner folder lets the test see that the target was left alone and not cleared to make
    // way.
    fs::create_directory(temp.Path() / "blocked" / "inside");
    support::LogCapture log;

    EXPECT_FALSE(files.WriteAtomic("blocked", "new"));
    EXPECT_FALSE(files.Exists("blocked.tmp"));
    EXPECT_TRUE(fs::is_directory(temp.Path() / "blocked" / "inside"));
    EXPECT_FALSE(files.Read("blocked").has_value());
    EXPECT_TRUE(log.Contains("blocked"));
}

TEST(DiskFileStore, MissingFilesReadAsNothingAndRemoveQuietly) {
    support::TempFolder temp;
    DiskFileStore files(temp.Path());
    support::LogCapture log;

    EXPECT_FALSE(files.Read("absent").has_value());
    EXPECT_FALSE(files.Exists("absent"));
    // Removing a file that is not there succeeds, since the wanted state already holds, while a
    // rename without a source fails.
    EXPECT_TRUE(files.Remove("absent"));
    EXPECT_FALSE(files.Rename("absent", "other"));

    ASSERT_TRUE(files.Write("present", ""));
    // An empty file reads as an empty string, which is different from the nullopt of a missing
    // one.
    EXPECT_EQ(files.Read("present"), "");
    EXPECT_TRUE(files.Remove("present"));
    EXPECT_FALSE(files.Exists("present"));
}

// A disk whose folder flush fails, as it may on a full or failing disk after the entry changed.
class FolderFlushFails : public DiskFileStore {
public:
    using DiskFileStore::DiskFileStore;

protected:
    bool SyncFolder() const override {
        // The real flush still runs, but its result is dropped so that the answer is a failure
        // each time.
        DiskFileStore::SyncFolder();
        engine::Log::Error("Flushing the data folder failed: Input/output error");
        return false;
    }
};

TEST(DiskFileStore, ChangesThatHappenedCountAsDoneWhenTheFolderFlushFails) {
    support::TempFolder temp;
    FolderFlushFails files(temp.Path());
    support::LogCapture log;
    ASSERT_TRUE(files.Write("save.tmp", "new"));
    ASSERT_TRUE(files.Write("save", "old"));

    // The flush comes after the directory entry has changed. Answering false here would make the
    // caller believe in the old content although the new one is in place.
    EXPECT_TRUE(files.Rename("save.tmp", "save"));
    EXPECT_EQ(files.Read("save"), "new");
    EXPECT_TRUE(files.WriteAtomic("save", "newer"));
    EXPECT_EQ(files.Read("save"), "newer");
    EXPECT_TRUE(files.Remove("save"));
    EXPECT_FALSE(files.Exists("save"));
    EXPECT_TRUE(log.Contains("Flushing the data folder"));
}

TEST(DiskFileStore, AFileLargerThanTheLimitIsNotRead) {
    support::TempFolder temp;
    DiskFileStore files(temp.Path());
    ASSERT_TRUE(files.Write("save", std::string(1000, 'x')));
    support::LogCapture log;
    // The limit is inclusive: 1000 bytes pass a limit of 1000 but not 999. A file over the limit
    // gives nothing at all, not its first part.
    EXPECT_FALSE(files.ReadAtMost("save", 999).has_value());
    EXPECT_EQ(files.ReadAtMost("save", 1000)->size(), 1000u);
    EXPECT_FALSE(files.ReadAtMost("absent", 1000).has_value());
}

}  // namespace
