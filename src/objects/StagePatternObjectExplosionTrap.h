#pragma once

// The land mine: plays its idle clip ("LandMine_idle"); crashed, it raises 161 to its set and
// switches itself off. Its routines take no working flag. Showing its set restarts the routine of
// its state: the set is switched off right after the build, so without that no crash would ever
// take effect.

#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Routine.h"
#include "stage/PatternObject.h"

class StagePatternObjectExplosionTrap : public PatternObject {
public:
    enum class ExplosionTrapObjectType { ExplosionTrap_None = 0, LandMine = 1 };
    enum class ExplosionTrapObjectState { Idle = 0, Crash = 1, Gone = 2 };

    static constexpr int CrashedState = 161;

    // Scene data.
    ExplosionTrapObjectType _explosionTrapObjectType = ExplosionTrapObjectType::ExplosionTrap_None;

    ExplosionTrapObjectState State() const { return _explosionTrapObjectState; }

    void OnPatternObjectVisible() override;
    void ResetPatternObject(float settingValue) override;
    void DestroyPatternObject(int destroyType) override { PatternObject::DestroyPatternObject(destroyType); }
    void CrashPatternObject(int crashType) override;

protected:
    engine::Routine Idle();
    engine::Routine Crash();
    engine::Routine Gone();

private:
    void StartStateRoutine();
    void SetColliderOn(bool on);

    ExplosionTrapObjectState _explosionTrapObjectState = ExplosionTrapObjectState::Idle;
};

template <>
struct engine::EnumMembers<StagePatternObjectExplosionTrap::ExplosionTrapObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectExplosionTrap::ExplosionTrapObjectType,
                                    StagePatternObjectExplosionTrap::ExplosionTrapObjectType::ExplosionTrap_None,
                                    StagePatternObjectExplosionTrap::ExplosionTrapObjectType::LandMine> {};
