#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <utility>

namespace engine {

SoundSource::~SoundSource() {
    Stop();
}

void SoundSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void SoundSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice != 0) SoundOutput::Installed().SetVolume(_voice, _volume);
}

void SoundSource::Play() {
    SoundOutput& output = SoundOutput::Installed();
    if (_voice != 0 && output.IsPaused(_voice)) {
        output.Resume(_voice);
        return;
    }
    Stop();
    if (_clip) _voice = output.Start(_clip, _volume, _loop);
}

void SoundSource::Stop() {
    if (_voice == 0) return;
    SoundOutput::Installed().Stop(_voice);
    _voice = 0;
}

void SoundSource::Pause() {
    if (IsPlaying()) SoundOutput::Installed().Pause(_voice);
}

bool SoundSource::IsPlaying() const {
    return _voice != 0 && SoundOutput::Installed().IsPlaying(_voice);
}

bool SoundSource::IsPaused() const {
    return _voice != 0 && SoundOutput::Installed().IsPaused(_voice);
}

double SoundSource::Time() const {
    return _voice != 0 ? SoundOutput::Installed().Position(_voice) : 0.0;
}

}  // namespace engine
