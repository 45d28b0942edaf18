#pragma once

// A scene object: name, tag, layer, an own active flag, a parent, ordered children, a transform and
// the components that give it behaviour.
//
//     engine::GameObject* door = engine::GameObject::Create("Door");
//     door->GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
//     auto* gate = door->AddComponent<Gate>();        // creation step and enable run at once
//     door->SetActive(false);                         // disables its components, stops their routines
//     Gate* found = door->GetComponent<Gate>();       // finds subclasses too
//     engine::Object::Destroy(door);                  // gone at the end of the frame
//
// Objects are owned by their parent (or their scene, for roots); keep an engine::Handle, not a raw
// pointer, across frames. Objects made by Create join the running engine's scene, or their parent's;
// templates build objects from data (engine/Template.h). An object stays with the engine of its
// scene: it cannot move under an object of another engine.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an active object in the running engine's scene, or under `parent` (and in its scene).
    // Null while that engine shuts down.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    // Switching an object off disables its components (and those below it) and stops their
    // routines; switching it on runs pending creation steps and enables them again.
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Moves this object under `parent` (null: to the root of its scene), as the last child.
    // Keeps the world position and rotation unless told otherwise. Refuses a parent inside this
    // object's own subtree.
    bool SetParent(GameObject* parent, bool keepWorldPosition = true);
    GameObject& Root();
    std::size_t ChildCount() const { return _children.size(); }
    GameObject* Child(std::size_t index) const;
    // The descendant reached by child names, e.g. "Body/Arm"; null when missing.
    GameObject* FindChild(std::string_view path) const;
    bool IsDescendantOf(const GameObject& other) const;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    // The scene holding the object; null for objects still being built and for templates.
    Scene* GetScene() const { return _scene; }
    Engine* GetEngine() const override;
    bool IsDestroyPending() const override;

    // Adds a component. On an active object in a scene its creation step and enable run before
    // this returns. Null on an object being destroyed, and while its engine shuts down.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // Takes over a component made elsewhere (the component registry's factories).
    Component* AddComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Searches this object first, then its descendants depth first, in child order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(std::size_t index) const;

    // Scene-wide look-ups over the loaded scenes (the running one, then the survivors); only
    // active objects are found.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Calls visit(object) for this object and every descendant, parents first.
    template <typename Visit>
    void VisitTree(Visit&& visit, bool includeInactive = true) const;

protected:
    bool CanBeDestroyed() const override;

private:
    friend class Engine;
    friend class Component;
    friend class ObjectBuilder;
    friend class Scene;
    friend class Template;

    template <typename Visit>
    static void VisitFrom(const GameObject& object, Visit& visit, bool includeInactive);

    explicit GameObject(std::string name);
    static std::unique_ptr<GameObject> MakeDetached(std::string name);

    void AdoptChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
    void SetSceneInTree(Scene* scene);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroying = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    std::unique_ptr<T> made = std::make_unique<T>(std::forward<Args>(args)...);
    Component::WithSteps(made.get());
    return static_cast<T*>(AddComponent(std::move(made)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitTree(
        [&found](GameObject& object) {
            for (T* match : object.GetComponents<T>()) found.push_back(match);
        },
        includeInactive);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename Visit>
void GameObject::VisitTree(Visit&& visit, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    VisitFrom(*this, visit, includeInactive);
}

template <typename Visit>
void GameObject::VisitFrom(const GameObject& object, Visit& visit, bool includeInactive) {
    visit(const_cast<GameObject&>(object));
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        const GameObject* child = object._children[i].get();
        if (includeInactive || child->_activeSelf) VisitFrom(*child, visit, includeInactive);
    }
}

}  // namespace engine
