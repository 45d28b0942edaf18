// Standing, jumping, falling and the knock-back, with the ray probes that keep the character on the
// stage: ground, front, back and ceiling.

#include <string_view>

#include "character/CharacterSound.h"
#include "character/ShamanCharacterCodes.h"
#include "character/ShamanCommonCharacter.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactTargets.h"

using CharacterState = ShamanCommonCharacter::CharacterState;

namespace {

// A fall integrates with this step whenever a frame takes LongFrame seconds or more.
constexpr float LongFrame = 0.034f;
// The shorter step slows the fall in long frames but keeps it from skipping thin ground: at speed
// -7 a frame of 0.05 s would move 0.35 units, with this step about 0.12.
constexpr float FallStep = 0.01667f;
constexpr float KnockFallStep = 1.0f / 60.0f;
// Downward speeds are negative, so a speed greater than this is still below the cap.
constexpr float FallSpeedCap = -7.0f;

bool IsAnyOf(std::string_view tag, std::initializer_list<std::string_view> tags) {
    for (std::string_view candidate : tags) {
        if (tag == candidate) return true;
    }
    return false;
}

// Tags that carry the character without moving it. Springs are absent because GroundRay treats
// them separately.
bool StandsOn(std::string_view tag) {
    return IsAnyOf(tag,
                   {"GROUND", "PLATFORM1", "PLATFORM2", "PLATFORM3", "STATIC_OBJECT", "BROKEN_OBJECT", "GATE_OBJECT"});
}

bool RidesOn(std::string_view tag) {
    return IsAnyOf(tag, {"GROUND_MOVE_H", "PLATFORM_MOVE_H", "GROUND_MOVE_V", "PLATFORM_MOVE_V"});
}

// Fixed and moving platforms are missing on purpose of the probe's result: they do not stop
// sideways movement. Gates and breakable objects do, but SideProbe decides about them itself.
bool BlocksSideways(std::string_view tag) {
    return IsAnyOf(tag, {"GROUND", "GROUND_MOVE_H", "GROUND_MOVE_V", "STATIC_OBJECT", "BUBBLE_ITEM"});
}

// Platforms do not appear here, so a jump passes up through them and the character can land on
// top.
bool StopsRising(std::string_view tag) {
    return IsAnyOf(tag, {"GROUND", "STATIC_OBJECT", "GROUND_MOVE_H", "GROUND_MOVE_V", "GATE_OBJECT", "BUBBLE_ITEM"});
}

template <typename Target>
Target* TargetOn(const engine::BoxCollider& collider) {
    return collider.GetGameObject().GetComponent<Target>();
}

PatternObject* PatternObjectOn(const engine::BoxCollider& collider) {
    return collider.GetGameObject().GetComponent<PatternObject>();
}

float FallDeltaTime(float deltaTime, float longFrameStep) {
    return deltaTime >= LongFrame ? longFrameStep : deltaTime;
}

}  // namespace

// Does nothing but wait for the state to change. Like the routines below it asks HandedOver first
// after every frame, so a routine whose state is over makes no further move.
engine::Routine ShamanCommonCharacter::Hold(CharacterState own) {
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
    }
}

engine::Routine ShamanCommonCharacter::Standing(CharacterState own) {
    ShowMovementClip(own == CharacterState::Wait ? "basic_wait" : "basic_run");
    SetDrawing(true);
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        // CheckGround also settles the height and the side walls, so this call is needed even
        // while the ground is certain.
        if (!CheckGround()) SetState(CharacterState::Down);
    }
}

// Serves both jumps; they differ in starting speed and in the sound, which only the normal jump
// plays.
engine::Routine ShamanCommonCharacter::Rising(CharacterState own) {
    const bool high = own == CharacterState::HighJump;
    if (ShowMovementClip("basic_jump") && !high) PlayCharacterFX(AudioManager::FX_SOUND::FX_Jump1);
    _jumpMoveDirection.y = high ? HighJumpSpeed : JumpSpeed;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        // Tested before the step, and the step is then skipped, so the character is not pushed
        // into the ceiling it was just placed under.
        if (CheckCeiling()) {
            SetState(CharacterState::Down);
            continue;
        }
        const float dt = engine::Time::DeltaTime();
        _jumpMoveDirection.y -= _gravity * dt;
        MoveBy(0.0f, _jumpMoveDirection.y * dt);
        if (_jumpMoveDirection.y <= 0.0f) {
            SetState(CharacterState::Down);
        } else {
            // Called for its effects, pushing the character out of walls and stopping its speed;
            // the result is not needed.
            CheckFrontClashObject();
        }
    }
}

