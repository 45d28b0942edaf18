/*
 * Works out world placements from local ones on demand. A write raises the shared revision and
 * marks the subtree stale; the next world read runs Refresh, which asks the parent for its world
 * values and so freshens the chain above first. The world setters go the other way and turn the
 * wanted value into a local one through the parent.
 */
#include "engine/kernel/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/kernel/GameObject.h"

namespace engine {
namespace {

double Radians(float degrees) {
    return static_cast<double>(degrees) * std::numbers::pi / 180.0;
}

Vector2 Turn(Vector2 v, double c, double s) {
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c)};
}

Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) return v;
    double radians = Radians(degrees);
    return Turn(v, std::cos(radians), std::sin(radians));
}

// A scale of 0 flattens an axis and cannot be undone, so the result there is 0 instead of an
// infinity or NaN.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

const Transform* Transform::ParentTransform() const {
    GameObject* parent = _owner->Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

// Children turn their local positions with the parent's rotation on every refresh, so the cosine
// and sine are kept beside the world values; they are the same numbers Rotate would work out.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Fresh();
    Vector3 scaled = Vector3::Scale(local, _worldScale);
    Vector2 turned = scaled.XY();
    if (_worldRotationZ != 0.0f) {
        if (_turnStale) {
            double radians = Radians(_worldRotationZ);
            _worldCos = std::cos(radians);
            _worldSin = std::sin(radians);
            _turnStale = false;
        }
        turned = Turn(turned, _worldCos, _worldSin);
    }
    return _worldPosition + Vector3(turned, scaled.z);
}

// Undoes TransformPoint in reverse order. With position (10, 0), rotation 90 and scale 2, local
// (1, 0) lies at world (10, 2); here the offset (0, 2) turns back to (2, 0) and divides to (1, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 offset = world - Position();
    Vector2 turned = Rotate(offset.XY(), -RotationZ());
    Vector3 scale = LossyScale();
    return {SafeDivide(turned.x, scale.x), SafeDivide(turned.y, scale.y), SafeDivide(offset.z, scale.z)};
}

// Parents first: a transform is fresh only while every one above it is.
void Transform::Refresh() const {
    const Transform* parent = ParentTransform();
    if (parent != nullptr) {
        // This call freshens the parent, whose _chainWrittenAt is read directly below.
        _worldPosition = parent->TransformPoint(_localPosition);
        _worldRotationZ = parent->RotationZ() + _localRotationZ;
        _worldScale = Vector3::Scale(parent->LossyScale(), _localScale);
        _chainWrittenAt = std::max(parent->_chainWrittenAt, _writtenAt);
    } else {
        _worldPosition = _localPosition;
        _worldRotationZ = _localRotationZ;
        _worldScale = _localScale;
        _chainWrittenAt = _writtenAt;
    }
    _turnStale = true;
    _worldStale = false;
}

void Transform::MarkStale() {
    if (_worldStale) return;
    _worldStale = true;
    for (std::size_t i = 0; i < _owner->ChildCount(); ++i) _owner->Child(i)->GetTransform().MarkStale();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentTransform();
    // Where the parent's world scale is 0 on an axis, the local value becomes 0 and the position
    // asked for is not reached.
    _localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
    NoteWorldChange();
}

void Transform::SetRotationZ(float degrees) {
    const Transform* parent = ParentTransform();
    _localRotationZ = parent != nullptr ? degrees - parent->RotationZ() : degrees;
    NoteWorldChange();
}

}  // namespace engine
