#pragma once

// A damaging trap (tag "DAMAGED_OBJECT"): touching it costs the character ObjectAttackDamage and
// knocks it back (the character and the game rules read the kind, the damage and SpriteSize).
// Bonfire1 reads damaged-trap record 1001, Stone1 record 1011, at the object level. It stays idle
// for the whole play.

#include <string>

#include "engine/kernel/FieldValue.h"
#include "objects/StagePatternObjectBreakable.h"
#include "stage/ShamanContactTargets.h"

class StagePatternObjectDamagedTrap : public StagePatternObjectBreakable, public ShamanContactTargets::DamagingTrap {
public:
    enum class DamagedTrapType { None = 0, Stone1 = 1, Bonfire1 = 2 };

    // Scene data.
    DamagedTrapType _damagedTrapType = DamagedTrapType::None;

    DamagedTrapType GetDamagedTrapType() const { return _damagedTrapType; }
    int DamagingTrapKind() const override { return static_cast<int>(_damagedTrapType); }
    float ContactAttackDamage() const override { return ObjectAttackDamage(); }
    // "Stone1", "Bonfire1", "None".
    static std::string NameOf(DamagedTrapType type);

protected:
    void ReadObjectBalance(float stageLevel) override;
};

template <>
struct engine::EnumMembers<StagePatternObjectDamagedTrap::DamagedTrapType>
    : engine::ContiguousEnumMembers<StagePatternObjectDamagedTrap::DamagedTrapType,
                                    StagePatternObjectDamagedTrap::DamagedTrapType::None,
                                    StagePatternObjectDamagedTrap::DamagedTrapType::Bonfire1> {};
