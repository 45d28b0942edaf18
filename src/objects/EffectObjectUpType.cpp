/*
 * Emits sparks below the base point: size (2, 4) gives x from -1 to 1, y from -4 to -2.
 */
#include "objects/EffectObjectUpType.h"

#include "engine/platform/Random.h"

float EffectObjectUpType::EmissionInterval() const {
    return 0.1f;
}

engine::Vector2 EffectObjectUpType::EmissionOffset(engine::Vector2 size) const {
    float x = engine::Random::Range(-size.x * 0.5f, size.x * 0.5f);
    return {x, engine::Random::Range(-size.y, -size.y * 0.5f)};
}
