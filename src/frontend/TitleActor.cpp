/*
 * Moves a sprite across the screen with one routine per state, each handing over to the next.
 * Awake measures the sprite and the view, which fixes the edge distance that later placements use.
 * InitActor then starts the idle routine, and a state routine has to be running for an OrderRun to
 * take effect, because an order only writes fields.
 */
#include "frontend/TitleActor.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"

engine::Transform& TitleActor::ThisTransform() const {
    return GetTransform();
}

bool TitleActor::IsMirrored() const {
    const engine::Sprite* sprite = _thisSprite.Get();
    return sprite != nullptr && sprite->FlipX();
}

void TitleActor::Awake() {
    engine::GameObject& self = GetGameObject();
    _thisSprite = self.GetComponent<engine::Sprite>();
    _animator = self.GetComponent<engine::SpriteAnimator>();
    if (engine::Camera* camera = engine::Camera::Main()) _screenSize = camera->WorldViewSize();
    if (engine::Sprite* sprite = _thisSprite.Get()) {
        const engine::Bounds bounds = sprite->GetUntrimmedBounds();
        _spriteSize = {bounds.extents.x, bounds.extents.y};
        _spriteCenter = {bounds.center.x, bounds.center.y};
    }
    // Waits out of sight past the left edge until the movie starts.
    MoveToX(-EdgeDistance());
}

void TitleActor::InitActor(bool moveToRight) {
    StopAllRoutines();
    MoveToX(moveToRight ? -EdgeDistance() : EdgeDistance());
    _state = IdleState;
    StartStateRoutine(IdleState);
}

void TitleActor::OrderRun(int state, bool toRight) {
    _direction = toRight ? RightDirection : LeftDirection;
    if (engine::Sprite* sprite = _thisSprite.Get()) sprite->SetFlipX(!toRight);
    _moveSpeed = toRight ? 1.0f : -1.0f;
    _state = state;
}

void TitleActor::StartStateRoutine(int state) {
    // An inactive object gets no routine, so orders given to it are stored but not carried out.
    if (!GetGameObject().ActiveInHierarchy()) return;
    StartRoutine(StateName(state), StateRoutine(state));
}

void TitleActor::PlayClip(int state) {
    engine::SpriteAnimator* animator = _animator.Get();
    if (animator == nullptr) return;
    const std::string clip = ClipName(state);
    if (!animator->IsPlaying(clip)) animator->Play(clip);
}

void TitleActor::MoveToX(float x) {
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.Position();
    position.x = x;
    transform.SetPosition(position);
}

engine::Routine TitleActor::StateRoutine(int state) {
    PlayClip(state);
    const int sign = RunSign(state);
    // A run begins at its own edge wherever the actor stood; idling leaves it in place.
    if (sign != 0) MoveToX(sign > 0 ? -EdgeDistance() : EdgeDistance());
    while (true) {
        co_await engine::NextFrame();
        if (_state != state) {
            StartStateRoutine(_state);
            co_return;
        }
        if (sign == 0) continue;
        engine::Transform& transform = GetTransform();
        transform.Translate({engine::Time::DeltaTime() * _moveSpeed, 0.0f, 0.0f});
        const float x = transform.Position().x;
        // With a half width of 1 and a view 10 wide, the edge is 2 x 1 + 0.5 x 10 = 7, so a right
        // run goes from -7 until x passes 7. The edge tested follows the state's sign but the
        // movement follows _moveSpeed, so both must point the same way for a run to end.
        if ((sign > 0 && x > EdgeDistance()) || (sign < 0 && x < -EdgeDistance())) _state = IdleState;
    }
}
