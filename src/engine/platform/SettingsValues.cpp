/*
 * Looks typed settings up in one ordered map; the three getters share Find and fall back to the
 * caller's default when it returns null.
 */
#include "engine/platform/SettingsValues.h"

namespace engine {

template <typename T>
const T* SettingsValues::Find(std::string_view key) const {
    // The map's transparent comparison takes the string_view as it is. get_if gives null for a
    // value of another type, so GetInt on a key holding 2.5f yields the default, with no
    // conversion.
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string SettingsValues::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = Find<std::string>(key);
    return text != nullptr ? *text : std::string(defaultValue);
}

int SettingsValues::GetInt(std::string_view key, int defaultValue) const {
    const int* number = Find<int>(key);
    return number != nullptr ? *number : defaultValue;
}

float SettingsValues::GetFloat(std::string_view key, float defaultValue) const {
    const float* number = Find<float>(key);
    return number != nullptr ? *number : defaultValue;
}

bool SettingsValues::Erase(std::string_view key) {
    auto found = _values.find(key);
    if (found == _values.end()) {
        return false;
    }
    _values.erase(found);
    return true;
}

}  // namespace engine
