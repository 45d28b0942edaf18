/*
 * Finds templates by name and builds copies of them. A Template holds only a weak reference, which
 * Name, Prototype and Build lock first, giving an empty name or null once the data is gone. Both
 * Instantiate forms end in Build, which checks engine and parent, gets a detached tree from the
 * library, places it, and only then attaches it to a scene.
 */
#include "engine/kernel/Template.h"

#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/kernel/TemplateLibrary.h"

namespace engine {

Template Template::Find(std::string_view name) {
    Engine* engine = Engine::Instance();
    if (engine == nullptr) return Template();
    std::optional<DataError> error;
    Template found = engine->Templates().Find(name, error);
    if (error) Log::Error(error->Text());
    return found;
}

bool Template::operator==(const Template& other) const {
    // Compares ownership, not names, so it still works after the data has expired. Two default
    // templates are equal, but an expired one differs from a default one.
    return !_data.owner_before(other._data) && !other._data.owner_before(_data);
}

std::string Template::Name() const {
    std::shared_ptr<TemplateData> data = _data.lock();
    return data ? data->name : std::string();
}

const GameObject* Template::Prototype() const {
    std::shared_ptr<TemplateData> data = _data.lock();
    // The local lock ends on return, so the pointer lasts only as long as the data's other owners
    // keep it.
    return data ? data->prototype.get() : nullptr;
}

GameObject* Template::Instantiate(GameObject* parent) const {
    return Build(parent, nullptr, 0.0f);
}

GameObject* Template::Instantiate(Vector3 position, float rotationZ, GameObject* parent) const {
    return Build(parent, &position, rotationZ);
}

GameObject* Template::Build(GameObject* parent, const Vector3* position, float rotationZ) const {
    std::shared_ptr<TemplateData> data = _data.lock();
    if (data == nullptr) return nullptr;
    Engine& engine = data->library->GetEngine();
    if (engine.ShuttingDown()) return nullptr;
    // A parent outside a scene or already being destroyed is refused without a log entry.
    if (parent != nullptr && (parent->GetScene() == nullptr || parent->_destroying)) return nullptr;
    if (parent != nullptr && parent->GetEngine() != &engine) {
        Log::Error(data->file + ": a template's copy cannot go under an object of another engine");
        return nullptr;
    }

    std::optional<DataError> error;
    std::unique_ptr<GameObject> tree = data->library->BuildTree(*data, error);
    if (tree == nullptr) {
        Log::Error(error ? error->Text() : data->file + ": the template includes itself");
        return nullptr;
    }
    if (position != nullptr) {
        Transform& transform = tree->GetTransform();
        if (parent != nullptr) {
            transform.SetLocalPosition(parent->GetTransform().InverseTransformPoint(*position));
            // A requested 120 under a parent turned by 90 gives a local rotation of 30.
            transform.SetLocalRotationZ(rotationZ - parent->GetTransform().RotationZ());
        } else {
            transform.SetLocalPosition(*position);
            transform.SetLocalRotationZ(rotationZ);
        }
    }
    // Kept because the owning pointer is moved away before the return.
    GameObject* root = tree.get();
    std::vector<std::unique_ptr<GameObject>> trees;
    trees.push_back(std::move(tree));
    engine.AttachTrees(std::move(trees), parent != nullptr ? *parent->GetScene() : engine.ActiveScene(), parent);
    return root;
}

}  // namespace engine
