// The input operations the game manager calls from the controller's codes, and the state actions
// of jumps, falls, springs and the bubble.

#include "character/ShamanCommonCharacter.h"

using CharacterState = ShamanCommonCharacter::CharacterState;
using CharacterDirectionType = ShamanCommonCharacter::CharacterDirectionType;

// Handles a frame without a direction key. On the ground the speed runs down to a stop, in the
// bubble it is merely limited to half the maximum, and in jumps and falls it is kept.
void ShamanCommonCharacter::NoMoveAction(float deltaTime) {
    if (_characterState == CharacterState::Wait || _characterState == CharacterState::Run) {
        DecaySpeed(deltaTime);
        // The exact comparison works because DecaySpeed sets a true zero at the end.
        if (_characterMoveSpeed == 0.0f && _characterState == CharacterState::Run) SetCharacterStateWait();
    } else if (_characterState == CharacterState::Bubble) {
        float limit = 0.5f * _maxCharacterMoveSpeed;
        if (_characterMoveSpeed > limit) _characterMoveSpeed = limit;
        if (_characterMoveSpeed < -limit) _characterMoveSpeed = -limit;
    }
}

// Moves the speed toward zero by 4 units per second, from either side. The clamp stops it from
// crossing over: 0.05 with a frame of 0.02 s would become -0.03 and is set to 0.
void ShamanCommonCharacter::DecaySpeed(float deltaTime) {
    if (_characterMoveSpeed > 0.0f) {
        _characterMoveSpeed -= 4.0f * deltaTime;
        if (_characterMoveSpeed <= 0.0f) _characterMoveSpeed = 0.0f;
    } else if (_characterMoveSpeed < 0.0f) {
        _characterMoveSpeed += 4.0f * deltaTime;
        if (_characterMoveSpeed >= 0.0f) _characterMoveSpeed = 0.0f;
    }
}

void ShamanCommonCharacter::RightMoveAction(float deltaTime) {
    MoveAction(true, deltaTime);
}

void ShamanCommonCharacter::LeftMoveAction(float deltaTime) {
    MoveAction(false, deltaTime);
}

// Turns the character first, then changes the speed as the current state allows. The speed is
// signed, plus for right, so a turn alone does not reverse the movement.
void ShamanCommonCharacter::MoveAction(bool toRight, float deltaTime) {
    if (!TakesMoveInput()) return;
    // Kept from before the turn, because SetFacing changes what FacingRight returns and the bubble
    // case still needs the old side.
    const bool wasFacingRight = FacingRight();
    const bool turn = wasFacingRight != toRight;
    if (turn) SetFacing(toRight ? CharacterDirectionType::Right : CharacterDirectionType::Left);
    const float max = _maxCharacterMoveSpeed;
    const float w = _weightMoveSpeedValue;
    // Accelerates toward one side up to a top speed.
    auto accelerate = [this, deltaTime](bool right, float top, float weight) {
        if (right) {
            _characterMoveSpeed = _characterMoveSpeed < top ? _characterMoveSpeed + weight * deltaTime : top;
        } else {
            _characterMoveSpeed = _characterMoveSpeed > -top ? _characterMoveSpeed - weight * deltaTime : -top;
        }
    };
    switch (_characterState) {
        // The first call from standing only starts the run; acceleration comes with later calls.
        case CharacterState::Wait:
            SetState(CharacterState::Run);
            break;
        case CharacterState::Run:
        case CharacterState::HighJump:
            // A turn keeps 30 % of the speed on the ground and 35 % in the air.
            if (turn) {
                // The sign stays, so after a turn at 2.0 on the ground the character still slides
                // at 0.6 the old way until later calls accelerate it the new way.
                _characterMoveSpeed *= _characterState == CharacterState::Run ? 0.3f : 0.35f;
            } else {
                accelerate(toRight, max, w);
            }
            break;
        case CharacterState::Jump:
        case CharacterState::Down:
            if (turn) {
                _characterMoveSpeed *= 0.35f;
            } else if (toRight) {
                if (_characterMoveSpeed >= max) {
                    _characterMoveSpeed = max;
                } else if (_characterMoveSpeed >= 0.0f && _characterMoveSpeed < 0.1f) {
                    _characterMoveSpeed = 0.1f;
                } else {
                    _characterMoveSpeed += w * deltaTime;
                }
            } else {
                if (_characterMoveSpeed <= -max) {
                    _characterMoveSpeed = -max;
                } else if (_characterMoveSpeed > -0.1f && _characterMoveSpeed <= 0.0f) {
                    _characterMoveSpeed = -0.1f;
                } else {
                    _characterMoveSpeed -= w * deltaTime;
                }
            }
            break;
        case CharacterState::Bubble:
            // On the frame of a turn the bubble still drifts by the facing it had.
            accelerate(wasFacingRight, 0.5f * max, 0.5f * w);
            break;
        default:  // HighDown: the turn only
            break;
    }
}

// Only notes the swipe; OnTriggerStay uses it up at the sign. With no button shown the swipe is
// dropped, so it cannot wait for a later sign.
void ShamanCommonCharacter::UpSwipeAction() {
    if (!_isDisplayEnterButton) return;
    _isInputUpSwipeGesture = true;
    CancelAttacks();
}

// In the bubble a jump renews the rise without leaving the state. Calls from other states are
// ignored, so there is no second jump in the air.
void ShamanCommonCharacter::JumpAction() {
    if (_characterState == CharacterState::Wait || _characterState == CharacterState::Run) {
        SetState(CharacterState::Jump);
    } else if (_characterState == CharacterState::Bubble) {
        RestartBubbleMove();
    }
}

// Unlike its neighbours it does not test the current state, so the caller must be sure a fall is
// right.
void ShamanCommonCharacter::DownAction() {
    SetState(CharacterState::Down);
}

void ShamanCommonCharacter::HighJumpAction() {
    if (_characterState == CharacterState::Wait || _characterState == CharacterState::Run) {
        SetState(CharacterState::HighJump);
    }
}

void ShamanCommonCharacter::HighDownAction() {
    if (_characterState == CharacterState::HighJump) SetState(CharacterState::HighDown);
}

void ShamanCommonCharacter::UndergroundJumpExitDoneAction() {
    if (_characterState == CharacterState::UndergroundJumpExit) SetState(CharacterState::HighDown);
}

// Accepts only falling states, matching GroundRay, which looks at springs only while the character
// falls.
void ShamanCommonCharacter::SpringHighJumpAction() {
    if (_characterState == CharacterState::Down || _characterState == CharacterState::HighDown) {
        SetState(CharacterState::HighJump);
    }
}

// The fall after a knock-back is allowed besides the movement states, so a flower can catch the
// character there.
void ShamanCommonCharacter::BubbleAction() {
    if (InMovementStates() || _characterState == CharacterState::Crash1AfterDown) {
        SetState(CharacterState::Bubble);
    }
}
