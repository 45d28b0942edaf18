#pragma once

// The three-state machine of effect cells and floating numbers: Idle waits, Move is the class's,
// Gone ends it. As with stage objects, setting the state only writes `_fsmState`; the running
// routine notices at its next step, starts the routine of the new state and ends.

#include "engine/kernel/Routine.h"

template <typename Base>
class FsmStateRoutines : public Base {
public:
    enum class FSMState { Idle = 0, Move = 1, Gone = 2 };

    FSMState State() const { return _fsmState; }

protected:
    virtual engine::Routine Move() = 0;
    virtual engine::Routine Gone() = 0;

    engine::Routine Idle() {
        while (true) {
            co_await engine::NextFrame();
            if (StateChangedFrom(FSMState::Idle)) co_return;
        }
    }

    void StartStateRoutine() {
        switch (_fsmState) {
            case FSMState::Idle:
                this->StartRoutine("Idle", Idle());
                break;
            case FSMState::Move:
                this->StartRoutine("Move", Move());
                break;
            case FSMState::Gone:
                this->StartRoutine("Gone", Gone());
                break;
        }
    }

    bool StateChangedFrom(FSMState own) {
        if (_fsmState == own) return false;
        StartStateRoutine();
        return true;
    }

    // Back to Idle from wherever it was (a new placing).
    void RestartIdle() {
        this->StopAllRoutines();
        _fsmState = FSMState::Idle;
        StartStateRoutine();
    }

    FSMState _fsmState = FSMState::Idle;
};
