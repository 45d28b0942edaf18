/*
 * Ties the thread to the spider's life: it is bound at the first showing, shown at reset and
 * revive, hidden at death, and its follow routine is restarted whenever a living spider becomes
 * visible or revives.
 */
#include "enemies/StagePatternObjectEnemyElevatorSpider1.h"

#include "enemies/StagePatternObjectEnemyElevatorSpider1Web.h"

void StagePatternObjectEnemyElevatorSpider1::SetWebActive(bool active) {
    if (StagePatternObjectEnemyElevatorSpider1Web* web = _stagePatternObjectEnemyElevatorSpider1Web.Get()) {
        web->SetSpriteActive(active);
    }
}

void StagePatternObjectEnemyElevatorSpider1::RestartWeb() {
    if (StagePatternObjectEnemyElevatorSpider1Web* web = _stagePatternObjectEnemyElevatorSpider1Web.Get()) {
        web->WebMoveWorking(true);
    }
}

void StagePatternObjectEnemyElevatorSpider1::SetObjectFirst() {
    if (StagePatternObjectEnemyElevatorSpider1Web* web = _stagePatternObjectEnemyElevatorSpider1Web.Get()) {
        web->InitializeObject(this);
    }
}

void StagePatternObjectEnemyElevatorSpider1::ResetPatternObject(float settingValue) {
    ResetWithBalanceType(Spider1BalanceType, settingValue);
    SetWebActive(true);
    // The state restarts without a move to the anchor, since the anchor is not recorded until the
    // spider first becomes visible.
    _isAlreadyWorking = false;
    _stateMachine = StateMachine::Idle;
    StartState();
}

void StagePatternObjectEnemyElevatorSpider1::OnPatternObjectVisible() {
    StagePatternObjectEnemyElevator::OnPatternObjectVisible();
    if (!IsDeadOrGone()) RestartWeb();
}

void StagePatternObjectEnemyElevatorSpider1::OnPatternObjectRevive() {
    if (!ReviveOneLevelUp()) return;
    // The thread must be active before RestartWeb, because WebMoveWorking starts no routine on an
    // inactive object.
    SetWebActive(true);
    RestartWeb();
    RestartFromAnchor();
}

void StagePatternObjectEnemyElevatorSpider1::SetObjectDeadAnimation() {
    PlayKindClip("_dead");
    SetWebActive(false);
}
