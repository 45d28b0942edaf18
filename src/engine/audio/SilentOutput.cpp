/*
 * Stands in for a sound device by keeping time without making sound. Start adds a voice at
 * position zero and Update alone moves it on, by the seconds it is given, so a voice's state
 * changes only through these calls. A voice that is stopped or has played out is removed; from
 * then on it reads as neither playing nor paused, at position 0.
 */
#include "engine/audio/SilentOutput.h"

#include <cmath>
#include <utility>

namespace engine {

SoundOutput::Voice SilentOutput::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) return 0;
    _lastVoice = NextVoice();
    _voices.emplace_back(_lastVoice, VoiceState{std::move(clip), volume, loop, false, 0.0});
    return _lastVoice;
}

void SilentOutput::Stop(Voice voice) {
    std::erase_if(_voices, [voice](const auto& entry) { return entry.first == voice; });
}

void SilentOutput::Pause(Voice voice) {
    if (auto* state = Find(voice)) state->paused = true;
}

void SilentOutput::Resume(Voice voice) {
    if (auto* state = Find(voice)) state->paused = false;
}

void SilentOutput::SetVolume(Voice voice, float volume) {
    if (auto* state = Find(voice)) state->volume = volume;
}

bool SilentOutput::IsPlaying(Voice voice) const {
    const auto* state = Find(voice);
    return state && !state->paused;
}

bool SilentOutput::IsPaused(Voice voice) const {
    const auto* state = Find(voice);
    return state && state->paused;
}

double SilentOutput::Position(Voice voice) const {
    const auto* state = Find(voice);
    return state ? state->position : 0.0;
}

float SilentOutput::VolumeOf(Voice voice) const {
    const auto* state = Find(voice);
    // No live voice gives -1, which tells it apart from one at volume 0.
    return state ? state->volume : -1.0f;
}

void SilentOutput::Update(double realSeconds) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        VoiceState& state = it->second;
        if (!state.paused) {
            const double length = state.clip->Length();
            state.position += realSeconds;
            // A one-shot is removed on reaching its end, so a clip of no length goes at its first
            // unpaused update. A looping 2-second clip at 1.9 that gets 0.3 more wraps to 0.2.
            if (state.position >= length) {
                if (!state.loop) {
                    // The erase already gives the next entry, so the increment below must be
                    // skipped.
                    it = _voices.erase(it);
                    continue;
                }
                // A looping clip of no length stays at its start rather than dividing by zero.
                state.position = length > 0.0 ? std::fmod(state.position, length) : 0.0;
            }
        }
        ++it;
    }
}

SilentOutput::VoiceState* SilentOutput::Find(Voice voice) {
    // Casting const away is sound here because this overload runs only on a non-const object.
    return const_cast<VoiceState*>(std::as_const(*this).Find(voice));
}

const SilentOutput::VoiceState* SilentOutput::Find(Voice voice) const {
    for (const auto& entry : _voices) {
        if (entry.first == voice) return &entry.second;
    }
    return nullptr;
}

}  // namespace engine
