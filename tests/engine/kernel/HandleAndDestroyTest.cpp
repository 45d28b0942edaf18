/*
 * Checks when objects die and what handles report about it. Object::Destroy only marks its target;
 * at the end of the frame the marked object goes with its subtree, its woken components get
 * OnDisable and OnDestroy, and handles to it turn false. Raw pointers may dangle after that, so
 * the tests ask handles instead. The last two tests destroy the engine itself, which tears down
 * whatever is left and refuses to create anything new meanwhile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Template.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Object;
using enginetest::FrameSeconds;
using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

// Counts the frames its routine has resumed in.
class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    // The routine starts on waking, before the component's first frame, and waits before it
    // counts, so two frames give two ticks.
    void Awake() override { StartRoutine("Tick", Tick()); }

private:
    engine::Routine Tick() {
        // The loop never ends by itself; the routine stops when its component is destroyed.
        while (true) {
            co_await engine::NextFrame();
            ++ticks;
        }
    }
};

class HandleAndDestroyTest : public ::testing::Test {
protected:
    Journal _journal;  // outlives the engine, which reports to it while shutting down
    engine::Engine _engine;
};

TEST_F(HandleAndDestroyTest, DestructionWaitsForTheEndOfTheFrame) {
    GameObject* victim = GameObject::Create("Victim");
    GameObject* killer = GameObject::Create("Killer");
    Handle<GameObject> victimHandle = victim;
    Handle<Recorder> victimPart = victim->AddComponent<Recorder>(_journal, "victim");
    killer->AddComponent<Recorder>(_journal, "killer", Recorder::Actions{.update = [&](Recorder&) {
                                       if (victimHandle) Object::Destroy(victimHandle.Get());
                                       // Still there for the rest of the frame, and found.
                                       EXPECT_TRUE(victimHandle);
                                       EXPECT_TRUE(victimHandle->IsDestroyPending());
                                       EXPECT_EQ(GameObject::Find("Victim"), victimHandle.Get());
                                   }});
    _engine.RunFrame(FrameSeconds);  // Start; the victim updates before the killer
    EXPECT_FALSE(victimHandle);
    EXPECT_TRUE(victimHandle.IsDestroyed());
    // A handle to a component turns false along with the object that held it.
    EXPECT_FALSE(victimPart);
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
    // Marked during the update pass: no late update, then disable and destroy at the end.
    EXPECT_EQ(_journal.Only("victim"), (Lines{"victim.Awake", "victim.OnEnable", "victim.Start", "victim.Update",
                                              "victim.OnDisable", "victim.OnDestroy"}));
}

TEST_F(HandleAndDestroyTest, DestroyingAnObjectTakesItsSubtreeAndKeepsOthers) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* grandchild = GameObject::Create("Grandchild", child);
    GameObject* sibling = GameObject::Create("Sibling", root);
    // Switched off before its component is added, so that component never wakes.
    grandchild->SetActive(false);
    grandchild->AddComponent<Recorder>(_journal, "never-awake");
    child->AddComponent<Recorder>(_journal, "child");
    Handle<GameObject> childHandle = child;
    Handle<GameObject> grandchildHandle = grandchild;
    Handle<GameObject> siblingHandle = sibling;
    // Drops the waking lines written by the set-up, so that only the steps of the destruction are
    // compared.
    _journal.Clear();

    Object::Destroy(child);
    Object::Destroy(child);  // twice is once
    _engine.RunFrame(FrameSeconds);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(grandchildHandle);
    EXPECT_TRUE(siblingHandle);
    EXPECT_EQ(root->ChildCount(), 1u);
    // Marked before the frame: no first-frame step or update any more. A component that never woke
    // gets no destroy step.
    EXPECT_EQ(_journal.Lines(), (Lines{"child.OnDisable", "child.OnDestroy"}));
}

TEST_F(HandleAndDestroyTest, DestroyingAComponentLeavesItsObject) {
    GameObject* object = GameObject::Create("Object");
    Handle<Recorder> first = object->AddComponent<Recorder>(_journal, "first");
    Handle<Recorder> second = object->AddComponent<Recorder>(_journal, "second");
    Object::Destroy(first.Get());
    _engine.RunFrame(FrameSeconds);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(object->ComponentCount(), 1u);
    EXPECT_EQ(object->GetComponent<Recorder>(), second.Get());
    EXPECT_TRUE(_journal.Only("first.Update").empty());
    EXPECT_EQ(_journal.Only("first.OnDestroy").size(), 1u);
}

TEST_F(HandleAndDestroyTest, DestroysRequestedWhileDestroyingRunInTheSameFrame) {
    GameObject* chained = GameObject::Create("Chained");
    Handle<GameObject> chainedHandle = chained;
    GameObject* first = GameObject::Create("First");
    // This request arrives while the engine is already destroying. The engine must go on until no
    // marked object is left, or Chained would outlast the frame.
    first->AddComponent<Recorder>(
        _journal, "first", Recorder::Actions{.destroy = [&](Recorder&) { Object::Destroy(chainedHandle.Get()); }});
    Object::Destroy(first);
    _engine.RunFrame(FrameSeconds);
    EXPECT_FALSE(chainedHandle);
}

TEST_F(HandleAndDestroyTest, HandlesCompareByTargetAndResetToNull) {
    GameObject* a = GameObject::Create("A");
    Handle<GameObject> one = a;
    Handle<GameObject> two = a;
    Handle<GameObject> none;
    EXPECT_TRUE(one == two);
    EXPECT_TRUE(one == a);
    EXPECT_FALSE(none);
    // IsDestroyed tells a handle whose target has died from one that is merely empty, whether it
    // was never set or was reset.
    EXPECT_FALSE(none.IsDestroyed());
    one.Reset();
    EXPECT_FALSE(one);
    EXPECT_FALSE(one.IsDestroyed());
    // Resetting one handle touches neither the object nor other handles to it.
    EXPECT_TRUE(two);
}

TEST_F(HandleAndDestroyTest, AChildTakenOutFromUnderADoomedParentIsANormalObjectAgain) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>(_journal, "child");
    auto* ticker = child->AddComponent<Ticker>();
    Handle<GameObject> parentHandle = parent;
    Handle<GameObject> childHandle = child;
    _journal.Clear();

    // Only the parent is marked. The child and its components count as doomed because of where
    // they hang, so moving the child out lifts that at once.
    Object::Destroy(parent);
    EXPECT_TRUE(child->IsDestroyPending());  // it goes with its parent...
    EXPECT_TRUE(ticker->IsDestroyPending());
    ASSERT_TRUE(child->SetParent(nullptr));
    EXPECT_FALSE(child->IsDestroyPending());  // ...unless it leaves first
    EXPECT_FALSE(ticker->IsDestroyPending());
    // Two frames give one Start but two rounds of updates and two ticks, so the rescued object has
    // lost neither its first step nor its routine.
    _engine.RunFrame(FrameSeconds);
    _engine.RunFrame(FrameSeconds);
    EXPECT_FALSE(parentHandle);
    ASSERT_TRUE(childHandle);
    EXPECT_EQ(_journal.Lines(),
              (Lines{"child.Start", "child.Update", "child.LateUpdate", "child.Update", "child.LateUpdate"}));
    EXPECT_EQ(ticker->ticks, 2);

    // A rescued object can still be destroyed in its own right afterwards.
    Object::Destroy(child);
    _engine.RunFrame(FrameSeconds);
    EXPECT_FALSE(childHandle);
}

TEST_F(HandleAndDestroyTest, WhatJoinsADoomedObjectGoesWithIt) {
    GameObject* parent = GameObject::Create("Parent");
    // Marked before anything joins, so being doomed must also cover children and components added
    // later.
    Object::Destroy(parent);
    GameObject* late = GameObject::Create("Late", parent);
    auto* part = parent->AddComponent<Recorder>(_journal, "part");
    EXPECT_TRUE(late->IsDestroyPending());
    EXPECT_TRUE(part->IsDestroyPending());
    Handle<GameObject> lateHandle = late;
    _engine.RunFrame(FrameSeconds);
    EXPECT_FALSE(lateHandle);
    EXPECT_TRUE(_journal.Only("part.Update").empty());
}

TEST(EngineShutdownTest, NothingIsCreatedWhileTheEngineShutsDown) {
    Journal journal;
    enginetest::TempAssets assets;
    assets.Template("Spark", R"({"name": "Spark"})");
    // Untyped pointers let objects and components share one list, and they are only compared with
    // null once the engine is gone.
    std::vector<const void*> made;
    {
        engine::Engine inner;
        inner.SetAssetsRoot(assets.Root());
        // Looked up while the engine is still running and copied into the handler, so only
        // Instantiate is tried during shutdown.
        engine::Template spark = engine::Template::Find("Spark");
        GameObject::Create("Local");
        GameObject* first = GameObject::Create("First");
        // The handler on First adds a component to this object, so it must still exist when First
        // gets its OnDestroy.
        GameObject* second = GameObject::Create("Second");
        inner.MarkSurviveSceneLoads(*first);
        inner.MarkSurviveSceneLoads(*second);
        // The survivors go last, after the running scene was emptied; what they try to leave
        // behind (an object whose routine would outlive it) is refused.
        first->AddComponent<Recorder>(journal, "first", Recorder::Actions{.destroy = [&, second, spark](Recorder&) {
                                          GameObject* late = GameObject::Create("Late");
                                          made.push_back(late);
                                          // Create gives null during shutdown, so the result has
                                          // to be checked before use.
                                          if (late != nullptr) late->AddComponent<Ticker>();
                                          made.push_back(spark.Instantiate());
                                          made.push_back(second->AddComponent<Ticker>());
                                      }});
    }
    // One null each for the refused Create, Instantiate and AddComponent, in that order.
    EXPECT_EQ(made, (std::vector<const void*>{nullptr, nullptr, nullptr}));
    EXPECT_EQ(journal.Only("first.OnDestroy").size(), 1u);
}

TEST(EngineShutdownTest, TheEngineDestroysEverythingWhenItStops) {
    Journal _journal;
    // Outlives the engine on purpose: a handle has to answer false even when the engine that owned
    // its target is gone.
    Handle<GameObject> survivor;
    {
        engine::Engine inner;
        GameObject* object = GameObject::Create("Kept");
        object->AddComponent<Recorder>(_journal, "kept");
        inner.MarkSurviveSceneLoads(*object);
        survivor = object;
    }
    EXPECT_FALSE(survivor);
    // No frame was run, so there is no Start or Update between waking and the teardown.
    EXPECT_EQ(_journal.Lines(), (Lines{"kept.Awake", "kept.OnEnable", "kept.OnDisable", "kept.OnDestroy"}));
}

}  // namespace
