/*
 * Checks the plain records that describe a stage: their Set builders, their unset state, what a
 * copy shares, and their JSON form. Scalars are held by value, while the lists are shared pointers
 * that start as null. The JSON tests first fix the exact text for a few records, then send the
 * whole built table through Write and Read and compare the texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/GameMapTable.h"
#include "balance/StageMapData.h"
#include "balance/StageSpecialCollectionsInfo.h"
#include "core/JsonForm.h"

namespace {

TEST(StageMapData, BuildersHoldEveryField) {
    MapDataStruct map = MapDataStruct::SetMapData(50001, 1, "Mini0055001001", "", 1);
    EXPECT_EQ(map.IndexNumber.Get(), 50001);
    EXPECT_EQ(map.CreateMode.Get(), 1);
    EXPECT_EQ(map.StageSet.Get(), "Mini0055001001");
    // An empty background argument leaves the field unset, and reading it still gives an empty
    // text.
    EXPECT_FALSE(map.StageBackground.IsSet());
    EXPECT_EQ(map.StageBackground.Get(), "");
    EXPECT_EQ(map.StageParallaxIndexNumber.Get(), 1);

    ParallaxBackgroundDataStruct layer =
        ParallaxBackgroundDataStruct::SetParallaxBackgroundData(1, "BG_Cave_003001", 0.1f);
    EXPECT_EQ(layer.CreateMode.Get(), 1);
    EXPECT_EQ(layer.ParallaxBackground.Get(), "BG_Cave_003001");
    EXPECT_FLOAT_EQ(layer.MoveSpeedRatio.Get(), 0.1f);

    // The ten arguments go by position and many have the same type, so a swap would compile.
    // Different values in neighbouring places, such as 3 and 0 for the motions and 1 and 2 for the
    // directions, make a swap visible.
    EntranceInfoData entrance =
        EntranceInfoData::SetEntranceInfoData(600012, false, 3.750623f, 2.370831f, 1, 60001, 3, 0, 1, 2);
    EXPECT_EQ(entrance.EntranceID.Get(), 600012);
    EXPECT_FALSE(entrance.IsSameEntrancePositoin.Get());
    // A false that was set and one that was never set read the same; only IsSet tells them apart.
    EXPECT_TRUE(entrance.IsSameEntrancePositoin.IsSet());
    EXPECT_EQ(entrance.ExitPositionX.Get(), 3.750623f);
    EXPECT_EQ(entrance.ExitPositionY.Get(), 2.370831f);
    EXPECT_EQ(entrance.StageMapType.Get(), 1);
    EXPECT_EQ(entrance.StageMapIndex.Get(), 60001);
    EXPECT_EQ(entrance.StageMapEntranceAppearMotionType.Get(), 3);
    EXPECT_EQ(entrance.StageMapExitAppearMotionType.Get(), 0);
    EXPECT_EQ(entrance.ComeOutEntranceCharacterDirection.Get(), 1);
    EXPECT_EQ(entrance.ComeOutExitCharacterDirection.Get(), 2);
}

// Reading a scalar of a fresh record is fine, but its lists are null pointers, so code that walks
// them has to check first or fill them in.
TEST(StageMapData, UnsetRecordsReadZeroAndHaveNoLists) {
    StageMapData stage;
    EXPECT_EQ(stage.StageLevel.Get(), 0);
    EXPECT_EQ(stage.MainMapData.StageSet.Get(), "");
    EXPECT_EQ(stage.MainMapData.CreateMode.Get(), 0);
    EXPECT_EQ(stage.StageMissionInfoList, nullptr);
    EXPECT_EQ(stage.EntranceInfoDataList, nullptr);
    EntranceInfoData entrance;
    EXPECT_FALSE(entrance.IsSameEntrancePositoin.Get());
    EXPECT_EQ(entrance.ExitPositionX.Get(), 0.0f);
    StageSpecialCollectionsInfo collection;
    EXPECT_EQ(collection.SpecialCollectionType.Get(), 0);
}

TEST(StageMapData, CopiesShareListsButNotScalars) {
    auto layers = std::make_shared<std::vector<ParallaxBackgroundDataStruct>>();
    MapParallaxBackgroundDataStruct set = MapParallaxBackgroundDataStruct::SetMapParallaxBackgroundData(1, layers);
    // Compares the pointers, not the content: the builder keeps the list it is given.
    EXPECT_EQ(set.ParallaxBackgroundDataList, layers);

    StageMapData stage;
    stage.StageLevel = 4;
    stage.EntranceInfoDataList = std::make_shared<std::vector<EntranceInfoData>>();
    // The copy gets its own StageLevel but points to the same entrance list, so of the two changes
    // below only the push is seen through stage.
    StageMapData copy = stage;
    copy.StageLevel = 9;
    copy.EntranceInfoDataList->push_back(EntranceInfoData{});
    EXPECT_EQ(stage.StageLevel.Get(), 4);
    EXPECT_EQ(stage.EntranceInfoDataList, copy.EntranceInfoDataList);
    EXPECT_EQ(stage.EntranceInfoDataList->size(), 1u);
}

TEST(StageMapData, JsonFormKeepsDeclarationOrderAndNulls) {
    // An unset number is written as 0, but an unset text and a missing list are written as null.
    // The nested main map is written in full even when nothing in it is set. Moving a member in
    // the struct changes this text.
    EXPECT_EQ(JsonForm::Write(StageMapData{}),
              "{\"StageLevel\":0,\"NumberOfCollectionsInStage\":0,\"NumberOfSpecialCollectionsInStage\":0,"
              "\"StageMissionInfoList\":null,\"MainMapData\":{\"IndexNumber\":0,\"CreateMode\":0,\"StageSet\":null,"
              "\"StageBackground\":null,\"StageParallaxIndexNumber\":0},\"UndergroundMapDataList\":null,"
              "\"InnerMapDataList\":null,\"MainParallaxBackgroundDataList\":null,"
              "\"MapUndergroundParallaxBackgroundDataList\":null,\"MapInnerParallaxBackgroundDataList\":null,"
              "\"EntranceInfoDataList\":null}");
    // Floats are written in short form, -0.2958327 and not the longer digits of the stored value,
    // and a whole number keeps its decimal point as 0.0.
    EXPECT_EQ(
        JsonForm::Write(EntranceInfoData::SetEntranceInfoData(100011, true, 0.0f, -0.2958327f, 0, 10001, 3, 3, 1, 2)),
        "{\"EntranceID\":100011,\"IsSameEntrancePositoin\":true,\"ExitPositionX\":0.0,"
        "\"ExitPositionY\":-0.2958327,\"StageMapType\":0,\"StageMapIndex\":10001,"
        "\"StageMapEntranceAppearMotionType\":3,\"StageMapExitAppearMotionType\":3,"
        "\"ComeOutEntranceCharacterDirection\":1,\"ComeOutExitCharacterDirection\":2}");
    // The vector constructor takes a count and a value here, so the list holds one layer.
    EXPECT_EQ(JsonForm::Write(MapParallaxBackgroundDataStruct::SetMapParallaxBackgroundData(
                  1, std::make_shared<std::vector<ParallaxBackgroundDataStruct>>(
                         1, ParallaxBackgroundDataStruct::SetParallaxBackgroundData(1, "BG_Cave_003001", 0.1f)))),
              "{\"IndexNumber\":1,\"ParallaxBackgroundDataList\":[{\"CreateMode\":1,"
              "\"ParallaxBackground\":\"BG_Cave_003001\",\"MoveSpeedRatio\":0.1}]}");
}

TEST(StageMapData, EveryBuiltStageReadsBackFromItsJsonForm) {
    for (const StageMapData& stage : GameMapTable::BuildStageMapDataList()) {
        const std::string text = JsonForm::Write(stage);
        std::optional<StageMapData> back = JsonForm::Read<StageMapData>(text);
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(back.has_value()) << stage.StageLevel.Get();
        // Writing the read record again and comparing texts covers the fields the form contains,
        // without a comparison operator for each record type.
        EXPECT_EQ(JsonForm::Write(*back), text);
        EXPECT_EQ(back->EntranceInfoDataList->size(), stage.EntranceInfoDataList->size());
    }
    // A fraction in a whole-number field is refused, not cut to 1.
    EXPECT_FALSE(JsonForm::Read<StageMapData>("{\"StageLevel\":1.5}").has_value());
    // A wrong type deep inside a list refuses the whole record and not just the one entry.
    EXPECT_FALSE(JsonForm::Read<StageMapData>("{\"EntranceInfoDataList\":[{\"EntranceID\":\"x\"}]}").has_value());
}

}  // namespace
