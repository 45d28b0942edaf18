#pragma once

// The enemies' state routines share one shape: an entry step at once, then one step a frame that first
// checks the state field. When the field names another state the routine starts that state's routine
// and ends; otherwise the state does its work for the frame. A family befriends the runner and gives
//     void EnterState(StateMachine);                 // the entry step
//     bool StepState(StateMachine, float deltaTime); // false ends the routine
//     void StartState();                             // starts the routine of _stateMachine
// and the field _stateMachine.

#include <string>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Time.h"

template <class Owner>
struct EnemyStateRunner {
    // Stops the owner's routines and starts the one of its current state (nothing while it is off).
    static void Start(Owner* owner) {
        owner->StopAllRoutines();
        if (!owner->GetGameObject().ActiveInHierarchy()) return;
        owner->StartRoutine(std::string(Owner::StateName(owner->_stateMachine)), Run(owner, owner->_stateMachine));
    }

    static engine::Routine Run(Owner* owner, typename Owner::StateMachine state) {
        owner->EnterState(state);
        for (;;) {
            co_await engine::NextFrame();
            if (owner->_stateMachine != state) {
                owner->StartState();
                co_return;
            }
            if (!owner->StepState(state, engine::Time::DeltaTime())) co_return;
        }
    }
};
