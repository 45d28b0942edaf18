#pragma once

// Something on the interface that takes touches: a button, a toggle, a text input, or a plain
// catcher that only stops touches from reaching what lies below. Its area is the widget on its own
// object (or `size` around `center`, in the object's units, when `size` is set). The router
// (engine/ui/UiRouter.h) gives each touch to the topmost active, enabled one under it.

#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/Vector2.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiWidget;

class UiTouchable : public Component {
public:
    Vector2 size;  // zero: the widget's rectangle
    Vector2 center;

    // Whether it takes touches now (a disabled button does not); besides being active and enabled.
    virtual bool IsTouchable() const { return true; }
    // The area in world units; false when it has none.
    bool WorldArea(UiRect& area) const;

    // A finger went down on it (true) or came up or left (false).
    virtual void OnPress(bool pressed) { (void)pressed; }
    // A finger came up on it, having gone down on it.
    virtual void OnClick() {}
    // Whether a press on it keeps the focus for its click to take (text inputs).
    virtual bool TakesFocus() const { return false; }
    // It became (or stopped being) the one that typing goes to.
    virtual void OnFocus(bool focused) { (void)focused; }
    // Typing while it has the focus.
    virtual void OnTextInput(std::string_view utf8) { (void)utf8; }
    virtual void OnBackspace() {}
    virtual void OnSubmit() {}

    // The widget on its own object, or null.
    UiWidget* Widget() const;
};

}  // namespace engine
