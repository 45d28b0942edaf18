/*
 * Checks the record that is written when play pauses and what a later load makes of it. The record
 * lies enciphered in the settings, apart from the save file, and the two are tied by a time stamp.
 * If the save says the play was left open, the load looks for a pause record with the same stamp
 * and takes health and bullets from it; a closed play does not use it.
 */
#include <string>

#include "DataStreamFixture.h"
#include "core/Constant.h"
#include "core/JsonForm.h"
#include "core/LoadingPanel.h"

namespace datastream_test {
namespace {

using Stream = DataStreamManager;
using PauseRecord = StorageTest;

constexpr int Ammunition = 5001;
constexpr int SavedStamp = 1234;

// Uses the same key as the Decrypt call in the first test, so records made here can be read by the
// load.
std::string Encipher(std::string_view text) {
    return LoadingPanel::Encrypt(text, Constant::DefalutIconName());
}

UserDataManager::PauseUserDataStruct MakePause(int stamp, float health, int bullets) {
    UserDataManager::PauseUserDataStruct pause;
    pause.IsGameCorrectDone = false;
    pause.GameCorrectDoneSyncTime = stamp;
    pause.GamePlayCharacterHealthGauge = health;
    pause.GamePlayBulletItemIndex = Ammunition;
    pause.GamePlayBulletItemCount = bullets;
    return pause;
}

TEST_F(PauseRecord, IsStoredEncipheredUnderItsKey) {
    Session game;
    const auto pause = MakePause(SavedStamp, 42.5f, 7);
    ASSERT_TRUE(game.DataStream().SavePauseUserData(pause));
    const auto stored =
        LoadingPanel::Decrypt(Settings().GetString(Stream::PauseRecordKey), Constant::DefalutIconName());
    EXPECT_EQ(stored, JsonForm::Write(pause));
    EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(PauseRecord, ARefusedWriteReportsFalseLogsAndKeepsTheOldRecord) {
    Session game;
    ASSERT_TRUE(game.DataStream().SavePauseUserData(MakePause(1, 1.0f, 1)));
    // Kept in enciphered form, so the comparison after the refused write shows that the stored
    // text itself is unchanged.
    const std::string before = Settings().GetString(Stream::PauseRecordKey);
    Fakes.Settings().RefuseWrites();
    EXPECT_FALSE(game.DataStream().SavePauseUserData(MakePause(2, 2.0f, 2)));
    EXPECT_EQ(Settings().GetString(Stream::PauseRecordKey), before);
    EXPECT_TRUE(Log.Contains(support::MemorySettingsStore::kRefusalText));
}

// The saved play has health 80 and 15 bullets in each case; health and bullets here are the values
// expected after the load.
struct RestoreCase {
    const char* name;
    bool playClosed;          // IsGameCorrectDone of the saved record
    std::string pauseRecord;  // stored under "data3"; empty: no key
    float health;
    int bullets;
};

TEST_F(PauseRecord, ALoadSettlesAPlayThatWasLeftOpen) {
    const std::string matching = Encipher(JsonForm::Write(MakePause(SavedStamp, 42.5f, 7)));
    // Differs from the matching record in its stamp alone, 1233 against 1234, so the different
    // outcome comes from the stamp.
    const std::string otherPlay = Encipher(JsonForm::Write(MakePause(SavedStamp - 1, 42.5f, 7)));
    // An open play without a readable record loses its health but keeps its 15 bullets. Its own
    // record restores 42.5 and 7. A record of another play gives health 0 and 5 bullets, so it is
    // not treated like a missing one.
    const RestoreCase cases[] = {
        {"closed play: the pause record is ignored", true, matching, 80.0f, 15},
        {"open play without a pause record", false, "", 0.0f, 15},
        {"open play with a blank pause record", false, " \t ", 0.0f, 15},
        {"open play with its own pause record", false, matching, 42.5f, 7},
        {"open play with the pause record of another play", false, otherPlay, 0.0f, 5},
        {"open play with a pause record that does not decipher", false, "#not-base64#", 0.0f, 15},
        {"open play with a pause record that is not a record", false, Encipher("[42]"), 0.0f, 15},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Session game;
            game.UserData().MakeUserData();
            game.UserData().CharacterHealthGauge = 80.0f;
            game.UserData().SetGameItem(Ammunition, 15);
            game.UserData().IsGameCorrectDone = c.playClosed;
            game.UserData().GameCorrectDoneSyncTime = SavedStamp;
            ASSERT_EQ(game.Save(), Stream::SaveDone);
        }
        if (c.pauseRecord.empty()) {
            // The settings last through the loop, so the record of the previous case must be
            // removed and not merely left unset.
            Settings().DeleteKey(Stream::PauseRecordKey);
        } else {
            Settings().SetString(Stream::PauseRecordKey, c.pauseRecord);
        }
        Session next;
        EXPECT_EQ(next.Load(), Stream::LoadDone);
        EXPECT_FLOAT_EQ(next.UserData().CharacterHealthGauge, c.health);
        EXPECT_EQ(next.UserData().GetGameItemCount(Ammunition), c.bullets);
    }
}

}  // namespace
}  // namespace datastream_test
