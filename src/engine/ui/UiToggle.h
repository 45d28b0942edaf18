#pragma once

// A toggle, alone or in a numbered group of which one is on at a time. Every change of its value
// runs `onChange`, to on and to off alike, whether a touch or code made it; switching one of a
// group on first switches the others off, each running its own `onChange`. A change made while the
// toggle's own `onChange` runs (by those callbacks, directly or through other toggles) is shown but
// not told again. `activeSprite` (a check mark) is shown while it is on.

#include "engine/kernel/Handle.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/UiTouchable.h"

namespace engine {

class UiToggle : public UiTouchable {
public:
    int group = 0;  // 0: no group
    bool startsActive = false;
    bool optionCanBeNone = false;  // may a group's toggle that is on be touched off
    Handle<UiWidget> activeSprite;
    CallbackList onChange;

    bool Value() const { return _value; }
    void SetValue(bool value);

    void OnClick() override;

protected:
    void Awake() override;

private:
    void ShowState();

    bool _value = false;
    bool _changing = false;  // its onChange is running
};

}  // namespace engine
