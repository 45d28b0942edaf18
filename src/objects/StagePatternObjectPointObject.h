#pragma once

// A point marker (tag "POINT_OBJECT"): a save point, where the character's respawn position is
// kept (its first touch plays the save sound and its clip "SavePoint_move"), or the stage's end
// point (the character reports 20001).

#include "engine/kernel/FieldValue.h"
#include "objects/StagePatternObjectStates.h"
#include "stage/ShamanContactTargets.h"

enum class PointStateMachine { Idle = 0, Clash = 1 };

class StagePatternObjectPointObject : public StagePatternObjectStates<PointStateMachine>,
                                      public ShamanContactTargets::PointMarker {
public:
    using StateMachine = PointStateMachine;
    enum class PointObjectType { None = 0, SavePoint = 1, EndPoint = 2 };

    // Scene data.
    PointObjectType _pointObjectType = PointObjectType::None;

    PointObjectType GetPointObjectType() const { return _pointObjectType; }
    int PointKind() const override { return static_cast<int>(_pointObjectType); }

    void ResetPatternObject(float settingValue) override;
    void ClashPatternObject(int clashType) override;

    virtual void SetObjectInit() {}
    virtual void SetObjectIdle() {}
    virtual void SetObjectClash() {}

protected:
    StateRoutine RoutineOf(StateMachine state) override;
    engine::Routine Idle();
    engine::Routine Clash();

private:
    void Enter(const char* clip, bool colliderOn);
};

template <>
struct engine::EnumMembers<StagePatternObjectPointObject::PointObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectPointObject::PointObjectType,
                                    StagePatternObjectPointObject::PointObjectType::None,
                                    StagePatternObjectPointObject::PointObjectType::EndPoint> {};
