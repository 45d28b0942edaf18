#pragma once

#include <string>
#include <string_view>

// UTF-8 walking for the stored forms: texts are UTF-8 bytes in memory, and broken byte runs turn into
// U+FFFD (one per maximal ill-formed run) instead of failing or passing through.
class Utf8Text {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    // The code point starting at `pos`; moves `pos` past it. An ill-formed run gives Replacement.
    static char32_t Next(std::string_view text, size_t& pos);
    static bool IsValid(std::string_view text);
    // The text with every ill-formed run replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
    static void Append(std::string& out, char32_t codePoint);
};
