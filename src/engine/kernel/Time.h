#pragma once

#include <cstdint>

namespace engine {

// The clock of one engine; Time reads the running engine's.
struct TimeState {
    static constexpr int DefaultTargetFrameRate = 60;

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double realTime = 0.0;
    float timeScale = 1.0f;
    float frameTimeScale = 1.0f;
    int targetFrameRate = DefaultTargetFrameRate;
    std::int64_t frameCount = 0;

    // The frame's number goes up before input is read, so that whatever input starts counts as
    // begun in the new frame; its times follow once input is done.
    void AdvanceFrame() { ++frameCount; }
    void MeasureFrame(double realFrameSeconds);
};

// Frame time of the running engine (engine/Engine.h), read once per frame by its frame loop:
//     unscaled frame time = min(real frame time, 1/3 s); frame time = unscaled x time scale.
// A time-scale write takes effect from the next frame. Game time sums the scaled frame times.
// Headless runs feed a fixed real frame time, so every value here is reproducible. Each engine has
// its own clock, starting from zero; without an engine the values are those of a fresh clock and
// writes are ignored.
class Time {
public:
    static constexpr double MaxFrameTime = 1.0 / 3.0;
    static constexpr int DefaultTargetFrameRate = TimeState::DefaultTargetFrameRate;

    static float DeltaTime() { return Now().deltaTime; }
    static float UnscaledDeltaTime() { return Now().unscaledDeltaTime; }
    static double GameTime() { return Now().gameTime; }
    static double UnscaledTime() { return Now().unscaledTime; }
    // The sum of the real frame times, unclamped and unscaled.
    static double RealTimeSinceStartup() { return Now().realTime; }
    // The last value written; the running frame keeps the scale it began with.
    static float TimeScale() { return Now().timeScale; }
    static void SetTimeScale(float scale);
    // The scale the running frame was computed with.
    static float FrameTimeScale() { return Now().frameTimeScale; }
    // The frame rate the windowed loop aims at; the headless runner ignores it.
    static int TargetFrameRate() { return Now().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond);
    // Number of the running frame; 0 before the first one.
    static std::int64_t FrameCount() { return Now().frameCount; }

private:
    static const TimeState& Now();
    static TimeState* Writable();
};

}  // namespace engine
