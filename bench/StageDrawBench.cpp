// Software drawing of real stage frames at 1280x720: stage 1 played by its recorded script (in
// play, then on the clear panel), and a run that falls into a pit (the revive offer, then the
// failure panel).
// Each measured frame is simulated without drawing, then drawn once and timed; the baseline is the
// same rectangles copied at 1:1 by bare SDL into a surface of the same format, right after. It
// prints each figure beside its goal.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "GameSession.h"
#include "balance/GameMapTable.h"
#include "engine/audio/SoundOutput.h"
#include "engine/kernel/Engine.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "support/AllocationCount.h"

namespace {

namespace fs = std::filesystem;

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr double FrameSeconds = 1.0 / 60.0;

// The measured frames are from up to, but not including, from + count: 240 and 360 mean frames 240
// to 599. A count of 0 switches the phase off.
struct Phase {
    const char* name;
    std::int64_t from;  // frames from the scene's start
    std::int64_t count;
};

// The game draws every frame, so the frames just before a phase are drawn too, unmeasured: its
// first frames find the pictures decoded and the copies made that play would have left them.
constexpr std::int64_t WarmUpFrames = 60;

// One entry per measured frame in each list. The engine and bare times of a frame are pushed in
// the same pass, so equal indexes belong to the same frame.
struct Figures {
    std::vector<double> engineMs;
    std::vector<double> bareMs;
    std::vector<long> allocations;
};

// Nearest rank on a sorted copy, so the caller's order is kept. For 360 values and 0.99, 0.99 *
// 359 + 0.5 = 355.91, which truncates to index 355. An empty list gives 0.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Peak resident memory since the last reset, in MB.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The kernel gives this figure in kB. The offset of 6 skips the label, and atof skips the
        // blanks after it.
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0.0;
}

void ResetPeak() {
    // On Linux, writing 5 here sets the peak down to what is resident now, not to zero. The
    // temporary stream closes at the end of the statement, so the reset has happened on return.
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Goal(const std::string& name, double value, const char* unit, const char* op, double limit) {
    // Only the first character of op is looked at, and both comparisons are strict: a value equal
    // to its limit is a MISS.
    const bool pass = op[0] == '<' ? value < limit : value > limit;
    std::printf("GOAL %s: %.2f %s (goal %s %g) %s\n", name.c_str(), value, unit, op, limit, pass ? "PASS" : "MISS");
}

// The bare side: rectangles of real art copied 1:1 in the screen's native format.
class BareCopies {
public:
    BareCopies() {
        const Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        _target = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, format);
        _sdl = SDL_CreateSoftwareRenderer(_target);
        // A screen's worth of real art: the objects' atlas tiled, its transparent parts included.
        SDL_Surface* art = IMG_Load((bench::AssetsDir() + "/atlases/Objects.png").c_str());
        SDL_Surface* tiled = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, format);
        if (art != nullptr && tiled != nullptr) {
            // Without this the blit would blend the art onto the empty surface instead of copying
            // its alpha, and the tiles would not keep the transparent parts as they are.
            SDL_SetSurfaceBlendMode(art, SDL_BLENDMODE_NONE);
            for (int y = 0; y < Height; y += art->h) {
                for (int x = 0; x < Width; x += art->w) {
                    // Built anew for each tile because SDL_BlitSurface writes the clipped
                    // rectangle back into it. Tiles that cross the right or bottom edge are
                    // clipped there.
                    SDL_Rect to{x, y, art->w, art->h};
                    SDL_BlitSurface(art, nullptr, tiled, &to);
                }
            }
            // The texture holds its own copy of the pixels, so both surfaces can be freed below.
            _art = SDL_CreateTextureFromSurface(_sdl, tiled);
            SDL_SetTextureBlendMode(_art, SDL_BLENDMODE_BLEND);
        }
        if (art != nullptr) SDL_FreeSurface(art);
        if (tiled != nullptr) SDL_FreeSurface(tiled);
    }
    // The order matters: the texture belongs to the renderer, and the renderer draws into _target,
    // so the surface goes last.
    ~BareCopies() {
        if (_art != nullptr) SDL_DestroyTexture(_art);
        SDL_DestroyRenderer(_sdl);
        SDL_FreeSurface(_target);
    }
    // The class owns raw SDL pointers, and a copy would free them a second time.
    BareCopies(const BareCopies&) = delete;
    BareCopies& operator=(const BareCopies&) = delete;

    // Clears the target, copies one rectangle per quad in the order given, and returns the
    // milliseconds spent.
    double Draw(const std::vector<engine::Renderer::DrawnQuad>& quads) {
        const double start = bench::ThreadSeconds();
        SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
        SDL_RenderClear(_sdl);
        for (const engine::Renderer::DrawnQuad& quad : quads) {
            // The casts drop the fractions: a quad at x 10.7, 20.9 wide, becomes x 10, width 20.
            SDL_Rect to{static_cast<int>(quad.x), static_cast<int>(quad.y), static_cast<int>(quad.w),
                        static_cast<int>(quad.h)};
            SDL_Rect onScreen;
            const SDL_Rect screen{0, 0, Width, Height};
            // Cuts the rectangle to the screen and skips those wholly outside. A quad at x -100,
            // 300 wide, leaves x 0, width 200.
            if (!SDL_IntersectRect(&to, &screen, &onScreen)) continue;
            // Source and destination are the same rectangle, which keeps the copy at 1:1. It lies
            // inside the texture because the texture is exactly one screen in size.
            SDL_RenderCopy(_sdl, _art, &onScreen, &onScreen);
        }
        // SDL may queue render commands, so the flush makes the copying itself happen before the
        // clock is read.
        SDL_RenderFlush(_sdl);
        return (bench::ThreadSeconds() - start) * 1000.0;
    }

