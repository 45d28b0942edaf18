#pragma once

#include "objects/EffectObjectEmitterType.h"

// Pooled as "EffectObjectSmokeType1": smoke along the foot of an opening gate.
class EffectObjectSmokeType : public EffectObjectEmitterType {
public:
    EffectObjectSmokeType() { _destroyTime = 1.0f; }

protected:
    float EmissionInterval() const override;
    engine::Vector2 EmissionOffset(engine::Vector2 size) const override;
};
