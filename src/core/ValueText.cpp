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

std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

std::optional<float> ToFloat(std::string_view text) {
    float value = 0.0f;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the float range: infinity for overflow, zero for underflow.
        double wide = 0.0;
        auto wideResult = std::from_chars(first, last, wide, std::chars_format::general);
        if (wideResult.ptr != last) return std::nullopt;
        if (std::fabs(wide) > 1.0) return wide > 0 ? HUGE_VALF : -HUGE_VALF;
        return wide < 0 ? -0.0f : 0.0f;
    }
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

}  // namespace ValueText
