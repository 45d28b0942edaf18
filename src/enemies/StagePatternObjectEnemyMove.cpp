/*
 * Gives the walking monkey its own balance record, push reaction, death and revival on top of the
 * state handling in EnemyWalkingFamily. A reset stores type and level, loads the record and ends
 * in FinishReset; a revive loads again one level higher and restarts the states itself.
 */
#include "enemies/StagePatternObjectEnemyMove.h"

#include <array>

#include "balance/GameBalanceDataManager.h"
#include "enemies/EnemyRules.h"

std::string_view StagePatternObjectEnemyMove::ClipPrefix() const {
    static constexpr std::array<std::string_view, 5> names = {"None", "Monkey1", "Monkey2", "Monkey3", "Monkey4"};
    return names.at(static_cast<std::size_t>(_enemyObjectType));
}

float StagePatternObjectEnemyMove::AngryFactor() const {
    switch (_enemyObjectType) {
        case EnemyObjectType::Monkey1:
            return 3.0f;
        case EnemyObjectType::Monkey2:
            return 2.0f;
        default:
            return 1.0f;
    }
}

void StagePatternObjectEnemyMove::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    // The base class still hears of the touch, but these states are not broken off by a knock.
    if (_stateMachine == StateMachine::AngryReady || _stateMachine == StateMachine::Dead ||
        _stateMachine == StateMachine::Gone) {
        return;
    }
    KnockBack(clashType);
}

void StagePatternObjectEnemyMove::OnSlideEnded(StateMachine crash, SlideEnd how) {
    // A push from behind turns the enemy toward where it came from; a push in its face does not.
    if (crash == StateMachine::Crash1 && how != SlideEnd::Wall) Reverse();
    RecordAngryOrRun();
}

// On false the previous values stay in place, and a reset carries on with them.
bool StagePatternObjectEnemyMove::LoadRecord(bool withReviveCount) {
    GameBalanceDataManager* balance = EnemyRules::BalanceFor(_enemyType, _enemyLevel);
    if (balance == nullptr) return false;
    const GameBalanceDataManager::EnemyMoveData record = balance->GetEnemyMoveData(_enemyType, _enemyLevel);
    SetRecordValues(record.ObjectHealth, record.ObjectAttackDamage, record.ObjectMoveSpeed,
                    record.EnemyAngryProbability, record.ObjectScore);
    // A revive passes false, since reloading the count would undo its own countdown.
    if (withReviveCount) _reviveCount = record.ReviveCount;
    return true;
}

void StagePatternObjectEnemyMove::ResetWithBalanceType(int balanceType, float stageLevel) {
    PatternObject::ResetPatternObject(stageLevel);
    _enemyType = balanceType;
    _enemyLevel = EnemyRules::EnemyLevelOf(stageLevel);
    LoadRecord(true);
    FinishReset(stageLevel);
}

void StagePatternObjectEnemyMove::ReviveOneLevelUp() {
    PatternObject::OnPatternObjectRevive();
    // With a count of 2 at level 3, the enemy returns at level 4, then 5, then stays gone.
    if (_stateMachine != StateMachine::Gone || _reviveCount <= 0) return;
    --_reviveCount;
    SetActivePatternObject(true);
    _isRevive = true;
    ++_enemyLevel;
    // The gauge follows the new health, so it is set up only after a successful load.
    if (LoadRecord(false)) InitGauge();
    _isAlreadyWorking = false;
    GetTransform().SetPosition(_baseTransformPosition);
    _stateMachine = StateMachine::Down;
    StartState();
}

void StagePatternObjectEnemyMove::SetObjectDead() {
    EnemyRules::RaiseDeathWithDrop(*this, DeathCode, ObjectScore(), _enemyType, _enemyLevel,
                                   &GameBalanceDataManager::GetEnemyMoveData);
}
