#include "engine/ui/UiToggle.h"

#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/ui/UiScenes.h"
#include "engine/ui/UiWidget.h"

namespace engine {

void UiToggle::Awake() {
    _value = startsActive;
    ShowState();
}

void UiToggle::SetValue(bool value) {
    if (value == _value) return;
    if (value && group != 0) {
        std::vector<Handle<UiToggle>> others;
        if (Engine* engine = GetEngine()) {
            VisitLoadedObjects(*engine, [&](GameObject& object) {
                for (UiToggle* toggle : object.GetComponents<UiToggle>()) {
                    if (toggle != this && toggle->group == group && toggle->_value) others.emplace_back(toggle);
                }
            });
        }
        for (Handle<UiToggle>& other : others) {
            if (UiToggle* toggle = other.Get()) toggle->SetValue(false);
        }
    }
    _value = value;
    ShowState();
    // Set again by its own callbacks (directly or through others): the running call is the one
    // that tells, so that toggles bound to each other cannot recurse without end.
    if (_changing) return;
    _changing = true;
    onChange.Run();
    _changing = false;
}

void UiToggle::OnClick() {
    if (_value && group != 0 && !optionCanBeNone) return;  // a radio button stays on
    SetValue(!_value);
}

void UiToggle::ShowState() {
    if (UiWidget* mark = activeSprite.Get()) mark->SetAlpha(_value ? 1.0f : 0.0f);
}

}  // namespace engine
