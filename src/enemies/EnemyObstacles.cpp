/*
 * Finds the contact interface among the components of the collider's game object and copies its
 * answer out by value; an object lacking it yields a fixed default, so callers need no null check.
 */
#include "enemies/EnemyObstacles.h"

#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"

EnemyObstacles::BrokenObjectState EnemyObstacles::BrokenObject(const engine::BoxCollider& brokenObject) {
    if (auto* breakable = brokenObject.GetGameObject().GetComponent<ShamanContactTargets::Breakable>()) {
        return {breakable->IsBrokenNow(), breakable->BreakableKind()};
    }
    return {};
}

int EnemyObstacles::DamagedTrapType(const engine::BoxCollider& damagedObject) {
    if (auto* trap = damagedObject.GetGameObject().GetComponent<ShamanContactTargets::DamagingTrap>()) {
        return trap->DamagingTrapKind();
    }
    return ShamanContactTargets::DamagingTrap::Stone1;
}
