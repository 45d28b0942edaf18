/*
 * Answers questions about an enemy held only as a PatternObject by finding its family with
 * dynamic_cast and calling that family's own method. Read-only queries common to the families go
 * through ByFamily, while those that concern only some families, or that change the enemy, do
 * their own casts. No state is kept, and an object outside the families gets a neutral answer such
 * as 0, false or an empty result.
 */
#include "enemies/EnemyContact.h"

#include "enemies/StagePatternObjectEnemyBoss.h"
#include "enemies/StagePatternObjectEnemyBound.h"
#include "enemies/StagePatternObjectEnemyElevator.h"
#include "enemies/StagePatternObjectEnemyGhost.h"
#include "enemies/StagePatternObjectEnemyMove.h"
#include "enemies/StagePatternObjectEnemyThrow.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace {
// Calls `read` with the enemy as its own family's class; `otherwise` when it is none of them.
template <class Result, class Read>
Result ByFamily(const PatternObject& enemy, Result otherwise, Read read) {
    // This one cast covers both the move kinds and the boss. Result is deduced from `otherwise`
    // alone, so what `read` returns is converted to that type.
    if (auto* walker = dynamic_cast<const EnemyWalkingFamily*>(&enemy)) return read(*walker);
    if (auto* jumper = dynamic_cast<const StagePatternObjectEnemyBound*>(&enemy)) return read(*jumper);
    if (auto* spider = dynamic_cast<const StagePatternObjectEnemyElevator*>(&enemy)) return read(*spider);
    if (auto* thrower = dynamic_cast<const StagePatternObjectEnemyThrow*>(&enemy)) return read(*thrower);
    if (auto* ghost = dynamic_cast<const StagePatternObjectEnemyGhost*>(&enemy)) return read(*ghost);
    return otherwise;
}
}  // namespace

bool EnemyContact::IsEnemy(const PatternObject& object) {
    return ByFamily(object, false, [](const auto&) { return true; });
}

PatternObject* EnemyContact::EnemyOn(const engine::BoxCollider& collider) {
    // An object may carry pattern components that are no enemies; they are passed over, and the
    // first enemy in component order wins.
    for (PatternObject* object : collider.GetGameObject().GetComponents<PatternObject>()) {
        if (IsEnemy(*object)) return object;
    }
    return nullptr;
}

float EnemyContact::ObjectAttackDamage(const PatternObject& enemy) {
    // The generic lambda is compiled for each family in ByFamily, so a new family there must offer
    // a const ObjectAttackDamage().
    return ByFamily(enemy, 0.0f, [](const auto& family) { return family.ObjectAttackDamage(); });
}

float EnemyContact::ObjectBulletAttackDamage(const PatternObject& enemy) {
    auto* thrower = dynamic_cast<const StagePatternObjectEnemyThrow*>(&enemy);
    return thrower != nullptr ? thrower->ObjectBulletAttackDamage() : 0.0f;
}

int EnemyContact::ObjectScore(const PatternObject& enemy) {
    return ByFamily(enemy, 0, [](const auto& family) {
        // Checked per family at compile time: one without an ObjectScore() method still builds and
        // counts as 0.
        if constexpr (requires { family.ObjectScore(); }) {
            return family.ObjectScore();
        } else {
            return 0;
        }
    });
}

bool EnemyContact::IsRevive(const PatternObject& enemy) {
    if (auto* walker = dynamic_cast<const EnemyWalkingFamily*>(&enemy)) return walker->IsRevive();
    if (auto* thrower = dynamic_cast<const StagePatternObjectEnemyThrow*>(&enemy)) return thrower->IsRevive();
    return false;
}

bool EnemyContact::DamageToObject(PatternObject& enemy, float damage) {
    // ByFamily hands out const references, so the casts are repeated here on the mutable enemy.
    if (auto* walker = dynamic_cast<EnemyWalkingFamily*>(&enemy)) {
        walker->DamageToObject(damage);
    } else if (auto* jumper = dynamic_cast<StagePatternObjectEnemyBound*>(&enemy)) {
        jumper->DamageToObject(damage);
    } else if (auto* spider = dynamic_cast<StagePatternObjectEnemyElevator*>(&enemy)) {
        spider->DamageToObject(damage);
    } else if (auto* thrower = dynamic_cast<StagePatternObjectEnemyThrow*>(&enemy)) {
        thrower->DamageToObject(damage);
    } else {
        return false;
    }
    // True means that a family took the call, not that its health went down.
    return true;
}

std::optional<int> EnemyContact::BossFacing(const PatternObject& enemy) {
    auto* boss = dynamic_cast<const StagePatternObjectEnemyBoss*>(&enemy);
    if (boss == nullptr) return std::nullopt;
    // The enum's number is passed on as it is, so a boss with direction None gives 0, which is not
    // the empty result.
    return static_cast<int>(boss->EnemyDirection());
}
