/*
 * Pins down the order in which the engine calls components, and which of them it calls. Recorders
 * write each call they receive into a shared journal as "label.Step", and a test compares the
 * whole list, so a missing, extra or misplaced call fails it. Creation steps run at once when a
 * component is added to an active object, while start, update and late update run inside RunFrame.
 * Many tests clear the journal after their setup to leave just the calls under study.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"

namespace {

using engine::GameObject;
using enginetest::FrameSeconds;
using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

class ComponentLifeCycleTest : public ::testing::Test {
protected:
    Journal _journal;  // outlives the engine, which reports to it while shutting down
    engine::Engine _engine;
};

// Writes "routine" each time its routine resumes.
class Resumer : public engine::Component {
public:
    explicit Resumer(Journal& journal) : _journal(&journal) {}

protected:
    // Starts the routine at creation, so it is already waiting when the first frame runs.
    void Awake() override { StartRoutine("Resume", Resume()); }

private:
    engine::Routine Resume() {
        while (true) {
            // Waits before writing, so starting the routine leaves no line. The loop has no end of
            // its own and lasts as long as the routine is resumed.
            co_await engine::NextFrame();
            _journal->Add("routine");
        }
    }
    Journal* _journal;
};

TEST_F(ComponentLifeCycleTest, AFrameRunsItsStepsInTheContractOrder) {
    enginetest::TempAssets assets;
    // An empty scene to change to: nothing in it writes to the journal, so the lines that follow
    // the change come from the old scene's components.
    assets.Scene("Next", R"({"objects": []})");
    _engine.SetAssetsRoot(assets.Root());
    // Runs when the frame number has already advanced to 1 but game time has not, hence "frame 1
    // time 0". In the update further down the time is above 0.
    _engine.SetSeam(engine::FrameSeam::Input, [this] {
        _journal.Add("input frame " + std::to_string(engine::Time::FrameCount()) + " time " +
                     std::to_string(engine::Time::GameTime() > 0.0));
    });
    _engine.SetSeam(engine::FrameSeam::Contacts, [this] { _journal.Add("contacts"); });
    _engine.SetSeam(engine::FrameSeam::Render,
                    [this] { _journal.Add("render in " + engine::SceneManager::ActiveSceneName()); });
    GameObject* object = GameObject::Create("Thing");
    object->AddComponent<Resumer>(_journal);
    object->AddComponent<Recorder>(_journal, "a", Recorder::Actions{.update = [this](Recorder& self) {
                                       _journal.Add("time " + std::to_string(engine::Time::GameTime() > 0.0));
                                       // Takes effect at the end of the frame's steps, not here.
                                       // Component a finishes this update and gets no late update,
                                       // and its OnDisable and OnDestroy come after b's late
                                       // update.
                                       engine::Object::Destroy(&self);
                                       // The change of scene also waits: b, which belongs to the
                                       // old scene, still gets its update and late update before
                                       // it is destroyed.
                                       engine::SceneManager::LoadScene("Next");
                                   }});
    object->AddComponent<Recorder>(_journal, "b");  // goes with the scene
    // Drops the creation steps of a and b, so the list below is one frame and nothing else.
    _journal.Clear();
    _engine.RunFrame(FrameSeconds);
    // Two places are easy to break: the routine resumes between the updates and the late updates,
    // and the scene changes before rendering, so the frame that asked for "Next" already draws it.
    EXPECT_EQ(_journal.Lines(), (Lines{"input frame 1 time 0", "a.Start", "b.Start", "contacts", "a.Update", "time 1",
                                       "b.Update", "routine", "b.LateUpdate", "a.OnDisable", "a.OnDestroy",
                                       "b.OnDisable", "b.OnDestroy", "render in Next"}));
}

TEST_F(ComponentLifeCycleTest, StepsRunInTheirOrderAcrossTheFirstFrames) {
    GameObject* object = GameObject::Create("Thing");
    object->AddComponent<Recorder>(_journal, "a");
    EXPECT_EQ(_journal.Lines(), (Lines{"a.Awake", "a.OnEnable"}));  // at once

    _engine.RunFrame(FrameSeconds);
    _engine.RunFrame(FrameSeconds);
    // Start appears once, ahead of the first update, and the second frame goes straight to the
    // update.
    EXPECT_EQ(_journal.Lines(),
              (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(ComponentLifeCycleTest, DisablingStopsUpdatesAndStartWaitsUntilEnabled) {
    GameObject* object = GameObject::Create("Thing");
    auto* recorder = object->AddComponent<Recorder>(_journal, "a");
    recorder->SetEnabled(false);
    _engine.RunFrame(FrameSeconds);
    // The component was enabled on creation, so both OnEnable and OnDisable are there. Start is
    // missing because it had not run before the component was disabled, and it is owed until
    // later.
    EXPECT_EQ(_journal.Lines(), (Lines{"a.Awake", "a.OnEnable", "a.OnDisable"}));

    _journal.Clear();
    recorder->SetEnabled(true);
    recorder->SetEnabled(true);  // no second OnEnable
    _engine.RunFrame(FrameSeconds);
    // The owed Start comes in the first frame after enabling, followed by the update in that same
    // frame. Awake is not repeated.
    EXPECT_EQ(_journal.Lines(), (Lines{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(ComponentLifeCycleTest, AnObjectCreatedInactiveIsCreatedWhenFirstSwitchedOn) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    // The child is itself switched on but sits under an inactive parent, which is enough to hold
    // back its creation steps.
    child->AddComponent<Recorder>(_journal, "child");
    parent->AddComponent<Recorder>(_journal, "parent");
    _engine.RunFrame(FrameSeconds);
    EXPECT_TRUE(_journal.Lines().empty());

    parent->SetActive(true);
    // The child's component was added first, yet the parent's comes first here: switching on walks
    // down from the parent, and each component is awakened and enabled before the walk goes on.
    EXPECT_EQ(_journal.Lines(), (Lines{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));

    _journal.Clear();
    parent->SetActive(false);
    parent->SetActive(true);
    // The second time round there is no Awake, as creation happens once. Switching off also goes
    // from parent to child, not in reverse.
    EXPECT_EQ(_journal.Lines(), (Lines{"parent.OnDisable", "child.OnDisable", "parent.OnEnable", "child.OnEnable"}));
}

TEST_F(ComponentLifeCycleTest, UpdatesFollowTheOrderComponentsJoinedTheScene) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Recorder>(_journal, "s1");
    first->AddComponent<Recorder>(_journal, "f1");
    second->AddComponent<Recorder>(_journal, "s2");
    _engine.RunFrame(FrameSeconds);
    _journal.Clear();
    _engine.RunFrame(FrameSeconds);
    // The order is that of the AddComponent calls across both objects. Sorting by object would put
    // s2 next to s1, or f1 in front. All updates finish before the first late update.
    EXPECT_EQ(_journal.Lines(),
              (Lines{"s1.Update", "f1.Update", "s2.Update", "s1.LateUpdate", "f1.LateUpdate", "s2.LateUpdate"}));
}

TEST_F(ComponentLifeCycleTest, ComponentsAddedDuringAFrameStartInTheNextOne) {
    GameObject* object = GameObject::Create("Spawner");
    bool spawned = false;
    object->AddComponent<Recorder>(_journal, "spawner", Recorder::Actions{.update = [&](Recorder& self) {
                                       // Without this guard each frame would add another
                                       // component, and the second frame's list would hold more
                                       // than one "late".
                                       if (spawned) return;
                                       spawned = true;
                                       self.GetGameObject().AddComponent<Recorder>(_journal, "late");
                                   }});
    _engine.RunFrame(FrameSeconds);
    // Creation runs inside the spawner's update, but the new component joins neither the updates
    // nor the late updates of the frame under way.
    EXPECT_EQ(_journal.Only("late"), (Lines{"late.Awake", "late.OnEnable"}));
    _journal.Clear();
    _engine.RunFrame(FrameSeconds);
    EXPECT_EQ(_journal.Only("late"), (Lines{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(ComponentLifeCycleTest, ApplicationPauseAndQuitReachAwakenedComponentsOfActiveObjects) {
    GameObject* shown = GameObject::Create("Shown");
    // Disabling the component does not cut it off from application messages: it has been awakened
    // and its object is active, and that is what counts.
    shown->AddComponent<Recorder>(_journal, "shown")->SetEnabled(false);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(_journal, "hidden");
    _journal.Clear();

    _engine.SendApplicationPause(true);
    _engine.SendApplicationPause(false);
    _engine.SendApplicationQuit();
    // Nothing comes from the hidden object, whose component was never awakened. The same call
    // gives Pause for true and Resume for false.
    EXPECT_EQ(_journal.Lines(), (Lines{"shown.Pause", "shown.Resume", "shown.Quit"}));
}

}  // namespace
