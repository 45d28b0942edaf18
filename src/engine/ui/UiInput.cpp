/*
 * Holds a text value that code, typing and erasing can change, and mirrors it on a label. Incoming
 * text passes through Accepted, which drops refused characters and stops at the limit. The value
 * is stored and the label refreshed before onChange runs, so callbacks see the finished state.
 */
#include "engine/ui/UiInput.h"

#include <utility>

#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRouter.h"

namespace engine {
namespace {

// Length of the UTF-8 sequence that starts with this byte; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx; counting the rest counts characters, so a
    // two-byte "é" is one.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

void UiInput::Awake() {
    // Scene text goes through the same filter as typed text, but without running onChange.
    value = Accepted(value, characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : std::string::npos);
    Show();
}

std::string UiInput::Accepted(std::string_view text, std::size_t room) const {
    std::string kept;
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size() && count < room;) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        if (length == 0 || at + length > text.size()) break;  // broken UTF-8 ends the text
        std::string_view character = text.substr(at, length);
        at += length;
        // Skipped characters use up no room: with room 2, Digits keeps "12" of "a1b2".
        if (character == "\n" || character == "\r" || character == "\t") continue;
        if (validation == UiInputValidation::Digits && !(length == 1 && character[0] >= '0' && character[0] <= '9')) {
            continue;
        }
        kept += character;
        ++count;
    }
    return kept;
}

void UiInput::SetValue(std::string_view text) {
    std::string accepted = Accepted(text, characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : std::string::npos);
    if (accepted == value) {
        Show();
        return;
    }
    value = std::move(accepted);
    Show();
    onChange.Run();
}

void UiInput::OnTextInput(std::string_view utf8) {
    std::size_t room = std::string::npos;
    if (characterLimit > 0) {
        std::size_t used = CountCharacters(value);
        // `value` is public and may exceed the limit; testing first keeps the unsigned subtraction
        // from wrapping round to a huge room.
        room = used >= static_cast<std::size_t>(characterLimit) ? 0 : characterLimit - used;
    }
    std::string added = Accepted(utf8, room);
    if (added.empty()) return;
    value += added;
    Show();
    onChange.Run();
}

void UiInput::OnBackspace() {
    if (value.empty()) return;
    // Steps back from the last byte over continuation bytes to the lead byte, so a multi-byte
    // character goes whole.
    std::size_t cut = value.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    value.erase(cut);
    Show();
    onChange.Run();
}

void UiInput::OnSubmit() {
    onSubmit.Run();
    if (UiRouter* router = UiRouter::Of(*this)) router->SetFocus(nullptr);
}

void UiInput::OnClick() {
    if (UiRouter* router = UiRouter::Of(*this)) router->SetFocus(this);
}

void UiInput::OnFocus(bool focused) {
    _selected = focused;
    Show();
}

std::string UiInput::DisplayText() const {
    if (value.empty() && !_selected) return defaultText;
    if (inputType == UiInputType::Password) return std::string(CountCharacters(value), '*');
    return value;
}

void UiInput::Show() {
    if (UiLabel* shown = label.Get()) shown->SetText(DisplayText());
}

}  // namespace engine
