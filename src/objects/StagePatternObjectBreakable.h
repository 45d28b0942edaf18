#pragma once

// What the breakable block, the damaging trap and the sign post share: health (the immunity
// marker -9999999 means no damage reduces it), attack damage and score, and the life
// Idle -> Crash (health run out) -> Broken, where a broken object stays for the rest of the play
// with its collider on again so that probes keep finding it. The collider changes belong to the
// one-time entry work of each state.

#include "core/Held.h"
#include "objects/StagePatternObjectStates.h"

enum class BreakableStateMachine { Idle = 0, Crash = 1, Broken = 2, Gone = 3 };

class StagePatternObjectBreakable : public StagePatternObjectStates<BreakableStateMachine> {
public:
    using StateMachine = BreakableStateMachine;

    static constexpr float ImmuneHealth = -9999999.0f;

    // Scene data: the first-hop direction copied at every reset (these objects drop nothing).
    int _dropDirection = 3;

    bool IsBroken() const { return _isBroken; }
    int ObjectLevel() const { return _objectLevel; }
    float ObjectHealth() const { return _objectHealth; }
    float ObjectAttackDamage() const { return _objectAttackDamage; }
    int ObjectScore() const { return _objectScore; }

    void ResetPatternObject(float settingValue) override;
    // Crashes at once, whatever the health.
    void CrashPatternObject(int crashType) override;
    bool RevivesWithItsSet() const override { return true; }

    virtual void DamageToObject(float damage);
    virtual void SetObjectInit() {}
    virtual void SetObjectIdle() {}
    virtual void SetObjectCrash() {}
    virtual void SetObjectBroken() {}

protected:
    // The class's balance look-up at reset, after SetObjectInit.
    virtual void ReadObjectBalance(float stageLevel) { (void)stageLevel; }
    // Health, attack damage and score of a level record, or the unbreakable defaults when there
    // is none to read; nothing changes without the balance service.
    template <typename Record>
    void TakeBalance(bool hasRecord, const Record& record) {
        if (hasRecord) {
            _objectHealth = record.ObjectHealth;
            _objectAttackDamage = record.ObjectAttackDamage;
            _objectScore = record.ObjectScore.Get();
        } else {
            _objectHealth = ImmuneHealth;
            _objectAttackDamage = 300.0f;
            _objectScore = 0;
        }
    }

    StateRoutine RoutineOf(StateMachine state) override;
    engine::Routine Idle();
    engine::Routine Crash();
    engine::Routine Broken();
    engine::Routine Gone();

    void SetColliderOn(bool on);

    int _dropItemDirection = 3;
    bool _isBroken = false;
    int _objectLevel = 0;
    float _objectHealth = ImmuneHealth;
    float _objectAttackDamage = 0.0f;
    HeldInt _objectScore;
};
