/*
 * Checks which texts ValueText reads as numbers and which it refuses by returning no value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/ValueText.h"

namespace {

// Texts that are no number at all: a second sign, and magnitudes no float can hold.
TEST(ValueTextNumbers, OnlyWholeNumberTextsInRangeAreNumbers) {
    // A float ends near 3.4e38, so 1e39 is refused although a double could hold it; 1e309 is too
    // large for both.
    const char* notNumbers[] = {"+-5", "++5", "-+5", "+", "-", "1e400", "-1e400", "1e39", "-3.5e38", "1e309"};
    for (const char* text : notNumbers) {
        EXPECT_FALSE(ValueText::ToFloat(text).has_value()) << text;
        EXPECT_FALSE(ValueText::ToInt(text).has_value()) << text;
    }
    EXPECT_FALSE(ValueText::ToFloat("1" + std::string(400, '0')).has_value());
    EXPECT_FALSE(ValueText::ToInt("+-0").has_value());

    struct Case {
        std::string text;
        float value;
    };
    // Too small is not an error: 1e-50 reads as zero.
    const Case numbers[] = {
        {"+5", 5.0f},     {"-5", -5.0f},     {"+2.5", 2.5f}, {"1e-50", 0.0f},
        {"-1e-400", 0.0f}, {"0." + std::string(400, '0') + "1", 0.0f}, {"3.4e38", 3.4e38f},
    };
    for (const Case& c : numbers) {
        const std::optional<float> value = ValueText::ToFloat(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
    // Negative zero equals zero in the comparison above, so its sign needs its own check.
    EXPECT_TRUE(std::signbit(*ValueText::ToFloat("-1e-400")));
    EXPECT_EQ(ValueText::ToInt("+17"), 17);
}

}  // namespace
