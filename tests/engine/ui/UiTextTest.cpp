/*
 * These tests cover the text helpers that need no scene: number formatting and colour markup.
 * Numbers are checked for grouping, rounding and independence from the C locale. Markup is parsed
 * into coloured runs, stripped to plain text, and measured with a fake font whose sizes can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/ui/NumberText.h"
#include "engine/ui/TextMarkup.h"

namespace {

using engine::TextRun;
using engine::UiColor;

// Only positive counts get separators: 1234567 becomes 1,234,567 while -1234 keeps its digits
// together. 999 and 1000 stand on either side of the first comma.
TEST(NumberTextTest, CountsGroupOnlyAboveZero) {
    struct Case {
        long long value;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{1, "1"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"},
                          Case{100000, "100,000"}, Case{-1234, "-1234"}, Case{-1, "-1"}}) {
        EXPECT_EQ(engine::NumberText::Count(c.value), c.text) << c.value;
    }
}

TEST(NumberTextTest, TwoDecimalsRoundAndKeepTheirPoint) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.125 is exact in binary, so it is a true tie and must go up to 0.13; rounding half to even
    // would give 0.12. 99.999 carries into a new digit, -0.001 must lose its minus sign, and
    // 1234.5 shows that this format does not group.
    std::vector<Case> cases{{37.5, "37.50"},    {200.0 / 3.0, "66.67"}, {0.0, "0.00"},   {0.125, "0.13"},
                            {99.999, "100.00"}, {-0.001, "0.00"},       {-2.5, "-2.50"}, {1234.5, "1234.50"}};
    for (const Case& c : cases) EXPECT_EQ(engine::NumberText::TwoDecimals(c.value), c.text) << c.value;
    // A comma-decimal locale changes nothing.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
        // Runs only where the German locale is installed, since setlocale returns null otherwise.
        for (const Case& c : cases) EXPECT_EQ(engine::NumberText::TwoDecimals(c.value), c.text) << c.value;
        // The locale belongs to the whole process, so it is put back for the tests that follow.
        std::setlocale(LC_ALL, "C");
    }
}

// The alpha is deliberately not 255, so a tag that reset it to opaque would fail the comparison.
const UiColor Base = UiColor::FromBytes(10, 20, 30, 128);
// The colour expected inside a tag: red, green and blue come from the digits and the alpha from
// Base. The digits must be valid, as the result is dereferenced unchecked.
UiColor Hex(const char* digits) {
    return UiColor::FromHex(digits)->WithAlpha(Base.a);
}

// `name` becomes part of the test's name, so it must be unique and made of letters and digits. A
// run's third value is true when a line break ends it.
struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
    const char* plain;
};

class MarkupTable : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTable, ParsesRunsAndStrips) {
    const MarkupCase& c = GetParam();
    EXPECT_EQ(engine::TextMarkup::Parse(c.text, Base), c.runs);
    EXPECT_EQ(engine::TextMarkup::StripTags(c.text), c.plain);
}

// Colours nest. In Nested the break closes the first run, the inner [-] returns to 14416e for the
// "?", and the last [-] adds no run because no text follows. [revival Item] is not six hex digits,
// so it stays as text. In UnmatchedCloseIsDropped the tag vanishes without splitting "ab" into two
// runs. In EmptyLines each break makes an empty run.
INSTANTIATE_TEST_SUITE_P(
    Texts, MarkupTable,
    ::testing::Values(MarkupCase{"Plain", "Score", {{"Score", Base, false}}, "Score"},
                      MarkupCase{
                          "OneColour", "a[ff0000]b[-]c", {{"a", Base}, {"b", Hex("ff0000")}, {"c", Base}}, "abc"},
                      MarkupCase{"Nested",
                                 "[14416e]Do you want to\nrevive using the [ff7d3c][revival Item] 2[-]?[-]",
                                 {{"Do you want to", Hex("14416e"), true},
                                  {"revive using the ", Hex("14416e")},
                                  {"[revival Item] 2", Hex("ff7d3c")},
                                  {"?", Hex("14416e")}},
                                 "Do you want to\nrevive using the [revival Item] 2?"},
                      MarkupCase{"UpperCaseHex", "[FF7D3C]x[-]", {{"x", Hex("ff7d3c")}}, "x"},
                      MarkupCase{"FiveDigitsAreText", "[ff7d3]x", {{"[ff7d3]x", Base}}, "[ff7d3]x"},
                      MarkupCase{"SevenDigitsAreText", "[ff7d3c1]x", {{"[ff7d3c1]x", Base}}, "[ff7d3c1]x"},
                      MarkupCase{"NotHexIsText", "[gg0000]x", {{"[gg0000]x", Base}}, "[gg0000]x"},
                      MarkupCase{"UnderlineTagIsText", "[u]x[/u]", {{"[u]x[/u]", Base}}, "[u]x[/u]"},
                      MarkupCase{"LoneBrackets", "[[ff0000]]", {{"[", Base}, {"]", Hex("ff0000")}}, "[]"},
                      MarkupCase{"UnmatchedCloseIsDropped", "a[-]b", {{"ab", Base}}, "ab"},
                      MarkupCase{"UnclosedRunsToTheEnd", "a[00ff00]b", {{"a", Base}, {"b", Hex("00ff00")}}, "ab"},
                      MarkupCase{"EmptyLines", "\n\n", {{"", Base, true}, {"", Base, true}}, "\n\n"},
                      MarkupCase{"CutTagAtTheEnd", "x[ff00", {{"x[ff00", Base}}, "x[ff00"}),
    [](const ::testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

// Ten pixels a byte, lines 30 tall for size 24.
class FixedMeasure : public engine::TextMeasure {
public:
    float LineWidth(std::string_view line, int fontSize) override {
        (void)fontSize;
        return 10.0f * static_cast<float>(line.size());
    }
    // Size 24 gives exactly 30, so heights can be compared without a tolerance.
    float LineHeight(int fontSize) override { return fontSize * 1.25f; }
};

TEST(TextMarkupTest, MeasuresWithoutTagsAndCountsLineBreaks) {
    FixedMeasure measure;
    struct Case {
        const char* text;
        float width;
        float height;
    };
    // A line longer than a label usually holds, cut by tags.
    const std::string longLine = "[ff0000]" + std::string(150, 'x') + "[-]" + std::string(200, 'y') + "\nab";
    // The widest line sets the width and each break adds 30 to the height. "[revival Item]" counts
    // as 14 bytes, hence 140. A break at the end opens one more line, so "abc\n" is 60 tall and
    // "\n\n" is 90, but text that is empty or only tags has no height. The long line is 150 + 200
    // bytes, hence 3500.
    for (const Case& c :
         {Case{"", 0, 0}, Case{"[ff0000][-]", 0, 0}, Case{"abc", 30, 30}, Case{"[ff0000]abc[-]", 30, 30},
          Case{"ab\nabcd", 40, 60}, Case{"[14416e]a\n[ff7d3c][revival Item][-][-]", 140, 60}, Case{"abc\n", 30, 60},
          Case{"\n\n", 0, 90}, Case{longLine.c_str(), 3500, 60}}) {
        engine::Vector2 size = engine::TextMarkup::Measure(c.text, measure, 24);
        EXPECT_EQ(size.x, c.width) << c.text;
        EXPECT_EQ(size.y, c.height) << c.text;
    }
}

}  // namespace
