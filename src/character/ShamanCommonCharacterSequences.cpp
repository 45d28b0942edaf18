// The scripted sequences: the stage start, the appearances after a section change, the ways out
// through entrances, the underground drop and jump, the deaths, the revive and the stage end. They
// read no input and apply no gravity of the play.

#include <algorithm>

#include "character/CharacterSound.h"
#include "character/ShamanCharacterCodes.h"
#include "character/ShamanCommonCharacter.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"

using CharacterState = ShamanCommonCharacter::CharacterState;
using CharacterDirectionType = ShamanCommonCharacter::CharacterDirectionType;

namespace {

// Used in two units: WalkAppearToMode and ComeOutWalk take it as distance per second, while Ready
// and GameSuccess take it as the share of the path per second, so their walks last 1 / 0.5 = 2
// seconds whatever the distance.
constexpr float WalkSpeed = 0.5f;

float FrameTime() {
    return engine::Time::DeltaTime();
}

// Alpha of a one-second fade after `elapsed` seconds.
float FadeIn(double elapsed) {
    // The clamp gives exactly 1.0 from one second on (1.3 becomes 1.0), which is what lets the
    // fades test their end with == 1.0f, or == 0.0f after subtracting from 1.
    return static_cast<float>(std::clamp(elapsed, 0.0, 1.0));
}

}  // namespace

// Lies a whole _screenSize.y under the camera's position: with the camera at y 2 and a size of 3
// it is -1. Without a camera, height 0 stands in for the camera's. The result moves with the
// camera, so Dead2 asks again on each frame of its fall.
float ShamanCommonCharacter::BelowViewY() const {
    const engine::GameObject* camera = _mainCamera.Get();
    const float cameraY = camera != nullptr ? camera->GetTransform().Position().y : 0.0f;
    return cameraY - _screenSize.y;
}

// A routine stopped halfway cannot put its own flags back, so they are set here by hand, with
// firing allowed again. The two names must match the ones the attack routines were started under,
// or those would run on.
void ShamanCommonCharacter::ForceAttacksIdle() {
    _isFireBulletAction = false;
    _isFireBulletAble = true;
    _isBlowAttackAction = false;
    _blowAttackCount = 0;
    StopRoutine("FireBullet");
    StopRoutine("BlowAttack");
}

// Plays the stage entry chosen by `motion`: 1 walks to the saved position, 3 fades in, 0 just
// waits. Each way ends by raising ReadyDone and asking for the wait state; the loop then idles
// until HandedOver returns true.
engine::Routine ShamanCommonCharacter::Ready() {
    constexpr CharacterState own = CharacterState::Ready;
    SetDrawing(true);
    // Only 1 and 3 have motions of their own; any other entry waits like 0, so the ready state ends.
    const int motion = (_gameEntryMotionType == 1 || _gameEntryMotionType == 3) ? _gameEntryMotionType : 0;
    const engine::Vector3 start = Position();
    const engine::Vector3 end = _characterSavePosition;
    if (motion == 1) {
        ShowClip("basic_run");
    } else {
        ShowClip("basic_wait");
    }
    // Set before the first frame is awaited, so the fade starts from invisible although drawing is
    // already on.
    if (motion == 3) SetSpriteAlpha(0.0f);
    double elapsed = 0.0;
    bool done = false;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        // Without this guard a further frame in this state would raise ReadyDone a second time.
        if (done) continue;
        if (motion == 1) {
            elapsed += WalkSpeed * FrameTime();
            // `elapsed` is a share of the path here, not seconds. Start and end were taken before
            // the loop, so the pace stays even; reading the current position instead would slow
            // the walk down near its end.
            SetPosition(engine::Vector3::Lerp(start, end, static_cast<float>(elapsed)));
            done = Position() == end;
        } else if (motion == 3) {
            elapsed += FrameTime();
            SetSpriteAlpha(FadeIn(elapsed));
            done = SpriteAlpha() == 1.0f;
        } else {
            elapsed += FrameTime();
            done = elapsed >= 2.0;
        }
        if (done) {
            RaiseState(ShamanCharacterCodes::ReadyDone);
            SetCharacterStateWait();
        }
    }
}

// Puts the character at the target in full view and holds it for one second before the wait state.
// Placed is raised after position, drawing and alpha are set, so its handlers find the character
// already in its new place.
engine::Routine ShamanCommonCharacter::PlaceAppear() {
    constexpr CharacterState own = CharacterState::PlaceAppear;
    ShowClipCancellingAttacks("basic_wait");
    _characterMoveSpeed = 0.0f;
    SetPosition(_afterModeChangeTargetPosition);
    SetDrawing(true);
    SetSpriteAlpha(1.0f);
    RaiseState(ShamanCharacterCodes::Placed);
    double elapsed = 0.0;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        elapsed += FrameTime();
        if (elapsed >= 1.0) SetCharacterStateWait();
    }
}

