/*
 * Checks the user data as one record: what GetUserDataStruct puts in it, what SetUserDataStruct
 * takes back, and the exact JSON text made of it. The record holds its lists by shared pointer and
 * its scalars by value, so a list stays joined to the store it came from while a number does not.
 * The round trip goes from text through JsonForm::Read, SetUserDataStruct and GetUserDataStruct to
 * JsonForm::Write, and must end in the text it began with. Lists that a record lacks must come out
 * empty, not null. A smaller pause record is settled into the store by SetPauseUserDataStruct.
 */
#include <string>
#include <vector>

#include "UserDataFixture.h"
#include "core/JsonForm.h"

namespace userdata_test {
namespace {

using UserDataRecord = UserDataTest;

TEST_F(UserDataRecord, StarterRecordHoldsTheNewPlayersData) {
    auto record = StarterData().GetUserDataStruct();
    EXPECT_EQ(record.DeviceUniqueIdentifier, support::FakeDevice::kDefaultIdentifier);
    EXPECT_EQ(record.VersionInfo, 1);
    EXPECT_TRUE(record.IsThanksReward);
    EXPECT_TRUE(record.IsGameCorrectDone);
    EXPECT_TRUE(record.GameCorrectDoneSyncTime.IsSet());
    EXPECT_EQ(record.SelectStageLevel, 1);
    EXPECT_EQ(record.LastStageLevel, 1);
    EXPECT_EQ(record.CharacterHealthGauge, 100.0f);
    // The size is asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(record.CharacterList->size(), 2u);
    EXPECT_TRUE((*record.CharacterList)[0].IsSelect);
    EXPECT_FALSE((*record.CharacterList)[1].IsPurchase);
    EXPECT_EQ(record.BlowWeaponList->size(), 2u);
    EXPECT_EQ(record.BulletWeaponList->size(), 2u);
    // The item types are gathered in list order, since that order is part of the saved text: 8901
    // comes before 8801, so a sorted list would fail here.
    std::vector<int> items;
    for (const auto& item : *record.GameItemList) items.push_back(item.ItemType);
    EXPECT_EQ(items, (std::vector<int>{1, 2, 5001, 8001, 8101, 8102, 8103, 8901, 8801}));
    EXPECT_EQ(record.GameItemList->back().ItemCount, 3);
    ASSERT_EQ(record.StagePlayInfoList->size(), 1u);
    EXPECT_EQ(record.StagePlayInfoList->front().StageMissionDataList->size(), 1u);
    EXPECT_TRUE(record.StageSpecialCollectionsInfoList->empty());
}

TEST_F(UserDataRecord, RecordSharesTheListsButNotTheScalars) {
    auto& data = StarterData();
    auto record = data.GetUserDataStruct();
    // Comparing addresses proves that the record points at the store's own lists; equal contents
    // would also pass for a copy.
    EXPECT_EQ(record.GameItemList.get(), &data.GetGameItemList());
    EXPECT_EQ(record.StagePlayInfoList.get(), &data.GetStagePlayInfoList());
    // Item 2 is the second entry and starts at 0, so a gain of 5 must show as 5 through the record
    // built before the gain.
    data.SetGainGameItem(2, 5);
    EXPECT_EQ((*record.GameItemList)[1].ItemCount, 5);
    // The scalar was copied when the record was built, so the record keeps the starter value 1.
    data.LastStageLevel = 4;
    EXPECT_EQ(record.LastStageLevel, 1);
}

// Restoring replaces what the record carries and must not touch the settings, the values of the
// running play or the app version, which the record has no place for.
TEST_F(UserDataRecord, RestoringAdoptsTheListsAndLeavesSettingsAndPlayValues) {
    auto& source = StarterData();
    // These three values differ from the starter data, so finding them in the target proves that
    // they came through the record.
    source.SetGainGameItem(1, 70);
    source.IsGameCorrectDone = false;
    source.GameCorrectDoneSyncTime = 777;
    auto record = source.GetUserDataStruct();

    UserDataManager target;
    target.SaveLangueCode("Ko");
    target.SaveBGMSoundVolume("1");
    target.MapSelectSceneData = 3;
    target.GamePlayScore = 44;
    target.ServerTimeToLocalTimeGap = 9;
    // Only the target has item 4444. It must be gone afterwards (count -1), because the list is
    // replaced as a whole and not merged.
    target.SetGameItem(4444, 1);
    target.SetUserDataStruct(record);

    // The target adopts the record's list itself. Source, record and target now share one item
    // list, so a later change through one of them shows in the others.
    EXPECT_EQ(&target.GetGameItemList(), record.GameItemList.get());
    EXPECT_EQ(target.GetGameItemCount(1), 70);
    EXPECT_EQ(target.GetGameItemCount(4444), -1);
    EXPECT_FALSE(target.IsGameCorrectDone);
    EXPECT_EQ(target.GameCorrectDoneSyncTime, 777);
    EXPECT_EQ(target.DeviceUniqueIdentifier, support::FakeDevice::kDefaultIdentifier);
    EXPECT_EQ(target.LanguageCode, "Ko");
    // Volume step "1" stands for 0.4, which SaveBGMSoundVolume set before the restore.
    EXPECT_EQ(target.BGMSoundVolume, 0.4f);
    EXPECT_EQ(target.MapSelectSceneData, 3);
    EXPECT_EQ(target.GamePlayScore, 44);
    EXPECT_EQ(target.ServerTimeToLocalTimeGap, 9);
    EXPECT_EQ(target.AppVersionInfo, "1.00.00");
}

TEST_F(UserDataRecord, AbsentListsOfARestoredRecordBecomeEmpty) {
    UserDataManager::StagePlayInfo stage;
    stage.StageLevel = 2;
    UserDataManager::UserDataStruct record;
    // The list holds one copy of the stage, whose own mission and collection lists were never set.
    // Absent lists are thus tested at both levels, in the record and inside a stage.
    record.StagePlayInfoList = std::make_shared<std::vector<UserDataManager::StagePlayInfo>>(1, stage);

    auto& data = StarterData();
    data.SetUserDataStruct(record);
    EXPECT_TRUE(data.GetGameCharacterList().empty());
    // With no weapon to return, the getter answers with an empty one, whose index number is 0.
    EXPECT_EQ(data.GetCurrentBulletWeapon().IndexNumber, 0);
    EXPECT_EQ(data.GetGameItemCount(2), -1);
    // A result of 1 means the number was added, so a real list must have taken the place of the
    // absent one.
    EXPECT_EQ(data.SetStageSpecialCollectionsInfoList(4), 1);
    EXPECT_EQ(data.SetStageCollectionsInfoList(2, 6), 1);
    // The stage exists but has no mission, which gives 99, the same code as for a stage without a
    // record.
    EXPECT_EQ(data.UpdateStageMissionData(2, 1), 99);
    EXPECT_EQ(data.GetStageMissionData(2).IndexNumber, 0);
    // Scalars left at their defaults still overwrite the store: the starter version 1 becomes 0.
    EXPECT_EQ(data.VersionInfo, 0);
    EXPECT_FALSE(data.IsThanksReward);

    // Starting and winning a play must work without a character, weapon or item, and must leave
    // the item list empty.
    data.ReadyGamePlayData();
    data.GameSuccessSaveData();
    auto rebuilt = data.GetUserDataStruct();
    ASSERT_NE(rebuilt.CharacterList, nullptr);
    ASSERT_NE(rebuilt.StageSpecialCollectionsInfoList, nullptr);
    EXPECT_TRUE(rebuilt.GameItemList->empty());
}

// The starter save record, byte for byte: key order, "100.0" for the health, items ending 8901, 8801.
const std::string StarterJson =
    R"({"DeviceUniqueIdentifier":"test-device-0001","VersionInfo":1,"IsNoAds":false,"NumberOfInterstitialAds":0,)"
    R"("IsThanksReward":true,"IsGameCorrectDone":true,"GameCorrectDoneSyncTime":0,)"
    R"("HealingPotionItemRechargeNextTime":0,"SelectStageLevel":1,"LastStageLevel":1,"IsLastStage":false,)"
    R"("CharacterHealthGauge":100.0,)"
    R"("CharacterList":[)"
    R"({"IndexNumber":1001,"IsPurchase":true,"IsSelect":true,"Level":1,)"
    R"("EquippedBlowWeaponIndexNumber":3001,"EquippedBulletWeaponIndexNumber":4001},)"
    R"({"IndexNumber":1002,"IsPurchase":false,"IsSelect":false,"Level":1,)"
    R"("EquippedBlowWeaponIndexNumber":3002,"EquippedBulletWeaponIndexNumber":4002}],)"
    R"("BlowWeaponList":[{"IndexNumber":3001,"IsPurchase":true,"IsSelect":true,"Level":1},)"
    R"({"IndexNumber":3002,"IsPurchase":false,"IsSelect":false,"Level":1}],)"
    R"("BulletWeaponList":[{"IndexNumber":4001,"IsPurchase":true,"IsSelect":true,"Level":1},)"
    R"({"IndexNumber":4002,"IsPurchase":false,"IsSelect":false,"Level":1}],)"
    R"("GameItemList":[{"ItemType":1,"ItemCount":0},{"ItemType":2,"ItemCount":0},{"ItemType":5001,"ItemCount":10},)"
    R"({"ItemType":8001,"ItemCount":0},{"ItemType":8101,"ItemCount":0},{"ItemType":8102,"ItemCount":0},)"
    R"({"ItemType":8103,"ItemCount":0},{"ItemType":8901,"ItemCount":0},{"ItemType":8801,"ItemCount":3}],)"
    R"("StagePlayInfoList":[{"StageLevel":1,"IsCompleteStage":false,)"
    R"("StageMissionDataList":[{"IndexNumber":7015001,"IsCumulative":false,"MissionType":701,"MissionCondition":1,)"
    R"("CompensationType":2,"CompensationNumber":10,"CumulativeNumber":0,"IsAttain":false}],)"
    R"("StageCollectionsInfoList":[],)"
    R"("UserRecordInfo":{"UserBestScore":0,"UserAchievementRate":0.0,"UserClearBestTime":0.0}}],)"
    R"("StageSpecialCollectionsInfoList":[]})";

// Restores a fresh store from the text and builds the text again.
std::string RestoreAndRebuild(const std::string& text) {
    // A text that cannot be read gives no record. Returning a plain word then makes the caller's
    // comparison fail with a clear message.
    auto record = JsonForm::Read<UserDataManager::UserDataStruct>(text);
    if (!record) return "unreadable";
    UserDataManager restored;
    restored.SetUserDataStruct(*record);
    return JsonForm::Write(restored.GetUserDataStruct());
}

// Writing and reading are checked against the same fixed text, so an error made alike in both
// directions cannot hide.
TEST_F(UserDataRecord, StarterRecordHasItsExactJsonForm) {
    EXPECT_EQ(JsonForm::Write(StarterData().GetUserDataStruct()), StarterJson);
    EXPECT_EQ(RestoreAndRebuild(StarterJson), StarterJson);
}

TEST_F(UserDataRecord, PlayedRecordSurvivesRestoreAndRebuild) {
    auto& data = StarterData();
    data.SetGainGameItem(2, 1234);
    data.SetPurchaseGameCharacter(1002);
    data.SetCompleteStage(1);
    data.SetStageCollectionsInfoList(1, 7);
    // The rate is written with seven significant digits: 33.333336 becomes 33.33334. The float
    // nearest to that text is the next one up, but it prints the same, so the rebuilt text is
    // stable even where the float is not.
    data.SetRecordInfoData(1, 3100, 33.333336f, 81.25f);
    // The stage record must exist before its mission is set; otherwise the call returns 99 and
    // stores nothing.
    data.CreateStagePlayInfo(2);
    data.SetStageMissionDataList(2, 7021003, true, 702, 30, 1, 5, 12, false);
    data.SetStageSpecialCollectionsInfoList(3);
    // The quotes and the line break must be escaped on writing and restored on reading for the
    // texts to match.
    data.DeviceUniqueIdentifier = "id \"quoted\"\n";
    data.CharacterHealthGauge = 0.1f;
    data.IsGameCorrectDone = false;
    data.GameCorrectDoneSyncTime = 1704067200;
    const std::string text = JsonForm::Write(data.GetUserDataStruct());
    EXPECT_NE(text.find(R"("UserAchievementRate":33.33334,"UserClearBestTime":81.25)"), std::string::npos);
    EXPECT_NE(text.find(R"("CharacterHealthGauge":0.1,)"), std::string::npos);
    EXPECT_EQ(RestoreAndRebuild(text), text);
}

// A list may be null, as CharacterList is here, or its key may be missing, as with GameItemList.
// Both must end as an empty list, and missing scalars as zero or false, not as starter values.
TEST_F(UserDataRecord, AbsentListsInASavedTextBecomeEmpty) {
    const std::string text = R"({"DeviceUniqueIdentifier":"d","VersionInfo":1,"CharacterList":null,)"
                             R"("StagePlayInfoList":[{"StageLevel":1,"StageMissionDataList":null}]})";
    auto record = JsonForm::Read<UserDataManager::UserDataStruct>(text);
    ASSERT_TRUE(record.has_value());
    Data.SetUserDataStruct(*record);
    EXPECT_EQ(Data.GetStageMissionData(1).IndexNumber, 0);
    // This added 2 must appear in the text below as the stage's only collection.
    EXPECT_EQ(Data.SetStageCollectionsInfoList(1, 2), 1);
    EXPECT_EQ(JsonForm::Write(Data.GetUserDataStruct()),
              R"({"DeviceUniqueIdentifier":"d","VersionInfo":1,"IsNoAds":false,"NumberOfInterstitialAds":0,)"
              R"("IsThanksReward":false,"IsGameCorrectDone":false,"GameCorrectDoneSyncTime":0,)"
              R"("HealingPotionItemRechargeNextTime":0,"SelectStageLevel":0,"LastStageLevel":0,"IsLastStage":false,)"
              R"("CharacterHealthGauge":0.0,"CharacterList":[],"BlowWeaponList":[],"BulletWeaponList":[],)"
              R"("GameItemList":[],"StagePlayInfoList":[{"StageLevel":1,"IsCompleteStage":false,)"
              R"("StageMissionDataList":[],"StageCollectionsInfoList":[2],)"
              R"("UserRecordInfo":{"UserBestScore":0,"UserAchievementRate":0.0,"UserClearBestTime":0.0}}],)"
              R"("StageSpecialCollectionsInfoList":[]})");
}

TEST_F(UserDataRecord, PauseRecordJsonFormAndSettling) {
    auto& data = StarterData();
    data.IsGameCorrectDone = false;
    data.GameCorrectDoneSyncTime = 1704067200;
    data.ReadyGamePlayData();
    // These two are set after ReadyGamePlayData, so the pause record must hold them and not the
    // health and bullet count the play began with.
    data.GamePlayCharacterHealthGauge = 42.5f;
    data.GamePlayBulletItemCount = 7;
    const std::string text = JsonForm::Write(data.GetPauseUserDataStruct());
    EXPECT_EQ(text,
              R"({"IsGameCorrectDone":false,"GameCorrectDoneSyncTime":1704067200,)"
              R"("GamePlayCharacterHealthGauge":42.5,"GamePlayBulletItemIndex":5001,"GamePlayBulletItemCount":7})");

    auto pause = JsonForm::Read<UserDataManager::PauseUserDataStruct>(text);
    ASSERT_TRUE(pause.has_value());
    // Settling copies the play's health into the saved health and sets the count of the bullet
    // item. The 7 replaces the starter count of 10 and is not added to it.
    data.SetPauseUserDataStruct(*pause);
    EXPECT_EQ(data.CharacterHealthGauge, 42.5f);
    EXPECT_EQ(data.GetGameItemCount(5001), 7);
}

}  // namespace
}  // namespace userdata_test
