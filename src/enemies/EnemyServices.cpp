#include "enemies/EnemyServices.h"

#include <utility>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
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
    if (links == nullptr || !links->startNumber) {
        PoolManager::Despawn(number);
        return true;
    }
    links->startNumber(*number, position, text);
    return true;
}

bool EnemyServices::ShowEffect(const std::string& poolName, engine::Vector3 position) {
    engine::GameObject* effect = PoolManager::Spawn(poolName);
    if (effect == nullptr) return false;
    Links* links = RunningLinks();
    if (links == nullptr || !links->startEffect) {
        PoolManager::Despawn(effect);
        return true;
    }
    links->startEffect(*effect, position);
    return true;
}

EnemyServices::BrokenObjectState EnemyServices::BrokenObject(const engine::BoxCollider& brokenObject) {
    Links* links = RunningLinks();
    if (links == nullptr || !links->brokenObject) return {};
    return links->brokenObject(brokenObject);
}

int EnemyServices::DamagedTrapType(const engine::BoxCollider& damagedObject) {
    Links* links = RunningLinks();
    if (links == nullptr || !links->damagedTrapType) return DamagedTrapStone1;
    return links->damagedTrapType(damagedObject);
}
