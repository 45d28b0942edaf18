/*
 * Gives the character objects to touch whose answers are set through public fields and whose
 * received calls can be read back afterwards. Most types join TouchedObject, which logs clashes
 * and crashes, with one interface from ShamanContactTargets, so a single object offers both sides
 * of a contact. The answers stay as the test left them: a logged call does not change them. Only
 * the platform runs a routine of its own here, moving a little each frame.
 */
#pragma once

// Stand-ins for the stage objects the character meets: pattern objects that carry the interfaces
// the character looks for, and record what the character asks of them.

#include <string>
#include <vector>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Time.h"
#include "stage/KZDropObject.h"
#include "stage/KZPoolGameObject.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactTargets.h"

namespace charactertest {

// Records the pattern-object operations the character calls.
class TouchedObject : public PatternObject {
public:
    // Types are kept in call order with repeats, so a test can tell one clash from two.
    std::vector<int> clashes;
    std::vector<int> crashes;
    void ClashPatternObject(int clashType) override { clashes.push_back(clashType); }
    void CrashPatternObject(int crashType) override { crashes.push_back(crashType); }
};

// A moving platform that moves itself in its own routine, as the stage's platforms do.
class PlatformStandIn : public TouchedObject, public ShamanContactTargets::MovingPlatform {
public:
    // Units per second, since Move scales it by the frame time: 3 at 60 frames per second moves
    // 0.05 a frame.
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    float gap = 0.0f;
    bool moving = true;

    // Platform x minus character x: a platform at 3 and a character at 2.5 give 0.5, positive when
    // the rider stands left of the platform's centre.
    void SetGapPosition(float characterPositionX) override { gap = GetTransform().Position().x - characterPositionX; }
    float RiderGapPositionX() const override { return gap; }
    // Reports the horizontal speed only; velocityY moves the platform without showing here.
    float RiderSpeed() const override { return velocityX; }
    bool IsMovingKind() const override { return moving; }

protected:
    void Start() override { StartRoutine("Move", Move()); }

private:
    engine::Routine Move() {
        while (true) {
            // Waiting comes first, so the platform does not move before a frame has passed.
            co_await engine::NextFrame();
            float dt = engine::Time::DeltaTime();
            // The position is read afresh each frame, so a platform placed elsewhere by a test
            // goes on from its new place.
            engine::Vector3 p = GetTransform().Position();
            GetTransform().SetPosition({p.x + velocityX * dt, p.y + velocityY * dt, p.z});
        }
    }
};

class SpringStandIn : public TouchedObject, public ShamanContactTargets::Spring {
public:
    int kind = SmallSpring;
    // A count rather than a flag, so a spring started twice by one contact shows up.
    int started = 0;
    int SpringKind() const override { return kind; }
    void StartSpringAction() override { ++started; }
};

class BreakableStandIn : public TouchedObject, public ShamanContactTargets::Breakable {
public:
    // DamageToObject only logs the damage and never sets this; a test sets it to present an object
    // that is already broken.
    bool broken = false;
    int kind = DropEntranceCave;
    std::vector<float> damages;
    bool IsBrokenNow() const override { return broken; }
    int BreakableKind() const override { return kind; }
    void DamageToObject(float damage) override { damages.push_back(damage); }
};

// An enemy of any family, with a chosen half width.
class EnemyStandIn : public TouchedObject, public ShamanContactTargets::Enemy {
public:
    float attackDamage = 10.0f;
    float bulletDamage = 0.0f;
    int facing = 1;
    int contactCode = 401;
    int kind = 1;
    float halfWidth = 0.2f;
    std::vector<float> damages;
    float ContactAttackDamage() const override { return attackDamage; }
    float BulletAttackDamage() const override { return bulletDamage; }
    int FacingDirection() const override { return facing; }
    int ContactCode() const override { return contactCode; }
    int EnemyKind() const override { return kind; }
    void DamageToObject(float damage) override { damages.push_back(damage); }

protected:
    // Copies halfWidth after the base Awake, so that nothing done there can overwrite the size. A
    // test must set halfWidth before Awake runs, because later changes no longer reach
    // _spriteSize.
    void Awake() override {
        PatternObject::Awake();
        _spriteSize = {halfWidth, 0.2f};
    }
};

class DamagingTrapStandIn : public TouchedObject, public ShamanContactTargets::DamagingTrap {
public:
    int kind = Bonfire1;
    float halfWidth = 0.1f;
    int DamagingTrapKind() const override { return kind; }
    float ContactAttackDamage() const override { return 5.0f; }

protected:
    // Follows the same order as EnemyStandIn: halfWidth counts only if it is set before Awake.
    void Awake() override {
        PatternObject::Awake();
        _spriteSize = {halfWidth, 0.1f};
    }
};

class SignStandIn : public TouchedObject, public ShamanContactTargets::Sign {
public:
    int kind = EntranceSwipe;
    int SignKind() const override { return kind; }
};

class PointStandIn : public TouchedObject, public ShamanContactTargets::PointMarker {
public:
    int kind = SavePoint;
    int PointKind() const override { return kind; }
};

class FlowerStandIn : public TouchedObject, public ShamanContactTargets::BubbleFlower {
public:
    bool idle = true;
    // Answering does not use up the idle state, so repeated touches get the same reply until a
    // test changes it.
    bool CheckIdleState() override { return idle; }
};

class EggStandIn : public TouchedObject, public ShamanContactTargets::UsefulObject {
public:
    int kind = Tamago;
    std::vector<float> damages;
    int UsefulKind() const override { return kind; }
    void DamageToObject(float damage) override { damages.push_back(damage); }
};

class PickUpStandIn : public TouchedObject, public ShamanContactTargets::PickUp {
public:
    Gift gift;
    // The gift is not consumed, so asking twice yields it twice.
    Gift PickUpGift() const override { return gift; }
};

// Derives from KZDropObject instead of TouchedObject, and so keeps a clash log of its own.
class DropStandIn : public KZDropObject {
public:
    std::vector<int> clashes;
    void ClashDropObject(int clashType) override { clashes.push_back(clashType); }
};

class ProjectileStandIn : public KZPoolGameObject, public ShamanContactTargets::EnemyProjectile {
public:
    // A plain pointer that is not owned here: a test that sets it must keep the thrower alive
    // while the projectile may be asked for it. Null means no thrower was set.
    PatternObject* thrower = nullptr;
    float ProjectileDamage() const override { return 7.0f; }
    PatternObject* Thrower() const override { return thrower; }
};

}  // namespace charactertest
