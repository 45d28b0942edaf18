/*
 * Joins an error's parts into one line, leaving out an empty field.
 */
#include "engine/kernel/DataError.h"

namespace engine {

std::string DataError::Text() const {
    std::string text = file;
    if (!field.empty()) text += ": " + field;
    text += ": " + message;
    return text;
}

}  // namespace engine
