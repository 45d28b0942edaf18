#pragma once

#include "enemies/StagePatternObjectEnemyGhost.h"

// The patrolling ghost (balance type 5001): it drifts between its start and a point a set gap away.
class StagePatternObjectEnemyGhostMonkey1 : public StagePatternObjectEnemyGhost {
public:
    // Template data.
    float _inputUpDownMoveSpeed = 0.3f;
    float _inputMaxDestinationPositionGap = 1.0f;

    void ResetPatternObject(float settingValue) override {
        ResetWithBalanceType(MonkeyGhost1BalanceType, false, settingValue);
    }
    void SetObjectIdleAnimation() override { PlayKindClip("_idle"); }
    void SetObjectIdle() override { RecordState(StateMachine::Run); }
    void SetObjectRunAnimation() override { PlayKindClip("_move"); }
    bool CheckFrontClashObject() override { return CountFrontWalls() > 0; }

protected:
    void Awake() override {
        StagePatternObjectEnemyGhost::Awake();
        SetUpDownMoveSpeed(_inputUpDownMoveSpeed);
        SetDestinationPositionGap(_inputMaxDestinationPositionGap);
    }
};
