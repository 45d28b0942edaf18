#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A colour with alpha, each part from 0 to 1 (values outside are clamped when drawn).
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // From 0-255 channels.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Exactly six hexadecimal digits "rrggbb" (either case); anything else gives nothing.
    static std::optional<Color> FromHex(std::string_view sixDigits);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // A part as a byte, 0 to 255.
    static std::uint8_t Byte(float part) {
        return static_cast<std::uint8_t>(std::clamp(part, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
