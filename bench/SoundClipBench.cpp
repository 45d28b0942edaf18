// Start-up loads every sound clip the game ships. The baseline reads the same files' bytes with
// one plain read each, interleaved in the same run.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/audio/AudioClip.h"

namespace {

// Returns the file names without folder or extension, the form AudioClip::Load is given below.
// Only files directly in sounds count, in whatever order the directory yields them, and the match
// on .wav is case-sensitive.
std::vector<std::string> ClipNames(const std::filesystem::path& root) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root / "sounds")) {
        if (entry.path().extension() == ".wav") names.push_back(entry.path().stem().string());
    }
    return names;
}

void BM_LoadAllSoundClips(benchmark::State& state) {
    const std::filesystem::path root = bench::AssetsDir();
    const std::vector<std::string> names = ClipNames(root);
    if (names.empty()) state.SkipWithError("no sound clips under the assets");
    // Kept outside the lambdas so that its buffer is reused: once it has held the largest file,
    // later reads need no new memory.
    std::string bytes;
    bench::Interleaved(state, "x_bare_read", 1)
        .Run(
            [&] {
                for (const auto& name : names) {
                    if (!engine::AudioClip::Load(root, name)) state.SkipWithError("a clip failed to load");
                }
            },
            [&] {
                for (const auto& name : names) {
                    // Puts back the extension that ClipNames cut off, so both sides open the same
                    // files.
                    const auto path = root / "sounds" / (name + ".wav");
                    std::FILE* file = std::fopen(path.c_str(), "rb");
                    if (file == nullptr) continue;
                    bytes.resize(static_cast<size_t>(std::filesystem::file_size(path)));
                    // The string is first sized to the whole file, then cut to the count fread
                    // returned, so a short read leaves no padding.
                    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
                    std::fclose(file);
                    benchmark::DoNotOptimize(bytes.data());
                }
            });
    state.counters["clips"] = static_cast<double>(names.size());
}
BENCHMARK(BM_LoadAllSoundClips)->Unit(benchmark::kMillisecond);

}  // namespace
