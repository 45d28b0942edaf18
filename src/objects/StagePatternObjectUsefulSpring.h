#pragma once

// A spring (tag "SPRING_OBJECT"): the character lands on it and, by its kind, is held on top (big
// spring), makes its spring jump (small spring) or jumps out of the underground map (cave-exit
// spring, code 9111). StartSpringAction replays the bounce of the big and small springs.

#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactTargets.h"

namespace engine {
class Sprite;
}

class StagePatternObjectUsefulSpring : public PatternObject, public ShamanContactTargets::Spring {
public:
    enum class SpringObjectType { None = 0, BigSpring = 1, SmallSpring = 2, ExitCaveSpring = 3 };

    // Scene data.
    SpringObjectType _springObjectType = SpringObjectType::None;
    engine::Handle<engine::Sprite> _stemSpringSprite;

    SpringObjectType GetSpringObjectType() const { return _springObjectType; }

    void StartSpringAction() override {}
    int SpringKind() const override { return static_cast<int>(_springObjectType); }

protected:
    virtual engine::Routine DoSpringAction();
};

template <>
struct engine::EnumMembers<StagePatternObjectUsefulSpring::SpringObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectUsefulSpring::SpringObjectType,
                                    StagePatternObjectUsefulSpring::SpringObjectType::None,
                                    StagePatternObjectUsefulSpring::SpringObjectType::ExitCaveSpring> {};
