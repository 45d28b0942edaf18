#pragma once

// The component every pooled template carries. An instance collects its caches when it is created
// and switches itself off, so idle instances are invisible and inert; the pool switches them on
// (Spawn) and off (Despawn) through the caches, which is why an object that was off inside the
// template stays off through every take and give-back.

#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"

namespace engine {
class Drawable;
class GameObject;
}  // namespace engine

class PoolObject : public engine::Component {
public:
    // Template data.
    std::string PrefabName;
    bool IsDynamic = false;

    std::vector<engine::Handle<engine::GameObject>> GameObjectCache;
    std::vector<engine::Handle<engine::Drawable>> RendererCache;

    bool IsSpawned() const { return m_isSpawned; }

    // The pooled name of a template object: its PrefabName, or its object name when that is blank.
    static const std::string& KeyOf(const PoolObject& prefab);
    // The key the instance was made under (set by its pool); a stray instance falls back to KeyOf.
    const std::string& PoolKey() const;

    void CollectCaches();
    // The spawn and despawn steps; each does nothing when the instance is already in that state.
    void SpawnStep();
    void DespawnStep();

protected:
    void Awake() override;

private:
    friend class PoolManager;
    void SwitchCaches(bool on);

    std::string _poolKey;
    bool m_isSpawned = false;
};
