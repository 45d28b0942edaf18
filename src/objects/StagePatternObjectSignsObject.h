#pragma once

// A sign post (tag "SIGNS_OBJECT"). Its kind tells the character whether and how it may go in
// (kinds 8 to 12, on a sign-post entrance) or come back out (kinds 2 to 7) here. It reads no
// balance and nothing damages it: it stays idle with its collider on.

#include "engine/kernel/FieldValue.h"
#include "objects/StagePatternObjectBreakable.h"
#include "stage/ShamanContactTargets.h"

class StagePatternObjectSignsObject : public StagePatternObjectBreakable, public ShamanContactTargets::Sign {
public:
    enum class SignsObjectType {
        None = 0,
        Brokenable = 1,
        ComeOutEntrance_Swipe = 2,
        ComeOutExit_Swipe = 3,
        ComeOutEntrance_Right = 4,
        ComeOutExit_Right = 5,
        ComeOutEntrance_Left = 6,
        ComeOutExit_Left = 7,
        Entrance_Swipe = 8,
        Exit_Swipe = 9,
        Entrance_Moment = 10,
        Exit_Moment = 11,
        Entrance_Drop = 12,
    };

    // Scene data.
    SignsObjectType _signsObjectType = SignsObjectType::None;

    SignsObjectType GetSignsObjectType() const { return _signsObjectType; }
    int SignKind() const override { return static_cast<int>(_signsObjectType); }
};

template <>
struct engine::EnumMembers<StagePatternObjectSignsObject::SignsObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectSignsObject::SignsObjectType,
                                    StagePatternObjectSignsObject::SignsObjectType::None,
                                    StagePatternObjectSignsObject::SignsObjectType::Entrance_Drop> {};
