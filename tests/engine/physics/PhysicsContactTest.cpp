/*
 * Checks which trigger reports a contact pass sends, to whom and in what order, and that the grid
 * gives the same pairs and ray hits as a plain look at the boxes. The scripted tests put a logging
 * component beside the colliders, run one frame at a time and compare the journal's lines. The
 * random tests number the boxes, collect pairs of numbers from the reports of a directly called
 * contact pass, and compare them with pairs worked out from the world bounds. The last test covers
 * the buffers that hit lists hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Handle.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Handle;
using engine::Object;
using enginetest::FrameSeconds;
using enginetest::Journal;
using enginetest::MakeBox;
using Lines = std::vector<std::string>;

// Writes "<own object> Enter <other object>" for every contact report, and can act inside one.
class ContactLog : public engine::Component {
public:
    using Action = std::function<void(ContactLog&, BoxCollider&)>;
    // The journal is only borrowed, so it has to outlive the component.
    explicit ContactLog(Journal& journal) : _journal(&journal) {}
    Action onEnter;

protected:
    void OnTriggerEnter(BoxCollider& other) override {
        // The line is written before the action runs, so a report is on record even when the
        // action destroys an object or switches a collider off.
        Write("Enter", other);
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerStay(BoxCollider& other) override { Write("Stay", other); }
    void OnTriggerExit(BoxCollider& other) override { Write("Exit", other); }

private:
    void Write(const char* what, BoxCollider& other) {
        _journal->Add(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
    }
    Journal* _journal;
};

class PhysicsContactTest : public ::testing::Test {
protected:
    // Makes a unit cube on the x axis with a log on the same object. Two such boxes overlap when
    // their x values differ by less than 1, which is how the tests choose their positions: 0 and
    // 0.5 overlap, 0 and 1 only touch.
    BoxCollider* Box(const std::string& name, float x, bool trigger, GameObject* parent = nullptr) {
        BoxCollider* box = MakeBox(name, {x, 0, 0}, {1, 1, 1}, trigger, parent);
        box->GetGameObject().AddComponent<ContactLog>(_journal);
        return box;
    }
    // One frame; what it reported.
    Lines Frame() {
        // Clearing first keeps the result to this frame's reports, so calling Frame() without
        // using its result also serves to get the Enter reports out of the way.
        _journal.Clear();
        _engine.RunFrame(FrameSeconds);
        return _journal.Lines();
    }

    // Members are built in this order and destroyed in reverse. The journal comes first so that it
    // outlasts the engine, whose components point to it, and the world comes last because it is
    // obtained from the engine.
    Journal _journal;
    engine::Engine _engine;
    engine::PhysicsWorld& _world = engine::PhysicsWorld::Of(_engine);
};

TEST_F(PhysicsContactTest, EnterStayExitAsABoxMovesThroughATrigger) {
    Box("Trigger", 0, true);
    BoxCollider* mover = Box("Mover", 5, false);
    EXPECT_EQ(Frame(), Lines{});
    mover->GetTransform().SetPosition({0.5f, 0, 0});
    // Both sides hear of the contact, one after the other. The collider that joined the world
    // earlier is told first, here Trigger.
    EXPECT_EQ(Frame(), (Lines{"Trigger Enter Mover", "Mover Enter Trigger"}));
    EXPECT_EQ(Frame(), (Lines{"Trigger Stay Mover", "Mover Stay Trigger"}));
    EXPECT_EQ(Frame(), (Lines{"Trigger Stay Mover", "Mover Stay Trigger"}));
    // Touching edges is not an overlap.
    mover->GetTransform().SetPosition({1.0f, 0, 0});
    EXPECT_EQ(Frame(), (Lines{"Trigger Exit Mover", "Mover Exit Trigger"}));
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(PhysicsContactTest, TwoSolidBoxesReportNothingAndTwoTriggersBothReport) {
    Box("Solid1", 0, false);
    Box("Solid2", 0.5f, false);
    // A pair is reported only when at least one side is a trigger; these two overlap by half a
    // unit and stay silent.
    EXPECT_EQ(Frame(), Lines{});
    Box("Trigger1", 10, true);
    Box("Trigger2", 10.5f, true);
    EXPECT_EQ(Frame(), (Lines{"Trigger1 Enter Trigger2", "Trigger2 Enter Trigger1"}));
}

TEST_F(PhysicsContactTest, SwitchingOnOrActivatingWhileOverlappingIsAnEnter) {
    Box("Trigger", 0, true);
    BoxCollider* box = Box("Box", 0.2f, false);
    box->SetEnabled(false);
    EXPECT_EQ(Frame(), Lines{});
    box->SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"Trigger Enter Box", "Box Enter Trigger"}));

    box->GetGameObject().SetActive(false);
    EXPECT_EQ(Frame(), Lines{});  // switched off while overlapping: no exit
    box->GetGameObject().SetActive(true);
    EXPECT_EQ(Frame(), (Lines{"Trigger Enter Box", "Box Enter Trigger"}));

    // Off and on again between two passes: a new overlap.
    box->SetEnabled(false);
    box->SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"Trigger Enter Box", "Box Enter Trigger"}));
    // A collider that becomes a trigger joins contacts like one switched on.
    box->SetTrigger(true);
    // The pair existed before the change because Trigger was a trigger already, so it goes on as a
    // Stay, with no Exit and no second Enter.
    EXPECT_EQ(Frame(), (Lines{"Trigger Stay Box", "Box Stay Trigger"}));
}

TEST_F(PhysicsContactTest, SwitchedOffOrDestroyedWhileOverlappingSendsNoExit) {
    Box("Trigger", 0, true);
    BoxCollider* off = Box("Off", 0.2f, false);
    BoxCollider* gone = Box("Gone", -0.2f, false);
    Frame();
    off->SetEnabled(false);
    Object::Destroy(&gone->GetGameObject());
    // Marked for destruction counts as gone already, though the object lasts to the frame's end.
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_EQ(Frame(), Lines{});
    // The count leaves out Off, which still exists but is disabled, as well as Gone, which has
    // been destroyed.
    EXPECT_EQ(_world.ColliderCount(), 1u);  // the trigger alone
}

TEST_F(PhysicsContactTest, AHandlerThatDestroysOrSwitchesOffTheOtherSideStopsItsReports) {
    BoxCollider* trigger = Box("Trigger", 0, true);
    Box("First", 0.1f, false);
    BoxCollider* second = Box("Second", 0.2f, false);
    BoxCollider* third = Box("Third", 0.3f, false);
    // The handler acts in the middle of the pass, during Trigger's first report. Second and Third
    // overlap Trigger too and would be reported next, so their absence from the journal shows that
    // the pass takes note of such changes at once. First is untouched and still hears its own
    // side.
    trigger->GetGameObject().GetComponent<ContactLog>()->onEnter = [&](ContactLog&, BoxCollider& other) {
        if (other.GetGameObject().Name() == "First") {
            Object::Destroy(&second->GetGameObject());
            third->SetEnabled(false);
        }
        if (other.GetGameObject().Name() == "Second") Object::Destroy(&other.GetGameObject());
    };
    EXPECT_EQ(Frame(), (Lines{"Trigger Enter First", "First Enter Trigger"}));
    EXPECT_EQ(Frame(), (Lines{"Trigger Stay First", "First Stay Trigger"}));
}

TEST_F(PhysicsContactTest, AHandlerThatDestroysTheOtherSideKeepsItFromHearing) {
    BoxCollider* trigger = Box("Trigger", 0, true);
    Box("Coin", 0.1f, false);
    trigger->GetGameObject().GetComponent<ContactLog>()->onEnter = [](ContactLog&, BoxCollider& other) {
        Object::Destroy(&other.GetGameObject());
    };
    // Trigger is told first and destroys Coin, so the matching "Coin Enter Trigger" is never sent.
    EXPECT_EQ(Frame(), (Lines{"Trigger Enter Coin"}));
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(PhysicsContactTest, NeverBetweenACollidersAncestorsAndDescendants) {
    BoxCollider* parent = Box("Parent", 0, true);
    BoxCollider* child = Box("Child", 0.1f, true, &parent->GetGameObject());
    // All boxes in this test overlap, so only the family rule and the trigger rule can keep a pair
    // silent. Grandchild and Cousin are unrelated, but both are solid.
    Box("Grandchild", 0.2f, false, &child->GetGameObject());
    GameObject* holder = GameObject::Create("Holder");
    Box("Cousin", 0.3f, false, holder);
    // Two boxes on one object never meet either.
    parent->GetGameObject().AddComponent<BoxCollider>()->SetTrigger(true);
    // Parent's one log hears for both of its boxes, which is why its name appears with Cousin
    // twice. In the last pair Cousin is told first, because it joined before the second box was
    // added.
    Lines lines = Frame();
    // Parent-Cousin, Child-Cousin, then Cousin and the parent's second box.
    EXPECT_EQ(lines, (Lines{"Parent Enter Cousin", "Cousin Enter Parent", "Child Enter Cousin", "Cousin Enter Child",
                            "Cousin Enter Parent", "Parent Enter Cousin"}));
}

TEST_F(PhysicsContactTest, ReportsGoOnlyToTheCollidersOwnObject) {
    GameObject* body = GameObject::Create("Body");
    // Body has a log but no collider. It is the parent of Shell, and its name must not appear:
    // reports do not travel up to ancestors.
    body->AddComponent<ContactLog>(_journal);
    Box("Shell", 0, true, body);
    Box("Flower", 0.3f, false);
    EXPECT_EQ(Frame(), (Lines{"Shell Enter Flower", "Flower Enter Shell"}));
}

TEST_F(PhysicsContactTest, ExitsComeBeforeTheFramesEntersAndStays) {
    Box("Trigger", 0, true);
    BoxCollider* left = Box("Left", 0.5f, false);
    BoxCollider* right = Box("Right", 5, false);
    Frame();
    left->GetTransform().SetPosition({-5, 0, 0});
    right->GetTransform().SetPosition({0.5f, 0, 0});
    // Trigger loses Left and gains Right in the same frame. The exit pair must come first,
    // although both changes were made before the pass.
    EXPECT_EQ(Frame(), (Lines{"Trigger Exit Left", "Left Exit Trigger", "Trigger Enter Right", "Right Enter Trigger"}));
}

TEST_F(PhysicsContactTest, DisabledComponentsAndInactiveOnesHearNothing) {
    BoxCollider* trigger = Box("Trigger", 0, true);
    // Only the log is disabled, not the collider, so the contact itself still happens and Box is
    // told of it.
    trigger->GetGameObject().GetComponent<ContactLog>()->SetEnabled(false);
    Box("Box", 0.5f, false);
    EXPECT_EQ(Frame(), (Lines{"Box Enter Trigger"}));
}

}  // namespace

namespace {

// Writes down every pair it enters, by the objects' numbers.
class PairLog : public engine::Component {
public:
    PairLog(std::set<std::pair<int, int>>& pairs, int number) : _pairs(&pairs), _number(number) {}
    int Number() const { return _number; }

protected:
    void OnTriggerEnter(BoxCollider& other) override {
        // The result is used without a check, so each box in the test must carry a PairLog.
        int theirs = other.GetGameObject().GetComponent<PairLog>()->Number();
        // Putting the smaller number first makes the reports of both sides the same entry, and the
        // set keeps it once. Boxes 7 and 4 give {4, 7} from either side, the form in which the
        // expected pairs are built.
        _pairs->insert({std::min(_number, theirs), std::max(_number, theirs)});
    }

private:
    std::set<std::pair<int, int>>* _pairs;
    int _number;
};

// The grid must find exactly the pairs that a look at every pair finds, large boxes included.
TEST(PhysicsContactGrid, AgreesWithALookAtEveryPair) {
    engine::Engine host;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(host);
    // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
    std::mt19937 random(777);
    std::uniform_real_distribution<float> place(-30.0f, 30.0f);
    std::uniform_real_distribution<float> small(0.0f, 2.5f);
    std::set<std::pair<int, int>> reported;
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 500; ++i) {
        engine::Vector3 size{small(random), small(random), 1};
        if (i % 50 == 0) size = {200, 150, 1};  // wider than the grid allows in cells
        // This comes second and so wins where both rules apply: box 0 becomes the long strip,
        // while 50, 100 and so on up to 450 stay oversized.
        if (i % 17 == 0) size = {40, 0.5f, 1};
        BoxCollider* box = MakeBox("B" + std::to_string(i), {place(random), place(random), 0}, size, i % 4 == 0);
        box->GetGameObject().AddComponent<PairLog>(reported, i);
        boxes.push_back(box);
    }
    for (int round = 0; round < 3; ++round) {
        reported.clear();
        // Fresh contacts each round: everything leaves and comes back moved.
        for (BoxCollider* box : boxes) box->SetEnabled(false);
        for (BoxCollider* box : boxes) {
            box->GetTransform().Translate({place(random) * 0.1f, place(random) * 0.1f, 0});
            box->SetEnabled(true);
        }
        world.RunContactPass();
        std::set<std::pair<int, int>> expected;
        for (int i = 0; i < 500; ++i) {
            engine::Bounds a = boxes[static_cast<std::size_t>(i)]->WorldBounds();
            for (int j = i + 1; j < 500; ++j) {
                engine::Bounds b = boxes[static_cast<std::size_t>(j)]->WorldBounds();
                // Mirrors how the boxes were made: those with a number divisible by 4 are
                // triggers, and a pair of solids is not reported.
                if (i % 4 != 0 && j % 4 != 0) continue;
                // The comparisons are strict, so boxes that merely share an edge do not count. No
                // family check is needed, since none of these boxes has a parent.
                if (a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y) {
                    expected.insert({i, j});
                }
            }
        }
        EXPECT_EQ(reported, expected) << "round " << round;
        // Guards against an empty success: two nearly empty sets would agree without testing the
        // grid.
        EXPECT_GT(expected.size(), 100u);
    }
}

}  // namespace

namespace {

// Writes down every pair it is in at a pass, entering or staying, by the objects' numbers.
class TouchLog : public engine::Component {
public:
    TouchLog(std::set<std::pair<int, int>>& pairs, int number) : _pairs(&pairs), _number(number) {}
    int Number() const { return _number; }

protected:
    void OnTriggerEnter(BoxCollider& other) override { Note(other); }
    void OnTriggerStay(BoxCollider& other) override { Note(other); }

private:
    // Enter and Stay both land here, so after one pass the set holds each pair touching now,
    // whether new or old. A pair that has ended is simply absent, provided the set was cleared
    // before the pass.
    void Note(BoxCollider& other) {
        int theirs = other.GetGameObject().GetComponent<TouchLog>()->Number();
        _pairs->insert({std::min(_number, theirs), std::max(_number, theirs)});
    }
    std::set<std::pair<int, int>>* _pairs;
    int _number;
};

// A stage at rest with a few boxes moving, switching, resizing or arriving each pass, so that the
// grid keeps most boxes in their cells and looks at the few apart: the pairs and the ray hits must
// be those of a look at every box.
TEST(PhysicsContactGrid, AFewBoxesMovingAtATimeAgreeWithALookAtEveryPairAndRay) {
    engine::Engine host;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(host);
    std::mt19937 random(4242);
    std::uniform_real_distribution<float> place(-30.0f, 30.0f);
    std::uniform_real_distribution<float> small(0.2f, 2.5f);
    // Only the first 400 boxes are ever picked; the ones added later stay where they were put.
    std::uniform_int_distribution<int> pick(0, 399);
    std::set<std::pair<int, int>> touching;
    std::vector<BoxCollider*> boxes;
    // The number passed in must equal the box's index in the list, because the expected pairs are
    // built from indices. The later call keeps to this by passing the current size.
    auto make = [&](int i) {
        engine::Vector3 size{small(random), small(random), 1};
        if (i % 60 == 0) size = {200, 150, 1};  // wider than the grid allows in cells
        BoxCollider* box = MakeBox("B" + std::to_string(i), {place(random), place(random), 0}, size, i % 4 == 0);
        box->GetGameObject().AddComponent<TouchLog>(touching, i);
        boxes.push_back(box);
    };
    for (int i = 0; i < 400; ++i) make(i);
    for (int pass = 0; pass < 40; ++pass) {
        for (int k = 0; k < 4; ++k) {
            boxes[static_cast<std::size_t>(pick(random))]->GetTransform().Translate({place(random) * 0.05f, 0.3f, 0});
        }
        // Even passes switch the picked box on and odd ones switch it off, so boxes both leave and
        // return during the run.
        boxes[static_cast<std::size_t>(pick(random))]->SetEnabled(pass % 2 == 0);
        boxes[static_cast<std::size_t>(pick(random))]->SetSize({small(random), small(random) * 3.0f, 1});
        if (pass % 10 == 9) make(static_cast<int>(boxes.size()));
        // A pass with many movers lays the grid out again.
        if (pass == 20) {
            for (BoxCollider* box : boxes) box->GetTransform().Translate({0.01f, 0, 0});
        }
        touching.clear();
        world.RunContactPass();
        std::set<std::pair<int, int>> expected;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Boxes switched off by an earlier pass are still in the list, but must take no part
            // in pairs.
            if (!boxes[i]->InWorld()) continue;
            engine::Bounds a = boxes[i]->WorldBounds();
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (!boxes[j]->InWorld() || (!boxes[i]->IsTrigger() && !boxes[j]->IsTrigger())) continue;
                engine::Bounds b = boxes[j]->WorldBounds();
                if (a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y) {
                    expected.insert({static_cast<int>(i), static_cast<int>(j)});
                }
            }
        }
        ASSERT_EQ(touching, expected) << "pass " << pass;

        const engine::Vector2 origin{place(random), place(random)};
        const engine::Vector2 down{0.0f, -1.0f};
        std::vector<engine::RaycastHit> all = world.RaycastAll(origin, down, 20.0f);
        std::size_t seen = 0;
        // Raycasts must give the same hits in the same order as RaycastAll. The bound is checked
        // inside the loop, before indexing, so a surplus hit fails instead of reading past the
        // end.
        for (const engine::RaycastHit& hit : world.Raycasts(origin, down, 20.0f)) {
            ASSERT_LT(seen, all.size());
            EXPECT_EQ(hit.collider, all[seen++].collider);
        }
        EXPECT_EQ(seen, all.size());
        engine::RaycastHit first;
        ASSERT_EQ(world.Raycast(origin, down, 20.0f, first), !all.empty());
        if (!all.empty()) {
            EXPECT_EQ(first.collider, all.front().collider);
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!boxes[i]->InWorld()) continue;
            const engine::Bounds b = boxes[i]->WorldBounds();
            // For a ray straight down the test is simple: x within the box, the box not wholly
            // above the start, and its top no lower than the end. From y 5 the ray ends at -15, so
            // a box whose top is exactly -15 still counts. Edges are included here, unlike in
            // contacts.
            const bool crossed = origin.x >= b.Min().x && origin.x <= b.Max().x && origin.y >= b.Min().y &&
                                 origin.y - 20.0f <= b.Max().y;
            EXPECT_EQ(crossed, std::any_of(all.begin(), all.end(),
                                           [&](const engine::RaycastHit& hit) { return hit.collider == boxes[i]; }))
                << "pass " << pass << " box " << i;
        }
    }
}

// A hit list borrows a buffer of the world; a cast made while one is held gets another.
TEST(PhysicsRaycastList, ACastWhileAListIsHeldGetsABufferOfItsOwn) {
    engine::Engine host;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(host);
    MakeBox("Low", {0, -2, 0}, {4, 1, 1});
    MakeBox("High", {0, 2, 0}, {4, 1, 1}, true);
    engine::RaycastHitList down = world.Raycasts({0, 0}, {0, -1}, 5);
    // The first list is still held at this point. Were the buffer shared, this cast would
    // overwrite it and down[0] would name High.
    engine::RaycastHitList up = world.Raycasts({0, 0}, {0, 1}, 5);
    ASSERT_EQ(down.size(), 1u);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(down[0].collider->GetGameObject().Name(), "Low");
    EXPECT_EQ(up[0].collider->GetGameObject().Name(), "High");
    // Moving hands the hits over to the new list and leaves the old one empty.
    engine::RaycastHitList moved = std::move(down);
    EXPECT_TRUE(down.empty());
    EXPECT_EQ(moved[0].collider->GetGameObject().Name(), "Low");
    EXPECT_TRUE(world.Raycasts({0, 0}, {1, 0}, 0.1f).empty()) << "a miss";
}

}  // namespace
