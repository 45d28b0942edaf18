#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/kernel/DataError.h"
#include "engine/kernel/Json.h"

namespace engine {

// Reads data files without exceptions: a missing file, an unreadable one or a syntax error gives
// nothing and fills `error` (a syntax error names its line and column).
class JsonFile {
public:
    static std::optional<Json> Read(const std::filesystem::path& path, DataError& error);
    static std::optional<Json> Parse(std::string_view text, const std::string& file, DataError& error);
};

}  // namespace engine
