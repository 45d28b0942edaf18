/*
 * Answers questions about breakable objects and traps, first through functions stored per engine
 * and otherwise through the object's own interface component. Install replaces both functions of
 * the given engine at once, while the queries read those of the running instance. Each function
 * falls back on its own when empty.
 */
#include "enemies/EnemyServices.h"

#include <utility>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "stage/ShamanContactTargets.h"

namespace {
EnemyServices::Links* RunningLinks() {
    engine::Engine* engine = engine::Engine::Instance();
    return engine != nullptr ? &engine->ClassState<EnemyServices::Links>() : nullptr;
}
}  // namespace

void EnemyServices::Install(engine::Engine& engine, Links links) {
    engine.ClassState<Links>() = std::move(links);
}

EnemyServices::BrokenObjectState EnemyServices::BrokenObject(const engine::BoxCollider& brokenObject) {
    Links* links = RunningLinks();
    // The function is tested before the call because calling an empty std::function throws.
    if (links != nullptr && links->brokenObject) return links->brokenObject(brokenObject);
    if (auto* breakable = brokenObject.GetGameObject().GetComponent<ShamanContactTargets::Breakable>()) {
        return {breakable->IsBrokenNow(), breakable->BreakableKind()};
    }
    return {};
}

int EnemyServices::DamagedTrapType(const engine::BoxCollider& damagedObject) {
    Links* links = RunningLinks();
    if (links != nullptr && links->damagedTrapType) return links->damagedTrapType(damagedObject);
    if (auto* trap = damagedObject.GetGameObject().GetComponent<ShamanContactTargets::DamagingTrap>()) {
        return trap->DamagingTrapKind();
    }
    return DamagedTrapStone1;
}
