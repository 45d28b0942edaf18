/*
 * Shows a button's state as a tint on its target: Awake stores the untinted colour, and press and
 * enable changes then call ShowState to multiply it.
 */
#include "engine/ui/UiButton.h"

#include "engine/ui/UiWidget.h"

namespace engine {

UiWidget* UiButton::Target() const {
    if (UiWidget* target = tweenTarget.Get()) return target;
    return Widget();
}

void UiButton::Awake() {
    // The colour must be stored before the first tint, or the tint would become the normal colour.
    if (UiWidget* target = Target()) {
        _normalColor = target->color;
        _hasNormal = true;
    }
    ShowState();
}

void UiButton::SetIsEnabled(bool enabled) {
    isEnabled = enabled;
    if (!enabled) _pressed = false;
    ShowState();
}

void UiButton::OnPress(bool pressed) {
    _pressed = pressed && isEnabled;
    ShowState();
}

void UiButton::OnClick() {
    if (isEnabled) onClick.Run();
}

void UiButton::ShowState() {
    UiWidget* target = Target();
    if (target == nullptr || !_hasNormal) return;
    UiColor tint = !isEnabled ? disabledColor : (_pressed ? pressedColor : UiColor::White());
    // Starts from the stored colour, not the present one, so repeated calls do not darken further:
    // a red of 0.5 stays 0.5 * 0.72 = 0.36 while pressed.
    target->color = {_normalColor.r * tint.r, _normalColor.g * tint.g, _normalColor.b * tint.b, _normalColor.a * tint.a};
}

}  // namespace engine