private:
    SDL_Surface* _target = nullptr;
    SDL_Renderer* _sdl = nullptr;
    SDL_Texture* _art = nullptr;
};

// Runs the game's own session, headless, and draws the frames of the phases.
class MeasuringFrontend : public GameFrontend {
public:
    // The figures are held by reference and indexed by phase, so the caller's vector must outlive
    // this object and have an entry for each phase. A null shots means no pictures are saved.
    MeasuringFrontend(std::vector<Phase> phases, std::vector<Figures>& figures, const char* shots)
        : _phases(std::move(phases)), _figures(figures), _shots(shots) {}

    std::unique_ptr<engine::Renderer> MakeRenderer(engine::Engine& host, std::string& error) override {
        return engine::Renderer::CreateHeadless(host, Width, Height, error);
    }

    int RunFrames(engine::Engine& host, engine::Device& device, engine::SoundOutput& sound) override {
        engine::Renderer* renderer = host.Systems().Find<engine::Renderer>();
        std::int64_t last = 0;
        // The loop stops at the furthest phase end: with phases ending at 600 and 5600, it runs
        // 5600 frames.
        for (const Phase& phase : _phases) last = std::max(last, phase.from + phase.count);
        std::vector<engine::Renderer::DrawnQuad> quads;
        BareCopies bare;
        for (std::int64_t frame = 0; frame < last && !device.QuitRequested(); ++frame) {
            renderer->SetDrawing(false);
            host.RunFrame(FrameSeconds);
            sound.Update(FrameSeconds);
            for (const Phase& phase : _phases) {
                // For a phase starting at 240 this covers frames 180 to 239. One draw serves the
                // frame even if several phases are warming up, hence the break.
                if (phase.count > 0 && frame >= phase.from - WarmUpFrames && frame < phase.from) {
                    renderer->SetDrawing(true);
                    renderer->RenderFrame();
                    break;
                }
            }
            for (std::size_t p = 0; p < _phases.size(); ++p) {
                const Phase& phase = _phases[p];
                // Phases are checked independently, so a frame shared by two of them would be
                // drawn and recorded for each.
                if (frame < phase.from || frame >= phase.from + phase.count) continue;
                renderer->SetDrawing(true);
                const std::uint64_t allocatedBefore = bench::AllocationCount();
                bench::TraceAllocations(true);
                // The clock starts after the allocation tracing is switched on and is read before
                // it is switched off, so neither switch is in the time.
                const double start = bench::ThreadSeconds();
                renderer->RenderFrame();
                const double spent = (bench::ThreadSeconds() - start) * 1000.0;
                bench::TraceAllocations(false);
                const std::uint64_t allocated = bench::AllocationCount() - allocatedBefore;
                // The allocation count has already been taken, so growth of these vectors is not
                // charged to the frame.
                _figures[p].engineMs.push_back(spent);
                _figures[p].allocations.push_back(static_cast<long>(allocated));
                // TV_BENCH_FRAME_TIMES prints each drawn frame, to find the slow ones.
                static const bool listFrames = std::getenv("TV_BENCH_FRAME_TIMES") != nullptr;
                if (listFrames)
                    std::printf("frame %lld %s %.2f ms %llu allocations\n", static_cast<long long>(frame), phase.name,
                                spent, static_cast<unsigned long long>(allocated));
                // The variable holds a frame number. This sits inside the phase loop, so only a
                // measured frame can match.
                if (const char* at = std::getenv("TV_DEBUG_SHOT"); at != nullptr && std::atol(at) == frame) {
                    std::string error;
                    renderer->SaveScreenshot(std::getenv("TV_DEBUG_SHOT_PATH"), error);
                }
                quads.clear();
                // The same frame is drawn a second time to collect its rectangles, which keeps the
                // cost of reporting out of the timed draw. Passing null ends the reporting before
                // the next frame.
                renderer->ReportDrawing(&quads);
                renderer->RenderFrame();
                renderer->ReportDrawing(nullptr);
                _figures[p].bareMs.push_back(bare.Draw(quads));
                // The picture is taken at the middle of the phase: 240 + 360 / 2 gives frame 420.
                if (_shots != nullptr && frame == phase.from + phase.count / 2) {
                    std::string error;
                    renderer->SaveScreenshot(fs::path(_shots) / (std::string(phase.name) + ".png"), error);
                }
            }
        }
        return 0;
    }

