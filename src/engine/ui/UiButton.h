#pragma once

// A button: a click runs `onClick` (bound by name in scene data, or set in code). A disabled
// button takes no touches (they reach what lies below) and shows `disabledColor`; a held one shows
// `pressedColor`. The colours tint `tweenTarget` (the widget on its own object unless set).

#include "engine/kernel/Handle.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiTouchable.h"

namespace engine {

class UiButton : public UiTouchable {
public:
    bool isEnabled = true;
    UiColor pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
    UiColor disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    Handle<UiWidget> tweenTarget;
    CallbackList onClick;

    bool IsEnabled() const { return isEnabled; }
    // Also lets go of a press in progress, so that a click never follows.
    void SetIsEnabled(bool enabled);
    bool IsPressed() const { return _pressed; }

    bool IsTouchable() const override { return isEnabled; }
    void OnPress(bool pressed) override;
    void OnClick() override;

protected:
    void Awake() override;

private:
    UiWidget* Target() const;
    void ShowState();

    UiColor _normalColor = UiColor::White();
    bool _pressed = false;
    bool _hasNormal = false;
};

}  // namespace engine
