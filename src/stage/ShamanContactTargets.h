#pragma once

// What the shaman and its bone bullet need of the stage objects and enemies they meet, beyond the
// PatternObject base. Each class the character touches adds the matching interface as a second
// base next to PatternObject (or KZPoolGameObject), and the character finds it on the touched
// collider's object. Kinds travel as the numbers of the owning class's enumeration, contact codes
// as ShamanContactReport numbers them.

#include <string>

#include "engine/kernel/Vector3.h"

class PatternObject;

class ShamanContactTargets {
public:
    // Anything the close attack and the bone bullet damage: enemies, breakable objects, the egg.
    class Damageable {
    public:
        virtual ~Damageable() = default;
        virtual void DamageToObject(float damage) = 0;
    };

    // The six enemy families.
    class Enemy : public Damageable {
    public:
        // The damage of a touch.
        virtual float ContactAttackDamage() const = 0;
        // The facing as the enemies number it (Right 1, Left 2); only the boss's is read.
        virtual int FacingDirection() const = 0;
        // The contact code of its family (401 walking ... 901 boss).
        virtual int ContactCode() const = 0;
        virtual int EnemyKind() const = 0;
        // The damage of its coconut; only the throwing enemy throws one.
        virtual float BulletAttackDamage() const { return 0.0f; }
    };

    // Deadly ground (StagePatternObjectPlatformSinken).
    class SinkingGround {
    public:
        static constexpr int Cliff = 1;
        static constexpr int DeepWater = 2;
        static constexpr int Lava = 3;
        virtual ~SinkingGround() = default;
        virtual int SinkingKind() const = 0;
    };

    // A gate (StagePatternObjectGateTrap).
    class Gate {
    public:
        // What CheckKeyIndexNumber answers.
        static constexpr int NothingToDo = 0;
        static constexpr int Opening = 1;       // the key is held: remove it from the play
        static constexpr int KeyIsMissing = 2;  // alarm and the toast of the key's colour
        // The keys' numbers, by colour.
        static constexpr int YellowKey = 1001;
        static constexpr int BlueKey = 1002;
        static constexpr int RedKey = 1003;
        static constexpr int GreenKey = 1004;
        virtual ~Gate() = default;
        // Opens the gate when the play holds its key.
        virtual int CheckKeyIndexNumber() = 0;
        virtual int KeyIndexNumber() const = 0;
    };

    // A hint marker (StagePatternObjectInformationObject).
    class Hint {
    public:
        virtual ~Hint() = default;
        virtual int InformationIndexNumber() const = 0;
    };

    // A pick-up, placed (StagePatternObjectPickUp) or dropped (DropObjectPickUp).
    class PickUp {
    public:
        // What taking it gives.
        struct Gift {
            int code = 0;  // the contact code of the pick-up's class
            int kind = 0;  // the food kind
            float energy = 0.0f;
            int value = 0;        // coins or ammunition
            int indexNumber = 0;  // star, special collection or key number
            bool alreadyCollected = false;
            int score = 0;
        };
        virtual ~PickUp() = default;
        virtual Gift PickUpGift() const = 0;
    };

    // A moving ground or platform (StagePatternObjectPlatformMove).
    class MovingPlatform {
    public:
        virtual ~MovingPlatform() = default;
        virtual void SetGapPosition(float characterPositionX) = 0;
        // The platform's x minus the rider's x at landing.
        virtual float RiderGapPositionX() const = 0;
        // The signed speed the rider reports on top of its own.
        virtual float RiderSpeed() const = 0;
        // One of the moving kinds (not None).
        virtual bool IsMovingKind() const = 0;
    };

    // A spring (StagePatternObjectUsefulSpring).
    class Spring {
    public:
        static constexpr int SmallSpring = 2;
        static constexpr int ExitCaveSpring = 3;
        virtual ~Spring() = default;
        virtual int SpringKind() const = 0;
        virtual void StartSpringAction() = 0;
    };

    // A breakable object (StagePatternObjectBrokenTrap), the cave lid among them.
    class Breakable : public Damageable {
    public:
        static constexpr int DropEntranceCave = 1;
        virtual bool IsBrokenNow() const = 0;
        virtual int BreakableKind() const = 0;
    };

    // A damaging trap (StagePatternObjectDamagedTrap).
    class DamagingTrap {
    public:
        static constexpr int Stone1 = 1;
        static constexpr int Bonfire1 = 2;
        virtual ~DamagingTrap() = default;
        virtual int DamagingTrapKind() const = 0;
        virtual float ContactAttackDamage() const = 0;
    };

    // A sign post or sign-post entrance (StagePatternObjectSignsObject).
    class Sign {
    public:
        static constexpr int ComeOutEntranceSwipe = 2;
        static constexpr int ComeOutExitSwipe = 3;
        static constexpr int ComeOutEntranceRight = 4;
        static constexpr int ComeOutExitRight = 5;
        static constexpr int ComeOutEntranceLeft = 6;
        static constexpr int ComeOutExitLeft = 7;
        static constexpr int EntranceSwipe = 8;
        static constexpr int ExitSwipe = 9;
        static constexpr int EntranceMoment = 10;
        static constexpr int ExitMoment = 11;
        static constexpr int EntranceDrop = 12;
        virtual ~Sign() = default;
        virtual int SignKind() const = 0;
    };

    // A save point or the end point (StagePatternObjectPointObject).
    class PointMarker {
    public:
        static constexpr int SavePoint = 1;
        static constexpr int EndPoint = 2;
        virtual ~PointMarker() = default;
        virtual int PointKind() const = 0;
    };

    // The bubble flower (StagePatternObjectBubbleFlower).
    class BubbleFlower {
    public:
        virtual ~BubbleFlower() = default;
        virtual bool CheckIdleState() = 0;
    };

    // A useful object (StagePatternObjectUseful); the hidden egg is its kind Tamago.
    class UsefulObject : public Damageable {
    public:
        static constexpr int Tamago = 1;
        virtual int UsefulKind() const = 0;
    };

    // A projectile of an enemy (EnemyWeaponBulletCannonType, EnemyWeaponBulletGunType).
    class EnemyProjectile {
    public:
        virtual ~EnemyProjectile() = default;
        virtual float ProjectileDamage() const = 0;
        // The enemy that threw it, or null.
        virtual PatternObject* Thrower() const = 0;
    };

    // The pooled hit burst (EffectObjectDamagedType).
    class HitBurst {
    public:
        virtual ~HitBurst() = default;
        virtual void ResetEffectObject(engine::Vector3 createPosition) = 0;
        virtual void StartAction() = 0;
    };

    // The pooled floating damage number (FontEffectObjectDamagedType1).
    class DamageNumber {
    public:
        virtual ~DamageNumber() = default;
        virtual void ResetFontEffectObject(engine::Vector3 createPosition, const std::string& text) = 0;
        virtual void StartAction() = 0;
    };
};
