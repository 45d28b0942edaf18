#pragma once

#include "engine/ui/Tweener.h"

namespace engine {

class UiElement;

// Fades the interface element (widget or panel) on its object; the fade reaches everything below it.
// Without an element on its object it changes nothing.
class TweenAlpha : public Tweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    float Value() const;
    void SetValue(float alpha);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    UiElement* Target() const;
};

}  // namespace engine
