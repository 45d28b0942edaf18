/*
 * Turns the three '+'-separated texts of a stage map into resource names and background pieces.
 * Split cuts a text into views, each token is cleaned in the way its kind of text allows, and
 * ResourceNameOf joins it to a folder and checks the result. A token that yields nothing usable is
 * dropped without an error, so a result can be shorter than its text and an index in it is no
 * token number. No state is kept between calls, so the methods can be called in any order.
 */
#include "balance/StageMapStrings.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/ValueText.h"
#include "engine/kernel/ResourceName.h"

namespace {

constexpr char Separator = '+';

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The result is a view into the caller's text and lives no longer than that text. The empty test
// comes first in both loops because front() and back() need at least one character; a text of
// blanks ends as an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Empty pieces are kept, so "A++B" gives "A", "" and "B", and "A+" gives "A" and "". The pieces
// are views into `text`.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> pieces;
    // Without this an empty text would give one empty piece instead of none.
    if (text.empty()) return pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(Separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

bool StageMapStrings::IsNameSegment(std::string_view name) {
    // The slash is tested apart because whole names such as folder plus piece contain slashes and
    // must pass IsValid too.
    return name.find('/') == std::string_view::npos && engine::ResourceName::IsValid(name);
}

namespace {

// `folder` + `piece` when the piece is one name segment and the whole is a resource name: the
// folder may make a valid piece too long, or carry what no name may (a negative stage level).
std::optional<std::string> ResourceNameOf(const std::string& folder, std::string_view piece) {
    if (!StageMapStrings::IsNameSegment(piece)) return std::nullopt;
    std::string name = folder + std::string(piece);
    if (!engine::ResourceName::IsValid(name)) return std::nullopt;
    return name;
}

}  // namespace

std::vector<std::string> StageMapStrings::PatternSetResourceNames(int stageLevel, bool isMainMap,
                                                                  std::string_view stageSet) {
    std::string folder =
        std::string(PatternSetFolder) + ValueText::FromInt(stageLevel) + (isMainMap ? "/Main/" : "/Mode/");
    std::vector<std::string> names;
    for (std::string_view piece : Split(stageSet)) {
        // Blanks around a '+' are dropped, so " A + B " gives A and B, but a blank inside a piece
        // stays and spoils that name.
        if (std::optional<std::string> name = ResourceNameOf(folder, Trim(piece))) names.push_back(std::move(*name));
    }
    return names;
}

std::vector<StageMapStrings::BackgroundPiece> StageMapStrings::BackgroundPieces(std::string_view stageBackground,
                                                                                bool isHorizontal) {
    std::vector<BackgroundPiece> pieces;
    // Tokens are taken exactly as written: a blank is part of the name and makes it none.
    for (std::string_view text : Split(stageBackground)) {
        BackgroundPiece piece;
        // The prefix is removed in both map directions, even where it has no effect. So "-5" is a
        // gap of length 5, not -5, and in a horizontal map it keeps Placement::Continue.
        if (!text.empty() && (text.front() == '>' || text.front() == '<' || text.front() == '-')) {
            char prefix = text.front();
            text.remove_prefix(1);
            if (isHorizontal && prefix == '>') piece.Place = Placement::Above;
            if (isHorizontal && prefix == '<') piece.Place = Placement::Below;
            if (!isHorizontal && prefix == '-') piece.Place = Placement::Beside;
        }
        std::optional<std::string> name = ResourceNameOf(std::string(BackgroundSpriteFolder), text);
        // Moving the string out leaves the optional itself engaged, so the later test of `name`
        // still tells whether there was a name.
        if (name) piece.ResourceName = std::move(*name);
        // The order of these tests matters: "ScreenSize" and "12" are valid names as well, and
        // with the sprite test first they would not become gaps. "12" ends as a Gap of length 12
        // that also holds "BackgroundSprite/12".
        if (text == ScreenSizePiece) {
            piece.Kind = PieceKind::ScreenGap;
        } else if (auto length = ValueText::ToFloat(text); length && std::isfinite(*length)) {
            piece.Kind = PieceKind::Gap;
            piece.Length = *length;
        } else if (name) {
            piece.Kind = PieceKind::Sprite;
        } else {
            // A dropped token takes its placement with it; the next piece keeps its own.
            continue;
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<std::string> StageMapStrings::ParallaxResourceNames(std::string_view parallaxBackground) {
    std::vector<std::string> names;
    for (std::string_view piece : Split(parallaxBackground)) {
        std::string name;
        // Blanks go from the inside as well, unlike in Trim: "Sky 01" becomes "Sky01".
        for (char c : piece) {
            if (!IsBlank(c)) name.push_back(c);
        }
        if (std::optional<std::string> resource = ResourceNameOf(std::string(BackgroundSpriteFolder), name)) {
            names.push_back(std::move(*resource));
        }
    }
    return names;
}
