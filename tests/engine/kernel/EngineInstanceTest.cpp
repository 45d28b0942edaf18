/*
 * Checks how several engines live side by side in one process: which of them the static calls
 * reach, and that each keeps its own objects, clock and scene. Between frames, GameObject::Create
 * and Find use the newest engine still alive; inside RunFrame, the look-ups and Time answer for
 * the engine running that frame. Calls on an existing object go to the engine that owns it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Log.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::Object;
using engine::Time;
using enginetest::FrameSeconds;
using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

TEST(EngineInstanceTest, TheRunningEngineIsNeverOneThatWasDestroyed) {
    Engine first;
    // Held by pointer so the engines can be destroyed out of creation order, which plain locals
    // cannot do.
    auto second = std::make_unique<Engine>();
    auto third = std::make_unique<Engine>();
    EXPECT_EQ(Engine::Instance(), third.get());
    second.reset();  // not the newest one
    EXPECT_EQ(Engine::Instance(), third.get());
    third.reset();
    EXPECT_EQ(Engine::Instance(), &first);
    GameObject* made = GameObject::Create("Made");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetScene(), &first.ActiveScene());
}

// Two engines side by side: each runs its own objects, on its own clock, and class-wide look-ups
// answer for the engine whose frame is running.
TEST(EngineInstanceTest, TwoEnginesKeepTheirObjectsTimeAndLookUpsApart) {
    Journal journal;
    Engine a;
    GameObject* ofA = GameObject::Create("OfA");
    ofA->AddComponent<Recorder>(journal, "a", Recorder::Actions{.update = [&](Recorder&) {
                                    bool found = GameObject::Find("OfA") != nullptr;
                                    journal.Add("a@" + std::to_string(Time::FrameCount()) + (found ? " found" : ""));
                                }});
    a.RunFrame(FrameSeconds);
    a.RunFrame(FrameSeconds);

    Engine b;
    GameObject* ofB = GameObject::Create("OfB");
    EXPECT_EQ(ofB->GetScene(), &b.ActiveScene());
    ofB->AddComponent<Recorder>(journal, "b", Recorder::Actions{.update = [&](Recorder&) {
                                    bool found = GameObject::Find("OfA") != nullptr;
                                    journal.Add("b@" + std::to_string(Time::FrameCount()) + (found ? " found" : ""));
                                    // The frame count still rises at time scale 0 and Update still
                                    // runs, so the second frame of b logs "b@2".
                                    Time::SetTimeScale(0.0f);  // pauses b only
                                }});
    b.RunFrame(FrameSeconds);
    // b is the newest engine here, yet during this frame the look-up must find OfA and the count
    // must be 3.
    a.RunFrame(FrameSeconds);
    b.RunFrame(FrameSeconds);
    EXPECT_EQ(journal.Only("a@"), (Lines{"a@1 found", "a@2 found", "a@3 found"}));
    EXPECT_EQ(journal.Only("b@"), (Lines{"b@1", "b@2"}));

    // An object of `a` goes through `a`, whichever engine is the newest.
    Handle<GameObject> handleA = ofA;
    // This only marks the object in a. A frame of b leaves it alone, and the end of the next frame
    // of a removes it.
    Object::Destroy(ofA);
    b.RunFrame(FrameSeconds);
    EXPECT_TRUE(handleA);
    a.RunFrame(FrameSeconds);
    EXPECT_FALSE(handleA);
    EXPECT_NE(GameObject::Find("OfB"), nullptr);
}

TEST(EngineInstanceTest, AnObjectCannotMoveUnderAnObjectOfAnotherEngine) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](std::string_view message) { errors.emplace_back(message); });
    Engine a;
    GameObject* ofA = GameObject::Create("OfA");
    Engine b;
    GameObject* ofB = GameObject::Create("OfB");
    EXPECT_FALSE(ofB->SetParent(ofA));
    EXPECT_EQ(ofB->Parent(), nullptr);
    // b is the newest engine, but a given parent decides where the child goes.
    EXPECT_EQ(GameObject::Create("Child", ofA)->GetScene(), &a.ActiveScene());  // the parent's engine
    // The sink writes to the local vector by reference, so it is taken out before that vector
    // dies.
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
