/*
 * Looks a resource up in the overlay first, then falls back to the main folder, whose path is
 * returned without checking that the file exists.
 */
#include "engine/kernel/AssetFolders.h"

#include <system_error>

#include "engine/kernel/ResourceName.h"

namespace engine {

std::optional<std::filesystem::path> AssetFolders::PathOf(std::string_view folder, std::string_view name,
                                                          std::string_view extension) const {
    if (_overlay) {
        std::optional<std::filesystem::path> own = ResourceName::PathUnder(*_overlay, folder, name, extension);
        std::error_code ignored;
        // With an error_code a failed check gives false instead of throwing.
        if (own && std::filesystem::is_regular_file(*own, ignored)) return own;
    }
    return ResourceName::PathUnder(_main, folder, name, extension);
}

}  // namespace engine
