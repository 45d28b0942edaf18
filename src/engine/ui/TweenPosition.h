#pragma once

#include "engine/kernel/Vector3.h"
#include "engine/ui/Tweener.h"

namespace engine {

// Moves its object's local position (or world position, with `worldSpace`).
class TweenPosition : public Tweener {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

    Vector3 Value() const;
    void SetValue(Vector3 value);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
