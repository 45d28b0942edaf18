#pragma once

#include "engine/kernel/Component.h"

namespace engine {

// What panels and widgets share: an alpha that reaches everything below them. The alpha shown is
// the element's own times that of the nearest element above it, so fading a container fades its
// children, while each child keeps its own value.
class UiElement : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
    float FinalAlpha() const;
    // The nearest element on an ancestor (not this object), or null.
    UiElement* ParentElement() const;

private:
    float _alpha = 1.0f;
};

}  // namespace engine
