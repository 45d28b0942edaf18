#pragma once

#include <string>

#include "engine/platform/FileStore.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsValues.h"

namespace engine {

// The settings store kept as one JSON file among the data files. Every write replaces the whole
// file atomically before it returns, so a crash leaves the old settings or the new ones. A file
// that is missing or unreadable loads as no settings at all.
class FileSettingsStore : public SettingsStore {
public:
    static constexpr const char* kDefaultFileName = "settings.json";

    // `files` must outlive the store.
    explicit FileSettingsStore(FileStore& files, std::string fileName = kDefaultFileName);

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;

    bool SetString(std::string_view key, std::string_view value) override;
    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool DeleteKey(std::string_view key) override;

    std::string LastFailure() const override { return _lastFailure; }

private:
    void Load();
    bool Store(std::string_view key, SettingsValues::Value value);
    // Persists `next` and adopts it only when it reached the disk.
    bool Commit(SettingsValues next);
    bool Refuse(std::string reason);

    FileStore& _files;
    std::string _fileName;
    SettingsValues _values;
    std::string _lastFailure;
};

}  // namespace engine
