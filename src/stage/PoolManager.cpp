#include "stage/PoolManager.h"

#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "stage/PoolObject.h"

void PoolManager::InitPrefabPools() {
    _pools.clear();
}

void PoolManager::OnDestroy() {
    _pools.clear();
}

void PoolManager::CreatePrefabPool(const engine::Template& prefab, int makeAllocCount) {
    const engine::GameObject* prototype = prefab.Prototype();
    if (prototype == nullptr) return;
    const PoolObject* poolObject = prototype->GetComponent<PoolObject>();
    if (poolObject == nullptr) return;
    std::string key = PoolObject::KeyOf(*poolObject);
    if (_pools.contains(key)) return;
    PrefabPool pool;
    pool.Prefab = prefab;
    pool.PreAlloc = makeAllocCount;
    pool.AllocBlock = 1;
    if (makeAllocCount > 0) pool.Pool.reserve(static_cast<std::size_t>(makeAllocCount));
    MakeInstances(pool, key, makeAllocCount);
    _pools.emplace(std::move(key), std::move(pool));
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
    auto found = _pools.find(name);
    if (found == _pools.end()) return nullptr;
    PrefabPool& pool = found->second;
    while (true) {
        if (pool.Pool.empty()) MakeInstances(pool, found->first, pool.AllocBlock);
        if (pool.Pool.empty()) return nullptr;  // the template itself is gone
        engine::Handle<engine::GameObject> instance = pool.Pool.back();
        pool.Pool.pop_back();
        if (!instance || instance->IsDestroyPending()) continue;
        if (PoolObject* poolObject = instance->GetComponent<PoolObject>()) poolObject->SpawnStep();
        return instance.Get();
    }
}

void PoolManager::Despawn(engine::GameObject* object) {
    if (object == nullptr) return;
    PoolObject* poolObject = object->GetComponent<PoolObject>();
    auto found = poolObject != nullptr ? _pools.find(poolObject->PoolKey()) : _pools.end();
    if (found == _pools.end()) {
        engine::Object::Destroy(object);
        return;
    }
    if (!poolObject->IsSpawned()) return;
    poolObject->DespawnStep();
    found->second.Pool.emplace_back(object);
}

bool PoolManager::PoolExists(std::string_view name) {
    return _pools.find(name) != _pools.end();
}
