/*
 * Feeds script text to the input script parser and checks the events, errors and parts that come
 * out. A script is read line by line: a frame number followed by a touch, key or text event, with
 * comments and blank lines skipped and scene lines opening a new part. Parse yields a single
 * script, while ParseParts and LoadParts yield a list of them, and a failure gives an empty result
 * with the reason in the error string. Tests look events up by frame through EventsOf, which keeps
 * the order of the file within a frame.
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
    // Frames 10 and 2 are interleaved on purpose, with stray spaces and a last line without a
    // newline. Lookup by frame has to gather 2, 2, 2 and 10, 10 from this without mixing up the
    // order inside either group.
    auto script = InputScript::Parse(
        "10 key D down\n"
        "  2 touch 4 moved 1.5 -2 \n"
        "10 touch 0 stationary 3 3\n"
        "2 touch 4 canceled 0 0\n"
        "#10 key D up\n"
        "2 key escape up",
        "s", error);
    ASSERT_TRUE(script) << error;
    // Six lines go in and five are kept, as the one starting with # is a comment even though a
    // valid event follows the sign.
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
    // A stationary touch line becomes a move event; it is the position, not the kind, that tells
    // whether the finger changed place.
    EXPECT_EQ(ten[1].kind, Kind::FingerMove);
    EXPECT_TRUE(script->EventsOf(3).empty());
    EXPECT_EQ(script->LastFrame(), 10);
}

TEST(InputScript, ABadLineIsOneErrorNamingTheLine) {
    // The error is a fragment to be found in the message, so several cases can give just the part
    // that differs, such as the quoted word.
    struct Case {
        const char* line;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"0 key A down", "the frame must be a whole number from 1, not \"0\""},
        {"-4 key A down", "not \"-4\""},
        {"1.5 key A down", "not \"1.5\""},
        {"x touch 0 began 1 1", "not \"x\""},
        {"99999999999999999999 key A down", "the frame must be"},
        {"7", "a frame number needs an event after it"},
        {"7 tuch 0 began 1 1", "unknown event \"tuch\" (touch, key or text)"},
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
        {"7 text", "a text line needs the text after \"text \""},
        {"7 text ", "a text line needs the text"},
        {"0 text abc", "the frame must be a whole number from 1"},
        {"7 text a\tb", "the text must be UTF-8 without control characters"},
        {"7 text \xff\xfe", "the text must be UTF-8"},
        {"7 text \xc0\xaf", "the text must be UTF-8"},      // an overlong "/"
        {"7 text \xed\xa0\x80", "the text must be UTF-8"},  // a surrogate
        {"7 text \xe2\x82", "the text must be UTF-8"},      // cut short
        {"@scene", "expected \"@scene <scene name>\""},
        {"@scene ../LogoScene", "expected \"@scene <scene name>\""},
        {"@scene A B", "expected \"@scene <scene name>\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        std::string text = std::string("# header\n\n1 key A down\n") + c.line + "\n5 key A up\n";
        EXPECT_FALSE(InputScript::ParseParts(text, "play.txt", error));
        // Finding the prefix at position 0 means the message starts with the file name and line
        // number, rather than just containing them.
        EXPECT_EQ(error.rfind("play.txt: line 4: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // A message without a line break is a single error: parsing does not pile up one for each
        // line that follows.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(InputScript, LoadsAFileAndNamesOneItCannotRead) {
    support::TempFolder folder;
    std::filesystem::path path = folder.Path() / "input.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadParts opens it.
    std::ofstream(path) << "3 key W down\n";
    std::string error;
    auto parts = InputScript::LoadParts(path, error);
    ASSERT_TRUE(parts) << error;
    ASSERT_EQ(parts->size(), 1u);
    EXPECT_EQ(parts->front().EventsOf(3).size(), 1u);
    EXPECT_FALSE(InputScript::LoadParts(folder.Path() / "missing.txt", error));
    EXPECT_NE(error.find("missing.txt: cannot read the input script"), std::string::npos);
    // An empty script is a script.
    EXPECT_TRUE(InputScript::Parse("", "empty", error));
}

// Text lines follow their own rule: one separator after the word text is dropped and the rest is
// kept, so a # there is typed and does not open a comment.
TEST(InputScript, ATextLineTypesTheRestOfTheLineAsItIs) {
    std::string error;
    auto script = InputScript::Parse(
        "4 text player1\n"
        "  6\ttext  pass # word\r\n"
        "6 key Return down\n"
        "9 text \xed\x95\x9c\xea\xb8\x80\n"  // two Hangul syllables
        "3 touch 0 began 1 1 # text 8 comment\n",
        "s", error);
    ASSERT_TRUE(script) << error;
    // Collects just the text events of a frame, in order, so that a key event on the same frame
    // does not disturb the comparison.
    auto textsOf = [&](std::int64_t frame) {
        std::vector<std::string> texts;
        for (const InputEvent& event : script->EventsOf(frame)) {
            if (event.kind == InputEvent::Kind::Text) texts.push_back(event.text);
        }
        return texts;
    };
    EXPECT_EQ(textsOf(4), std::vector<std::string>{"player1"});
    // Two spaces follow the word text in the script: the first separates, the second is typed. The
    // # and what follows stay, while the carriage return before the newline is dropped as part of
    // the line ending.
    EXPECT_EQ(textsOf(6), std::vector<std::string>{" pass # word"});
    EXPECT_EQ(textsOf(9), std::vector<std::string>{"\xed\x95\x9c\xea\xb8\x80"});
    // The words after # on the touch line look like a text event but are a comment, since a touch
    // line, unlike a text line, can carry one.
    EXPECT_TRUE(textsOf(8).empty());
    ASSERT_EQ(script->EventsOf(6).size(), 2u);
    EXPECT_EQ(script->EventsOf(6)[1].kind, InputEvent::Kind::KeyDown) << "a frame's lines keep file order";
    EXPECT_EQ(script->LastFrame(), 9);
}

TEST(InputScript, SceneLinesCutTheScriptIntoPartsThatCountOnTheirOwn) {
    std::string error;
    auto parts = InputScript::ParseParts(
        "30 touch 0 began 640 360\n"
        "@scene TitleScene  # counts from the title's start\n"
        "5 text abc\n"
        "200 touch 0 began 640 100\n"
        "@scene MainGameScene\n"
        "@scene MapSelectScene\n"
        "1 key D down\n",
        "s", error);
    ASSERT_TRUE(parts) << error;
    // Three scene lines give four parts, because the lines before the first scene line form a part
    // of their own.
    ASSERT_EQ(parts->size(), 4u);
    EXPECT_EQ((*parts)[0].StartScene(), "");
    EXPECT_EQ((*parts)[0].EventsOf(30).size(), 1u);
    EXPECT_EQ((*parts)[1].StartScene(), "TitleScene");
    ASSERT_EQ((*parts)[1].EventsOf(5).size(), 1u);
    EXPECT_EQ((*parts)[1].EventsOf(5)[0].text, "abc");
    // Frame 200 is larger than the 30 of the part before it, but the two are unrelated: frame
    // numbers start again at each scene line.
    EXPECT_EQ((*parts)[1].EventsOf(200).size(), 1u);
    EXPECT_EQ((*parts)[2].StartScene(), "MainGameScene");
    // A scene line directly followed by another still makes a part. It has no events, and its last
    // frame is 0, below the first valid frame number of 1.
    EXPECT_EQ((*parts)[2].LastFrame(), 0);
    EXPECT_EQ((*parts)[3].StartScene(), "MapSelectScene");
    EXPECT_EQ((*parts)[3].EventsOf(1).size(), 1u);
    // A script of one part takes no scene lines.
    EXPECT_FALSE(InputScript::Parse("@scene TitleScene\n", "one.txt", error));
    EXPECT_NE(error.find("one.txt: "), std::string::npos) << error;
}

}  // namespace
