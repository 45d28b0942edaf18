#pragma once

// The cave lid: a breakable block of the kind DropEntranceCave ("Trap_EnterCave_N") that bone
// bullets and the close strike smash ("Trap_EnterCave_B", code 161 to its set); once broken the
// character drops through it into the underground map of its entrance (code 9101). Wood1 reads
// broken-trap record 1001 at its object level.

#include "engine/kernel/FieldValue.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "objects/StageEntrance.h"
#include "objects/StagePatternObjectBrokenTrap.h"

class StagePatternObjectBrokenTrapDropEntranceCave : public StagePatternObjectBrokenTrap, public StageEntrance {
public:
    enum class BrokenTrapDropEntranceCaveType { None = 0, Wood1 = 1 };

    static constexpr int SmashedState = 161;

    StagePatternObjectBrokenTrapDropEntranceCave() { _brokenTrapType = BrokenTrapType::DropEntranceCave; }

    // Scene data.
    BrokenTrapDropEntranceCaveType _brokenTrapDropEntranceCaveType = BrokenTrapDropEntranceCaveType::None;

    void ResetPatternObject(float settingValue) override;
    void SetObjectInit() override;
    void SetObjectCrash() override;
    void SetObjectBroken() override;

protected:
    float EntranceObjectX() const override { return GetTransform().Position().x; }
    std::string EntranceObjectName() const override { return GetGameObject().Name(); }
};

template <>
struct engine::EnumMembers<StagePatternObjectBrokenTrapDropEntranceCave::BrokenTrapDropEntranceCaveType>
    : engine::ContiguousEnumMembers<
          StagePatternObjectBrokenTrapDropEntranceCave::BrokenTrapDropEntranceCaveType,
          StagePatternObjectBrokenTrapDropEntranceCave::BrokenTrapDropEntranceCaveType::None,
          StagePatternObjectBrokenTrapDropEntranceCave::BrokenTrapDropEntranceCaveType::Wood1> {};
