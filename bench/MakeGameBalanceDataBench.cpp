#include <benchmark/benchmark.h>

#include "balance/GameBalanceDataManager.h"
#include "core/Held.h"

namespace {

// The fill runs once in the title sequence, on a fresh store.
void BM_MakeGameBalanceData(benchmark::State& state) {
    for (auto _ : state) {
        GameBalanceDataManager store;
        store.MakeGameBalanceData();
        benchmark::DoNotOptimize(store.VersionInfo.Cipher());
    }
}
BENCHMARK(BM_MakeGameBalanceData)->Unit(benchmark::kMillisecond);

// Baseline in the same process: a thousand enciphered writes and reads, the unit every held value
// costs, so the fill's time can be read as a multiple of it on any machine.
void BM_ThousandHeldValues(benchmark::State& state) {
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < 1000; ++i) {
            HeldInt value = i;
            sum += value.Get();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ThousandHeldValues)->Unit(benchmark::kMillisecond);

}  // namespace
