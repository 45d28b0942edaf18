// The simulation of a stage frame (everything but drawing) on the shipped stages, played with their
// recorded plays: the frame time of each stage (median, p99), the heap allocations of a frame in
// steady play, and what ten times the idle objects cost against the stage as shipped, in the same run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Scene.h"
#include "engine/kernel/Template.h"
#include "engine/platform/Random.h"
#include "support/AllocationCount.h"
#include "support/StagePlay.h"

namespace {

using bench::FrameSample;
using bench::StagePlay;

// The stage the tenfold run scales: the longest of the world.
constexpr int ScaledStage = 20;
constexpr int IdleCopies = 9;

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    std::size_t at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

std::vector<double> Millis(const std::vector<FrameSample>& samples, std::size_t from, std::size_t to) {
    std::vector<double> out;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) out.push_back(samples[i].seconds * 1e3);
    return out;
}

struct Counted {
    std::size_t objects = 0;
    std::size_t components = 0;
};

Counted CountScene(engine::Engine& host) {
    Counted counted;
    for (engine::Scene* scene : {&host.ActiveScene(), &host.SurvivorScene()}) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            scene->Root(i)->VisitTree([&counted](engine::GameObject& object) {
                ++counted.objects;
                counted.components += object.ComponentCount();
            });
        }
    }
    return counted;
}

void BM_EveryStage(benchmark::State& state) {
    double worstP99 = 0.0;
    int busiest = 0;
    std::uint64_t steadyAllocations = 0;
    std::int64_t steadyFrames = 0;
    std::uint64_t worstFrameAllocations = 0;
    std::int64_t allocatingFrames = 0;
    for (auto _ : state) {
        std::printf("%-6s %8s %10s %10s %10s %14s\n", "stage", "frames", "median_ms", "p99_ms", "max_ms",
                    "steady_allocs");
        // TV_BENCH_STAGE=N plays that stage alone (for a profiler).
        const char* only = std::getenv("TV_BENCH_STAGE");
        const int first = only != nullptr ? std::atoi(only) : 1;
        const int last = only != nullptr ? first : StagePlay::StageCount;
        for (int stage = first; stage <= last; ++stage) {
            StagePlay play(stage);
            // With TV_BENCH_TRACE_DIR set, each play writes the game's trace there, as long as the
            // whole-game test's run, so that two builds can be compared line by line.
            if (const char* traces = std::getenv("TV_BENCH_TRACE_DIR")) {
                play.Trace = std::filesystem::path(traces) / ("stage" + std::to_string(stage) + ".txt");
                play.MoreFrames = 1500;
            }
            std::string error;
            const std::vector<FrameSample> samples = play.Run(error);
            if (samples.empty()) {
                state.SkipWithError(error.c_str());
                return;
            }
            const std::vector<double> times = Millis(samples, 1, samples.size());
            const double p99 = Percentile(times, 0.99);
            if (p99 > worstP99) {
                worstP99 = p99;
                busiest = stage;
            }
            const auto steadyFrom = static_cast<std::size_t>(play.SteadyFrom);
            const auto steadyEnd = static_cast<std::size_t>(play.SteadyTo);
            std::uint64_t allocations = 0;
            for (std::size_t i = steadyFrom; i < std::min(steadyEnd, samples.size()); ++i) {
                allocations += samples[i].allocations;
                if (samples[i].allocations > 0) ++allocatingFrames;
                worstFrameAllocations = std::max(worstFrameAllocations, samples[i].allocations);
            }
            steadyAllocations += allocations;
            steadyFrames += play.SteadyTo - play.SteadyFrom;
            std::printf("%-6d %8zu %10.4f %10.4f %10.4f %14llu\n", stage, samples.size(), Percentile(times, 0.5), p99,
                        *std::max_element(times.begin(), times.end()), static_cast<unsigned long long>(allocations));
        }
    }
    const double perFrame = steadyFrames > 0 ? static_cast<double>(steadyAllocations) / steadyFrames : 0.0;
    state.counters["busiest_stage"] = busiest;
    state.counters["p99_ms"] = worstP99;
    state.counters["allocs_per_frame"] = perFrame;
    state.counters["max_frame_allocs"] = static_cast<double>(worstFrameAllocations);
    state.counters["allocating_frames_pct"] =
        steadyFrames > 0 ? 100.0 * static_cast<double>(allocatingFrames) / static_cast<double>(steadyFrames) : 0.0;
    bench::ReportGoal("stage_simulation_p99_busiest", worstP99, "ms", "<", 0.25);
    bench::ReportGoal("stage_steady_allocations_per_frame", perFrame, "allocations", "=", 0.0);
}
BENCHMARK(BM_EveryStage)->Iterations(1)->Unit(benchmark::kMillisecond);

