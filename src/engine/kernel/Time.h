#pragma once

#include <cstdint>

namespace engine {

// Frame time, read once per frame by the frame loop:
//     unscaled frame time = min(real frame time, 1/3 s); frame time = unscaled x time scale.
// A time-scale write takes effect from the next frame. Game time sums the scaled frame times.
// Headless runs feed a fixed real frame time, so every value here is reproducible.
class Time {
public:
    static constexpr double MaxFrameTime = 1.0 / 3.0;
    static constexpr int DefaultTargetFrameRate = 60;

    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static double GameTime() { return _gameTime; }
    static double UnscaledTime() { return _unscaledTime; }
    // The sum of the real frame times, unclamped and unscaled.
    static double RealTimeSinceStartup() { return _realTime; }
    // The last value written; the running frame keeps the scale it began with.
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale);
    // The scale the running frame was computed with.
    static float FrameTimeScale() { return _frameTimeScale; }
    // The frame rate the windowed loop aims at; the headless runner ignores it.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    // Number of the running frame; 0 before the first one.
    static std::int64_t FrameCount() { return _frameCount; }

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame(double realFrameSeconds);

    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline double _gameTime = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline double _realTime = 0.0;
    static inline float _timeScale = 1.0f;
    static inline float _frameTimeScale = 1.0f;
    static inline int _targetFrameRate = DefaultTargetFrameRate;
    static inline std::int64_t _frameCount = 0;
};

}  // namespace engine
