/*
 * Takes a balance store through its snapshot record and the JSON text of that record, and back
 * again. A snapshot shares its lists with the store it came from, so the tests compare raw list
 * addresses there and compare text where JSON is involved. The fixture fills a new store for each
 * of its tests; the last test builds its own to see what incomplete or malformed JSON leads to.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataStruct.h"
#include "core/JsonForm.h"

namespace {

using Store = GameBalanceDataManager;
using Snapshot = GameBalanceDataManager::GameBalanceDataStruct;

// Compared as a whole vector with the top-level keys of the written JSON, so a missing, extra or
// moved key fails. A new snapshot field needs its name here, in writing order.
const std::vector<std::string> SnapshotKeys = {
    "VersionInfo",
    "IsNoBannerAds",
    "IsNoGamePlayBannerAds",
    "IsNoInterstitialAds",
    "NumberOfInterstitialAds",
    "HealingPotionItemRechargeTime",
    "HealingPotionItemMaxCount",
    "HealingPotionItemRecoveryAmount",
    "GamePlayHealthGaugeBarMaxAmount",
    "GamePlayHealthGaugeBarMinAmount",
    "HealthGaugeConsumptionPerSecond",
    "RequireReviveItemMaxCount",
    "BuffItemPowerUPValue",
    "BuffItemDefenseUPValue",
    "BuffItemStaminaUPValue",
    "LimitMapNumber",
    "LimitStageLevel",
    "StageCollectionsObjectScore",
    "StageKeyCollectionsObjectScore",
    "StageMapDataList",
    "StageSpecialCollectionsInfoList",
    "EnemyMoveBalanceList",
    "EnemyBoundBalanceList",
    "EnemyElevatorBalanceList",
    "EnemyThrowBalanceList",
    "EnemyGhostBalanceList",
    "EnemyFlyingBalanceList",
    "EnemyBossBalanceList",
    "BrokenTrapBalanceList",
    "DamagedTrapBalanceList",
    "SignsObjectBalanceList",
    "FoodBalanceList",
    "CoinBalanceList",
    "ItemBulletWeaponBalanceList",
    "GameItemMessageDataList",
    "GameItemPurchaseBalanceList",
    "GameCharacterBalanceList",
    "BlowWeaponBalanceList",
    "BulletWeaponBalanceList",
    "MissionInfoDataList",
    "MissionMessageDataList",
    "GameOverMessageDataList",
    "GameTipMessageDataList",
};

class GameBalanceDataStructTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both fills are needed: the stage maps and the LimitStageLevel of 20 come from the second
        // one, not from the first.
        _store.MakeGameBalanceData();
        _store.MakeGameMapData();
    }
    // Every list of a snapshot, to compare list identities.
    static std::vector<const void*> Lists(const Snapshot& s) {
        // Addresses are collected, not contents, so an equal copy of a list still counts as a
        // different one.
        return {s.StageMapDataList.get(),
                s.StageSpecialCollectionsInfoList.get(),
                s.EnemyMoveBalanceList.get(),
                s.EnemyBoundBalanceList.get(),
                s.EnemyElevatorBalanceList.get(),
                s.EnemyThrowBalanceList.get(),
                s.EnemyGhostBalanceList.get(),
                s.EnemyFlyingBalanceList.get(),
                s.EnemyBossBalanceList.get(),
                s.BrokenTrapBalanceList.get(),
                s.DamagedTrapBalanceList.get(),
                s.SignsObjectBalanceList.get(),
                s.FoodBalanceList.get(),
                s.CoinBalanceList.get(),
                s.ItemBulletWeaponBalanceList.get(),
                s.GameItemMessageDataList.get(),
                s.GameItemPurchaseBalanceList.get(),
                s.GameCharacterBalanceList.get(),
                s.BlowWeaponBalanceList.get(),
                s.BulletWeaponBalanceList.get(),
                s.MissionInfoDataList.get(),
                s.MissionMessageDataList.get(),
                s.GameOverMessageDataList.get(),
                s.GameTipMessageDataList.get()};
    }
    Store _store;
};

TEST_F(GameBalanceDataStructTest, SnapshotThenRestoreChangesNothing) {
    const std::string before = JsonForm::Write(_store.GetGameBalanceDataStruct());
    const std::vector<const void*> lists = Lists(_store.GetGameBalanceDataStruct());
    // The argument holds the very lists the store is using, so a restore that first emptied its
    // lists in place would wipe out the data it is about to take over.
    _store.SetGameBalanceDataStruct(_store.GetGameBalanceDataStruct());
    EXPECT_EQ(JsonForm::Write(_store.GetGameBalanceDataStruct()), before);
    EXPECT_EQ(Lists(_store.GetGameBalanceDataStruct()), lists);
    for (const void* list : lists) EXPECT_NE(list, nullptr);
}

TEST_F(GameBalanceDataStructTest, SnapshotStaysLinkedToTheStoreLists) {
    Snapshot snapshot = _store.GetGameBalanceDataStruct();
    EXPECT_EQ(snapshot.LimitStageLevel.Get(), 20);
    EXPECT_NE(snapshot.LimitStageLevel.Cipher(), "");
    // Added after the snapshot was taken, yet visible through it, because both hold the same list
    // object.
    _store.SetStageSpecialCollectionsInfo(1, 2, 1, 50);
    ASSERT_EQ(snapshot.StageSpecialCollectionsInfoList->size(), 1u);

    // Restoring an unfilled snapshot has to switch the store to other lists. Clearing the old ones
    // in place would also empty the earlier snapshot, which must keep its 20 maps and 1 entry.
    Snapshot other;
    _store.SetGameBalanceDataStruct(other);
    EXPECT_EQ(snapshot.StageMapDataList->size(), 20u);
    EXPECT_EQ(snapshot.StageSpecialCollectionsInfoList->size(), 1u);
    EXPECT_EQ(_store.GetStageMapData(1).StageLevel.Get(), 0);
}

TEST_F(GameBalanceDataStructTest, JsonFormHasItsOwnKeyOrder) {
    const std::string text = JsonForm::Write(_store.GetGameBalanceDataStruct());
    // ordered_json keeps the keys in text order, where plain nlohmann::json would sort them. The
    // false argument turns a parse error into a discarded value instead of an exception.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false);
    ASSERT_FALSE(root.is_discarded());
    std::vector<std::string> keys;
    for (auto it = root.begin(); it != root.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, SnapshotKeys);
    // The raw text is searched so that the exact spelling counts: 15 in place of 15.0 fails, and
    // the closing comma keeps 1.55 from passing as 1.5.
    EXPECT_NE(text.find("\"GamePlayHealthGaugeBarMinAmount\":15.0,"), std::string::npos);
    EXPECT_NE(text.find("\"BuffItemStaminaUPValue\":1.5,"), std::string::npos);
    EXPECT_NE(text.find("\"StageSpecialCollectionsInfoList\":[],"), std::string::npos);
}

TEST_F(GameBalanceDataStructTest, JsonFormRestoresIntoAFreshStore) {
    const std::string text = JsonForm::Write(_store.GetGameBalanceDataStruct());
    std::optional<Snapshot> read = JsonForm::Read<Snapshot>(text);
    ASSERT_TRUE(read.has_value());
    Store fresh;
    fresh.SetGameBalanceDataStruct(*read);
    EXPECT_EQ(JsonForm::Write(fresh.GetGameBalanceDataStruct()), text);
    // EXPECT_EQ compares floats exactly, so the text must carry enough digits to give back the
    // same float.
    EXPECT_EQ(fresh.GetEntranceInfoDataInStage(18, 600012).ExitPositionX.Get(), 3.750623f);
    EXPECT_EQ(fresh.GetMissionInfoData(3015004).IndexNumber.Get(), 3015004);
    EXPECT_EQ(fresh.BuffItemStaminaUPValue.Get(), 1.5f);
}

TEST(GameBalanceDataStruct, MissingKeysRestoreAsZeroAndEmptyLists) {
    Store store;
    // This fill sets LimitStageLevel to 20 and adds maps, so the zero and the empty list seen
    // below are the work of the restore.
    store.MakeGameMapData();
    std::optional<Snapshot> read =
        JsonForm::Read<Snapshot>("{\"VersionInfo\":4,\"StageMapDataList\":null,\"Unknown\":{\"a\":[1]}}");
    ASSERT_TRUE(read.has_value());
    store.SetGameBalanceDataStruct(*read);
    EXPECT_EQ(store.VersionInfo.Get(), 4);
    EXPECT_EQ(store.LimitStageLevel.Get(), 0);
    EXPECT_EQ(store.GetStageMapData(1).StageLevel.Get(), 0);
    Snapshot after = store.GetGameBalanceDataStruct();
    // A list given as null and a list left out both have to end up as lists that exist.
    ASSERT_NE(after.StageMapDataList, nullptr);
    EXPECT_TRUE(after.StageMapDataList->empty());
    ASSERT_NE(after.GameTipMessageDataList, nullptr);
    EXPECT_FALSE(store.GetGameTipMessage("En").has_value());
    store.SetStageSpecialCollectionsInfo(3, 1, 1, 10);
    EXPECT_EQ(store.GetStageSpecialCollectionsInfo(3).ObjectScore.Get(), 10);

    // Unlike a missing key, a value of the wrong kind fails the whole read: a quoted 20 is not
    // taken as a number.
    EXPECT_FALSE(JsonForm::Read<Snapshot>("{\"LimitStageLevel\":\"20\"}").has_value());
    EXPECT_FALSE(JsonForm::Read<Snapshot>("[]").has_value());
}

}  // namespace
