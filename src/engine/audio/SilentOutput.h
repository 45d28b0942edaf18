#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/audio/SoundOutput.h"

namespace engine {

// Plays nothing but keeps time: a voice sounds for its clip's length as Update advances it, then
// ends; a looping voice wraps around. Used headless and in tests.
class SilentOutput final : public SoundOutput {
public:
    // Room for a busy stage's sounds at once, so that starting one in play allocates nothing.
    SilentOutput() { _voices.reserve(64); }

    Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    bool IsPaused(Voice voice) const override;
    double Position(Voice voice) const override;
    void Update(double realSeconds) override;

    // Voices not yet ended or stopped, paused ones included.
    std::size_t VoiceCount() const { return _voices.size(); }
    // The volume a live voice sounds at; -1 for one that is over.
    float VolumeOf(Voice voice) const;
    // The voice started most recently (0 before any).
    Voice LastVoice() const { return _lastVoice; }

private:
    struct VoiceState {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
        double position = 0.0;
    };

    VoiceState* Find(Voice voice);
    const VoiceState* Find(Voice voice) const;

    // By voice, oldest first; a list rather than a map so that a sound started in play allocates
    // nothing once the list has room.
    std::vector<std::pair<Voice, VoiceState>> _voices;
    Voice _lastVoice = 0;
};

}  // namespace engine
