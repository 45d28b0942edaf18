/*
 * Gives the walking family its boss behaviour: touches and finished knock-backs both lead into the
 * angry dash, and death raises a second event for the key. Health, damage, speed and score come
 * from the boss balance record for the type and level.
 */
#include "enemies/StagePatternObjectEnemyBoss.h"

#include <array>

#include "balance/GameBalanceDataManager.h"
#include "enemies/EnemyRules.h"

std::string_view StagePatternObjectEnemyBoss::ClipPrefix() const {
    static constexpr std::array<std::string_view, 3> names = {"None", "Monkey3", "Monkey4"};
    // Indexed by _enemyObjectType, so the names must keep the enum's order.
    return names.at(static_cast<std::size_t>(_enemyObjectType));
}

float StagePatternObjectEnemyBoss::AngryFactor() const {
    switch (_enemyObjectType) {
        case EnemyObjectType::Monkey3:
            return 3.0f;
        case EnemyObjectType::Monkey4:
            return 2.0f;
        default:
            return 1.0f;
    }
}

void StagePatternObjectEnemyBoss::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    // AngryReady is already on its way to the dash, and a dead or gone boss must not be brought
    // back into it.
    if (_stateMachine == StateMachine::AngryReady || _stateMachine == StateMachine::Dead ||
        _stateMachine == StateMachine::Gone) {
        return;
    }
    if (_enemyDirection != EnemyDirectionType::Right && _enemyDirection != EnemyDirectionType::Left) return;
    // Touched, it turns away from the character and dashes off.
    if (clashType == CrashTypeTowardPlusX) {
        // Turns only if it faces the other way: a touch toward +x leaves it facing right whichever
        // way it stood.
        if (_enemyDirection == EnemyDirectionType::Left) Reverse();
    } else if (clashType == CrashTypeTowardMinusX) {
        if (_enemyDirection == EnemyDirectionType::Right) Reverse();
    } else {
        return;
    }
    _stateMachine = StateMachine::Angry;
}

void StagePatternObjectEnemyBoss::OnSlideEnded(StateMachine crash, SlideEnd how) {
    (void)crash;
    (void)how;
    // Both crash states and every way a slide can end lead to the same dash.
    _stateMachine = StateMachine::Angry;
}

void StagePatternObjectEnemyBoss::ResetWithBalanceType(int balanceType, float stageLevel) {
    PatternObject::ResetPatternObject(stageLevel);
    _enemyType = balanceType;
    _enemyLevel = EnemyRules::EnemyLevelOf(stageLevel);
    // Without balance data the earlier values stay, and the reset is still finished below.
    if (GameBalanceDataManager* balance = EnemyRules::BalanceFor(_enemyType, _enemyLevel)) {
        const GameBalanceDataManager::EnemyBossData record = balance->GetEnemyBossData(_enemyType, _enemyLevel);
        SetRecordValues(record.ObjectHealth, record.ObjectAttackDamage, record.ObjectMoveSpeed,
                        record.EnemyAngryProbability, record.ObjectScore);
    }
    FinishReset(stageLevel);
}

void StagePatternObjectEnemyBoss::SetObjectDead() {
    EnemyRules::RaiseDeath(*this, DeathCode, ObjectScore(), nullptr);
    // The key drop is an event of its own, raised after the death.
    PatternObjectStateEvent.Raise(this, EnemyRules::BossKeyDropCode);
}
