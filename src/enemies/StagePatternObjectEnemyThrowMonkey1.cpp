/*
 * Runs the thrower's frame and turns its attack clip into a coconut in flight. The attack state's
 * animation hook calls FireBullet, which plays the clip and hangs two handlers on the animator:
 * the clip's event spawns and launches a pooled bullet, and its completion moves the state on to
 * AttackDone. Both handlers check the state first, so a clip that outlives its attack changes
 * nothing.
 */
#include "enemies/StagePatternObjectEnemyThrowMonkey1.h"

#include <string>

#include "enemies/EnemyWeaponBullet.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteAnimator.h"
#include "stage/PoolManager.h"

void StagePatternObjectEnemyThrowMonkey1::FrameUpdate(float deltaTime, engine::Vector3 characterPosition) {
    StagePatternObjectEnemyThrow::FrameUpdate(deltaTime, characterPosition);
    // Comes after the base update, so the attack test sees the state that this frame's update left
    // behind.
    CheckAttack(characterPosition);
}

void StagePatternObjectEnemyThrowMonkey1::FireBullet() {
    engine::SpriteAnimator* animator = ThisSpriteAnimator();
    if (animator == nullptr) return;
    const std::string clip = std::string(ClipPrefix()) + "_attack1";
    // A repeated call during the attack must not restart the clip, or its event and completion
    // could be put off again and again.
    if (animator->IsPlaying(clip)) return;
    animator->Play(clip);
    animator->AnimationCompleted = [this](engine::SpriteAnimator& completed, const engine::SpriteClip& played) {
        FireBulletAnimationCompleted(completed, played);
    };
    animator->AnimationEventTriggered = [this](engine::SpriteAnimator& fired, const engine::SpriteClip& played,
                                               int frame) { FireBulletAnimationEventTriggered(fired, played, frame); };
}

void StagePatternObjectEnemyThrowMonkey1::FireBulletAnimationCompleted(engine::SpriteAnimator& animator,
                                                                       const engine::SpriteClip& clip) {
    (void)animator;
    (void)clip;
    if (_stateMachine == StateMachine::Attack1) _stateMachine = StateMachine::AttackDone;
}

void StagePatternObjectEnemyThrowMonkey1::FireBulletAnimationEventTriggered(engine::SpriteAnimator& animator,
                                                                            const engine::SpriteClip& clip,
                                                                            int frameNum) {
    (void)animator;
    (void)clip;
    (void)frameNum;
    // Once the state has left Attack1, a late event of the clip throws nothing.
    if (_stateMachine != StateMachine::Attack1) return;
    engine::GameObject* bullet = PoolManager::Spawn(_isCannonMode ? CannonBulletPool : GunBulletPool);
    if (bullet == nullptr) return;
    const engine::Vector3 p = GetTransform().Position();
    const engine::Vector2 c = SpriteCenter();
    engine::Transform& placed = bullet->GetTransform();
    const float y = _isCannonMode ? p.y + c.y : p.y + c.y - GunHeightOffset();
    // The sprite centre's x offset flips with the facing: with p.x 3 and c.x 0.2 the bullet starts
    // at 3.2, or at 2.8 when mirrored. Its own z is kept.
    placed.SetPosition({IsMirrored() ? p.x - c.x : p.x + c.x, y, placed.Position().z});
    const float speed = _isCannonMode ? engine::Random::Range(CannonMinSpeed, CannonMaxSpeed)
                                      : engine::Random::Range(GunMinSpeed, GunMaxSpeed);
    if (auto* projectile = bullet->GetComponent<EnemyWeaponBullet>()) {
        projectile->FireBulletAction(_objectBulletAttackDamage, speed, IsMirrored(), this);
    }
}
