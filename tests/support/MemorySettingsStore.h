#pragma once

#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsValues.h"

namespace support {

// A settings store in memory, with switches to make it refuse writes.
class MemorySettingsStore : public engine::SettingsStore {
public:
    bool HasKey(std::string_view key) const override { return _values.Has(key); }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;

    bool SetString(std::string_view key, std::string_view value) override;
    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool DeleteKey(std::string_view key) override;

    std::string LastFailure() const override { return _lastFailure; }

    // Every later write (deletes included) is refused, until switched back.
    void RefuseWrites(bool refuse = true);
    // The next `count` writes succeed, every one after them is refused.
    void RefuseWritesAfter(int count);
    // Writes that succeeded so far.
    int WriteCount() const { return _writeCount; }

    static constexpr const char* kRefusalText = "the settings store refused the write";

private:
    bool Allow();

    engine::SettingsValues _values;
    std::string _lastFailure;
    int _allowedWrites = -1;  // negative: no limit
    int _writeCount = 0;
};

}  // namespace support
