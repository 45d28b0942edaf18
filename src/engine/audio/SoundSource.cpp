/*
 * Turns play, pause and stop requests into calls on the output that holds the current voice, with
 * _voice and _output set and cleared together.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <utility>

namespace engine {

SoundSource::~SoundSource() {
    Stop();
}

void SoundSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again returns before Stop, so it doesn't cut off a sound in progress.
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void SoundSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice != 0) _output->SetVolume(_voice, _volume);
}

void SoundSource::Play() {
    if (_voice != 0 && _output->IsPaused(_voice)) {
        _output->Resume(_voice);
        return;
    }
    Stop();
    SoundOutput* output = SoundOutput::Running();
    if (!_clip || output == nullptr) return;
    _voice = output->Start(_clip, _volume, _loop);
    // Set only for a nonzero voice: the other methods check _voice alone before they use _output.
    if (_voice != 0) _output = output;
}

void SoundSource::Stop() {
    if (_voice == 0) return;
    _output->Stop(_voice);
    _voice = 0;
    _output = nullptr;
}

void SoundSource::Pause() {
    if (IsPlaying()) _output->Pause(_voice);
}

bool SoundSource::IsPlaying() const {
    return _voice != 0 && _output->IsPlaying(_voice);
}

bool SoundSource::IsPaused() const {
    return _voice != 0 && _output->IsPaused(_voice);
}

double SoundSource::Time() const {
    return _voice != 0 ? _output->Position(_voice) : 0.0;
}

}  // namespace engine
