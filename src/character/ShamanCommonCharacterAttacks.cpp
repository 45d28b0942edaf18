// The close attack (a swing whose clip events test three rays ahead) and the bone-bullet throw.

#include <cmath>

#include "character/CharacterEffects.h"
#include "character/CharacterSound.h"
#include "character/ShamanCommonCharacter.h"
#include "character/ShamanWeaponBulletType.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "stage/PatternObject.h"
#include "stage/PoolManager.h"
#include "stage/ShamanContactTargets.h"

using CharacterState = ShamanCommonCharacter::CharacterState;

// _blowAttackCount is 0 with no swing and 1 once a swing has started. A second press during the
// swing raises it to 2, and further presses change nothing. The completion callback brings it back
// to 0, which a new swing requires.
void ShamanCommonCharacter::Attack1Action() {
    if (!InMovementStates() || _isFireBulletAction) return;
    if (_isBlowAttackAction) {
        if (_blowAttackCount == 1) _blowAttackCount = 2;
    } else if (_blowAttackCount == 0) {
        _blowAttackCount = 1;
        StartRoutine("BlowAttack", BlowAttack());
    }
}

// The result is ready on return because StartRoutine runs FireBullet at once up to its first wait,
// and the launch happens before that wait. Moving the launch behind a co_await would make every
// throw report false.
bool ShamanCommonCharacter::Attack2Action() {
    if (!InMovementStates() || _isFireBulletAction || !_isFireBulletAble || _isBlowAttackAction) {
        return false;
    }
    // Cleared first so that an earlier throw's success is not returned for this press.
    _bulletLaunched = false;
    StartRoutine("FireBullet", FireBullet());
    return _bulletLaunched;
}

engine::Routine ShamanCommonCharacter::BlowAttack() {
    engine::SpriteAnimator* animator = _thisSpriteAnimator.Get();
    if (animator != nullptr && animator->IsPlaying("basic_attack1")) {
        _isBlowAttackAction = false;
    } else if (animator != nullptr && animator->Play("basic_attack1")) {
        // The callbacks are attached after Play because starting a clip clears the animator's
        // callbacks.
        animator->AnimationCompleted = [this](engine::SpriteAnimator&, const engine::SpriteClip&) {
            BlowAttack1AnimationCompleted();
        };
        animator->AnimationEventTriggered = [this](engine::SpriteAnimator&, const engine::SpriteClip&, int frame) {
            BlowAttack1AnimationEventTriggered(frame);
        };
        PlayCharacterFX(AudioManager::FX_SOUND::FX_BoneSwing1);
        _isBlowAttackAction = true;
    } else {
        // Without the clip there is no swing to wait for; the next press may try again.
        _blowAttackCount = 0;
    }
    while (_isBlowAttackAction) co_await engine::NextFrame();
}

// Picks the clip for the state the character is in when an attack ends, which may differ from the
// one it started in. States not listed keep the current clip.
void ShamanCommonCharacter::ShowMovementStateClip() {
    switch (_characterState) {
        case CharacterState::Jump:
        case CharacterState::Down:
            ShowClip("basic_jumping");
            break;
        case CharacterState::Run:
            ShowClip("basic_run");
            break;
        case CharacterState::Wait:
            ShowClip("basic_wait");
            break;
        default:
            break;
    }
}

// Uses ShowClip by way of ShowMovementStateClip, since the attack flag is still set here and the
// movement rule would leave the clip alone. Clearing the flag lets the BlowAttack routine end.
void ShamanCommonCharacter::BlowAttack1AnimationCompleted() {
    ShowMovementStateClip();
    _blowAttackCount = 0;
    _isBlowAttackAction = false;
}

// Each event in the clip runs a full hit test, so a clip with two events can damage the same
// target twice.
void ShamanCommonCharacter::BlowAttack1AnimationEventTriggered(int frameNum) {
    (void)frameNum;
    CheckBlowAttackedObject(BlowAttackDamage);
}

void ShamanCommonCharacter::CheckBlowAttackedObject(float blowAttackDamage) {
    const engine::Vector3 position = Position();
    const float hx = _spriteSize.x;
    const float hy = _spriteSize.y;
    const engine::Sprite* sprite = _thisSprite.Get();
    const bool flipped = sprite != nullptr ? sprite->FlipX() : !FacingRight();
    // The ray starts half a sprite width ahead, pulled back by the centre offset: at x 10 with
    // width 1 and offset 0.2, it starts at 10.3 facing right and 9.7 facing left.
    const float originX = flipped ? position.x + _spriteCenter.x - 0.5f * hx : position.x - _spriteCenter.x + 0.5f * hx;
    // The middle of the body first, then higher, then lower; only the first ray that meets something counts.
    for (float k : {-0.5f, -0.1f, -0.8f}) {
        bool hitSomething = false;
        // With centre height 2 above a position at y 0 and sprite height 2, the rays run at 1.0,
        // 1.8 and 0.4.
        const engine::Vector2 origin = {originX, position.y + _spriteCenter.y + k * hy};
        // BlowAttackRange is measured in sprite widths: range 0.8 with width 1.5 reaches 1.2
        // units.
        for (const engine::RaycastHit& hit : Cast(origin, {flipped ? -1.0f : 1.0f, 0.0f}, BlowAttackRange * hx)) {
            // HitByBlow stands left of the || so that it runs for every collider on the ray, even
            // after one has counted.
            hitSomething = HitByBlow(hit, blowAttackDamage) || hitSomething;
        }
        if (hitSomething) return;
    }
}

