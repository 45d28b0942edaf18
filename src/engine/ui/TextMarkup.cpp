#include "engine/ui/TextMarkup.h"

#include <algorithm>
#include <optional>

namespace engine::TextMarkup {
namespace {

enum class TagKind { None, Push, Pop };

struct Tag {
    TagKind kind = TagKind::None;
    UiColor color;
    std::size_t length = 0;
};

// The tag starting at `at` (which holds '['), or None when the bracket is plain text.
Tag ReadTag(std::string_view text, std::size_t at) {
    if (text.compare(at, 3, "[-]") == 0) return {TagKind::Pop, {}, 3};
    if (at + 8 <= text.size() && text[at + 7] == ']') {
        if (std::optional<UiColor> color = UiColor::FromHex(text.substr(at + 1, 6))) {
            return {TagKind::Push, *color, 8};
        }
    }
    return {};
}

// Walks the text, calling plain(piece) for tag-free pieces (which may hold line breaks) and
// colour(now) whenever the colour changes.
template <typename Plain, typename Colour>
void Walk(std::string_view text, UiColor baseColor, Plain&& plain, Colour&& colour) {
    std::vector<UiColor> stack{baseColor};
    std::size_t from = 0;
    std::size_t at = text.find('[');
    while (at != std::string_view::npos) {
        Tag tag = ReadTag(text, at);
        if (tag.kind == TagKind::None) {
            at = text.find('[', at + 1);
            continue;
        }
        plain(text.substr(from, at - from));
        if (tag.kind == TagKind::Push) {
            stack.push_back(tag.color.WithAlpha(baseColor.a));
        } else if (stack.size() > 1) {
            stack.pop_back();  // a "[-]" with nothing open is dropped
        }
        colour(stack.back());
        from = at + tag.length;
        at = text.find('[', from);
    }
    plain(text.substr(from));
}

}  // namespace

std::vector<TextRun> Parse(std::string_view text, UiColor baseColor) {
    std::vector<TextRun> runs;
    UiColor current = baseColor;
    auto add = [&](std::string_view piece, bool lineBreak) {
        if (piece.empty() && !lineBreak) return;
        if (!lineBreak && !runs.empty() && !runs.back().lineBreak && runs.back().color == current) {
            runs.back().text += piece;  // a tag that changed nothing splits nothing
            return;
        }
        runs.push_back({std::string(piece), current, lineBreak});
    };
    Walk(
        text, baseColor,
        [&](std::string_view piece) {
            std::size_t start = 0;
            for (std::size_t end = piece.find('\n'); end != std::string_view::npos; end = piece.find('\n', start)) {
                add(piece.substr(start, end - start), true);
                start = end + 1;
            }
            add(piece.substr(start), false);
        },
        [&](UiColor now) { current = now; });
    return runs;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    Walk(
        text, UiColor::White(), [&](std::string_view piece) { plain += piece; }, [](UiColor) {});
    return plain;
}

std::vector<std::string> PlainLines(std::string_view text) {
    std::string plain = StripTags(text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = plain.find('\n'); end != std::string::npos; end = plain.find('\n', start)) {
        lines.push_back(plain.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(plain.substr(start));
    return lines;
}

Vector2 Measure(std::string_view text, TextMeasure& measure, int fontSize) {
    std::vector<std::string> lines = PlainLines(text);
    if (lines.size() == 1 && lines[0].empty()) return {0.0f, 0.0f};  // nothing printed takes no room
    float width = 0.0f;
    for (const std::string& line : lines) width = std::max(width, measure.LineWidth(line, fontSize));
    return {width, measure.LineHeight(fontSize) * static_cast<float>(lines.size())};
}

}  // namespace engine::TextMarkup
