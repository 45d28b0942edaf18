#include "engine/kernel/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/kernel/GameObject.h"

namespace engine {
namespace {

Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) return v;
    double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    double c = std::cos(radians);
    double s = std::sin(radians);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c)};
}

float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

const Transform* Transform::ParentTransform() const {
    GameObject* parent = _owner->Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled = Vector3::Scale(local, LossyScale());
    Vector2 turned = Rotate(scaled.XY(), RotationZ());
    return Position() + Vector3(turned, scaled.z);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 offset = world - Position();
    Vector2 turned = Rotate(offset.XY(), -RotationZ());
    Vector3 scale = LossyScale();
    return {SafeDivide(turned.x, scale.x), SafeDivide(turned.y, scale.y), SafeDivide(offset.z, scale.z)};
}

bool Transform::ChangedSince(std::uint64_t revision) const {
    for (const Transform* t = this; t != nullptr; t = t->ParentTransform()) {
        if (t->_writtenAt > revision) return true;
    }
    return false;
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentTransform();
    _localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
    NoteWorldChange();
}

float Transform::RotationZ() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->RotationZ() + _localRotationZ : _localRotationZ;
}

void Transform::SetRotationZ(float degrees) {
    const Transform* parent = ParentTransform();
    _localRotationZ = parent != nullptr ? degrees - parent->RotationZ() : degrees;
    NoteWorldChange();
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

}  // namespace engine
