#pragma once

// The boss: a big monkey that holds the stage key. It walks like the walking enemy, but a touch turns
// it away from the character into a dash, only hits from behind reach it (the character checks its
// facing), a knock-back ends in a dash, it never revives, and at death raises 19001 and the key
// drop 901004. Fallen into a gap it comes back at its base like the walking enemy, so its key is
// never lost. Its collider carries the tag "ENEMY_BOSS".

#include "enemies/EnemyWalkingFamily.h"
#include "stage/ShamanContactReport.h"

class StagePatternObjectEnemyBoss : public EnemyWalkingFamily {
public:
    enum class EnemyObjectType { None = 0, Monkey3 = 1, Monkey4 = 2 };

    static constexpr int DeathCode = 19001;
    static constexpr int Monkey1BalanceType = 9001;

    // Template data.
    EnemyObjectType _enemyObjectType = EnemyObjectType::None;
    // What the character reports of a touch.
    int ContactCode() const override { return ShamanContactReport::Codes::EnemyBoss; }
    int EnemyKind() const override { return static_cast<int>(_enemyObjectType); }

    void ClashPatternObject(int clashType) override;
    void SetObjectDead() override;
    virtual void SetObjectGone() {}

protected:
    std::string_view ClipPrefix() const override;
    float AngryFactor() const override;
    void OnSlideEnded(StateMachine crash, SlideEnd how) override;

    void ResetWithBalanceType(int balanceType, float stageLevel);
};

template <>
struct engine::EnumMembers<StagePatternObjectEnemyBoss::EnemyObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectEnemyBoss::EnemyObjectType,
                                    StagePatternObjectEnemyBoss::EnemyObjectType::None,
                                    StagePatternObjectEnemyBoss::EnemyObjectType::Monkey4> {};
