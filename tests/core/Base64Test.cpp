/*
 * Checks Base64::Decode against a second decoder built here from OpenSSL's block function and a
 * few explicit rules. Both get the same hand-picked and random texts and must agree on the bytes
 * as well as on refusal. A last loop encodes random bytes and decodes them again.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <optional>
#include <random>
#include <string>

#include "core/Base64.h"

namespace {

// The rules spelled out over OpenSSL's block decoder: white space dropped, a length of whole groups,
// alphabet digits up to at most two "=" at the end, which count as zero bytes.
std::optional<std::string> Reference(std::string_view text) {
    std::string clean;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
    // Stops before the counted padding, so any other "=" is refused as a non-digit: "====" fails
    // on its first character.
    for (size_t i = 0; i + padding < clean.size(); ++i) {
        const char c = clean[i];
        const bool digit =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!digit) return std::nullopt;
    }
    if (clean.empty()) return std::string();
    std::string out(clean.size() / 4 * 3, '\0');
    // The block decoder writes three bytes for each group, padding included. For "QQ==" it returns
    // 3, and taking off the padding of 2 leaves "A".
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (written < 0) return std::nullopt;
    out.resize(static_cast<size_t>(written) - padding);
    return out;
}

TEST(Base64, DecodesAsTheRulesOverTheBlockDecoder) {
    const char* cases[] = {"",     "QQ==",          "QUI=",   "QUJD", "QQ=",   "Q===", "====", "QQ==QUJD",
                           "QU=D", " Q Q\r\n= =\t", "QUJD\n", "QUJ",  "QUJD!", "-_-_", "AB==", "AP=="};
    for (const char* text : cases) EXPECT_EQ(Base64::Decode(text), Reference(text)) << text;

    // Mostly valid digits, mixed with padding, white space and a few characters that must be
    // refused, one of them outside ASCII.
    const std::string alphabet = "ABCXYZabcxyz0189+/=  \n\t\r!-_\x80";
    // A fixed seed, so a failure comes back on the next run.
    std::mt19937 random(5);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        ASSERT_EQ(Base64::Decode(text), Reference(text)) << text;
    }
    // Here the bytes can have any value, zero included, and the text can be empty.
    for (int round = 0; round < 500; ++round) {
        std::string bytes;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) bytes += static_cast<char>(random());
        ASSERT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    }
}

}  // namespace
