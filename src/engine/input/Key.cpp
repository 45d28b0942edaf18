/*
 * Converts between keys and their names through one table built from the key list macro, indexed
 * by key value.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::string_view, KeyCount> Names = {
#define TV_KEY_NAME(name) #name,
    TV_KEYS(TV_KEY_NAME)
#undef TV_KEY_NAME
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, so each char goes through unsigned char first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    auto index = static_cast<std::size_t>(key);
    return index < Names.size() ? Names[index] : std::string_view("?");
}

std::optional<Key> KeyFromName(std::string_view name) {
    // The index found becomes the key, so the order of the names must match the key values.
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (SameIgnoringCase(Names[i], name)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace engine
