#pragma once

// The life cycle of every stage object, drop and enemy that keeps a state enumeration:
//
//  - one routine per member, named like it; entering a state starts that routine, whose first
//    step runs at once;
//  - whoever changes the state (the object's routines, the character's contact, a hit) only
//    writes _stateMachine; each routine, every time it resumes, first checks that the state is
//    still its own and otherwise starts the current state's routine and ends (StateChangedFrom);
//  - a state's one-time entry work runs only when the routine was not restarted by a showing of
//    the object's set: TakeEntryWork() answers and clears the working flag;
//  - a reset enters its first state with the entry work (EnterFromReset); a showing restarts the
//    current state's routine without it (ResumeState).
//
// A routine looks like this:
//
//     engine::Routine Coin::Idle() {
//         ...every-start work...
//         if (TakeEntryWork()) SetObjectIdle();
//         while (true) {
//             co_await engine::NextFrame();
//             if (StateChangedFrom(StateMachine::Idle)) co_return;
//             ...one frame of the state's work...
//         }
//     }
//
// Base is PatternObject or KZDropObject (or a subclass); both carry the working flag
// `_isAlreadyWorking`.

#include <string>
#include <utility>

#include "engine/kernel/Routine.h"

template <typename Base, typename State>
class StageObjectStates : public Base {
public:
    State CurrentState() const { return _stateMachine; }

protected:
    struct StateRoutine {
        const char* name;
        engine::Routine routine;
    };

    // The routine of a state, under the member's name.
    virtual StateRoutine RoutineOf(State state) = 0;

    // Starts the routine named after the current state. Only one state routine ever runs: the one
    // started last is stopped first (a reset or showing may come while one still runs).
    void StartStateRoutine() {
        StateRoutine next = RoutineOf(_stateMachine);
        if (_runningStateRoutine != nullptr) this->StopRoutine(_runningStateRoutine);
        _runningStateRoutine = next.name;
        this->StartRoutine(next.name, std::move(next.routine));
    }
    // Whether the entering routine's one-time work is due; clears the working flag either way.
    bool TakeEntryWork() {
        bool due = !this->_isAlreadyWorking;
        this->_isAlreadyWorking = false;
        return due;
    }
    // When the state is no longer `own`, starts the routine of the current state; the caller ends.
    bool StateChangedFrom(State own) {
        if (_stateMachine == own) return false;
        StartStateRoutine();
        return true;
    }
    void EnterFromReset(State first) {
        this->_isAlreadyWorking = false;
        _stateMachine = first;
        StartStateRoutine();
    }
    void ResumeState() {
        this->_isAlreadyWorking = true;
        StartStateRoutine();
    }

    State _stateMachine{};

private:
    const char* _runningStateRoutine = nullptr;
};