    bool Silent() const override { return true; }

private:
    std::vector<Phase> _phases;
    std::vector<Figures>& _figures;
    const char* _shots;
};

// Plays one script through a whole session with a data folder of its own, appending to figures.
// Returns false if the folder can't be made or the session returns a nonzero code.
bool PlayAndMeasure(const fs::path& script, const std::vector<Phase>& phases, std::vector<Figures>& figures) {
    // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char folder[] = "/tmp/tv-drawbench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return false;
    RunOptions options;
    options.headless = true;
    // The phases are fixed frame numbers, so the play has to unfold alike on every run.
    options.seed = 1;
    options.dataDir = fs::path(folder) / "data";
    options.inputScript = script;
    options.scene = "MainGameScene";
    // The session's frame limit is raised to the end of the last phase and is never lowered below
    // its default.
    for (const Phase& phase : phases) options.frames = std::max(options.frames, phase.from + phase.count);
    MeasuringFrontend frontend(phases, figures, std::getenv("TV_BENCH_SHOTS"));
    const int code = GameSession::Run(options, bench::AssetsDir(), frontend);
    // With an error code remove_all reports a failure instead of throwing, and a folder left
    // behind doesn't change the result.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return code == 0;
}

void BM_StageDrawing(benchmark::State& state) {
    bench::InstallConfiguration();
    engine::DataError tableError;
    if (!GameMapTable::Load(fs::path(bench::AssetsDir()) / GameMapTable::FileName, tableError)) {
        state.SkipWithError(tableError.Text().c_str());
        return;
    }
    const fs::path played = fs::path(TV_SOURCE_DIR) / "tests" / "e2e" / "stages" / "stage01.txt";
    // The same play let go after its third jump: the character falls into a pit near frame 1254,
    // the revive offer shows, its X is pressed and the failure panel follows.
    const fs::path falling = fs::temp_directory_path() / "tv-drawbench-fall.txt";
    {
        // The enclosing block closes the output file, so the script is completely written before a
        // session reads it.
        std::ifstream in(played);
        std::ofstream out(falling);
        std::string line;
        while (std::getline(in, line)) {
            // Each line is judged by its leading number, the frame. Blank lines and comments are
            // dropped, and input from frame 700 on is left out.
            if (!line.empty() && line[0] != '#' && std::atol(line.c_str()) < 700) out << line << "\n";
        }
        // The press at 1500 comes after the revive_offer phase, whose last frame is 1489, and
        // before the warm-up of failure_panel begins at 1640.
        out << "1500 touch 1 began 790 210\n1503 touch 1 ended 790 210\n";
    }
    // Stage 1's recorded play reaches its end point near frame 5096.
    std::vector<Phase> play = {{"in_play", 240, 360}, {"clear_panel", 5200, 400}};
    std::vector<Phase> fall = {{"revive_offer", 1350, 140}, {"failure_panel", 1700, 300}};
    // TV_BENCH_DRAW_FRAMES=N draws only N frames of each phase (a run under callgrind).
    if (const char* frames = std::getenv("TV_BENCH_DRAW_FRAMES"); frames != nullptr && std::atol(frames) > 0) {
        // A phase shorter than N keeps its length: N = 200 leaves revive_offer at 140 frames. Zero
        // or text that is no number changes nothing.
        for (Phase& phase : play) phase.count = std::min<std::int64_t>(phase.count, std::atol(frames));
        for (Phase& phase : fall) phase.count = std::min<std::int64_t>(phase.count, std::atol(frames));
    }
    // TV_BENCH_DRAW_PHASE=name draws that phase only.
    if (const char* only = std::getenv("TV_BENCH_DRAW_PHASE"); only != nullptr) {
        // Only the count is cleared. The start still counts towards the session's length, so
        // choosing in_play alone still simulates up to frame 5200, without drawing the other
        // phase.
        for (Phase& phase : play) phase.count = std::string(phase.name) == only ? phase.count : 0;
        for (Phase& phase : fall) phase.count = std::string(phase.name) == only ? phase.count : 0;
    }
    std::vector<Figures> playFigures(play.size());
    std::vector<Figures> fallFigures(fall.size());
    double peakPlay = 0.0, peakFall = 0.0;
    for (auto _ : state) {
        // Reset before each play, so that the second peak is not simply the first one carried
        // over.
        ResetPeak();
        const bool playOk = PlayAndMeasure(played, play, playFigures);
        peakPlay = PeakMegabytes();
        ResetPeak();
        // The fall is not run when the first play failed, so this one flag covers both.
        const bool fallOk = playOk && PlayAndMeasure(falling, fall, fallFigures);
        peakFall = PeakMegabytes();
        if (!fallOk) {
            state.SkipWithError("the game session failed");
            return;
        }
    }
    const double peak = std::max(peakPlay, peakFall);
    // Holds pointers into the four vectors above, which must not grow from here on.
    std::vector<std::pair<const Phase*, Figures*>> all;
    for (std::size_t i = 0; i < play.size(); ++i) all.emplace_back(&play[i], &playFigures[i]);
    for (std::size_t i = 0; i < fall.size(); ++i) all.emplace_back(&fall[i], &fallFigures[i]);
    for (const auto& [phase, figures] : all) {
        const std::string name = std::string("draw_") + phase->name;
        const double median = Percentile(figures->engineMs, 0.5);
        const double bareMedian = Percentile(figures->bareMs, 0.5);
        // Converted to double so that Percentile can be used on the counts too.
        std::vector<double> allocations(figures->allocations.begin(), figures->allocations.end());
        double meanAllocations = 0.0;
        for (double a : allocations)
            meanAllocations += a / static_cast<double>(std::max<std::size_t>(1, allocations.size()));
        Goal(name + "_median", median, "ms", "<", 4.0);
        Goal(name + "_p99", Percentile(figures->engineMs, 0.99), "ms", "<", 6.0);
        // This is the ratio of the two medians, not the median of the per-frame ratios: 3 ms
        // against 2.5 ms gives 1.2. A bare median of 0 gives 0 rather than a division by zero.
        Goal(name + "_over_bare_1to1", bareMedian > 0 ? median / bareMedian : 0.0, "x", "<", 1.5);
        Goal(name + "_allocations", meanAllocations, "a frame", "<", 10.0);
        std::printf("     %s: bare 1:1 median %.2f ms, most allocations in a frame %.0f\n", name.c_str(), bareMedian,
                    Percentile(allocations, 1.0));
        state.counters[name + "_median_ms"] = median;
    }
    Goal("draw_peak_memory", peak, "MB", "<", 150.0);
    std::printf("     draw_peak_memory: %.0f MB in the play to the clear panel, %.0f MB in the fall\n", peakPlay,
                peakFall);
    state.counters["peak_mb"] = peak;
}
// One iteration is already two full plays. Further iterations would append to the same figures,
// while the peaks would be those of the last one.
BENCHMARK(BM_StageDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
