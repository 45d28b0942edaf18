#pragma once

// What the title movie's actors share: a sprite that runs across the screen along x and idles past
// the far edge. Each state has a routine named after it; setting a state only writes it, and the
// running routine notices the change at its next frame, starts the routine of the new state and
// ends. A run starts at its own start edge, E = 2 x half sprite width + half the screen width away
// from the middle, and ends in Idle past the other one.

#include <string>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Vector2.h"

namespace engine {
class Sprite;
class SpriteAnimator;
class Transform;
}  // namespace engine

class TitleActor : public engine::Component {
public:
    engine::Transform& ThisTransform() const;
    engine::Vector2 ScreenSize() const { return _screenSize; }
    engine::Vector2 SpriteSize() const { return _spriteSize; }
    engine::Vector2 SpriteCenter() const { return _spriteCenter; }
    // How far from the middle a run starts and ends.
    float EdgeDistance() const { return 2.0f * _spriteSize.x + 0.5f * _screenSize.x; }
    // Whether the sprite is mirrored (a left run).
    bool IsMirrored() const;

protected:
    static constexpr int IdleState = 0;
    // Directions as both actors number them: None 0, Right 1, Left 2.
    static constexpr int RightDirection = 1;
    static constexpr int LeftDirection = 2;

    void Awake() override;

    // Stops every state routine, puts the actor at its start edge and idles.
    void InitActor(bool moveToRight);
    // Orders a run: only the direction, the mirroring, the speed and the state are written.
    void OrderRun(int state, bool toRight);

    virtual std::string_view StateName(int state) const = 0;
    virtual std::string ClipName(int state) const = 0;
    // +1 for a run to the right, -1 for one to the left, 0 for idling.
    virtual int RunSign(int state) const = 0;

    int _state = IdleState;
    int _direction = RightDirection;
    float _moveSpeed = 0.0f;

private:
    engine::Routine StateRoutine(int state);
    void StartStateRoutine(int state);
    void PlayClip(int state);
    void MoveToX(float x);

    engine::Handle<engine::Sprite> _thisSprite;
    engine::Handle<engine::SpriteAnimator> _animator;
    engine::Vector2 _screenSize;
    engine::Vector2 _spriteSize;
    engine::Vector2 _spriteCenter;
};