// Serves the normal and the high fall. The ground is tested before each step, so a landing frame
// keeps the height that Snap has set.
engine::Routine ShamanCommonCharacter::Falling(CharacterState own) {
    const bool high = own == CharacterState::HighDown;
    ShowMovementClip("basic_jumping");
    _jumpMoveDirection.y = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        const float dt = FallDeltaTime(engine::Time::DeltaTime(), FallStep);
        if (CheckGround()) {
            ShowMovementClip("basic_down");
            if (high) RaiseState(ShamanCharacterCodes::HighFallLanded);
            // Speed kept through the fall continues as a run; without any, the character stands.
            if (_characterMoveSpeed != 0.0f) {
                SetState(CharacterState::Run);
            } else {
                SetCharacterStateWait();
            }
            continue;
        }
        // The cap applies after the step, so the speed may pass it for one frame.
        if (high || _jumpMoveDirection.y > FallSpeedCap) {
            _jumpMoveDirection.y -= _gravity * dt;
        } else {
            _jumpMoveDirection.y = FallSpeedCap;
        }
        MoveBy(0.0f, _jumpMoveDirection.y * dt);
    }
}

// Throws the character along a short straight line, then passes to the fall. It ends early at an
// obstacle.
engine::Routine ShamanCommonCharacter::Knock(CharacterState own) {
    if (ShowMovementClip("basic_crash1")) PlayCharacterFX(AudioManager::FX_SOUND::FX_Damaged1);
    const bool right = FacingRight();
    float distance = 0.0f;
    // Crash1 goes the way the character faces, over the distance set at the contact; Crash2 goes
    // back a fixed 0.2. Facing right at x 3, Crash2 ends at 2.8. The speed left for the landing
    // has the same direction.
    if (own == CharacterState::Crash1) {
        distance = right ? _clashDamagedTrapSize : -_clashDamagedTrapSize;
        _characterMoveSpeed = right ? 0.7f : -0.7f;
    } else {
        distance = right ? -0.2f : 0.2f;
        _characterMoveSpeed = right ? -0.7f : 0.7f;
    }
    const engine::Vector3 start = Position();
    const engine::Vector3 end = {start.x + distance, start.y + 0.05f, start.z};
    double t = 0.0;
    bool done = false;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        // The next state is already requested; moving on would pull the character back onto the
        // line.
        if (done) continue;
        // Asked before the step because each step sets the position from start and end, which
        // would undo the push out of the wall.
        if (CheckFrontClashObject()) {
            SetCharacterStateCrash1AfterDown();
            done = true;
            continue;
        }
        // The factor 4 lets t reach 1 after a quarter of a second.
        t += 4.0 * engine::Time::DeltaTime();
        SetPosition(engine::Vector3::Lerp(start, end, static_cast<float>(t)));
        if (Position() == end) {
            SetCharacterStateCrash1AfterDown();
            done = true;
        }
    }
}

// The fall after a knock-back. It works like the capped Falling, but leftover speed leads to
// Crash1AfterRun instead of a normal run.
engine::Routine ShamanCommonCharacter::Crash1AfterDown() {
    constexpr CharacterState own = CharacterState::Crash1AfterDown;
    ShowMovementClip("basic_jumping");
    _jumpMoveDirection.y = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        const float dt = FallDeltaTime(engine::Time::DeltaTime(), KnockFallStep);
        if (CheckGround()) {
            ShowMovementClip("basic_down");
            if (_characterMoveSpeed != 0.0f) {
                SetCharacterStateCrash1AfterRun();
            } else {
                SetCharacterStateWait();
            }
            continue;
        }
        if (_jumpMoveDirection.y > FallSpeedCap) {
            _jumpMoveDirection.y -= _gravity * dt;
        } else {
            _jumpMoveDirection.y = FallSpeedCap;
        }
        MoveBy(0.0f, _jumpMoveDirection.y * dt);
    }
}

// Lets the knock-back speed run out on the ground: 0.7 at 4 units per second lasts about 0.18 s.
// Losing the ground on the way starts a normal fall.
engine::Routine ShamanCommonCharacter::Crash1AfterRun() {
    constexpr CharacterState own = CharacterState::Crash1AfterRun;
    ShowMovementClip("basic_run");
    while (true) {
        co_await engine::NextFrame();
        if (HandedOver(own)) co_return;
        if (CheckGround()) {
            DecaySpeed(engine::Time::DeltaTime());
            if (_characterMoveSpeed == 0.0f) SetCharacterStateWait();
        } else {
            SetState(CharacterState::Down);
        }
    }
}

