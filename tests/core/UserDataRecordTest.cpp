#include <vector>

#include "UserDataFixture.h"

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
    ASSERT_EQ(record.CharacterList->size(), 2u);
    EXPECT_TRUE((*record.CharacterList)[0].IsSelect);
    EXPECT_FALSE((*record.CharacterList)[1].IsPurchase);
    EXPECT_EQ(record.BlowWeaponList->size(), 2u);
    EXPECT_EQ(record.BulletWeaponList->size(), 2u);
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
    EXPECT_EQ(record.GameItemList.get(), &data.GetGameItemList());
    EXPECT_EQ(record.StagePlayInfoList.get(), &data.GetStagePlayInfoList());
    data.SetGainGameItem(2, 5);
    EXPECT_EQ((*record.GameItemList)[1].ItemCount, 5);
    data.LastStageLevel = 4;
    EXPECT_EQ(record.LastStageLevel, 1);
}

TEST_F(UserDataRecord, RestoringAdoptsTheListsAndLeavesSettingsAndPlayValues) {
    auto& source = StarterData();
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
    target.SetGameItem(4444, 1);
    target.SetUserDataStruct(record);

    EXPECT_EQ(&target.GetGameItemList(), record.GameItemList.get());
    EXPECT_EQ(target.GetGameItemCount(1), 70);
    EXPECT_EQ(target.GetGameItemCount(4444), -1);
    EXPECT_FALSE(target.IsGameCorrectDone);
    EXPECT_EQ(target.GameCorrectDoneSyncTime, 777);
    EXPECT_EQ(target.DeviceUniqueIdentifier, support::FakeDevice::kDefaultIdentifier);
    EXPECT_EQ(target.LanguageCode, "Ko");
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
    record.StagePlayInfoList = std::make_shared<std::vector<UserDataManager::StagePlayInfo>>(1, stage);

    auto& data = StarterData();
    data.SetUserDataStruct(record);
    EXPECT_TRUE(data.GetGameCharacterList().empty());
    EXPECT_EQ(data.GetCurrentBulletWeapon().IndexNumber, 0);
    EXPECT_EQ(data.GetGameItemCount(2), -1);
    EXPECT_EQ(data.SetStageSpecialCollectionsInfoList(4), 1);
    EXPECT_EQ(data.SetStageCollectionsInfoList(2, 6), 1);
    EXPECT_EQ(data.UpdateStageMissionData(2, 1), 99);
    EXPECT_EQ(data.GetStageMissionData(2).IndexNumber, 0);
    EXPECT_EQ(data.VersionInfo, 0);
    EXPECT_FALSE(data.IsThanksReward);

    data.ReadyGamePlayData();
    data.GameSuccessSaveData();
    auto rebuilt = data.GetUserDataStruct();
    ASSERT_NE(rebuilt.CharacterList, nullptr);
    ASSERT_NE(rebuilt.StageSpecialCollectionsInfoList, nullptr);
    EXPECT_TRUE(rebuilt.GameItemList->empty());
}

}  // namespace
}  // namespace userdata_test
