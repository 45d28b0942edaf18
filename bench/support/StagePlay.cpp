/*
 * Plays one stage in a temporary data folder and returns a time and allocation count for each
 * frame. The constructor makes the folder, Run writes a starter save into it and hands a
 * RunOptions to GameSession::Run, and the destructor deletes the folder. The session calls back
 * into MeasuringFrontend, which supplies a headless renderer and owns the frame loop. Samples come
 * back through a vector that Run lends to the front end. Run expects a folder without a save, so
 * it is meant for one call per object.
 */
#include "StagePlay.h"

#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "AllocationCount.h"
#include "BenchSupport.h"
#include "GameSession.h"
#include "core/DataStreamManager.h"
#include "core/UserDataManager.h"
#include "engine/audio/SoundOutput.h"
#include "engine/kernel/Engine.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "support/core/SaveFolderGame.h"

namespace bench {
namespace {

class MeasuringFrontend : public GameFrontend {
public:
    // Keeps references, so the options, the play and the vector must outlive it; in StagePlay::Run
    // all three do.
    MeasuringFrontend(const RunOptions& options, StagePlay& play, std::vector<FrameSample>& samples)
        : _options(options), _play(play), _samples(samples) {}

    std::unique_ptr<engine::Renderer> MakeRenderer(engine::Engine& host, std::string& error) override {
        return engine::Renderer::CreateHeadless(host, _options.width, _options.height, error);
    }

    int RunFrames(engine::Engine& host, engine::Device& device, engine::SoundOutput& sound) override {
        engine::Renderer* renderer = host.Systems().Find<engine::Renderer>();
        // Room for the whole run at once, so storing a sample does not move the earlier ones
        // between frames.
        _samples.reserve(static_cast<std::size_t>(_options.frames));
        for (std::int64_t frame = 0; frame < _options.frames && !device.QuitRequested(); ++frame) {
            const bool last = frame + 1 == _options.frames;
            // With a screenshot asked for and Drawing off, just the final frame is drawn: of 3000
            // frames, number 2999. If the device asks to quit earlier, that frame is not reached.
            if (renderer != nullptr) renderer->SetDrawing(_play.Drawing || (!_options.screenshot.empty() && last));
            if (_play.BeforeFrame) _play.BeforeFrame(host, frame);
            // The window is half open: 120 to 2400 traces frames 120 to 2399. The switch comes
            // before the count is read, so what it allocates to get ready stays out of the frame's
            // sample.
            TraceAllocations(frame >= _play.SteadyFrom && frame < _play.SteadyTo);
            const std::uint64_t allocations = AllocationCount();
            const double start = ThreadSeconds();
            // BeforeFrame and the sound update lie outside the two readings and are not charged to
            // the frame. The count is shared by the program, so allocations of other threads
            // during this call are included.
            host.RunFrame(1.0 / 60.0);
            const double seconds = ThreadSeconds() - start;
            TraceAllocations(false);
            _samples.push_back({seconds, AllocationCount() - allocations});
            sound.Update(1.0 / 60.0);
            // The failing frame's sample is already stored, but the code 1 makes StagePlay::Run
            // return an empty list.
            if (host.TakeSceneLoadError()) return 1;
        }
        return 0;
    }

    bool Silent() const override { return true; }

private:
    const RunOptions& _options;
    StagePlay& _play;
    std::vector<FrameSample>& _samples;
};

}  // namespace

StagePlay::StagePlay(int stage) : _stage(stage) {
    InstallConfiguration();
    std::error_code ignored;
    // Process id and stage keep benches that run side by side apart, and the removal clears what
    // an earlier process with the same id left. Two live objects for one stage in one process
    // would share the folder.
    _folder = std::filesystem::temp_directory_path(ignored) /
              ("tv-stageplay-" + std::to_string(::getpid()) + "-" + std::to_string(stage));
    std::filesystem::remove_all(_folder, ignored);
    std::filesystem::create_directories(_folder, ignored);
}

StagePlay::~StagePlay() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::filesystem::path StagePlay::Script(int stage) {
    char name[16];
    // Two digits with a leading zero: 5 gives stage05.txt, 20 gives stage20.txt.
    std::snprintf(name, sizeof name, "stage%02d.txt", stage);
    return std::filesystem::path(TV_SOURCE_DIR) / "tests" / "e2e" / "stages" / name;
}

// Takes the highest number that starts a line, so lines starting 10, 250 and 90 give 250. Lines
// that do not start with a number are skipped, and a script that cannot be opened gives 0.
std::int64_t StagePlay::LastFrame(const std::filesystem::path& script) {
    std::int64_t frames = 0;
    std::ifstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        std::int64_t frame = 0;
        if (std::istringstream(line) >> frame) frames = std::max(frames, frame);
    }
    return frames;
}

std::vector<FrameSample> StagePlay::Run(std::string& error) {
    const std::filesystem::path data = _folder / "data";
    {
        // The block ends this game before the session below opens the same folder.
        SaveFolderGame game(data);
        if (game.Load() != DataStreamManager::LoadNoFile) {
            error = "the bench's data folder was not empty";
            return {};
        }
        game.UserData().MakeUserData();
        // Stage 4 makes entries for levels 2, 3 and 4; for stage 1 the loop adds none to what
        // MakeUserData made.
        for (int level = 2; level <= _stage; ++level) game.UserData().CreateStagePlayInfo(level);
        game.UserData().LastStageLevel = _stage;
        game.UserData().SelectStageLevel = _stage;
        if (game.Save() != DataStreamManager::SaveDone) {
            error = "the starter save could not be written";
            return {};
        }
    }
    RunOptions options;
    options.headless = true;
    options.seed = Seed;
    // Naming a scene past the title makes the session load the save written above before the stage
    // starts.
    options.scene = "MainGameScene";
    options.dataDir = data;
    options.inputScript = Script(_stage);
    // A script ending at frame 2400 with the default MoreFrames gives 3000 frames, with steady
    // play ending at 2400.
    options.frames = LastFrame(options.inputScript) + MoreFrames;
    SteadyTo = LastFrame(options.inputScript);
    options.trace = Trace;
    options.screenshot = Screenshot;
    std::vector<FrameSample> samples;
    MeasuringFrontend frontend(options, *this, samples);
    if (GameSession::Run(options, AssetsDir(), frontend) != 0) {
        error = "stage " + std::to_string(_stage) + " did not run";
        return {};
    }
    return samples;
}

}  // namespace bench
