#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The typed values behind a settings store: each key holds a string, an int or a float.
class SettingsValues {
public:
    using Value = std::variant<std::string, int, float>;
    using Map = std::map<std::string, Value, std::less<>>;

    bool Has(std::string_view key) const { return _values.find(key) != _values.end(); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;

    void Set(std::string_view key, Value value) { _values.insert_or_assign(std::string(key), std::move(value)); }
    // True when the key was there.
    bool Erase(std::string_view key);

    const Map& All() const { return _values; }

private:
    template <typename T>
    const T* Find(std::string_view key) const;

    Map _values;
};

}  // namespace engine
