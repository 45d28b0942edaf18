/*
 * Binds the shared boss behaviour to one balance type, one set of clip suffixes and the walking
 * probes. The state steps reach these overrides through the base classes, so little logic is held
 * here.
 */
#pragma once

#include "enemies/StagePatternObjectEnemyBoss.h"

// The boss of balance type 9001, with its clips and the walking probes.
class StagePatternObjectEnemyBossMonkey1 : public StagePatternObjectEnemyBoss {
public:
    // The setting value is used as the stage level, from which the boss's own level is worked out.
    void ResetPatternObject(float settingValue) override { ResetWithBalanceType(Monkey1BalanceType, settingValue); }

    void SetObjectIdleAnimation() override { PlayKindClip("_idle"); }
    // Idle goes straight to Down, so the boss drops onto the ground before it walks.
    void SetObjectIdle() override { RecordState(StateMachine::Down); }
    void SetObjectRunAnimation() override { PlayKindClip("_move"); }
    void SetObjectAngryReadyAnimation() override { PlayKindClip("_angry"); }
    // The wind-up and the dash share one clip.
    void SetObjectAngryAnimation() override { PlayKindClip("_angry"); }
    void SetObjectCrash1Animation() override { PlayKindClip("_crash"); }
    void SetObjectCrash2Animation() override { PlayKindClip("_crash"); }
    void SetObjectDeadAnimation() override { PlayKindClip("_dead"); }
    void SetObjectDead() override { StagePatternObjectEnemyBoss::SetObjectDead(); }

    bool CheckGround() override { return WalkingGroundProbe(); }
    bool CheckFrontClashObject() override { return WalkingFrontWallProbe(); }
    bool CheckBackClashObject() override { return WalkingBackWallProbe(); }
};
