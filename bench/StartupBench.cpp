// Start-up: the process time (every thread) from a fresh process to its first drawn frame, for a
// stage started with `--scene MainGameScene` and for the title. Each run is a child process of its
// own, so that nothing read by an earlier run is still there. The baseline is a child that makes
// the same headless renderer and draws one empty frame. Beside each time: the page faults taken
// by then, a share of that time the kernel spends handing out fresh memory.
#include <sys/resource.h>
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

// What a child measured at its first frame.
struct Spent {
    double ms = -1.0;
    double faults = 0.0;
};

Spent SpentSoFar() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return {static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6,
            static_cast<double>(usage.ru_minflt + usage.ru_majflt)};
}

// Draws the first frame, notes the process time, and stops.
class FirstFrameFrontend : public GameFrontend {
public:
    std::unique_ptr<engine::Renderer> MakeRenderer(engine::Engine& host, std::string& error) override {
        return engine::Renderer::CreateHeadless(host, RunOptions::DefaultWidth, RunOptions::DefaultHeight, error);
    }
    int RunFrames(engine::Engine& host, engine::Device&, engine::SoundOutput&) override {
        host.RunFrame(1.0 / 60.0);
        spent = SpentSoFar();
        return 0;
    }
    bool Silent() const override { return true; }

    Spent spent;
};

// What a fresh child doing `work` measured.
template <typename Work>
Spent InChild(Work work) {
    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const Spent spent = work();
        (void)!::write(pipe[1], &spent, sizeof spent);
        ::_exit(0);
    }
    ::close(pipe[1]);
    Spent spent;
    if (::read(pipe[0], &spent, sizeof spent) != static_cast<ssize_t>(sizeof spent)) spent = {};
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return spent;
}

Spent FirstFrameOf(const std::string& scene) {
    return InChild([&scene] {
        bench::InstallConfiguration();
        engine::DataError tableError;
        if (!GameMapTable::Load(fs::path(bench::AssetsDir()) / GameMapTable::FileName, tableError)) return Spent{};
        char folder[] = "/tmp/tv-startbench-XXXXXX";
        if (::mkdtemp(folder) == nullptr) return Spent{};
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
        return code == 0 ? frontend.spent : Spent{};
    });
}

Spent EmptyFrame() {
    return InChild([] {
        engine::Engine host;
        std::string error;
        engine::Renderer* renderer = engine::RenderComponents::Install(
            host, engine::Renderer::CreateHeadless(host, RunOptions::DefaultWidth, RunOptions::DefaultHeight, error),
            error);
        if (renderer == nullptr) return Spent{};
        host.RunFrame(1.0 / 60.0);
        return SpentSoFar();
    });
}

// The median of each figure on its own.
Spent Median(std::vector<Spent> runs) {
    if (runs.empty()) return {};
    const std::size_t middle = runs.size() / 2;
    Spent median;
    std::sort(runs.begin(), runs.end(), [](const Spent& a, const Spent& b) { return a.ms < b.ms; });
    median.ms = runs[middle].ms;
    std::sort(runs.begin(), runs.end(), [](const Spent& a, const Spent& b) { return a.faults < b.faults; });
    median.faults = runs[middle].faults;
    return median;
}

void BM_FirstFrames(benchmark::State& state) {
    std::vector<Spent> stage, title, empty;
    for (auto _ : state) {
        for (int i = 0; i < Runs; ++i) {
            stage.push_back(FirstFrameOf("MainGameScene"));
            title.push_back(FirstFrameOf("TitleScene"));
            empty.push_back(EmptyFrame());
        }
    }
    const Spent stageMedian = Median(stage), titleMedian = Median(title), base = Median(empty);
    if (std::min({stageMedian.ms, titleMedian.ms, base.ms}) < 0.0) {
        state.SkipWithError("a run failed");
        return;
    }
    auto goal = [&base](const char* name, const Spent& value, double limit) {
        std::printf("GOAL %s: %.1f ms (goal < %g) %s\n", name, value.ms, limit, value.ms < limit ? "PASS" : "MISS");
        std::printf(
            "     %s: %.1fx the process time of an empty engine's first frame (%.1f ms); %.0f page faults "
            "(the empty engine's: %.0f)\n",
            name, base.ms > 0 ? value.ms / base.ms : 0.0, base.ms, value.faults, base.faults);
    };
    goal("startup_stage_first_frame", stageMedian, 100.0);
    goal("startup_title_first_frame", titleMedian, 60.0);
    state.counters["stage_ms"] = stageMedian.ms;
    state.counters["title_ms"] = titleMedian.ms;
    state.counters["empty_ms"] = base.ms;
    state.counters["stage_faults"] = stageMedian.faults;
    state.counters["title_faults"] = titleMedian.faults;
}
BENCHMARK(BM_FirstFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
