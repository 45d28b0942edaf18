/*
 * Turns typed text into an amount: ReadAmount trims it, checks its length and digits and converts
 * last, so bad input ends as no value.
 */
#include "ExchangeText.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace ExchangeText {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::optional<int> ReadAmount(std::string_view text) {
    // Leading zeros count towards the limit: "0000000007" gives 7, but one more zero gives
    // nothing.
    constexpr std::size_t MaxDigits = 10;
    const std::string_view digits = Trim(text);
    if (digits.empty() || digits.size() > MaxDigits) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // Ten digits fit in 64 bits, so only the 32-bit range is left to check.
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // "2147483647" passes; "2147483648" also has ten digits but is refused here, as is "0".
    if (value < 1 || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace ExchangeText
