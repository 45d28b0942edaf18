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
// tag(tag) for each tag between them.
template <typename Plain, typename OnTag>
void Scan(std::string_view text, Plain&& plain, OnTag&& onTag) {
    std::size_t from = 0;
    std::size_t at = text.find('[');
    while (at != std::string_view::npos) {
        Tag tag = ReadTag(text, at);
        if (tag.kind == TagKind::None) {
            at = text.find('[', at + 1);
            continue;
        }
        plain(text.substr(from, at - from));
        onTag(tag);
        from = at + tag.length;
        at = text.find('[', from);
    }
    plain(text.substr(from));
}

// As Scan, calling colour(now) whenever the colour changes.
template <typename Plain, typename Colour>
void Walk(std::string_view text, UiColor baseColor, Plain&& plain, Colour&& colour) {
    std::vector<UiColor> stack{baseColor};
    Scan(text, plain, [&](const Tag& tag) {
        if (tag.kind == TagKind::Push) {
            stack.push_back(tag.color.WithAlpha(baseColor.a));
        } else if (stack.size() > 1) {
            stack.pop_back();  // a "[-]" with nothing open is dropped
        }
        colour(stack.back());
    });
}

// Calls line(plain) for each line of the text without its tags; a line cut by tags is put
// together in `scratch`, so that measuring a label in play allocates nothing for short lines.
template <typename Line>
void ForEachPlainLine(std::string_view text, Line&& line) {
    char inlineScratch[256];
    std::string longScratch;
    std::size_t used = 0;
    bool spilled = false;
    auto append = [&](std::string_view piece) {
        if (!spilled && used + piece.size() <= sizeof(inlineScratch)) {
            piece.copy(inlineScratch + used, piece.size());
            used += piece.size();
            return;
        }
        if (!spilled) {
            longScratch.assign(inlineScratch, used);
            spilled = true;
        }
        longScratch += piece;
    };
    auto flush = [&]() {
        line(spilled ? std::string_view(longScratch) : std::string_view(inlineScratch, used));
        used = 0;
        spilled = false;
        longScratch.clear();
    };
    Scan(
        text,
        [&](std::string_view piece) {
            std::size_t start = 0;
            for (std::size_t end = piece.find('\n'); end != std::string_view::npos; end = piece.find('\n', start)) {
                append(piece.substr(start, end - start));
                flush();
                start = end + 1;
            }
            append(piece.substr(start));
        },
        [](const Tag&) {});
    flush();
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
    Scan(
        text, [&](std::string_view piece) { plain += piece; }, [](const Tag&) {});
    return plain;
}

std::vector<std::string> PlainLines(std::string_view text) {
    std::vector<std::string> lines;
    ForEachPlainLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

Vector2 Measure(std::string_view text, TextMeasure& measure, int fontSize) {
    float width = 0.0f;
    std::size_t lines = 0;
    bool printed = false;
    ForEachPlainLine(text, [&](std::string_view line) {
        ++lines;
        printed = printed || !line.empty();
        width = std::max(width, measure.LineWidth(line, fontSize));
    });
    if (lines == 1 && !printed) return {0.0f, 0.0f};  // nothing printed takes no room
    return {width, measure.LineHeight(fontSize) * static_cast<float>(lines)};
}

}  // namespace engine::TextMarkup
