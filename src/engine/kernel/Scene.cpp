/*
 * Owns a scene's root objects and passes that ownership in and out.
 */
#include "engine/kernel/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/kernel/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : _engine(&engine), _name(std::move(name)) {}

// Defined here because destroying the roots needs the complete GameObject type.
Scene::~Scene() = default;

GameObject* Scene::Root(std::size_t index) const {
    return index < _roots.size() ? _roots[index].get() : nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> root) {
    _roots.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [root](const auto& owned) { return owned.get() == root; });
    // An object that is not a root here changes nothing.
    if (it == _roots.end()) return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    // Later roots move down one index and keep their order.
    _roots.erase(it);
    return released;
}

}  // namespace engine
