#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A colour of the interface: red, green, blue and alpha from 0 to 1.
struct UiColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr UiColor White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr UiColor Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // From 0-255 channels.
    static constexpr UiColor FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Exactly six hexadecimal digits "rrggbb" (either case); anything else gives nothing.
    static std::optional<UiColor> FromHex(std::string_view sixDigits);

    UiColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const UiColor&, const UiColor&) = default;
};

}  // namespace engine
