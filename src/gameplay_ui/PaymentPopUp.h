#pragma once

// What the payment panel's two pop-ups share: a scale tween on their own object, the pop-up state
// (0 idle, 1 opening, 2 closing after pop-down type 1, 3 after type 2) and five product buttons.
// On the end of a closing tween the pop-up hides itself and reports 201 or 202.

#include <functional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"

namespace engine {
class TweenScale;
}

class PaymentPopUp : public engine::Component {
public:
    static constexpr float PopSeconds = 0.2f;

    int PopUpState() const { return _popUpState; }

    void PopUpAnimation();
    void PopDownAnimation(int popDownType);
    void PopUpNoAnimation();
    void PopDownNoAnimation();

protected:
    void InitPopUp();
    void ResetState() { _popUpState = 0; }
    // The end of the scale tween, under the name the scene data binds.
    void PopTweenDone();
    virtual void RaiseClosed(int code) = 0;
    virtual const char* TweenDoneName() const = 0;

private:
    void PlayPop(bool forward, float duration);

    engine::Handle<engine::TweenScale> _tween;
    int _popUpState = 0;
};