// Same order as PlaceAppear, but the second is spent on a fade from alpha 0, and the wait state
// follows once alpha is exactly 1.
engine::Routine ShamanCommonCharacter::ComeOutEntranceFadeIn() {
    constexpr CharacterState own = CharacterState::ComeOutEntranceFadeIn;
    ShowClipCancellingAttacks("basic_wait");
    _characterMoveSpeed = 0.0f;
    SetPosition(_afterModeChangeTargetPosition);
    SetDrawing(true);
    SetSpriteAlpha(0.0f);
    RaiseState(ShamanCharacterCodes::Placed);
    double elapsed = 0.0;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        elapsed += FrameTime();
        SetSpriteAlpha(FadeIn(elapsed));
        if (SpriteAlpha() == 1.0f) SetCharacterStateWait();
    }
}

// Runs in two phases: half a second hidden at the target, then a short run that starts at full
// speed and brakes to a stop. `own` is passed in because the left and right variants are separate
// states sharing this body.
engine::Routine ShamanCommonCharacter::WalkAppearToMain(CharacterState own, CharacterDirectionType direction) {
    ShowClipCancellingAttacks("basic_run");
    _characterMoveSpeed = 0.0f;
    SetFacing(direction);
    // The character keeps its own z here; PlaceAppear and ComeOutEntranceFadeIn take the target's
    // z as well.
    SetPosition({_afterModeChangeTargetPosition.x, _afterModeChangeTargetPosition.y, Position().z});
    SetSpriteAlpha(1.0f);
    SetDrawing(false);
    RaiseState(ShamanCharacterCodes::Placed);
    double elapsed = 0.0;
    bool walking = false;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        if (!walking) {
            elapsed += FrameTime();
            if (elapsed >= 0.5) {
                _characterMoveSpeed =
                    direction == CharacterDirectionType::Left ? -_maxCharacterMoveSpeed : _maxCharacterMoveSpeed;
                SetDrawing(true);
                walking = true;
            }
            // Braking begins on the next frame, so the speed set above is not reduced in the frame
            // that sets it.
            continue;
        }
        // Brakes to a stop; the frame update moves the character and stops it at the limits.
        const float brake = 2.0f * FrameTime();
        // Speed drops by 2 per second, so a start at 1 stops after half a second. The max and min
        // keep it from changing sign: 0.03 with a brake of 0.04 becomes 0, not -0.01, and the test
        // for exactly 0 below can succeed.
        if (_characterMoveSpeed > 0.0f) {
            _characterMoveSpeed = std::max(0.0f, _characterMoveSpeed - brake);
        } else if (_characterMoveSpeed < 0.0f) {
            _characterMoveSpeed = std::min(0.0f, _characterMoveSpeed + brake);
        }
        if (_characterMoveSpeed == 0.0f) SetCharacterStateWait();
    }
}

// Walks in from three sprite widths beyond the limit on the side it comes from: with a left limit
// of -2 and a width of 0.2, a walk to the right starts at -2.6. Placed is raised at that starting
// point, before the walk.
engine::Routine ShamanCommonCharacter::WalkAppearToMode(CharacterState own, CharacterDirectionType direction) {
    const bool right = direction != CharacterDirectionType::Left;
    ShowClipCancellingAttacks("basic_run");
    _characterMoveSpeed = 0.0f;
    SetFacing(direction);
    const float startX =
        right ? _limitedLeftPositonX - 3.0f * _spriteSize.x : _limitedRightPositonX + 3.0f * _spriteSize.x;
    SetPosition({startX, _afterModeChangeTargetPosition.y, Position().z});
    SetSpriteAlpha(1.0f);
    SetDrawing(true);
    const float destination = _afterModeChangeTargetPosition.x;
    RaiseState(ShamanCharacterCodes::Placed);
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        // Moves the position directly while _characterMoveSpeed stays 0, so the frame update,
        // which stops the character at the limits, adds no movement of its own.
        MoveBy((right ? WalkSpeed : -WalkSpeed) * FrameTime(), 0.0f);
        const float x = Position().x;
        // The comparison allows for overshoot: the character stops up to one frame's step past the
        // destination and is not pulled back.
        if (right ? x >= destination : x <= destination) SetCharacterStateWait();
    }
}

