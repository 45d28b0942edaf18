#include "stage/KZDropObject.h"

#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"

void KZDropObject::Awake() {
    KZPoolGameObject::Awake();
    engine::GameObject& object = GetGameObject();
    _thisCollider = object.GetComponent<engine::BoxCollider>();
    _thisRenderer = object.GetComponent<engine::Drawable>();
    _thisSprite = object.GetComponent<engine::Sprite>();
    _thisSpriteAnimator = object.GetComponent<engine::SpriteAnimator>();
    if (engine::Sprite* sprite = _thisSprite.Get()) {
        engine::Bounds bounds = sprite->GetUntrimmedBounds();
        _spriteSize = {bounds.extents.x, bounds.extents.y};
        _spriteCenter = {bounds.center.x, bounds.center.y};
    }
}

void KZDropObject::SetActiveDropObject(bool isActiveDropObject) {
    GetGameObject().SetActive(isActiveDropObject);
}

void KZDropObject::ResetDropObject(engine::Vector3 createPosition, int createDirection) {
    (void)createPosition;
    (void)createDirection;
}
