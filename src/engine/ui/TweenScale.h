/*
 * Declares the scale tween, whose two capture methods copy the present local scale into an end of
 * the blend.
 */
#pragma once

#include "engine/kernel/Vector3.h"
#include "engine/ui/Tweener.h"

namespace engine {

// Scales its object (local scale).
class TweenScale : public Tweener {
public:
    // An end left unset means scale 1.
    Vector3 from = Vector3::One();
    Vector3 to = Vector3::One();

    Vector3 Value() const;
    void SetValue(Vector3 value);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
