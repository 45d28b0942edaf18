/*
 * Checks resource names one character at a time and builds a path only from a name that passed.
 */
#include "engine/kernel/ResourceName.h"

#include <string>

namespace engine {
namespace {
// Explicit ranges, unlike isalnum, do not depend on the locale.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

bool ResourceName::IsValid(std::string_view name) {
    if (name.empty() || name.size() > MaxLength) return false;
    // True at the start and after each slash, so "/a" and "a//b" fail at a slash and "a/" at the
    // final return.
    bool segmentEmpty = true;
    for (char c : name) {
        if (c == '/') {
            if (segmentEmpty) return false;
            segmentEmpty = true;
        } else if (IsNameCharacter(c)) {
            segmentEmpty = false;
        } else {
            return false;
        }
    }
    return !segmentEmpty;
}

std::optional<std::filesystem::path> ResourceName::PathUnder(const std::filesystem::path& root, std::string_view folder,
                                                             std::string_view name, std::string_view extension) {
    if (!IsValid(name)) return std::nullopt;
    return root / std::filesystem::path(std::string(folder)) / (std::string(name) + std::string(extension));
}

}  // namespace engine
