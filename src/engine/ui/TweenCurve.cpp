/*
 * Maps a tween's time fraction to its blend factor: Apply settles the ends and NaN first, then
 * picks a curve, with BounceIn made from BounceOut.
 */
#include "engine/ui/TweenCurve.h"

#include <cmath>
#include <numbers>

namespace engine::TweenCurve {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four falling arcs, each lower than the one before, ending at rest on 1.
float BounceOut(float t) {
    // k is 2.75 squared, so neighbouring arcs meet at 1: at t = 1 / 2.75 the first gives k * t * t
    // = 1.
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

}  // namespace

float Apply(TweenMethod method, float fraction) {
    // NaN fails both range comparisons, so it needs its own test to land on 1.
    if (std::isnan(fraction) || fraction >= 1.0f) return 1.0f;
    if (fraction <= 0.0f) return 0.0f;
    float t = fraction;
    switch (method) {
        case TweenMethod::Linear: return t;
        case TweenMethod::EaseIn: return 1.0f - std::sin(0.5f * Pi * (1.0f - t));
        case TweenMethod::EaseOut: return std::sin(0.5f * Pi * t);
        case TweenMethod::EaseInOut: return t - std::sin(2.0f * Pi * t) / (2.0f * Pi);
        // The bounce mirrored in time and value: 0.25 gives 1 - BounceOut(0.75).
        case TweenMethod::BounceIn: return 1.0f - BounceOut(1.0f - t);
        case TweenMethod::BounceOut: return BounceOut(t);
    }
    return t;
}

}  // namespace engine::TweenCurve
