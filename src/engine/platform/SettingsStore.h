#pragma once

#include <string>
#include <string_view>

namespace engine {

// The key-value settings store (string, int and float keys). A key holds one kind at a time;
// reading a key of another kind, or a missing key, gives the default.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;

    // Each write is persisted before it returns; false means it was refused and nothing changed.
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    // Deleting a key that is not there succeeds.
    virtual bool DeleteKey(std::string_view key) = 0;

    // Why the last refused write was refused, for the error log; never holds a stored value.
    virtual std::string LastFailure() const = 0;

    // The stored settings could not be read whole when the store opened (damaged or deleted):
    // what it holds came from the last good copy, or is nothing. A value read from it may be
    // older than the data stored beside it.
    virtual bool Damaged() const { return false; }
};

}  // namespace engine
