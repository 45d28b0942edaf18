/*
 * Exercises the stage, entrance and special-collection look-ups of GameBalanceDataManager in two
 * settings. Plain tests write a few records into an empty store to pin down replacement, order and
 * list sharing. Tests on the FilledStore fixture read the built-in tables, which need both Make
 * calls before a look-up finds anything. A failed look-up is expected to give a zeroed record, not
 * an error, so many checks compare with 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataStruct.h"

namespace {

using Store = GameBalanceDataManager;

// Moves the items into a list held by shared pointer, so a test can keep its own pointer and later
// change what the store sees.
template <typename T>
Store::SharedList<T> ListOf(std::vector<T> items) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

// id / 10 drops the last digit to form the map index: 100011 gives 10001, the same relation the
// built-in entrances show in EntranceLookUps.
Store::EntranceInfoData Entrance(int id, float x) {
    return Store::EntranceInfoData::SetEntranceInfoData(id, false, x, 0.5f, 0, id / 10, 3, 3, 1, 1);
}

// Only the level and the entrances vary between calls. The other lists are empty but not null,
// unlike those of a stage that was never written.
void WriteStage(Store& store, int level, Store::SharedList<Store::EntranceInfoData> entrances) {
    store.SetStageMapData(level, 3, 0, ListOf<int>({}), Store::MapDataStruct::SetMapData(level, 1, "Forest", "", 0),
                          ListOf<Store::MapDataStruct>({}), ListOf<Store::MapDataStruct>({}),
                          ListOf<Store::ParallaxBackgroundDataStruct>({}),
                          ListOf<Store::MapParallaxBackgroundDataStruct>({}),
                          ListOf<Store::MapParallaxBackgroundDataStruct>({}), std::move(entrances));
}

// GoogleTest builds a new fixture object for each test, so a test may clear or extend _store
// without affecting the others.
class FilledStore : public ::testing::Test {
protected:
    void SetUp() override {
        _store.MakeGameBalanceData();
        _store.MakeGameMapData();
    }
    Store _store;
};

TEST(GameBalanceDataManagerStageMap, EmptyStoreAnswersAllZeroRecords) {
    Store store;
    for (int level : {0, 1, 21}) {
        Store::StageMapData stage = store.GetStageMapData(level);
        EXPECT_EQ(stage.StageLevel.Get(), 0);
        EXPECT_EQ(stage.StageMissionInfoList, nullptr);
        EXPECT_EQ(stage.EntranceInfoDataList, nullptr);
        EXPECT_EQ(stage.MainMapData.StageSet.Get(), "");
    }
    EXPECT_EQ(store.GetEntranceInfoDataInStage(21, 100011).EntranceID.Get(), 0);
    EXPECT_EQ(store.GetStageSpecialCollectionsInfo(1).IndexNumber.Get(), 0);
    // The list is dereferenced without a check because this look-up answers an empty list for an
    // unknown stage, whereas the lists inside an unknown stage's record are null.
    EXPECT_TRUE(store.GetStageSpecialCollectionsInfoListInStage(1)->empty());
}

TEST(GameBalanceDataManagerStageMap, StageWriterReplacesInPlaceAndKeepsTheListsGiven) {
    Store store;
    WriteStage(store, 2, ListOf<Store::EntranceInfoData>({}));
    auto entrances = ListOf<Store::EntranceInfoData>({Entrance(100011, 1.0f), Entrance(100011, 2.0f)});
    WriteStage(store, 1, ListOf<Store::EntranceInfoData>({}));
    // Level 2 is written again after level 1. Replacing in place keeps it at index 0; removing and
    // appending would give the order 1, 2 and fail the checks below.
    WriteStage(store, 2, entrances);

    Store::GameBalanceDataStruct snapshot = store.GetGameBalanceDataStruct();
    ASSERT_EQ(snapshot.StageMapDataList->size(), 2u);
    EXPECT_EQ((*snapshot.StageMapDataList)[0].StageLevel.Get(), 2);
    EXPECT_EQ((*snapshot.StageMapDataList)[1].StageLevel.Get(), 1);

    Store::StageMapData copy = store.GetStageMapData(2);
    // Compares the pointers, not the contents: the store must hold the very list it was given.
    // That is why the insert below, made through the test's own pointer, changes the answer from
    // 1.0 to 9.0.
    EXPECT_EQ(copy.EntranceInfoDataList, entrances);
    // The first entrance with the id wins.
    EXPECT_EQ(store.GetEntranceInfoDataInStage(2, 100011).ExitPositionX.Get(), 1.0f);
    entrances->insert(entrances->begin(), Entrance(100011, 9.0f));
    EXPECT_EQ(store.GetEntranceInfoDataInStage(2, 100011).ExitPositionX.Get(), 9.0f);
}

TEST_F(FilledStore, LimitsAndEveryStageArePresent) {
    EXPECT_EQ(_store.LimitMapNumber.Get(), 3);
    EXPECT_EQ(_store.LimitStageLevel.Get(), 20);
    for (int level = 1; level <= 20; ++level) EXPECT_EQ(_store.GetStageMapData(level).StageLevel.Get(), level);
    EXPECT_EQ(_store.GetStageMapData(0).EntranceInfoDataList, nullptr);
    EXPECT_EQ(_store.GetStageMapData(21).EntranceInfoDataList, nullptr);

    // A second fill must replace the stages by level. If it appended, the list would hold 40
    // entries instead of 20.
    _store.MakeGameMapData();
    EXPECT_EQ(_store.GetGameBalanceDataStruct().StageMapDataList->size(), 20u);
    EXPECT_TRUE(_store.GetGameBalanceDataStruct().StageSpecialCollectionsInfoList->empty());
}

TEST_F(FilledStore, EntranceLookUps) {
    // The defaults describe a miss, so a row with only a level and an id expects zeros throughout.
    // Among the misses, 100011 is asked for in stage 10 although it belongs to stage 1, and 10001
    // is a map index, not an entrance id.
    struct Case {
        int level, id;
        bool found = false, same = false;
        float x = 0.0f, y = 0.0f;
        int type = 0, index = 0, exitMotion = 0, entranceFacing = 0, exitFacing = 0;
    };
    const Case cases[] = {
        {18, 600012, true, false, 3.750623f, 2.370831f, 1, 60001, 3, 1, 2},
        {1, 100011, true, true, 0.0f, 0.0f, 0, 10001, 3, 1, 1},
        {6, 200021, true, false, 25.89385f, 4.37083f, 1, 20002, 3, 1, 2},
        {12, 300011, true, false, 34.74049f, 0.2375004f, 0, 30001, 1, 1, 1},
        {17, 500011, true, false, 14.85462f, 0.5041674f, 0, 50001, 2, 1, 2},
        {1, 100012},
        {10, 100011},
        {21, 100011},
        {0, 100011},
        {5, 0},
        {5, 10001},
    };
    for (const Case& c : cases) {
        Store::EntranceInfoData e = _store.GetEntranceInfoDataInStage(c.level, c.id);
        EXPECT_EQ(e.EntranceID.Get(), c.found ? c.id : 0) << c.level << " " << c.id;
        EXPECT_EQ(e.IsSameEntrancePositoin.Get(), c.same) << c.id;
        EXPECT_EQ(e.ExitPositionX.Get(), c.x) << c.id;
        EXPECT_EQ(e.ExitPositionY.Get(), c.y) << c.id;
        EXPECT_EQ(e.StageMapType.Get(), c.type) << c.id;
        EXPECT_EQ(e.StageMapIndex.Get(), c.index) << c.id;
        EXPECT_EQ(e.StageMapEntranceAppearMotionType.Get(), c.found ? 3 : 0) << c.id;
        EXPECT_EQ(e.StageMapExitAppearMotionType.Get(), c.exitMotion) << c.id;
        EXPECT_EQ(e.ComeOutEntranceCharacterDirection.Get(), c.entranceFacing) << c.id;
        EXPECT_EQ(e.ComeOutExitCharacterDirection.Get(), c.exitFacing) << c.id;
    }
}

TEST_F(FilledStore, EveryMissionOfEveryStageHasItsRecords) {
    for (int level = 1; level <= 20; ++level) {
        Store::StageMapData stage = _store.GetStageMapData(level);
        // Asserts rather than expects, because the loop below dereferences the list.
        ASSERT_NE(stage.StageMissionInfoList, nullptr);
        for (int mission : *stage.StageMissionInfoList) {
            EXPECT_EQ(_store.GetMissionInfoData(mission).IndexNumber.Get(), mission) << "stage " << level;
            EXPECT_TRUE(_store.GetMissionName(mission, "En").has_value()) << mission;
        }
    }
}

TEST_F(FilledStore, ClearingEmptiesTheStageLists) {
    // The built-in tables bring no special collections, so one is added here to give the clearing
    // something to remove. The limits are plain values outside the lists and survive it.
    _store.SetStageSpecialCollectionsInfo(1, 1, 2, 100);
    _store.ClearAllList();
    EXPECT_EQ(_store.GetStageMapData(1).StageLevel.Get(), 0);
    EXPECT_EQ(_store.GetStageSpecialCollectionsInfo(1).IndexNumber.Get(), 0);
    EXPECT_EQ(_store.LimitStageLevel.Get(), 20);
}

TEST(GameBalanceDataManagerStageMap, SpecialCollectionsByNumberAndByStage) {
    Store store;
    store.SetStageSpecialCollectionsInfo(7, 3, 1, 500);
    store.SetStageSpecialCollectionsInfo(8, 4, 2, 300);
    store.SetStageSpecialCollectionsInfo(9, 3, 2, 200);
    // The record form must overwrite number 7 just as the field form would: type 1 becomes 2 and
    // score 500 becomes 900, while 7 still comes before 9 in the list of stage 3.
    Store::StageSpecialCollectionsInfo replacement;
    replacement.IndexNumber = 7;
    replacement.WhereIsTheStageLevel = 3;
    replacement.SpecialCollectionType = 2;
    replacement.ObjectScore = 900;
    store.SetStageSpecialCollectionsInfo(replacement);

    Store::StageSpecialCollectionsInfo seven = store.GetStageSpecialCollectionsInfo(7);
    EXPECT_EQ(seven.SpecialCollectionType.Get(), 2);
    EXPECT_EQ(seven.ObjectScore.Get(), 900);
    EXPECT_EQ(store.GetStageSpecialCollectionsInfo(10).ObjectScore.Get(), 0);

    auto inStage = store.GetStageSpecialCollectionsInfoListInStage(3);
    ASSERT_EQ(inStage->size(), 2u);
    EXPECT_EQ((*inStage)[0].IndexNumber.Get(), 7);
    EXPECT_EQ((*inStage)[1].IndexNumber.Get(), 9);
    EXPECT_TRUE(store.GetStageSpecialCollectionsInfoListInStage(5)->empty());
    // A new list each time: changing it leaves the store alone.
    inStage->clear();
    EXPECT_EQ(store.GetStageSpecialCollectionsInfoListInStage(3)->size(), 2u);
}

}  // namespace
