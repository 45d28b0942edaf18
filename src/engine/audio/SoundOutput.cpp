#include "engine/audio/SoundOutput.h"

#include "engine/audio/SdlMixerOutput.h"
#include "engine/audio/SilentOutput.h"

namespace engine {
namespace {
SoundOutput*& InstalledSlot() {
    static SoundOutput* output = nullptr;
    return output;
}
}  // namespace

SoundOutput& SoundOutput::Installed() {
    if (InstalledSlot()) return *InstalledSlot();
    static SilentOutput fallback;
    return fallback;
}

void SoundOutput::Install(SoundOutput* output) {
    InstalledSlot() = output;
}

std::unique_ptr<SoundOutput> SoundOutput::Create(bool headless) {
    if (!headless) {
        if (auto device = SdlMixerOutput::Open()) return device;
    }
    return std::make_unique<SilentOutput>();
}

SoundOutput::Voice SoundOutput::NextVoice() {
    static Voice last = 0;
    return ++last;
}

}  // namespace engine
