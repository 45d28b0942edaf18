#pragma once

// The walking enemy: a monkey that patrols, turns at ledges and walls, gets angry now and then, is
// knocked back by hits and touches, dies with code 11001 and a drop roll, and may come back one level
// higher when its pattern set is shown again. Its collider carries the tag "ENEMY_MOVE". The kinds
// (StagePatternObjectEnemyMoveMonkey1, ...Monkey2) give the balance type, clips and probes.

#include "enemies/EnemyWalkingFamily.h"
#include "stage/ShamanContactReport.h"

class StagePatternObjectEnemyMove : public EnemyWalkingFamily {
public:
    enum class EnemyObjectType { None = 0, Monkey1 = 1, Monkey2 = 2, Monkey3 = 3, Monkey4 = 4 };

    static constexpr int DeathCode = 11001;
    static constexpr int Monkey1BalanceType = 1001;
    static constexpr int Monkey2BalanceType = 1002;

    // Template data.
    EnemyObjectType _enemyObjectType = EnemyObjectType::None;
    // What the character reports of a touch.
    int ContactCode() const override { return ShamanContactReport::Codes::EnemyMove; }
    int EnemyKind() const override { return static_cast<int>(_enemyObjectType); }

    int ReviveCount() const { return _reviveCount; }
    void SetReviveCount(int count) { _reviveCount = count; }

    bool RevivesWithItsSet() const override { return true; }
    void ClashPatternObject(int clashType) override;
    void SetObjectDead() override;

protected:
    std::string_view ClipPrefix() const override;
    float AngryFactor() const override;
    void OnSlideEnded(StateMachine crash, SlideEnd how) override;

    // The kinds' reset and revive with their balance type.
    void ResetWithBalanceType(int balanceType, float stageLevel);
    void ReviveOneLevelUp();
    // Copies the record of the current type and level; false without the store or a type and level.
    bool LoadRecord(bool withReviveCount);

    int _reviveCount = 0;
};

template <>
struct engine::EnumMembers<StagePatternObjectEnemyMove::EnemyObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectEnemyMove::EnemyObjectType,
                                    StagePatternObjectEnemyMove::EnemyObjectType::None,
                                    StagePatternObjectEnemyMove::EnemyObjectType::Monkey4> {};
