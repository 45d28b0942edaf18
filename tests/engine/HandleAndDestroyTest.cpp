/*
 * Pins down when destruction takes effect and what a Handle reports before and after it.
 * Object::Destroy only marks its target; RunFrame carries the mark out at the end of the frame,
 * and the handles then turn false. Recorder components write their life-cycle steps to the
 * journal, which is how the tests see which steps ran and in what order. An engine has to exist
 * before any object is created, and stopping it destroys whatever is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Handle.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Object;
using enginetest::FrameSeconds;
using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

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
                                       // The test keeps no raw pointer for later: after this frame
                                       // the object is gone, and only the handle can still be
                                       // asked about it.
                                       if (victimHandle) Object::Destroy(victimHandle.Get());
                                       // Still there for the rest of the frame, and found.
                                       EXPECT_TRUE(victimHandle);
                                       EXPECT_TRUE(victimHandle->IsDestroyPending());
                                       EXPECT_EQ(GameObject::Find("Victim"), victimHandle.Get());
                                   }});
    // One frame covers the whole story: both recorders start, the victim updates, the killer marks
    // it, and the end of the frame removes it.
    _engine.RunFrame(FrameSeconds);  // Start; the victim updates before the killer
    EXPECT_FALSE(victimHandle);
    // A false handle alone does not tell a dead target from one that was never set; IsDestroyed
    // does.
    EXPECT_TRUE(victimHandle.IsDestroyed());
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
    // Must come before AddComponent. On an active object the recorder would wake as it is added,
    // and would then owe a disable and a destroy step.
    grandchild->SetActive(false);
    grandchild->AddComponent<Recorder>(_journal, "never-awake");
    child->AddComponent<Recorder>(_journal, "child");
    Handle<GameObject> childHandle = child;
    Handle<GameObject> grandchildHandle = grandchild;
    Handle<GameObject> siblingHandle = sibling;
    // The child's Awake and OnEnable were written while its recorder was being added. Clearing
    // them leaves only what the frame writes.
    _journal.Clear();

    Object::Destroy(child);
    Object::Destroy(child);  // twice is once
    _engine.RunFrame(FrameSeconds);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(grandchildHandle);
    EXPECT_TRUE(siblingHandle);
    // The destroyed child is also unlinked from its parent, so Sibling is the one left.
    EXPECT_EQ(root->ChildCount(), 1u);
    // Marked before the frame: no first-frame step or update any more. A component that never woke
    // gets no destroy step.
    EXPECT_EQ(_journal.Lines(), (Lines{"child.OnDisable", "child.OnDestroy"}));
}

TEST_F(HandleAndDestroyTest, DestroyingAComponentLeavesItsObject) {
    GameObject* object = GameObject::Create("Object");
    Handle<Recorder> first = object->AddComponent<Recorder>(_journal, "first");
    // The same type twice on one object, so GetComponent has to skip the destroyed one and return
    // this one.
    Handle<Recorder> second = object->AddComponent<Recorder>(_journal, "second");
    Object::Destroy(first.Get());
    _engine.RunFrame(FrameSeconds);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(object->ComponentCount(), 1u);
    EXPECT_EQ(object->GetComponent<Recorder>(), second.Get());
    // Marked before its first frame, so it never updates, yet it had woken and still gets its one
    // destroy step.
    EXPECT_TRUE(_journal.Only("first.Update").empty());
    EXPECT_EQ(_journal.Only("first.OnDestroy").size(), 1u);
}

TEST_F(HandleAndDestroyTest, DestroysRequestedWhileDestroyingRunInTheSameFrame) {
    GameObject* chained = GameObject::Create("Chained");
    Handle<GameObject> chainedHandle = chained;
    GameObject* first = GameObject::Create("First");
    // The request arrives from inside OnDestroy, while the engine is already working through its
    // destroys. If it only handled those known at the start, Chained would last until the next
    // frame.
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
    // Never having had a target is not the same as having lost one.
    EXPECT_FALSE(none.IsDestroyed());
    // Reset lets go of the target without destroying it: the handle forgets it entirely, so
    // IsDestroyed is false too, and the second handle still reaches it.
    one.Reset();
    EXPECT_FALSE(one);
    EXPECT_FALSE(one.IsDestroyed());
    EXPECT_TRUE(two);
}

TEST(EngineShutdownTest, TheEngineDestroysEverythingWhenItStops) {
    // Declared outside the block because the recorder writes its last steps here while the engine
    // is being destroyed.
    Journal _journal;
    Handle<GameObject> survivor;
    {
        engine::Engine inner;
        GameObject* object = GameObject::Create("Kept");
        object->AddComponent<Recorder>(_journal, "kept");
        // The mark protects against scene loads only; it does not carry the object past the end of
        // the engine.
        inner.MarkSurviveSceneLoads(*object);
        survivor = object;
    }
    // Asked when no engine exists any more, so a handle must be able to answer without one.
    EXPECT_FALSE(survivor);
    // No frame ran, hence no Start. OnDisable and OnDestroy still come, because the component had
    // woken.
    EXPECT_EQ(_journal.Lines(), (Lines{"kept.Awake", "kept.OnEnable", "kept.OnDisable", "kept.OnDestroy"}));
}

}  // namespace