// Without an engine the list is empty, so every probe built on it reports that nothing was hit.
engine::RaycastHitList ShamanCommonCharacter::Cast(engine::Vector2 origin, engine::Vector2 direction,
                                                   float length) const {
    engine::Engine* engine = GetEngine();
    if (engine == nullptr) return {};
    return engine::PhysicsWorld::Of(*engine).Raycasts(origin, direction, length);
}

void ShamanCommonCharacter::Snap(const engine::BoxCollider& collider) {
    engine::Bounds bounds = collider.WorldBounds();
    engine::Vector3 position = Position();
    // Puts the ray's origin exactly one sprite height above the surface. With the top at 1.5,
    // height 0.8 and centre offset 0.1, y becomes 2.2 and the origin 2.3; a ray of 0.82 then ends
    // at 1.48 and finds the same ground next frame.
    position.y = bounds.center.y + bounds.extents.y + _spriteSize.y - _spriteCenter.y;
    SetPosition(position);
}

// Settles the side walls first, since they may shift x, and only then looks for ground. The second
// ray, at the edge the character faces, holds it up when its middle is already past a ledge.
bool ShamanCommonCharacter::CheckGround() {
    CheckFrontClashObject();
    bool grounded = false;
    bool touchedMovingPlatform = false;
    const float x = Position().x;
    GroundRay(x, grounded, touchedMovingPlatform);
    if (!grounded) {
        GroundRay(FacingRight() ? x + 0.5f * _spriteSize.x : x - 0.5f * _spriteSize.x, grounded, touchedMovingPlatform);
    }
    // Once no ray meets a moving platform the ride ends, so the character is no longer tied to one
    // it has left.
    if (_stagePatternObjectPlatformMove && !touchedMovingPlatform) _stagePatternObjectPlatformMove.Reset();
    return grounded;
}

// The two flags are only ever set, never cleared, so the caller starts them as false and can pass
// them through both rays.
void ShamanCommonCharacter::GroundRay(float originX, bool& grounded, bool& touchedMovingPlatform) {
    const float originY = Position().y + _spriteCenter.y;
    for (const engine::RaycastHit& hit : Cast({originX, originY}, {0.0f, -1.0f}, _spriteSize.y + 0.02f)) {
        const engine::BoxCollider& collider = hit.Collider();
        const std::string& tag = collider.Tag();
        if (StandsOn(tag)) {
            Snap(collider);
            grounded = true;
        } else if (RidesOn(tag)) {
            // A moving ground without its platform still carries the character, only without the ride.
            auto* platform = TargetOn<ShamanContactTargets::MovingPlatform>(collider);
            Snap(collider);
            grounded = true;
            if (platform != nullptr) {
                // The offset is taken on landing; while riding, the frame update keeps it (see there).
                auto* landedOn = dynamic_cast<PatternObject*>(platform);
                // Taking the offset anew in every frame would overwrite the one the ride depends
                // on, so it is done only when the platform changes.
                if (_stagePatternObjectPlatformMove.Get() != landedOn) {
                    _stagePatternObjectPlatformMove = landedOn;
                    platform->SetGapPosition(Position().x);
                }
                touchedMovingPlatform = true;
            }
        } else if (tag == "SPRING_OBJECT" &&
                   (_characterState == CharacterState::Down || _characterState == CharacterState::HighDown)) {
            auto* spring = TargetOn<ShamanContactTargets::Spring>(collider);
            if (spring == nullptr) continue;
            Snap(collider);
            const int kind = spring->SpringKind();
            if (kind == ShamanContactTargets::Spring::SmallSpring) {
                spring->StartSpringAction();
                SpringHighJumpAction();
                PlayCharacterFX(AudioManager::FX_SOUND::FX_SpringJump1);
            } else if (kind == ShamanContactTargets::Spring::ExitCaveSpring) {
                spring->StartSpringAction();
                GetInfoEntranceMode(dynamic_cast<PatternObject*>(spring), ShamanCharacterCodes::ExitCaveSpring);
                PlayCharacterFX(AudioManager::FX_SOUND::FX_SpringJump1);
            }
        }
    }
}

// The back is probed only if the front found nothing, so the character is not pushed from both
// sides in one call.
bool ShamanCommonCharacter::CheckFrontClashObject() {
    return SideProbe(true) || CheckBackClashObject();
}

