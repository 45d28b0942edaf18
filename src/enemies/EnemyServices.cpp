#include "enemies/EnemyServices.h"

#include <utility>

#include "character/ShamanContactTargets.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "stage/PoolManager.h"

namespace {
EnemyServices::Links* RunningLinks() {
    engine::Engine* engine = engine::Engine::Instance();
    return engine != nullptr ? &engine->ClassState<EnemyServices::Links>() : nullptr;
}
}  // namespace

void EnemyServices::Install(engine::Engine& engine, Links links) {
    engine.ClassState<Links>() = std::move(links);
}

bool EnemyServices::ShowNumber(const std::string& poolName, engine::Vector3 position, const std::string& text) {
    engine::GameObject* number = PoolManager::Spawn(poolName);
    if (number == nullptr) return false;
    Links* links = RunningLinks();
    if (links != nullptr && links->startNumber) {
        links->startNumber(*number, position, text);
    } else if (auto* shown = number->GetComponent<ShamanContactTargets::DamageNumber>()) {
        shown->ResetFontEffectObject(position, text);
        shown->StartAction();
    } else {
        PoolManager::Despawn(number);
    }
    return true;
}

bool EnemyServices::ShowEffect(const std::string& poolName, engine::Vector3 position) {
    engine::GameObject* effect = PoolManager::Spawn(poolName);
    if (effect == nullptr) return false;
    Links* links = RunningLinks();
    if (links != nullptr && links->startEffect) {
        links->startEffect(*effect, position);
    } else if (auto* burst = effect->GetComponent<ShamanContactTargets::HitBurst>()) {
        burst->ResetEffectObject(position);
        burst->StartAction();
    } else {
        PoolManager::Despawn(effect);
    }
    return true;
}

EnemyServices::BrokenObjectState EnemyServices::BrokenObject(const engine::BoxCollider& brokenObject) {
    Links* links = RunningLinks();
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
