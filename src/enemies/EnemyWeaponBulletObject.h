#pragma once

// The spinning child of an enemy projectile that carries its trigger collider; it hands each contact
// that begins on that collider to the projectile.

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

class EnemyWeaponBulletObject : public engine::Component {
public:
    engine::Event<engine::BoxCollider*> EnemyWeaponBulletObjectTriggerEvent;

    engine::Transform* ThisTransform() const { return _thisTransform; }

protected:
    void Awake() override;
    void OnTriggerEnter(engine::BoxCollider& other) override;

private:
    engine::Transform* _thisTransform = nullptr;
};
