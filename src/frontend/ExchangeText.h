#pragma once

// Texts of the coin exchange: labels that need more than a plain set, and what the inputs hold.

#include <optional>
#include <string>
#include <string_view>

#include "engine/kernel/Handle.h"

namespace engine {
class UiLabel;
}

namespace ExchangeText {

// Sets the text with line breaks added between words, so that no line prints wider than
// `maxWidth` interface pixels (a single word wider than that keeps its own line). The text's own
// line breaks stay. Without a text measure the text is set as it is.
void SetWrapped(const engine::Handle<engine::UiLabel>& label, const std::string& text, float maxWidth);

// Nothing but white space (or nothing at all).
bool IsBlank(std::string_view text);

// The amount an input holds: one to ten ASCII digits, white space around them allowed, making a
// number from 1 up to the largest 32-bit value. Nothing for anything else: a sign, letters, a
// blank inside, 0, or a number past 32 bits.
std::optional<int> ReadAmount(std::string_view text);

}  // namespace ExchangeText
