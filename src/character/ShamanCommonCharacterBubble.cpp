// Bubble mode: wrapped in the shell the character floats up, sinks slowly, drifts under reduced
// control, bounces off bubble walls, gathers pick-ups with the shell and falls out of the bubble as
// soon as the shell touches anything else.

#include "character/CharacterSound.h"
#include "character/ShamanCharacterBubbleMode.h"
#include "character/ShamanCharacterCodes.h"
#include "character/ShamanCommonCharacter.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Sprite.h"

using CharacterState = ShamanCommonCharacter::CharacterState;

namespace {

// Walls with this tag are the one thing the three bubble probes react to, and the shell's contact
// handler passes over them, so hitting one turns the character round instead of ending the bubble.
constexpr const char* BubbleWallTag = "DONT_BUBBLE_TILE";

}  // namespace

// Routes the shell's contacts to ShamanCharacterBubbleModeTriggerEvent and then initializes the
// shell. Without a shell it does nothing, and the bubble state still runs because each use of the
// shell there tests for null.
void ShamanCommonCharacter::ConnectBubbleShell() {
    ShamanCharacterBubbleMode* shell = _shamanCharacterBubbleMode.Get();
    if (shell == nullptr) return;
    shell->ShamanCharacterBubbleModeTriggerEvent.Subscribe(this, &ShamanCommonCharacter::ShamanCharacterBubbleModeTriggerEvent);
    shell->InitializeBubbleMode();
}

// Works in parallel with BubbleMoveAction: that routine moves the character vertically, while this
// one watches for the end of the state, arms the shell and handles walls. They share
// _jumpMoveDirection and _isBubbleUp.
engine::Routine ShamanCommonCharacter::Bubble() {
    constexpr CharacterState own = CharacterState::Bubble;
    ShowClip("basic_run");
    // A copy left running would move the character a second time in each frame.
    StopRoutine("BubbleMoveAction");
    StartRoutine("BubbleMoveAction", BubbleMoveAction());
    double elapsed = 0.0;
    bool shellArmed = false;
    PlayCharacterFX(AudioManager::FX_SOUND::FX_BubbleClash1);
    if (ShamanCharacterBubbleMode* shell = _shamanCharacterBubbleMode.Get()) {
        shell->StartBubbleMode();
        shell->SetBubbleCollider(false);
    }
    RaiseState(ShamanCharacterCodes::BubbleModeOn);
    while (true) {
        co_await engine::NextFrame();
        // Tested first after each resume, so no probe moves the character once another state has
        // taken over. The cleanup lives here and not in the callers: whoever ends the bubble just
        // sets the state.
        if (_characterState != own) {
            _isBubbleUp = false;
            // The vertical movement has to end before the next state's routine starts, or both
            // would write _jumpMoveDirection and move the character.
            StopRoutine("BubbleMoveAction");
            if (ShamanCharacterBubbleMode* shell = _shamanCharacterBubbleMode.Get()) shell->StopBubbleMode();
            RaiseState(ShamanCharacterCodes::BubbleModeOff);
            StartStateRoutine(_characterState);
            co_return;
        }
        // The shell's collider waits half a second, so the flower just left does not burst it.
        if (!shellArmed) {
            // Frame times are summed until they reach the limit; with frames of 0.125 s the
            // collider comes on in the fourth.
            elapsed += engine::Time::DeltaTime();
            if (elapsed >= 0.5) {
                shellArmed = true;
                if (ShamanCharacterBubbleMode* shell = _shamanCharacterBubbleMode.Get()) shell->SetBubbleCollider(true);
            }
        }
        // Clearing the rise flag is enough to start the sinking, since BubbleMoveAction picks its
        // branch from it on every frame.
        if (CheckBubbleCeiling()) {
            _jumpMoveDirection.y = 0.0f;
            _isBubbleUp = false;
        }
        // The back is probed only when the front finds nothing, so one frame reverses the speed at
        // most once. Each bounce also halves it: 1.0 becomes -0.5, and the next bounce makes that
        // 0.25. The facing stays as it was.
        if (CheckBubbleFront() || CheckBubbleBack()) _characterMoveSpeed = -0.5f * _characterMoveSpeed;
    }
}

engine::Routine ShamanCommonCharacter::BubbleMoveAction() {
    // A quarter of the jump speed against a quarter of the gravity takes about as long to reach
    // the top as a full jump but rises only about a quarter as high.
    _jumpMoveDirection.y = 0.25f * JumpSpeed;
    _isBubbleUp = true;
    while (true) {
        co_await engine::NextFrame();
        const float dt = engine::Time::DeltaTime();
        if (_isBubbleUp) {
            _jumpMoveDirection.y -= 0.25f * _gravity * dt;
            MoveBy(0.0f, _jumpMoveDirection.y * dt);
            // The top of the rise. From the next frame on the character sinks at a constant rate
            // instead of accelerating.
            if (_jumpMoveDirection.y <= 0.0f) {
                _jumpMoveDirection.y = 0.0f;
                _isBubbleUp = false;
            }
        } else {
            // The field is set to the same speed the move uses: 0.5 units per second, or 0.01
            // units in a frame of 0.02 s.
            _jumpMoveDirection.y = -0.5f;
            MoveBy(0.0f, -0.5f * dt);
        }
    }
}

