/*
 * Runs an enemy that leaps straight up from its base and falls back, over and over. Wait counts
 * down, Jump rises until a ceiling or the top of the leap, Clash holds while the snap clip plays,
 * and Down falls to the base, where Wait begins again. Dead falls the same way but ends in Gone,
 * from which a revive can restart the cycle. EnterState and StepState share _jumpMoveDirection.y
 * as the vertical speed, and _isAlreadyWorking tells an entry whether it starts a state or resumes
 * one.
 */
#include "enemies/StagePatternObjectEnemyBound.h"

#include <array>
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "enemies/EnemyRules.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"

namespace {
// Indexed by state number, so the order must match the enum; at() throws for a number above 11.
constexpr std::array<std::string_view, 12> kStateNames = {"Idle",    "Wait",   "Run",    "Jump",  "Down", "Attack1",
                                                          "Attack2", "Crash1", "Crash2", "Clash", "Dead", "Gone"};

bool IsCeilingTag(std::string_view tag) {
    return tag == "GROUND" || tag == "STATIC_OBJECT" || tag == "GROUND_MOVE_H" || tag == "GROUND_MOVE_V";
}
}  // namespace

std::string_view StagePatternObjectEnemyBound::StateName(StateMachine state) {
    return kStateNames.at(static_cast<std::size_t>(state));
}

std::string_view StagePatternObjectEnemyBound::ClipPrefix() const {
    static constexpr std::array<std::string_view, 3> names = {"None", "Piranha1", "Fireball1"};
    return names.at(static_cast<std::size_t>(_enemyObjectType));
}

void StagePatternObjectEnemyBound::PlaySnapClip() {
    engine::SpriteAnimator* animator = ThisSpriteAnimator();
    // Without an animator nothing would end the snap: the enemy falls at once.
    if (animator == nullptr) return;
    PlayKindClip("_attack1");
    // The callback is what releases Clash: it clears the flag that is set below, and until then
    // StepState stays in that state.
    animator->AnimationCompleted = [this](engine::SpriteAnimator& completed, const engine::SpriteClip& clip) {
        ClashAnimationCompleted(completed, clip);
    };
    _isClashAction = true;
}

void StagePatternObjectEnemyBound::ClashAnimationCompleted(engine::SpriteAnimator& animator,
                                                           const engine::SpriteClip& clip) {
    (void)animator;
    (void)clip;
    // The clip is not checked, so whichever clip completes on this animator ends the snap.
    _isClashAction = false;
}

void StagePatternObjectEnemyBound::StartState() {
    StopAllRoutines();
    _stateSteps.Start();
}

void StagePatternObjectEnemyBound::SetUpsideDown(bool upsideDown) {
    if (engine::Sprite* sprite = ThisSprite()) sprite->SetFlipY(upsideDown);
}

// Returns false and leaves every field as it was when there is no balance data. The caller must
// have set _enemyType and _enemyLevel first.
bool StagePatternObjectEnemyBound::LoadRecord(bool withReviveCount) {
    GameBalanceDataManager* balance = EnemyRules::BalanceFor(_enemyType, _enemyLevel);
    if (balance == nullptr) return false;
    const GameBalanceDataManager::EnemyBoundData record = balance->GetEnemyBoundData(_enemyType, _enemyLevel);
    _objectHealth = record.ObjectHealth;
    _objectAttackDamage = record.ObjectAttackDamage;
    _minWaitTime = record.MinWaitTime;
    _maxWaitTime = record.MaxWaitTime;
    // A positive input speed wins over the record: with 5 in the record, an input of 7 gives 7 and
    // an input of 0 gives 5.
    _minJumpSpeed = _inputMinJumpSpeed > 0.0f ? _inputMinJumpSpeed : static_cast<float>(record.MinJumpSpeed);
    _maxJumpSpeed = _inputMaxJumpSpeed > 0.0f ? _inputMaxJumpSpeed : static_cast<float>(record.MaxJumpSpeed);
    // A revive skips this, since reloading would undo the count it has just used up.
    if (withReviveCount) _reviveCount = record.ReviveCount;
    _objectScore = record.ObjectScore;
    return true;
}

