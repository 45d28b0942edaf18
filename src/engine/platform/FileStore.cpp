#include "engine/platform/FileStore.h"

namespace engine {

bool FileStore::WriteAtomic(std::string_view name, std::string_view bytes) {
    std::string temp = std::string(name) + ".tmp";
    if (!Write(temp, bytes)) {
        Remove(temp);
        return false;
    }
    if (!Rename(temp, name)) {
        Remove(temp);
        return false;
    }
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
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) {
            return std::nullopt;
        }
    }
    return std::string(name);
}

}  // namespace engine
