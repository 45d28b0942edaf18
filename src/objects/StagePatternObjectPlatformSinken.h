#pragma once

// Deadly ground (tag "PLATFORM_SINKEN"): the character's contact reports 201 and the game rules
// take the death type from the kind (501 cliff, 502 deep water, 503 lava).

#include "engine/kernel/FieldValue.h"
#include "objects/StagePatternObjectPlatform.h"
#include "stage/ShamanContactTargets.h"

class StagePatternObjectPlatformSinken : public StagePatternObjectPlatform, public ShamanContactTargets::SinkingGround {
public:
    enum class PlatformSinkenType { None = 0, Cliff = 1, DeepWater = 2, Lava = 3 };

    // Scene data.
    PlatformSinkenType _platformSinkenType = PlatformSinkenType::None;

    PlatformSinkenType GetPlatformSinkenType() const { return _platformSinkenType; }
    int SinkingKind() const override { return static_cast<int>(_platformSinkenType); }
};

template <>
struct engine::EnumMembers<StagePatternObjectPlatformSinken::PlatformSinkenType>
    : engine::ContiguousEnumMembers<StagePatternObjectPlatformSinken::PlatformSinkenType,
                                    StagePatternObjectPlatformSinken::PlatformSinkenType::None,
                                    StagePatternObjectPlatformSinken::PlatformSinkenType::Lava> {};
