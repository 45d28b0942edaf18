/*
 * Caches the object's components in Awake, sorts kinds into terrain and achievement elements, and
 * gives the virtual operations mild defaults. Updating, resetting, crashing and clashing do
 * nothing until a subclass overrides them, while destroying merely switches the object off.
 */
#include "stage/PatternObject.h"

#include "engine/kernel/GameObject.h"
#include "stage/StageObjectLinks.h"

void PatternObject::Awake() {
    _thisGameObject = &GetGameObject();
    StageObjectLinks{_thisCollider, _thisRenderer, _thisSprite, _thisSpriteAnimator, _spriteSize, _spriteCenter}.CacheFrom(
        GetGameObject());
}

engine::Transform* PatternObject::ThisTransform() const {
    engine::GameObject* object = _thisGameObject.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
}

// PatternObjectSet measures its size from these kinds alone. The moving grounds and platforms are
// left out, so they never stretch a set.
bool PatternObject::IsTerrain() const {
    switch (patternObjectType) {
        case PatternObjectType::GROUND:
        case PatternObjectType::PLATFORM1:
        case PatternObjectType::PLATFORM2:
        case PatternObjectType::PLATFORM3:
        case PatternObjectType::PLATFORM_CEILING:
        case PatternObjectType::FILL_TILE:
        case PatternObjectType::PLATFORM_SINKEN:
            return true;
        default:
            return false;
    }
}

// Each object that answers true adds one to the stage total when its set collects it, so a change
// here changes that total.
bool PatternObject::IsAchievementElement() const {
    switch (patternObjectType) {
        case PatternObjectType::ENEMY_MOVE:
        case PatternObjectType::ENEMY_THROW:
        case PatternObjectType::ENEMY_BOSS:
        case PatternObjectType::ITEM:
        case PatternObjectType::COIN:
        case PatternObjectType::FOOD:
        case PatternObjectType::COLLECTIONS:
        case PatternObjectType::KEY_COLLECTIONS:
            return true;
        default:
            return false;
    }
}

void PatternObject::FrameUpdate(float deltaTime, engine::Vector3 characterPosition) {
    (void)deltaTime;
    (void)characterPosition;
}

void PatternObject::SetActivePatternObject(bool isActivePatternObject) {
    GetGameObject().SetActive(isActivePatternObject);
}

void PatternObject::ResetPatternObject(float settingValue) {
    (void)settingValue;
}

// Code 0 goes through the virtual SetActivePatternObject, so a subclass's override of that also
// applies here.
void PatternObject::DestroyPatternObject(int destroyType) {
    if (destroyType == 0) SetActivePatternObject(false);
}

void PatternObject::CrashPatternObject(int crashType) {
    (void)crashType;
}

void PatternObject::ClashPatternObject(int clashType) {
    (void)clashType;
}
