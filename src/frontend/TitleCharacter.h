#pragma once

// The player's character in the title movie: it idles or runs right or left across the screen.
// The clips are "basic_wait" and "basic_run" of its animator's clip libraries.

#include "core/Held.h"
#include "engine/kernel/FieldValue.h"
#include "frontend/TitleActor.h"

namespace engine {
class ComponentRegistry;
}

class TitleCharacter : public TitleActor {
public:
    enum class CharacterState : int { Idle = 0, RightRun = 1, LeftRun = 2 };
    enum class CharacterDirectionType : int { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    static constexpr const char* IdleClip = "basic_wait";
    static constexpr const char* RunClip = "basic_run";

    void InitTitleCharacter(bool isCharacterMoveToRightDirection);
    void SetRightRun();
    void SetLeftRun();

    CharacterState State() const { return static_cast<CharacterState>(_state); }
    CharacterDirectionType CharacterDirection() const { return static_cast<CharacterDirectionType>(_direction); }
    void SetCharacterDirection(CharacterDirectionType direction) { _direction = static_cast<int>(direction); }
    float CharacterMoveSpeed() const { return _moveSpeed; }
    void SetCharacterMoveSpeed(float speed) { _moveSpeed = speed; }
    // The game character this actor shows, once its object has been created; 0 before.
    int IndexNumber() const { return _indexNumber; }
    void SetIndexNumber(int indexNumber) { _indexNumber = indexNumber; }
    // The number the scene data gives, readable on a template that was never created.
    int TitleCharacterIndexNumber() const { return _titleCharacterIndexNumber; }

    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    std::string_view StateName(int state) const override;
    std::string ClipName(int state) const override;
    int RunSign(int state) const override;

private:
    int _titleCharacterIndexNumber = 0;
    HeldInt _indexNumber;
};
