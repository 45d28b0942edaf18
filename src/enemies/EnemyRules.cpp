/*
 * Settles hits, deaths, facing, falls and ray probes for enemies while keeping no state of its
 * own: callers hand in the enemy, health, speed or direction and get results back by return value
 * or reference. ApplyDamage reports when the health is used up; RaiseDeath separately raises the
 * death code, shows the score and may raise a drop code drawn by weight. The probes build rays
 * from the sprite's size and centre and sort the hits by collider tag. The ground probe also moves
 * the enemy, while the wall count only reads.
 */
#include "enemies/EnemyRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/Managers.h"
#include "enemies/EnemyObstacles.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "objects/EffectSpawner.h"
#include "stage/KZHealthGaugeObject.h"
#include "stage/PatternObject.h"

// The cast drops the fraction: level 5 gives 4 / 5 = 0.8, so 0 + 1 = 1, while level 6 gives
// exactly 1 + 1 = 2.
int EnemyRules::EnemyLevelOf(float stageLevel) {
    return static_cast<int>((stageLevel - 1.0f) / 5.0f) + 1;
}

namespace {
// The order here fixes the drop codes, since DropCodeFor turns an index into a code; swapping two
// entries swaps what drops.
std::array<int, 6> Weights(const GameBalanceDataManager::DropProbabilityData& d) {
    return {d.CoinDropProbability,    d.BulletDropProbability,     d.NoneDropProbability,
            d.LowFoodDropProbability, d.MiddleFoodDropProbability, d.HighFoodDropProbability};
}
}  // namespace

