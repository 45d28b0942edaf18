#pragma once

// What the six placed pick-ups (coin, food, bullet item, key, star, special collection) share:
// they idle in place (the coin spins, the others bob between their placed height and 0.075 above
// it), are collected on the character's contact (Clash: the class's collection effect, a hop and
// fade or nothing) and then switch themselves off (Gone) for the rest of the play. A pick-up only
// holds its value and score; the game manager applies them on the character's contact code.

#include "core/Held.h"
#include "objects/PickUpMotions.h"
#include "objects/StagePatternObjectStates.h"
#include "stage/ShamanContactReport.h"

enum class PickUpStateMachine { Idle = 0, Clash = 1, Gone = 2 };

class StagePatternObjectPickUp : public StagePatternObjectStates<PickUpStateMachine>,
                                 public ShamanContactTargets::PickUp {
public:
    using StateMachine = PickUpStateMachine;
    using Codes = ShamanContactReport::Codes;

    int ObjectScore() const { return _objectScore; }
    void SetObjectScore(int score) { _objectScore = score; }

    void ResetPatternObject(float settingValue) override;
    void ClashPatternObject(int clashType) override;

    void SetObjectOnVisible() override;
    virtual void SetObjectInit(float stageLevel) { (void)stageLevel; }
    virtual void SetObjectIdle() {}
    virtual void SetObjectClash() {}

protected:
    // How a kind of pick-up differs in its routines.
    struct Style {
        bool colliderOnInIdle = false;  // Idle switches the collider on (and Clash and Gone off)
        bool opaqueInIdle = false;      // Idle sets the sprite's alpha to 1
        bool spins = false;             // plays "Coin_Spin" instead of bobbing
        float hopSpeed = 0.0f;          // the collection hop; 0 leaves on the next frame
    };
    explicit StagePatternObjectPickUp(Style style) : _style(style) {}

    // The class's own reset work (balance look-up), between the base hook and SetObjectInit.
    virtual void ReadObjectValues() {}
    // The state a reset enters.
    virtual StateMachine FirstState() const { return StateMachine::Idle; }
    // The class's own work of the first showing, before the bob range is taken.
    virtual void SetFirstShowing() {}

    StateRoutine RoutineOf(StateMachine state) override;
    engine::Routine Idle();
    engine::Routine Clash();
    engine::Routine Gone();

    // The collection effects: a score number, a gain burst, a twinkle over the pick-up.
    void ShowScoreNumber();
    void ShowGainBurst();
    void ShowTwinkle();

    void SetColliderOn(bool on);

    bool _isFirst = true;
    float _startPosition = 0.0f;
    float _endPosition = 0.0f;
    float _moveSpeed = 2.0f;
    bool _isMoveUp = true;
    HeldInt _objectScore;

private:
    Style _style;
    BobMotion _bob;
    HopAndFade _hop;
};
