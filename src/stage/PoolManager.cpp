/*
 * Reuses game objects by keeping idle instances in one pool per template key. CreatePrefabPool
 * fills a pool ahead of time, Spawn takes an instance from the running engine's pools, and Despawn
 * hands it back to the pools of the object's own engine. The map lives in the engine's class state
 * rather than in the component, so the static calls need no PoolManager instance.
 */
#include "stage/PoolManager.h"

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "stage/PoolObject.h"

PoolManager::PoolMap* PoolManager::RunningPools() {
    engine::Engine* running = engine::Engine::Instance();
    return running != nullptr ? &running->ClassState<EnginePools>().pools : nullptr;
}

PoolManager::PoolMap& PoolManager::OwnPools() {
    return GetEngine()->ClassState<EnginePools>().pools;
}

const PoolManager::PoolMap& PoolManager::Pools() {
    static const PoolMap none;
    const PoolMap* pools = RunningPools();
    return pools != nullptr ? *pools : none;
}

void PoolManager::InitPrefabPools() {
    OwnPools().clear();
}

void PoolManager::OnDestroy() {
    OwnPools().clear();
}

void PoolManager::CreatePrefabPool(const engine::Template& prefab, int makeAllocCount) {
    const engine::GameObject* prototype = prefab.Prototype();
    if (prototype == nullptr) return;
    const PoolObject* poolObject = prototype->GetComponent<PoolObject>();
    if (poolObject == nullptr) return;
    std::string key = PoolObject::KeyOf(*poolObject);
    PoolMap& pools = OwnPools();
    // The first template under a key wins; a later one with the same key is ignored and makes no
    // instances.
    if (pools.contains(key)) return;
    PrefabPool pool;
    pool.Prefab = prefab;
    pool.PreAlloc = makeAllocCount;
    pool.AllocBlock = 1;
    if (makeAllocCount > 0) pool.Pool.reserve(static_cast<std::size_t>(makeAllocCount));
    // A count of 0 or less still registers the pool, and its first Spawn then makes AllocBlock (1)
    // instance.
    MakeInstances(pool, key, makeAllocCount);
    pools.emplace(std::move(key), std::move(pool));
}

void PoolManager::MakeInstances(PrefabPool& pool, const std::string& key, int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject* instance = pool.Prefab.Instantiate();
        if (instance == nullptr) return;
        if (PoolObject* poolObject = instance->GetComponent<PoolObject>()) poolObject->_poolKey = key;
        pool.Pool.emplace_back(instance);
    }
}

engine::GameObject* PoolManager::Spawn(std::string_view name) {
    PoolMap* pools = RunningPools();
    if (pools == nullptr) return nullptr;
    auto found = pools->find(name);
    if (found == pools->end()) return nullptr;
    PrefabPool& pool = found->second;
    while (true) {
        if (pool.Pool.empty()) MakeInstances(pool, found->first, pool.AllocBlock);
        if (pool.Pool.empty()) return nullptr;  // the template itself is gone
        engine::Handle<engine::GameObject> instance = pool.Pool.back();
        pool.Pool.pop_back();
        // A pooled object can die while idle. Its handle is already popped, so the loop goes on to
        // the next: with [A, dead B], B is dropped and A is returned.
        if (!instance || instance->IsDestroyPending()) continue;
        if (PoolObject* poolObject = instance->GetComponent<PoolObject>()) poolObject->SpawnStep();
        return instance.Get();
    }
}

void PoolManager::Despawn(engine::GameObject* object) {
    if (object == nullptr) return;
    PoolObject* poolObject = object->GetComponent<PoolObject>();
    // An instance goes back to the pools of its own engine.
    engine::Engine* owner = object->GetEngine();
    PrefabPool* pool = nullptr;
    if (poolObject != nullptr && owner != nullptr) {
        PoolMap& pools = owner->ClassState<EnginePools>().pools;
        auto found = pools.find(poolObject->PoolKey());
        if (found != pools.end()) pool = &found->second;
    }
    // Without a matching pool nothing could ever take the object again, so it is destroyed
    // instead.
    if (pool == nullptr) {
        engine::Object::Destroy(object);
        return;
    }
    // Stops a second Despawn of the same object. Otherwise its handle would sit in the pool twice
    // and two Spawns would return one instance.
    if (!poolObject->IsSpawned()) return;
    poolObject->DespawnStep();
    pool->Pool.emplace_back(object);
}

bool PoolManager::PoolExists(std::string_view name) {
    const PoolMap& pools = Pools();
    return pools.find(name) != pools.end();
}
