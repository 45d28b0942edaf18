/*
 * Declares a title actor whose clips depend on a registered type field, while its movement comes
 * from TitleActor. The base class asks it for names, clips and run signs through the three
 * overrides, and keeps state and direction as plain integers that the accessors here cast to the
 * enums.
 */
#pragma once

// A monkey in the title movie: it idles, runs, or runs angry, right or left across the screen. Its
// clips are named after its type: "Monkey2_idle", "Monkey2_move", "Monkey2_angry".

#include "engine/kernel/FieldValue.h"
#include "frontend/TitleActor.h"

namespace engine {
class ComponentRegistry;
}

class TitleEnemy : public TitleActor {
public:
    enum class EnemyType : int { NoneMode = 0, Monkey1 = 1, Monkey2 = 2, Monkey3 = 3, MonkeyThrow1 = 4 };
    // Idle has to stay 0, the value TitleActor uses as IdleState, and a new state needs its case
    // in StateName, ClipName and RunSign.
    enum class EnemyState : int { Idle = 0, RightRun = 1, LeftRun = 2, RightAngryRun = 3, LeftAngryRun = 4 };
    enum class EnemyDirectionType : int { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    static std::string_view TypeName(EnemyType type);

    void InitTitleEnemy(bool isEnemyMoveToRightDirection);
    void SetRightRun();
    void SetLeftRun();
    void SetRightAngryRun();
    void SetLeftAngryRun();

    EnemyType Type() const { return _enemyType; }
    EnemyState State() const { return static_cast<EnemyState>(_state); }
    EnemyDirectionType EnemyDirection() const { return static_cast<EnemyDirectionType>(_direction); }
    void SetEnemyDirection(EnemyDirectionType direction) { _direction = static_cast<int>(direction); }
    float EnemyMoveSpeed() const { return _moveSpeed; }
    void SetEnemyMoveSpeed(float speed) { _moveSpeed = speed; }

    static void Register(engine::ComponentRegistry& registry);

protected:
    std::string_view StateName(int state) const override;
    std::string ClipName(int state) const override;
    int RunSign(int state) const override;

private:
    EnemyType _enemyType = EnemyType::NoneMode;
};

// Covers NoneMode to MonkeyThrow1, 0 to 4 without a gap. A type added after MonkeyThrow1 has to
// become the new upper bound here.
template <>
struct engine::EnumMembers<TitleEnemy::EnemyType>
    : engine::ContiguousEnumMembers<TitleEnemy::EnemyType, TitleEnemy::EnemyType::NoneMode,
                                    TitleEnemy::EnemyType::MonkeyThrow1> {};
