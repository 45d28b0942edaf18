#include "support/MemoryFileStore.h"

namespace support {

std::optional<std::string> MemoryFileStore::Read(std::string_view name) const {
    std::optional<std::string> plain = PlainName(name);
    if (!plain) {
        return std::nullopt;
    }
    auto found = _files.find(*plain);
    if (found == _files.end()) {
        return std::nullopt;
    }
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

bool MemoryFileStore::Write(std::string_view name, std::string_view bytes) {
    std::optional<std::string> plain = PlainName(name);
    const bool wasCrashed = _crashed;
    const bool survives = Survives();
    if (!plain || wasCrashed) {
        return false;
    }
    if (!survives || _failNextWrite) {
        _failNextWrite = false;
        _files[*plain] = std::string(bytes.substr(0, bytes.size() / 2));
        return false;
    }
    _files[*plain] = std::string(bytes);
    return true;
}

bool MemoryFileStore::Rename(std::string_view from, std::string_view to) {
    std::optional<std::string> source = PlainName(from);
    std::optional<std::string> target = PlainName(to);
    if (!Survives() || !source || !target) {
        return false;
    }
    if (_failNextRename) {
        _failNextRename = false;
        return false;
    }
    auto found = _files.find(*source);
    if (found == _files.end()) {
        return false;
    }
    std::string bytes = std::move(found->second);
    _files.erase(found);
    _files[*target] = std::move(bytes);
    return true;
}

bool MemoryFileStore::Remove(std::string_view name) {
    std::optional<std::string> plain = PlainName(name);
    if (!Survives() || !plain) {
        return false;
    }
    _files.erase(*plain);
    return true;
}

void MemoryFileStore::CrashAtChange(int changesFromNow) {
    _crashCountdown = changesFromNow < 0 ? 0 : changesFromNow;
}

void MemoryFileStore::Restart() {
    _crashed = false;
    _crashCountdown = -1;
    _failNextWrite = false;
    _failNextRename = false;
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
