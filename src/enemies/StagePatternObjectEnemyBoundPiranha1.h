#pragma once

#include "enemies/StagePatternObjectEnemyBound.h"

// The piranha (balance type 2001): it keeps its clip through the leap and revives at its own level.
class StagePatternObjectEnemyBoundPiranha1 : public StagePatternObjectEnemyBound {
public:
    void ResetPatternObject(float settingValue) override { ResetWithBalanceType(Piranha1BalanceType, settingValue); }
    void OnPatternObjectRevive() override { ReviveWithLevelStep(0); }

    void SetObjectIdleAnimation() override { PlayKindClip("_move2"); }
    void SetObjectIdle() override { RecordState(StateMachine::Wait); }
    void SetObjectWaitAnimation() override { PlayKindClip("_move2"); }
    void SetObjectClashAnimation() override { PlaySnapClip(); }
    void SetObjectDeadAnimation() override { PlayKindClip("_dead1"); }
};
