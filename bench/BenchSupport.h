#pragma once

// What every benchmark program shares: the configuration found from any working folder, baselines
// measured interleaved with the work, so both see the same machine at the same moment, and the
// report of each figure beside its goal.
//
// A figure with a goal is printed on a line of its own, which `make bench` gathers at the end:
//     GOAL <name>: <value> <unit> (goal <op> <limit>) PASS|MISS
// for example "GOAL stage_frame_p99: 0.118 ms (goal < 0.25) PASS"; <op> is one of <, <=, =, >=, >.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/AppConfig.h"

namespace bench {

// The shipped assets of this source tree, unless TV_ASSETS_DIR names others.
inline std::string AssetsDir() {
    const char* assets = std::getenv("TV_ASSETS_DIR");
    return assets && *assets ? assets : TV_SOURCE_DIR "/assets";
}

// The development configuration, installed before any held value exists.
inline void InstallConfiguration() {
    static const bool installed = [] {
        ::setenv("TV_ASSETS_DIR", AssetsDir().c_str(), 0);
        std::string error;
        if (!AppConfig::LoadDevelopmentDefault(error)) {
            std::fprintf(stderr, "no configuration: %s\n", error.c_str());
            std::exit(1);
        }
        return true;
    }();
    (void)installed;
}

// CPU time of this thread: waits (a disk flush) do not count.
inline double ThreadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Rounds of `reps` runs of the work, each followed by as many runs of the baseline. Reports the
// CPU time of one work run ("ns"), of one baseline run ("base_ns") and their ratio under `ratioName`.
class Interleaved {
public:
    Interleaved(benchmark::State& state, const char* ratioName, int reps)
        : _state(state), _ratioName(ratioName), _reps(reps) {}

    template <typename Work, typename Baseline>
    void Run(Work work, Baseline baseline) {
        for (auto _ : _state) {
            const double start = ThreadSeconds();
            for (int i = 0; i < _reps; ++i) work();
            const double middle = ThreadSeconds();
            for (int i = 0; i < _reps; ++i) baseline();
            _work += middle - start;
            _baseline += ThreadSeconds() - middle;
            _runs += _reps;
        }
        if (_runs == 0) return;
        const double work1 = _work / static_cast<double>(_runs);
        const double base1 = _baseline / static_cast<double>(_runs);
        _state.counters["ns"] = work1 * 1e9;
        _state.counters["base_ns"] = base1 * 1e9;
        _state.counters[_ratioName] = base1 > 0 ? work1 / base1 : 0.0;
    }

private:
    benchmark::State& _state;
    const char* _ratioName;
    int _reps;
    double _work = 0;
    double _baseline = 0;
    int64_t _runs = 0;
};

// Prints the figure beside its goal (see the top of this file); true when it meets the goal.
inline bool ReportGoal(const char* name, double value, const char* unit, const char* op, double limit) {
    bool met = false;
    if (std::strcmp(op, "<") == 0) met = value < limit;
    if (std::strcmp(op, "<=") == 0) met = value <= limit;
    if (std::strcmp(op, "=") == 0) met = value == limit;
    if (std::strcmp(op, ">=") == 0) met = value >= limit;
    if (std::strcmp(op, ">") == 0) met = value > limit;
    std::printf("GOAL %s: %.4g %s (goal %s %g) %s\n", name, value, unit, op, limit, met ? "PASS" : "MISS");
    std::fflush(stdout);
    return met;
}

}  // namespace bench
