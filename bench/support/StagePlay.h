#pragma once

// A shipped stage played headless by the game's own session, with the recorded play of that stage
// (tests/e2e/stages/stageNN.txt), from a starter save that selects it, as the whole-game tests do:
//
//     bench::StagePlay play(20);
//     play.BeforeFrame = [](engine::Engine& host, std::int64_t frame) { ... };
//     std::vector<bench::FrameSample> frames = play.Run(error);
//
// Each frame is measured alone: the thread's CPU time and the heap allocations of RunFrame.
// Drawing is off unless asked for (a screenshot draws the last frame, as the game does).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace bench {

struct FrameSample {
    double seconds = 0.0;
    std::uint64_t allocations = 0;
};

class StagePlay {
public:
    static constexpr int StageCount = 20;
    static constexpr std::uint64_t Seed = 1;

    explicit StagePlay(int stage);
    ~StagePlay();
    StagePlay(const StagePlay&) = delete;
    StagePlay& operator=(const StagePlay&) = delete;

    // The recorded play and the last frame it names.
    static std::filesystem::path Script(int stage);
    static std::int64_t LastFrame(const std::filesystem::path& script);

    // Frames after the script's last one (the end point is reached before it; the clear panel follows).
    std::int64_t MoreFrames = 600;
    // Called between frames, with the number of the frame about to run (0: the stage's first).
    std::function<void(engine::Engine&, std::int64_t)> BeforeFrame;
    bool Drawing = false;
    // Steady play: from the end of the stage's opening to the last recorded input (set by Run).
    std::int64_t SteadyFrom = 120;
    std::int64_t SteadyTo = 0;
    std::filesystem::path Trace;
    std::filesystem::path Screenshot;

    // The stage's frames; empty, with the reason in `error`, when the game did not run.
    std::vector<FrameSample> Run(std::string& error);

private:
    int _stage;
    std::filesystem::path _folder;
};

}  // namespace bench
