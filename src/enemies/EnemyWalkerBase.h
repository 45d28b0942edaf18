#pragma once

// What the walking and throwing families share on top of the stats block: the facing, the walking
// probes, the knock-back with its slide, the fall onto the ground, a show that keeps a knock-back or a
// death going and else drops the enemy, and the dying pause.

#include "enemies/EnemyFamilyBase.h"
#include "engine/kernel/Vector3.h"

class EnemyWalkerBase : public EnemyFamilyBase {
public:
    static constexpr int CrashTypeTowardPlusX = 21;
    static constexpr int CrashTypeTowardMinusX = 11;

    float EnemyMoveSpeed() const { return _enemyMoveSpeed; }
    float ObjectMoveSpeed() const { return _objectMoveSpeed; }
    void SetObjectMoveSpeed(float speed) {
        _objectMoveSpeed = speed;
        SetFacing(_enemyDirection);
    }
    // Whether the sprite is mirrored (the enemy faces left).
    bool IsMirrored() const { return _mirrored; }

    void OnPatternObjectVisible() override;

    virtual void SetObjectDown() {}
    virtual void SetObjectCrash1Animation() {}
    virtual void SetObjectCrash1() {}
    virtual void SetObjectCrash2Animation() {}
    virtual void SetObjectCrash2() {}
    virtual void SetObjectDeadAnimation() {}
    virtual void SetObjectDead() {}
    virtual bool CheckGround() { return false; }
    virtual bool CheckFrontClashObject() { return false; }
    virtual bool CheckBackClashObject() { return false; }

protected:
    enum class SlideEnd { Sliding, NoGround, Wall, Reached };

    // The kinds' probes.
    bool WalkingGroundProbe();
    bool WalkingFrontWallProbe();
    bool WalkingBackWallProbe();

    // Turns round: facing, mirroring and the sign of the walking speed together.
    void Reverse();
    void SetFacing(EnemyDirectionType direction);
    // Turns round at a ledge and steps back from it.
    void LedgeTurn();
    // A hit facing right or left: Crash1 when pushed the way the enemy faces, else Crash2.
    void KnockBack(int type);
    // How far a fresh knock-back slides the way the enemy faces.
    virtual float CrashForward() const = 0;

    // Adds the knock-backs' and the death's entry and the dying pause to the family base's.
    void EnterSharedState(int state, bool fresh) override;
    bool StepSharedState(int state, float deltaTime) override;
    // One frame of the knock-back slide; the slide is undone when it leaves the ground or meets a wall.
    SlideEnd StepSlide(float deltaTime);
    // One frame of the fall; true once on the ground. One that falls far below its base point is put
    // back there.
    bool StepFall(float deltaTime);

    float _enemyMoveSpeed = 0.0f;
    float _objectMoveSpeed = 0.0f;
    bool _mirrored = false;
    engine::Vector3 _moveStart;
    engine::Vector3 _moveEnd;

private:
    void EnterCrash(bool crash1, bool fresh);
    void EnterDead(bool fresh);
};
