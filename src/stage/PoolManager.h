#pragma once

// The registry of object pools, keyed by pooled name (the template's PrefabName, or its object name
// when that is blank). The game-play scene's KZCreatePoolManager fills it when the scene starts:
//
//     if (engine::GameObject* bullet = PoolManager::Spawn("ShamanWeaponBulletTypeBone")) { ... }
//     PoolManager::Despawn(bullet);   // or KZPoolGameObject::DestroyGameObject(0)
//
// A take always yields an active instance (an empty pool grows by one); an unknown name yields null.
// The pools are kept per engine and answer for the running one: two engines never share an instance.

#include <map>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "engine/kernel/Template.h"
#include "stage/PrefabPool.h"

namespace engine {
class GameObject;
}  // namespace engine

class PoolManager : public MonoSingleton<PoolManager> {
public:
    static engine::GameObject* Spawn(std::string_view name);
    static void Despawn(engine::GameObject* object);
    static bool PoolExists(std::string_view name);

    void InitPrefabPools();
    void CreatePrefabPool(const engine::Template& prefab, int makeAllocCount);

    using PoolMap = std::map<std::string, PrefabPool, std::less<>>;
    // The running engine's pools (none while no engine runs).
    static const PoolMap& Pools();

protected:
    // The instances die with this scene: a later scene must never take one of them.
    void OnDestroy() override;

private:
    struct EnginePools {
        PoolMap pools;
    };
    static PoolMap* RunningPools();
    PoolMap& OwnPools();
    static void MakeInstances(PrefabPool& pool, const std::string& key, int count);
};
