#pragma once

// What the character and the game-play manager read of an enemy without knowing its family: the
// six families share no base beyond PatternObject, so these answer for each of them by its class.
//
//     if (PatternObject* enemy = EnemyContact::EnemyOn(collider)) {
//         float damage = EnemyContact::ObjectAttackDamage(*enemy);
//         enemy->CrashPatternObject(21);
//         EnemyContact::DamageToObject(*enemy, blowDamage);
//     }

#include <optional>

namespace engine {
class BoxCollider;
}  // namespace engine
class PatternObject;

class EnemyContact {
public:
    // The enemy component on the collider's object, or null when it carries none.
    static PatternObject* EnemyOn(const engine::BoxCollider& collider);
    static bool IsEnemy(const PatternObject& object);

    // The damage a touch deals; 0 for what is no enemy.
    static float ObjectAttackDamage(const PatternObject& enemy);
    // The damage of the thrower's coconut; 0 for any other object.
    static float ObjectBulletAttackDamage(const PatternObject& enemy);
    static int ObjectScore(const PatternObject& enemy);
    // Whether a walking, throwing or boss enemy came back after an earlier kill; false for the others.
    static bool IsRevive(const PatternObject& enemy);
    // A hit's damage; false for what takes none (the ghost, or no enemy).
    static bool DamageToObject(PatternObject& enemy, float damage);
    // The boss's facing, 1 right or 2 left; nothing for any other object.
    static std::optional<int> BossFacing(const PatternObject& enemy);
};
