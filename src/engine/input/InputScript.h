#pragma once

// Scripted input for headless runs: one event a line, stamped with the frame it happens in
// (frames count from 1), positions in pixels with y up; "#" starts a comment.
//
//     # tap the middle of a 1280x720 screen, then hold A for half a second
//     30 touch 0 began 640 360
//     32 touch 0 ended 640 360
//     45 key A down
//     75 key A up
//
// Touch phases: began, moved, stationary, ended, canceled; moved and stationary both put the finger
// at the position given (the touch reads Stationary when that is where it was). Keys by name (A..Z,
// Alpha0..Alpha9, Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow,
// DownArrow), then down or up. Events of one frame happen in file order.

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

    // The script, or one line in `error` naming the source and the line that is wrong.
    static std::optional<InputScript> Parse(std::string_view text, const std::string& source, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);

    // The events of that frame, in file order.
    std::vector<InputEvent> EventsOf(std::int64_t frame) const;
    const std::vector<Line>& Lines() const { return _lines; }
    // The last frame that has an event; 0 for an empty script.
    std::int64_t LastFrame() const { return _lines.empty() ? 0 : _lines.back().frame; }

private:
    std::vector<Line> _lines;  // sorted by frame, file order kept within a frame
};

}  // namespace engine
