#include "engine/ui/Tweener.h"

#include <cmath>
#include <utility>

#include "engine/kernel/Time.h"

namespace engine {

void Tweener::Play(bool forward) {
    _forward = forward;
    if (_fresh) {
        _factor = forward ? 0.0f : 1.0f;
        BeginPlay();
        Sample(_factor, false);
    }
    SetEnabled(true);
    // A play asked for by this tween's own finished callbacks waits for the next update, so that a
    // callback replaying its tween cannot recurse.
    if (_finishing) return;
    if (_delayLeft <= 0.0f && duration <= 0.0f && style == TweenStyle::Once) Advance(0.0f);
}

void Tweener::ResetToBeginning() {
    _fresh = true;
    _factor = _forward ? 0.0f : 1.0f;
    _delayLeft = 0.0f;
    Sample(_factor, false);
}

void Tweener::Sample(float fraction, bool isFinished) {
    if (std::isnan(fraction)) fraction = 1.0f;
    fraction = fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
    OnUpdate(TweenCurve::Apply(method, fraction), isFinished);
}

void Tweener::BeginPlay() {
    _fresh = false;
    _delayLeft = delay > 0.0f ? delay : 0.0f;
}

void Tweener::Update() {
    // Enabled by data or by a sequence rather than through Play: that too starts a play.
    if (_fresh) BeginPlay();
    float seconds = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (_delayLeft > 0.0f) {
        _delayLeft -= seconds;
        if (_delayLeft > 0.0f) return;
        seconds = -_delayLeft;  // what is left of this frame after the delay
        _delayLeft = 0.0f;
    }
    Advance(seconds);
}

void Tweener::Advance(float seconds) {
    float step = duration > 0.0f ? seconds / duration : 1.0f;
    if (duration <= 0.0f && style != TweenStyle::Once) {
        // A looping tween of no length rests on its target.
        _factor = _forward ? 1.0f : 0.0f;
        Sample(_factor, false);
        return;
    }
    _factor += _forward ? step : -step;
    switch (style) {
        case TweenStyle::Once:
            if (_forward ? _factor >= 1.0f : _factor <= 0.0f) {
                _factor = _forward ? 1.0f : 0.0f;
                Sample(_factor, true);
                Finish();
                return;
            }
            break;
        case TweenStyle::Loop:
            if (_factor > 1.0f || _factor < 0.0f) _factor -= std::floor(_factor);
            break;
        case TweenStyle::PingPong:
            // Folds the overshoot back, as often as this step crossed an end.
            while (_factor > 1.0f || _factor < 0.0f) {
                if (_factor > 1.0f) {
                    _factor = 2.0f - _factor;
                    _forward = false;
                } else {
                    _factor = -_factor;
                    _forward = true;
                }
            }
            break;
    }
    Sample(_factor, false);
}

void Tweener::Finish() {
    SetEnabled(false);
    bool outer = std::exchange(_finishing, true);
    onFinished.Run();
    _finishing = outer;
}

}  // namespace engine
