/*
 * Runs frames of chosen lengths and checks what the static Time functions report afterwards. The
 * length given to RunFrame is clamped and then multiplied by the time scale that was set when the
 * frame began. Time is reached without naming an engine, so its values start afresh when a new
 * Engine is made.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Time.h"

namespace {

using engine::Time;

TEST(TimeTest, FrameTimeIsTheClampedRealTimeTimesTheScale) {
    engine::Engine host;
    struct Case {
        double real;
        float scale;
        float expectedUnscaled;
        float expectedScaled;
    };
    const Case cases[] = {
        {1.0 / 60.0, 1.0f, 1.0f / 60.0f, 1.0f / 60.0f},
        {0.05, 0.5f, 0.05f, 0.025f},
        {2.0, 1.0f, 1.0f / 3.0f, 1.0f / 3.0f},  // a long stall counts as a third of a second
        {0.02, 0.0f, 0.02f, 0.0f},
        {-1.0, 1.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        Time::SetTimeScale(c.scale);  // between frames: the next frame runs with it
        // One engine runs all the cases and the totals keep growing, so only the difference over
        // one frame can be compared.
        double before = Time::GameTime();
        double realBefore = Time::RealTimeSinceStartup();
        host.RunFrame(c.real);
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.expectedUnscaled) << c.real;
        EXPECT_FLOAT_EQ(Time::DeltaTime(), c.expectedScaled) << c.real;
        EXPECT_NEAR(Time::GameTime() - before, c.expectedScaled, 1e-7);
        // Real time has no upper clamp: the 2.0 second stall adds the full 2.0 here but only a
        // third of a second to game time. A negative length adds nothing to either.
        EXPECT_NEAR(Time::RealTimeSinceStartup() - realBefore, c.real > 0 ? c.real : 0.0, 1e-9);
    }
}

TEST(TimeTest, AScaleWrittenDuringAFrameTakesEffectInTheNextOne) {
    enginetest::Journal journal;
    engine::Engine host;
    float seenInSameFrame = -1.0f;
    engine::GameObject* object = engine::GameObject::Create("Pauser");
    object->AddComponent<enginetest::Recorder>(journal, "p", enginetest::Recorder::Actions{.update = [&](auto&) {
                                                   if (Time::FrameCount() == 1) {
                                                       Time::SetTimeScale(0.0f);
                                                       seenInSameFrame = Time::DeltaTime();
                                                   }
                                               }});
    host.RunFrame(0.1);
    EXPECT_FLOAT_EQ(seenInSameFrame, 0.1f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    // TimeScale gives the value last written, while FrameTimeScale gives the one the current frame
    // ran with.
    EXPECT_FLOAT_EQ(Time::FrameTimeScale(), 1.0f);
    host.RunFrame(0.1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST(TimeTest, ANewEngineStartsFromZeroWithTheDefaultTarget) {
    {
        // This engine changes each value checked below, and it is gone before the second one is
        // made.
        engine::Engine first;
        Time::SetTargetFrameRate(30);
        Time::SetTimeScale(2.0f);
        first.RunFrame(0.1);
    }
    engine::Engine second;
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::GameTime(), 0.0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
