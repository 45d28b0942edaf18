#pragma once

#include "enemies/StagePatternObjectEnemyMoveMonkey1.h"

// Walking enemy of balance type 1002: as the first kind, but it gets ready with its angry clip.
class StagePatternObjectEnemyMoveMonkey2 : public StagePatternObjectEnemyMoveMonkey1 {
public:
    int BalanceType() const override { return Monkey2BalanceType; }
    void SetObjectAngryReadyAnimation() override { PlayKindClip("_angry"); }
};
