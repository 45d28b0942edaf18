/*
 * Flies a projectile level at its starting height and ends it by its sideways distance from the
 * thrower.
 */
#include "enemies/EnemyWeaponBulletGunType.h"

#include "engine/kernel/GameObject.h"
#include "stage/PatternObject.h"

void EnemyWeaponBulletGunType::MoveEnter() {
    // Relies on the base having set _startPosition just before this call.
    _throwX = _startPosition.x;
}

void EnemyWeaponBulletGunType::MoveStep(float deltaTime) {
    Spin(_bulletDirection ? MoveTurnDegrees : -MoveTurnDegrees);
    engine::Transform& transform = GetTransform();
    engine::Vector3 at = transform.Position();
    at.x += (_bulletDirection ? -_moveSpeed : _moveSpeed) * deltaTime;
    at.y = _startPosition.y;
    at.z = _startPosition.z;
    transform.SetPosition(at);
    // The range follows the thrower; one that has gone measures from where it threw.
    const PatternObject* thrower = BasePatternObject();
    const float centre = thrower != nullptr ? thrower->GetTransform().Position().x : _throwX;
    // With the thrower at x 2 and a width of 12.8, it ends beyond -10.8 or 14.8.
    if (at.x < centre - _screenSizeWidth || at.x > centre + _screenSizeWidth) _stateMachine = StateMachine::Gone;
}
