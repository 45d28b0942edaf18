/*
 * Runs complete saves and loads and checks the result code, the stored file, its check value and
 * the user data that follows. The state under test lives in the stores, not in a Session: the save
 * file, the temporary file and the check value in the settings. Most tests therefore save in one
 * session, alter or interrupt that stored state, and load in a fresh one. The StorageResults tests
 * run on both kinds of store, while the StorageFaults tests need the in-memory stores, whose
 * writes and renames can be made to fail. Table rows share the stores, so each row first clears
 * what the previous one may have left.
 */
#include <functional>
#include <string>

#include "DataStreamFixture.h"
#include "core/CheckValue.h"
#include "core/Constant.h"
#include "core/JsonForm.h"
#include "core/LoadingPanel.h"

namespace datastream_test {
namespace {

using Stream = DataStreamManager;

// Differs from 0, the count in fresh user data, and from the 600 and 900 of the newer saves, so
// the count after a load tells which save was read.
constexpr int SavedCoins = 250;

std::string Encipher(std::string_view text) {
    return LoadingPanel::Encrypt(text, Constant::DefalutIconName());
}

// The marker is not JSON, so text that cannot be deciphered shows up as a failed comparison.
std::string Decipher(std::string_view text) {
    return LoadingPanel::Decrypt(text, Constant::DefalutIconName()).value_or("<not cipher text>");
}

// Writes a file and check value that belong together, as a save of `plain` would.
void StorePair(std::string_view name, std::string_view plain) {
    ASSERT_TRUE(engine::Platform::Files().Write(name, Encipher(plain)));
    // The check value is computed from the plain text, not from the enciphered text that goes into
    // the file.
    ASSERT_TRUE(engine::Platform::Settings().SetString(Stream::CheckValueKey, CheckValue::GetParameterCheckSum(plain)));
}

class StorageResults : public StorageTest, public ::testing::WithParamInterface<StoreKind> {
protected:
    StorageResults() : StorageTest(GetParam()) {}

