#pragma once

// The handles a stage object or a drop caches on its own object when it is created, and its
// sprite's extent: half the untrimmed size and the centre, both zero without a sprite.

#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"

namespace engine {
class BoxCollider;
class Drawable;
class GameObject;
class Sprite;
class SpriteAnimator;
}  // namespace engine

struct StageObjectLinks {
    engine::Handle<engine::BoxCollider>& collider;
    engine::Handle<engine::Drawable>& renderer;
    engine::Handle<engine::Sprite>& sprite;
    engine::Handle<engine::SpriteAnimator>& animator;
    engine::Vector2& spriteSize;
    engine::Vector2& spriteCenter;

    void CacheFrom(engine::GameObject& object);
};
