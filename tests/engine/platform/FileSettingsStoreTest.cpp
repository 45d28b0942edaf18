/*
 * Tests settings kept in one JSON file, mostly over an in-memory file store that can fail or crash
 * at a chosen point. Many tests write the same old settings, apply one change from a shared table,
 * and compare what the call returned, what the store object now answers and what a newly opened
 * store reads. After a success or a refusal these must agree; after a crash the file may be the
 * old or the new one, but it must be whole. Opening a store keeps a last good copy of the file, so
 * stores are opened before changes are counted or faults armed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/platform/DiskFileStore.h"
#include "engine/platform/FileSettingsStore.h"
#include "support/LogCapture.h"
#include "support/MemoryFileStore.h"
#include "support/TempFolder.h"

namespace {

using engine::FileSettingsStore;
using support::MemoryFileStore;

constexpr const char* kFile = FileSettingsStore::kDefaultFileName;

void ExpectOldSettings(const engine::SettingsStore& store) {
    EXPECT_EQ(store.GetString("LangueCode"), "Ko");
    EXPECT_EQ(store.GetInt("count"), 4);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.7f);
    // "added" is the key that the "add string" change introduces, so an addition that should have
    // failed shows up here.
    EXPECT_FALSE(store.HasKey("added"));
}

// Gives a file store holding the "old" settings that ExpectOldSettings checks.
void WriteOldSettings(MemoryFileStore& files) {
    // Each setter writes the file before it returns, so the settings are in files once this store
    // is gone.
    FileSettingsStore store(files);
    ASSERT_TRUE(store.SetString("LangueCode", "Ko"));
    ASSERT_TRUE(store.SetInt("count", 4));
    ASSERT_TRUE(store.SetFloat("volume", 0.7f));
}

// One edit of the settings; apply passes on the store's own answer, true when the change was made.
struct Change {
    const char* label;
    std::function<bool(engine::SettingsStore&)> apply;
};

// Each entry alters something ExpectOldSettings looks at, so old and new state can be told apart.
// "change kind" puts an int where a string was, which must replace the old entry and not stand
// beside it.
const Change kChanges[] = {
    {"replace string", [](engine::SettingsStore& s) { return s.SetString("LangueCode", "En"); }},
    {"add string", [](engine::SettingsStore& s) { return s.SetString("added", "x"); }},
    {"replace int", [](engine::SettingsStore& s) { return s.SetInt("count", 5); }},
    {"replace float", [](engine::SettingsStore& s) { return s.SetFloat("volume", 1.0f); }},
    {"change kind", [](engine::SettingsStore& s) { return s.SetInt("LangueCode", 1); }},
    {"delete", [](engine::SettingsStore& s) { return s.DeleteKey("count"); }},
};

TEST(FileSettingsStore, ValuesSurviveReopeningWithTheirKinds) {
    MemoryFileStore files;
    WriteOldSettings(files);
    {
        FileSettingsStore store(files);
        // A whole number must come back as a float, so the file has to keep 3.0 apart from 3.
        // Asking for it as an int below gives the default -1.
        ASSERT_TRUE(store.SetFloat("whole", 3.0f));
        ASSERT_TRUE(store.SetInt("big", std::numeric_limits<int>::min()));
        // Quotes, the backslash and the line break need escaping in JSON, and the first three
        // bytes are one UTF-8 character.
        ASSERT_TRUE(store.SetString("text", "\xED\x95\x9C \"quoted\" \\ \n"));
        ASSERT_TRUE(store.SetString("empty", ""));
    }
    FileSettingsStore store(files);
    ExpectOldSettings(store);
    EXPECT_EQ(store.GetFloat("whole"), 3.0f);
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_EQ(store.GetInt("big"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetString("text"), "\xED\x95\x9C \"quoted\" \\ \n");
    EXPECT_TRUE(store.HasKey("empty"));
    // A stored empty string is a value, so the default is not used.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    // A key of another kind reads as the default.
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetFloat("LangueCode", 2.5f), 2.5f);
}

TEST(FileSettingsStore, EveryChangeIsOnDiskWhenItReturns) {
    support::TempFolder temp;
    engine::DiskFileStore files(temp.Path());
    FileSettingsStore writer(files);
    ASSERT_TRUE(writer.SetString("LangueCode", "Ko"));
    ASSERT_TRUE(writer.SetFloat("volume", 0.4f));
    ASSERT_TRUE(writer.SetInt("gone", 1));
    ASSERT_TRUE(writer.DeleteKey("gone"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(writer.DeleteKey("never there"));

    // The writer is still alive here, so nothing may depend on its destructor to reach the disk.
    FileSettingsStore reader(files);
    EXPECT_EQ(reader.GetString("LangueCode"), "Ko");
    EXPECT_FLOAT_EQ(reader.GetFloat("volume"), 0.4f);
    EXPECT_FALSE(reader.HasKey("gone"));
    // Nothing but the file and the last good copy the reader kept of it.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) names.insert(entry.path().filename());
    // The exact set of names also rules out a leftover temporary file.
    EXPECT_EQ(names, (std::set<std::string>{kFile, std::string(kFile) + FileSettingsStore::kLastGoodSuffix}));
}

TEST(FileSettingsStore, CrashAtAnyPointLeavesOldOrNewSettings) {
    for (const Change& change : kChanges) {
        // A first run without a crash finds out how many file changes the edit makes and what the
        // new file looks like. If the count goes from 3 to 5, the edit makes 2 changes and the
        // loop below crashes at 0 and at 1.
        MemoryFileStore probe;
        WriteOldSettings(probe);
        int changesPerWrite = 0;
        {
            // Opening keeps a last good copy first; only the change's own writes are walked.
            FileSettingsStore store(probe);
            const int before = probe.ChangeCount();
            ASSERT_TRUE(change.apply(store)) << change.label;
            changesPerWrite = probe.ChangeCount() - before;
        }
        const std::string newFile = *probe.Read(kFile);
        // With a count of zero the loop would not run and the test would pass without checking
        // anything.
        ASSERT_GT(changesPerWrite, 0);

        for (int crashAt = 0; crashAt < changesPerWrite; ++crashAt) {
            SCOPED_TRACE(std::string(change.label) + ", crash at change " + std::to_string(crashAt));
            MemoryFileStore files;
            WriteOldSettings(files);
            const std::string oldFile = *files.Read(kFile);
            {
                FileSettingsStore store(files);
                // Armed only after opening, so that the crash hits the edit and not the writing of
                // the last good copy.
                files.CrashAtChange(crashAt);
                EXPECT_FALSE(change.apply(store));
                // The edit reported failure, so the object keeps the old values, even if the crash
                // came after the file was replaced.
                ExpectOldSettings(store);
            }
            files.Restart();
            const std::string left = *files.Read(kFile);
            EXPECT_TRUE(left == oldFile || left == newFile);

            // The next run reads a whole file and can write again over whatever was left.
            FileSettingsStore reopened(files);
            if (left == oldFile) {
                ExpectOldSettings(reopened);
            }
            // Each edit can be repeated: setting the same value again or deleting a missing key
            // succeeds. The result is therefore newFile, whichever of the two the crash left.
            EXPECT_TRUE(change.apply(reopened));
            EXPECT_EQ(*files.Read(kFile), newFile);
        }
    }
}

TEST(FileSettingsStore, RefusedWriteChangesNothing) {
    // The two steps that can be refused: writing the temporary file and renaming it over the real
    // one.
    const std::function<void(MemoryFileStore&)> faults[] = {
        [](MemoryFileStore& files) { files.FailNextWrite(); },
        [](MemoryFileStore& files) { files.FailNextRename(); },
    };
    for (const auto& fault : faults) {
        for (const Change& change : kChanges) {
            SCOPED_TRACE(change.label);
            MemoryFileStore files;
            WriteOldSettings(files);
            const std::string oldFile = *files.Read(kFile);
            FileSettingsStore store(files);
            // Opening the store writes its copy too and would use up the fault if it were armed
            // earlier.
            fault(files);

            EXPECT_FALSE(change.apply(store));
            EXPECT_NE(store.LastFailure(), "");
            ExpectOldSettings(store);
            EXPECT_EQ(*files.Read(kFile), oldFile);
            // A new store has to read the old values as well, so the refusal holds in memory and
            // on disk.
            ExpectOldSettings(FileSettingsStore(files));
        }
    }
}

// The file holds the new values once the rename took effect, so the store must hold them too.
TEST(FileSettingsStore, AReplacedFileIsAWriteEvenWhenItsRenameReportedFailure) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.label);
        MemoryFileStore files;
        WriteOldSettings(files);
        FileSettingsStore store(files);
        // The rename replaces the file and still reports failure, so its answer alone cannot tell
        // the store what is on disk.
        files.FailNextRenameAfterItTookEffect();
        support::LogCapture log;

        EXPECT_TRUE(change.apply(store));
        FileSettingsStore reopened(files);
        // The expected content comes from making the same edit on a second file store without a
        // fault.
        EXPECT_EQ(*files.Read(kFile), [&] {
            MemoryFileStore expected;
            WriteOldSettings(expected);
            FileSettingsStore other(expected);
            change.apply(other);
            return *expected.Read(kFile);
        }());
        // Each key is read as each kind. A key of another kind gives the default, so a store that
        // disagrees with the file about a value or its kind is caught, also for "change kind".
        for (const char* key : {"LangueCode", "count", "volume", "added"}) {
            EXPECT_EQ(store.HasKey(key), reopened.HasKey(key)) << key;
            EXPECT_EQ(store.GetString(key), reopened.GetString(key)) << key;
            EXPECT_EQ(store.GetInt(key), reopened.GetInt(key)) << key;
            EXPECT_EQ(store.GetFloat(key), reopened.GetFloat(key)) << key;
        }
    }
}

TEST(FileSettingsStore, ValuesJsonCannotHoldAreRefused) {
    // JSON has no NaN or infinity, and its text must be valid UTF-8. \xC3 needs a continuation
    // byte, which "(" is not; \xFF never occurs in UTF-8; \xED\xA0\x80 would encode the surrogate
    // U+D800.
    const Change refused[] = {
        {"NaN", [](engine::SettingsStore& s) { return s.SetFloat("volume", std::nanf("")); }},
        {"infinity", [](engine::SettingsStore& s) { return s.SetFloat("volume", INFINITY); }},
        {"broken UTF-8 value", [](engine::SettingsStore& s) { return s.SetString("LangueCode", "\xC3("); }},
        {"broken UTF-8 key", [](engine::SettingsStore& s) { return s.SetInt("\xFF", 1); }},
        {"surrogate", [](engine::SettingsStore& s) { return s.SetString("LangueCode", "\xED\xA0\x80"); }},
        {"empty key", [](engine::SettingsStore& s) { return s.SetString("", "x"); }},
    };
    MemoryFileStore files;
    WriteOldSettings(files);
    FileSettingsStore store(files);
    const int changes = files.ChangeCount();
    for (const Change& change : refused) {
        EXPECT_FALSE(change.apply(store)) << change.label;
        EXPECT_NE(store.LastFailure(), "") << change.label;
    }
    // The refusal has to come before any file is touched, so the count taken after opening must
    // not move.
    EXPECT_EQ(files.ChangeCount(), changes);
    ExpectOldSettings(store);
}

TEST(FileSettingsStore, DamagedFileLoadsAsEmptyAndIsReplacedOnWrite) {
    // The list covers an empty file, cut-off text, valid JSON that is not an object, bytes that
    // are not UTF-8, and 100000 open brackets, a depth that could exhaust the stack of a recursive
    // parser.
    const std::string damaged[] = {
        "",      "{",        "{\"LangueCode\":\"Ko\"",         "not json",
        "[1,2]", "\"text\"", std::string("\xFF\xFE\0\x01", 4), std::string(100000, '['),
    };
    for (const std::string& content : damaged) {
        // Cut to 20 characters, because the longest content would flood the failure message.
        SCOPED_TRACE(content.substr(0, 20));
        MemoryFileStore files;
        files.Put(kFile, content);
        support::LogCapture log;
        FileSettingsStore store(files);
        EXPECT_FALSE(store.HasKey("LangueCode"));
        // The damage is reported once. No last good copy exists here, since the content was put in
        // place directly, so the store starts empty.
        EXPECT_EQ(log.Errors().size(), 1u);

        ASSERT_TRUE(store.SetString("LangueCode", "En"));
        EXPECT_EQ(FileSettingsStore(files).GetString("LangueCode"), "En");
    }
}

// A settings file damaged or deleted once took every setting with it, the save's check value too.
TEST(FileSettingsStore, ADamagedOrDeletedFileFallsBackToTheLastGoodCopy) {
    const std::string lastGood = std::string(kFile) + FileSettingsStore::kLastGoodSuffix;
    // A null pointer stands for deleting the file. The list type is spelled out because it cannot
    // be deduced from string literals mixed with nullptr.
    for (const char* damage : std::initializer_list<const char*>{"{\"LangueCode\":", "", nullptr}) {
        SCOPED_TRACE(damage == nullptr ? "deleted" : damage);
        MemoryFileStore files;
        WriteOldSettings(files);
        {
            FileSettingsStore opened(files);  // keeps the copy
            EXPECT_FALSE(opened.Damaged());
            // Written after the copy was kept, so "added" is in the file but not in the copy. Its
            // absence later proves which of the two was read.
            ASSERT_TRUE(opened.SetString("added", "later"));
        }
        EXPECT_TRUE(files.Exists(lastGood));
        if (damage != nullptr) {
            files.Put(kFile, damage);
        } else {
            files.Remove(kFile);
        }
        support::LogCapture log;
        FileSettingsStore store(files);
        // A deleted file counts as damaged when a last good copy exists, unlike a first start with
        // neither.
        EXPECT_TRUE(store.Damaged());
        ExpectOldSettings(store);  // as the copy had them, before "added"
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Contains("using the last good copy")) << log.Errors()[0];
        // The next write makes the file whole again.
        ASSERT_TRUE(store.SetString("added", "again"));
        EXPECT_FALSE(FileSettingsStore(files).Damaged());
    }
}

TEST(FileSettingsStore, LoadKeepsUsableEntriesOnly) {
    MemoryFileStore files;
    // 9999999999 is above the int maximum of 2147483647 and 1e300 is above what a float can hold,
    // about 3.4e38. True, null and a list are not kinds the store keeps. 0.25 is exact in binary,
    // so it can be compared without tolerance.
    files.Put(kFile, R"({"s":"x","i":-3,"f":0.25,"huge":9999999999,"far":1e300,"flag":true,"none":null,"list":[1]})");
    support::LogCapture log;
    FileSettingsStore store(files);
    EXPECT_EQ(store.GetString("s"), "x");
    EXPECT_EQ(store.GetInt("i"), -3);
    EXPECT_EQ(store.GetFloat("f"), 0.25f);
    for (const char* dropped : {"huge", "far", "flag", "none", "list"}) {
        EXPECT_FALSE(store.HasKey(dropped)) << dropped;
    }
    // Dropping single entries is not damage to the file, so no error is logged.
    EXPECT_TRUE(log.Errors().empty());
}

TEST(FileSettingsStore, StrayTemporaryFileIsIgnored) {
    MemoryFileStore files;
    WriteOldSettings(files);
    // This is what an interrupted write can leave: half a temporary file beside a complete
    // settings file.
    files.Put(std::string(kFile) + ".tmp", "{\"LangueCode\":\"half");
    FileSettingsStore store(files);
    ExpectOldSettings(store);
    ASSERT_TRUE(store.SetString("added", "y"));
    EXPECT_EQ(FileSettingsStore(files).GetString("added"), "y");
    // The next write reuses the temporary name and its rename takes the stray file away.
    EXPECT_FALSE(files.Exists(std::string(kFile) + ".tmp"));
}

TEST(FileSettingsStore, MissingFileLoadsAsEmptyWithoutComplaint) {
    MemoryFileStore files;
    support::LogCapture log;
    FileSettingsStore store(files);
    EXPECT_FALSE(store.HasKey("LangueCode"));
    EXPECT_EQ(store.GetString("LangueCode", "fallback"), "fallback");
    EXPECT_TRUE(log.Errors().empty());
    // Loading must not create the file; only a change does.
    EXPECT_FALSE(files.Exists(kFile));
}

}  // namespace
