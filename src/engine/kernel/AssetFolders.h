#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Where resources are found by name: the game's assets folder, and before it, when set, a folder of
// other content (a test's stand-in stages, say) whose files take the place of the same names.
class AssetFolders {
public:
    AssetFolders(std::filesystem::path main = "assets") : _main(std::move(main)) {}  // NOLINT: a path is a folder set

    const std::filesystem::path& Main() const { return _main; }
    const std::optional<std::filesystem::path>& Overlay() const { return _overlay; }
    void SetMain(std::filesystem::path main) { _main = std::move(main); }
    void SetOverlay(std::optional<std::filesystem::path> overlay) { _overlay = std::move(overlay); }

    // <folder>/<name><extension> under the overlay when it has that file, else under the main
    // folder; nothing when the name fails the resource-name check (engine/kernel/ResourceName.h).
    std::optional<std::filesystem::path> PathOf(std::string_view folder, std::string_view name,
                                                std::string_view extension) const;

private:
    std::filesystem::path _main;
    std::optional<std::filesystem::path> _overlay;
};

}  // namespace engine
