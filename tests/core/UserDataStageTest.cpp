/*
 * Checks the record kept for each stage: its mission, best results, collections and completion. A
 * stage must first be stored by CreateStagePlayInfo or SetStagePlayInfo, since the other
 * operations do not create it. The changing calls that return a code share one scheme: 1 for a
 * change, 0 for nothing to change, and 99 for a missing stage record or mission. GetStagePlayInfo
 * returns a copy whose scalars are separate but whose lists are still the stored ones.
 */
#include <vector>

#include "UserDataFixture.h"

namespace userdata_test {
namespace {

using UserDataStage = UserDataTest;

// Reads an absent list as empty, so a comparison fails cleanly instead of following a null
// pointer.
std::vector<int> Collections(const UserDataManager::StagePlayInfo& stage) {
    return stage.StageCollectionsInfoList ? *stage.StageCollectionsInfoList : std::vector<int>{};
}

TEST_F(UserDataStage, StarterMissionIsAttainedByOneAdvance) {
    auto& data = StarterData();
    auto mission = data.GetStageMissionData(1);
    EXPECT_EQ(mission.IndexNumber, 7015001);
    EXPECT_FALSE(mission.IsCumulative);
    EXPECT_EQ(mission.MissionType, 701);
    EXPECT_EQ(mission.MissionCondition, 1);
    EXPECT_EQ(mission.CompensationType, 2);
    EXPECT_EQ(mission.CompensationNumber, 10);
    EXPECT_EQ(mission.CumulativeNumber, 0);
    EXPECT_FALSE(mission.IsAttain);

    // The mission's condition is 1, so one advance by 1 reaches it.
    EXPECT_EQ(data.UpdateStageMissionData(1, 1), 1);
    EXPECT_EQ(data.GetStageMissionData(1).CumulativeNumber, 1);
    EXPECT_TRUE(data.GetStageMissionData(1).IsAttain);
}

TEST_F(UserDataStage, AdvanceRecomputesAttainmentAndRetryResets) {
    auto& data = StarterData();
    // A stage holds one mission: the second call replaces the first, and only 7012002 remains.
    data.SetStageMissionDataList(1, 7011001, true, 702, 5, 1, 3, 0, false);
    data.SetStageMissionDataList(1, 7012002, false, 703, 5, 2, 20, 0, false);
    ASSERT_EQ(data.GetStagePlayInfo(1).StageMissionDataList->size(), 1u);
    EXPECT_EQ(data.GetStageMissionData(1).IndexNumber, 7012002);

    struct Step {
        int progress;
        bool attained;
    };
    // The condition is 5 and each advance adds 2. The progress runs 2, 4, 6, and the mission is
    // attained at 6. It adds up even though this mission's IsCumulative is false.
    for (Step step : {Step{2, false}, Step{4, false}, Step{6, true}}) {
        EXPECT_EQ(data.UpdateStageMissionData(1, 2), 1);
        EXPECT_EQ(data.GetStageMissionData(1).CumulativeNumber, step.progress);
        EXPECT_EQ(data.GetStageMissionData(1).IsAttain, step.attained);
    }
    // Attainment is worked out anew on each advance and does not stick: 6 - 3 = 3 is below 5, so
    // it is lost again.
    EXPECT_EQ(data.UpdateStageMissionData(1, -3), 1);
    EXPECT_FALSE(data.GetStageMissionData(1).IsAttain);

    EXPECT_EQ(data.RetryStageMissionData(1), 1);
    EXPECT_EQ(data.GetStageMissionData(1).CumulativeNumber, 0);
    EXPECT_FALSE(data.GetStageMissionData(1).IsAttain);
}

TEST_F(UserDataStage, MissionOperationsWithoutAMission) {
    auto& data = StarterData();
    // Index number 0 marks an entry that is no real mission. Update and retry return 0 and leave
    // its progress at 3.
    data.SetStageMissionDataList(1, 0, false, 701, 1, 2, 10, 3, false);
    EXPECT_EQ(data.UpdateStageMissionData(1, 1), 0);
    EXPECT_EQ(data.RetryStageMissionData(1), 0);
    EXPECT_EQ(data.GetStageMissionData(1).CumulativeNumber, 3);

    // A new stage has an empty mission list, which gives 99 and not the 0 of the entry above.
    data.CreateStagePlayInfo(2);
    EXPECT_EQ(data.UpdateStageMissionData(2, 1), 99);
    EXPECT_EQ(data.RetryStageMissionData(2), 99);
    EXPECT_EQ(data.GetStageMissionData(2).IndexNumber, 0);

    // A stage without a record gets none from these calls.
    EXPECT_EQ(data.SetStageMissionDataList(9, 7015001, false, 701, 1, 2, 10, 0, false), 99);
    EXPECT_EQ(data.UpdateStageMissionData(9, 1), 99);
    EXPECT_EQ(data.GetStageMissionData(9).IndexNumber, 0);
    EXPECT_FALSE(data.CheckExistStagePlayInfo(9));
}

// Only a strictly higher score is stored; an equal one returns 0 like a lower one.
TEST_F(UserDataStage, BestScoreNeedsAHigherScore) {
    auto& data = StarterData();
    EXPECT_EQ(data.SetRecordInfoUserBestScoreData(1, 500), 1);
    EXPECT_EQ(data.SetRecordInfoUserBestScoreData(1, 500), 0);
    EXPECT_EQ(data.SetRecordInfoUserBestScoreData(1, 499), 0);
    EXPECT_EQ(data.GetStagePlayInfo(1).UserRecordInfo.UserBestScore, 500);
    EXPECT_EQ(data.SetRecordInfoUserBestScoreData(1, 501), 1);
    EXPECT_EQ(data.GetStagePlayInfo(1).UserRecordInfo.UserBestScore, 501);
}

// A higher rate brings its own time along, even a slower one: 60 in 120 replaces 50 in 80. At an
// equal rate only a shorter time counts, so 70 replaces 80 but 90 does not. A lower rate changes
// nothing, however fast it was.
TEST_F(UserDataStage, AchievementRateTakesItsTimeAndEqualRateOnlyImprovesTime) {
    struct Case {
        float rate;
        float time;
        int code;
        float storedRate;
        float storedTime;
    };
    for (Case c : {Case{50.0f, 70.0f, 1, 50.0f, 70.0f}, Case{50.0f, 90.0f, 0, 50.0f, 80.0f},
                   Case{60.0f, 120.0f, 1, 60.0f, 120.0f}, Case{40.0f, 10.0f, 0, 50.0f, 80.0f}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " in " << c.time);
        // Each case gets a fresh store that begins at 50 in 80, so no case depends on the one
        // before.
        UserDataManager data;
        data.CreateStagePlayInfo(3);
        ASSERT_EQ(data.SetRecordInfoUserAchievementRateData(3, 50.0f, 80.0f), 1);
        EXPECT_EQ(data.SetRecordInfoUserAchievementRateData(3, c.rate, c.time), c.code);
        auto best = data.GetStagePlayInfo(3).UserRecordInfo;
        EXPECT_EQ(best.UserAchievementRate, c.storedRate);
        EXPECT_EQ(best.UserClearBestTime, c.storedTime);
    }
}

// A new record holds rate 0 and time 0. A clear at rate 0 therefore counts as an equal rate, and
// 45 is not shorter than 0, so nothing is stored.
TEST_F(UserDataStage, FirstClearAtRateZeroKeepsTimeZero) {
    UserDataManager data;
    data.CreateStagePlayInfo(1);
    EXPECT_EQ(data.SetRecordInfoUserAchievementRateData(1, 0.0f, 45.0f), 0);
    EXPECT_EQ(data.GetStagePlayInfo(1).UserRecordInfo.UserClearBestTime, 0.0f);
}

TEST_F(UserDataStage, BothRulesAtOnce) {
    struct Case {
        int score;
        float rate;
        float time;
        int code;
        int storedScore;
        float storedRate;
        float storedTime;
    };
    // Score and rate are judged separately, and the code is 1 if either changes. With 101 points
    // at rate 40 the score is stored while rate 50 and time 80 stay; with 90 points at rate 50 in
    // 60 only the time changes.
    for (Case c : {Case{100, 50.0f, 80.0f, 0, 100, 50.0f, 80.0f}, Case{101, 40.0f, 10.0f, 1, 101, 50.0f, 80.0f},
                   Case{90, 50.0f, 60.0f, 1, 100, 50.0f, 60.0f}, Case{200, 70.0f, 99.0f, 1, 200, 70.0f, 99.0f}}) {
        SCOPED_TRACE(testing::Message() << c.score << " " << c.rate << " " << c.time);
        UserDataManager data;
        data.CreateStagePlayInfo(1);
        ASSERT_EQ(data.SetRecordInfoData(1, 100, 50.0f, 80.0f), 1);
        EXPECT_EQ(data.SetRecordInfoData(1, c.score, c.rate, c.time), c.code);
        auto best = data.GetStagePlayInfo(1).UserRecordInfo;
        EXPECT_EQ(best.UserBestScore, c.storedScore);
        EXPECT_EQ(best.UserAchievementRate, c.storedRate);
        EXPECT_EQ(best.UserClearBestTime, c.storedTime);
    }
}

// An operation on an unknown stage must not create its record as a side effect, or the stage would
// appear in the saved list.
TEST_F(UserDataStage, StageWithoutRecordIsNeverStoredByTheOperations) {
    auto& data = StarterData();
    data.SetCompleteStage(4);
    data.RedoRecordInfoData(4);
    EXPECT_EQ(data.SetRecordInfoUserBestScoreData(4, 100), 99);
    EXPECT_EQ(data.SetRecordInfoUserAchievementRateData(4, 50.0f, 10.0f), 99);
    EXPECT_EQ(data.SetRecordInfoData(4, 100, 50.0f, 10.0f), 99);
    EXPECT_EQ(data.SetStageCollectionsInfoList(4, 1), 99);
    EXPECT_EQ(data.AllRedoStageCollectionsInfoList(4), 99);
    // This record still has the default stage level 0, and SetStagePlayInfo must not store it: the
    // list stays at one entry.
    UserDataManager::StagePlayInfo nameless;
    data.SetStagePlayInfo(nameless);
    EXPECT_FALSE(data.CheckCompleteStage(4));
    EXPECT_FALSE(data.CheckExistStagePlayInfo(4));
    EXPECT_EQ(data.GetStagePlayInfoList().size(), 1u);

    // The answer for an unknown stage is an empty record with null lists, so callers must check a
    // list before using it.
    auto empty = data.GetStagePlayInfo(4);
    EXPECT_EQ(empty.StageLevel, 0);
    EXPECT_EQ(empty.StageMissionDataList, nullptr);
    EXPECT_EQ(empty.StageCollectionsInfoList, nullptr);
}

TEST_F(UserDataStage, WrittenRecordAlwaysCarriesBothLists) {
    UserDataManager data;
    UserDataManager::StagePlayInfo stage;
    stage.StageLevel = 6;
    // Both lists of this stage are unset. Storing it must supply empty ones, or the two calls
    // below would have nothing to add to.
    data.SetStagePlayInfo(stage);
    EXPECT_EQ(data.SetStageCollectionsInfoList(6, 2), 1);
    EXPECT_EQ(data.SetStageMissionDataList(6, 7015001, false, 701, 1, 2, 10, 0, false), 1);
    EXPECT_EQ(Collections(data.GetStagePlayInfo(6)), (std::vector<int>{2}));
}

TEST_F(UserDataStage, CompletionAndRecreation) {
    auto& data = StarterData();
    EXPECT_FALSE(data.CheckCompleteStage(1));
    data.SetCompleteStage(1);
    EXPECT_TRUE(data.CheckCompleteStage(1));
    data.SetStageCollectionsInfoList(1, 3);
    data.SetRecordInfoData(1, 300, 20.0f, 30.0f);
    // The second stage makes the order visible when stage 1 is created again.
    data.CreateStagePlayInfo(2);

    // Creating an existing stage resets it: completion, mission, collections and best results are
    // all lost.
    data.CreateStagePlayInfo(1);
    auto stage = data.GetStagePlayInfo(1);
    EXPECT_FALSE(stage.IsCompleteStage);
    EXPECT_TRUE(stage.StageMissionDataList->empty());
    EXPECT_TRUE(stage.StageCollectionsInfoList->empty());
    EXPECT_EQ(stage.UserRecordInfo.UserBestScore, 0);
    EXPECT_EQ(stage.UserRecordInfo.UserAchievementRate, 0.0f);
    // Replaced in place: stage 1 keeps its position ahead of stage 2.
    ASSERT_EQ(data.GetStagePlayInfoList().size(), 2u);
    EXPECT_EQ(data.GetStagePlayInfoList()[0].StageLevel, 1);

    // RedoRecordInfoData clears the score, rate and time together.
    data.SetRecordInfoData(2, 50, 10.0f, 20.0f);
    data.RedoRecordInfoData(2);
    auto cleared = data.GetStagePlayInfo(2).UserRecordInfo;
    EXPECT_EQ(cleared.UserBestScore, 0);
    EXPECT_EQ(cleared.UserAchievementRate, 0.0f);
    EXPECT_EQ(cleared.UserClearBestTime, 0.0f);
}

TEST_F(UserDataStage, CollectionsAreKeptOnceInFirstTakenOrder) {
    auto& data = StarterData();
    EXPECT_EQ(data.SetStageCollectionsInfoList(1, 5), 1);
    EXPECT_EQ(data.SetStageCollectionsInfoList(1, 3), 1);
    // The 5 is already there, so it is neither added again nor moved behind the 3.
    EXPECT_EQ(data.SetStageCollectionsInfoList(1, 5), 0);
    EXPECT_EQ(Collections(data.GetStagePlayInfo(1)), (std::vector<int>{5, 3}));
    EXPECT_EQ(data.AllRedoStageCollectionsInfoList(1), 1);
    EXPECT_TRUE(Collections(data.GetStagePlayInfo(1)).empty());

    EXPECT_EQ(data.SetStageSpecialCollectionsInfoList(8), 1);
    EXPECT_EQ(data.SetStageSpecialCollectionsInfoList(8), 0);
    EXPECT_EQ(data.SetStageSpecialCollectionsInfoList(9), 1);
    // The special collections belong to the whole user data and are removed one number at a time,
    // unlike the stage's list, which AllRedoStageCollectionsInfoList empties at once. Removing 8
    // twice gives 1, then 0.
    EXPECT_EQ(data.RedoStageSpecialCollectionsInfoList(8), 1);
    EXPECT_EQ(data.RedoStageSpecialCollectionsInfoList(8), 0);
    EXPECT_EQ(*data.GetUserDataStruct().StageSpecialCollectionsInfoList, (std::vector<int>{9}));
}

TEST_F(UserDataStage, ListsInsideACopyAreTheStoredLists) {
    auto& data = StarterData();
    auto copy = data.GetStagePlayInfo(1);
    // The push reaches the stored list through the shared pointer, while the flag set next stays
    // in the copy.
    copy.StageCollectionsInfoList->push_back(11);
    copy.IsCompleteStage = true;
    EXPECT_EQ(Collections(data.GetStagePlayInfo(1)), (std::vector<int>{11}));
    EXPECT_FALSE(data.CheckCompleteStage(1));

    auto collections = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    UserDataManager::RecordInfo best;
    best.InitRecordInfo(10, 5.0f, 6.0f);
    // The collections list is adopted as it is, so the 4 pushed after this call also appears in
    // the stage. The null mission list is replaced by an empty one.
    data.SetStagePlayInfo(3, true, nullptr, collections, best);
    collections->push_back(4);
    auto stage = data.GetStagePlayInfo(3);
    EXPECT_EQ(Collections(stage), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(stage.IsCompleteStage);
    EXPECT_EQ(stage.UserRecordInfo.UserClearBestTime, 6.0f);
    ASSERT_NE(stage.StageMissionDataList, nullptr);
}

}  // namespace
}  // namespace userdata_test
