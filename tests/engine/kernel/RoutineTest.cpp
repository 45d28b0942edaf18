/*
 * Pins down when routines run and when their coroutine frames are destroyed. `Runner` supplies
 * routines that write a label and the frame number to a journal and keep a sentinel in their
 * frame, so the tests read order and timing from the journal and lifetime from the `live` counter.
 * The first step runs inside the start call and later steps run as the engine's frames pass. The
 * remaining tests end routines early: by name, by switching objects off, by destroying the owner
 * or by ending the engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Log.h"

namespace {

using engine::GameObject;
using engine::Routine;
using engine::Time;
using enginetest::FrameSeconds;
using enginetest::Journal;
using Lines = std::vector<std::string>;

// Counts live coroutine frames through a local that each routine keeps.
struct FrameSentinel {
    // Runs when the routine body first executes, not when the coroutine is created, so a routine
    // that is refused at the start never counts.
    explicit FrameSentinel(int& live) : _live(&live) { ++*_live; }
    ~FrameSentinel() { --*_live; }
    int* _live;
};

std::string Frame() {
    return std::to_string(Time::FrameCount());
}

class Runner : public engine::Component {
public:
    // Without a counter from outside, `live` refers to this runner's own `_ownLive`. A test that
    // reads the count after the runner is destroyed must pass its own int, or it would read
    // through a dead object.
    explicit Runner(Journal& journal, int* liveFrames = nullptr)
        : live(liveFrames != nullptr ? *liveFrames : _ownLive), _journal(&journal) {}

    // Writes "<label>@<frame>" at the start and after every wait.
    Routine Ticks(std::string label, engine::Wait wait, int steps) {
        // As a local of the coroutine it is destroyed when the body finishes and also when the
        // frame is destroyed at a wait, so the counter drops on either way out.
        FrameSentinel sentinel(live);
        _journal->Add(label + "@" + Frame());
        for (int i = 0; i < steps; ++i) {
            co_await wait;
            _journal->Add(label + "@" + Frame());
        }
    }

    // Runs `action` after the first wait, then keeps writing.
    Routine ActThenTick(std::string label, std::function<void()> action) {
        FrameSentinel sentinel(live);
        co_await engine::NextFrame();
        _journal->Add(label + " acts@" + Frame());
        // The action may stop this very routine or switch its object off. The line after it is
        // still written, since the body runs on to its next wait; only the "resumed" line shows
        // whether the routine got past that.
        action();
        _journal->Add(label + " after acting@" + Frame());
        co_await engine::NextFrame();
        _journal->Add(label + " resumed@" + Frame());
    }

    // Binding to `_ownLive` before that member is initialised is allowed, as only its address is
    // taken; it must not be read until construction has gone past it.
    int& live;  // coroutine frames of this runner still alive

private:
    int _ownLive = 0;
    Journal* _journal;
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        _object = GameObject::Create("Runner");
        _runner = _object->AddComponent<Runner>(_journal);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.RunFrame(FrameSeconds);
    }

    Journal _journal;
    // Declared after the journal, so it is destroyed before it, and components that write while
    // the engine shuts down still have a journal to write to.
    engine::Engine _engine;
    GameObject* _object = nullptr;
    Runner* _runner = nullptr;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideTheStartCallThenOncePerFrame) {
    EXPECT_TRUE(_runner->StartRoutine("Tick", _runner->Ticks("t", engine::NextFrame(), 2)));
    EXPECT_EQ(_journal.Lines(), (Lines{"t@0"}));
    // One frame more than the two steps need: the routine ends in frame 2, and frame 3 must add
    // nothing.
    Frames(3);
    EXPECT_EQ(_journal.Lines(), (Lines{"t@0", "t@1", "t@2"}));
    EXPECT_FALSE(_runner->IsRoutineRunning("Tick"));
    EXPECT_EQ(_runner->live, 0);
}

TEST_F(RoutineTest, ARoutineStartedInTheRoutinePassWaitsForTheNextFrame) {
    // The inner start happens in the middle of `action()`, so "inner@1" lands between the outer
    // routine's two lines. Its next step comes in frame 2 and not later in the same pass.
    _runner->StartRoutine("Outer", _runner->ActThenTick("outer", [this] {
        // Started from another routine: its first step still runs at once.
        _runner->StartRoutine("Inner", _runner->Ticks("inner", engine::NextFrame(), 1));
    }));
    Frames(2);
    EXPECT_EQ(_journal.Lines(),
              (Lines{"outer acts@1", "inner@1", "outer after acting@1", "outer resumed@2", "inner@2"}));
}

TEST_F(RoutineTest, ARoutineStartedFromInputWaitsLikeOneStartedInUpdate) {
    int taps = 0;
    // The seam is called in each frame, so the counter makes sure that only the first call starts
    // a routine; the updater below does the same by frame number.
    _engine.SetSeam(engine::FrameSeam::Input, [&] {
        if (taps++ == 0) _runner->StartRoutine("Tap", _runner->Ticks("tap", engine::NextFrame(), 1));
    });
    GameObject::Create("Updater")->AddComponent<enginetest::Recorder>(
        _journal, "u", enginetest::Recorder::Actions{.update = [this](enginetest::Recorder&) {
            if (Time::FrameCount() == 1) _runner->StartRoutine("Upd", _runner->Ticks("upd", engine::NextFrame(), 1));
        }});
    Frames(2);
    // Both start in frame 1 and resume in frame 2.
    EXPECT_EQ(_journal.Only("tap"), (Lines{"tap@1", "tap@2"}));
    EXPECT_EQ(_journal.Only("upd"), (Lines{"upd@1", "upd@2"}));
}

TEST_F(RoutineTest, ScaledWaitsEndAtTheFirstFrameThatReachesTheTargetAndNeverAtScaleZero) {
    struct Case {
        const char* name;
        float seconds;
        std::vector<float> scales;  // time scale of frames 1, 2, ...
        int endFrame;
    };
    // At 1/60 s a frame, game time after frame n is n/60 times the scales so far.
    const Case cases[] = {
        {"zero lasts one frame", 0.0f, {1, 1, 1}, 1},
        {"one frame", 1.0f / 60.0f, {1, 1, 1}, 1},
        {"a second is sixty frames", 1.0f, std::vector<float>(70, 1.0f), 60},
        {"between frames rounds up", 0.02f, {1, 1, 1}, 2},
        {"half speed doubles it", 0.05f, std::vector<float>(10, 0.5f), 6},
        {"paused frames do not count", 0.0f, {0, 0, 0, 1, 1}, 4},
        {"paused frames in between stretch it", 2.0f / 60.0f, {1, 0, 0, 1}, 4},
    };
    // Worked examples: 0.02 s is 1.2 frames, so the wait ends at frame 2. At half speed a frame
    // adds 1/120 s, so 0.05 s takes 6 frames. With scales 1, 0, 0, 1 the time stands at 1/60 s
    // through frame 3 and reaches 2/60 s at frame 4.
    for (const auto& c : cases) {
        // A fresh engine for each case starts its game time and frame count anew. While it lives,
        // `GameObject::Create` puts objects there and not in the fixture's engine.
        engine::Engine host;
        GameObject* object = GameObject::Create("Waiter");
        Journal journal;
        auto* runner = object->AddComponent<Runner>(journal);
        runner->StartRoutine("Wait", runner->Ticks("w", engine::WaitSeconds(c.seconds), 1));
        // Stays -1 if the wait never ends within the listed frames, which then shows up as a
        // mismatch with `endFrame`.
        int endedAt = -1;
        for (std::size_t frame = 1; frame <= c.scales.size() && endedAt < 0; ++frame) {
            Time::SetTimeScale(c.scales[frame - 1]);  // written between frames: the next one runs with it
            host.RunFrame(FrameSeconds);
            // The routine writes one line at its start and one after its single wait, so the
            // second line marks the frame in which the wait ended.
            if (journal.Lines().size() == 2) endedAt = static_cast<int>(frame);
        }
        EXPECT_EQ(endedAt, c.endFrame) << c.name;
        EXPECT_EQ(runner->live, 0) << c.name;
    }
}

TEST_F(RoutineTest, NextFrameAndRealSecondsIgnoreTheTimeScale) {
    Time::SetTimeScale(0.0f);
    _runner->StartRoutine("Frames", _runner->Ticks("frame", engine::NextFrame(), 3));
    _runner->StartRoutine("Real", _runner->Ticks("real", engine::WaitRealSeconds(2.0f / 60.0f), 1));
    _runner->StartRoutine("Scaled", _runner->Ticks("scaled", engine::WaitSeconds(0.0f), 1));
    Frames(3);
    // Within a frame the routines resume in the order they were started, hence "frame@2" before
    // "real@2". The scaled wait of zero seconds never ends here, because even that needs a frame
    // in which game time moves.
    EXPECT_EQ(_journal.Lines(), (Lines{"frame@0", "real@0", "scaled@0", "frame@1", "frame@2", "real@2", "frame@3"}));
    EXPECT_TRUE(_runner->IsRoutineRunning("Scaled"));
    EXPECT_EQ(Time::GameTime(), 0.0);
}

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatNameOnThatComponentOnly) {
    // A second runner on the same object, with a routine of the same name, shows that names are
    // matched per component and not per object.
    auto* other = _object->AddComponent<Runner>(_journal);
    _runner->StartRoutine("Blink", _runner->Ticks("a1", engine::NextFrame(), 5));
    _runner->StartRoutine("Blink", _runner->Ticks("a2", engine::NextFrame(), 5));
    _runner->StartRoutine("Walk", _runner->Ticks("walk", engine::NextFrame(), 5));
    other->StartRoutine("Blink", other->Ticks("b", engine::NextFrame(), 5));
    Frames(1);
    _journal.Clear();

    _runner->StopRoutine("Blink");
    EXPECT_FALSE(_runner->IsRoutineRunning("Blink"));
    // Both "Blink" frames are destroyed and "Walk" is left. The other runner has its own counter.
    EXPECT_EQ(_runner->live, 1);  // the frames are gone at once, not at the next resume
    Frames(1);
    EXPECT_EQ(_journal.Lines(), (Lines{"walk@2", "b@2"}));

    _runner->StopAllRoutines();
    EXPECT_EQ(_runner->live, 0);
    EXPECT_TRUE(other->IsRoutineRunning("Blink"));
}

TEST_F(RoutineTest, SwitchingTheObjectOrAnAncestorOffStopsItsRoutinesForGood) {
    GameObject* child = GameObject::Create("Child", _object);
    auto* childRunner = child->AddComponent<Runner>(_journal);
    _runner->StartRoutine("Own", _runner->Ticks("own", engine::NextFrame(), 5));
    childRunner->StartRoutine("Child", childRunner->Ticks("child", engine::NextFrame(), 5));
    _runner->SetEnabled(false);  // a disabled component keeps its routines
    Frames(1);
    EXPECT_EQ(_journal.Lines(), (Lines{"own@0", "child@0", "own@1", "child@1"}));

    // The child is not switched off itself but becomes inactive through its parent, and that is
    // enough to destroy its routine too.
    _object->SetActive(false);
    EXPECT_EQ(_runner->live, 0);
    EXPECT_EQ(childRunner->live, 0);
    _object->SetActive(true);
    Frames(2);
    // Still the four lines from before: switching the object on again does not resume or restart
    // what was stopped.
    EXPECT_EQ(_journal.Lines().size(), 4u);
    EXPECT_FALSE(childRunner->IsRoutineRunning("Child"));
}

TEST_F(RoutineTest, ARoutineThatSwitchesItsOwnObjectOffEndsAtItsNextWait) {
    // The action runs on the routine's own frame, which therefore cannot be destroyed on the spot.
    // It lives until the next wait and is then gone, so no "resumed" line follows.
    _runner->StartRoutine("Hide", _runner->ActThenTick("hide", [this] { _object->SetActive(false); }));
    Frames(3);
    EXPECT_EQ(_journal.Lines(), (Lines{"hide acts@1", "hide after acting@1"}));
    EXPECT_EQ(_runner->live, 0);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    _runner->StartRoutine("Self", _runner->ActThenTick("self", [this] { _runner->StopRoutine("Self"); }));
    Frames(3);
    EXPECT_EQ(_journal.Lines(), (Lines{"self acts@1", "self after acting@1"}));
    EXPECT_EQ(_runner->live, 0);
}

TEST_F(RoutineTest, ARoutineNeverOutlivesItsOwner) {
    // Kept outside the runner, because the runner is destroyed together with its object before the
    // count is read.
    int live = 0;
    GameObject* doomed = GameObject::Create("Doomed");
    auto* runner = doomed->AddComponent<Runner>(_journal, &live);
    // 100 seconds is far more than the single frame run below, so only the destruction can end
    // this wait.
    runner->StartRoutine("Long", runner->Ticks("long", engine::WaitSeconds(100.0f), 1));
    EXPECT_EQ(live, 1);
    engine::Object::Destroy(doomed);
    Frames(1);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(_engine.RunningRoutineCount(), 0u);

    // Routines still running when the engine stops are destroyed with it.
    {
        engine::Engine host;
        auto* kept = GameObject::Create("Kept")->AddComponent<Runner>(_journal, &live);
        kept->StartRoutine("Forever", kept->Ticks("forever", engine::NextFrame(), 1000));
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, ParametersAreKeptByValueAcrossWaits) {
    {
        // Changed and then destroyed before the routine resumes. The second line comes out right
        // only because the coroutine holds its own copy; a reference parameter would dangle here.
        std::string label = "a label long enough to live on the heap, not in the small buffer";
        _runner->StartRoutine("Label", _runner->Ticks(label, engine::NextFrame(), 1));
        label.assign("changed");
    }
    Frames(1);
    EXPECT_EQ(_journal.Lines().back(), "a label long enough to live on the heap, not in the small buffer@1");
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    std::vector<std::string> errors;
    // The sink holds a reference to the local `errors`, so it has to be taken out again before
    // this function returns.
    engine::Log::SetSink([&](std::string_view message) { errors.emplace_back(message); });
    _object->SetActive(false);
    // Refusal means three things: the call returns false, the body never runs, not even its first
    // step, and one error naming the routine is logged.
    EXPECT_FALSE(_runner->StartRoutine("Never", _runner->Ticks("never", engine::NextFrame(), 1)));
    engine::Log::SetSink(nullptr);
    EXPECT_TRUE(_journal.Lines().empty());
    EXPECT_EQ(_runner->live, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Never"), std::string::npos);
}

}  // namespace
