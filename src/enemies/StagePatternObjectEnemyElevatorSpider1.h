/*
 * Adds a thread and clips to the elevator enemy, whose state machine calls the overrides below.
 * The thread is a separate object reached through a handle, and is skipped when the handle is
 * empty.
 */
#pragma once

#include "enemies/StagePatternObjectEnemyElevator.h"
#include "engine/kernel/Handle.h"

class StagePatternObjectEnemyElevatorSpider1Web;

// The spider of balance type 3001 with its thread.
class StagePatternObjectEnemyElevatorSpider1 : public StagePatternObjectEnemyElevator {
public:
    // Template data.
    engine::Handle<StagePatternObjectEnemyElevatorSpider1Web> _stagePatternObjectEnemyElevatorSpider1Web;

    void OnPatternObjectVisible() override;
    void OnPatternObjectRevive() override;
    void ResetPatternObject(float settingValue) override;
    void SetObjectFirst() override;

    void SetObjectIdleAnimation() override { PlayKindClip("_idle"); }
    void SetObjectWaitAnimation() override { PlayKindClip("_idle"); }
    void SetObjectDownAnimation() override { PlayKindClip("_idle"); }
    void SetObjectDownWaitAnimation() override { PlayKindClip("_idle"); }
    // Clash has no clip of its own, so after a touch the picture changes only when the climb
    // begins.
    void SetObjectUpAnimation() override { PlayKindClip("_move"); }
    void SetObjectDeadAnimation() override;

private:
    void SetWebActive(bool active);
    void RestartWeb();
};
