/*
 * Scatters twinkles over a rectangle centred on the base point, reaching the full size on each
 * side.
 */
#include "objects/EffectObjectTwinkleType.h"

#include "engine/platform/Random.h"

float EffectObjectTwinkleType::EmissionInterval() const {
    return _nextCellAppearTime;
}

engine::Vector2 EffectObjectTwinkleType::EmissionOffset(engine::Vector2 size) const {
    float x = engine::Random::Range(-size.x, size.x);
    return {x, engine::Random::Range(-size.y, size.y)};
}
