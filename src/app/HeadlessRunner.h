#pragma once

#include <filesystem>

#include "CommandLine.h"

// Runs the game without a window (GameSession): a silent sound output, SDL's software renderer on
// a surface of the asked size, and the asked number of frames at a fixed 1/60 s frame time (fewer
// when the game asks to quit). Gives the process exit code.
class HeadlessRunner {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    static int Run(const RunOptions& options, const std::filesystem::path& assetsRoot);
};