// Sets visibility once and then holds. It neither reports nor picks a next state, so the state has
// to be changed from elsewhere to end it.
engine::Routine ShamanCommonCharacter::MomentEnterOrOut(CharacterState own, bool visible) {
    _characterMoveSpeed = 0.0f;
    SetDrawing(visible);
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
    }
}

// Fades out over one second, then also turns drawing off. It raises no report and stays in this
// state afterwards. Alpha is left at 0, which is why the appearances set alpha themselves before
// showing the character.
engine::Routine ShamanCommonCharacter::GoInEntranceFadeOut() {
    constexpr CharacterState own = CharacterState::GoInEntranceFadeOut;
    ShowClipCancellingAttacks("basic_wait");
    SetDrawing(true);
    _characterMoveSpeed = 0.0f;
    SetSpriteAlpha(1.0f);
    double elapsed = 0.0;
    bool done = false;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        if (done) continue;
        elapsed += FrameTime();
        SetSpriteAlpha(1.0f - FadeIn(elapsed));
        if (SpriteAlpha() == 0.0f) {
            SetDrawing(false);
            done = true;
        }
    }
}

// Mirror of WalkAppearToMode: walks from the current position to three sprite widths beyond the
// limit ahead, then hides. No report is raised, and the routine holds there until the state is
// changed.
engine::Routine ShamanCommonCharacter::ComeOutWalk(CharacterState own, CharacterDirectionType direction) {
    const bool right = direction != CharacterDirectionType::Left;
    ShowClipCancellingAttacks("basic_run");
    _characterMoveSpeed = 0.0f;
    SetFacing(direction);
    SetDrawing(true);
    const float destination =
        right ? _limitedRightPositonX + 3.0f * _spriteSize.x : _limitedLeftPositonX - 3.0f * _spriteSize.x;
    bool done = false;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        if (done) continue;
        MoveBy((right ? WalkSpeed : -WalkSpeed) * FrameTime(), 0.0f);
        const float x = Position().x;
        if (right ? x >= destination : x <= destination) {
            SetDrawing(false);
            done = true;
        }
    }
}

engine::Routine ShamanCommonCharacter::UndergroundDropEntree() {
    constexpr CharacterState own = CharacterState::UndergroundDropEntree;
    _characterMoveSpeed = 0.0f;
    SetDrawing(true);
    // The state changes at once, so this sequence is only a doorway into HighDown: the loop below
    // is there to let HandedOver see that the state is no longer `own`.
    SetState(CharacterState::HighDown);
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
    }
}

engine::Routine ShamanCommonCharacter::UndergroundJumpExit() {
    constexpr CharacterState own = CharacterState::UndergroundJumpExit;
    _characterMoveSpeed = 0.0f;
    ShowClipCancellingAttacks("basic_jump");
    const engine::Vector3 start = Position();
    // The height is absolute, not relative to the camera or the start: a _screenSize.y of 3 gives
    // y 1.2. Only y differs from the start, so the move is straight.
    const engine::Vector3 end = {start.x, 0.4f * _screenSize.y, start.z};
    bool arrived = false;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        if (arrived) continue;
        // Eases in: each frame covers a share of what is left.
        SetPosition(engine::Vector3::Lerp(Position(), end, 3.0f * FrameTime()));
        // At 60 frames a second each step covers 3 / 60 = 5% of what is left, so the approach
        // keeps slowing. Nothing is reported on arrival.
        arrived = Position() == end;
    }
}

// Shared tail of Dead1 and Dead3. `reported` makes the code go out once, though the loop keeps
// running in the state after that.
engine::Routine ShamanCommonCharacter::WaitThenReport(CharacterState own, double seconds, int code) {
    double elapsed = 0.0;
    bool reported = false;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        elapsed += FrameTime();
        if (!reported && elapsed >= seconds) {
            reported = true;
            RaiseState(code);
        }
    }
}

// An ordinary function, not a coroutine: its setup runs as soon as it is called, and the routine
// handed back is WaitThenReport's. Adding a co_await here would change that and rule out the plain
// return.
engine::Routine ShamanCommonCharacter::Dead1() {
    _characterMoveSpeed = 0.0f;
    if (ShowClip("basic_dead1")) PlayCharacterFX(AudioManager::FX_SOUND::FX_Dead1);
    SetDrawing(true);
    return WaitThenReport(CharacterState::Dead1, 1.5, ShamanCharacterCodes::DeathMotionDone);
}

