/*
 * Checks how strings of pieces joined with '+' become resource names and background layouts.
 * Pattern sets land in a folder built from the stage number and the mode, and sprites in one
 * shared background folder. A piece that gives no valid name is dropped while its neighbours stay,
 * so results can be shorter than the input. Background pieces may also carry a placement prefix or
 * stand for a gap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/GameMapTable.h"
#include "balance/StageMapStrings.h"
#include "engine/kernel/ResourceName.h"

namespace {

using Names = std::vector<std::string>;
using Place = StageMapStrings::Placement;
using Kind = StageMapStrings::PieceKind;

TEST(StageMapStrings, PatternSetsLoadFromTheStageFolder) {
    // The bool picks the subfolder: false gives Mode, true gives Main. Blanks around a name are
    // removed before the folder goes in front.
    EXPECT_EQ(StageMapStrings::PatternSetResourceNames(5, false, "Cave00510101"),
              Names{"StagePatternSet/5/Mode/Cave00510101"});
    EXPECT_EQ(StageMapStrings::PatternSetResourceNames(12, true, " Forest0120001 +Forest0120011"),
              (Names{"StagePatternSet/12/Main/Forest0120001", "StagePatternSet/12/Main/Forest0120011"}));
    EXPECT_EQ(StageMapStrings::PatternSetResourceNames(1, true, ""), Names{});
}

TEST(StageMapStrings, StageOneMainSetLoadsEightSetsInOrder) {
    // The second argument is the number of sets. The last digit stays 1 while the digits before it
    // count from 0, so eight sets run from 0010001 to 0010071.
    std::string set = GameMapTable::MainStageSet(1, 8);
    EXPECT_EQ(set,
              "Forest0010001+Forest0010011+Forest0010021+Forest0010031+Forest0010041+Forest0010051+Forest0010061+"
              "Forest0010071");
    Names names = StageMapStrings::PatternSetResourceNames(1, true, set);
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names.front(), "StagePatternSet/1/Main/Forest0010001");
    EXPECT_EQ(names.back(), "StagePatternSet/1/Main/Forest0010071");
    EXPECT_EQ(GameMapTable::MainStageSet(20, 1), "Forest0200001");
}

TEST(StageMapStrings, NamesThatCouldLeaveTheFolderAreSkipped) {
    const char* sets[] = {"../Secret", "a/b", "/abs", "a\\b", "", "C:", "..", "Cave.1"};
    for (const char* bad : sets) {
        // The bad piece comes first here and last in the parallax call below, so skipping is
        // checked at both ends of a string.
        EXPECT_EQ(StageMapStrings::PatternSetResourceNames(3, false, std::string(bad) + "+Good"),
                  Names{"StagePatternSet/3/Mode/Good"})
            << bad;
        EXPECT_EQ(StageMapStrings::ParallaxResourceNames(std::string("Good+") + bad), Names{"BackgroundSprite/Good"})
            << bad;
        EXPECT_TRUE(StageMapStrings::BackgroundPieces(bad, true).empty()) << bad;
    }
}

TEST(StageMapStrings, BackgroundPrefixesActOnlyInTheirDirection) {
    struct Case {
        const char* text;
        bool horizontal;
        std::vector<Place> places;
    };
    // In a horizontal layout '<' means Below and '>' means Above, while '-' changes nothing; in a
    // vertical one only '-' acts, as Beside.
    const Case cases[] = {
        {"A+<B", true, {Place::Continue, Place::Below}},
        {"A+>B", true, {Place::Continue, Place::Above}},
        {"A+-B", true, {Place::Continue, Place::Continue}},
        {"A+-B+-C", false, {Place::Continue, Place::Beside, Place::Beside}},
        {"A+<B+>C", false, {Place::Continue, Place::Continue, Place::Continue}},
    };
    for (const Case& c : cases) {
        auto pieces = StageMapStrings::BackgroundPieces(c.text, c.horizontal);
        ASSERT_EQ(pieces.size(), c.places.size()) << c.text;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].Place, c.places[i]) << c.text << " piece " << i;
            EXPECT_EQ(pieces[i].Kind, Kind::Sprite);
        }
        // The prefix is cut off the name even in the direction where it has no effect.
        EXPECT_EQ(pieces[1].ResourceName, "BackgroundSprite/B") << c.text;
    }
}

TEST(StageMapStrings, BackgroundGapsAndSkippedPieces) {
    // Six pieces go in and four come out: the slash rules out "bad/name", and a lone ">" has
    // nothing after its prefix. In "-12" the '-' is read as a prefix, not a sign, so the gap is 12
    // and not negative.
    auto pieces = StageMapStrings::BackgroundPieces("BG_Cave_003001+ScreenSize+<2.5+bad/name+>+-12", true);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].ResourceName, "BackgroundSprite/BG_Cave_003001");
    EXPECT_EQ(pieces[1].Kind, Kind::ScreenGap);
    EXPECT_EQ(pieces[2].Kind, Kind::Gap);
    EXPECT_EQ(pieces[2].Place, Place::Below);
    EXPECT_FLOAT_EQ(pieces[2].Length, 2.5f);
    EXPECT_EQ(pieces[3].Kind, Kind::Gap);
    EXPECT_EQ(pieces[3].Place, Place::Continue);
    EXPECT_FLOAT_EQ(pieces[3].Length, 12.0f);
    EXPECT_TRUE(StageMapStrings::BackgroundPieces("", true).empty());
}

TEST(StageMapStrings, ParallaxNamesLoseTheirBlanks) {
    EXPECT_EQ(StageMapStrings::ParallaxResourceNames(" BG_Forest_001002 + BG_ Forest_001001"),
              (Names{"BackgroundSprite/BG_Forest_001002", "BackgroundSprite/BG_Forest_001001"}));
    // Parallax strings know no prefixes, so '<' stays part of the name and makes it invalid.
    EXPECT_EQ(StageMapStrings::ParallaxResourceNames("<BG_Cave_003001"), Names{});
}

TEST(StageMapStrings, TheWholeNameMustBeAResourceName) {
    // The length limit applies to folder and name together. The folder here takes 24 characters,
    // so a piece of the full MaxLength is too long, and one of MaxLength - 24 is the longest that
    // passes.
    const std::string longest(engine::ResourceName::MaxLength, 'a');
    const std::string patternFolder = "StagePatternSet/12/Main/";
    const std::string fits(engine::ResourceName::MaxLength - patternFolder.size(), 'a');
    EXPECT_EQ(StageMapStrings::PatternSetResourceNames(12, true, longest + "+" + fits), Names{patternFolder + fits});
    EXPECT_EQ(StageMapStrings::PatternSetResourceNames(12, true, fits + "a"), Names{});
    EXPECT_EQ(StageMapStrings::PatternSetResourceNames(-1, true, "Forest0010001"), Names{});

    // The folder constant already ends in its slash, so the name may fill all that is left. One
    // more 'b' pushes the first piece over the limit, and only the second remains.
    const std::string spriteFits(engine::ResourceName::MaxLength - StageMapStrings::BackgroundSpriteFolder.size(), 'b');
    EXPECT_EQ(StageMapStrings::ParallaxResourceNames(spriteFits + "b+" + spriteFits),
              Names{std::string(StageMapStrings::BackgroundSpriteFolder) + spriteFits});
    auto pieces = StageMapStrings::BackgroundPieces(spriteFits + "b+" + spriteFits, true);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].ResourceName, std::string(StageMapStrings::BackgroundSpriteFolder) + spriteFits);
    for (const Names& names : {StageMapStrings::PatternSetResourceNames(12, true, longest + "+" + fits),
                               StageMapStrings::ParallaxResourceNames(spriteFits + "b+" + spriteFits)}) {
        for (const std::string& name : names) EXPECT_TRUE(engine::ResourceName::IsValid(name)) << name;
    }
}

// A number beyond any float is no gap length (it read as a gap of 0 once).
TEST(StageMapStrings, AGapLengthIsANumberInRange) {
    // The largest float is about 3.4e38, so 1e400 must not become a gap, with or without the '-'
    // prefix. Only the last piece may, with length 3.
    for (const auto& piece : StageMapStrings::BackgroundPieces("A+1e400+-1e400+3", false)) {
        if (piece.Kind == Kind::Gap) {
            EXPECT_FLOAT_EQ(piece.Length, 3.0f);
        }
    }
}

}  // namespace
