#pragma once

// Base of the interface's tweens: a value moves from `from` to `to` over `duration` seconds after a
// `delay`, eased by `method`, once, looping or ping-ponging, forward or in reverse, on scaled or
// real time. A tween plays while it is enabled (and its object active); a finished once-tween
// disables itself and then runs its `onFinished` callbacks, exactly once per play.
//
//     TweenScale* grow = widget->GetComponent<TweenScale>();
//     grow->ResetToBeginning();
//     grow->from = {0, 0, 1}; grow->to = {1, 1, 1};
//     grow->duration = 0.35f; grow->ignoreTimeScale = true;      // plays while the game is paused
//     grow->onFinished.Set(this, "ReviveWidgetTweenScaleDone", [this] { ReviveWidgetTweenScaleDone(); });
//     grow->PlayForward();
//
// The rules:
//  - Values land exactly on `to` (forward) or `from` (reverse) when a play ends.
//  - A play begins where the last one stopped; after ResetToBeginning (and on a new tween) it begins
//    at the start of its own direction (from for forward, to for reverse), and that start shows at
//    once. The delay is waited at the start of such a fresh play only.
//  - With no delay and zero duration a play lands and finishes inside the Play call, except a play
//    asked for while this tween's finished callbacks run: that one lands on the next update.
//  - Real-time tweens (`ignoreTimeScale`) use the unscaled frame time, so they run at time scale 0.
//  - Loop and ping-pong tweens never finish; ping-pong turns at each end.
// A subclass gives the value: OnUpdate(factor, finished) with the eased factor (0 = from, 1 = to).

#include "engine/kernel/Component.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/TweenCurve.h"

namespace engine {

// The blend of two values at an eased factor; exactly `a` at 0 and `b` at 1.
template <typename V>
V TweenBlend(V a, V b, float factor) {
    if (factor <= 0.0f) return a;
    if (factor >= 1.0f) return b;
    return a * (1.0f - factor) + b * factor;
}

enum class TweenStyle { Once = 0, Loop = 1, PingPong = 2 };

class Tweener : public Component {
public:
    TweenMethod method = TweenMethod::Linear;
    TweenStyle style = TweenStyle::Once;
    float delay = 0.0f;
    float duration = 1.0f;
    bool ignoreTimeScale = false;
    CallbackList onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Enables the tween and plays it in that direction.
    void Play(bool forward);
    // Back to the start of the current direction, shown at once; the next play is fresh.
    void ResetToBeginning();
    // Shows the value at this time fraction (0 to 1) without playing.
    void Sample(float fraction, bool isFinished);
    // Takes the target's present value as `from` (or `to`).
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    float Factor() const { return _factor; }
    bool IsForward() const { return _forward; }
    bool IsPlaying() const { return Enabled() && GetGameObject().ActiveInHierarchy(); }

    // Adds (or finds) a tween of type T on the object and plays it forward from its present
    // value over `seconds`.
    template <typename T>
    static T* Begin(GameObject& object, float seconds) {
        T* tween = object.GetComponent<T>();
        if (tween == nullptr) tween = object.AddComponent<T>();
        tween->SetStartToCurrentValue();
        tween->duration = seconds;
        tween->style = TweenStyle::Once;
        tween->ResetToBeginning();
        tween->PlayForward();
        return tween;
    }

protected:
    // Called with the eased factor whenever the value changes; `isFinished` on the last step of a play.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    void Update() override;

    // Moves the tween on by this many seconds of its own clock.
    void Advance(float seconds);

private:
    void BeginPlay();
    void Finish();

    float _factor = 0.0f;
    float _delayLeft = 0.0f;
    bool _forward = true;
    bool _fresh = true;
    bool _finishing = false;  // its finished callbacks are running
};

}  // namespace engine
