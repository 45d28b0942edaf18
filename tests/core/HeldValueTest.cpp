/*
 * Tests numbers, flags and texts that are held in memory as the cipher of their text. ValueText
 * turns a number into text and back, LoadingWindows enciphers that text with XTEA, two characters
 * to an 8-byte block, and the Held types join the two on setting and reading. The cipher is
 * checked first against exact bytes, then the rounding and limits of the Held types, and then the
 * shortcut for the held key against the full rounds. The held key must be there before a value is
 * set, as the last test shows.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/Held.h"
#include "core/LoadingWindows.h"
#include "core/ValueText.h"
#include "support/Hex.h"

namespace {

TEST(LoadingWindows, CipherLengthsFollowPaddedText) {
    const std::string key = "abcd_efgh_ijklmn";
    // One character takes a whole block, "True" takes two and "False" three, the last of them half
    // used. An empty text has no block at all.
    EXPECT_EQ(LoadingWindows::Encrypt("5", key).size(), 8u);
    EXPECT_EQ(LoadingWindows::Encrypt("True", key).size(), 16u);
    EXPECT_EQ(LoadingWindows::Encrypt("False", key).size(), 24u);
    EXPECT_EQ(LoadingWindows::Encrypt("", key), "");
    EXPECT_EQ(LoadingWindows::Decrypt(LoadingWindows::Encrypt("5", key), key), "5");
    EXPECT_EQ(LoadingWindows::Decrypt(LoadingWindows::Encrypt("False", key), key), "False");
}

using support::Hex;

TEST(LoadingWindows, AsciiCipherTextIsExact) {
    const std::string key = "abcd_efgh_ijklmn";
    EXPECT_EQ(Hex(LoadingWindows::Encrypt("5", key)), "45dd249852cb3cbf");
    EXPECT_EQ(Hex(LoadingWindows::Encrypt("True", key)), "7ecae6e6ae885ab2680fcaa561f6f421");
    // Eleven characters need six blocks, which is 48 bytes or 96 hex digits.
    EXPECT_EQ(Hex(LoadingWindows::Encrypt("-2147483648", key)),
              "2ceba655e07793c1c16202cc95aa352fc649157733c5b2632a5d2360c1baafc85b868610527a56c06e9e1952d7e4b4ad");
}

TEST(LoadingWindows, XteaBlockMatchesReferenceVector) {
    // Published XTEA test vector: zero key, zero block.
    LoadingWindows::Block v{0, 0};
    LoadingWindows::code(v, {0, 0, 0, 0});
    EXPECT_EQ(v[0], 0xDEE9D4D8u);
    EXPECT_EQ(v[1], 0xF7131ED9u);
    // Both calls change the block in place, so this undoes the cipher just checked.
    LoadingWindows::decode(v, {0, 0, 0, 0});
    EXPECT_EQ(v[0], 0u);
    EXPECT_EQ(v[1], 0u);
}

TEST(LoadingWindows, OnlyFirstFourPasswordCharactersCount) {
    EXPECT_EQ(LoadingWindows::Encrypt("1234", "abcd_one_xxxxxxx"), LoadingWindows::Encrypt("1234", "abcd_two_yyyyyyy"));
    EXPECT_NE(LoadingWindows::Encrypt("1234", "abcd_one_xxxxxxx"), LoadingWindows::Encrypt("1234", "abce_one_xxxxxxx"));
}

TEST(LoadingWindows, WordCharactersAreLowByteFirst) {
    EXPECT_EQ(LoadingWindows::ConvertUIntToString(0x04030201u), std::string("\x01\x02\x03\x04", 4));
    // The bytes have to be taken as unsigned: 0xFF widened as a signed character would set all the
    // higher bits. The length of 4 is given because the text contains NULs.
    EXPECT_EQ(LoadingWindows::ConvertStringToUInt(std::string("\xff\x00\x00\x80", 4)), 0x800000FFu);
}

TEST(HeldValue, UnsetReadsAsZeroFalseOrEmpty) {
    EXPECT_EQ(HeldInt().Get(), 0);
    EXPECT_EQ(HeldFloat().Get(), 0.0f);
    EXPECT_FALSE(HeldBool().Get());
    EXPECT_EQ(HeldString().Get(), "");
    HeldString text;
    // Assigning an empty text leaves the value unset, so the two cannot be told apart.
    text = "";
    EXPECT_FALSE(text.IsSet());
}

TEST(HeldValue, IntegerExtremesRoundTrip) {
    for (int value : {0, 5, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        HeldInt held = value;
        EXPECT_EQ(held.Get(), value);
    }
}

TEST(HeldValue, FloatKeepsSevenSignificantDigits) {
    HeldFloat held = 0.1f;
    EXPECT_EQ(held.Get(), 0.1f);
    held = 0.12345678f;
    // The value is kept as its text of seven digits, so a float with more comes back rounded and
    // not bit for bit.
    EXPECT_EQ(held.Get(), 0.1234568f);
}

TEST(HeldValue, FlagIsTrueOnlyForExactTrue) {
    HeldBool flag = true;
    EXPECT_TRUE(flag.Get());
    flag = false;
    EXPECT_FALSE(flag.Get());
}

TEST(HeldValue, TextKeepsNonAsciiBytes) {
    HeldString text = "\xED\x95\x9C\xEA\xB8\x80 ok";
    EXPECT_EQ(text.Get(), "\xED\x95\x9C\xEA\xB8\x80 ok");
}

TEST(HeldValue, CompoundAssignmentReadsAndSets) {
    HeldInt count = 5;
    count += 3;
    count -= 10;
    EXPECT_EQ(count.Get(), -2);
    HeldInt top = std::numeric_limits<int>::max();
    // Adding past the largest int wraps round to the smallest; callers get a defined result
    // instead of signed overflow.
    top += 1;
    EXPECT_EQ(top.Get(), std::numeric_limits<int>::min());
    HeldFloat gauge = 100.0f;
    gauge -= 0.5f;
    EXPECT_EQ(gauge.Get(), 99.5f);
    HeldString name = "Ko";
    EXPECT_TRUE(name == "Ko");
    EXPECT_FALSE(name == "En");
}

TEST(HeldValue, SameValueGivesSameCipher) {
    HeldInt a = 42, b = 42;
    // Nothing random goes into the cipher, so equal values can be recognised by comparing ciphers.
    EXPECT_EQ(a.Cipher(), b.Cipher());
}

struct FloatCase {
    float value;
    const char* text;
    float back;  // what the text reads back as
};

// The 7-digit general form: fixed for decimal exponents -4 to 6, exponent form outside.
constexpr FloatCase kFloatTexts[] = {
    {0.0f, "0", 0.0f},
    {1.0f, "1", 1.0f},
    {1.5f, "1.5", 1.5f},
    {-2.25f, "-2.25", -2.25f},
    {0.0001f, "0.0001", 0.0001f},
    {0.00001f, "1E-05", 0.00001f},
    {0.00012345f, "0.00012345", 0.00012345f},
    {1.5e-7f, "1.5E-07", 1.5e-7f},
    {1234567.0f, "1234567", 1234567.0f},
    {12345678.0f, "1.234568E+07", 12345680.0f},
    {10000000.0f, "1E+07", 10000000.0f},
    {0.12345678f, "0.1234568", 0.1234568f},
    {33.333336f, "33.33334", 33.33334f},
    {100.0f, "100", 100.0f},
    {-9999999.0f, "-9999999", -9999999.0f},
    {0.1f, "0.1", 0.1f},
    {3.4028235e38f, "3.402823E+38", 3.402823e38f},
    {1.401298e-45f, "1.401298E-45", 1.401298e-45f},
};

// Shared by the two tests below, so that the same table runs under the default locale and under
// one with a decimal comma. Each value goes to text, back again, and through a HeldFloat, which
// must round in the same way.
void ExpectFloatTexts() {
    for (const auto& c : kFloatTexts) {
        EXPECT_EQ(ValueText::FromFloat(c.value), c.text) << c.text;
        EXPECT_EQ(ValueText::ToFloat(c.text), c.back) << c.text;
        HeldFloat held = c.value;
        EXPECT_EQ(held.Get(), c.back) << c.text;
    }
}

TEST(ValueText, FloatGeneralFormat) {
    ExpectFloatTexts();
}

TEST(ValueText, FloatTextIgnoresCommaLocale) {
    // Copied into a string because a later setlocale call may overwrite the text it returned.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale changes nothing, so the skip below has no locale to put back.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        GTEST_SKIP() << "no comma-decimal locale installed (scripts/deps.sh makes one)";
    }
    ExpectFloatTexts();
    // A comma is refused even where the locale writes one, so held text reads the same on every
    // device.
    EXPECT_FALSE(ValueText::ToFloat("1,5").has_value());
    // The locale belongs to the whole process and would otherwise reach the tests that follow.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(ValueText, ParsingRejectsJunk) {
    EXPECT_FALSE(ValueText::ToInt("12a").has_value());
    EXPECT_FALSE(ValueText::ToInt("").has_value());
    // Too large for an int: the result is empty, not cut down to fit. "12a" is refused as well,
    // although it starts with a number.
    EXPECT_FALSE(ValueText::ToInt("99999999999").has_value());
    EXPECT_EQ(ValueText::ToInt("-17").value_or(0), -17);
    EXPECT_FALSE(ValueText::ToFloat("x").has_value());
}

TEST(HeldValue, TextOfEvenLengthKeepsItsTrailingNul) {
    // The lengths are given because a bare literal would end at its first NUL. Lengths 2 and 4
    // fill whole blocks, 1 and 3 leave half a block over; in all of them the last NUL is part of
    // the text and must not be dropped as filler.
    for (const std::string& text : {std::string("a\0", 2), std::string("abc\0", 4), std::string("\0\0", 2),
                                    std::string("ab\0", 3), std::string("\0", 1)}) {
        const HeldString held = std::string_view(text);
        EXPECT_EQ(held.Get(), text) << text.size();
        EXPECT_EQ(held.Cipher(), LoadingWindows::EncryptWithKey(text, LoadingWindows::HeldKey()));
    }
}

// Held-key blocks come from a codebook; every one must be what the 32 rounds give, both ways, and
// so must blocks outside it.
TEST(LoadingWindows, HeldKeyCipherIsTheRoundsCipher) {
    const LoadingWindows::KeyWords key = LoadingWindows::HeldKey();
    // The reference result: one character in the low byte of each word, then the full rounds, then
    // the words as bytes.
    auto rounds = [&](unsigned char b0, unsigned char b1) {
        LoadingWindows::Block v{b0, b1};
        LoadingWindows::code(v, key);
        return LoadingWindows::ConvertUIntToString(v[0]) + LoadingWindows::ConvertUIntToString(v[1]);
    };
    // Goes through all 65536 pairs of characters, which is every full block a text can give.
    for (int b0 = 0; b0 < 256; ++b0) {
        for (int b1 = 0; b1 < 256; ++b1) {
            const std::string plain{static_cast<char>(b0), static_cast<char>(b1)};
            const std::string cipher = LoadingWindows::EncryptWithKey(plain, key);
            ASSERT_EQ(cipher, rounds(static_cast<unsigned char>(b0), static_cast<unsigned char>(b1)))
                << b0 << " " << b1;
            // Holds the two characters of a block with no closing NUL, so the string below is
            // built with its length.
            char back[2];
            ASSERT_EQ(LoadingWindows::DecipherInto(cipher, key, back), 2u);
            ASSERT_EQ(std::string(back, 2), plain);
        }
    }
    // The fixed seed makes a failure repeatable. Random 64-bit blocks practically never fall among
    // the 65536 known ones, so these take the path outside the codebook.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        LoadingWindows::Block v{static_cast<uint32_t>(random()), static_cast<uint32_t>(random())};
        // Taken before decode, which replaces the words in v with the expected plain ones.
        const std::string cipher =
            LoadingWindows::ConvertUIntToString(v[0]) + LoadingWindows::ConvertUIntToString(v[1]);
        LoadingWindows::decode(v, key);
        char back[2];
        LoadingWindows::DecipherInto(cipher, key, back);
        // Deciphering gives one character per word, so just the low byte of each word is compared.
        ASSERT_EQ(static_cast<unsigned char>(back[0]), v[0] & 0xFFu);
        ASSERT_EQ(static_cast<unsigned char>(back[1]), v[1] & 0xFFu);
    }
}

TEST(HeldValue, NumbersAndFlagsHoldTheCipherOfTheirText) {
    const auto& key = LoadingWindows::HeldKey();
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
    // have a wider type.
    EXPECT_EQ(HeldInt(-2147483647 - 1).Cipher(), LoadingWindows::EncryptWithKey("-2147483648", key));
    EXPECT_EQ(HeldFloat(-1.234568e38f).Cipher(), LoadingWindows::EncryptWithKey("-1.234568E+38", key));
    EXPECT_EQ(HeldBool(false).Cipher(), LoadingWindows::EncryptWithKey("False", key));
}

TEST(HeldValue, SameValueComparesNumbersWithUnsetAsZero) {
    EXPECT_TRUE(HeldInt(12).SameValue(HeldInt(12)));
    // The same digits in another order must not count as equal.
    EXPECT_FALSE(HeldInt(12).SameValue(HeldInt(21)));
    // A value that was never set counts as 0, whichever side it stands on.
    EXPECT_TRUE(HeldInt().SameValue(HeldInt(0)));
    EXPECT_TRUE(HeldInt(0).SameValue(HeldInt()));
    EXPECT_TRUE(HeldInt().SameValue(HeldInt()));
    EXPECT_FALSE(HeldInt().SameValue(HeldInt(1)));
}

TEST(HeldValueDeathTest, SettingBeforeTheConfigurationIsAnError) {
    // The statement runs in a child process, so forgetting the key there leaves it in place for
    // the other tests. It has to be forgotten first, since this process already has one.
    EXPECT_DEATH(
        {
            LoadingWindows::ForgetHeldKey();
            HeldInt value = 5;
            (void)value;
        },
        "before the configuration");
}

}  // namespace
