#pragma once

// Base of every stage object and enemy. The pattern set, the character and the game manager drive
// any of them through these virtual operations without knowing the class; later folders add the
// classes. A subclass that overrides Awake calls PatternObject::Awake first.

#include <optional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

namespace engine {
class BoxCollider;
class Drawable;
class GameObject;
class Sprite;
class SpriteAnimator;
class Transform;
}  // namespace engine

class PatternObject : public engine::Component {
public:
    enum class PatternObjectType {
        NONE = 0,
        GROUND = 1,
        PLATFORM1 = 2,
        PLATFORM2 = 3,
        PLATFORM3 = 4,
        PLATFORM_CEILING = 5,
        GROUND_MOVE_H = 6,
        GROUND_MOVE_V = 7,
        PLATFORM_MOVE_H = 8,
        PLATFORM_MOVE_V = 9,
        FILL_TILE = 10,
        MASK_TILE = 11,
        PLATFORM_SINKEN = 12,
        DONT_BUBBLE = 13,
        STATIC_TRAP = 14,
        BROKEN_TRAP = 15,
        EXPLOSION_TRAP = 16,
        DAMAGED_TRAP = 17,
        SIGNS_OBJECT = 18,
        POINT_OBJECT = 19,
        GATE_OBJECT = 20,
        USEFUL = 21,
        SPRING = 22,
        ENEMY_MOVE = 23,
        ENEMY_BOUND = 24,
        ENEMY_ELEVATOR = 25,
        ENEMY_THROW = 26,
        ENEMY_BOSS = 27,
        ENEMY_GHOST = 28,
        ITEM = 29,
        COIN = 30,
        FOOD = 31,
        COLLECTIONS = 32,
        SPECIAL_COLLECTIONS = 33,
        KEY_COLLECTIONS = 34,
        INFORMATION = 35,
        BUBBLE_ITEM = 36,
    };

    // Raised by the object about itself; the pattern set that holds it listens.
    engine::Event<PatternObject*, int> PatternObjectStateEvent;

    // Template data.
    PatternObjectType patternObjectType = PatternObjectType::NONE;

    // Half the width and height, and the centre, of the sprite's untrimmed bounds; zero without one.
    engine::Vector2 SpriteSize() const { return _spriteSize; }
    engine::Vector2 SpriteCenter() const { return _spriteCenter; }

    engine::GameObject* ThisGameObject() const { return _thisGameObject.Get(); }
    engine::Transform* ThisTransform() const;
    engine::BoxCollider* ThisCollider() const { return _thisCollider.Get(); }
    engine::Drawable* ThisRenderer() const { return _thisRenderer.Get(); }
    engine::Sprite* ThisSprite() const { return _thisSprite.Get(); }
    engine::SpriteAnimator* ThisSpriteAnimator() const { return _thisSpriteAnimator.Get(); }

    // Ground, platforms, ceilings, fill tiles and sinking platforms: what gives a set its extent.
    bool IsTerrain() const;

    virtual void FrameUpdate(float deltaTime, engine::Vector3 characterPosition);
    virtual void OnPatternObjectVisible() {}
    virtual void OnPatternObjectInvisible() {}
    virtual void OnPatternObjectRevive() {}
    virtual void SetActivePatternObject(bool isActivePatternObject);
    virtual void ResetPatternObject(float settingValue);
    virtual void DestroyPatternObject(int destroyType);
    virtual void CrashPatternObject(int crashType);
    virtual void ClashPatternObject(int clashType);
    virtual void StartPatternObject() {}
    virtual void StopPatternObject() {}
    virtual void AnimationPaly() {}
    virtual void AnimationStop() {}
    virtual void AnimationPause() {}
    virtual void AnimationResume() {}

    // What the pattern set asks of a class without naming it:
    // whether showing the set again, while this object is switched off, calls OnPatternObjectRevive;
    virtual bool RevivesWithItsSet() const { return false; }
    // whether it is one of the stage's achievement elements (by kind unless a class says otherwise);
    virtual bool IsAchievementElement() const;
    // the first-hop direction of the pick-ups it drops, when it chooses its own (the hidden egg).
    virtual std::optional<int> DropItemDirection() const { return std::nullopt; }

protected:
    void Awake() override;

    engine::Vector2 _spriteSize;
    engine::Vector2 _spriteCenter;
    bool _isAlreadyWorking = false;

private:
    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Handle<engine::BoxCollider> _thisCollider;
    engine::Handle<engine::Drawable> _thisRenderer;
    engine::Handle<engine::Sprite> _thisSprite;
    engine::Handle<engine::SpriteAnimator> _thisSpriteAnimator;
};

template <>
struct engine::EnumMembers<PatternObject::PatternObjectType>
    : engine::ContiguousEnumMembers<PatternObject::PatternObjectType, PatternObject::PatternObjectType::NONE,
                                    PatternObject::PatternObjectType::BUBBLE_ITEM> {};
