#pragma once

#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

namespace engine {

class GameObject;

// Placement of a scene object relative to its parent: local position, local scale and a rotation
// about z in degrees. World values combine the chain of parents (scale, then rotation, then
// offset). Larger z is farther from the camera.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return *_owner; }

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }
    float LocalRotationZ() const { return _localRotationZ; }
    void SetLocalRotationZ(float degrees) { _localRotationZ = degrees; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float RotationZ() const;
    void SetRotationZ(float degrees);
    // The world scale: the product of the local scales up the chain.
    Vector3 LossyScale() const;

    // Turns a point between this transform's local space and the world.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }

private:
    const Transform* ParentTransform() const;

    GameObject* _owner;
    Vector3 _localPosition;
    Vector3 _localScale = Vector3::One();
    float _localRotationZ = 0.0f;
};

}  // namespace engine
