#pragma once

#include <cstdint>

#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

namespace engine {

class GameObject;

// Placement of a scene object relative to its parent: local position, local scale and a rotation
// about z in degrees. World values combine the chain of parents (scale, then rotation, then
// offset). Larger z is farther from the camera.
//
// World values are kept and worked out again only after a write to this transform or one above it
// (or a change of parent) marked them stale; a stale transform's descendants are always stale too,
// so marking stops at the first one already marked.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return *_owner; }

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        NoteWorldChange();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        NoteWorldChange();
    }
    float LocalRotationZ() const { return _localRotationZ; }
    void SetLocalRotationZ(float degrees) {
        _localRotationZ = degrees;
        NoteWorldChange();
    }

    Vector3 Position() const { return Fresh()._worldPosition; }
    void SetPosition(Vector3 position);
    float RotationZ() const { return Fresh()._worldRotationZ; }
    void SetRotationZ(float degrees);
    // The world scale: the product of the local scales up the chain.
    Vector3 LossyScale() const { return Fresh()._worldScale; }

    // Turns a point between this transform's local space and the world.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }

    // Grows with every write to any transform (and every change of parent), so that caches of
    // world placements (the physics broad phase) know when to look again.
    static std::uint64_t Revision() { return _revision; }
    void NoteWorldChange() {
        _writtenAt = ++_revision;
        MarkStale();
    }
    // Whether this transform or one above it was written after that revision.
    bool ChangedSince(std::uint64_t revision) const { return Fresh()._chainWrittenAt > revision; }

private:
    friend class GameObject;

    const Transform* ParentTransform() const;
    const Transform& Fresh() const {
        if (_worldStale) Refresh();
        return *this;
    }
    void Refresh() const;
    // Marks this transform and every one below it; GameObject calls it when the parent changes.
    void MarkStale();

    static inline std::uint64_t _revision = 0;

    GameObject* _owner;
    Vector3 _localPosition;
    Vector3 _localScale = Vector3::One();
    float _localRotationZ = 0.0f;
    std::uint64_t _writtenAt = 0;

    // The cached world values, valid while _worldStale is false. The cosine and sine of the world
    // rotation are worked out only when a point is first turned with them.
    mutable Vector3 _worldPosition;
    mutable Vector3 _worldScale = Vector3::One();
    mutable float _worldRotationZ = 0.0f;
    mutable double _worldCos = 1.0;
    mutable double _worldSin = 0.0;
    // The latest write to this transform or one above it.
    mutable std::uint64_t _chainWrittenAt = 0;
    mutable bool _worldStale = true;
    mutable bool _turnStale = true;
};

}  // namespace engine
