// Values read from a save are used in range: a stage past the map once built an empty stage that
// never started, a level the character table lacks gave a shaman without stats, a health of 0 or
// infinity ended the play at once.
#include <string>

#include "DataStreamFixture.h"
#include "core/CheckValue.h"
#include "core/Constant.h"
#include "core/JsonForm.h"
#include "core/LoadingPanel.h"

namespace datastream_test {
namespace {

using Stream = DataStreamManager;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class UserDataLoadRanges : public StorageTest {
protected:
    UserDataLoadRanges() {
        FakeBalanceAccess::Shared().ranges = GameBalanceDataAccess::SaveRanges{20, 15.0f};
        FakeBalanceAccess::Shared().characterLevel = GameBalanceDataAccess::CharacterLevel{1, 100.0f};
    }
    ~UserDataLoadRanges() override {
        FakeBalanceAccess::Shared().ranges.reset();
        FakeBalanceAccess::Shared().characterLevel.reset();
    }

    // The starter data's JSON with some values replaced, stored as a save with its check value.
    static void StoreStarterWith(const std::string& stage, const std::string& last, const std::string& level,
                                 const std::string& health) {
        Session maker;
        maker.UserData().MakeUserData();
        std::string json = JsonForm::Write(maker.UserData().GetUserDataStruct());
        json = Replaced(json, "\"SelectStageLevel\":1,", "\"SelectStageLevel\":" + stage + ",");
        json = Replaced(json, "\"LastStageLevel\":1,", "\"LastStageLevel\":" + last + ",");
        json = Replaced(json, "\"Level\":1,", "\"Level\":" + level + ",");
        json = Replaced(json, "\"CharacterHealthGauge\":100.0", "\"CharacterHealthGauge\":" + health);
        ASSERT_TRUE(Files().Write(Stream::SaveFileName, LoadingPanel::Encrypt(json, Constant::DefalutIconName())));
        ASSERT_TRUE(Settings().SetString(Stream::CheckValueKey, CheckValue::GetParameterCheckSum(json)));
    }
};

TEST_F(UserDataLoadRanges, EachValueIsReadAsTheNearestOneTheGamePlaysWith) {
    const struct {
        const char* stage;
        const char* last;
        const char* level;
        const char* health;
        int expectStage, expectLast, expectLevel;
        float expectHealth;
        bool logged;
    } cases[] = {
        {"3", "5", "1", "42.5", 3, 5, 1, 42.5f, false},  // all in range: nothing changes
        {"25", "99", "1", "100.0", 20, 20, 1, 100.0f, true},
        {"9", "4", "1", "100.0", 4, 4, 1, 100.0f, true},  // not beyond the last stage opened
        {"0", "0", "7", "0.0", 1, 1, 1, 15.0f, true},
        {"-3", "-2147483648", "-5", "-8.0", 1, 1, 1, 15.0f, true},
        {"1", "1", "1", "3.5e38", 1, 1, 1, 100.0f, true},  // infinity once narrowed to a float
        {"1", "1", "1", "250.0", 1, 1, 1, 100.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + c.last + " " + c.level + " " + c.health);
        StoreStarterWith(c.stage, c.last, c.level, c.health);
        support::LogCapture log;
        Session game;
        ASSERT_EQ(game.Load(), Stream::LoadDone);
        UserDataManager& data = game.UserData();
        EXPECT_EQ(static_cast<int>(data.SelectStageLevel), c.expectStage);
        EXPECT_EQ(static_cast<int>(data.LastStageLevel), c.expectLast);
        EXPECT_EQ(static_cast<int>(data.GetGameCharacter(1001).Level), c.expectLevel);
        EXPECT_EQ(static_cast<int>(data.GetGameCharacter(1002).Level), 1);
        EXPECT_FLOAT_EQ(data.CharacterHealthGauge, c.expectHealth);
        // Logged once, as one line.
        ASSERT_EQ(log.Errors().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(log.Errors()[0].rfind("warning: The save held values", 0), 0u) << log.Errors()[0];
        }
    }
}

// A play left open without a pause record it can read costs the health: the least a stage starts
// with, not none at all.
TEST_F(UserDataLoadRanges, AnInterruptedPlayStartsWithTheLeastHealthAStageStartsWith) {
    for (const char* pause : {"", "not cipher text", "infinite health"}) {
        SCOPED_TRACE(pause);
        Session maker;
        maker.UserData().MakeUserData();
        maker.UserData().IsGameCorrectDone = false;
        ASSERT_EQ(maker.Save(), Stream::SaveDone);
        const std::string which = pause;
        if (which == "infinite health") {
            std::string record = JsonForm::Write(maker.UserData().GetPauseUserDataStruct());
            record = Replaced(record, "\"GamePlayCharacterHealthGauge\":0.0", "\"GamePlayCharacterHealthGauge\":3.5e38");
            Settings().SetString(Stream::PauseRecordKey, LoadingPanel::Encrypt(record, Constant::DefalutIconName()));
        } else {
            Settings().SetString(Stream::PauseRecordKey, which);
        }
        Session game;
        ASSERT_EQ(game.Load(), Stream::LoadDone);
        EXPECT_FLOAT_EQ(game.UserData().CharacterHealthGauge, 15.0f);
    }
}

}  // namespace
}  // namespace datastream_test
