/*
 * Plays one pooled sound at a time, using the object's active flag as the busy mark. Both start
 * methods hand the clip to TakeEffect, and Update later frees the player and reports it. Stop,
 * pause and resume touch only the source, so they raise no event themselves.
 */
#include "core/GameAudioObject.h"

#include <utility>

#include "engine/kernel/GameObject.h"

void GameAudioObject::InitSetGameAudioObject() {
    GetGameObject().SetActive(false);
}

bool GameAudioObject::CheckGameAudioObjectActive() const {
    return GetGameObject().ActiveSelf();
}

void GameAudioObject::SetGameAudioObject(int audioClipIndex, std::shared_ptr<const engine::AudioClip> clip,
                                         float soundVolume, bool isLoop) {
    if (CheckGameAudioObjectActive()) return;
    // Must come before TakeEffect, which plays only on an active object.
    GetGameObject().SetActive(true);
    TakeEffect(audioClipIndex, std::move(clip), soundVolume, isLoop);
}

void GameAudioObject::SetOnlyOneGameAudioObject(int audioClipIndex, std::shared_ptr<const engine::AudioClip> clip,
                                                float soundVolume, bool isLoop) {
    // If clip 3 is sounding and 5 is requested, clip 3 restarts and the index stays 3; a paused
    // player takes clip 5.
    if (!CheckGameAudioObjectActive()) {
        GetGameObject().SetActive(true);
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
    // A player under a switched-off manager stays silent, as any source on an object that is off.
    if (IsActiveAndEnabled()) _audioSource.Play();
}

// Until Update has run, SetGameAudioObject still refuses this player.
void GameAudioObject::StopGameAudioObject() {
    _audioSource.Stop();
}

void GameAudioObject::ResumeGameAudioObject() {
    if (IsActiveAndEnabled() && !_audioSource.IsPlaying()) _audioSource.Play();
}

void GameAudioObject::ChangeGameAudioObjectVolume(float soundVolume) {
    if (_audioSource.IsPlaying()) _audioSource.SetVolume(soundVolume);
}

void GameAudioObject::PauseGameAudioObject() {
    _audioSource.Pause();
}

void GameAudioObject::Update() {
    if (_audioSource.IsPlaying() || _audioSource.IsPaused()) return;
    // Switched off before the event, so a handler can give this player a new effect at once.
    GetGameObject().SetActive(false);
    GameAudioObjectEvent.Raise(this, 0);
}

// Matters when InitSetGameAudioObject cuts off a running sound; after Update's switch-off the
// sound is already over.
void GameAudioObject::OnDisable() {
    _audioSource.Stop();
}
