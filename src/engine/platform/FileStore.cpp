/*
 * Builds size-capped reads, atomic writes and name checks on top of the virtual operations. A
 * write goes to a temporary file first and RenameHolding then moves it over the target, so a write
 * that fails part-way leaves the old content alone.
 */
#include "engine/platform/FileStore.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine {

std::optional<std::string> FileStore::ReadAtMost(std::string_view name, std::size_t maxBytes) const {
    std::optional<std::string> bytes = Read(name);
    // A missing file stays nothing; one of exactly `maxBytes` is still returned.
    if (bytes && bytes->size() > maxBytes) return std::nullopt;
    return bytes;
}

bool FileStore::WriteAtomic(std::string_view name, std::string_view bytes) {
    std::string temp = std::string(name) + ".tmp";
    if (!Write(temp, bytes)) {
        Remove(temp);
        return false;
    }
    if (!RenameHolding(temp, name, bytes)) {
        Remove(temp);
        return false;
    }
    return true;
}

bool FileStore::RenameHolding(std::string_view from, std::string_view to, std::string_view bytes) {
    if (Rename(from, to)) {
        return true;
    }
    // An unreadable target gives nothing, which never equals `bytes`, so it counts as a failed
    // rename.
    if (Exists(from) || Read(to) != bytes) {
        return false;
    }
    Log::Error("Renaming \"" + std::string(from) + "\" reported a failure, but the rename took effect");
    return true;
}

std::optional<std::string> FileStore::PlainName(std::string_view name) {
    if (name.starts_with('/')) {
        name.remove_prefix(1);
    }
    // 255 bytes is the longest file name the usual file systems take.
    if (name.empty() || name.size() > 255 || name == "." || name == "..") {
        return std::nullopt;
    }
    for (char c : name) {
        // A plain char may be signed, and the bytes of UTF-8 text from 0x80 up would then compare
        // as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) {
            return std::nullopt;
        }
    }
    return std::string(name);
}

}  // namespace engine
