/*
 * Builds and rearranges the tree of scene objects and tells the engine when a change switches part
 * of it on or off. Ownership runs down the tree through unique_ptr, while _parent and _scene are
 * raw links back up that must be updated with every move. An object without a scene has no engine,
 * so SetActive and AddComponent then only change its own data.
 */
#include "engine/kernel/GameObject.h"

#include <algorithm>

#include "engine/kernel/Engine.h"
#include "engine/platform/Log.h"
#include "engine/kernel/Scene.h"
#include "engine/kernel/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

// Left to the default order, _components would be destroyed before _children, because it is
// declared later.
GameObject::~GameObject() {
    // Children and components go first, while this object's own fields are still whole.
    _children.clear();
    _components.clear();
}

std::unique_ptr<GameObject> GameObject::MakeDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

// The object is built without a scene, then handed to the engine, which places it in the parent's
// scene or the active one. The raw pointer is taken first because ownership moves away before the
// return.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    if (parent != nullptr && (parent->_scene == nullptr || parent->_destroying)) return nullptr;
    Engine* engine = parent != nullptr ? parent->GetEngine() : Engine::Instance();
    if (engine == nullptr) {
        Log::Error("GameObject::Create: no engine is running");
        return nullptr;
    }
    if (engine->ShuttingDown()) return nullptr;
    std::unique_ptr<GameObject> object = MakeDetached(std::move(name));
    GameObject* created = object.get();
    std::vector<std::unique_ptr<GameObject>> trees;
    trees.push_back(std::move(object));
    Scene& scene = parent != nullptr ? *parent->_scene : engine->ActiveScene();
    engine->AttachTrees(std::move(trees), scene, parent);
    return created;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (!object->_activeSelf) return false;
    }
    return true;
}

// The engine hears of a change only when the effective state flips. Under an inactive parent, both
// readings are false, so just the flag is stored and takes effect once the ancestors are active.
void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroying) return;
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    Engine* engine = GetEngine();
    if (engine == nullptr) return;
    bool isActive = ActiveInHierarchy();
    if (wasActive == isActive) return;
    if (isActive) {
        engine->ActivateTree(*this, false);
    } else {
        engine->DeactivateTree(*this);
    }
}

// Asking for the current parent succeeds at once and leaves the sibling order alone. The other
// refusals come before anything is detached, so a false result means the tree is unchanged.
bool GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == _parent) return true;
    if (_scene == nullptr || _destroying) return false;
    if (parent != nullptr && (parent->_scene == nullptr || parent->_destroying)) return false;
    if (parent != nullptr && parent->GetEngine() != GetEngine()) {
        Log::Error("GameObject::SetParent: \"" + _name + "\" cannot go under an object of another engine");
        return false;
    }
    // IsDescendantOf starts at the parent and never matches the object itself, hence the separate
    // test for this.
    if (parent == this || (parent != nullptr && parent->IsDescendantOf(*this))) {
        Log::Error("GameObject::SetParent: \"" + _name + "\" cannot go under its own descendant");
        return false;
    }
    // Active state and world values depend on the ancestors, so they are read before the object
    // leaves its old parent.
    bool wasActive = ActiveInHierarchy();
    Vector3 position = _transform.Position();
    float rotation = _transform.RotationZ();
    Vector3 scale = _transform.LossyScale();

    // This local pointer is the sole owner between release and adoption.
    std::unique_ptr<GameObject> self = _parent != nullptr ? _parent->ReleaseChild(this) : _scene->ReleaseRoot(this);
    if (parent != nullptr) {
        parent->AdoptChild(std::move(self));
    } else {
        _parent = nullptr;
        _scene->AddRoot(std::move(self));
    }
    _transform.NoteWorldChange();
    if (keepWorldPosition) {
        _transform.SetPosition(position);
        _transform.SetRotationZ(rotation);
        Vector3 parentScale = parent != nullptr ? parent->_transform.LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local scale 3. A parent scale of 0 has no
        // inverse, so the world value is stored as it is.
        auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
        _transform.SetLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    bool isActive = ActiveInHierarchy();
    Engine* engine = GetEngine();
    if (engine != nullptr && wasActive != isActive) {
        if (isActive) {
            engine->ActivateTree(*this, false);
        } else {
            engine->DeactivateTree(*this);
        }
    }
    return true;
}

GameObject& GameObject::Root() {
    GameObject* object = this;
    while (object->_parent != nullptr) object = object->_parent;
    return *object;
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

// Takes one name per step: "Body/Arm" looks for Body here, then Arm inside it. The first child
// with a matching name is followed without trying later namesakes, and inactive children count. An
// empty path gives null, not this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_name == part) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
    for (const GameObject* object = _parent; object != nullptr; object = object->_parent) {
        if (object == &other) return true;
    }
    return false;
}

// A refused component is destroyed on return, since it was passed by value. The owner link and
// list entry are set before the engine is told, so steps it runs can already reach the object and
// find the component.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Engine* engine = GetEngine();
    if (component == nullptr || _destroying || (engine != nullptr && engine->ShuttingDown())) return nullptr;
    Component* added = component.get();
    added->_gameObject = this;
    _components.push_back(std::move(component));
    if (engine != nullptr) engine->OnComponentAdded(*added);
    return added;
}

Component* GameObject::ComponentAt(std::size_t index) const {
    return index < _components.size() ? _components[index].get() : nullptr;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    SceneManager::VisitLoadedObjects([&](GameObject& object) {
        if (object.Name() != name) return false;
        found = &object;
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    SceneManager::VisitLoadedObjects([&](GameObject& object) {
        if (!object.CompareTag(tag)) return false;
        found = &object;
        return true;
    });
    return found;
}

// The visitor returns false even on a match, so the walk goes on and collects the rest.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    SceneManager::VisitLoadedObjects([&](GameObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
        return false;
    });
    return found;
}

Engine* GameObject::GetEngine() const {
    return _scene != nullptr ? &_scene->GetEngine() : nullptr;
}

// A request on an ancestor counts for the whole subtree. The engine's flag spares the walk up the
// parents when nothing is waiting; an object without an engine still takes the walk.
bool GameObject::IsDestroyPending() const {
    if (const Engine* engine = GetEngine(); engine != nullptr && !engine->MayHaveDestroyPending()) return false;
    if (_destroying) return true;
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (object->DestroyRequested()) return true;
    }
    return false;
}

bool GameObject::CanBeDestroyed() const {
    return _scene != nullptr && !_destroying;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    child->_transform.MarkStale();
    child->SetSceneInTree(_scene);
    _children.push_back(std::move(child));
}

// The pointer is moved out before the erase, which would otherwise destroy the child. _scene stays
// set, so the object still finds its engine while it is between parents.
std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject* child) {
    auto it =
        std::find_if(_children.begin(), _children.end(), [child](const auto& owned) { return owned.get() == child; });
    if (it == _children.end()) return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    _children.erase(it);
    released->_parent = nullptr;
    released->_transform.MarkStale();
    return released;
}

// Inactive descendants are included, as VisitTree does by default, so the whole subtree shares one
// scene pointer.
void GameObject::SetSceneInTree(Scene* scene) {
    VisitTree([scene](GameObject& object) { object._scene = scene; });
}

}  // namespace engine
