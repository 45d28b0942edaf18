#pragma once

// A pooled object with a sprite that knows how much of the world the main camera shows and how big
// its picture is, trimmed and untrimmed. DestroySpriteObject(0) gives it back to its pool.

#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"
#include "stage/KZPoolGameObject.h"

namespace engine {
class Sprite;
}  // namespace engine

class KZPoolSpriteObject : public KZPoolGameObject {
public:
    virtual void DestroySpriteObject(int destroyType);

    // The main camera's view in world units when the object was made; zero without a main camera.
    float WorldScreenHeight() const { return _worldScreenHeight; }
    float WorldScreenWidth() const { return _worldScreenWidth; }
    // Half extents and centres of the picture, untrimmed and trimmed; zero without a sprite.
    engine::Vector2 SpriteSize() const { return _spriteSize; }
    engine::Vector2 SpriteCenter() const { return _spriteCenter; }
    engine::Vector2 SpriteTrimmedSize() const { return _spriteTrimmedSize; }
    engine::Vector2 SpriteTrimmedCenter() const { return _spriteTrimmedCenter; }

protected:
    void Awake() override;

    engine::Handle<engine::Sprite> _thisSprite;
    float _worldScreenHeight = 0.0f;
    float _worldScreenWidth = 0.0f;
    engine::Vector2 _spriteSize;
    engine::Vector2 _spriteCenter;
    engine::Vector2 _spriteTrimmedSize;
    engine::Vector2 _spriteTrimmedCenter;
};
