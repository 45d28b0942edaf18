#pragma once

// A breakable block (tag "BROKEN_OBJECT"): bone bullets (and, for the cave lid, the close strike)
// wear its health down through DamageToObject; at 0 it breaks and stays broken. TopographyBlock1
// reads broken-trap record 1021 at its object level; the other kinds cannot be broken by damage.
// The cave lid (StagePatternObjectBrokenTrapDropEntranceCave) is the kind DropEntranceCave.

#include "engine/kernel/FieldValue.h"
#include "objects/StagePatternObjectBreakable.h"
#include "stage/ShamanContactTargets.h"

class StagePatternObjectBrokenTrap : public StagePatternObjectBreakable, public ShamanContactTargets::Breakable {
public:
    enum class BrokenTrapType { None = 0, DropEntranceCave = 1, TopographyBlock1 = 2, TopographyBlock2 = 3 };

    // Scene data.
    BrokenTrapType _brokenTrapType = BrokenTrapType::None;

    BrokenTrapType GetBrokenTrapType() const { return _brokenTrapType; }
    // What the character reads of a breakable object it strikes or stands on.
    bool IsBrokenNow() const override { return IsBroken(); }
    int BreakableKind() const override { return static_cast<int>(_brokenTrapType); }
    void DamageToObject(float damage) override { StagePatternObjectBreakable::DamageToObject(damage); }
    // A broken topography block shows its broken drawing ("<sprite>_B").
    void SetObjectBroken() override;

protected:
    void ReadObjectBalance(float stageLevel) override;
};

template <>
struct engine::EnumMembers<StagePatternObjectBrokenTrap::BrokenTrapType>
    : engine::ContiguousEnumMembers<StagePatternObjectBrokenTrap::BrokenTrapType,
                                    StagePatternObjectBrokenTrap::BrokenTrapType::None,
                                    StagePatternObjectBrokenTrap::BrokenTrapType::TopographyBlock2> {};
