/*
 * Holds the save file's cipher, its Base64 wrapping and the check values to fixed outputs, so that
 * a change to any of them shows up as data that no longer reads. LoadingPanel turns plain text and
 * a 32-character key into Base64 text and back, and reports a failed read by an empty optional.
 * Base64 and CheckValue are then tested by themselves, the first against short texts and the
 * second against known MD5 digests.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Base64.h"
#include "core/CheckValue.h"
#include "core/LoadingPanel.h"
#include "support/Hex.h"

namespace {

// Exactly 32 characters, the key length AES-256 takes; the failure test cuts it to 31 and
// lengthens it to 33.
const std::string kKey = "Abcdefghij_0123456789_klmnopqrst";

using support::Hex;

// Reads two digits at a time as one byte, so "0011" gives the bytes 0x00 and 0x11. An odd digit at
// the end is dropped by the loop condition.
std::string Unhex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return out;
}

TEST(LoadingPanel, MatchesFips197Aes256Vector) {
    const std::string key = Unhex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const std::string plain = Unhex("00112233445566778899aabbccddeeff");
    const std::string text = LoadingPanel::Encrypt(plain, key);
    // The whole block is followed by a block of padding only.
    EXPECT_EQ(text, "jqK3ylFnRb/q/EmQS0lgiZ87dQSSb4vTbjEY6QOkzUo=");
    const auto cipher = Base64::Decode(text);
    ASSERT_TRUE(cipher.has_value());
    // Just the first 16 bytes can be held against the published vector, since the other 16
    // encipher the padding.
    EXPECT_EQ(Hex(cipher->substr(0, 16)), "8ea2b7ca516745bfeafc49904b496089");
}

// Padding always adds 1 to 16 bytes, so 15 characters fill one block while 16 need two. Base64
// writes 4 characters for every 3 bytes begun: 16 bytes give 24 characters and 32 give 44.
TEST(LoadingPanel, RoundTripsAndPadsToWholeBlocks) {
    const struct {
        std::string plain;
        size_t base64Length;
    } cases[] = {
        {"", 24},
        {"a", 24},
        {std::string(15, 'x'), 24},
        {std::string(16, 'x'), 44},
        {std::string(17, 'x'), 44},
        {"{\"Name\":\"\\uD55C\"} \xED\x95\x9C\xEA\xB8\x80", 44},
    };
    for (const auto& c : cases) {
        const std::string text = LoadingPanel::Encrypt(c.plain, kKey);
        EXPECT_EQ(text.size(), c.base64Length) << c.plain;
        EXPECT_EQ(LoadingPanel::Decrypt(text, kKey), c.plain);
    }
    // 16 bytes are five groups of three and one byte over, which Base64 closes with two signs of
    // padding.
    EXPECT_TRUE(LoadingPanel::Encrypt("", kKey).ends_with("=="));
}

TEST(LoadingPanel, DecipheringIgnoresWhiteSpaceInBase64) {
    // Built by appending: inserting into the middle trips a false -Wrestrict warning of GCC 12 at -O2.
    const std::string plain = LoadingPanel::Encrypt("white space", kKey);
    std::string text = plain.substr(0, 4);
    text += " \r\n";
    text += plain.substr(4, 5);
    text += "\t";
    // The tab falls after nine characters, inside a group of four, so dropping white space between
    // whole groups would not be enough.
    text += plain.substr(9);
    EXPECT_EQ(LoadingPanel::Decrypt(text, kKey), "white space");
}

TEST(LoadingPanel, DecipheringFailures) {
    const std::string good = LoadingPanel::Encrypt("0123456789abcdef", kKey);  // two blocks
    const std::string firstBlockOnly = Base64::Encode(Base64::Decode(good)->substr(0, 16));
    const std::string partialBlock = Base64::Encode(Base64::Decode(good)->substr(0, 15));
    // Each entry spoils one thing and leaves the rest valid. The first block alone deciphers to
    // the sixteen digits, whose last byte 'f' (102) cannot be a padding length.
    const struct {
        std::string text;
        std::string key;
        const char* why;
    } cases[] = {
        {"", kKey, "nothing to decipher"},
        {good.substr(0, good.size() - 1), kKey, "length not a multiple of 4"},
        {"@@@@" + good.substr(4), kKey, "outside the alphabet"},
        {good.substr(0, 4) + "=" + good.substr(5), kKey, "padding inside"},
        {partialBlock, kKey, "cipher length not a multiple of 16"},
        {firstBlockOnly, kKey, "bad padding"},
        {good, kKey.substr(0, 31), "short key"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(LoadingPanel::Decrypt(c.text, c.key).has_value()) << c.why;
    }
    // Enciphering reports a wrong key length with an empty text. That cannot be mistaken for a
    // result, because even an empty plain text gives 24 characters.
    EXPECT_EQ(LoadingPanel::Encrypt("x", kKey + "z"), "");
}

TEST(LoadingPanel, IllFormedUtf8BecomesReplacement) {
    // The literals are split because 'b' is a hex digit and would be taken into the escape before
    // it. The stray 0xFF and the cut-off sequence E2 82 each come back as one U+FFFD.
    const std::string text = LoadingPanel::Encrypt(
        "a\xFF"
        "b\xE2\x82",
        kKey);
    EXPECT_EQ(LoadingPanel::Decrypt(text, kKey),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

TEST(Base64, StandardVectors) {
    // The last entry reaches the two symbols that are not letters or digits: FB FF splits into the
    // six-bit values 62, 63 and 60, written "+", "/" and "8".
    const struct {
        const char* plain;
        const char* text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"\xfb\xff", "+/8="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(c.plain), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.plain);
    }
    // In order: a length of 3, one symbol that holds too few bits for a byte, padding alone,
    // padding before the end, a sign of the URL alphabet, and a space.
    for (const char* bad : {"Zg=", "Z===", "====", "Zg==Zg==", "Zm9v-A==", "Zm 9"}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

TEST(CheckValue, Md5Vectors) {
    // The 80-digit text is longer than MD5's 64-byte block, so it takes the digest through more
    // than one round of input.
    const struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"\xED\x95\x9C\xEA\xB8\x80 text", "c39ebfb14ec2578838e9f37ad34faed4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckValue::Md5Sum(c.text), c.digest) << c.text;
    }
}

TEST(CheckValue, SaltFollowsTheText) {
    EXPECT_EQ(CheckValue::GetParameterCheckSum("{\"UserID\":null}", "dev_salt_0"), "024fc7fb24034081527d20bf57391686");
    // With no text the digest is that of the salt alone, so nothing else, such as a separator or a
    // length, goes into it.
    EXPECT_EQ(CheckValue::GetParameterCheckSum("", "dev_salt_0"), CheckValue::Md5Sum("dev_salt_0"));
}

}  // namespace
