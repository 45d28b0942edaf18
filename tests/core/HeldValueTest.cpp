#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "core/Held.h"
#include "core/LoadingWindows.h"
#include "core/ValueText.h"

namespace {

TEST(LoadingWindows, CipherLengthsFollowPaddedText) {
    const std::string key = "abcd_efgh_ijklmn";
    EXPECT_EQ(LoadingWindows::Encrypt("5", key).size(), 8u);
    EXPECT_EQ(LoadingWindows::Encrypt("True", key).size(), 16u);
    EXPECT_EQ(LoadingWindows::Encrypt("False", key).size(), 24u);
    EXPECT_EQ(LoadingWindows::Encrypt("", key), "");
    EXPECT_EQ(LoadingWindows::Decrypt(LoadingWindows::Encrypt("5", key), key), "5");
    EXPECT_EQ(LoadingWindows::Decrypt(LoadingWindows::Encrypt("False", key), key), "False");
}

TEST(LoadingWindows, XteaBlockMatchesReferenceVector) {
    // Published XTEA test vector: zero key, zero block.
    LoadingWindows::Block v{0, 0};
    LoadingWindows::code(v, {0, 0, 0, 0});
    EXPECT_EQ(v[0], 0xDEE9D4D8u);
    EXPECT_EQ(v[1], 0xF7131ED9u);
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
    EXPECT_EQ(LoadingWindows::ConvertStringToUInt(std::string("\xff\x00\x00\x80", 4)), 0x800000FFu);
}

TEST(HeldValue, UnsetReadsAsZeroFalseOrEmpty) {
    EXPECT_EQ(HeldInt().Get(), 0);
    EXPECT_EQ(HeldFloat().Get(), 0.0f);
    EXPECT_FALSE(HeldBool().Get());
    EXPECT_EQ(HeldString().Get(), "");
    HeldString text;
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

TEST(HeldValue, SameValueGivesSameCipher) {
    HeldInt a = 42, b = 42;
    EXPECT_EQ(a.Cipher(), b.Cipher());
}

struct FloatCase {
    float value;
    const char* text;
};

TEST(ValueText, FloatGeneralFormat) {
    const FloatCase cases[] = {
        {0.0f, "0"},         {1.0f, "1"},          {1.5f, "1.5"},           {-2.25f, "-2.25"},
        {0.0001f, "0.0001"}, {0.00001f, "1E-05"},  {1.5e-7f, "1.5E-07"},    {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},             {0.12345678f, "0.1234568"}, {100.0f, "100"},
        {-9999999.0f, "-9999999"},                 {0.1f, "0.1"},           {3.4028235e38f, "3.402823E+38"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueText::FromFloat(c.value), c.text) << c.text;
    }
}

TEST(ValueText, FloatTextIgnoresCommaLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr && std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no comma-decimal locale installed";
    }
    EXPECT_EQ(ValueText::FromFloat(1.5f), "1.5");
    EXPECT_EQ(ValueText::ToFloat("1.5").value_or(0.0f), 1.5f);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ValueText, ParsingRejectsJunk) {
    EXPECT_FALSE(ValueText::ToInt("12a").has_value());
    EXPECT_FALSE(ValueText::ToInt("").has_value());
    EXPECT_FALSE(ValueText::ToInt("99999999999").has_value());
    EXPECT_EQ(ValueText::ToInt("-17").value_or(0), -17);
    EXPECT_FALSE(ValueText::ToFloat("x").has_value());
}

}  // namespace
