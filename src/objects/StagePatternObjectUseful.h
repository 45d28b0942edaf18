#pragma once

// Base of useful objects (tag "USEFUL_OBJECT"); the hidden egg is the kind Tamago and counts among
// the stage's achievement elements.

#include "engine/kernel/FieldValue.h"
#include "stage/PatternObject.h"

class StagePatternObjectUseful : public PatternObject {
public:
    enum class UsefulObjectType { None = 0, Tamago = 1 };

    // Scene data.
    UsefulObjectType _usefulObjectType = UsefulObjectType::None;

    UsefulObjectType GetUsefulObjectType() const { return _usefulObjectType; }
    bool IsAchievementElement() const override {
        return PatternObject::IsAchievementElement() || _usefulObjectType == UsefulObjectType::Tamago;
    }
};

template <>
struct engine::EnumMembers<StagePatternObjectUseful::UsefulObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectUseful::UsefulObjectType,
                                    StagePatternObjectUseful::UsefulObjectType::None,
                                    StagePatternObjectUseful::UsefulObjectType::Tamago> {};
