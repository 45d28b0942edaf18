#pragma once

#include <cstddef>
#include <string>

#include "engine/platform/FileStore.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsValues.h"

namespace engine {

// The settings store kept as one JSON file among the data files. Every write replaces the whole
// file atomically before it returns, so a crash leaves the old settings or the new ones. When the
// store opens a file that reads well, a copy of it is kept beside it as the last good one; a file
// that is unreadable, or missing while that copy is there, loads the copy instead (and the store
// counts as damaged), else no settings at all.
class FileSettingsStore : public SettingsStore {
public:
    static constexpr const char* kDefaultFileName = "settings.json";
    // Beside the file: "settings.json.last-good".
    static constexpr const char* kLastGoodSuffix = ".last-good";
    // A settings file is a handful of keys; anything larger is not one.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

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
    bool Damaged() const override { return _damaged; }

private:
    void Load();
    // Takes the values of a settings text; false, with nothing taken, when it is no settings file.
    bool Adopt(const std::string& text);
    bool Store(std::string_view key, SettingsValues::Value value);
    // Persists `next` and adopts it only when it reached the disk.
    bool Commit(SettingsValues next);
    bool Refuse(std::string reason);

    FileStore& _files;
    std::string _fileName;
    SettingsValues _values;
    std::string _lastFailure;
    bool _damaged = false;
};

}  // namespace engine
