#include "core/Utf8Text.h"

#include <cstdint>
#include <cstring>

namespace {

// Length of a sequence from its lead byte and the range its second byte must fall in; 0 for a byte
// that cannot start a sequence.
struct Lead {
    int length;
    unsigned char low;
    unsigned char high;
};

Lead LeadOf(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if (b == 0xED) return {3, 0x80, 0x9F};  // no surrogates
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
    return {0, 0, 0};
}

// Reads one sequence at `pos` and moves past it; false for an ill-formed run, which is then skipped
// up to (not including) the byte that broke it.
bool Decode(std::string_view text, size_t& pos, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    ++pos;
    if (b0 < 0x80) {
        cp = b0;
        return true;
    }
    const Lead lead = LeadOf(b0);
    if (lead.length == 0) return false;
    cp = b0 & (0xFF >> (lead.length + 1));
    for (int i = 1; i < lead.length; ++i) {
        if (pos >= text.size()) return false;
        const auto b = static_cast<unsigned char>(text[pos]);
        if (b < (i == 1 ? lead.low : 0x80) || b > (i == 1 ? lead.high : 0xBF)) return false;
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
    }
    return true;
}

}  // namespace

char32_t Utf8Text::Next(std::string_view text, size_t& pos) {
    char32_t cp = 0;
    return Decode(text, pos, cp) ? cp : Replacement;
}

// Stored texts are mostly ASCII: eight bytes at a time while no high bit shows.
bool Utf8Text::IsValid(std::string_view text) {
    size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size()) {
        while (pos + 8 <= text.size()) {
            uint64_t word = 0;
            std::memcpy(&word, text.data() + pos, sizeof word);
            if ((word & 0x8080808080808080ull) != 0) break;
            pos += 8;
        }
        if (pos >= text.size()) break;
        if (!Decode(text, pos, cp)) return false;
    }
    return true;
}

std::string Utf8Text::Sanitize(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    size_t pos = 0;
    while (pos < text.size()) {
        Append(out, Next(text, pos));
    }
    return out;
}

void Utf8Text::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
