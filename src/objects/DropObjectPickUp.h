#pragma once

// What the four dropped pick-ups (coin, food, bullet item, key) share. The pattern set that
// spawned a drop resets it at its create position with a first-hop direction (0 up, 1 up right,
// 2 up left, 3 either side): it pops up in an arc (Drop), lands at its create height and waits
// (Idle: the coin spins, the others hover), is collected on the character's contact (Clash) or
// sent away when its set is hidden, and then reports 101 and goes back to its pool (Gone).

#include "core/Held.h"
#include "objects/PickUpMotions.h"
#include "objects/StageObjectStates.h"
#include "stage/KZDropObject.h"
#include "stage/ShamanContactReport.h"

enum class DropStateMachine { Drop = 0, Idle = 1, Clash = 2, Gone = 3 };

class DropObjectPickUp : public StageObjectStates<KZDropObject, DropStateMachine>, public ShamanContactTargets::PickUp {
public:
    using StateMachine = DropStateMachine;
    using Codes = ShamanContactReport::Codes;

    int ObjectScore() const { return _objectScore; }

    void ResetDropObject(engine::Vector3 createPosition, int createDirection) override;
    using KZDropObject::ResetDropObject;
    void OnDropObjectVisible() override;
    void OnDropObjectInvisible() override;
    void ClashDropObject(int clashType) override;

    virtual void SetObjectOnVisible() {}
    virtual void SetObjectInit() {}
    virtual void SetObjectIdle() {}
    virtual void SetObjectClash() {}

protected:
    struct Style {
        bool spins = false;            // plays "Coin_Spin" instead of hovering
        bool hops = true;              // a collection hop at 2.5; otherwise gone on the next frame
        float straightUpSpeed = 2.5f;  // the first hop's speed for direction 0
    };
    explicit DropObjectPickUp(Style style) : _style(style) {}

    // The class's own reset work (balance look-up).
    virtual void ReadObjectValues() {}

    StateRoutine RoutineOf(StateMachine state) override;
    engine::Routine Drop();
    engine::Routine Idle();
    engine::Routine Clash();
    engine::Routine Gone();

    void ShowScoreNumber();
    void SetColliderOn(bool on);
    void PlaySpin();

    bool _isFirst = true;
    float _moveSpeed = 2.0f;
    bool _isMoveUp = true;
    HeldInt _objectScore;

private:
    Style _style;
    DropArc _arc;
    BobMotion _hover;
    HopAndFade _hop;
};
