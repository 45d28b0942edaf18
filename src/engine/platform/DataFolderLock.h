#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Holds the data folder for one instance of the game: an exclusive lock on a file in it, let go
// when the holder goes or when the process ends, however it ends. A second instance on the same
// folder does not get it, and must not touch the folder's files.
//
//     engine::DataFolderLock lock(folder);
//     if (lock.HeldByAnother()) { /* tell the player, and stop */ }
class DataFolderLock {
public:
    static constexpr const char* FileName = "instance.lock";

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return _fd >= 0; }
    // Another instance holds the folder. A lock that cannot be taken for another reason (a
    // read-only folder) is not held either, and says why in Failure().
    bool HeldByAnother() const { return _heldByAnother; }
    const std::string& Failure() const { return _failure; }

private:
    int _fd = -1;
    bool _heldByAnother = false;
    std::string _failure;
};

}  // namespace engine
