#include "engine/kernel/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::SetTimeScale(float scale) {
    _timeScale = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
}

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _gameTime = 0.0;
    _unscaledTime = 0.0;
    _realTime = 0.0;
    _timeScale = 1.0f;
    _frameTimeScale = 1.0f;
    _targetFrameRate = DefaultTargetFrameRate;
    _frameCount = 0;
}

void Time::BeginFrame(double realFrameSeconds) {
    double real = (std::isfinite(realFrameSeconds) && realFrameSeconds > 0.0) ? realFrameSeconds : 0.0;
    double unscaled = std::min(real, MaxFrameTime);
    _frameTimeScale = _timeScale;
    double scaled = unscaled * _frameTimeScale;
    _unscaledDeltaTime = static_cast<float>(unscaled);
    _deltaTime = static_cast<float>(scaled);
    _gameTime += scaled;
    _unscaledTime += unscaled;
    _realTime += real;
    ++_frameCount;
}

}  // namespace engine
