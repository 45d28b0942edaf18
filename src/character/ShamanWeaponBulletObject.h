#pragma once

// The bone bullet's child: it carries the bullet's trigger collider and spinning sprite and passes
// every collider entering its trigger to its one handler (the bullet).

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

class ShamanWeaponBulletObject : public engine::Component {
public:
    engine::Event<engine::BoxCollider*> ShamanWeaponBulletObjectTriggerEvent;

    engine::Transform& ThisTransform() const { return GetTransform(); }

protected:
    void OnTriggerEnter(engine::BoxCollider& other) override { ShamanWeaponBulletObjectTriggerEvent.Raise(&other); }
};
