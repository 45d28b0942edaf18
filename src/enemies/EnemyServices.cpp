#include "enemies/EnemyServices.h"

#include <utility>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "stage/PoolManager.h"

namespace {
struct Links {
    EnemyServices::NumberStarter numberStarter;
    EnemyServices::BrokenObjectWall brokenObjectWall;
};

Links* RunningLinks() {
    engine::Engine* engine = engine::Engine::Instance();
    return engine != nullptr ? &engine->ClassState<Links>() : nullptr;
}
}  // namespace

void EnemyServices::SetNumberStarter(engine::Engine& engine, NumberStarter starter) {
    engine.ClassState<Links>().numberStarter = std::move(starter);
}

void EnemyServices::SetBrokenObjectWall(engine::Engine& engine, BrokenObjectWall isWall) {
    engine.ClassState<Links>().brokenObjectWall = std::move(isWall);
}

bool EnemyServices::ShowNumber(const std::string& poolName, engine::Vector3 position, const std::string& text) {
    engine::GameObject* number = PoolManager::Spawn(poolName);
    if (number == nullptr) return false;
    Links* links = RunningLinks();
    if (links == nullptr || !links->numberStarter) {
        PoolManager::Despawn(number);
        return true;
    }
    links->numberStarter(*number, position, text);
    return true;
}

bool EnemyServices::IsBrokenObjectWall(const engine::BoxCollider& brokenObject) {
    Links* links = RunningLinks();
    if (links == nullptr || !links->brokenObjectWall) return true;
    return links->brokenObjectWall(brokenObject);
}
