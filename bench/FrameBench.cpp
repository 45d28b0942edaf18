// A frame of a busy stage: 60 stage objects and the character, each reading its held values in its
// update and writing a few back, as the game's objects do. The baseline is the same frame with the
// values kept plain, run interleaved in the same process.
#include <array>

#include "BenchSupport.h"
#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"

namespace {

bool gHeld = true;  // which of the two copies of the values the frame uses

template <int Ints, int Floats, int Bools, int Writes>
class ValueUser : public engine::Component {
public:
    ValueUser() {
        for (int i = 0; i < Ints; ++i) _heldInts[i] = _plainInts[i] = 100 * i + 7;
        for (int i = 0; i < Floats; ++i) _heldFloats[i] = _plainFloats[i] = 1.25f * static_cast<float>(i);
        for (int i = 0; i < Bools; ++i) _heldBools[i] = _plainBools[i] = i % 2 == 0;
    }
    void Update() override {
        if (gHeld) {
            Step(_heldInts, _heldFloats, _heldBools);
        } else {
            Step(_plainInts, _plainFloats, _plainBools);
        }
    }

private:
    template <typename I, typename F, typename B>
    void Step(I& ints, F& floats, B& bools) {
        int sum = 0;
        float gauge = 0.0f;
        for (const auto& v : ints) sum += v;
        for (const auto& v : floats) gauge += v;
        for (const auto& v : bools) sum += v ? 1 : 0;
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(gauge);
        for (int i = 0; i < Writes; ++i) {
            ints[i % Ints] += 1;
            floats[i % Floats] = gauge;
        }
    }

    std::array<HeldInt, Ints> _heldInts;
    std::array<HeldFloat, Floats> _heldFloats;
    std::array<HeldBool, Bools> _heldBools;
    std::array<int, Ints> _plainInts{};
    std::array<float, Floats> _plainFloats{};
    std::array<bool, Bools> _plainBools{};
};

// Ten values a stage object reads each frame (position marks, health, timers, flags), two written.
using StageObject = ValueUser<6, 2, 2, 2>;
// The character reads its gauges, counts and flags, and writes a few each frame.
using Character = ValueUser<18, 6, 6, 5>;

void BM_StageFrame(benchmark::State& state) {
    bench::InstallConfiguration();
    engine::Engine host;
    for (int i = 0; i < 60; ++i) engine::GameObject::Create("StageObject")->AddComponent<StageObject>();
    engine::GameObject::Create("Character")->AddComponent<Character>();
    host.RunFrame(1.0 / 60.0);  // first-frame steps
    bench::Interleaved(state, "x_plain_frame", 8)
        .Run(
            [&] {
                gHeld = true;
                host.RunFrame(1.0 / 60.0);
            },
            [&] {
                gHeld = false;
                host.RunFrame(1.0 / 60.0);
            });
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
