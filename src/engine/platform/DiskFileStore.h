#pragma once

#include <filesystem>

#include "engine/platform/FileStore.h"

namespace engine {

// Files in one folder on disk, the application's data folder. Writes reach the disk (fsync)
// before they report success, and a rename is made durable by syncing the folder too.
class DiskFileStore : public FileStore {
public:
    // Creates the folder when it is missing, and makes it durable in the folder that holds it.
    explicit DiskFileStore(std::filesystem::path folder);

    std::optional<std::string> Read(std::string_view name) const override;
    std::optional<std::string> ReadAtMost(std::string_view name, std::size_t maxBytes) const override;
    bool Exists(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    bool Rename(std::string_view from, std::string_view to) override;
    bool Remove(std::string_view name) override;

    const std::filesystem::path& Folder() const { return _folder; }

    // TV_DATA_DIR when set, else the user's data folder ($XDG_DATA_HOME or ~/.local/share) + "/tollvale".
    static std::filesystem::path DefaultFolder();

protected:
    // Makes the folder's entries durable; false (logged) when that failed.
    virtual bool SyncFolder() const;

private:
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    // Flushes a folder's entries to disk; false (logged) when that failed.
    static bool SyncFolderAt(const std::filesystem::path& folder);

    std::filesystem::path _folder;
};

}  // namespace engine
