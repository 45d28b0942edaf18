#pragma once

#include "engine/ui/Tweener.h"

namespace engine {

// Turns its object about z (local rotation, degrees).
class TweenRotation : public Tweener {
public:
    float from = 0.0f;
    float to = 0.0f;

    float Value() const;
    void SetValue(float degrees);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
