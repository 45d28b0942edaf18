/*
 * Drives a thrown projectile through four states: Idle passes on to Move, Move ends in Crash or
 * Gone, and Crash ends in Gone, which gives the object up. FireBulletAction stores the shot's
 * values and restarts the state steps, while the subclasses supply the flight through MoveEnter
 * and MoveStep. Contacts arrive separately through the child's trigger event and act by changing
 * _stateMachine. The screen size measured in Awake sets how far a projectile may fall or fly
 * before it is dropped.
 */
#include "enemies/EnemyWeaponBullet.h"

#include <array>
#include <string>

#include "enemies/EnemyObstacles.h"
#include "enemies/EnemyWeaponBulletObject.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "objects/EffectSpawner.h"
#include "stage/EnemyBulletTarget.h"
#include "stage/PatternObject.h"

namespace {
// Indexed by the enum's number, so the order must follow StateMachine; at() throws for a number
// above 3.
constexpr std::array<std::string_view, 4> kStateNames = {"Idle", "Move", "Crash", "Gone"};
// The view the game's stage camera shows when no camera is there to measure (1280 x 720, size 3.6).
constexpr float kDefaultViewHeight = 7.2f;
constexpr float kDefaultViewWidth = 12.8f;
}  // namespace

std::string_view EnemyWeaponBullet::StateName(StateMachine state) {
    return kStateNames.at(static_cast<std::size_t>(state));
}

bool EnemyWeaponBullet::IsGroundTag(std::string_view tag) {
    static constexpr std::array<std::string_view, 10> tags = {
        "GROUND",        "PLATFORM1",       "PLATFORM2",       "PLATFORM3",       "GROUND_MOVE_H",
        "GROUND_MOVE_V", "PLATFORM_MOVE_H", "PLATFORM_MOVE_V", "PLATFORM_SINKEN", "END_TILE"};
    for (std::string_view ground : tags) {
        if (tag == ground) return true;
    }
    return false;
}

void EnemyWeaponBullet::Awake() {
    KZPoolGameObject::Awake();
    if (engine::Camera* camera = engine::Camera::Main()) {
        // The orthographic size is half the view's height: 3.6 gives 7.2, and an aspect of 16:9
        // then gives a width of 12.8.
        _screenSizeHeight = camera->orthographicSize * 2.0f;
        _screenSizeWidth = _screenSizeHeight * camera->Aspect();
    } else {
        _screenSizeHeight = kDefaultViewHeight;
        _screenSizeWidth = kDefaultViewWidth;
    }
    if (EnemyWeaponBulletObject* target = _targetBulletObject.Get()) {
        target->EnemyWeaponBulletObjectTriggerEvent.Subscribe(this,
                                                              &EnemyWeaponBullet::EnemyWeaponBulletObjectTriggerEvent);
    }
}

void EnemyWeaponBullet::OnDestroy() {
    // Takes back the subscription made in Awake with the same object and method, so the child's
    // event does not keep a pointer to a destroyed projectile. The child may already be gone,
    // hence the null check.
    if (EnemyWeaponBulletObject* target = _targetBulletObject.Get()) {
        target->EnemyWeaponBulletObjectTriggerEvent.Unsubscribe(
            this, &EnemyWeaponBullet::EnemyWeaponBulletObjectTriggerEvent);
    }
}

void EnemyWeaponBullet::FireBulletAction(float damageValue, float moveSpeed, bool bulletDirection,
                                         PatternObject* basePo) {
    _damageValue = damageValue;
    _moveSpeed = moveSpeed;
    _bulletDirection = bulletDirection;
    _basePatternObject = basePo;
    // A reused projectile may still be in Gone or Crash from its last flight, so the state goes
    // back to Idle before the steps start.
    _stateMachine = StateMachine::Idle;
    StartState();
}

void EnemyWeaponBullet::StartState() {
    // Ends what is left of an earlier flight, so two routines do not step the same projectile.
    StopAllRoutines();
    _stateSteps.Start();
}

void EnemyWeaponBullet::Spin(float degrees) {
    EnemyWeaponBulletObject* target = _targetBulletObject.Get();
    if (target == nullptr) return;
    engine::Transform& spun = target->GetTransform();
    // The turn is per frame and not per second: at time scale 1, 45 degrees make a full turn in
    // eight frames, and at scale 0 the spin stops.
    spun.SetLocalRotationZ(spun.LocalRotationZ() + degrees * engine::Time::TimeScale());
}

