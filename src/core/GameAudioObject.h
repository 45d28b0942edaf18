#pragma once

#include <functional>
#include <memory>

#include "engine/AudioClip.h"
#include "engine/SoundSource.h"

// One effect player of the audio pool: a sound source that is busy from the moment it is given an
// effect until its per-frame check finds the sound over, and idle otherwise. Being busy stands for
// the player's own object being switched on.
class GameAudioObject {
public:
    using GameAudioObjectDelegate = std::function<void(GameAudioObject& gameAudioObject, int state)>;

    // Makes the player idle; switching its object off silences its source.
    void InitSetGameAudioObject();
    // Only an idle player takes the effect: it becomes busy, records the index and plays the clip.
    // A busy player ignores the call.
    void SetGameAudioObject(int audioClipIndex, std::shared_ptr<const engine::AudioClip> clip, float soundVolume,
                            bool isLoop);
    // As SetGameAudioObject when idle; when busy and still sounding, only starts the sound again from
    // its beginning; when busy but over, takes the new effect and plays it.
    void SetOnlyOneGameAudioObject(int audioClipIndex, std::shared_ptr<const engine::AudioClip> clip, float soundVolume,
                                   bool isLoop);
    // Ends the sound; the player turns idle at its next per-frame check.
    void StopGameAudioObject();
    bool CheckGameAudioObjectActive() const { return _active; }
    int AudioClipIndex() const { return _audioClipIndex; }

    // Plays the source again when it is not sounding: a paused sound goes on, an ended one restarts.
    // An idle player's object is off, so its source cannot play.
    void ResumeGameAudioObject();
    // Only while the source is sounding.
    void ChangeGameAudioObjectVolume(float soundVolume);
    // Holds a sounding source; the player stays busy until it is resumed and ends, or is stopped.
    void PauseGameAudioObject();

    // One handler: subscribing replaces the previous one.
    void SubscribeGameAudioObjectEvent(GameAudioObjectDelegate handler);
    void RemoveGameAudioObjectEvent();

    // The per-frame check while busy: a sound that is over (not playing, not paused) makes the player
    // idle and raises its event with state 0.
    void Update();

    const engine::SoundSource& AudioSource() const { return _audioSource; }

private:
    void TakeEffect(int audioClipIndex, std::shared_ptr<const engine::AudioClip> clip, float soundVolume, bool isLoop);

    GameAudioObjectDelegate _gameAudioObjectDelegate;
    bool _active = true;  // a freshly made player's object is on until InitSetGameAudioObject
    engine::SoundSource _audioSource;
    int _audioClipIndex = 0;
};
