/*
 * Turns a pooled name into a running effect in one call. Each spawner takes the object, resets it
 * and then starts it, in that order, because the routines begin from what the reset has set. The
 * returned pointer may be null, and otherwise serves only until the effect gives itself back.
 */
#include "objects/EffectSpawner.h"

#include "engine/kernel/GameObject.h"
#include "objects/EffectObjectBurstType.h"
#include "objects/EffectObjectEmitterType.h"
#include "objects/FontEffectObject.h"
#include "stage/PoolManager.h"

namespace {

// The pooled object's component T, or null (after giving back an object that has none).
template <typename T>
T* Take(std::string_view pooledName) {
    engine::GameObject* object = PoolManager::Spawn(pooledName);
    if (object == nullptr) return nullptr;
    T* effect = object->GetComponent<T>();
    // Without this the object would stay out of the pool, as the caller gets only null and cannot
    // return it.
    if (effect == nullptr) PoolManager::Despawn(object);
    return effect;
}

// The owner's x and y at the effect's own depth.
engine::Vector3 AtOwnDepth(const engine::Component& effect, engine::Vector3 at) {
    // For example, an owner at (3, 4, 9) and an effect at depth 2 give (3, 4, 2).
    return {at.x, at.y, effect.GetTransform().Position().z};
}

}  // namespace

namespace EffectSpawner {

EffectObjectBurstType* Burst(std::string_view pooledName, engine::Vector3 at) {
    auto* effect = Take<EffectObjectBurstType>(pooledName);
    if (effect == nullptr) return nullptr;
    effect->ResetEffectObject(AtOwnDepth(*effect, at));
    effect->StartAction();
    return effect;
}

EffectObjectEmitterType* Emitter(std::string_view pooledName, engine::Vector3 at, engine::Vector2 size) {
    auto* effect = Take<EffectObjectEmitterType>(pooledName);
    if (effect == nullptr) return nullptr;
    effect->ResetEffectObject(AtOwnDepth(*effect, at), size);
    effect->StartAction();
    return effect;
}

EffectObjectEmitterType* Emitter(std::string_view pooledName, engine::Transform& target, engine::Vector2 size) {
    auto* effect = Take<EffectObjectEmitterType>(pooledName);
    if (effect == nullptr) return nullptr;
    // No position is passed: the emitter reads the target's x and y at each emission, and the
    // cells keep their own depth.
    effect->ResetEffectObject(target, size, false);
    effect->StartAction();
    return effect;
}

FontEffectObject* Text(std::string_view pooledName, engine::Vector3 at, const std::string& text) {
    auto* number = Take<FontEffectObject>(pooledName);
    if (number == nullptr) return nullptr;
    number->ResetFontEffectObject(AtOwnDepth(*number, at), text);
    number->StartAction();
    return number;
}

FontEffectObject* Number(std::string_view pooledName, engine::Vector3 at, int value) {
    // A negative value keeps its minus sign: -5 becomes "-5".
    return Text(pooledName, at, std::to_string(value));
}

}  // namespace EffectSpawner
