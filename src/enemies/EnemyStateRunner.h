#pragma once

// The enemies' state routines share one shape: an entry step at once, then one step a frame that first
// checks the state field. When the field names another state the routine starts that state's routine
// and ends; otherwise the state does its work for the frame. A family keeps an EnemyStateSteps of
// itself, befriends it and gives
//     void EnterState(StateMachine);                 // the entry step
//     bool StepState(StateMachine, float deltaTime); // false ends the routine
//     void StartState();                             // starts the routine of _stateMachine
//     static std::string_view StateName(StateMachine);
// and the field _stateMachine. The routine itself is one function for every family (a coroutine in a
// template, or one that is no member function, is one that clang 14 cannot place when it optimises).

#include <string>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"

class EnemyStateStepsBase {
public:
    virtual int CurrentState() const = 0;
    virtual void Enter(int state) = 0;
    virtual bool Step(int state, float deltaTime) = 0;
    virtual void StartCurrent() = 0;

    // The routine of one state. A member function: clang 14 cannot place a free or static coroutine
    // in an optimised, instrumented build.
    engine::Routine Run(int state);

protected:
    ~EnemyStateStepsBase() = default;
};

template <class Owner>
class EnemyStateSteps final : public EnemyStateStepsBase {
public:
    explicit EnemyStateSteps(Owner* owner) : _owner(owner) {}

    int CurrentState() const override { return static_cast<int>(_owner->_stateMachine); }
    void Enter(int state) override { _owner->EnterState(static_cast<typename Owner::StateMachine>(state)); }
    bool Step(int state, float deltaTime) override {
        return _owner->StepState(static_cast<typename Owner::StateMachine>(state), deltaTime);
    }
    void StartCurrent() override { _owner->StartState(); }

    // Starts the routine of the owner's current state, named like it (nothing while the owner is off).
    void Start() {
        if (!_owner->GetGameObject().ActiveInHierarchy()) return;
        _owner->StartRoutine(Owner::StateName(_owner->_stateMachine), Run(CurrentState()));
    }

private:
    Owner* _owner;
};