    // A first run saves starter data holding SavedCoins coins; its JSON text is returned.
    std::string SaveStarterData(int coins = SavedCoins) {
        // The session ends on return, so whatever a later session finds can only come from the
        // stores.
        Session first;
        first.UserData().MakeUserData();
        first.UserData().SetGameItem(2, coins);
        EXPECT_EQ(first.Save(), Stream::SaveDone);
        return JsonForm::Write(first.UserData().GetUserDataStruct());
    }
};

TEST_P(StorageResults, SaveWritesTheEncipheredRecordAndItsCheckValueAndLoadRestoresIt) {
    const std::string json = SaveStarterData();
    EXPECT_EQ(Decipher(SaveFileText()), json);
    EXPECT_EQ(StoredCheck(), CheckValue::GetParameterCheckSum(json));
    EXPECT_FALSE(Files().Exists(Stream::SaveTempFileName));

    Session next;
    // Fresh user data does not hold the saved coins, so the equal JSON below shows that the load
    // replaced it.
    next.UserData().MakeUserData();
    ASSERT_EQ(next.Load(), Stream::LoadDone);
    EXPECT_EQ(JsonForm::Write(next.UserData().GetUserDataStruct()), json);
    EXPECT_EQ(next.Results().back().mode, "LoadUserData");
}

struct LoadCase {
    const char* name;
    // Receives the JSON of the save just written; only the row with another device's identifier
    // uses it.
    std::function<void(const std::string& json)> damage;
    int expected;
};

TEST_P(StorageResults, LoadResultsTable) {
    const LoadCase cases[] = {
        {"intact file", [](const std::string&) {}, Stream::LoadDone},
        {"no file", [](const std::string&) { Files().Remove(Stream::SaveFileName); }, Stream::LoadNoFile},
        {"last character cut off",
         [](const std::string&) {
             // Base64 works in groups of four characters, so losing the last one leaves an
             // incomplete group.
             std::string text = SaveFileText();
             text.pop_back();
             Files().Write(Stream::SaveFileName, text);
         },
         Stream::LoadUnusable},
        {"Base64 text edited",
         [](const std::string&) {
             std::string text = SaveFileText();
             // Swaps one middle character for another letter of the Base64 alphabet: an 'A'
             // becomes 'B', anything else becomes 'A'. The text is thus sure to change while its
             // length and alphabet stay valid, so the refusal has to come from a later step than
             // the Base64 decoding.
             char& c = text[text.size() / 2];
             c = c == 'A' ? 'B' : 'A';
             Files().Write(Stream::SaveFileName, text);
         },
         Stream::LoadUnusable},
        // The check value guards against damage; the deciphering and reading guard too, so a file
        // that passes them is the player's progress even when the value has gone.
        {"check value absent", [](const std::string&) { Settings().DeleteKey(Stream::CheckValueKey); },
         Stream::LoadDone},
        {"check value of another file",
         [](const std::string&) {
             // A well-formed value that belongs to the text {}. A wrong value makes the load fail,
             // whereas the absent one in the row above does not.
             Settings().SetString(Stream::CheckValueKey, CheckValue::GetParameterCheckSum("{}"));
         },
         Stream::LoadUnusable},
        {"empty file", [](const std::string&) { Files().Write(Stream::SaveFileName, ""); }, Stream::LoadUnusable},
        {"text that is not Base64", [](const std::string&) { Files().Write(Stream::SaveFileName, "not a save file!"); },
         Stream::LoadUnusable},
        {"blank text with its check value", [](const std::string&) { StorePair(Stream::SaveFileName, " \n "); },
         Stream::LoadUnusable},
        {"JSON that is not a save record, with its check value",
         [](const std::string&) { StorePair(Stream::SaveFileName, "[1,2,3]"); }, Stream::LoadUnusable},
        {"a value of the wrong kind, with its check value",
         [](const std::string&) { StorePair(Stream::SaveFileName, R"({"VersionInfo":"one"})"); }, Stream::LoadUnusable},
        // The title refuses another device's identifier; the load itself only checks the file.
        {"another device's file with this device's check value",
         [](const std::string& json) {
             std::string other = json;
             // If the identifier were not in the JSON, find would return npos and replace would
             // throw, so the row cannot pass by storing an unchanged record.
             other.replace(other.find(support::FakeDevice::kDefaultIdentifier),
                           std::string_view(support::FakeDevice::kDefaultIdentifier).size(), "other-device");
             StorePair(Stream::SaveFileName, other);
         },
         Stream::LoadDone},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With file and value both gone, each row's starter save begins as a first save, untouched
        // by the damage done in the row before.
        Files().Remove(Stream::SaveFileName);
        Settings().DeleteKey(Stream::CheckValueKey);
        const std::string json = SaveStarterData();
        c.damage(json);

        Session next;
        next.UserData().MakeUserData();
        EXPECT_EQ(next.Load(), c.expected);
        // A load that fails leaves the user data as it was.
        EXPECT_EQ(next.UserData().GetGameItemCount(2), c.expected == Stream::LoadDone ? SavedCoins : 0);
    }
}

struct PendingCase {
    const char* name;
    bool oldFile;      // the previous save's file is in place
    const char* temp;  // "new", "truncated" or nothing
    bool newCheck;     // the stored check value is the new file's
    int expected;
    int expectedCoins;
};

// A save stopped between its steps leaves a temporary file beside the save; the load finishes
// the save only when that file is complete and the stored check value is its own.
TEST_P(StorageResults, LoadFinishesASaveThatStoppedBeforeItsRename) {
    // The rows follow the order of a save: temporary file, check value, rename. With both files
    // present the stored check value decides: the new one gives 900 coins, the old one keeps 250.
    // The cut-short row is unusable because the stored value already belongs to the new file, so
    // the old file no longer matches it and the temporary one is incomplete.
    const PendingCase cases[] = {
        {"check value stored, rename not done", true, "new", true, Stream::LoadDone, 900},
        {"temporary file written, check value not stored", true, "new", false, Stream::LoadDone, SavedCoins},
        {"first save, check value stored, rename not done", false, "new", true, Stream::LoadDone, 900},
        {"first save, check value not stored", false, "new", false, Stream::LoadNoFile, 0},
        {"temporary file cut short", true, "truncated", true, Stream::LoadUnusable, 0},
    };
    for (const PendingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Files().Remove(Stream::SaveFileName);
        Files().Remove(Stream::SaveTempFileName);
        Settings().DeleteKey(Stream::CheckValueKey);
        // Two complete saves supply the parts: the second overwrites the first, so the old JSON
        // and check value are captured before it runs. The code below then recombines them into
        // the interrupted state.
        const std::string oldJson = SaveStarterData(SavedCoins);
        const std::string oldCheck = StoredCheck();
        const std::string newJson = SaveStarterData(900);
        const std::string newCipher = SaveFileText();

        if (c.oldFile) {
            Files().Write(Stream::SaveFileName, Encipher(oldJson));
        } else {
            Files().Remove(Stream::SaveFileName);
        }
        // Made a std::string so that == compares characters and not pointers. Any value other than
        // "new" yields the first half of the new file's text.
        const std::string temp = c.temp;
        Files().Write(Stream::SaveTempFileName, temp == "new" ? newCipher : newCipher.substr(0, newCipher.size() / 2));
        // The settings hold the new value after the second save, so only rows stopped before that
        // step need the old one put back. This includes the first-save row, which has a check
        // value but no save file.
        if (!c.newCheck) Settings().SetString(Stream::CheckValueKey, oldCheck);

        Session next;
        next.UserData().MakeUserData();
        EXPECT_EQ(next.Load(), c.expected);
        EXPECT_EQ(next.UserData().GetGameItemCount(2), c.expectedCoins);
        // A finished save means the rename was made good: the save file holds exactly the
        // temporary file's text, and the temporary file is gone.
        if (c.expectedCoins == 900) {
            EXPECT_EQ(SaveFileText(), newCipher);
            EXPECT_FALSE(Files().Exists(Stream::SaveTempFileName));
        }
    }
}

// Runs every StorageResults test once for each kind of store.
INSTANTIATE_TEST_SUITE_P(Stores, StorageResults, ::testing::Values(StoreKind::Memory, StoreKind::Disk), StoreKindName);

// ---- faults of the in-memory stores ----

using StorageFaults = StorageTest;

struct FaultCase {
    const char* name;
    std::function<void(support::FakePlatform&)> arm;
    // Whether the failing save must add at least one error to the log.
    bool logged;
    int coinsAfterLoad;  // what the next launch finds
};

TEST_F(StorageFaults, AFailedSaveReports302AndTheNextLaunchStillLoads) {
    const FaultCase cases[] = {
        {"settings store refuses the check value", [](support::FakePlatform& f) { f.Settings().RefuseWrites(); }, true,
         SavedCoins},
        {"disk full while writing", [](support::FakePlatform& f) { f.Files().FailNextWrite(); }, false, SavedCoins},
        {"rename refused", [](support::FakePlatform& f) { f.Files().FailNextRename(); }, false, SavedCoins},
        // The new file and its check value are both stored; only the rename is left to the load.
        {"rename refused and the old check value cannot be put back",
         [](support::FakePlatform& f) {
             f.Files().FailNextRename();
             // Lets one settings write through, the new check value, and refuses the next, which
             // would put the old value back after the failed rename. The temporary file and its
             // matching value both remain, so the next load finishes the save and finds 600 coins.
             f.Settings().RefuseWritesAfter(1);
         },
         true, 600},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The setup save below must succeed, so a refusal armed by the previous row is lifted
        // first.
        Fakes.Settings().RefuseWrites(false);
        Files().Remove(Stream::SaveTempFileName);
        std::string oldFile;
        std::string oldCheck;
        {
            Session game;
            game.UserData().MakeUserData();
            game.UserData().SetGameItem(2, SavedCoins);
            ASSERT_EQ(game.Save(), Stream::SaveDone);
            oldFile = SaveFileText();
            oldCheck = StoredCheck();

            // The log collects errors across all rows, so only its growth during this save counts.
            const size_t errorsBefore = Log.Errors().size();
            game.UserData().SetGameItem(2, 600);
            // Armed after the good save, so the fault strikes only the save of 600 coins.
            c.arm(Fakes);
            EXPECT_EQ(game.Save(), Stream::SaveFailed);
            Fakes.Settings().RefuseWrites(false);
            // Whatever the fault, the save file itself must still be the old one. The old check
            // value and the absence of a temporary file are required only where the new progress
            // was dropped; the last row needs both leftovers for its recovery.
            EXPECT_EQ(SaveFileText(), oldFile);
            EXPECT_EQ(Log.Errors().size() > errorsBefore, c.logged);
            if (c.coinsAfterLoad == SavedCoins) {
                EXPECT_EQ(StoredCheck(), oldCheck);
                EXPECT_FALSE(Files().Exists(Stream::SaveTempFileName));
            }
        }
        Session next;
        next.UserData().MakeUserData();
        EXPECT_EQ(next.Load(), Stream::LoadDone);
        EXPECT_EQ(next.UserData().GetGameItemCount(2), c.coinsAfterLoad);
    }
    EXPECT_TRUE(Log.Contains(support::MemorySettingsStore::kRefusalText));
}

TEST_F(StorageFaults, AFirstSaveWhoseRenameFailsLeavesNoSave) {
    {
        Session game;
        game.UserData().MakeUserData();
        Fakes.Files().FailNextRename();
        EXPECT_EQ(game.Save(), Stream::SaveFailed);
    }
    // There was no earlier check value to put back, so undoing the save means removing the key
    // altogether.
    EXPECT_FALSE(Settings().HasKey(Stream::CheckValueKey));
    Session next;
    EXPECT_EQ(next.Load(), Stream::LoadNoFile);
}

TEST_F(StorageFaults, ALoadThatFindsTheUserDataServiceGoneGives402) {
    {
        Session game;
        game.UserData().MakeUserData();
        // A good save is in place, so the failure below comes from the missing service and not
        // from the file.
        ASSERT_EQ(game.Save(), Stream::SaveDone);
    }
    Session bare;
    engine::Object::Destroy(&bare.UserData());
    // Destruction takes effect with a frame, so one has to pass before the load looks for the
    // service.
    bare.RunFrame();
    EXPECT_EQ(bare.Load(), Stream::LoadUnusable);
}

}  // namespace
}  // namespace datastream_test
