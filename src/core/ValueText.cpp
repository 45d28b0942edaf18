#include "core/ValueText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ValueText {

std::string FromInt(int value) {
    return std::to_string(value);
}

std::string FromFloat(float value) {
    std::array<char, 48> buf{};
    auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general, 7);
    std::string text(buf.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string FromBool(bool value) {
    return value ? "True" : "False";
}

namespace {

// Where the digits start: after one optional sign. from_chars takes a "-" but not a "+", so a
// "+" is skipped here, and a second sign after it ("+-5") is no number.
const char* AfterPlus(const char* first, const char* last) {
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '-' || *first == '+')) return nullptr;
    }
    return first;
}

// For a decimal number beyond even a double: true when it is too small rather than too large,
// from where its first significant digit sits against the decimal point.
bool IsTiny(const char* first, const char* last) {
    if (first != last && *first == '-') ++first;
    long long position = 0;
    bool afterPoint = false;
    bool significant = false;
    for (; first != last && *first != 'e' && *first != 'E'; ++first) {
        if (*first == '.') {
            afterPoint = true;
        } else if (*first != '0' || significant) {
            significant = true;
            if (!afterPoint) ++position;
        } else if (afterPoint) {
            --position;
        }
    }
    long long exponent = 0;
    if (first != last) {
        ++first;
        const bool negative = first != last && *first == '-';
        if (first != last && (*first == '-' || *first == '+')) ++first;
        for (; first != last && exponent < 1000000000; ++first) exponent = exponent * 10 + (*first - '0');
        if (negative) exponent = -exponent;
    }
    return position + exponent < 0;
}

}  // namespace

std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const char* last = text.data() + text.size();
    const char* first = AfterPlus(text.data(), last);
    if (first == nullptr) return std::nullopt;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

std::optional<float> ToFloat(std::string_view text) {
    float value = 0.0f;
    const char* last = text.data() + text.size();
    const char* first = AfterPlus(text.data(), last);
    if (first == nullptr) return std::nullopt;
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a float rounds to zero; too large for one is no float at all. from_chars
        // leaves the value alone when out of range, so a number beyond even a double (1e400) is
        // told apart from a tiny one by its sign of exponent, read as a double first.
        double wide = 0.0;
        auto wideResult = std::from_chars(first, last, wide, std::chars_format::general);
        if (wideResult.ptr != last) return std::nullopt;
        if (wideResult.ec == std::errc::result_out_of_range) {
            if (!IsTiny(first, last)) return std::nullopt;
        } else if (std::fabs(wide) > 1.0) {
            return std::nullopt;
        }
        return *first == '-' ? -0.0f : 0.0f;
    }
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

}  // namespace ValueText
