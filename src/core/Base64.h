#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Spaces, tabs and line breaks between characters are ignored. No value for a length that is not a
    // multiple of 4, a character outside the alphabet or misplaced padding.
    static std::optional<std::string> Decode(std::string_view text);
};
