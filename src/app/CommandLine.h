#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the game was asked to do on its command line:
//     tollvale --headless --frames N [--seed S] [--data-dir DIR] [--input FILE]
struct RunOptions {
    bool headless = false;
    bool help = false;
    std::int64_t frames = 0;
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;
    // A script of frame-stamped touches and keys (engine/input/InputScript.h).
    std::filesystem::path inputScript;
};

class CommandLine {
public:
    static constexpr const char* Usage =
        "usage: tollvale --headless --frames N [--seed S] [--data-dir DIR] [--input FILE]";

    // The options, or one line saying what is wrong in `error`. Without --data-dir the data folder
    // is the platform's default one (engine::DiskFileStore::DefaultFolder).
    static std::optional<RunOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
};
