/*
 * Stores named files in one folder and makes changes last through a crash or power cut. Each
 * operation first turns the name into a path and fails if the name is refused. Contents are
 * flushed before a write reports success, while renames and removals are followed by a flush of
 * the folder, which is where the names are kept. Failed system calls are mostly logged here and
 * reach the caller as false or an empty optional.
 */
#include "engine/platform/DiskFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

void LogFailure(std::string_view what, std::string_view name, int error) {
    Log::Error(std::string(what) + " \"" + std::string(name) + "\" failed: " + std::strerror(error));
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    // Close leaves -1 behind, so a descriptor closed early is not closed again here, when its
    // number might already belong to another file.
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Closes now so that a late write error reported by close is seen.
    bool Close() { return ::close(std::exchange(_fd, -1)) == 0; }

private:
    int _fd;
};

}  // namespace

DiskFileStore::DiskFileStore(std::filesystem::path folder) : _folder(std::move(folder)) {
    // The folders about to be made, innermost first: each is only durable once the folder holding
    // it has been flushed, as a renamed file is.
    std::vector<std::filesystem::path> made;
    std::error_code error;
    // If /data exists and the folder is /data/a/b, the walk collects /data/a/b and then /data/a.
    // It must run before create_directories, after which nothing would be missing.
    for (std::filesystem::path at = std::filesystem::absolute(_folder, error);
         !error && !at.empty() && !std::filesystem::exists(at, error); at = at.parent_path()) {
        made.push_back(at);
        // The root is its own parent, so without this stop the walk could repeat forever.
        if (at == at.parent_path()) break;
    }
    std::filesystem::create_directories(_folder, error);
    if (error) {
        Log::Error("Cannot create the data folder \"" + _folder.string() + "\": " + error.message());
        return;
    }
    // Flushes the holder of each new folder: /data/a, then /data in the example above.
    // SyncFolderAt is called directly because a virtual call during construction would not reach
    // an override of SyncFolder.
    for (const std::filesystem::path& folderMade : made) SyncFolderAt(folderMade.parent_path());
}

std::filesystem::path DiskFileStore::DefaultFolder() {
    if (const char* dir = std::getenv("TV_DATA_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    // The XDG specification says relative paths in this variable are to be ignored, hence the test
    // for a leading slash.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "tollvale";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tollvale";
    }
    // With no usable variable the folder is relative to the working directory.
    return std::filesystem::path("tollvale-data");
}

std::optional<std::filesystem::path> DiskFileStore::PathOf(std::string_view name) const {
    std::optional<std::string> plain = PlainName(name);
    if (!plain) {
        return std::nullopt;
    }
    return _folder / *plain;
}

std::optional<std::string> DiskFileStore::Read(std::string_view name) const {
    return ReadAtMost(name, std::string().max_size());
}

std::optional<std::string> DiskFileStore::ReadAtMost(std::string_view name, std::size_t maxBytes) const {
    std::optional<std::filesystem::path> path = PathOf(name);
    if (!path) {
        return std::nullopt;
    }
    Descriptor fd(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        // A missing file is an ordinary answer and is not logged.
        if (errno != ENOENT) {
            LogFailure("Reading", name, errno);
        }
        return std::nullopt;
    }
    struct stat info {};
    // Checking the open descriptor instead of the path ensures the size and type belong to the
    // very file being read. A folder can be opened read-only too, and is turned away here.
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    // A file of exactly maxBytes is accepted. Testing the size first avoids reading a huge file
    // only to discard it.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        std::string message = "Not reading \"";
        message += name;
        message += "\": it is larger than it can be";
        Log::Error(message);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            LogFailure("Reading", name, errno);
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        // The file may have grown since it was measured.
        if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

// Only regular files count, so a folder with this name gives false.
bool DiskFileStore::Exists(std::string_view name) const {
    std::optional<std::filesystem::path> path = PathOf(name);
    struct stat info {};
    return path && ::stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The old contents are gone as soon as the file is opened, so a failure part way leaves a short
// file under this name. Replacing a file whole takes a write under another name and then Rename.
bool DiskFileStore::Write(std::string_view name, std::string_view bytes) {
    std::optional<std::filesystem::path> path = PathOf(name);
    if (!path) {
        return false;
    }
    // The data folder holds the player's progress: readable by its owner only.
    Descriptor fd(::open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd.Valid()) {
        LogFailure("Writing", name, errno);
        return false;
    }
    size_t done = 0;
    // The system may take fewer bytes than offered: if 4,096 of 10,000 are accepted, the next
    // round offers the remaining 5,904.
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            LogFailure("Writing", name, errno);
            return false;
        }
        done += static_cast<size_t>(put);
    }
    // Without this flush a later rename could reach the disk before the contents do.
    if (::fsync(fd.Get()) != 0) {
        LogFailure("Flushing", name, errno);
        return false;
    }
    if (!fd.Close()) {
        LogFailure("Closing", name, errno);
        return false;
    }
    return true;
}

// An existing target is replaced in one step, so a reader of that name finds either the old file
// or the new one.
bool DiskFileStore::Rename(std::string_view from, std::string_view to) {
    std::optional<std::filesystem::path> source = PathOf(from);
    std::optional<std::filesystem::path> target = PathOf(to);
    if (!source || !target) {
        return false;
    }
    if (::rename(source->c_str(), target->c_str()) != 0) {
        LogFailure("Renaming", from, errno);
        return false;
    }
    // The new name is only durable once the folder itself is on disk. Should that flush fail, the
    // rename has still happened: reporting a failure would make the caller undo what is done.
    SyncFolder();
    return true;
}

bool DiskFileStore::Remove(std::string_view name) {
    std::optional<std::filesystem::path> path = PathOf(name);
    if (!path) {
        return false;
    }
    if (::unlink(path->c_str()) != 0) {
        // The wanted state already holds, so removing a file twice succeeds both times.
        if (errno == ENOENT) {
            return true;
        }
        LogFailure("Removing", name, errno);
        return false;
    }
    // As with a rename, the file is gone whether or not the folder flush works.
    SyncFolder();
    return true;
}

bool DiskFileStore::SyncFolder() const {
    return SyncFolderAt(_folder);
}

bool DiskFileStore::SyncFolderAt(const std::filesystem::path& folder) {
    // Opening the folder itself gives a descriptor whose fsync writes out its entries.
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid() || ::fsync(fd.Get()) != 0) {
        Log::Error("Flushing the folder \"" + folder.string() + "\" failed: " + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace engine
