// Who the start and update passes run while components join and leave them in the middle of a pass,
// and that every way of making a component gives it the steps its type has.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"

namespace {

using engine::GameObject;
using enginetest::FrameSeconds;
using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

class FramePassTest : public ::testing::Test {
protected:
    // The journal's lines of one step ("Update": "a.Update", not "a.LateUpdate").
    Lines Steps(const std::string& step) const {
        Lines found;
        for (const std::string& line : _journal.Lines()) {
            // The length check keeps the unsigned subtraction below from wrapping. For "Update",
            // "a.Update" is compared from 8 - 6 - 1 = 1, which gives ".Update" and matches;
            // "a.LateUpdate" gives "eUpdate" and does not.
            if (line.size() > step.size() &&
                line.compare(line.size() - step.size() - 1, std::string::npos, "." + step) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }

    // Components on one object take their turns in the order they were added, and the expected
    // lines below rely on that.
    Recorder* Add(GameObject* object, const std::string& label, Recorder::Actions actions = {}) {
        return object->AddComponent<Recorder>(_journal, label, std::move(actions));
    }

    // Declared before the engine so that it is destroyed after it: recorders still write their
    // last steps while the engine shuts down.
    Journal _journal;
    engine::Engine _engine;
};

TEST_F(FramePassTest, AnUpdateThatSwitchesOthersOnAndOffActsWithinThePassByTheirPlace) {
    GameObject* object = GameObject::Create("Thing");
    Recorder* before = Add(object, "before");
    Recorder* middle = Add(object, "middle");
    Recorder* after = Add(object, "after");
    Recorder* last = Add(object, "last");
    // Gets the Start steps out of the way, so the next frame shows only how the update passes
    // behave.
    _engine.RunFrame(FrameSeconds);
    before->SetEnabled(false);
    after->SetEnabled(false);
    middle->GetActions().update = [&](Recorder&) {
        before->SetEnabled(true);  // its turn has passed: next frame
        after->SetEnabled(true);   // still to come: this frame
        last->SetEnabled(false);   // still to come: skipped
    };
    _journal.Clear();
    _engine.RunFrame(FrameSeconds);
    EXPECT_EQ(Steps("Update"), (Lines{"middle.Update", "after.Update"}));
    // The late pass begins after the update pass is over, so before takes part in it although it
    // missed its Update. The component last is off by then and gets neither.
    EXPECT_EQ(Steps("LateUpdate"), (Lines{"before.LateUpdate", "middle.LateUpdate", "after.LateUpdate"}));

    // Left in place, the action would switch last off again during the next frame.
    middle->GetActions().update = {};
    last->SetEnabled(true);
    _journal.Clear();
    _engine.RunFrame(FrameSeconds);
    EXPECT_EQ(Steps("Update"), (Lines{"before.Update", "middle.Update", "after.Update", "last.Update"}));
}

TEST_F(FramePassTest, StartsGoByWakingOrderAndOneEnabledByAnEarlierStartWaitsItsTurn) {
    GameObject* object = GameObject::Create("Thing");
    Recorder* early = Add(object, "early");
    Recorder* opener = Add(object, "opener");
    Recorder* late = Add(object, "late");
    early->SetEnabled(false);
    late->SetEnabled(false);
    opener->GetActions().start = [&](Recorder&) {
        late->SetEnabled(true);
        early->SetEnabled(true);
    };
    _journal.Clear();
    _engine.RunFrame(FrameSeconds);
    // The one still to come in the sweep starts in it; the one already passed in the next sweep.
    EXPECT_EQ(Steps("Start"), (Lines{"opener.Start", "late.Start", "early.Start"}));
    // Every pending Start runs before the first Update, so early updates first although it started
    // last.
    EXPECT_EQ(Steps("Update"), (Lines{"early.Update", "opener.Update", "late.Update"}));
}

TEST_F(FramePassTest, AComponentSwitchedOnAndOffBeforeItsFirstFrameStartsOnceWhenItStaysOn) {
    GameObject* object = GameObject::Create("Thing");
    Recorder* flicker = Add(object, "flicker");
    // Each frame in this loop finds the component off. The brief switch on at the end of a round
    // must neither start it nor leave a request behind, since only one Start may come later.
    for (int i = 0; i < 3; ++i) {
        flicker->SetEnabled(false);
        _engine.RunFrame(FrameSeconds);
        flicker->SetEnabled(true);
        flicker->SetEnabled(false);
    }
    EXPECT_TRUE(Steps("Start").empty());
    object->SetActive(false);
    flicker->SetEnabled(true);
    _engine.RunFrame(FrameSeconds);
    EXPECT_TRUE(Steps("Start").empty()) << "its object is off";
    object->SetActive(true);
    _engine.RunFrame(FrameSeconds);
    _engine.RunFrame(FrameSeconds);
    EXPECT_EQ(Steps("Start"), (Lines{"flicker.Start"}));
    // Both updates come from the two frames after the object was switched on, so none ran while
    // the object or the component was off.
    EXPECT_EQ(Steps("Update").size(), 2u);
}

// An Update that reaches the engine through a class between, and one kept private.
class Counter : public engine::Component {
public:
    int updates = 0;
    int lateUpdates = 0;

protected:
    void Update() override { ++updates; }
};
class CountingWithLate : public Counter {
public:
    int Late() const { return lateUpdates; }

private:
    // Access is checked in the class a virtual call goes through, so a private override still runs
    // when called through the base.
    void LateUpdate() override { ++lateUpdates; }
};
// Overrides no step, to check that such a component can sit among the others during a frame.
class Quiet : public engine::Component {};

TEST_F(FramePassTest, EveryWayOfMakingAComponentKeepsTheStepsOfItsType) {
    engine::Engine& host = _engine;
    host.Registry().Register<CountingWithLate>("CountingWithLate");
    GameObject* object = GameObject::Create("Thing");
    auto* derived = object->AddComponent<CountingWithLate>();
    // AddComponent gets a plain Component pointer here, so the steps must be worked out from the
    // object itself and not from the static type. The cast back is valid because the object really
    // is a Counter.
    auto* untyped = static_cast<Counter*>(object->AddComponent(std::unique_ptr<engine::Component>(new Counter())));
    // The registry also hands over a component whose static type is lost; both the inherited
    // Update and the private LateUpdate must survive that.
    auto* fromRegistry =
        static_cast<CountingWithLate*>(object->AddComponent(host.Registry().Find("CountingWithLate")->Create()));
    object->AddComponent<Quiet>();
    _engine.RunFrame(FrameSeconds);
    _engine.RunFrame(FrameSeconds);
    EXPECT_EQ(derived->updates, 2);
    EXPECT_EQ(derived->Late(), 2);
    EXPECT_EQ(untyped->updates, 2);
    EXPECT_EQ(fromRegistry->updates, 2);
    EXPECT_EQ(fromRegistry->Late(), 2);
}

}  // namespace
