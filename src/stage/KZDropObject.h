#pragma once

// Base of the dropped pick-ups: pooled objects that the pattern set spawns from drop codes and
// shows and hides with itself until they report 101 (gone).

#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "stage/KZPoolGameObject.h"

namespace engine {
class BoxCollider;
class Drawable;
class Sprite;
class SpriteAnimator;
}  // namespace engine

class KZDropObject : public KZPoolGameObject {
public:
    enum class DropObjectType {
        NONE = 0,
        ITEM = 1,
        COIN = 2,
        FOOD = 3,
        KEY = 4,
        QORA12 = 5,
        QORA13 = 6,
        QORA14 = 7,
        QORA15 = 8
    };

    // The first hop of a drop: straight up, up to the right, up to the left, or to either side at random.
    static constexpr int DropUp = 0;
    static constexpr int DropUpRight = 1;
    static constexpr int DropUpLeft = 2;
    static constexpr int DropEitherSide = 3;

    // The drop is gone (raised just before it returns to its pool).
    static constexpr int GoneState = 101;

    // The pattern set that spawned the drop listens.
    engine::Event<KZDropObject*, int> DropObjectEvent;

    // Template data; nothing reads it.
    DropObjectType dropObjectType = DropObjectType::NONE;

    engine::Vector2 SpriteSize() const { return _spriteSize; }
    engine::Vector2 SpriteCenter() const { return _spriteCenter; }

    virtual void OnDropObjectVisible() {}
    virtual void OnDropObjectInvisible() {}
    virtual void SetActiveDropObject(bool isActiveDropObject);
    virtual void ResetDropObject(float settingValue) { (void)settingValue; }
    virtual void ResetDropObject(engine::Vector3 createPosition, int createDirection);
    virtual void CrashDropObject(int crashType) { (void)crashType; }
    virtual void ClashDropObject(int clashType) { (void)clashType; }
    virtual void StartDropObject() {}
    virtual void StopDropObject() {}
    virtual void AnimationPaly() {}
    virtual void AnimationStop() {}
    virtual void AnimationPause() {}
    virtual void AnimationResume() {}

protected:
    void Awake() override;

    engine::Handle<engine::BoxCollider> _thisCollider;
    engine::Handle<engine::Drawable> _thisRenderer;
    engine::Handle<engine::Sprite> _thisSprite;
    engine::Handle<engine::SpriteAnimator> _thisSpriteAnimator;
    engine::Vector2 _spriteSize;
    engine::Vector2 _spriteCenter;
    bool _isAlreadyWorking = false;
    int _createDirection = 0;
};
