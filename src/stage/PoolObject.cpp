/*
 * Switches a pooled instance on and off as a whole through cached handles to its objects and
 * drawables. Awake fills the caches and leaves the instance off; SpawnStep and DespawnStep then
 * flip it, with m_isSpawned making repeated calls harmless.
 */
#include "stage/PoolObject.h"

#include <algorithm>

#include "engine/kernel/GameObject.h"
#include "engine/render/Drawable.h"

namespace {

// Empty text counts as blank, because all_of holds for an empty range. Space and the codes from
// tab to carriage return are blank too, so " \t" is blank and " a" is not.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

const std::string& PoolObject::KeyOf(const PoolObject& prefab) {
    if (!IsBlank(prefab.PrefabName)) return prefab.PrefabName;
    return prefab.GetGameObject().Name();
}

const std::string& PoolObject::PoolKey() const {
    return _poolKey.empty() ? KeyOf(*this) : _poolKey;
}

void PoolObject::Awake() {
    CollectCaches();
    SwitchCaches(false);
}

void PoolObject::CollectCaches() {
    GameObjectCache.clear();
    RendererCache.clear();
    GetGameObject().VisitTree(
        [this](const engine::GameObject& object) {
            auto* live = const_cast<engine::GameObject*>(&object);
            GameObjectCache.emplace_back(live);
            for (engine::Drawable* drawable : live->GetComponents<engine::Drawable>()) RendererCache.emplace_back(drawable);
        },
        false);
}

void PoolObject::SwitchCaches(bool on) {
    // Renderers first when switching off and last when switching on, so nothing draws half-made.
    if (!on) {
        for (auto& drawable : RendererCache) {
            if (drawable) drawable->SetEnabled(false);
        }
    }
    // Runs the cache backwards, undoing the order in which switching on activates the objects.
    for (auto it = GameObjectCache.rbegin(); !on && it != GameObjectCache.rend(); ++it) {
        if (*it) (*it)->SetActive(false);
    }
    for (auto it = GameObjectCache.begin(); on && it != GameObjectCache.end(); ++it) {
        if (*it) (*it)->SetActive(true);
    }
    if (on) {
        for (auto& drawable : RendererCache) {
            if (drawable) drawable->SetEnabled(true);
        }
    }
}

void PoolObject::SpawnStep() {
    if (m_isSpawned) return;
    m_isSpawned = true;
    // A dynamic instance collected at its last give-back, while it was still on: that is what it held.
    SwitchCaches(true);
}

void PoolObject::DespawnStep() {
    if (!m_isSpawned) return;
    m_isSpawned = false;
    // Must come before the switch-off, so that objects gained during use are cached while still on
    // and go off and on with the rest.
    if (IsDynamic) CollectCaches();
    SwitchCaches(false);
}
