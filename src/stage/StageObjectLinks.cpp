/*
 * Looks up an object's components once and stores them through reference members, so the results
 * land directly in the owner's own fields.
 */
#include "stage/StageObjectLinks.h"

#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"

void StageObjectLinks::CacheFrom(engine::GameObject& object) {
    collider = object.GetComponent<engine::BoxCollider>();
    renderer = object.GetComponent<engine::Drawable>();
    sprite = object.GetComponent<engine::Sprite>();
    animator = object.GetComponent<engine::SpriteAnimator>();
    // Without a sprite both vectors keep the values the owner gave them.
    if (engine::Sprite* found = sprite.Get()) {
        engine::Bounds bounds = found->GetUntrimmedBounds();
        spriteSize = {bounds.extents.x, bounds.extents.y};
        spriteCenter = {bounds.center.x, bounds.center.y};
    }
}
