/*
 * Emits a puff about every 0.1 seconds, level with the base, up to size.x either side.
 */
#include "objects/EffectObjectSmokeType.h"

#include "engine/platform/Random.h"

float EffectObjectSmokeType::EmissionInterval() const {
    return 0.1f;
}

engine::Vector2 EffectObjectSmokeType::EmissionOffset(engine::Vector2 size) const {
    return {engine::Random::Range(-size.x, size.x), 0.0f};
}
