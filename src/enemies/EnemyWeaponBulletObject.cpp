/*
 * Passes each collider that enters its trigger on to the event's subscribers.
 */
#include "enemies/EnemyWeaponBulletObject.h"

#include "engine/kernel/GameObject.h"

void EnemyWeaponBulletObject::Awake() {
    _thisTransform = &GetTransform();
}

void EnemyWeaponBulletObject::OnTriggerEnter(engine::BoxCollider& other) {
    EnemyWeaponBulletObjectTriggerEvent.Raise(&other);
}
