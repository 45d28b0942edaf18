/*
 * Checks a tween that scales its object over a given span of game time. ScaleTo takes its first
 * step inside the call, and each host frame after that moves the scale on, so the tests count
 * frames of 0.02 s by hand.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "gameplay_ui/KZTween.h"

namespace {

using engine::Vector3;

class KZTweenTest : public ::testing::Test {
protected:
    KZTweenTest() {
        object = engine::GameObject::Create("Label");
        object->GetTransform().SetLocalScale({3.0f, 3.0f, 1.0f});
        tween = object->AddComponent<KZTween>();
    }

    Vector3 Scale() const { return object->GetTransform().LocalScale(); }

    engine::Engine host;
    engine::GameObject* object = nullptr;
    KZTween* tween = nullptr;
};

TEST_F(KZTweenTest, ReachesItsTargetOnTheTenthFrameAtFiftyFramesASecondAndEndsOnTheEleventh) {
    tween->ScaleTo(0.2f, {1.0f, 1.0f, 1.0f});
    EXPECT_EQ(Scale(), (Vector3{3.0f, 3.0f, 1.0f})) << "the first step only records the start";
    for (int frame = 1; frame <= 9; ++frame) {
        host.RunFrame(0.02);
        // Ten frames make up the 0.2 s and x falls by 2 in all, so by 0.2 a frame: frame 5 gives
        // 2.0.
        EXPECT_NEAR(Scale().x, 3.0f - 0.2f * frame, 1e-5) << "frame " << frame;
        EXPECT_FLOAT_EQ(Scale().z, 1.0f);
    }
    host.RunFrame(0.02);
    EXPECT_EQ(Scale(), (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(tween->IsRoutineRunning(KZTween::ScaleRoutineName));
    host.RunFrame(0.02);
    EXPECT_FALSE(tween->IsRoutineRunning(KZTween::ScaleRoutineName));
}

TEST_F(KZTweenTest, ASecondScaleRestartsFromTheScaleReached) {
    tween->ScaleTo(0.2f, {1.0f, 1.0f, 1.0f});
    for (int frame = 0; frame < 5; ++frame) host.RunFrame(0.02);
    ASSERT_NEAR(Scale().x, 2.0f, 1e-5);
    tween->ScaleTo(0.1f, {4.0f, 4.0f, 1.0f});
    host.RunFrame(0.02);
    host.RunFrame(0.02);
    // Two frames are 0.04 s of 0.1 s, so 0.4 of the way from 2 to 4, which is 2.8; starting from 3
    // would give 3.4.
    EXPECT_NEAR(Scale().x, 2.0f + 2.0f * 0.4f, 1e-5) << "from 2 towards 4, not from 3";
    for (int frame = 0; frame < 4; ++frame) host.RunFrame(0.02);
    EXPECT_EQ(Scale(), (Vector3{4.0f, 4.0f, 1.0f}));
}

TEST_F(KZTweenTest, StandsStillWhileTheGameIsPaused) {
    tween->ScaleTo(0.2f, {1.0f, 1.0f, 1.0f});
    host.RunFrame(0.02);
    engine::Time::SetTimeScale(0.0f);
    host.RunFrame(0.02);  // the scale written in the last frame applies from this one
    Vector3 paused = Scale();
    for (int frame = 0; frame < 20; ++frame) host.RunFrame(0.02);
    EXPECT_EQ(Scale(), paused);
    // The time scale is set by a static call and not on this test's engine, so it is put back by
    // hand.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(KZTweenTest, NoTimeLandsAtOnce) {
    // A span of zero cannot be divided into steps, so the target must be reached on the first
    // frame.
    tween->ScaleTo(0.0f, {2.0f, 2.0f, 1.0f});
    host.RunFrame(0.02);
    EXPECT_EQ(Scale(), (Vector3{2.0f, 2.0f, 1.0f}));
}

}  // namespace
