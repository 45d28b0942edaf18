/*
 * Gives drops their shared setup, with the pooled-object Awake run before the component fields are
 * filled, and default bodies for activation and for a positional reset that ignores its arguments.
 */
#include "stage/KZDropObject.h"

#include "engine/kernel/GameObject.h"
#include "stage/StageObjectLinks.h"

void KZDropObject::Awake() {
    KZPoolGameObject::Awake();
    StageObjectLinks{_thisCollider, _thisRenderer, _thisSprite, _thisSpriteAnimator, _spriteSize, _spriteCenter}.CacheFrom(
        GetGameObject());
}

void KZDropObject::SetActiveDropObject(bool isActiveDropObject) {
    GetGameObject().SetActive(isActiveDropObject);
}

void KZDropObject::ResetDropObject(engine::Vector3 createPosition, int createDirection) {
    (void)createPosition;
    (void)createDirection;
}