// Nine more of each of the stage's pattern sets, built far below the play from the stage's own
// templates and switched off after their creation steps, as the stage keeps its sets out of reach.
void AddIdleCopies(int level) {
    const std::filesystem::path sets = std::filesystem::path(bench::AssetsDir()) / "templates" / "StagePatternSet";
    const std::string prefix = "StagePatternSet/" + std::to_string(level) + "/";
    for (const char* kind : {"Main", "Mode"}) {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(sets / std::to_string(level) / kind, ignored)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            engine::Template found = engine::Template::Find(prefix + kind + "/" + file.stem().string());
            for (int copy = 1; copy <= IdleCopies && found; ++copy) {
                engine::GameObject* made = found.Instantiate({0.0f, -5000.0f * static_cast<float>(copy), 0.0f});
                if (made != nullptr) made->SetActive(false);
            }
        }
    }
}

// The mean frame over steady play, of the stage as shipped or with the idle copies added before its
// second frame; the random source is seeded again after that point in both, so both play alike.
double MeanSteadyFrame(bool scaled, Counted& counted) {
    StagePlay play(ScaledStage);
    play.BeforeFrame = [scaled, &counted](engine::Engine& host, std::int64_t frame) {
        if (frame != 1) return;
        if (scaled) AddIdleCopies(ScaledStage);
        engine::Random::Seed(StagePlay::Seed + 1);
        counted = CountScene(host);
    };
    std::string error;
    const std::vector<FrameSample> samples = play.Run(error);
    const std::vector<double> times =
        Millis(samples, static_cast<std::size_t>(play.SteadyFrom), static_cast<std::size_t>(play.SteadyTo));
    if (times.empty()) return 0.0;
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

void BM_TenTimesTheIdleObjects(benchmark::State& state) {
    double shipped = 0.0;
    double scaled = 0.0;
    Counted shippedCount;
    Counted scaledCount;
    for (auto _ : state) {
        // Twice each, alternating, keeping the better: the machine may be shared.
        for (int round = 0; round < 2; ++round) {
            const double a = MeanSteadyFrame(false, shippedCount);
            const double b = MeanSteadyFrame(true, scaledCount);
            shipped = round == 0 ? a : std::min(shipped, a);
            scaled = round == 0 ? b : std::min(scaled, b);
        }
    }
    const double ratio = shipped > 0.0 ? scaled / shipped : 0.0;
    state.counters["objects"] = static_cast<double>(shippedCount.objects);
    state.counters["objects_scaled"] = static_cast<double>(scaledCount.objects);
    state.counters["components"] = static_cast<double>(shippedCount.components);
    state.counters["components_scaled"] = static_cast<double>(scaledCount.components);
    state.counters["frame_ms"] = shipped;
    state.counters["frame_ms_scaled"] = scaled;
    state.counters["x_shipped"] = ratio;
    bench::ReportGoal("stage_ten_times_idle_objects_ratio", ratio, "x", "<", 1.5);
}
BENCHMARK(BM_TenTimesTheIdleObjects)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
