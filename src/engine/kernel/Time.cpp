/*
 * Advances an engine's clock by one measured frame and gives static access to the running engine's
 * clock. Reads go through Now and writes through Writable, which looks the engine up on each call.
 */
#include "engine/kernel/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Engine.h"

namespace engine {

void TimeState::MeasureFrame(double realFrameSeconds) {
    // NaN, infinite and negative times count as 0. A frame of 0.5 s adds 0.5 to realTime but 1/3
    // to unscaledTime.
    double real = (std::isfinite(realFrameSeconds) && realFrameSeconds > 0.0) ? realFrameSeconds : 0.0;
    double unscaled = std::min(real, Time::MaxFrameTime);
    frameTimeScale = timeScale;
    double scaled = unscaled * frameTimeScale;
    unscaledDeltaTime = static_cast<float>(unscaled);
    deltaTime = static_cast<float>(scaled);
    gameTime += scaled;
    unscaledTime += unscaled;
    realTime += real;
}

const TimeState& Time::Now() {
    static const TimeState fresh;
    const TimeState* state = Writable();
    return state != nullptr ? *state : fresh;
}

TimeState* Time::Writable() {
    Engine* engine = Engine::Instance();
    return engine != nullptr ? &engine->_time : nullptr;
}

void Time::SetTimeScale(float scale) {
    if (TimeState* state = Writable()) state->timeScale = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    if (TimeState* state = Writable()) state->targetFrameRate = framesPerSecond;
}

}  // namespace engine
