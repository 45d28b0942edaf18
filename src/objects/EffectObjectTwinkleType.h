#pragma once

#include "objects/EffectObjectEmitterType.h"

// Pooled as "EffectObjectTwinkleType1" (collected keys and collections) and "EffectObjectTwinkleType2" (the hidden
// egg): twinkles over an object.
class EffectObjectTwinkleType : public EffectObjectEmitterType {
public:
    // Scene data: seconds between twinkles.
    float _nextCellAppearTime = 0.2f;

protected:
    float EmissionInterval() const override;
    engine::Vector2 EmissionOffset(engine::Vector2 size) const override;
};
