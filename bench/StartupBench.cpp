// Start-up: the process time (every thread) from a fresh process to its first drawn frame, for a
// stage started with `--scene MainGameScene` and for the title. Each run is a child process of its
// own, so that nothing read by an earlier run is still there. The baseline is a child that makes
// the same headless renderer and draws one empty frame.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "GameSession.h"
#include "balance/GameMapTable.h"
#include "engine/kernel/Engine.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"

namespace {

namespace fs = std::filesystem;

constexpr int Runs = 5;

double ProcessMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Draws the first frame, notes the process time, and stops.
class FirstFrameFrontend : public GameFrontend {
public:
    std::unique_ptr<engine::Renderer> MakeRenderer(engine::Engine& host, std::string& error) override {
        return engine::Renderer::CreateHeadless(host, RunOptions::DefaultWidth, RunOptions::DefaultHeight, error);
    }
    int RunFrames(engine::Engine& host, engine::Device&, engine::SoundOutput&) override {
        host.RunFrame(1.0 / 60.0);
        spentMs = ProcessMs();
        return 0;
    }
    bool Silent() const override { return true; }

    double spentMs = -1.0;
};

// The process time of a fresh child doing `work`, which gives the figure it measured.
template <typename Work>
double InChild(Work work) {
    int pipe[2];
    if (::pipe(pipe) != 0) return -1.0;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const double spent = work();
        (void)!::write(pipe[1], &spent, sizeof spent);
        ::_exit(0);
    }
    ::close(pipe[1]);
    double spent = -1.0;
    if (::read(pipe[0], &spent, sizeof spent) != static_cast<ssize_t>(sizeof spent)) spent = -1.0;
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return spent;
}

double FirstFrameOf(const std::string& scene) {
    return InChild([&scene] {
        bench::InstallConfiguration();
        engine::DataError tableError;
        if (!GameMapTable::Load(fs::path(bench::AssetsDir()) / GameMapTable::FileName, tableError)) return -1.0;
        char folder[] = "/tmp/tv-startbench-XXXXXX";
        if (::mkdtemp(folder) == nullptr) return -1.0;
        RunOptions options;
        options.headless = true;
        options.seed = 1;
        options.frames = 1;
        options.dataDir = fs::path(folder) / "data";
        options.scene = scene;
        FirstFrameFrontend frontend;
        const int code = GameSession::Run(options, bench::AssetsDir(), frontend);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        return code == 0 ? frontend.spentMs : -1.0;
    });
}

double EmptyFrame() {
    return InChild([] {
        engine::Engine host;
        std::string error;
        engine::Renderer* renderer = engine::RenderComponents::Install(
            host, engine::Renderer::CreateHeadless(host, RunOptions::DefaultWidth, RunOptions::DefaultHeight, error),
            error);
        if (renderer == nullptr) return -1.0;
        host.RunFrame(1.0 / 60.0);
        return ProcessMs();
    });
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_FirstFrames(benchmark::State& state) {
    std::vector<double> stage, title, empty;
    for (auto _ : state) {
        for (int i = 0; i < Runs; ++i) {
            stage.push_back(FirstFrameOf("MainGameScene"));
            title.push_back(FirstFrameOf("TitleScene"));
            empty.push_back(EmptyFrame());
        }
    }
    if (std::min({Median(stage), Median(title), Median(empty)}) < 0.0) {
        state.SkipWithError("a run failed");
        return;
    }
    const double base = Median(empty);
    auto goal = [base](const char* name, double value, double limit) {
        std::printf("GOAL %s: %.1f ms (goal < %g) %s\n", name, value, limit, value < limit ? "PASS" : "MISS");
        std::printf("     %s: %.1fx the process time of an empty engine's first frame (%.1f ms)\n", name,
                    base > 0 ? value / base : 0.0, base);
    };
    goal("startup_stage_first_frame", Median(stage), 100.0);
    goal("startup_title_first_frame", Median(title), 60.0);
    state.counters["stage_ms"] = Median(stage);
    state.counters["title_ms"] = Median(title);
    state.counters["empty_ms"] = base;
}
BENCHMARK(BM_FirstFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
