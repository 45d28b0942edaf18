// The title sequence fills the balance store and then the 20-stage map table, once, on a fresh
// store. The baseline is a thousand enciphered writes and reads, the unit every held value costs.
#include "BenchSupport.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Held.h"

namespace {

void BM_MakeGameBalanceAndMapData(benchmark::State& state) {
    bench::InstallConfiguration();
    bench::Interleaved(state, "x_thousand_held", 1)
        .Run(
            [] {
                GameBalanceDataManager store;
                store.MakeGameBalanceData();
                store.MakeGameMapData();
                benchmark::DoNotOptimize(store.VersionInfo.CipherView());
            },
            [] {
                int sum = 0;
                for (int i = 0; i < 1000; ++i) {
                    HeldInt value = i;
                    sum += value.Get();
                }
                benchmark::DoNotOptimize(sum);
            });
}
BENCHMARK(BM_MakeGameBalanceAndMapData)->Unit(benchmark::kMillisecond);

}  // namespace
