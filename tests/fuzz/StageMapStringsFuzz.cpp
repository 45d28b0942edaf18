// The stage-map strings: the texts of a map record that become resource names. Every name made must
// pass the resource-name check and stay in its folder. Input: a level byte, a flag byte, then the
// stage set, the background and the parallax texts separated by newlines.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "balance/StageMapStrings.h"
#include "engine/kernel/ResourceName.h"

namespace {

// substr clamps the length, so a text shorter than the prefix compares unequal instead of
// throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The prefix test alone would accept anything after the folder, so the last segment is checked as
// well.
void CheckName(std::string_view name, std::string_view folder) {
    FUZZ_CHECK(engine::ResourceName::IsValid(name), "a made name passes the resource-name check");
    FUZZ_CHECK(StartsWith(name, folder), "a made name stays in its folder");
    // For "A/B/c" this tests "c". Without a slash, rfind gives npos, adding 1 wraps to 0, and the
    // whole name is tested.
    FUZZ_CHECK(StageMapStrings::IsNameSegment(name.substr(name.rfind('/') + 1)), "a made name ends in one segment");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const int level = input.Byte();
    const uint8_t flags = input.Byte();
    // Only the two low bits count: 3 is a horizontal main map, 0 a vertical map in the Mode
    // folder.
    const bool isMainMap = (flags & 1) != 0;
    const bool isHorizontal = (flags & 2) != 0;
    // The reads must stay in this order, since each takes up where the last one stopped. Parallax
    // gets all that is left, further newlines included.
    const std::string_view stageSet = input.Until('\n');
    const std::string_view background = input.Until('\n');
    const std::string_view parallax = input.Rest();

    // The expected folder is put together here separately from the code under test. Level 3 on a
    // main map gives the set folder plus "3/Main/"; the slash after the number keeps level 1 from
    // matching level 12.
    const std::string folder =
        std::string(StageMapStrings::PatternSetFolder) + std::to_string(level) + (isMainMap ? "/Main/" : "/Mode/");
    for (const std::string& name : StageMapStrings::PatternSetResourceNames(level, isMainMap, stageSet)) {
        CheckName(name, folder);
    }
    for (const StageMapStrings::BackgroundPiece& piece : StageMapStrings::BackgroundPieces(background, isHorizontal)) {
        switch (piece.Kind) {
            case StageMapStrings::PieceKind::Sprite:
                CheckName(piece.ResourceName, StageMapStrings::BackgroundSpriteFolder);
                break;
            case StageMapStrings::PieceKind::Gap:
                // Rules out infinity and NaN, which a length read from text could otherwise bring
                // into the layout.
                FUZZ_CHECK(std::isfinite(piece.Length), "a gap has a finite length");
                break;
            case StageMapStrings::PieceKind::ScreenGap:
                break;
        }
        // Placement depends on the map's direction, so each direction is checked for the
        // placements that belong to the other.
        if (isHorizontal) {
            FUZZ_CHECK(piece.Place != StageMapStrings::Placement::Beside, "beside acts only in a vertical map");
        } else {
            FUZZ_CHECK(
                piece.Place != StageMapStrings::Placement::Above && piece.Place != StageMapStrings::Placement::Below,
                "above and below act only in a horizontal map");
        }
    }
    // Parallax names share the background sprites' folder and go through the same three checks.
    for (const std::string& name : StageMapStrings::ParallaxResourceNames(parallax)) {
        CheckName(name, StageMapStrings::BackgroundSpriteFolder);
    }
    return 0;
}
