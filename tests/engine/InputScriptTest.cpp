/*
 * Checks the text format that scripts input by frame number. Parse turns each line into an event
 * or fails with a single message, EventsOf hands back the events of one frame, and Load does the
 * same for a file on disk. Failures come back as an empty result plus the error text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "support/TempFolder.h"

namespace {

using engine::InputEvent;
using engine::InputScript;
using Kind = engine::InputEvent::Kind;

TEST(InputScript, ReadsTouchesAndKeysInFrameOrderKeepingFileOrderWithinAFrame) {
    std::string error;
    // The frames are deliberately out of order, with stray spaces and no newline at the end. Frame
    // 2 collects the second, fourth and sixth lines in that order, and frame 10 the first and
    // third.
    auto script = InputScript::Parse(
        "10 key D down\n"
        "  2 touch 4 moved 1.5 -2 \n"
        "10 touch 0 stationary 3 3\n"
        "2 touch 4 canceled 0 0\n"
        "#10 key D up\n"
        "2 key escape up",
        "s", error);
    ASSERT_TRUE(script) << error;
    // Six lines give five entries, since the one starting with # is a comment. Were it read, frame
    // 10 would have a third event.
    ASSERT_EQ(script->Lines().size(), 5u);
    std::vector<InputEvent> two = script->EventsOf(2);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[0].kind, Kind::FingerMove);
    EXPECT_EQ(two[0].fingerId, 4);
    EXPECT_EQ(two[0].position, (engine::Vector2{1.5f, -2.0f}));
    EXPECT_EQ(two[1].kind, Kind::FingerCancel);
    EXPECT_EQ(two[2].kind, Kind::KeyUp);
    EXPECT_EQ(two[2].key, engine::Key::Escape);
    std::vector<InputEvent> ten = script->EventsOf(10);
    ASSERT_EQ(ten.size(), 2u);
    EXPECT_EQ(ten[0].key, engine::Key::D);
    // A stationary touch has no kind of its own and arrives as a move.
    EXPECT_EQ(ten[1].kind, Kind::FingerMove);
    EXPECT_TRUE(script->EventsOf(3).empty());
    EXPECT_EQ(script->LastFrame(), 10);
}

TEST(InputScript, ABadLineIsOneErrorNamingTheLine) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each error is a fragment to look for, not the full message. The twenty-digit frame is too
    // large for a 64-bit integer, so overflow has to be refused like any other bad number. The
    // usual C and C++ number parsers accept "inf" and "nan", so those need a refusal of their own.
    const std::vector<Case> cases = {
        {"0 key A down", "the frame must be a whole number from 1, not \"0\""},
        {"-4 key A down", "not \"-4\""},
        {"1.5 key A down", "not \"1.5\""},
        {"x touch 0 began 1 1", "not \"x\""},
        {"99999999999999999999 key A down", "the frame must be"},
        {"7", "a frame number needs an event after it"},
        {"7 tuch 0 began 1 1", "unknown event \"tuch\" (touch or key)"},
        {"7 touch 0 began 1", "expected \"<frame> touch <finger> <phase> <x> <y>\""},
        {"7 touch 0 began 1 2 3", "expected \"<frame> touch"},
        {"7 touch -1 began 1 2", "the finger must be a whole number from 0, not \"-1\""},
        {"7 touch one began 1 2", "not \"one\""},
        {"7 touch 0 start 1 2", "unknown touch phase \"start\""},
        {"7 touch 0 began 1 up", "the position must be two numbers, not \"1 up\""},
        {"7 touch 0 began inf 2", "the position must be two numbers"},
        {"7 touch 0 began nan 2", "the position must be two numbers"},
        {"7 key A", "expected \"<frame> key <name> down|up\""},
        {"7 key Shift down", "unknown key \"Shift\""},
        {"7 key A pressed", "a key goes down or up, not \"pressed\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        std::string text = std::string("# header\n\n1 key A down\n") + c.line + "\n5 key A up\n";
        EXPECT_FALSE(InputScript::Parse(text, "play.txt", error));
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix check.
        EXPECT_EQ(error.rfind("play.txt: line 4: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // One line of text means parsing stopped at one error instead of listing several.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(InputScript, LoadsAFileAndNamesOneItCannotRead) {
    support::TempFolder folder;
    std::filesystem::path path = folder.Path() / "input.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(path) << "3 key W down\n";
    std::string error;
    auto script = InputScript::Load(path, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->EventsOf(3).size(), 1u);
    EXPECT_FALSE(InputScript::Load(folder.Path() / "missing.txt", error));
    EXPECT_NE(error.find("missing.txt: cannot read the input script"), std::string::npos);
    // An empty script is a script.
    EXPECT_TRUE(InputScript::Parse("", "empty", error));
}

}  // namespace
