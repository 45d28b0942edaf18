#pragma once

// The colour markup of labels: "[rrggbb]" (exactly six hexadecimal digits) starts a colour, "[-]"
// goes back to the colour before it; tags nest. Any other bracketed text is shown as written, so
// "[revival Item]" stays. "\n" breaks a line.
//
//     auto runs = engine::TextMarkup::Parse("[14416e]Use [ff7d3c][revival Item] 2[-]?[-]", base);
//     // "Use " blue, "[revival Item] 2" orange, "?" blue
//     engine::Vector2 size = engine::TextMarkup::Measure(text, measure, 24);

#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Vector2.h"
#include "engine/ui/UiColor.h"

namespace engine {

// How wide a line of plain text is and how tall a line is, for a font size, in interface pixels;
// the renderer's text gives the real one.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float LineWidth(std::string_view plainLine, int fontSize) = 0;
    virtual float LineHeight(int fontSize) = 0;
};

// A stretch of text in one colour, without tags. Line breaks end a run: `lineBreak` marks a run
// that is followed by one.
struct TextRun {
    std::string text;
    UiColor color;
    bool lineBreak = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

namespace TextMarkup {

// The runs of a marked-up text in order; empty runs are left out, except those that carry a line
// break. Colours come from tags; text outside every tag has `baseColor` (its alpha is kept for all).
std::vector<TextRun> Parse(std::string_view text, UiColor baseColor);
// The text without its tags.
std::string StripTags(std::string_view text);
// The lines of the text without tags (a text of n line breaks has n + 1 lines).
std::vector<std::string> PlainLines(std::string_view text);
// Width of the widest line and height of all lines, tags excluded.
Vector2 Measure(std::string_view text, TextMeasure& measure, int fontSize);

}  // namespace TextMarkup

}  // namespace engine
