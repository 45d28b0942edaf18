#pragma once

// Rules every enemy family shares: the enemy level of a stage, the immune health value, the drop
// roll, the floating numbers, clip starts and the walking families' ray probes.

#include <string>
#include <string_view>

#include "balance/GameBalanceDataManager.h"
#include "engine/kernel/Vector3.h"
#include "engine/platform/Random.h"

namespace engine {
class BoxCollider;
class Sprite;
class SpriteAnimator;
}  // namespace engine
class KZHealthGaugeObject;
class PatternObject;

class EnemyRules {
public:
    // Health of an enemy that nothing wears down.
    static constexpr float ImmuneHealth = GameBalanceDataManager::UnbreakableHealth;
    static constexpr int DropCodeBase = 900000;
    static constexpr int BossKeyDropCode = 901004;
    static constexpr int NoDrop = 0;
    static constexpr float MaxFallSpeed = -5.0f;
    static constexpr float LongFrameStep = 0.034f;         // a fall step this long or longer ...
    static constexpr float FallSubstituteStep = 0.01667f;  // ... is taken as this
    static constexpr float DeadSeconds = 0.6f;

    // Stage levels 1-5 give 1, 6-10 give 2, and so on.
    static int EnemyLevelOf(float stageLevel);
    // 900001 coin ... 900006 high food by the six weights, or NoDrop when they add up to 0.
    static int RollDrop(const GameBalanceDataManager::DropProbabilityData& weights);
    // The drop code of a drawn number r: the first of the six half-open intervals that holds it.
    static int DropCodeFor(const GameBalanceDataManager::DropProbabilityData& weights, int r);
    static int DropWeightSum(const GameBalanceDataManager::DropProbabilityData& weights);
    // A damage as the whole number shown over the enemy (12.7 shows "12").
    static std::string DamageText(float damage);
    // The pooled damage and score numbers at the enemy's x and y, each at its own depth.
    static void ShowDamageNumber(engine::Vector3 enemyPosition, float damage);
    static void ShowScoreNumber(engine::Vector3 enemyPosition, int score);
    // Starts the clip unless it is playing already (Play clears the animator's callbacks).
    static bool PlayClip(engine::SpriteAnimator* animator, std::string_view clip);
    // The same for a kind's clip: its prefix (the kind's member name) and the state's suffix.
    static bool PlayClip(engine::SpriteAnimator* animator, std::string_view prefix, std::string_view suffix);
    static void SetColliderOn(PatternObject& enemy, bool on);

    // Every family's facing enumeration has Right 1 and Left 2.
    static constexpr int FacingRight = 1;
    static constexpr int FacingLeft = 2;
    // Applies a facing: right shows the sprite as drawn and walks at +speed, left mirrors it and walks
    // at -speed; any other direction changes neither. False for such a direction.
    static bool ApplyFacing(int direction, float speed, engine::Sprite* sprite, bool& mirrored, float& signedSpeed);
    // Right for left and left for right; any other direction stays.
    template <class Direction>
    static Direction Reversed(Direction direction) {
        const int number = static_cast<int>(direction);
        if (number == FacingRight) return static_cast<Direction>(FacingLeft);
        if (number == FacingLeft) return static_cast<Direction>(FacingRight);
        return direction;
    }
    // 1 gives left and 0 right, drawn from the random source.
    template <class Direction>
    static Direction RandomFacing() {
        return static_cast<Direction>(engine::Random::Range(0, 2) == 1 ? FacingLeft : FacingRight);
    }
    // A hit: nothing on an immune enemy; else the damage comes off, shows as a number over the enemy
    // and on the gauge, and at 0 or below the gauge hides and the health is held at 0. True when the
    // enemy is dead.
    static bool ApplyDamage(PatternObject& enemy, float& health, KZHealthGaugeObject* gauge, float damage);
    // The balance store when a record may be read for the type and level (both non-zero), else null.
    static GameBalanceDataManager* BalanceFor(int enemyType, int enemyLevel);
    // The death: the code, the score number at the enemy, then the drop code of the weights (when
    // given) unless they add up to nothing.
    static void RaiseDeath(PatternObject& enemy, int deathCode, int score,
                           const GameBalanceDataManager::DropProbabilityData* weights);
    // The death with the drop roll of the record of that type and level, read again now; without the
    // store or a type and level there is no roll.
    template <class Record>
    static void RaiseDeathWithDrop(PatternObject& enemy, int deathCode, int score, int enemyType, int enemyLevel,
                                   Record (GameBalanceDataManager::*lookup)(int, int) const) {
        GameBalanceDataManager* balance = BalanceFor(enemyType, enemyLevel);
        if (balance == nullptr) {
            RaiseDeath(enemy, deathCode, score, nullptr);
            return;
        }
        const GameBalanceDataManager::DropProbabilityData weights =
            (balance->*lookup)(enemyType, enemyLevel).DropProbability;
        RaiseDeath(enemy, deathCode, score, &weights);
    }
    // The fall's time step: long frames are taken as a sixtieth of a second.
    static float FallStep(float deltaTime);
    // One step of a fall: the speed grows by gravity until it stands at the floor (one step late), and
    // the drop of this step is returned.
    static float FallBy(float& speed, float gravity, float step);

    static bool IsGroundTag(std::string_view tag);
    // A wall tag, or a breakable object that still stands as a wall.
    static bool IsWall(const engine::BoxCollider& collider);
    // The walking families' ground probe without its wall pass: puts the enemy on top of the ground
    // found and says whether there was any.
    static bool ProbeGround(PatternObject& enemy, bool mirrored);
    // Counts the walls one wall ray meets: the front ray looks the way the enemy faces.
    static int CountWalls(PatternObject& enemy, bool mirrored, bool front);
};
