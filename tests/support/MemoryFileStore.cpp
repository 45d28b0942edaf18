/*
 * Keeps files in a map and imitates a disk that fails or loses power at a chosen change. Every
 * change first passes through Survives and FailsNow, which move the countdowns on, even when its
 * name is refused.
 */
#include "support/MemoryFileStore.h"

#include <utility>

namespace support {

std::optional<std::string> MemoryFileStore::Read(std::string_view name) const {
    return ReadAtMost(name, std::string().max_size());
}

std::optional<std::string> MemoryFileStore::ReadAtMost(std::string_view name, std::size_t maxBytes) const {
    std::optional<std::string> plain = PlainName(name);
    if (!plain) {
        return std::nullopt;
    }
    auto found = _files.find(*plain);
    // A file over the limit is refused whole, not cut, and adds nothing to the bytes read.
    if (found == _files.end() || found->second.size() > maxBytes) {
        return std::nullopt;
    }
    _bytesRead += found->second.size();
    return found->second;
}

bool MemoryFileStore::Exists(std::string_view name) const {
    std::optional<std::string> plain = PlainName(name);
    return plain && _files.count(*plain) > 0;
}

bool MemoryFileStore::Survives() {
    ++_changeCount;
    if (_crashed) {
        return false;
    }
    // Zero means this very change. After CrashAtChange(1) the first change lowers the countdown
    // and succeeds; the second finds 0 and crashes.
    if (_crashCountdown == 0) {
        _crashCountdown = -1;
        _crashed = true;
        return false;
    }
    if (_crashCountdown > 0) {
        --_crashCountdown;
    }
    return true;
}

bool MemoryFileStore::FailsNow() {
    if (_failCountdown < 0) {
        return false;
    }
    // The step from 0 to -1 also clears the plan, so it fails once.
    return _failCountdown-- == 0;
}

bool MemoryFileStore::Write(std::string_view name, std::string_view bytes) {
    std::optional<std::string> plain = PlainName(name);
    // Read before Survives, which may set the flag: the crashing write still leaves half its
    // bytes, later ones leave nothing.
    const bool wasCrashed = _crashed;
    const bool survives = Survives();
    const bool fails = FailsNow();
    if (!plain || wasCrashed) {
        return false;
    }
    if (!survives || fails || _nextWriteKeeps != kNoFault) {
        // Half rounds down, so 5 bytes leave 2. `substr` stops at the end if more bytes are to be
        // kept than were given.
        const std::size_t kept = _nextWriteKeeps == kNoFault || _nextWriteKeeps == kHalf ? bytes.size() / 2
                                                                                        : _nextWriteKeeps;
        _nextWriteKeeps = kNoFault;
        _files[*plain] = std::string(bytes.substr(0, kept));
        return false;
    }
    _files[*plain] = std::string(bytes);
    return true;
}

bool MemoryFileStore::Rename(std::string_view from, std::string_view to) {
    std::optional<std::string> source = PlainName(from);
    std::optional<std::string> target = PlainName(to);
    const bool survives = Survives();
    // A failure planned by count wins, leaving the one set for the next rename in place.
    const RenameFault fault = FailsNow() ? RenameFault::TookEffect : std::exchange(_nextRename, RenameFault::None);
    if (!survives || !source || !target || fault == RenameFault::Refused) {
        return false;
    }
    auto found = _files.find(*source);
    if (found == _files.end()) {
        return false;
    }
    // Taken out before the target is set, so renaming a file to itself keeps it.
    std::string bytes = std::move(found->second);
    _files.erase(found);
    _files[*target] = std::move(bytes);
    return fault == RenameFault::None;
}

bool MemoryFileStore::Remove(std::string_view name) {
    std::optional<std::string> plain = PlainName(name);
    const bool survives = Survives();
    const bool fails = FailsNow();
    if (!survives || !plain) {
        return false;
    }
    // Removing a file that does not exist counts as success.
    _files.erase(*plain);
    return !fails;
}

void MemoryFileStore::CrashAtChange(int changesFromNow) {
    // Negative values mean no plan, so they are raised to 0.
    _crashCountdown = changesFromNow < 0 ? 0 : changesFromNow;
}

// Clears crash and planned faults, but keeps the files and the counters.
void MemoryFileStore::Restart() {
    _crashed = false;
    _crashCountdown = -1;
    _nextWriteKeeps = kNoFault;
    _nextRename = RenameFault::None;
    _failCountdown = -1;
}

void MemoryFileStore::Put(std::string_view name, std::string_view bytes) {
    if (std::optional<std::string> plain = PlainName(name)) {
        _files[*plain] = std::string(bytes);
    }
}

std::vector<std::string> MemoryFileStore::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : _files) {
        names.push_back(name);
    }
    return names;
}

}  // namespace support
