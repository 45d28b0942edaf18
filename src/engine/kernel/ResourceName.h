#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Resource names are how data names templates, scenes and other assets: segments of letters,
// digits and "_" joined by "/", such as "ShamanCharacter/ShamanCharacter1". Nothing else reaches
// the file system, so data can never name a path of its own ("..", absolute paths, dots).
class ResourceName {
public:
    static constexpr std::size_t MaxLength = 200;

    static bool IsValid(std::string_view name);
    // <root>/<folder>/<name><extension>, or nothing when the name fails the check.
    static std::optional<std::filesystem::path> PathUnder(const std::filesystem::path& root, std::string_view folder,
                                                          std::string_view name, std::string_view extension);
};

}  // namespace engine
