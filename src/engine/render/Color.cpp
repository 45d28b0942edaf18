/*
 * Turns six hex digits of either case into a colour by way of three bytes, and gives nothing for
 * another length or character.
 */
#include "engine/render/Color.h"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view sixDigits) {
    if (sixDigits.size() != 6) return std::nullopt;
    int channels[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 6; ++i) {
        int digit = HexDigit(sixDigits[i]);
        if (digit < 0) return std::nullopt;
        // The high digit comes first: "8F" gives 8, then 8 * 16 + 15 = 143.
        channels[i / 2] = channels[i / 2] * 16 + digit;
    }
    return FromBytes(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                     static_cast<std::uint8_t>(channels[2]));
}

}  // namespace engine
