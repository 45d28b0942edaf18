#pragma once

// Entrance objects hold their id in the stage-map table as decimal text in scene data and read it
// at each use; the pattern-set validator reads it the same way.

#include <optional>
#include <string_view>

namespace EntranceIdText {

// The id when the text is a whole number, nothing otherwise.
std::optional<int> Parse(std::string_view text);
// The id; 0, which names no entrance, and one logged error naming `objectName` otherwise.
int ToEntranceId(std::string_view text, std::string_view objectName);

}  // namespace EntranceIdText
