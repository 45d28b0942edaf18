#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "CommandLine.h"

namespace engine {
class Device;
class Engine;
class Renderer;
class SoundOutput;
}  // namespace engine

// How one run shows the game and paces it: a window, or headless.
class GameFrontend {
public:
    virtual ~GameFrontend() = default;
    // The renderer, made before the first scene; null with the reason in `error`.
    virtual std::unique_ptr<engine::Renderer> MakeRenderer(engine::Engine& host, std::string& error) = 0;
    // Runs the frames; gives the process exit code.
    virtual int RunFrames(engine::Engine& host, engine::Device& device, engine::SoundOutput& sound) = 0;
    // The sound output: silent headless, the sound device in a window.
    virtual bool Silent() const = 0;
    // Shows why the game will not start, beyond the line in the log (a window has no terminal).
    virtual void TellRefusal(const std::string& /*message*/) {}
};

// One run of the game, the same for a window and headless: loads the configuration, installs the
// host's services over the data folder, seeds the random source when asked, makes the engine with
// its presentation, loads the first scene (the logo, or the one asked for after the title's data
// steps; the title itself gets only the service holder), lets the frontend run the frames while the
// scripted input and the trace follow the scenes (ScriptedRun.h), then writes the screenshot when
// asked. A broken configuration, data folder, font or scene logs one error and gives 1.
class GameSession {
public:
    static constexpr const char* FirstScene = "LogoScene";
    // The scene that does the data steps of its own.
    static constexpr const char* TitleScene = "TitleScene";
    // The frame time of the data steps a run that starts in another scene goes through first.
    static constexpr double SetUpFrameSeconds = 1.0 / 60.0;

    static int Run(const RunOptions& options, const std::filesystem::path& assetsRoot, GameFrontend& frontend);
};
