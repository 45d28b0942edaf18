#pragma once

#include "enemies/StagePatternObjectEnemyThrowMonkey1.h"

// The thrower of balance type 4002: its straight coconut leaves the hand a little lower.
class StagePatternObjectEnemyThrowMonkey2 : public StagePatternObjectEnemyThrowMonkey1 {
public:
    static constexpr float GunHeightDrop = 0.05f;

    int BalanceType() const override { return MonkeyThrow2BalanceType; }
    float GunHeightOffset() const override { return GunHeightDrop; }
};
