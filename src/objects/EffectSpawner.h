#pragma once

// Spawning the pooled effects and floating numbers: take one from the pool by its pooled name,
// place it at the x and y of the thing it belongs to and its own z (so it keeps its template's
// depth), reset it and start it. The effect gives itself back. With no pool of that name, or an
// object without the expected component, nothing is shown (such an object goes straight back) and
// the caller simply goes on.
//
//     EffectSpawner::Number(EffectSpawner::ScoreNumber, ThisTransform()->Position(), 300);

#include <string>
#include <string_view>

#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

namespace engine {
class Transform;
}
class EffectObjectBurstType;
class EffectObjectEmitterType;
class FontEffectObject;

namespace EffectSpawner {

inline constexpr std::string_view DamagedBurst = "EffectObjectDamagedType1";
inline constexpr std::string_view GainBurst = "EffectObjectGainType1";
inline constexpr std::string_view Smoke = "EffectObjectSmokeType1";
inline constexpr std::string_view Twinkle = "EffectObjectTwinkleType1";
inline constexpr std::string_view EggTwinkle = "EffectObjectTwinkleType2";
inline constexpr std::string_view ScoreNumber = "FontEffectObjectScoreType1";
inline constexpr std::string_view EnemyDamageNumber = "FontEffectObjectDamagedType1_1";
inline constexpr std::string_view CharacterDamageNumber = "FontEffectObjectDamagedType1_2";

// A burst at a point.
EffectObjectBurstType* Burst(std::string_view pooledName, engine::Vector3 at);
// An emitter at a point (position mode), spreading over `size` on each side.
EffectObjectEmitterType* Emitter(std::string_view pooledName, engine::Vector3 at, engine::Vector2 size);
// An emitter following a target (target mode).
EffectObjectEmitterType* Emitter(std::string_view pooledName, engine::Transform& target, engine::Vector2 size);
// A floating number with a text; Number gives a whole number's decimal digits.
FontEffectObject* Text(std::string_view pooledName, engine::Vector3 at, const std::string& text);
FontEffectObject* Number(std::string_view pooledName, engine::Vector3 at, int value);

}  // namespace EffectSpawner
