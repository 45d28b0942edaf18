#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the game was asked to do on its command line:
//     tollvale --headless --frames N [--seed S] [--data-dir DIR] [--input FILE] [--screenshot PATH] [--size WxH]
//              [--scene NAME] [--assets DIR] [--trace FILE]
//     tollvale [--frames N] [the same options]   (a window)
struct RunOptions {
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    bool headless = false;
    bool help = false;
    std::int64_t frames = 0;
    // A window without --frames runs until it is closed.
    bool untilClosed = false;
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;
    // A script of frame-stamped touches and keys (engine/input/InputScript.h).
    std::filesystem::path inputScript;
    // Where the last frame goes as PNG; empty for none.
    std::filesystem::path screenshot;
    // The screen (headless) or the window's first size, in pixels.
    int width = DefaultWidth;
    int height = DefaultHeight;
    // The scene to start in instead of the logo; empty for the logo.
    std::string scene;
    // A folder of other content searched before the game's assets; empty for none.
    std::filesystem::path assetsOverlay;
    // Where the game's event codes go, one a line with their frame; empty for none.
    std::filesystem::path trace;
};

class CommandLine {
public:
    static constexpr const char* Usage =
        "usage: tollvale [--headless --frames N | --frames N] [--seed S] [--data-dir DIR] [--input FILE] "
        "[--screenshot PATH] [--size WxH] [--scene NAME] [--assets DIR] [--trace FILE]";

    // The options, or one line saying what is wrong in `error`. Without --data-dir the data folder
    // is the platform's default one (engine::DiskFileStore::DefaultFolder).
    static std::optional<RunOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
};
