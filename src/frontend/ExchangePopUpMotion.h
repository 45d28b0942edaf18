#pragma once

// The pop-up motion the three pages of the coin exchange share: a scale tween on the page's own
// object played forward to open it and in reverse to close it, with the sounds, and the page's
// pop-up state (0 still, 1 opening, 2 closing). The page binds the tween's finished callback in its
// scene data and asks Finished() whether a close has just ended.

#include "engine/kernel/Handle.h"

namespace engine {
class Component;
class TweenScale;
}  // namespace engine

class ExchangePopUpMotion {
public:
    static constexpr float PopSeconds = 0.2f;

    // Looks up the tween on the page's object and hides the page.
    void Init(engine::Component& page);
    void PopUpAnimation(engine::Component& page);
    void PopDownAnimation();
    void PopUpNoAnimation(engine::Component& page);
    void PopDownNoAnimation(engine::Component& page);
    // The tween's finished callback: true (and the page hidden) when a close has just ended.
    bool Finished(engine::Component& page);

    int PopUpState() const { return _popUpState; }
    void SetPopUpState(int state) { _popUpState = state; }

private:
    void Play(bool forward, float duration);

    engine::Handle<engine::TweenScale> _tweenScale;
    int _popUpState = 0;
};