// Starting the routine afresh sets the upward speed again rather than adding to it, so quick
// repeated jumps in the bubble do not build up speed.
void ShamanCommonCharacter::RestartBubbleMove() {
    StopRoutine("BubbleMoveAction");
    StartRoutine("BubbleMoveAction", BubbleMoveAction());
}

void ShamanCommonCharacter::ShamanCharacterBubbleModeTriggerEvent(engine::BoxCollider* collider) {
    if (_characterState != CharacterState::Bubble || collider == nullptr) return;
    const std::string& tag = collider->Tag();
    if (tag == BubbleWallTag || tag == "INFORMATION_OBJECT" || tag == "DONT_MOVE_TILE") return;
    // CollectPickUp answers by tag, so a pick-up keeps the bubble intact even if its component is
    // missing.
    if (CollectPickUp(*collider)) return;
    PlayCharacterFX(AudioManager::FX_SOUND::FX_BubbleClash1);
    // This only requests the fall; the Bubble routine notices the new state and shuts the shell
    // down.
    DownAction();
}

// Casts upward from the height of the sprite's centre, first at the character's x and, only if
// that misses, at the edge it faces. A hit places the character below the wall.
bool ShamanCommonCharacter::CheckBubbleCeiling() {
    const float hx = _spriteSize.x;
    const float hy = _spriteSize.y;
    const engine::Sprite* sprite = _thisSprite.Get();
    const bool flipped = sprite != nullptr && sprite->FlipX();
    auto ray = [&](float originX, float gap) {
        bool hit = false;
        const engine::Vector3 position = Position();
        for (const engine::RaycastHit& wall : Cast({originX, position.y + _spriteCenter.y}, {0.0f, 1.0f}, 0.5f * hy)) {
            if (!wall.Collider().CompareTag(BubbleWallTag)) continue;
            const engine::Bounds bounds = wall.Collider().WorldBounds();
            engine::Vector3 moved = Position();
            // The gap leaves the sprite's top just short of the wall, out of reach of the next
            // ray. With the wall's underside at 9.5, a height of 1, a centre offset of 0 and a gap
            // of 0.03, y becomes 8.97.
            moved.y = bounds.center.y - bounds.extents.y - 0.5f * hy - _spriteCenter.y - gap;
            SetPosition(moved);
            hit = true;
        }
        return hit;
    };
    const float x = Position().x;
    if (ray(x, 0.03f)) return true;
    return ray(flipped ? x - 0.5f * hx : x + 0.5f * hx, 0.05f);
}

bool ShamanCommonCharacter::CheckBubbleFront() {
    return BubbleSideProbe(true);
}

bool ShamanCommonCharacter::CheckBubbleBack() {
    return BubbleSideProbe(false);
}

// Both probes start from the same point, at the sprite's lower edge on the side it faces. The
// front ray leads away from the sprite, the back ray returns through it and ends a tenth of the
// width beyond the middle.
bool ShamanCommonCharacter::BubbleSideProbe(bool front) {
    const float hx = _spriteSize.x;
    const float cx = _spriteCenter.x;
    const engine::Sprite* sprite = _thisSprite.Get();
    const bool flipped = sprite != nullptr && sprite->FlipX();
    const engine::Vector3 position = Position();
    const engine::Vector2 origin = {flipped ? position.x + cx - 0.5f * hx : position.x - cx + 0.5f * hx,
                                    position.y + _spriteCenter.y - 0.5f * _spriteSize.y};
    // Equality covers all four cases: the front of a flipped sprite and the back of an unflipped
    // one both look toward minus x.
    const bool towardMinusX = front == flipped;
    const float reach = front ? 0.75f : 0.6f;
    bool hit = false;
    for (const engine::RaycastHit& wall : Cast(origin, {towardMinusX ? -1.0f : 1.0f, 0.0f}, reach * hx)) {
        if (!wall.Collider().CompareTag(BubbleWallTag)) continue;
        const engine::Bounds bounds = wall.Collider().WorldBounds();
        const float wx = bounds.center.x;
        const float ex = bounds.extents.x;
        engine::Vector3 moved = Position();
        if (front) {
            // Front and back need opposite sides of the wall, and flipping swaps them again.
            // Unflipped, with the wall's left edge at 5, a width of 1 and a centre offset of 0,
            // the front case gives 5 - 0.75 - 0.03 = 4.22.
            moved.x = flipped ? wx + ex + reach * hx + cx + 0.03f : wx - ex - reach * hx - cx - 0.03f;
        } else {
            moved.x = flipped ? wx - ex - reach * hx + cx - 0.03f : wx + ex + reach * hx - cx + 0.03f;
        }
        SetPosition(moved);
        hit = true;
    }
    return hit;
}
