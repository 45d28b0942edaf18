/*
 * Sets the balance type, the revive step and the clips for one kind, and leaves the motion to its
 * base class. One clip serves idling and waiting, another both the leap and the fall.
 */
#pragma once

#include "enemies/StagePatternObjectEnemyBound.h"

// The fireball (balance type 2002): it burns brighter in the air and revives one level higher.
class StagePatternObjectEnemyBoundFireball1 : public StagePatternObjectEnemyBound {
public:
    void ResetPatternObject(float settingValue) override { ResetWithBalanceType(Fireball1BalanceType, settingValue); }
    void OnPatternObjectRevive() override { ReviveWithLevelStep(1); }

    void SetObjectIdleAnimation() override { PlayKindClip("_idle"); }
    // Idle does not last here: the hook itself records Wait as the next state.
    void SetObjectIdle() override { RecordState(StateMachine::Wait); }
    void SetObjectWaitAnimation() override { PlayKindClip("_idle"); }
    void SetObjectJumpAnimation() override { PlayKindClip("_move1"); }
    void SetObjectDownAnimation() override { PlayKindClip("_move1"); }
    void SetObjectClashAnimation() override { PlaySnapClip(); }
    void SetObjectDeadAnimation() override { PlayKindClip("_dead1"); }
};
