#include "core/GameAudioObject.h"

#include <utility>

void GameAudioObject::InitSetGameAudioObject() {
    _audioSource.Stop();
    _active = false;
}

void GameAudioObject::SetGameAudioObject(int audioClipIndex, std::shared_ptr<const engine::AudioClip> clip,
                                         float soundVolume, bool isLoop) {
    if (_active) return;
    _active = true;
    TakeEffect(audioClipIndex, std::move(clip), soundVolume, isLoop);
}

void GameAudioObject::SetOnlyOneGameAudioObject(int audioClipIndex, std::shared_ptr<const engine::AudioClip> clip,
                                                float soundVolume, bool isLoop) {
    if (!_active) {
        _active = true;
        TakeEffect(audioClipIndex, std::move(clip), soundVolume, isLoop);
    } else if (_audioSource.IsPlaying()) {
        _audioSource.Play();  // from the beginning; clip, loop and volume stay
    } else {
        TakeEffect(audioClipIndex, std::move(clip), soundVolume, isLoop);
    }
}

void GameAudioObject::TakeEffect(int audioClipIndex, std::shared_ptr<const engine::AudioClip> clip, float soundVolume,
                                 bool isLoop) {
    _audioClipIndex = audioClipIndex;
    _audioSource.SetClip(std::move(clip));
    _audioSource.SetLoop(isLoop);
    _audioSource.SetVolume(soundVolume);
    _audioSource.Play();
}

void GameAudioObject::StopGameAudioObject() {
    _audioSource.Stop();
}

void GameAudioObject::ResumeGameAudioObject() {
    if (_active && !_audioSource.IsPlaying()) _audioSource.Play();
}

void GameAudioObject::ChangeGameAudioObjectVolume(float soundVolume) {
    if (_audioSource.IsPlaying()) _audioSource.SetVolume(soundVolume);
}

void GameAudioObject::PauseGameAudioObject() {
    _audioSource.Pause();
}

void GameAudioObject::SubscribeGameAudioObjectEvent(GameAudioObjectDelegate handler) {
    _gameAudioObjectDelegate = std::move(handler);
}

void GameAudioObject::RemoveGameAudioObjectEvent() {
    _gameAudioObjectDelegate = nullptr;
}

void GameAudioObject::Update() {
    if (!_active || _audioSource.IsPlaying() || _audioSource.IsPaused()) return;
    _active = false;
    if (_gameAudioObjectDelegate) _gameAudioObjectDelegate(*this, 0);
}
