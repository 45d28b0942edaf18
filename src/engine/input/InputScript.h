#pragma once

// Scripted input for headless runs: one event a line, stamped with the frame it happens in
// (frames count from 1), positions in pixels with y up; "#" starts a comment.
//
//     # tap the middle of a 1280x720 screen, then hold A for half a second
//     30 touch 0 began 640 360
//     32 touch 0 ended 640 360
//     45 key A down
//     75 key A up
//     80 text player1              # typed into the focused text input
//     @scene MainGameScene         # the lines after it count from the start of that scene
//     20 key D down
//
// Touch phases: began, moved, stationary, ended, canceled; moved and stationary both put the finger
// at the position given (the touch reads Stationary when that is where it was). Keys by name (A..Z,
// Alpha0..Alpha9, Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow,
// DownArrow), then down or up. A text line types the rest of the line after "text " as it is
// ("#" included), UTF-8 without control characters. Events of one frame happen in file order.
//
// "@scene NAME" cuts a script into parts: the first part counts its frames from the start of the
// run, each later part from the start of the scene it names, once the part before it has begun.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputScript {
public:
    struct Line {
        std::int64_t frame;
        InputEvent event;
    };

    // The parts of a script, the first always there (it may be empty); or none, with one line in
    // `error` naming the source and the line that is wrong.
    static std::optional<std::vector<InputScript>> ParseParts(std::string_view text, const std::string& source,
                                                              std::string& error);
    static std::optional<std::vector<InputScript>> LoadParts(const std::filesystem::path& path, std::string& error);
    // A script of one part: "@scene" lines are an error here.
    static std::optional<InputScript> Parse(std::string_view text, const std::string& source, std::string& error);

    // The scene whose start this part waits for; empty for the first part.
    const std::string& StartScene() const { return _startScene; }
    // The events of that frame, in file order; a text line is a Text event, typed in the input step.
    std::vector<InputEvent> EventsOf(std::int64_t frame) const;
    // The same, added to the end of a list the caller keeps.
    void AppendEventsOf(std::int64_t frame, std::vector<InputEvent>& events) const;
    const std::vector<Line>& Lines() const { return _lines; }
    // The last frame that has an event; 0 for an empty script.
    std::int64_t LastFrame() const;

private:
    std::vector<Line> _lines;       // sorted by frame, file order kept within a frame
    std::string _startScene;
};

}  // namespace engine
