/*
 * Keeps one state's routine going; a change made during Step is acted on next frame, before more
 * work.
 */
#include "enemies/EnemyStateRunner.h"

#include "engine/kernel/Time.h"

engine::Routine EnemyStateStepsBase::Run(int state) {
    Enter(state);
    for (;;) {
        co_await engine::NextFrame();
        if (CurrentState() != state) {
            StartCurrent();
            co_return;
        }
        if (!Step(state, engine::Time::DeltaTime())) co_return;
    }
}
