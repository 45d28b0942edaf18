#pragma once

// What the coin exchange's inputs hold.

#include <optional>
#include <string_view>

namespace ExchangeText {

// Nothing but white space (or nothing at all).
bool IsBlank(std::string_view text);

// The amount an input holds: one to ten ASCII digits, white space around them allowed, making a
// number from 1 up to the largest 32-bit value. Nothing for anything else: a sign, letters, a
// blank inside, 0, or a number past 32 bits.
std::optional<int> ReadAmount(std::string_view text);

}  // namespace ExchangeText