// A death with a hop: up at JumpSpeed, then down until below the view, with no check for ground on
// the way. The speed is integrated here because the play's gravity does not run in the sequences.
engine::Routine ShamanCommonCharacter::Dead2() {
    constexpr CharacterState own = CharacterState::Dead2;
    constexpr float FallCap = -4.0f;
    _characterMoveSpeed = 0.0f;
    if (ShowClip("basic_dead2")) PlayCharacterFX(AudioManager::FX_SOUND::FX_Dead1);
    SetDrawing(true);
    engine::Vector3 position = Position();
    SetPosition({position.x, position.y, -1.0f});
    _jumpMoveDirection.y = JumpSpeed;
    bool rising = true;
    bool reported = false;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        if (reported) continue;
        const float dt = FrameTime();
        if (rising) {
            _jumpMoveDirection.y -= _gravity * dt;
            MoveBy(0.0f, _jumpMoveDirection.y * dt);
            // The top of the hop. Speed restarts from exactly 0, so the fall does not depend on
            // how far the last rising frame overshot.
            if (_jumpMoveDirection.y <= 0.0f) {
                _jumpMoveDirection.y = 0.0f;
                rising = false;
            }
            continue;
        }
        // The cap acts one frame late: from -3.9 a step of 0.2 gives -4.1 for that frame, and the
        // next one sets -4.
        if (_jumpMoveDirection.y > FallCap) {
            _jumpMoveDirection.y -= _gravity * dt;
        } else {
            _jumpMoveDirection.y = FallCap;
        }
        MoveBy(0.0f, _jumpMoveDirection.y * dt);
        if (Position().y <= BelowViewY()) {
            reported = true;
            RaiseState(ShamanCharacterCodes::DeathMotionDone);
        }
    }
}

engine::Routine ShamanCommonCharacter::Dead3() {
    PlayCharacterFX(AudioManager::FX_SOUND::FX_Cliff1);
    _characterMoveSpeed = 0.0f;
    SetDrawing(true);
    engine::Vector3 position = Position();
    SetPosition({position.x, BelowViewY(), position.z});
    return WaitThenReport(CharacterState::Dead3, 0.3, ShamanCharacterCodes::DeathMotionDone);
}

engine::Routine ShamanCommonCharacter::Revive() {
    constexpr CharacterState own = CharacterState::Revive;
    ForceAttacksIdle();
    // Lets go of the platform held from before the death, since the character is about to be moved
    // away from it.
    _stagePatternObjectPlatformMove.Reset();
    ShowClip("basic_wait");
    SetPosition(_characterSavePosition);
    SetFacing(CharacterDirectionType::Right);
    // Must follow SetPosition, as it reads the new position. The camera jumps there without
    // easing, 0.65 to the right: a save at x 2 puts it at 2.65. Its own z is kept.
    if (engine::GameObject* camera = _mainCamera.Get()) {
        engine::Transform& cameraTransform = camera->GetTransform();
        const engine::Vector3 at = Position();
        cameraTransform.SetPosition({at.x + 0.65f, at.y, cameraTransform.Position().z});
    }
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
    }
}

// Stops the character, passes speed 0 on to the listeners and holds; leaving this state is up to
// other code.
engine::Routine ShamanCommonCharacter::GameOver() {
    constexpr CharacterState own = CharacterState::GameOver;
    _characterMoveSpeed = 0.0f;
    RaiseSpeed(0.0f);
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
    }
}

// Counterpart of Ready for the stage end: walks to the end position or fades out. Unlike Ready it
// reports nothing when the motion is over and stays in its state.
engine::Routine ShamanCommonCharacter::GameSuccess() {
    constexpr CharacterState own = CharacterState::GameSuccess;
    _characterMoveSpeed = 0.0f;
    RaiseSpeed(0.0f);
    CancelAttacks();
    // Only 1 to 3 have motions of their own; any other end waits like 0.
    const int motion = _gameEndMotionType;
    const bool walks = motion == 1 || motion == 2;
    const bool fades = motion == 3;
    ShowClip(walks ? "basic_run" : "basic_wait");
    if (fades) SetSpriteAlpha(1.0f);
    const engine::Vector3 start = Position();
    const engine::Vector3 end = _characterEndPosition;
    double elapsed = 0.0;
    // With neither walk nor fade there is nothing to do per frame, so the loop starts out
    // finished.
    bool done = !walks && !fades;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        if (done) continue;
        if (walks) {
            elapsed += WalkSpeed * FrameTime();
            SetPosition(engine::Vector3::Lerp(start, end, static_cast<float>(elapsed)));
            done = Position() == end;
        } else {
            elapsed += FrameTime();
            SetSpriteAlpha(1.0f - FadeIn(elapsed));
            done = SpriteAlpha() == 0.0f;
        }
    }
}
