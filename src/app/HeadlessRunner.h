#pragma once

#include <filesystem>

#include "CommandLine.h"

// Runs the game without a window: loads the configuration, installs the host's services over the
// data folder and a silent sound output, seeds the random source when asked, loads the first scene, then runs the asked
// number of frames at a fixed 1/60 s frame time (fewer when the game asks to quit). Gives the
// process exit code; a broken configuration, data folder or scene logs one error and gives 1.
class HeadlessRunner {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    static constexpr const char* FirstScene = "LogoScene";

    static int Run(const RunOptions& options, const std::filesystem::path& assetsRoot);
};
