/*
 * Ties a box component to the physics world and works out its bounds there. Enabling adds the
 * collider to its engine's world, while disabling or destroying it takes it out; _world is null
 * outside a world and guards those calls. The setters store their value first and then report the
 * change.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

BoxCollider::~BoxCollider() {
    // The broad phase holds a plain pointer to the collider, so it has to leave before its memory
    // goes.
    if (_world != nullptr) _world->Remove(*this);
}

void BoxCollider::Register(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider")
        .Field("center",
               [](BoxCollider& box, const Json& value, FieldContext& context) {
                   // The value is read into a copy, so a failed read leaves the collider as it
                   // was.
                   Vector3 center = box.Center();
                   if (!FieldValue<Vector3>::Read(value, center, context)) return false;
                   box.SetCenter(center);
                   return true;
               })
        .Field("size",
               [](BoxCollider& box, const Json& value, FieldContext& context) {
                   Vector3 size = box.Size();
                   if (!FieldValue<Vector3>::Read(value, size, context)) return false;
                   // NaN and infinity would get past the tests for negative sizes, so finiteness
                   // is checked separately.
                   if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(size.z) || size.x < 0.0f ||
                       size.y < 0.0f || size.z < 0.0f) {
                       return context.Fail("expected sizes of 0 or more");
                   }
                   box.SetSize(size);
                   return true;
               })
        .Field("isTrigger", [](BoxCollider& box, const Json& value, FieldContext& context) {
            bool trigger = false;
            if (!FieldValue<bool>::Read(value, trigger, context)) return false;
            box.SetTrigger(trigger);
            return true;
        });
}

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    Changed();
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    Changed();
}

void BoxCollider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Changed();
}

// Reports changes to the collider's own fields; BroadPhase finds moves of the object through
// Transform::ChangedSince.
void BoxCollider::Changed() {
    if (_world != nullptr) _world->Changed(*this);
}

Bounds BoxCollider::WorldBounds() const {
    const Transform& transform = GetTransform();
    Vector3 scale = transform.LossyScale();
    // With position x 10, scale 2, center 0.5 and size 3, the box is centred on 11 with half-size
    // 3, so it spans 8 to 14.
    Vector3 center = transform.Position() + Vector3::Scale(_center, scale);
    Vector3 extents = Vector3::Scale(_size, scale) * 0.5f;
    // The absolute value keeps half-sizes from going negative under a mirroring scale. The
    // argument order matters: std::min returns its first argument when a comparison with NaN
    // fails.
    auto cap = [](float extent) { return std::min(std::abs(extent), MaxExtent); };  // NaN stays NaN
    return {center, {cap(extents.x), cap(extents.y), cap(extents.z)}};
}

const std::string& BoxCollider::Tag() const {
    return GetGameObject().Tag();
}

bool BoxCollider::CompareTag(std::string_view tag) const {
    return GetGameObject().CompareTag(tag);
}

int BoxCollider::Layer() const {
    return GetGameObject().Layer();
}

void BoxCollider::OnEnable() {
    Engine* engine = GetEngine() != nullptr ? GetEngine() : Engine::Instance();
    // The running engine stands in when the object has none, and the _world test prevents a second
    // Add.
    if (engine != nullptr && _world == nullptr) PhysicsWorld::Of(*engine).Add(*this);
}

void BoxCollider::OnDisable() {
    if (_world != nullptr) _world->Remove(*this);
}

}  // namespace engine
