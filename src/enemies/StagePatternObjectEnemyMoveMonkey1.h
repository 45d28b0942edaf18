/*
 * Fills the hooks of the walking enemy with clips, state changes and probes. The reset asks the
 * virtual BalanceType, so a derived kind gets another record by overriding that one method.
 */
#pragma once

#include "enemies/StagePatternObjectEnemyMove.h"

// Walking enemy of balance type 1001, with its clips and the walking probes.
class StagePatternObjectEnemyMoveMonkey1 : public StagePatternObjectEnemyMove {
public:
    virtual int BalanceType() const { return Monkey1BalanceType; }
    void ResetPatternObject(float settingValue) override { ResetWithBalanceType(BalanceType(), settingValue); }
    void OnPatternObjectRevive() override { ReviveOneLevelUp(); }

    void SetObjectIdleAnimation() override { PlayKindClip("_idle"); }
    // Idle is just a starting point: it hands over to Down.
    void SetObjectIdle() override { RecordState(StateMachine::Down); }
    void SetObjectRunAnimation() override { PlayKindClip("_move"); }
    void SetObjectAngryReadyAnimation() override { PlayKindClip("_angryReady"); }
    void SetObjectAngryAnimation() override { PlayKindClip("_angry"); }
    void SetObjectCrash1Animation() override { PlayKindClip("_crash"); }
    // Both crash states show the same clip, so a separate look for one needs a change here alone.
    void SetObjectCrash2Animation() override { PlayKindClip("_crash"); }
    void SetObjectDeadAnimation() override { PlayKindClip("_dead"); }
    void SetObjectDead() override { StagePatternObjectEnemyMove::SetObjectDead(); }

    bool CheckGround() override { return WalkingGroundProbe(); }
    bool CheckFrontClashObject() override { return WalkingFrontWallProbe(); }
    bool CheckBackClashObject() override { return WalkingBackWallProbe(); }
};