// Returns whether the hit ends the ray test, which is separate from whether it shows an effect: an
// enemy hit can count with found false and then gives no burst or sound.
bool ShamanCommonCharacter::HitByBlow(const engine::RaycastHit& hit, float damage) {
    const engine::BoxCollider& collider = hit.Collider();
    bool struck = false;
    bool counts = false;
    bool found = false;
    if (CharacterEffects::StrikeEnemy(collider, FacingRight(), damage, found)) {
        counts = true;
        struck = found;
    } else if (collider.CompareTag("BROKEN_OBJECT")) {
        auto* lid = collider.GetGameObject().GetComponent<ShamanContactTargets::Breakable>();
        // A lid already broken, or a breakable of another kind, does not count, so the next ray is
        // still tried.
        if (lid != nullptr && !lid->IsBrokenNow() &&
            lid->BreakableKind() == ShamanContactTargets::Breakable::DropEntranceCave) {
            lid->DamageToObject(damage);
            struck = counts = true;
        }
    } else if (CharacterEffects::StrikeEgg(collider, damage)) {
        struck = counts = true;
    }
    if (struck) {
        CharacterEffects::SpawnHitBurst(hit.point);
        PlayCharacterFX(AudioManager::FX_SOUND::FX_Crush1);
    }
    return counts;
}

engine::Routine ShamanCommonCharacter::FireBullet() {
    // Blocks further throws until the delay below has passed. The early return must set it back
    // itself.
    _isFireBulletAble = false;
    engine::SpriteAnimator* animator = _thisSpriteAnimator.Get();
    if (animator == nullptr || !animator->IsPlaying("basic_attack2")) {
        engine::GameObject* bulletObject = PoolManager::Spawn("ShamanWeaponBulletTypeBone");
        auto* bullet = bulletObject != nullptr ? bulletObject->GetComponent<ShamanWeaponBulletType>() : nullptr;
        if (bullet == nullptr) {
            // Nothing to throw: no throw starts, so nothing is spent and the next press may try again.
            if (bulletObject != nullptr) PoolManager::Despawn(bulletObject);
            _isFireBulletAble = true;
            co_return;
        }
        // The throw runs while its clip plays; without the clip nothing would ever end it.
        _isFireBulletAction = animator != nullptr && animator->Play("basic_attack2");
        if (_isFireBulletAction) {
            animator->AnimationCompleted = [this](engine::SpriteAnimator&, const engine::SpriteClip&) {
                FireBulletAnimationCompleted();
            };
        }
        const engine::Vector3 position = Position();
        const engine::Sprite* sprite = _thisSprite.Get();
        const bool flipped = sprite != nullptr ? sprite->FlipX() : !FacingRight();
        const float x = flipped ? position.x - _spriteCenter.x : position.x + _spriteCenter.x;
        bulletObject->GetTransform().SetPosition({x, position.y + _spriteCenter.y, position.z - 0.0002f});
        // Running adds to the bullet's speed whichever way the character moves: 2.2 at rest, 3.7
        // at a move speed of 2 or -2.
        const float speed = _characterMoveSpeed == 0.0f ? 2.2f : 2.2f + 0.75f * std::fabs(_characterMoveSpeed);
        // Widens the movement limits by one sprite width on each side: limits -5 and 5 with width
        // 1 give -6 and 6.
        bullet->SetFlightBounds(_limitedLeftPositonX - _spriteSize.x, _limitedRightPositonX + _spriteSize.x);
        bullet->FireBulletAction(FireBulletDamage, speed, flipped);
        PlayCharacterFX(AudioManager::FX_SOUND::FX_Bullet1Swing);
        _bulletLaunched = true;
    }
    // The delay and the clip end independently, and Attack2Action needs both to be over. Without a
    // running throw clip, the next throw is possible after one frame.
    if (_isFireBulletAction) {
        co_await engine::WaitSeconds(FireBulletDelayTime);
    } else {
        co_await engine::NextFrame();
    }
    _isFireBulletAble = true;
}

// Ends only the clip's part of the throw; _isFireBulletAble stays false if the delay is longer
// than the clip.
void ShamanCommonCharacter::FireBulletAnimationCompleted() {
    ShowMovementStateClip();
    _isFireBulletAction = false;
}
