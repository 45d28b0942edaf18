#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the game was asked to do on its command line:
//     tollvale --headless --frames N [--seed S] [--data-dir DIR]
struct RunOptions {
    bool headless = false;
    bool help = false;
    std::int64_t frames = 0;
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;
};

class CommandLine {
public:
    // Reads an environment variable; empty when unset.
    using Environment = std::function<std::string(const char* name)>;

    static constexpr const char* Usage = "usage: tollvale --headless --frames N [--seed S] [--data-dir DIR]";

    // The options, or one line saying what is wrong in `error`.
    static std::optional<RunOptions> Parse(const std::vector<std::string>& arguments, const Environment& environment,
                                           std::string& error);
    // $XDG_DATA_HOME/tollvale when that is an absolute path, else ~/.local/share/tollvale; empty
    // when neither can be found.
    static std::filesystem::path DefaultDataDir(const Environment& environment);
};
