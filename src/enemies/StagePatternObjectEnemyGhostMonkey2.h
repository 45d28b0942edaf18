#pragma once

#include "enemies/StagePatternObjectEnemyGhost.h"

// The circling ghost (balance type 5002): it flies round a centre beside its start and turns to look
// at the character when the character comes within 2.5 across.
class StagePatternObjectEnemyGhostMonkey2 : public StagePatternObjectEnemyGhost {
public:
    static constexpr float LookRange = 2.5f;

    // Template data.
    float _inputDestinationPositionMultiple = 0.0f;
    float _inputAnglePerSecond = 0.0f;

    void ResetPatternObject(float settingValue) override {
        ResetWithBalanceType(MonkeyGhost2BalanceType, true, settingValue);
    }
    void FrameUpdate(float deltaTime, engine::Vector3 characterPosition) override;
    void SetObjectIdleAnimation() override { PlayKindClip("_idle"); }
    void SetObjectIdle() override { RecordState(StateMachine::Run); }
    void SetObjectRunAnimation() override { PlayKindClip("_move"); }

protected:
    void Awake() override {
        StagePatternObjectEnemyGhost::Awake();
        SetDestinationPositionMultiple(_inputDestinationPositionMultiple);
        SetAnglePerSecond(_inputAnglePerSecond);
    }
};
