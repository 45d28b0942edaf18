#pragma once

// Templates: object trees described by data files under assets/templates/, found by resource name
// (engine/ResourceName.h). Each instantiation builds fresh objects and components from the data.
//
//     engine::Template coin = engine::Template::Find("Pickups/GoldCoin");  // empty if unknown
//     if (coin) {
//         engine::GameObject* made = coin.Instantiate({3.0f, 1.0f, 0.0f});
//     }
//     const engine::GameObject* settings = coin.Prototype();  // read the template's own settings
//
// Instantiate runs the creation step (Awake, then OnEnable) of every component on the objects that
// are active when it is called, before it returns; first-frame steps follow in the next frame.
// A broken template logs one error naming its file and field and is treated as unknown. A Template
// stays usable for the engine's lifetime and turns empty after it.
//
// Template file (assets/templates/<name>.json): one object entry,
//     {"name": "GoldCoin", "id": "root", "tag": "COIN", "layer": 0, "active": true,
//      "position": [0, 0, 0], "scale": [1, 1, 1], "rotation": 0,
//      "components": [{"type": "Coin", "fields": {"value": 10}}],
//      "children": [{"name": "Shine"}, {"template": "Effects/Shine", "name": "Shine2"}]}
// Only "name" is needed. An entry with "template" starts from that template and may override its
// name, tag, layer, active flag and placement, and add components and children. "id" names an
// object for the link fields of its own file.

#include <memory>
#include <string>
#include <string_view>

#include "engine/kernel/Vector3.h"

namespace engine {

class GameObject;
struct TemplateData;

class Template {
public:
    Template() = default;

    // The template of that name in the running engine (engine/Engine.h); empty for an unknown or
    // invalid name, and for broken data (after logging its error). The template belongs to that
    // engine: its copies go into that engine's scenes.
    static Template Find(std::string_view name);

    explicit operator bool() const { return !_data.expired(); }
    bool operator==(const Template& other) const;

    // Its resource name; empty for an empty template.
    std::string Name() const;
    // The template's objects as the data describes them, never run; null for an empty template.
    const GameObject* Prototype() const;

    // Builds a fresh copy in its engine's running scene, or under `parent` (an object of the same
    // engine), with the template's placement taken as local to the parent. Null while the engine
    // shuts down.
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    // The same, placed at a world position and z rotation.
    GameObject* Instantiate(Vector3 position, float rotationZ = 0.0f, GameObject* parent = nullptr) const;

private:
    friend class ObjectBuilder;
    friend class TemplateLibrary;
    explicit Template(std::weak_ptr<TemplateData> data) : _data(std::move(data)) {}

    GameObject* Build(GameObject* parent, const Vector3* position, float rotationZ) const;

    std::weak_ptr<TemplateData> _data;
};

}  // namespace engine