bool ShamanCommonCharacter::CheckBackClashObject() {
    return SideProbe(false);
}

// Besides answering whether something was met, it pushes the character out, stops its speed,
// reports gates and can end a knock-back. Callers that drop the result still depend on these
// effects.
bool ShamanCommonCharacter::SideProbe(bool front) {
    const bool right = FacingRight();
    const engine::Vector3 position = Position();
    const float sX = _spriteSize.x;
    const float cX = _spriteCenter.x;
    const engine::Vector2 origin = {right ? position.x - cX + 0.5f * sX : position.x + cX - 0.5f * sX,
                                    position.y + _spriteCenter.y - 0.5f * _spriteSize.y};
    // True for the front when facing right and for the back when facing left.
    const bool towardPlusX = front == right;
    const float reach = front ? 0.75f : 0.6f;
    // Taken once before the loop, so a state change caused by one hit does not alter how the next
    // is treated.
    const bool inKnock = _characterState == CharacterState::Crash1 || _characterState == CharacterState::Crash2;
    bool counted = false;
    for (const engine::RaycastHit& hit : Cast(origin, {towardPlusX ? 1.0f : -1.0f, 0.0f}, reach * sX)) {
        const engine::BoxCollider& collider = hit.Collider();
        const std::string& tag = collider.Tag();
        bool block = BlocksSideways(tag);
        if (tag == "GATE_OBJECT") {
            // A gate blocks on both sides but is reported only when the character faces it.
            if (front) {
                if (PatternObject* gate = PatternObjectOn(collider)) {
                    ReportContact(gate, ShamanCharacterCodes::Gate);
                }
            }
            block = true;
        } else if (tag == "BROKEN_OBJECT") {
            auto* breakable = TargetOn<ShamanContactTargets::Breakable>(collider);
            if (breakable == nullptr) continue;
            if (inKnock) SetCharacterStateCrash1AfterDown();
            // Whole objects block like a wall. Broken ones let the character through, and except
            // for the cave lid they do not count as a contact.
            if (!breakable->IsBrokenNow()) {
                block = true;
            } else if (breakable->BreakableKind() == ShamanContactTargets::Breakable::DropEntranceCave) {
                // The opened cave lid: the way down, not a wall.
                GetInfoEntranceMode(dynamic_cast<PatternObject*>(breakable), ShamanCharacterCodes::EntranceDrop);
                counted = true;
            }
        }
        if (!block) continue;
        _characterMoveSpeed = 0.0f;
        if (inKnock) SetCharacterStateCrash1AfterDown();
        const engine::Bounds bounds = collider.WorldBounds();
        const float left = bounds.center.x - bounds.extents.x;
        const float rightEdge = bounds.center.x + bounds.extents.x;
        engine::Vector3 pushed = Position();
        if (front) {
            // The distance to the edge equals the ray's reach plus the centre offset. Facing
            // right, with the edge at 5, width 0.8 and offset 0.1, x becomes 5 - 0.6 - 0.1 = 4.3.
            pushed.x = right ? left - reach * sX - cX : rightEdge + reach * sX + cX;
        } else {
            pushed.x = right ? rightEdge + reach * sX - cX : left - reach * sX + cX;
        }
        SetPosition(pushed);
        counted = true;
    }
    return counted;
}

// The second ray, at the edge the character faces, catches a ceiling that the middle would miss.
bool ShamanCommonCharacter::CheckCeiling() {
    const float x = Position().x;
    if (CeilingRay(x)) return true;
    return CeilingRay(FacingRight() ? x + 0.5f * _spriteSize.x : x - 0.5f * _spriteSize.x);
}

bool ShamanCommonCharacter::CeilingRay(float originX) {
    const float originY = Position().y + _spriteCenter.y;
    bool counted = false;
    for (const engine::RaycastHit& hit : Cast({originX, originY}, {0.0f, 1.0f}, 0.5f * _spriteSize.y)) {
        const engine::BoxCollider& collider = hit.Collider();
        if (!StopsRising(collider.Tag())) continue;
        const engine::Bounds bounds = collider.WorldBounds();
        engine::Vector3 position = Position();
        // Sets the sprite's top level with the underside: at 4, with height 0.8 and centre offset
        // 0.1, y becomes 3.5.
        position.y = bounds.center.y - bounds.extents.y - 0.5f * _spriteSize.y - _spriteCenter.y;
        SetPosition(position);
        counted = true;
    }
    return counted;
}
