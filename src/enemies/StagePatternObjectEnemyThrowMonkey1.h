#pragma once

#include "enemies/StagePatternObjectEnemyThrow.h"

// The thrower of balance type 4001: its clips, the walking probes and the throw on the attack clip's
// event.
class StagePatternObjectEnemyThrowMonkey1 : public StagePatternObjectEnemyThrow {
public:
    static constexpr float CannonMinSpeed = 1.5f;
    static constexpr float CannonMaxSpeed = 2.5f;
    static constexpr float GunMinSpeed = 2.0f;
    static constexpr float GunMaxSpeed = 2.5f;

    virtual int BalanceType() const { return MonkeyThrow1BalanceType; }
    // How far below the sprite's centre height the straight coconut leaves the hand.
    virtual float GunHeightOffset() const { return 0.0f; }

    void FrameUpdate(float deltaTime, engine::Vector3 characterPosition) override;
    void ResetPatternObject(float settingValue) override { ResetWithBalanceType(BalanceType(), settingValue); }

    void SetObjectIdleAnimation() override { PlayKindClip("_idle"); }
    void SetObjectIdle() override { RecordState(StateMachine::Down); }
    void SetObjectWaitAnimation() override { PlayKindClip("_idle"); }
    void SetObjectRunAnimation() override { PlayKindClip("_move"); }
    void SetObjectAttack1Animation() override { FireBullet(); }
    void SetObjectAttackDoneAnimation() override { PlayKindClip("_idle"); }
    void SetObjectCrash1Animation() override { PlayKindClip("_crash"); }
    void SetObjectCrash2Animation() override { PlayKindClip("_crash"); }
    void SetObjectDeadAnimation() override { PlayKindClip("_dead"); }
    void SetObjectDead() override { StagePatternObjectEnemyThrow::SetObjectDead(); }

    bool CheckGround() override { return WalkingGroundProbe(); }
    bool CheckFrontClashObject() override { return WalkingFrontWallProbe(); }
    bool CheckBackClashObject() override { return WalkingBackWallProbe(); }

    // Starts the attack clip with the throw on its event and the attack's end at its completion.
    void FireBullet();
    void FireBulletAnimationCompleted(engine::SpriteAnimator& animator, const engine::SpriteClip& clip);
    void FireBulletAnimationEventTriggered(engine::SpriteAnimator& animator, const engine::SpriteClip& clip,
                                           int frameNum);
};
