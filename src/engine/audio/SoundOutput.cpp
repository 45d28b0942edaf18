/*
 * Keeps one non-owning output pointer in each engine's own class state, so engines don't share an
 * output, and picks the output to create at start-up.
 */
#include "engine/audio/SoundOutput.h"

#include "engine/audio/SdlMixerOutput.h"
#include "engine/audio/SilentOutput.h"
#include "engine/kernel/Engine.h"

namespace engine {
namespace {
struct InstalledOutput {
    SoundOutput* output = nullptr;
};
}  // namespace

SoundOutput* SoundOutput::Of(Engine& engine) {
    return engine.ClassState<InstalledOutput>().output;
}

SoundOutput* SoundOutput::Running() {
    Engine* running = Engine::Instance();
    return running != nullptr ? Of(*running) : nullptr;
}

void SoundOutput::Install(Engine& engine, SoundOutput* output) {
    engine.ClassState<InstalledOutput>().output = output;
}

std::unique_ptr<SoundOutput> SoundOutput::Create(bool headless) {
    if (!headless) {
        if (auto device = SdlMixerOutput::Open()) return device;
    }
    return std::make_unique<SilentOutput>();
}

// The counter is raised before it is returned, so the first voice is 1 and 0 stays free to mean
// none.
SoundOutput::Voice SoundOutput::NextVoice() {
    static Voice last = 0;
    return ++last;
}

}  // namespace engine
