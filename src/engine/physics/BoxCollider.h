#pragma once

// An axis-aligned box on a scene object, for ray casts, point queries and trigger contacts. The
// box is `Center` (an offset from the object's position) and `Size`, both in the object's units:
// the world box is scaled by the object's world scale; rotation is ignored.
//
//     auto* box = object->AddComponent<engine::BoxCollider>();
//     box->SetSize({1.0f, 2.0f, 0.2f});
//     box->SetTrigger(true);            // contacts with other colliders are reported
//     engine::Bounds b = box->WorldBounds();
//
// An enabled collider on an active object takes part in queries and contacts; switching either
// off takes it out at once. In data: {"type": "BoxCollider", "fields": {"center": [0, 0.5],
// "size": [1, 1], "isTrigger": true}}.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/Vector3.h"
#include "engine/kernel/Bounds.h"

namespace engine {

class ComponentRegistry;
class GameObject;
class PhysicsWorld;

class BoxCollider : public Component {
public:
    BoxCollider() = default;
    ~BoxCollider() override;

    // The largest half-size a world box has, in world units: far beyond any stage, and small enough
    // that the grid of the contact pass stays small.
    static constexpr float MaxExtent = 1e6f;

    // Makes scene and template data able to name "BoxCollider" with "center", "size", "isTrigger".
    static void Register(ComponentRegistry& registry);

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    // The box in world units, from the object's live placement.
    Bounds WorldBounds() const;

    // The object's tag and layer.
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
    int Layer() const;

    // True while the collider takes part in queries and contacts.
    bool InWorld() const { return _world != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BroadPhase;
    friend class PhysicsWorld;

    void Changed();

    Vector3 _center;
    Vector3 _size = Vector3::One();
    bool _isTrigger = false;
    PhysicsWorld* _world = nullptr;
    std::uint32_t _sequence = 0;  // 0 until first in a world; orders ties stably
    std::size_t _slot = 0;        // place in the world's list
};

}  // namespace engine
