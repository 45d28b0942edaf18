/*
 * Looks the toggle up on first use or in InitKZRadioButton, which also copies the scene index into
 * the one reported; a change raised before that reports index 0.
 */
#include "stage/KZRadioButton.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/UiToggle.h"

engine::UiToggle* KZRadioButton::ThisToggle() {
    if (!_thisToggle) _thisToggle = GetGameObject().GetComponent<engine::UiToggle>();
    return _thisToggle.Get();
}

void KZRadioButton::InitKZRadioButton() {
    _radioButtonIndexNumber = _radioButtonIndex;
    _thisToggle = GetGameObject().GetComponent<engine::UiToggle>();
}

void KZRadioButton::SetToggleState(bool state) {
    if (engine::UiToggle* toggle = ThisToggle()) toggle->SetValue(state);
}

void KZRadioButton::OnValueChanage() {
    KZRadioButtonEvent.Raise(this, RadioButtonIndexNumber());
}
