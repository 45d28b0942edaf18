#pragma once

// Plays a tween when the button on its own object is clicked: forward, in reverse, or the other way
// each time (`direction` 1, -1, 0), from its beginning when `resetOnPlay` is set. A forward play
// first switches the tween's object on; with `hideAfterReverse` a reverse play switches it off once
// it has finished. Lets scene data open and close pop-ups without code of their own.

#include "engine/kernel/Handle.h"
#include "engine/ui/Tweener.h"

namespace engine {

class UiPlayTween : public Component {
public:
    Handle<Tweener> tween;
    int direction = 1;
    bool resetOnPlay = false;
    bool hideAfterReverse = false;

    void Play();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _forwardNext = true;
};

}  // namespace engine
