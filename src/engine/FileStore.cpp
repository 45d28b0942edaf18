/*
 * Writes a temporary sibling, then renames it, so a failed write leaves the named file alone.
 */
#include "engine/FileStore.h"

namespace engine {

bool FileStore::WriteAtomic(std::string_view name, std::string_view bytes) {
    std::string temp = std::string(name) + ".tmp";
    if (!Write(temp, bytes)) {
        Remove(temp);
        return false;
    }
    return Rename(temp, name);
}

}  // namespace engine
