#pragma once

// A text input: a press gives it the focus, and typing (the platform's text entry) goes into
// `value`, shown on `label` (masked with "*" for passwords). Digits-only inputs take only 0-9;
// `characterLimit` (when above 0) caps the characters. `onChange` runs on every change of the value.

#include <string>
#include <string_view>

#include "engine/kernel/Handle.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/UiTouchable.h"

namespace engine {

class UiLabel;

enum class UiInputType { Standard = 0, Password = 1 };
enum class UiInputValidation { None = 0, Digits = 1 };

class UiInput : public UiTouchable {
public:
    std::string value;
    Handle<UiLabel> label;
    UiInputType inputType = UiInputType::Standard;
    UiInputValidation validation = UiInputValidation::None;
    int characterLimit = 0;
    std::string defaultText;  // shown while the value is empty
    CallbackList onChange;
    CallbackList onSubmit;

    const std::string& Value() const { return value; }
    // Sets the value as typing would leave it: refused characters dropped, the limit applied.
    void SetValue(std::string_view text);
    bool IsSelected() const { return _selected; }
    // What the label shows.
    std::string DisplayText() const;

    bool TakesFocus() const override { return true; }
    void OnClick() override;
    void OnFocus(bool focused) override;
    void OnTextInput(std::string_view utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;

protected:
    void Awake() override;

private:
    std::string Accepted(std::string_view text, std::size_t room) const;
    void Show();

    bool _selected = false;
};

}  // namespace engine
