/*
 * Shows pooled hit effects and applies the character's blows to what they meet. The effect calls
 * take an object from PoolManager, find its interface, reset it at the given place and then start
 * it. The strike calls choose by collider tag, look up the target's interface and its
 * PatternObject, then crash the object before damaging it. Nothing is kept here between calls.
 */
#include "character/CharacterEffects.h"

#include <cmath>

#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "stage/PatternObject.h"
#include "stage/PoolManager.h"
#include "stage/ShamanContactTargets.h"

namespace {

// Takes a pooled effect and its interface; an instance without it goes straight back.
template <typename Effect>
Effect* SpawnEffect(const char* pooledName, engine::Vector3& position) {
    engine::GameObject* object = PoolManager::Spawn(pooledName);
    if (object == nullptr) return nullptr;
    auto* effect = object->GetComponent<Effect>();
    if (effect == nullptr) {
        // Without this the instance would stay out of the pool with nobody left to return it.
        PoolManager::Despawn(object);
        return nullptr;
    }
    // Callers pass a z of 0; the spawned object's own depth replaces it before the reset.
    position.z = object->GetTransform().Position().z;
    return effect;
}

}  // namespace

void CharacterEffects::SpawnHitBurst(engine::Vector2 at) {
    engine::Vector3 position = {at.x, at.y, 0.0f};
    if (auto* burst = SpawnEffect<ShamanContactTargets::HitBurst>("EffectObjectDamagedType1", position)) {
        burst->ResetEffectObject(position);
        burst->StartAction();
    }
}

void CharacterEffects::ShowDamageNumber(engine::Vector2 at, const std::string& text) {
    engine::Vector3 position = {at.x, at.y, 0.0f};
    if (auto* number = SpawnEffect<ShamanContactTargets::DamageNumber>("FontEffectObjectDamagedType1_2", position)) {
        number->ResetFontEffectObject(position, text);
        number->StartAction();
    }
}

std::string CharacterEffects::DamageText(float damage) {
    // Converting a float that long long can't hold is undefined, so NaN, infinity and huge values
    // become "0" before the cast. Otherwise the fraction is cut off: 12.9 gives "12" and -0.5
    // gives "0".
    if (!std::isfinite(damage) || std::fabs(damage) >= 1e15f) return "0";
    return std::to_string(static_cast<long long>(std::trunc(damage)));
}

namespace {

template <typename Target>
PatternObject* ObjectOf(Target* target) {
    // A null target gives null here, so one test of the result covers both a missing component and
    // one that is no PatternObject.
    return dynamic_cast<PatternObject*>(target);
}

}  // namespace

bool CharacterEffects::StrikeEnemy(const engine::BoxCollider& collider, bool towardPlusX, float damage, bool& found) {
    const std::string& tag = collider.Tag();
    const bool sided = tag == "ENEMY_MOVE" || tag == "ENEMY_THROW";
    const bool unsided = tag == "ENEMY_BOUND" || tag == "ENEMY_ELEVATOR";
    const bool boss = tag == "ENEMY_BOSS";
    if (!sided && !unsided && !boss) return false;
    auto* enemy = collider.GetGameObject().GetComponent<ShamanContactTargets::Enemy>();
    PatternObject* object = ObjectOf(enemy);
    // `found` is written just for the five enemy tags; for other tags the caller's value stays as
    // it was.
    found = object != nullptr;
    if (!found) return true;
    const int side = towardPlusX ? 21 : 11;
    if (boss) {
        // Only from behind: the blow travels the way the boss faces (Right 1, Left 2).
        const int facing = enemy->FacingDirection();
        // A blow against the boss's front does nothing, yet the call still returns true with
        // `found` set.
        if ((towardPlusX && facing == 1) || (!towardPlusX && facing == 2)) {
            object->CrashPatternObject(side);
            enemy->DamageToObject(damage);
        }
        return true;
    }
    object->CrashPatternObject(sided ? side : 0);
    enemy->DamageToObject(damage);
    return true;
}

bool CharacterEffects::StrikeEgg(const engine::BoxCollider& collider, float damage) {
    if (!collider.CompareTag("USEFUL_OBJECT")) return false;
    auto* useful = collider.GetGameObject().GetComponent<ShamanContactTargets::UsefulObject>();
    PatternObject* object = ObjectOf(useful);
    if (object == nullptr || useful->UsefulKind() != ShamanContactTargets::UsefulObject::Tamago) return false;
    object->CrashPatternObject(0);
    useful->DamageToObject(damage);
    return true;
}
