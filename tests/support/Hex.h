#pragma once

#include <string>
#include <string_view>

namespace support {

// Bytes as lower-case hexadecimal digits, first byte first, for comparing cipher output with vectors.
inline std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 0xF];
    }
    return out;
}

}  // namespace support
