/*
 * Turns entrance ids held as text into numbers; ToEntranceId goes through Parse, so both accept
 * exactly the same texts.
 */
#include "stage/EntranceIdText.h"

#include <string>

#include "core/ValueText.h"
#include "engine/platform/Log.h"

std::optional<int> EntranceIdText::Parse(std::string_view text) {
    return ValueText::ToInt(text);
}

int EntranceIdText::ToEntranceId(std::string_view text, std::string_view objectName) {
    // A text of "0" also returns here, without an error being logged.
    if (std::optional<int> id = Parse(text)) return *id;
    engine::Log::Error("entrance \"" + std::string(objectName) + "\": its entrance id \"" + std::string(text) +
                       "\" is not a whole number; it leads nowhere");
    return 0;
}
