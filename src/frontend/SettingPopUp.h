#pragma once

// The opening and closing of the settings' two pop-ups: a scale tween on the pop-up's own object,
// forward over 0.2 s to open, in reverse to close; the tween's finished callback (bound in the
// scene data) comes back to OnPopUpTweenDone. A pop-up without a tween opens at once and never
// closes by animation.

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"

namespace engine {
class TweenScale;
}

class SettingPopUp : public engine::Component {
public:
    static constexpr float PopSeconds = 0.2f;
    static constexpr int StateIdle = 0;
    static constexpr int StateOpening = 1;
    static constexpr int StateClosing = 2;

    int PopUpState() const { return _popUpState; }

    void PopUpAnimation();
    void PopDownAnimation();
    void PopUpNoAnimation();
    void PopDownNoAnimation();

protected:
    // Takes the tween of the pop-up's own object, hides the pop-up, state idle.
    void InitPopUp();
    // The tween has finished: hides a closing pop-up and returns true for it.
    bool OnPopUpTweenDone();
    // The name of the finished callback, as registered by the subclass.
    virtual const char* TweenDoneName() const = 0;
    virtual void TweenDone() = 0;

    int _popUpState = StateIdle;

private:
    void Play(bool forward, float duration);

    engine::Handle<engine::TweenScale> _tweenScale;
};
