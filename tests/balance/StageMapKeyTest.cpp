/*
 * Checks that stage map numbers, their kinds and the entrance ids built on them convert in both
 * directions. A map number is the base of its kind, a multiple of 10000 with 0 for Main, plus a
 * count; an entrance id is the map number times ten plus the passage, 1 or 2. Input outside these
 * schemes must give Kind::None or an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>

#include "balance/StageMapKey.h"

namespace {

using Kind = StageMapKey::MapKind;

TEST(StageMapKey, MapNumbersNameTheirKindAndList) {
    struct Case {
        int index;
        Kind kind;
        std::optional<int> mapType;
    };
    // Main maps have a kind but no list. The bare base 10000 and the entrance id 100011 lie close
    // to valid numbers, yet must give neither.
    const Case cases[] = {
        {1, Kind::Main, std::nullopt},
        {20, Kind::Main, std::nullopt},
        {10001, Kind::Cave, 0},
        {30001, Kind::Drop, 0},
        {50002, Kind::UndergroundMini, 0},
        {20003, Kind::InnerRoom, 1},
        {60003, Kind::InnerMini, 1},
        {0, Kind::None, std::nullopt},
        {-5, Kind::None, std::nullopt},
        {10000, Kind::None, std::nullopt},
        {40001, Kind::None, std::nullopt},
        {70001, Kind::None, std::nullopt},
        {100011, Kind::None, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StageMapKey::KindOfMap(c.index), c.kind) << c.index;
        EXPECT_EQ(StageMapKey::StageMapTypeOf(c.index), c.mapType) << c.index;
    }
}

TEST(StageMapKey, NumbersAreBuiltFromKindAndCount) {
    EXPECT_EQ(StageMapKey::MapIndexNumber(Kind::Main, 7), 7);
    EXPECT_EQ(StageMapKey::MapIndexNumber(Kind::Cave, 1), 10001);
    EXPECT_EQ(StageMapKey::MapIndexNumber(Kind::InnerRoom, 3), 20003);
    EXPECT_EQ(StageMapKey::MapIndexNumber(Kind::Drop, 1), 30001);
    EXPECT_EQ(StageMapKey::MapIndexNumber(Kind::UndergroundMini, 2), 50002);
    EXPECT_EQ(StageMapKey::MapIndexNumber(Kind::InnerMini, 3), 60003);
    // A count of 0 would give the bare base 10000, and a count of 10000 would reach 20000, the
    // base of InnerRoom.
    EXPECT_EQ(StageMapKey::MapIndexNumber(Kind::Cave, 0), std::nullopt);
    EXPECT_EQ(StageMapKey::MapIndexNumber(Kind::Cave, 10000), std::nullopt);
    EXPECT_EQ(StageMapKey::MapIndexNumber(Kind::None, 1), std::nullopt);
}

TEST(StageMapKey, EntranceIdsCarryMapAndPassage) {
    EXPECT_EQ(StageMapKey::EntranceID(10001, 1), 100011);
    EXPECT_EQ(StageMapKey::EntranceID(10001, 2), 100012);
    EXPECT_EQ(StageMapKey::EntranceID(60003, 1), 600031);
    EXPECT_EQ(StageMapKey::EntranceID(10001, 3), std::nullopt);
    EXPECT_EQ(StageMapKey::EntranceID(10001, 0), std::nullopt);
    // Ten times this is 3000000000, more than a 32-bit int holds.
    EXPECT_EQ(StageMapKey::EntranceID(300000000, 1), std::nullopt);
    EXPECT_EQ(StageMapKey::MapIndexOfEntrance(600031), 60003);
    EXPECT_EQ(StageMapKey::PassageOfEntrance(100012), 2);
}

}  // namespace
