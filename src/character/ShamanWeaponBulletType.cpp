/*
 * Flies a thrown weapon as a small state machine with one coroutine per state. FireBulletAction
 * stores the throw and starts Idle, which leads to Move; a hit leads to Crash, the bounce, and
 * terrain or leaving the bounds leads to Gone, which gives the object up. The trigger handler and
 * the bounds test merely write _stateMachine. The running routine notices the change after its
 * next frame, in HandedOver, which starts the new state's routine. Flight bounds are kept between
 * throws, so they have to be set again whenever the section changes.
 */
#include "character/ShamanWeaponBulletType.h"

#include <string_view>

#include "character/CharacterEffects.h"
#include "character/CharacterSound.h"
#include "character/ShamanWeaponBulletObject.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "stage/ShamanContactTargets.h"

using StateMachine = ShamanWeaponBulletType::StateMachine;

namespace {

// Compares whole tags, case included; a tag missing from this list does not end the flight as
// terrain.
bool IsTerrain(std::string_view tag) {
    for (std::string_view terrain : {"GROUND", "PLATFORM1", "PLATFORM2", "PLATFORM3", "GROUND_MOVE_H", "GROUND_MOVE_V",
                                     "PLATFORM_MOVE_H", "PLATFORM_MOVE_V", "PLATFORM_SINKEN", "END_TILE"}) {
        if (tag == terrain) return true;
    }
    return false;
}

const char* NameOf(StateMachine state) {
    switch (state) {
        case StateMachine::Idle:
            return "Idle";
        case StateMachine::Move:
            return "Move";
        case StateMachine::Crash:
            return "Crash";
        case StateMachine::Gone:
            return "Gone";
    }
    return "Idle";
}

void PlayCrush() {
    PlayCharacterFX(AudioManager::FX_SOUND::FX_Crush1);
}

}  // namespace

// Subscribing here rather than in FireBulletAction keeps reuse from adding a second handler, which
// would deal with one contact twice.
void ShamanWeaponBulletType::Awake() {
    KZPoolGameObject::Awake();
    if (ShamanWeaponBulletObject* target = _targetBulletObject.Get()) {
        target->ShamanWeaponBulletObjectTriggerEvent.Subscribe(
            this, &ShamanWeaponBulletType::ShamanWeaponBulletObjectTriggerEvent);
    }
}

void ShamanWeaponBulletType::FireBulletAction(float damageValue, float moveSpeed, bool bulletDirection) {
    _damageValue = damageValue;
    _moveSpeed = moveSpeed;
    _bulletDirection = bulletDirection;
    // A reused bullet may still have a routine from its last flight. Two Move loops side by side
    // would move and spin it twice per frame.
    StopAllRoutines();
    SetState(StateMachine::Idle);
    StartStateRoutine();
}

void ShamanWeaponBulletType::SetFlightBounds(float left, float right) {
    _boundLeft = left;
    _boundRight = right;
}

void ShamanWeaponBulletType::StartStateRoutine() {
    switch (_stateMachine) {
        case StateMachine::Idle:
            StartRoutine(NameOf(_stateMachine), Idle());
            break;
        case StateMachine::Move:
            StartRoutine(NameOf(_stateMachine), Move());
            break;
        case StateMachine::Crash:
            StartRoutine(NameOf(_stateMachine), Crash());
            break;
        case StateMachine::Gone:
            StartRoutine(NameOf(_stateMachine), Gone());
            break;
    }
}

// Starts the next state's routine itself, so a caller that gets true must co_return at once;
// otherwise two loops would drive the same bullet.
bool ShamanWeaponBulletType::HandedOver(StateMachine own) {
    if (_stateMachine == own) return false;
    StartStateRoutine();
    return true;
}

// A bullet exactly on a bound is still inside. With the default infinite bounds only the height
// test can end the flight.
bool ShamanWeaponBulletType::OutOfBounds() const {
    const engine::Vector3 position = GetTransform().Position();
    if (position.x < _boundLeft || position.x > _boundRight) return true;
    // Far under the view: fallen through a gap with no terrain below.
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const float viewHeight = camera->WorldViewSize().y;
        // With the camera at y 0 and a view 2 high, the limit is -3, a full view height under the
        // lower edge at -1.
        return position.y < camera->GetTransform().Position().y - 1.5f * viewHeight;
    }
    return false;
}

// Turns the child, not the bullet itself, so the flight path is unaffected.
void ShamanWeaponBulletType::Spin(float degrees) {
    if (ShamanWeaponBulletObject* target = _targetBulletObject.Get()) {
        engine::Transform& spin = target->ThisTransform();
        spin.SetLocalRotationZ(spin.LocalRotationZ() + degrees);
    }
}

engine::Routine ShamanWeaponBulletType::Idle() {
    if (_shamanWeaponBulletTypeObject == ShamanWeaponBulletTypeObject::None) co_return;
    // Set before the wait, so a contact during that frame already counts as a hit.
    // StartStateRoutine then starts whichever state is current, which may be Crash or Gone by
    // then.
    SetState(StateMachine::Move);
    co_await engine::NextFrame();
    StartStateRoutine();
}

