#pragma once

#include <string>
#include <string_view>
#include <vector>

// The three texts of a stage map that the stage runtime turns into resources. Resource names are
// built only from single name segments (letters, digits, '_'); any other name is skipped, so map
// data can never reach outside its resource folders.
class StageMapStrings {
public:
    static constexpr std::string_view PatternSetFolder = "StagePatternSet/";
    static constexpr std::string_view BackgroundSpriteFolder = "BackgroundSprite/";
    static constexpr std::string_view ScreenSizePiece = "ScreenSize";

    // Where a background piece goes against the ones before it.
    enum class Placement { Continue, Above, Below, Beside };
    enum class PieceKind { Sprite, ScreenGap, Gap };

    // A token that names a template under BackgroundSpriteFolder is that sprite when the template
    // exists, whatever else it reads as; only otherwise is it "ScreenSize" or a number (its Kind).
    struct BackgroundPiece {
        Placement Place = Placement::Continue;
        PieceKind Kind = PieceKind::Sprite;
        // The template under BackgroundSpriteFolder the token names: always set for Sprite, and set
        // for a gap whose text is a name too.
        std::string ResourceName;
        // Set for Gap: its length in units.
        float Length = 0.0f;
    };

    // "A+B" of a main map -> "StagePatternSet/<level>/Main/A", ".../B"; other maps use "/Mode/".
    static std::vector<std::string> PatternSetResourceNames(int stageLevel, bool isMainMap, std::string_view stageSet);
    // One background panel, its tokens used exactly as written. '>' above and '<' below the previous
    // piece act only in a horizontal map, '-' beside it only in a vertical one; the prefix is never
    // part of the name.
    static std::vector<BackgroundPiece> BackgroundPieces(std::string_view stageBackground, bool isHorizontal);
    // Sprites of a parallax layer, in order, blanks removed.
    static std::vector<std::string> ParallaxResourceNames(std::string_view parallaxBackground);

    static bool IsNameSegment(std::string_view name);
};
