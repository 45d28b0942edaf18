#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/kernel/DataError.h"
#include "engine/kernel/Json.h"

namespace engine {

// Reads data files without exceptions: a missing file, an unreadable one or a syntax error gives
// nothing and fills `error` (a syntax error names its line and column). Arrays and objects nested
// deeper than MaxDepth, and files larger than MaxBytes, are refused before anything is built:
// copying, printing or comparing a value goes one call deeper per level.
class JsonFile {
public:
    static constexpr int MaxDepth = 256;
    static constexpr std::size_t MaxBytes = 64 * 1024 * 1024;

    static std::optional<Json> Read(const std::filesystem::path& path, DataError& error);
    static std::optional<Json> Parse(std::string_view text, const std::string& file, DataError& error);
};

}  // namespace engine
