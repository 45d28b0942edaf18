#pragma once

#include "objects/EffectObjectEmitterType.h"

// Sparks rising from the lower half of an object; no pooled name takes it yet.
class EffectObjectUpType : public EffectObjectEmitterType {
protected:
    float EmissionInterval() const override;
    engine::Vector2 EmissionOffset(engine::Vector2 size) const override;
};
