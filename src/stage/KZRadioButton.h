#pragma once

// One option of a radio group over an interface toggle. Every change of the toggle, to on and to
// off alike, reports the button's index to one listener, which reads the toggle's value and group:
//
//     button->KZRadioButtonEvent.Subscribe(this, &SettingsPanel::OnRadioButton);
//     button->InitKZRadioButton();
//     button->SetToggleState(true);   // the group's other toggles go off, each reporting too

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class UiToggle;
}  // namespace engine

class KZRadioButton : public engine::Component {
public:
    using KZRadioButtonDelegate = engine::Event<KZRadioButton*, int>;
    KZRadioButtonDelegate KZRadioButtonEvent;

    int _radioButtonIndex = 0;  // scene data

    // The toggle on its own object (looked up if InitKZRadioButton has not run yet).
    engine::UiToggle* ThisToggle();
    // 0 until InitKZRadioButton.
    int RadioButtonIndexNumber() const { return _radioButtonIndexNumber; }

    void InitKZRadioButton();
    void SetToggleState(bool state);
    // Bound in scene data to the toggle's change callback.
    void OnValueChanage();

private:
    engine::Handle<engine::UiToggle> _thisToggle;
    HeldInt _radioButtonIndexNumber;
};
