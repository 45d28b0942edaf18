/*
 * Supplies the names, clips and directions TitleActor needs to run the player's character; the
 * movement itself is all in the base class. The run setters only place an order, which the running
 * state routine picks up.
 */
#include "frontend/TitleCharacter.h"

#include "engine/kernel/ComponentRegistry.h"

void TitleCharacter::Awake() {
    _indexNumber = _titleCharacterIndexNumber;
    TitleActor::Awake();
}

void TitleCharacter::InitTitleCharacter(bool isCharacterMoveToRightDirection) {
    InitActor(isCharacterMoveToRightDirection);
}

void TitleCharacter::SetRightRun() {
    OrderRun(static_cast<int>(CharacterState::RightRun), true);
}

void TitleCharacter::SetLeftRun() {
    OrderRun(static_cast<int>(CharacterState::LeftRun), false);
}

std::string_view TitleCharacter::StateName(int state) const {
    switch (static_cast<CharacterState>(state)) {
        case CharacterState::RightRun:
            return "RightRun";
        case CharacterState::LeftRun:
            return "LeftRun";
        case CharacterState::Idle:
            break;
    }
    return "Idle";
}

std::string TitleCharacter::ClipName(int state) const {
    // Both runs share one clip, since OrderRun mirrors the sprite for the left one.
    return static_cast<CharacterState>(state) == CharacterState::Idle ? IdleClip : RunClip;
}

int TitleCharacter::RunSign(int state) const {
    switch (static_cast<CharacterState>(state)) {
        case CharacterState::RightRun:
            return 1;
        case CharacterState::LeftRun:
            return -1;
        case CharacterState::Idle:
            break;
    }
    // Zero makes StateRoutine skip both the placement at an edge and the movement.
    return 0;
}

void TitleCharacter::Register(engine::ComponentRegistry& registry) {
    registry.Register<TitleCharacter>("TitleCharacter")
        .Field("_titleCharacterIndexNumber", &TitleCharacter::_titleCharacterIndexNumber);
}
