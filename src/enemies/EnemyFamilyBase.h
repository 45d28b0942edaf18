#pragma once

// What the walking, throwing and jumping families share: the stats block read from their balance
// records, the health gauge, the first show, damage, the reset at stage build and the plain state entries.
// Each family keeps its own state numbering; the shared steps reach the states they have in common
// through SharedState.

#include <array>
#include <string_view>

#include "core/Held.h"
#include "enemies/EnemyStateRunner.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactReport.h"
#include "stage/ShamanContactTargets.h"

namespace engine {
class SpriteAnimator;
struct SpriteClip;
}  // namespace engine
class KZHealthGaugeObject;

class EnemyFamilyBase : public PatternObject, public ShamanContactTargets::Enemy {
public:
    enum class EnemyDirectionType { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    // Template data.
    engine::Handle<KZHealthGaugeObject> _healthGaugeObject;

    int EnemyType() const { return _enemyType; }
    int EnemyLevel() const { return _enemyLevel; }
    EnemyDirectionType EnemyDirection() const { return _enemyDirection; }
    bool IsRevive() const { return _isRevive; }
    float JumpGravity() const { return _jumpGravity; }
    float ObjectHealth() const { return _objectHealth; }
    void SetObjectHealth(float health) { _objectHealth = health; }
    float ObjectAttackDamage() const { return _objectAttackDamage; }
    // What the character reads of an enemy it touches.
    float ContactAttackDamage() const override { return ObjectAttackDamage(); }
    int FacingDirection() const override { return static_cast<int>(EnemyDirection()); }
    int ObjectScore() const { return _objectScore; }

    void DamageToObject(float damage) override;
    virtual void SetObjectOnVisible() {}
    virtual void SetObjectInit(float stageLevel) { (void)stageLevel; }
    virtual void SetObjectIdleAnimation() {}
    virtual void SetObjectIdle() {}

protected:
    enum class SharedState { Idle, Down, Crash1, Crash2, Dead, Gone, Other };
    // A family's numbers of the shared states, in SharedState order.
    using SharedStateNumbers = std::array<int, 6>;
    template <class State>
    static constexpr SharedStateNumbers NumbersOf() {
        return {static_cast<int>(State::Idle),   static_cast<int>(State::Down), static_cast<int>(State::Crash1),
                static_cast<int>(State::Crash2), static_cast<int>(State::Dead), static_cast<int>(State::Gone)};
    }
    virtual SharedStateNumbers SharedNumbers() const = 0;
    virtual int StateNumber() const = 0;
    virtual void RecordStateNumber(int state) = 0;
    bool InState(SharedState state) const;
    void RecordShared(SharedState state);
    SharedState SharedStateOf(int state) const;
    // The entry and the frame step of the states a family leaves to its base (Gone here).
    virtual void EnterSharedState(int state, bool fresh);
    virtual bool StepSharedState(int state, float deltaTime);
    // Starts the routine of the current state (nothing while the object is off).
    virtual void StartState() = 0;
    // The entry most states share: the state's clip, the collider, then its one-time action unless a
    // show resumes the state.
    template <class AnimationOwner, class ActionOwner>
    void EnterWith(bool fresh, bool colliderOn, void (AnimationOwner::*animation)(), void (ActionOwner::*action)()) {
        (static_cast<AnimationOwner&>(*this).*animation)();
        SetColliderOn(colliderOn);
        if (fresh) (static_cast<ActionOwner&>(*this).*action)();
    }

    // The clip-name prefix: the member name of the kind.
    virtual std::string_view ClipPrefix() const = 0;
    void PlayKindClip(std::string_view suffix);
    void SetColliderOn(bool on);
    void InitGauge();
    // The base point and the full gauge, once, at the first show.
    void NoteFirstShow();
    // Reset at stage build: the pattern object, then the type and the level of the stage.
    void BeginReset(int balanceType, float stageLevel);
    // ... and once the kind has loaded its record, back to Idle.
    void FinishReset(float stageLevel);

    int _enemyType = 0;
    int _enemyLevel = 0;
    EnemyDirectionType _enemyDirection = EnemyDirectionType::None;
    engine::Vector3 _baseTransformPosition;
    bool _isRevive = false;
    bool _isFirst = true;
    engine::Vector2 _jumpMoveDirection;
    float _jumpGravity = 9.0f;
    float _objectHealth = 0.0f;
    float _objectAttackDamage = 0.0f;
    HeldInt _objectScore;
    // The running state's timer.
    float _timer = 0.0f;
};

template <>
struct engine::EnumMembers<EnemyFamilyBase::EnemyDirectionType>
    : engine::ContiguousEnumMembers<EnemyFamilyBase::EnemyDirectionType, EnemyFamilyBase::EnemyDirectionType::None,
                                    EnemyFamilyBase::EnemyDirectionType::Down> {};
