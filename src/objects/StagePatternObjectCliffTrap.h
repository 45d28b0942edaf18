#pragma once

// A cliff entrance: it holds entrance data like the other entrances, but nothing uses it (cliffs
// are deadly ground).

#include "engine/kernel/FieldValue.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "objects/StageEntrance.h"
#include "stage/PatternObject.h"

class StagePatternObjectCliffTrap : public PatternObject, public StageEntrance {
public:
    enum class CliffTrapType { None = 0, Cliff = 1, Entrance_Drop = 2 };

    // Scene data; nothing reads it.
    CliffTrapType _cliffTrapType = CliffTrapType::None;

protected:
    float EntranceObjectX() const override { return GetTransform().Position().x; }
    std::string EntranceObjectName() const override { return GetGameObject().Name(); }
};

template <>
struct engine::EnumMembers<StagePatternObjectCliffTrap::CliffTrapType>
    : engine::ContiguousEnumMembers<StagePatternObjectCliffTrap::CliffTrapType,
                                    StagePatternObjectCliffTrap::CliffTrapType::None,
                                    StagePatternObjectCliffTrap::CliffTrapType::Entrance_Drop> {};
