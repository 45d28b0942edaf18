#pragma once

#include <filesystem>
#include <functional>

#include "CommandLine.h"

union SDL_Event;

namespace engine {
class Engine;
}

// Runs the game in a resizable window titled "Tollvale Quest" (GameSession): a hardware renderer
// with vsync where there is one (else the software renderer, paced to the target frame rate), the
// sound device, and real frame times. The close button quits; losing the focus pauses the
// application (OnApplicationPause) and holds the frames until the focus comes back. Runs until the
// window closes or the game quits, or for the asked number of frames. Gives the process exit code;
// without a display it logs why and gives 1.
class WindowRunner {
public:
    static constexpr const char* Title = "Tollvale Quest";
    // Every event the window receives, for the input system; the runner handles quit and focus itself.
    using EventHook = std::function<void(const SDL_Event& event, engine::Engine& host)>;

    static int Run(const RunOptions& options, const std::filesystem::path& assetsRoot, EventHook hook = {});
};