engine::Routine ShamanWeaponBulletType::Move() {
    if (_shamanWeaponBulletTypeObject == ShamanWeaponBulletTypeObject::None) co_return;
    const float z = GetTransform().Position().z;
    // Works as an upward speed in steps of JUMP_MOVING: 0.15 / 0.25 = 0.6 units per second at the
    // start. It loses 0.4 / 0.25 = 1.6 per second, so the bullet rises for about 0.09 seconds and
    // then falls ever faster.
    float accel = JUMP_ACCEL;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(StateMachine::Move)) co_return;
        const float dt = engine::Time::DeltaTime();
        // A fixed turn per frame, scaled only by the time scale (none while paused).
        Spin((_bulletDirection ? 45.0f : -45.0f) * engine::Time::TimeScale());
        engine::Vector3 position = GetTransform().Position();
        position.x += _bulletDirection ? -_moveSpeed * dt : _moveSpeed * dt;
        position.y += accel * dt / JUMP_MOVING;
        GetTransform().SetPosition({position.x, position.y, z});
        accel -= JUMP_OFFSET * dt / JUMP_MOVING;
        if (OutOfBounds()) SetState(StateMachine::Gone);
    }
}

// Moves and spins opposite to the flight. The burst comes before the loop, so it appears once,
// where the bullet was when this routine began.
engine::Routine ShamanWeaponBulletType::Crash() {
    if (_shamanWeaponBulletTypeObject == ShamanWeaponBulletTypeObject::None) co_return;
    const engine::Vector3 start = GetTransform().Position();
    CharacterEffects::SpawnHitBurst({start.x, start.y});
    constexpr float BounceSpeed = 0.5f;
    constexpr float BounceMoving = 0.2f;
    constexpr float BounceOffset = 0.4f;
    // Same scheme as in Move but weaker: 0.05 / 0.2 = 0.25 units per second upward, gone after
    // 0.05 / 2 = 0.025 seconds.
    float accel = 0.05f;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(StateMachine::Crash)) co_return;
        const float dt = engine::Time::DeltaTime();
        Spin((_bulletDirection ? -10.0f : 10.0f) * engine::Time::TimeScale());
        engine::Vector3 position = GetTransform().Position();
        position.x += _bulletDirection ? BounceSpeed * dt : -BounceSpeed * dt;
        position.y += accel * dt / BounceMoving;
        GetTransform().SetPosition({position.x, position.y, start.z});
        accel -= BounceOffset * dt / BounceMoving;
        if (OutOfBounds()) SetState(StateMachine::Gone);
    }
}

engine::Routine ShamanWeaponBulletType::Gone() {
    if (_shamanWeaponBulletTypeObject == ShamanWeaponBulletTypeObject::None) co_return;
    DestroyGameObject(0);
    co_await engine::NextFrame();
}

// Tests run in a fixed order, terrain first, and at most one target is handled per call. The state
// is written at once, so a second collider touched in the same frame already meets Crash or Gone
// and takes no damage.
void ShamanWeaponBulletType::ShamanWeaponBulletObjectTriggerEvent(engine::BoxCollider* coll) {
    if (coll == nullptr) return;
    const std::string& tag = coll->Tag();
    if (_stateMachine == StateMachine::Crash) {
        if (IsTerrain(tag)) SetState(StateMachine::Gone);
        return;
    }
    // Idle and Gone ignore contacts.
    if (_stateMachine != StateMachine::Move) return;
    if (IsTerrain(tag)) {
        SetState(StateMachine::Gone);
        return;
    }
    const bool towardPlusX = !_bulletDirection;
    bool found = false;
    if (CharacterEffects::StrikeEnemy(*coll, towardPlusX, _damageValue, found)) {
        // Even an enemy tag without its enemy ends the flight.
        SetState(StateMachine::Crash);
        PlayCrush();
        return;
    }
    if (tag == "STATIC_OBJECT" || tag == "GATE_OBJECT") {
        SetState(StateMachine::Crash);
        return;
    }
    if (tag == "BROKEN_OBJECT") {
        auto* breakable = coll->GetGameObject().GetComponent<ShamanContactTargets::Breakable>();
        if (breakable == nullptr) return;
        // An object already broken takes no damage and gives no bounce or sound; the bullet simply
        // ends there.
        if (breakable->IsBrokenNow()) {
            SetState(StateMachine::Gone);
            return;
        }
        breakable->DamageToObject(_damageValue);
        SetState(StateMachine::Crash);
        PlayCrush();
        return;
    }
    if (tag == "DAMAGED_OBJECT") {
        auto* trap = coll->GetGameObject().GetComponent<ShamanContactTargets::DamagingTrap>();
        // Other traps are flown through, as is a tagged object without the component.
        if (trap != nullptr && trap->DamagingTrapKind() == ShamanContactTargets::DamagingTrap::Stone1) {
            SetState(StateMachine::Crash);
            PlayCrush();
        }
        return;
    }
    // Reached by tags that matched nothing above. If StrikeEgg returns false, the flight goes on.
    if (CharacterEffects::StrikeEgg(*coll, _damageValue)) {
        SetState(StateMachine::Crash);
        PlayCrush();
    }
}
