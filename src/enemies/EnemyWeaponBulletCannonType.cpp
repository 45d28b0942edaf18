/*
 * Flies a projectile along a parabola: each step moves it by the current vertical value and then
 * lowers that value, until it has fallen out of sight.
 */
#include "enemies/EnemyWeaponBulletCannonType.h"

#include "engine/kernel/GameObject.h"

void EnemyWeaponBulletCannonType::FireBulletAction(float damageValue, float moveSpeed, bool bulletDirection,
                                                   PatternObject* basePo) {
    // Set before the base call, which starts the flight that uses them.
    JUMP_ACCEL = 0.3f;
    JUMP_MOVING = 0.25f;
    JUMP_OFFSET = 0.4f;
    EnemyWeaponBullet::FireBulletAction(damageValue, moveSpeed, bulletDirection, basePo);
}

void EnemyWeaponBulletCannonType::MoveEnter() {
    _jumpAccel = JUMP_ACCEL;
}

void EnemyWeaponBulletCannonType::MoveStep(float deltaTime) {
    Spin(_bulletDirection ? MoveTurnDegrees : -MoveTurnDegrees);
    engine::Transform& transform = GetTransform();
    engine::Vector3 at = transform.Position();
    at.x += (_bulletDirection ? -_moveSpeed : _moveSpeed) * deltaTime;
    // Starts at 0.3 / 0.25 = 1.2 units a second upward; _jumpAccel loses 1.6 a second, so the top
    // comes after about 0.19 seconds.
    at.y += _jumpAccel * deltaTime / JUMP_MOVING;
    at.z = _startPosition.z;
    transform.SetPosition(at);
    _jumpAccel -= JUMP_OFFSET * deltaTime / JUMP_MOVING;
    if (FellOutOfSight()) _stateMachine = StateMachine::Gone;
}
