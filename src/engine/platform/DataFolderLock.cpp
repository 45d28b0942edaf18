/*
 * Takes an exclusive flock without waiting and keeps the descriptor open for the object's
 * lifetime, because closing it releases the lock.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        _failure = "cannot open " + path.string() + ": " + std::strerror(errno);
        return;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // With LOCK_NB, EWOULDBLOCK means the lock is held through another open of the file. Other
        // errors leave this flag false and only fill in the failure text.
        _heldByAnother = errno == EWOULDBLOCK;
        _failure = _heldByAnother ? "the data folder " + folder.string() + " is in use by another instance of the game"
                                  : "cannot lock " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        return;
    }
    _fd = fd;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace engine