bool EnemyWeaponBullet::FellOutOfSight() const {
    // Measured from _startPosition, which Crash sets anew: after a hit at y 1 with a height of
    // 7.2, the limit is y -6.2.
    return GetTransform().Position().y < _startPosition.y - _screenSizeHeight;
}

void EnemyWeaponBullet::EnterState(StateMachine state) {
    if (!HasKind()) return;
    switch (state) {
        case StateMachine::Idle:
            _stateMachine = StateMachine::Move;
            break;
        case StateMachine::Move:
            // Must come before MoveEnter, which may read the start position, as the gun type does.
            _startPosition = GetTransform().Position();
            MoveEnter();
            break;
        case StateMachine::Crash:
            EffectSpawner::Burst(EffectSpawner::DamagedBurst, GetTransform().Position());
            _startPosition = GetTransform().Position();
            _jumpAccel = CrashJumpAccel;
            break;
        case StateMachine::Gone:
            DestroyGameObject(0);
            break;
    }
}

bool EnemyWeaponBullet::StepState(StateMachine state, float deltaTime) {
    if (!HasKind()) return false;
    switch (state) {
        case StateMachine::Idle:
            return true;
        case StateMachine::Move:
            MoveStep(deltaTime);
            return true;
        case StateMachine::Crash: {
            // Back the way it came in a small hop, spinning the other way.
            Spin(_bulletDirection ? -CrashTurnDegrees : CrashTurnDegrees);
            engine::Transform& transform = GetTransform();
            engine::Vector3 at = transform.Position();
            at.x += (_bulletDirection ? CrashBackSpeed : -CrashBackSpeed) * deltaTime;
            // The hop starts at 0.05 / 0.2 = 0.25 units a second upward. _jumpAccel loses 0.4 /
            // 0.2 = 2 a second, so the rise ends after 0.025 seconds and the fall begins.
            at.y += _jumpAccel * deltaTime / CrashJumpMoving;
            at.z = _startPosition.z;
            transform.SetPosition(at);
            _jumpAccel -= CrashJumpOffset * deltaTime / CrashJumpMoving;
            if (FellOutOfSight()) _stateMachine = StateMachine::Gone;
            return true;
        }
        case StateMachine::Gone:
            return false;
    }
    return false;
}

void EnemyWeaponBullet::HitCharacter(engine::BoxCollider& character) {
    engine::GameObject* object = &character.GetGameObject();
    EnemyBulletTarget* target = object->GetComponent<EnemyBulletTarget>();
    // The collider may sit on a child of the character, so the parents are searched next. If no
    // target is found, no hit is delivered, but the caller still moves on to Crash.
    if (target == nullptr) target = object->GetComponentInParent<EnemyBulletTarget>();
    if (target != nullptr) target->CharacterCrashAction(*this);
}

void EnemyWeaponBullet::EnemyWeaponBulletObjectTriggerEvent(engine::BoxCollider* coll) {
    if (coll == nullptr) return;
    const std::string& tag = coll->Tag();
    // While bouncing back only ground counts, so one shot cannot hit the character a second time.
    // Idle and Gone ignore contacts altogether.
    if (_stateMachine == StateMachine::Crash) {
        if (IsGroundTag(tag)) _stateMachine = StateMachine::Gone;
        return;
    }
    if (_stateMachine != StateMachine::Move) return;
    if (tag == "MAIN_CHARACTER") {
        HitCharacter(*coll);
        _stateMachine = StateMachine::Crash;
    } else if (IsGroundTag(tag)) {
        _stateMachine = StateMachine::Gone;
    } else if (tag == "STATIC_OBJECT" || tag == "GATE_OBJECT" || tag == "BUBBLE_EFFECT") {
        _stateMachine = StateMachine::Crash;
    } else if (tag == "BROKEN_OBJECT") {
        _stateMachine = EnemyObstacles::BrokenObject(*coll).isBroken ? StateMachine::Gone : StateMachine::Crash;
    } else if (tag == "DAMAGED_OBJECT") {
        // Other damaging traps leave the state as it is, and the projectile flies on through them,
        // as it does for tags not named here.
        if (EnemyObstacles::DamagedTrapType(*coll) == ShamanContactTargets::DamagingTrap::Stone1)
            _stateMachine = StateMachine::Crash;
    }
}