void StagePatternObjectEnemyBound::ChooseWaitAndJump() {
    // Draws one wait and one speed for this showing, or takes the maximums. The entries of Wait
    // and Jump can draw again under their own flags.
    if (_isRandomVisibleOnce) {
        _enemyWaitTime = engine::Random::Range(_minWaitTime, _maxWaitTime);
        _enemyJumpSpeed = engine::Random::Range(_minJumpSpeed, _maxJumpSpeed);
    } else {
        _enemyWaitTime = _maxWaitTime;
        _enemyJumpSpeed = _maxJumpSpeed;
    }
}

void StagePatternObjectEnemyBound::SetObjectInit(float stageLevel) {
    (void)stageLevel;
    ChooseWaitAndJump();
}

void StagePatternObjectEnemyBound::SetObjectOnVisible() {
    NoteFirstShow();
    ChooseWaitAndJump();
    // A snap cut short by hiding may not report its end, so the flag is cleared here to keep Clash
    // from waiting on it.
    _isClashAction = false;
}

void StagePatternObjectEnemyBound::ResetWithBalanceType(int balanceType, float stageLevel) {
    // Comes first because LoadRecord looks up the record by type and level. The result of
    // LoadRecord is not needed: the reset is finished with or without a record.
    BeginReset(balanceType, stageLevel);
    LoadRecord(true);
    FinishReset(stageLevel);
}

void StagePatternObjectEnemyBound::ReviveWithLevelStep(int levelStep) {
    PatternObject::OnPatternObjectRevive();
    // Only an enemy that has reached Gone can revive, and only while the count lasts: a count of 2
    // allows two revives.
    if (_stateMachine != StateMachine::Gone || _reviveCount < 1) return;
    --_reviveCount;
    SetActivePatternObject(true);
    _isRevive = true;
    // Raised before the record is loaded, so the new health and speeds belong to the new level.
    // The steps add up over repeated revives.
    _enemyLevel += levelStep;
    if (LoadRecord(false)) InitGauge();
    // Makes the coming Wait a fresh entry, which also turns the sprite upright again after the
    // upside-down fall of Dead.
    _isAlreadyWorking = false;
    GetTransform().SetPosition(_baseTransformPosition);
    _stateMachine = StateMachine::Wait;
    StartState();
}

void StagePatternObjectEnemyBound::OnPatternObjectVisible() {
    PatternObject::OnPatternObjectVisible();
    SetObjectOnVisible();
    // Marks the next entry as a resume: a Jump, for instance, keeps its current vertical speed
    // instead of starting the leap again.
    _isAlreadyWorking = true;
    StartState();
}

void StagePatternObjectEnemyBound::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    if (_stateMachine == StateMachine::Dead || _stateMachine == StateMachine::Gone) return;
    // A touch brings on the snap from any other state, even in mid-rise or while waiting. The
    // vertical speed left over is dropped when Down begins.
    _stateMachine = StateMachine::Clash;
}

void StagePatternObjectEnemyBound::SetObjectDead() {
    EnemyRules::RaiseDeathWithDrop(*this, DeathCode, ObjectScore(), _enemyType, _enemyLevel,
                                   &GameBalanceDataManager::GetEnemyBoundData);
}

// Casts two rays upward from the height of the sprite's centre, each half the sprite's height
// long, so they end at its top edge. One starts at the object's x and one at the edge it faces: at
// x 3 with width 2, a mirrored sprite probes x 3 and x 2.
bool StagePatternObjectEnemyBound::CheckCeiling() {
    engine::Engine* engine = GetEngine();
    if (engine == nullptr) return false;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(*engine);
    const engine::Vector3 p = GetTransform().Position();
    const engine::Vector2 s = SpriteSize();
    const float y = p.y + SpriteCenter().y;
    const engine::Sprite* sprite = ThisSprite();
    const bool mirrored = sprite != nullptr && sprite->FlipX();
    const float xs[2] = {p.x, mirrored ? p.x - s.x * 0.5f : p.x + s.x * 0.5f};
    for (float x : xs) {
        // All hits along the ray are looked at, because a collider with another tag may lie in
        // front of the ceiling.
        for (const engine::RaycastHit& hit : world.Raycasts(engine::Vector2{x, y}, {0.0f, 1.0f}, s.y * 0.5f)) {
            if (IsCeilingTag(hit.Collider().Tag())) return true;
        }
    }
    return false;
}

