/*
 * Measures the main camera's view and the sprite's bounds once, in Awake, so a later change of
 * camera or picture does not reach the stored sizes.
 */
#include "stage/KZPoolSpriteObject.h"

#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

void KZPoolSpriteObject::Awake() {
    // This override replaces the base version, so without the call the object, transform and pool
    // component would stay unset.
    KZPoolGameObject::Awake();
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::Vector2 view = camera->WorldViewSize();
        _worldScreenWidth = view.x;
        _worldScreenHeight = view.y;
    }
    _thisSprite = GetGameObject().GetComponent<engine::Sprite>();
    if (engine::Sprite* sprite = _thisSprite.Get()) {
        engine::Bounds untrimmed = sprite->GetUntrimmedBounds();
        engine::Bounds trimmed = sprite->GetBounds();
        _spriteSize = {untrimmed.extents.x, untrimmed.extents.y};
        _spriteCenter = {untrimmed.center.x, untrimmed.center.y};
        _spriteTrimmedSize = {trimmed.extents.x, trimmed.extents.y};
        _spriteTrimmedCenter = {trimmed.center.x, trimmed.center.y};
    }
}

void KZPoolSpriteObject::DestroySpriteObject(int destroyType) {
    DestroyGameObject(destroyType);
}
