#include <gtest/gtest.h>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "support/FakePlatform.h"
#include "support/core/ServiceHolder.h"

namespace {

// The ranges a loaded save is held to come from the built-in tables of the running holder.
TEST(GameBalanceDataManagerAccess, SaveRangesComeFromTheBalanceTables) {
    support::FakePlatform platform;
    engine::Engine host;
    const GameBalanceDataManagerAccess access;
    EXPECT_FALSE(access.LoadRanges().has_value());  // no holder yet
    support::MakeServices<GameBalanceDataManager>(access);
    Managers::GameBalanceData()->MakeGameBalanceData();
    Managers::GameBalanceData()->MakeGameMapData();

    std::optional<GameBalanceDataAccess::SaveRanges> ranges = access.LoadRanges();
    ASSERT_TRUE(ranges.has_value());
    EXPECT_EQ(ranges->lastStageLevel, 20);
    EXPECT_FLOAT_EQ(ranges->leastStartHealth, 15.0f);
    // The shipped tables hold level 1 of each character: every level reads as 1.
    for (int level : {1, 0, 7, -40, 2147483647}) {
        std::optional<GameBalanceDataAccess::CharacterLevel> nearest = access.NearestCharacterLevel(1002, level);
        ASSERT_TRUE(nearest.has_value()) << level;
        EXPECT_EQ(nearest->level, 1) << level;
        EXPECT_FLOAT_EQ(nearest->fullHealth, 120.0f) << level;
    }
    EXPECT_FALSE(access.NearestCharacterLevel(1999, 1).has_value());
}

}  // namespace
