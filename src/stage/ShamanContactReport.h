#pragma once

// What the character hands the game rules about a stage object, enemy or dropped pick-up it has
// met: the contact code, the object, and what the rules apply, read from the object's contact
// interface (ShamanContactTargets) when the character met it. The rules never look the object's
// class up again.

#include "stage/ShamanContactTargets.h"

class KZDropObject;
class PatternObject;

struct ShamanContactReport {
    // Contact codes: what was touched. The pick-up codes serve placed and dropped pick-ups alike.
    struct Codes {
        static constexpr int SinkingPlatform = 201;
        static constexpr int Gate = 211;
        static constexpr int Information = 221;
        static constexpr int DamagingTrap = 301;
        static constexpr int EnemyMove = 401;
        static constexpr int EnemyBound = 402;
        static constexpr int EnemyElevator = 403;
        static constexpr int EnemyThrow = 404;
        static constexpr int EnemyProjectile = 405;
        static constexpr int EnemyGhost = 406;
        static constexpr int EnemyBoss = 901;
        static constexpr int Food = 501;
        static constexpr int Coin = 502;
        static constexpr int BulletWeapon = 503;
        static constexpr int Collections = 505;
        static constexpr int SpecialCollections = 506;
        static constexpr int KeyCollections = 507;
        // Entrances, raised through the character's GetInfoEntranceMode.
        static constexpr int EntranceDrop = 9101;
        static constexpr int ExitCaveSpring = 9111;
        static constexpr int EntranceSwipe = 9201;
        static constexpr int ExitSwipe = 9211;
        static constexpr int ComeOutEntranceSwipe = 9301;
        static constexpr int ComeOutExitSwipe = 9311;
        static constexpr int ComeOutEntranceRight = 9401;
        static constexpr int ComeOutEntranceLeft = 9411;
        static constexpr int ComeOutExitRight = 9501;
        static constexpr int ComeOutExitLeft = 9511;
        static constexpr int EntranceMoment = 9601;
        static constexpr int ExitMoment = 9602;

        static constexpr bool IsPickUp(int code) {
            return code == Food || code == Coin || code == BulletWeapon || code == Collections ||
                   code == SpecialCollections || code == KeyCollections;
        }
        // The damaging trap and the enemies: the touches that hurt.
        static constexpr bool Hurts(int code) {
            return code == DamagingTrap || (code >= EnemyMove && code <= EnemyGhost) || code == EnemyBoss;
        }
    };

    // Death types: what killed the character; the death motion follows the hundreds.
    struct DeadTypes {
        static constexpr int None = 0;  // leaves the last death type as it was
        static constexpr int Starvation = 101;
        static constexpr int Monkey = 201;
        static constexpr int Biter = 301;  // piranha, fireball or spider
        static constexpr int Bonfire = 401;
        static constexpr int Stone = 402;
        static constexpr int Cliff = 501;
        static constexpr int DeepWater = 502;
        static constexpr int Lava = 503;
    };

    int code = 0;
    // The touched object (the thrower, for an enemy projectile); null for a dropped pick-up.
    PatternObject* po = nullptr;
    // The dropped pick-up; null for the rest.
    KZDropObject* dropObject = nullptr;
    // The object is of the class the code names; when false the rules apply nothing.
    bool known = false;
    // Damage with the character's defence buff applied, and the death it gives at 0 health.
    float damage = 0.0f;
    int deadType = DeadTypes::None;
    ShamanContactTargets::PickUp::Gift gift;
    // The hint's number.
    int indexNumber = 0;
    // The gate, which the rules ask whether it opens.
    ShamanContactTargets::Gate* gate = nullptr;
};