int EnemyRules::DropWeightSum(const GameBalanceDataManager::DropProbabilityData& weights) {
    // Summed in 64 bits so that six large weights cannot overflow, then held between 0 and the
    // largest int, because the draw takes int bounds.
    long long sum = 0;
    for (int weight : Weights(weights)) sum += weight;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

int EnemyRules::DropCodeFor(const GameBalanceDataManager::DropProbabilityData& weights, int r) {
    const std::array<int, 6> w = Weights(weights);
    long long low = 0;
    for (std::size_t k = 0; k < w.size(); ++k) {
        const long long high = low + w[k];
        // With weights 10, 20, 70, 0, 0, 0 a draw of 10 misses [0, 10) and falls in [10, 30),
        // giving 900002. A weight of 0 makes an empty interval that no draw can hit. The third
        // weight yields 900003, a code of its own and not NoDrop.
        if (low <= r && r < high) return DropCodeBase + static_cast<int>(k) + 1;
        low = high;
    }
    return NoDrop;
}

int EnemyRules::RollDrop(const GameBalanceDataManager::DropProbabilityData& weights) {
    // When all six weights are 0 no interval can hold the drawn number, so the result is NoDrop.
    return DropCodeFor(weights, engine::Random::Range(0, DropWeightSum(weights)));
}

std::string EnemyRules::DamageText(float damage) {
    if (std::isnan(damage)) return "0";
    constexpr double limit = 9.0e18;
    // Converting a double outside the range of long long is undefined, so the value is first held
    // within 9.0e18 either way, which also covers the infinities. NaN has no whole part and has
    // already left as "0".
    const double clamped = std::fmax(-limit, std::fmin(limit, static_cast<double>(damage)));
    return std::to_string(static_cast<long long>(clamped));
}

void EnemyRules::ShowDamageNumber(engine::Vector3 enemyPosition, float damage) {
    EffectSpawner::Text(EffectSpawner::EnemyDamageNumber, enemyPosition, DamageText(damage));
}

void EnemyRules::ShowScoreNumber(engine::Vector3 enemyPosition, int score) {
    EffectSpawner::Number(EffectSpawner::ScoreNumber, enemyPosition, score);
}

bool EnemyRules::PlayClip(engine::SpriteAnimator* animator, std::string_view clip) {
    // False covers a missing animator and a clip already running, so it does not by itself mean
    // that the clip failed to start.
    if (animator == nullptr || animator->IsPlaying(clip)) return false;
    return animator->Play(clip);
}

bool EnemyRules::ApplyDamage(PatternObject& enemy, float& health, KZHealthGaugeObject* gauge, float damage) {
    // Immunity is one exact health value, tested before the subtraction so that a hit can never
    // wear it down.
    if (health == ImmuneHealth) return false;
    health -= damage;
    // Shown before the death test, so the killing blow gets its number too: health 5 and damage
    // 12.7 show "12", leave -7.7, and end as health 0 with true returned.
    ShowDamageNumber(enemy.GetTransform().Position(), damage);
    if (health > 0.0f) {
        if (gauge != nullptr) gauge->ShowHealthGauge(health);
        return false;
    }
    if (gauge != nullptr) gauge->HideHealthGauge();
    health = 0.0f;
    return true;
}

GameBalanceDataManager* EnemyRules::BalanceFor(int enemyType, int enemyLevel) {
    if (enemyType == 0 || enemyLevel == 0) return nullptr;
    return Managers::GameBalanceData();
}

void EnemyRules::RaiseDeath(PatternObject& enemy, int deathCode, int score,
                            const GameBalanceDataManager::DropProbabilityData* weights) {
    // Copied before the event, so the score appears where the enemy died even if a handler moves
    // it. The enemy is used again for the drop and must outlive the handlers of the first event.
    const engine::Vector3 position = enemy.GetTransform().Position();
    enemy.PatternObjectStateEvent.Raise(&enemy, deathCode);
    ShowScoreNumber(position, score);
    if (weights == nullptr) return;
    const int drop = RollDrop(*weights);
    if (drop != NoDrop) enemy.PatternObjectStateEvent.Raise(&enemy, drop);
}

bool EnemyRules::PlayClip(engine::SpriteAnimator* animator, std::string_view prefix, std::string_view suffix) {
    // Put together on the stack: enemies change clips in play.
    char joined[128];
    // Exactly 128 characters still fit, because the view carries its length and needs no
    // terminator; longer names are joined on the heap instead of overrunning the buffer.
    if (prefix.size() + suffix.size() > sizeof(joined))
        return PlayClip(animator, std::string(prefix) + std::string(suffix));
    prefix.copy(joined, prefix.size());
    suffix.copy(joined + prefix.size(), suffix.size());
    return PlayClip(animator, std::string_view(joined, prefix.size() + suffix.size()));
}

void EnemyRules::SetColliderOn(PatternObject& enemy, bool on) {
    if (engine::BoxCollider* collider = enemy.ThisCollider()) collider->SetEnabled(on);
}

bool EnemyRules::ApplyFacing(int direction, float speed, engine::Sprite* sprite, bool& mirrored, float& signedSpeed) {
    // Leaves mirrored and signedSpeed untouched, so the enemy keeps its last valid facing and
    // walking speed.
    if (direction != FacingRight && direction != FacingLeft) return false;
    mirrored = direction == FacingLeft;
    // Derived from the unsigned speed and not from the old signed one, so applying the same facing
    // twice does not flip it: speed 2 facing left gives -2 each time.
    signedSpeed = mirrored ? -speed : speed;
    if (sprite != nullptr) sprite->SetFlipX(mirrored);
    return true;
}

float EnemyRules::FallStep(float deltaTime) {
    return deltaTime >= LongFrameStep ? FallSubstituteStep : deltaTime;
}

float EnemyRules::FallBy(float& speed, float gravity, float step) {
    // Downward speed is negative. From -4.9 with gravity 10 and a step of 0.02 the speed becomes
    // -5.1 and the drop -0.102; the next call sets -5 and drops 0.1.
    if (speed > MaxFallSpeed) {
        speed -= gravity * step;
    } else {
        speed = MaxFallSpeed;
    }
    return speed * step;
}

bool EnemyRules::IsGroundTag(std::string_view tag) {
    // A breakable object counts as ground whether broken or not, since only its tag is looked at
    // here.
    static constexpr std::array<std::string_view, 10> tags = {
        "GROUND",        "PLATFORM1",     "PLATFORM2",       "PLATFORM3",     "STATIC_OBJECT",
        "BROKEN_OBJECT", "GROUND_MOVE_H", "PLATFORM_MOVE_H", "GROUND_MOVE_V", "PLATFORM_MOVE_V"};
    for (std::string_view ground : tags) {
        if (tag == ground) return true;
    }
    return false;
}

bool EnemyRules::IsWall(const engine::BoxCollider& collider) {
    // The platform tags are absent, so an enemy can stand on a platform without being stopped by
    // it from the side.
    static constexpr std::array<std::string_view, 7> tags = {
        "GROUND", "GROUND_MOVE_H", "GROUND_MOVE_V", "STATIC_OBJECT", "DONT_MOVE_TILE", "DAMAGED_OBJECT", "GATE_OBJECT"};
    const std::string& tag = collider.Tag();
    for (std::string_view wall : tags) {
        if (tag == wall) return true;
    }
    if (tag != "BROKEN_OBJECT") return false;
    // An unbroken breakable object stands; of the broken ones only a cave lid still blocks the way.
    const EnemyObstacles::BrokenObjectState state = EnemyObstacles::BrokenObject(collider);
    return !state.isBroken || state.brokenTrapType == ShamanContactTargets::Breakable::DropEntranceCave;
}

namespace {
// Casts one ray down from the given x at the sprite's centre height; every ground hit puts the enemy
// on top of it, the last one deciding.
bool GroundRay(PatternObject& enemy, engine::PhysicsWorld& world, float originX) {
    engine::Transform& transform = enemy.GetTransform();
    const engine::Vector3 p = transform.Position();
    const engine::Vector2 s = enemy.SpriteSize();
    const engine::Vector2 c = enemy.SpriteCenter();
    // The sprite's bottom lies at p.y + c.y - s.y, and the ray ends 0.02 below it, so ground just
    // under the feet still counts. With p.y 0, c.y 1 and s.y 1 it runs from 0.5 down to -0.02.
    const engine::Vector2 origin = {originX, p.y + c.y - 0.5f * s.y};
    bool found = false;
    for (const engine::RaycastHit& hit : world.Raycasts(origin, {0.0f, -1.0f}, 0.5f * s.y + 0.02f)) {
        const engine::BoxCollider& ground = hit.Collider();
        if (!EnemyRules::IsGroundTag(ground.Tag())) continue;
        const engine::Bounds bounds = ground.WorldBounds();
        engine::Vector3 placed = transform.Position();
        // Solves the same relation for the position, so that the sprite's bottom rests on the
        // collider's top: a top at 3 with s.y 2 and c.y 1 gives y 4.
        placed.y = bounds.center.y + bounds.extents.y + s.y - c.y;
        transform.SetPosition(placed);
        found = true;
    }
    return found;
}
}  // namespace

bool EnemyRules::ProbeGround(PatternObject& enemy, bool mirrored) {
    engine::Engine* engine = enemy.GetEngine();
    if (engine == nullptr) return false;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(*engine);
    const float px = enemy.GetTransform().Position().x;
    const engine::Vector2 s = enemy.SpriteSize();
    const engine::Vector2 c = enemy.SpriteCenter();
    const float backX = mirrored ? px + c.x + 0.1f * s.x : px + c.x - 0.1f * s.x;
    // The second ray is cast only when this one finds no ground, so one footing is enough and a
    // single ray decides the height.
    if (GroundRay(enemy, world, backX)) return true;
    const float frontX = mirrored ? px - 0.3f * s.x : px + 0.3f * s.x;
    return GroundRay(enemy, world, frontX);
}

int EnemyRules::CountWalls(PatternObject& enemy, bool mirrored, bool front) {
    engine::Engine* engine = enemy.GetEngine();
    if (engine == nullptr) return 0;
    const engine::Vector3 p = enemy.GetTransform().Position();
    const engine::Vector2 s = enemy.SpriteSize();
    const engine::Vector2 c = enemy.SpriteCenter();
    const engine::Vector2 origin = {mirrored ? p.x + c.x : p.x - c.x, p.y + c.y - 0.5f * s.y};
    const float facing = mirrored ? -1.0f : 1.0f;
    // The back ray turns the facing sign round and is half as long: a mirrored enemy looks towards
    // +x over 0.3 of its width.
    const engine::Vector2 direction = {front ? facing : -facing, 0.0f};
    const float length = front ? 0.6f * s.x : 0.3f * s.x;
    int walls = 0;
    for (const engine::RaycastHit& hit : engine::PhysicsWorld::Of(*engine).Raycasts(origin, direction, length)) {
        if (IsWall(hit.Collider())) ++walls;
    }
    return walls;
}
