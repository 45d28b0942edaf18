/*
 * Tells TitleActor how a monkey behaves in each of its states: the routine's name, the clip to
 * play and the way to run. The run orders write state, direction and speed through OrderRun and
 * leave the rest to the base class's routine.
 */
#include "frontend/TitleEnemy.h"

#include <string>

#include "engine/kernel/ComponentRegistry.h"

// These strings are the first part of the clip names, so they have to match the animator's clips
// letter for letter. A value outside the enum ends up as "NoneMode".
std::string_view TitleEnemy::TypeName(EnemyType type) {
    switch (type) {
        case EnemyType::Monkey1:
            return "Monkey1";
        case EnemyType::Monkey2:
            return "Monkey2";
        case EnemyType::Monkey3:
            return "Monkey3";
        case EnemyType::MonkeyThrow1:
            return "MonkeyThrow1";
        case EnemyType::NoneMode:
            break;
    }
    return "NoneMode";
}

void TitleEnemy::InitTitleEnemy(bool isEnemyMoveToRightDirection) {
    InitActor(isEnemyMoveToRightDirection);
}

void TitleEnemy::SetRightRun() {
    OrderRun(static_cast<int>(EnemyState::RightRun), true);
}

void TitleEnemy::SetLeftRun() {
    OrderRun(static_cast<int>(EnemyState::LeftRun), false);
}

// Moves exactly like SetRightRun, at the same speed of 1; only the state differs, and with it the
// clip.
void TitleEnemy::SetRightAngryRun() {
    OrderRun(static_cast<int>(EnemyState::RightAngryRun), true);
}

void TitleEnemy::SetLeftAngryRun() {
    OrderRun(static_cast<int>(EnemyState::LeftAngryRun), false);
}

std::string_view TitleEnemy::StateName(int state) const {
    switch (static_cast<EnemyState>(state)) {
        case EnemyState::RightRun:
            return "RightRun";
        case EnemyState::LeftRun:
            return "LeftRun";
        case EnemyState::RightAngryRun:
            return "RightAngryRun";
        case EnemyState::LeftAngryRun:
            return "LeftAngryRun";
        case EnemyState::Idle:
            break;
    }
    return "Idle";
}

// Joins type and action: Monkey3 in RightAngryRun gives "Monkey3_angry". LeftAngryRun gives the
// same text, as the direction shows in the mirroring alone.
std::string TitleEnemy::ClipName(int state) const {
    const std::string type(TypeName(_enemyType));
    switch (static_cast<EnemyState>(state)) {
        case EnemyState::RightRun:
        case EnemyState::LeftRun:
            return type + "_move";
        case EnemyState::RightAngryRun:
        case EnemyState::LeftAngryRun:
            return type + "_angry";
        case EnemyState::Idle:
            break;
    }
    return type + "_idle";
}

// LeftAngryRun, state 4, gives -1, so the routine places the monkey at the right edge and ends the
// run past the left one.
int TitleEnemy::RunSign(int state) const {
    switch (static_cast<EnemyState>(state)) {
        case EnemyState::RightRun:
        case EnemyState::RightAngryRun:
            return 1;
        case EnemyState::LeftRun:
        case EnemyState::LeftAngryRun:
            return -1;
        case EnemyState::Idle:
            break;
    }
    return 0;
}

void TitleEnemy::Register(engine::ComponentRegistry& registry) {
    registry.Register<TitleEnemy>("TitleEnemy").Field("_enemyType", &TitleEnemy::_enemyType);
}
