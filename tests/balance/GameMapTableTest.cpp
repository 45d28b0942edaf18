/*
 * Pins down the content of the built stage maps: totals over the twenty stages, links between
 * entrances and maps, resource names, and single rows that stand out. Most tests read one list
 * that the fixture builds once and shares, so they must leave it unchanged. Map and entrance
 * numbers are decoded with StageMapKey, and the texts for stage sets and backgrounds with
 * StageMapStrings, which ties those helpers to the data as well. The last test builds two lists of
 * its own to show that builds share nothing at their top level.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "balance/GameMapTable.h"
#include "balance/StageMapKey.h"
#include "balance/StageMapStrings.h"

namespace {

// Gives the tests read access to one shared build. The stages are const, but their lists hang on
// pointers, so a change made through such a pointer would reach the tests that run later.
class GameMapTableTest : public ::testing::Test {
protected:
    // The static local is built on the first call and kept until the program ends, so references
    // and pointers into it stay valid between tests.
    static const std::vector<StageMapData>& Stages() {
        static const std::vector<StageMapData> stages = GameMapTable::BuildStageMapDataList();
        return stages;
    }
    // Levels count from 1, so level 1 is index 0. Level 0 or 21 makes at() throw instead of
    // reading outside the list.
    static const StageMapData& Stage(int level) { return Stages().at(level - 1); }

    // The level is needed because an ID is unique only within its stage: 200032 appears in both
    // stage 10 and stage 16. The result is null if the stage has no such entrance, and callers
    // must check it before use.
    static const EntranceInfoData* Entrance(int level, int id) {
        for (const EntranceInfoData& entrance : *Stage(level).EntranceInfoDataList) {
            if (entrance.EntranceID.Get() == id) return &entrance;
        }
        return nullptr;
    }
};

TEST_F(GameMapTableTest, TotalsOfTheTwentyStages) {
    ASSERT_EQ(Stages().size(), 20u);
    int maps = 0, layers = 0, entrances = 0, missions = 0, sameEntrances = 0, secondPassages = 0;
    std::map<StageMapKey::MapKind, int> kinds;
    std::set<int> distinctMissions;
    for (size_t i = 0; i < Stages().size(); ++i) {
        const StageMapData& stage = Stages()[i];
        EXPECT_EQ(stage.StageLevel.Get(), static_cast<int>(i) + 1);
        EXPECT_EQ(stage.NumberOfCollectionsInStage.Get(), 3);
        EXPECT_EQ(stage.NumberOfSpecialCollectionsInStage.Get(), 0);
        // The 1 stands for the main map, which is a single field of the stage and sits in neither
        // list.
        maps += 1 + static_cast<int>(stage.UndergroundMapDataList->size() + stage.InnerMapDataList->size());
        for (const auto* list : {stage.UndergroundMapDataList.get(), stage.InnerMapDataList.get()}) {
            // The kind comes from the map's number alone, not from the list that holds it, so the
            // counts below also test the numbering.
            for (const MapDataStruct& map : *list) ++kinds[StageMapKey::KindOfMap(map.IndexNumber)];
        }
        layers += static_cast<int>(stage.MainParallaxBackgroundDataList->size());
        for (const auto* sets :
             {stage.MapUndergroundParallaxBackgroundDataList.get(), stage.MapInnerParallaxBackgroundDataList.get()}) {
            // These layers sit one level deeper than the main ones, grouped in sets, so they are
            // added up set by set.
            for (const MapParallaxBackgroundDataStruct& set : *sets) {
                layers += static_cast<int>(set.ParallaxBackgroundDataList->size());
            }
        }
        entrances += static_cast<int>(stage.EntranceInfoDataList->size());
        for (const EntranceInfoData& entrance : *stage.EntranceInfoDataList) {
            sameEntrances += entrance.IsSameEntrancePositoin ? 1 : 0;
            secondPassages += StageMapKey::PassageOfEntrance(entrance.EntranceID) == 2 ? 1 : 0;
        }
        missions += static_cast<int>(stage.StageMissionInfoList->size());
        // Stages may repeat a mission, so the set counts each number once while the sum above
        // counts each use.
        distinctMissions.insert(stage.StageMissionInfoList->begin(), stage.StageMissionInfoList->end());
    }
    // The totals support each other. The five kinds add up to 26 + 5 + 11 + 45 + 46 = 133 maps,
    // and the 20 main maps make it 153. Of the 169 entrances 36 are second passages, which leaves
    // 133, one for each map that is not a main map. A change to the table usually has to move
    // several of these numbers together.
    EXPECT_EQ(maps, 153);
    EXPECT_EQ(kinds[StageMapKey::MapKind::Cave], 26);
    EXPECT_EQ(kinds[StageMapKey::MapKind::Drop], 5);
    EXPECT_EQ(kinds[StageMapKey::MapKind::UndergroundMini], 11);
    EXPECT_EQ(kinds[StageMapKey::MapKind::InnerRoom], 45);
    EXPECT_EQ(kinds[StageMapKey::MapKind::InnerMini], 46);
    EXPECT_EQ(layers, 92);
    EXPECT_EQ(entrances, 169);
    EXPECT_EQ(secondPassages, 36);
    EXPECT_EQ(sameEntrances, 91);
    EXPECT_EQ(missions, 168);
    EXPECT_EQ(distinctMissions.size(), 79u);
}

// Checks the link both ways: an entrance must point to a map of its own stage, and a map outside
// the main one must be reached by at least one entrance.
TEST_F(GameMapTableTest, EntrancesAndMapsMatchWithinEachStage) {
    for (const StageMapData& stage : Stages()) {
        const int level = stage.StageLevel;
        std::map<int, int> mapType;  // map number -> list it sits in
        for (const MapDataStruct& map : *stage.UndergroundMapDataList) {
            EXPECT_EQ(StageMapKey::StageMapTypeOf(map.IndexNumber), StageMapKey::UndergroundMapType);
            // emplace reports false for a number already present. Both lists fill the same map, so
            // a number may not repeat within a stage even across the two lists.
            EXPECT_TRUE(mapType.emplace(map.IndexNumber, StageMapKey::UndergroundMapType).second);
        }
        for (const MapDataStruct& map : *stage.InnerMapDataList) {
            EXPECT_EQ(StageMapKey::StageMapTypeOf(map.IndexNumber), StageMapKey::InnerMapType);
            EXPECT_TRUE(mapType.emplace(map.IndexNumber, StageMapKey::InnerMapType).second);
        }
        std::set<int> ids;
        std::set<int> reached;
        for (const EntranceInfoData& entrance : *stage.EntranceInfoDataList) {
            const int id = entrance.EntranceID;
            EXPECT_TRUE(ids.insert(id).second) << level << " " << id;
            // The map number is contained in the entrance ID, so the two fields must agree: 600012
            // belongs to map 60001.
            EXPECT_EQ(entrance.StageMapIndex.Get(), StageMapKey::MapIndexOfEntrance(id));
            auto found = mapType.find(entrance.StageMapIndex);
            // Has to stop the test on failure, because found is dereferenced right after.
            ASSERT_NE(found, mapType.end()) << "stage " << level << " entrance " << id;
            EXPECT_EQ(entrance.StageMapType.Get(), found->second) << id;
            EXPECT_EQ(entrance.StageMapEntranceAppearMotionType.Get(), 3);
            // An entrance whose exit is at the same position carries no coordinates of its own, so
            // both must be zero.
            if (entrance.IsSameEntrancePositoin) {
                EXPECT_EQ(entrance.ExitPositionX.Get(), 0.0f);
                EXPECT_EQ(entrance.ExitPositionY.Get(), 0.0f);
            }
            reached.insert(entrance.StageMapIndex);
        }
        for (const auto& [index, type] : mapType) {
            EXPECT_TRUE(reached.count(index)) << "stage " << level << " map " << index << " has no entrance";
        }
    }
}

TEST_F(GameMapTableTest, EveryNamedResourceIsAPlainName) {
    // The full set of background sprites, used in both directions: a layer may name nothing
    // outside it, and at the end each entry must have been used. Adding or dropping a sprite in
    // the table therefore means changing this set too.
    const std::set<std::string> sprites = {
        "BackgroundSprite/BG_Cave_001001",   "BackgroundSprite/BG_Cave_001002",   "BackgroundSprite/BG_Cave_002001",
        "BackgroundSprite/BG_Cave_002002",   "BackgroundSprite/BG_Cave_003001",   "BackgroundSprite/BG_Forest_001001",
        "BackgroundSprite/BG_Forest_001002", "BackgroundSprite/BG_Forest_002001", "BackgroundSprite/BG_Forest_002002"};
    // Collected over the whole table and not per stage, so two maps of different stages cannot
    // share a pattern set either.
    std::set<std::string> modeSets;
    std::set<std::string> usedSprites;
    // The assertion inside returns from the lambda only, so a bad layer ends its own list while
    // the stage loop goes on. It also guards names[0].
    auto checkLayers = [&](const std::vector<ParallaxBackgroundDataStruct>& layers) {
        for (const ParallaxBackgroundDataStruct& layer : layers) {
            EXPECT_EQ(layer.CreateMode.Get(), 1);
            auto names = StageMapStrings::ParallaxResourceNames(layer.ParallaxBackground.Get());
            ASSERT_EQ(names.size(), 1u) << layer.ParallaxBackground.Get();
            EXPECT_TRUE(sprites.count(names[0])) << names[0];
            usedSprites.insert(names[0]);
        }
    };
    for (const StageMapData& stage : Stages()) {
        const int level = stage.StageLevel;
        const MapDataStruct& main = stage.MainMapData;
        EXPECT_EQ(main.IndexNumber.Get(), level);
        EXPECT_EQ(main.CreateMode.Get(), 1);
        EXPECT_FALSE(main.StageBackground.IsSet());
        EXPECT_EQ(main.StageParallaxIndexNumber.Get(), 0);
        // The second argument marks the main map, whose stage set text expands to several
        // resources, at least five. For the other maps below the same call must give exactly one.
        EXPECT_GE(StageMapStrings::PatternSetResourceNames(level, true, main.StageSet.Get()).size(), 5u);
        for (const auto* list : {stage.UndergroundMapDataList.get(), stage.InnerMapDataList.get()}) {
            // Comparing addresses tells which of the two lists the loop is in, since both have the
            // same element type.
            const bool inner = list == stage.InnerMapDataList.get();
            for (const MapDataStruct& map : *list) {
                auto names = StageMapStrings::PatternSetResourceNames(level, false, map.StageSet.Get());
                ASSERT_EQ(names.size(), 1u) << map.StageSet.Get();
                EXPECT_TRUE(modeSets.insert(names[0]).second) << names[0];
                // CreateMode 1 counts as horizontal. Underground maps must have it, while inner
                // maps may have another value, and the flag changes how the background text is
                // split into pieces.
                bool horizontal = map.CreateMode.Get() == 1;
                if (inner) {
                    EXPECT_EQ(map.StageParallaxIndexNumber.Get(), 0);
                } else {
                    EXPECT_TRUE(horizontal);
                }
                for (const auto& piece : StageMapStrings::BackgroundPieces(map.StageBackground.Get(), horizontal)) {
                    EXPECT_EQ(piece.ResourceName, "BackgroundSprite/BG_Cave_003001") << map.StageBackground.Get();
                }
                // back() needs at least one piece, so maps without a background are left out
                // first. For the others that are not horizontal, the last piece must be placed
                // beside the one before it.
                if (map.StageBackground.IsSet() && !horizontal) {
                    EXPECT_EQ(StageMapStrings::BackgroundPieces(map.StageBackground.Get(), horizontal).back().Place,
                              StageMapStrings::Placement::Beside);
                }
            }
        }
        // Both entries are read by index below, so a wrong size must end the test here. The order
        // matters too: the first layer moves at 0.3 and the second at 0.1.
        ASSERT_EQ(stage.MainParallaxBackgroundDataList->size(), 2u);
        EXPECT_FLOAT_EQ((*stage.MainParallaxBackgroundDataList)[0].MoveSpeedRatio.Get(), 0.3f);
        EXPECT_FLOAT_EQ((*stage.MainParallaxBackgroundDataList)[1].MoveSpeedRatio.Get(), 0.1f);
        checkLayers(*stage.MainParallaxBackgroundDataList);
        for (const auto* sets :
             {stage.MapUndergroundParallaxBackgroundDataList.get(), stage.MapInnerParallaxBackgroundDataList.get()}) {
            ASSERT_EQ(sets->size(), 1u);
            EXPECT_EQ(sets->front().IndexNumber.Get(), 1);
            checkLayers(*sets->front().ParallaxBackgroundDataList);
        }
        const auto& inner = *stage.MapInnerParallaxBackgroundDataList->front().ParallaxBackgroundDataList;
        ASSERT_EQ(inner.size(), 1u);
        // The table holds the bare sprite name; the folder prefix seen in the set above is added
        // by ParallaxResourceNames.
        EXPECT_EQ(inner[0].ParallaxBackground.Get(), "BG_Cave_003001");
        EXPECT_FLOAT_EQ(inner[0].MoveSpeedRatio.Get(), 0.1f);
    }
    // One pattern set for each map that is not a main map: 153 - 20 = 133.
    EXPECT_EQ(modeSets.size(), 133u);
    EXPECT_EQ(usedSprites, sprites);
    EXPECT_TRUE(modeSets.count("StagePatternSet/5/Mode/Cave00510101"));
}

// Holds the rows that depart from the common pattern, so that a tidy-up of the table does not even
// them out. Stage 1 has no inner maps and stage 10 no underground maps, so code must not call
// front() on those lists unchecked.
TEST_F(GameMapTableTest, OddStagesAsWritten) {
    EXPECT_TRUE(Stage(1).InnerMapDataList->empty());
    EXPECT_EQ(Stage(1).EntranceInfoDataList->size(), 1u);
    EXPECT_TRUE(Stage(10).UndergroundMapDataList->empty());

    const MapDataStruct& room = Stage(16).InnerMapDataList->front();
    EXPECT_EQ(room.IndexNumber.Get(), 20001);
    EXPECT_FALSE(room.StageBackground.IsSet());
    EXPECT_EQ(room.StageParallaxIndexNumber.Get(), 0);

    // The lists keep the order in which they are written and are not sorted by number: here 30001
    // comes before 10001, and the first entrance belongs to 30001.
    EXPECT_EQ(Stage(20).UndergroundMapDataList->front().IndexNumber.Get(), 30001);
    EXPECT_EQ(Stage(20).UndergroundMapDataList->at(1).IndexNumber.Get(), 10001);
    EXPECT_EQ(Stage(20).EntranceInfoDataList->front().EntranceID.Get(), 300011);

    const MapDataStruct& mini = Stage(5).UndergroundMapDataList->at(2);
    EXPECT_EQ(mini.StageSet.Get(), "Mini0055001001");
    EXPECT_EQ(mini.StageParallaxIndexNumber.Get(), 1);
    EXPECT_EQ(Stage(5).InnerMapDataList->front().CreateMode.Get(), 1);
    EXPECT_EQ(Stage(5).InnerMapDataList->front().StageBackground.Get(), "BG_Cave_003001+>BG_Cave_003001");
    EXPECT_EQ(Stage(7).InnerMapDataList->at(2).StageSet.Get(), "Mini0071004001");
    EXPECT_EQ(Stage(12).UndergroundMapDataList->at(1).StageSet.Get(), "Mini0121Cave002");
    EXPECT_EQ(Stage(10).InnerMapDataList->at(2).StageSet.Get(), "Boss01020101");
    EXPECT_EQ(Stage(19).InnerMapDataList->front().StageBackground.Get(),
              "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001");
    // Compared as a vector, so the order of the missions counts as well as their numbers.
    EXPECT_EQ(*Stage(1).StageMissionInfoList, (std::vector<int>{3015004, 2011001, 1101001, 3011001}));
    EXPECT_EQ(Stage(7).MainMapData.StageSet.Get(), GameMapTable::MainStageSet(7, 10));
    EXPECT_EQ((*Stage(5).MapUndergroundParallaxBackgroundDataList)[0].ParallaxBackgroundDataList->size(), 2u);
}

TEST_F(GameMapTableTest, EntranceRowsKeepTheirValues) {
    // The fields follow the order of the checks below. In the rows, type 0 goes with maps such as
    // 10001, 30001 and 50001, and type 1 with 20001, 20003 and 60001.
    struct Case {
        int level, id;
        bool same;
        float x, y;
        int type, index, exitMotion, entranceFacing, exitFacing;
    };
    // The rows cover both map types, both values of the same-position flag and exit motions 1, 2
    // and 3. Some coordinates differ only in the last digits, such as -0.2958327 and -0.2958317,
    // and must not be rounded to one value.
    const Case cases[] = {
        {18, 600012, false, 3.750623f, 2.370831f, 1, 60001, 3, 1, 2},
        {1, 100011, true, 0.0f, 0.0f, 0, 10001, 3, 1, 1},
        {2, 100012, false, 12.04588f, -0.2958327f, 0, 10001, 3, 2, 2},
        {10, 200032, false, 8.551118f, -0.2958317f, 1, 20003, 3, 1, 2},
        {11, 300011, false, 27.90725f, -0.2958327f, 0, 30001, 1, 1, 1},
        {14, 500011, false, 14.01858f, 0.2375002f, 0, 50001, 2, 1, 2},
        {16, 200032, false, 22.97816f, -0.02916569f, 1, 20003, 3, 2, 1},
        {18, 200011, false, -0.5722694f, 0.2375004f, 1, 20001, 3, 1, 1},
        {20, 500021, true, 0.0f, 0.0f, 0, 50002, 3, 2, 2},
    };
    for (const Case& c : cases) {
        const EntranceInfoData* entrance = Entrance(c.level, c.id);
        ASSERT_NE(entrance, nullptr) << c.level << " " << c.id;
        EXPECT_EQ(entrance->IsSameEntrancePositoin.Get(), c.same) << c.id;
        // Exact comparison is meant here: the table value and the literal must end up as the same
        // float, and a loose tolerance would merge the close values above.
        EXPECT_EQ(entrance->ExitPositionX.Get(), c.x) << c.id;
        EXPECT_EQ(entrance->ExitPositionY.Get(), c.y) << c.id;
        EXPECT_EQ(entrance->StageMapType.Get(), c.type) << c.id;
        EXPECT_EQ(entrance->StageMapIndex.Get(), c.index) << c.id;
        EXPECT_EQ(entrance->StageMapExitAppearMotionType.Get(), c.exitMotion) << c.id;
        EXPECT_EQ(entrance->ComeOutEntranceCharacterDirection.Get(), c.entranceFacing) << c.id;
        EXPECT_EQ(entrance->ComeOutExitCharacterDirection.Get(), c.exitFacing) << c.id;
    }
}

TEST_F(GameMapTableTest, EachBuildMakesListsOfItsOwn) {
    // Both builds stay alive until the end of the test. If the first were freed, its addresses
    // could be used again by the second and look like sharing.
    std::vector<StageMapData> first = GameMapTable::BuildStageMapDataList();
    std::vector<StageMapData> second = GameMapTable::BuildStageMapDataList();
    std::set<const void*> lists;
    for (const auto* build : {&first, &second}) {
        for (const StageMapData& stage : *build) {
            for (const void* list : {static_cast<const void*>(stage.StageMissionInfoList.get()),
                                     static_cast<const void*>(stage.UndergroundMapDataList.get()),
                                     static_cast<const void*>(stage.InnerMapDataList.get()),
                                     static_cast<const void*>(stage.MainParallaxBackgroundDataList.get()),
                                     static_cast<const void*>(stage.MapUndergroundParallaxBackgroundDataList.get()),
                                     static_cast<const void*>(stage.MapInnerParallaxBackgroundDataList.get()),
                                     static_cast<const void*>(stage.EntranceInfoDataList.get())}) {
                // With 20 stages, 7 lists each and 2 builds, 280 different addresses are expected.
                // A null list would fail as well from its second occurrence on.
                EXPECT_TRUE(lists.insert(list).second);
            }
        }
    }
}

}  // namespace
