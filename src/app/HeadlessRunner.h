#pragma once

#include <filesystem>

#include "CommandLine.h"

// Runs the game without a window: loads the first scene, then the asked number of frames at a fixed
// 1/60 s frame time. Gives the process exit code; broken scene data logs one error and gives 1.
class HeadlessRunner {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    static constexpr const char* FirstScene = "LogoScene";

    static int Run(const RunOptions& options, const std::filesystem::path& assetsRoot);
};
