/*
 * Turns bytes into Base64 text through OpenSSL and reads such text back with a decoder of its own.
 * Decoding looks every character up in one 256-entry table built at compile time, whose negative
 * entries mark white space and invalid characters. Whole groups of four digits become three bytes
 * each, and the last group is handled apart because it may hold padding. A refused text gives no
 * value, while an empty one gives an empty string.
 */
#include "core/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>

namespace {

constexpr int8_t kInvalid = -1;
constexpr int8_t kSpace = -2;

// The value of each byte as a Base64 digit, or what else it is.
constexpr std::array<int8_t, 256> kDigits = [] {
    std::array<int8_t, 256> digits{};
    digits.fill(kInvalid);
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) digits[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    for (char c : {' ', '\t', '\r', '\n'}) digits[static_cast<unsigned char>(c)] = kSpace;
    return digits;
}();

// The cast keeps bytes above 127 from becoming negative indexes where char is signed.
int8_t DigitOf(char c) {
    return kDigits[static_cast<unsigned char>(c)];
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return out;
}

// One pass over the digits, four at a time, straight into the output; the white space is only
// taken out first when there is some.
std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string clean;
    for (char c : text) {
        if (DigitOf(c) == kSpace) {
            clean.reserve(text.size());
            for (char d : text) {
                if (DigitOf(d) != kSpace) clean += d;
            }
            text = clean;
            break;
        }
    }
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();

    // Counting stops at two, so in "A===" the second character is still looked up as a digit and
    // refused.
    size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
    std::string out(text.size() / 4 * 3, '\0');
    char* dst = out.data();
    const size_t digits = text.size() - padding;
    auto put = [&dst](uint32_t group) {
        *dst++ = static_cast<char>((group >> 16) & 0xFFu);
        *dst++ = static_cast<char>((group >> 8) & 0xFFu);
        *dst++ = static_cast<char>(group & 0xFFu);
    };
    const size_t last = text.size() - 4;
    for (size_t i = 0; i < last; i += 4) {
        const int8_t a = DigitOf(text[i]), b = DigitOf(text[i + 1]), c = DigitOf(text[i + 2]), d = DigitOf(text[i + 3]);
        // Digits are 0 to 63 and both markers are negative, so the sign bit survives the OR if one
        // of the four is not a digit.
        if ((a | b | c | d) < 0) return std::nullopt;
        put(static_cast<uint32_t>(a) << 18 | static_cast<uint32_t>(b) << 12 | static_cast<uint32_t>(c) << 6 |
            static_cast<uint32_t>(d));
    }
    // The last group may end in padding, which counts as zero digits.
    uint32_t group = 0;
    for (size_t j = last; j < text.size(); ++j) {
        int8_t digit = 0;
        if (j < digits) {
            digit = DigitOf(text[j]);
            if (digit < 0) return std::nullopt;
        }
        group = (group << 6) | static_cast<uint32_t>(digit);
    }
    // For "TQ==" the digits 19 and 16 give 0x4D0000; three bytes are written and the two from
    // padding are cut off, leaving "M".
    put(group);
    out.resize(out.size() - padding);
    return out;
}