void StagePatternObjectEnemyBound::EnterState(StateMachine state) {
    const bool fresh = !_isAlreadyWorking;
    switch (state) {
        case StateMachine::Idle:
            EnterWith(fresh, false, &StagePatternObjectEnemyBound::SetObjectIdleAnimation,
                      &StagePatternObjectEnemyBound::SetObjectIdle);
            if (fresh) {
                SetUpsideDown(false);
            }
            break;
        case StateMachine::Wait:
            EnterWith(fresh, false, &StagePatternObjectEnemyBound::SetObjectWaitAnimation,
                      &StagePatternObjectEnemyBound::SetObjectWait);
            if (fresh) {
                SetUpsideDown(false);
            }
            // This and the timer below run on a resume too, so an enemy shown again in Wait waits
            // its full time from zero.
            if (_isRandomWaitTime) _enemyWaitTime = engine::Random::Range(_minWaitTime, _maxWaitTime);
            _timer = 0.0f;
            break;
        case StateMachine::Jump:
            EnterWith(fresh, true, &StagePatternObjectEnemyBound::SetObjectJumpAnimation,
                      &StagePatternObjectEnemyBound::SetObjectJump);
            if (fresh) {
                if (_isRandomJumpSpeed) _enemyJumpSpeed = engine::Random::Range(_minJumpSpeed, _maxJumpSpeed);
                // Only a fresh leap gets its launch speed; a resumed one goes on with the speed it
                // had.
                _jumpMoveDirection.y = _enemyJumpSpeed;
                SetUpsideDown(false);
            }
            break;
        case StateMachine::Clash:
            EnterWith(fresh, true, &StagePatternObjectEnemyBound::SetObjectClashAnimation,
                      &StagePatternObjectEnemyBound::SetObjectClash);
            break;
        // Down and Dead share one entry, as both fall upside down; they differ in their hooks, and
        // only Dead turns the collider off.
        case StateMachine::Down:
        case StateMachine::Dead: {
            const bool dead = state == StateMachine::Dead;
            if (dead) {
                SetObjectDeadAnimation();
            } else {
                SetObjectDownAnimation();
            }
            SetColliderOn(!dead);
            if (fresh) {
                if (dead) {
                    SetObjectDead();
                } else {
                    SetObjectDown();
                }
                // Drops what is left of the rise, so the fall starts from rest.
                _jumpMoveDirection.y = 0.0f;
                SetUpsideDown(true);
            }
            break;
        }
        default:
            EnterSharedState(static_cast<int>(state), fresh);
    }
    // The resume mark holds for one entry only; the next state change counts as fresh.
    _isAlreadyWorking = false;
}

bool StagePatternObjectEnemyBound::StepState(StateMachine state, float deltaTime) {
    switch (state) {
        case StateMachine::Wait:
            _timer += deltaTime;
            if (_timer >= _enemyWaitTime) _stateMachine = StateMachine::Jump;
            return true;
        case StateMachine::Jump: {
            float& vy = _jumpMoveDirection.y;
            // Gravity is taken off before the move. With speed 6, gravity 10 and a step of 0.1
            // seconds, the speed becomes 5 and the enemy rises 0.5; the leap tops out after about
            // 0.6 seconds.
            vy -= _jumpGravity * deltaTime;
            GetTransform().Translate({0.0f, vy * deltaTime, 0.0f});
            if (CheckCeiling() || vy <= 0.0f) _stateMachine = StateMachine::Clash;
            return true;
        }
        case StateMachine::Clash:
            // If no snap was started, the flag is already false and the fall follows on the first
            // step.
            if (!_isClashAction) _stateMachine = StateMachine::Down;
            return true;
        case StateMachine::Down:
            StepFall(deltaTime, StateMachine::Wait);
            return true;
        case StateMachine::Dead:
            StepFall(deltaTime, StateMachine::Gone);
            return true;
        default:
            return StepSharedState(static_cast<int>(state), deltaTime);
    }
}

void StagePatternObjectEnemyBound::StepFall(float deltaTime, StateMachine next) {
    engine::Transform& transform = GetTransform();
    // The height is tested before the move, so the last step may end below the base. The next one
    // puts the enemy exactly back: with the base at y 2, an enemy at 1.9 returns to 2, and the
    // overshoot does not add up from leap to leap.
    if (transform.Position().y >= _baseTransformPosition.y) {
        transform.Translate({0.0f, EnemyRules::FallBy(_jumpMoveDirection.y, _jumpGravity, deltaTime), 0.0f});
    } else {
        transform.SetPosition(_baseTransformPosition);
        _stateMachine = next;
    }
}
