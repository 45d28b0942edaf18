#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/audio/SoundSource.h"

// One effect player of the audio pool, on an object of its own under the audio manager. The player
// is busy while its object is switched on and idle while it is off: it is switched on when given an
// effect and off by its own per-frame check once the sound is over.
class GameAudioObject : public engine::Component {
public:
    using GameAudioObjectDelegate = engine::Event<GameAudioObject*, int>::Handler;

    // The most players scene data may have the audio pool make in advance; more is broken data.
    // The pool still grows past it at run time when every player is busy.
    static constexpr int MaxPreparedCount = 64;

    // Raised with (the player, 0) when its check finds the sound over. One handler: subscribing
    // replaces the previous one.
    engine::Event<GameAudioObject*, int> GameAudioObjectEvent;

    // Makes the player idle (its object off).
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
    bool CheckGameAudioObjectActive() const;
    int AudioClipIndex() const { return _audioClipIndex; }

    // Plays the source again when it is not sounding: a paused sound goes on, an ended one restarts.
    // An idle player's object is off, so its source cannot play.
    void ResumeGameAudioObject();
    // Only while the source is sounding.
    void ChangeGameAudioObjectVolume(float soundVolume);
    // Holds a sounding source; the player stays busy until it is resumed and ends, or is stopped.
    void PauseGameAudioObject();

    const engine::SoundSource& AudioSource() const { return _audioSource; }

protected:
    // The per-frame check, which the engine makes only while the object is on: a sound that is over
    // (neither playing nor paused) switches the object off and raises the event.
    void Update() override;
    // An object switched off silences its source.
    void OnDisable() override;

private:
    void TakeEffect(int audioClipIndex, std::shared_ptr<const engine::AudioClip> clip, float soundVolume, bool isLoop);

    engine::SoundSource _audioSource;
    int _audioClipIndex = 0;
};
