#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundOutput.h"

namespace engine {

// A source of sound: a clip with a volume and a loop flag that plays on the running engine's output
// (nothing plays while the engine has none). A plain object; the output keeps its time
// (SoundOutput::Update once a frame). A play stays with the output it started on.
class SoundSource {
public:
    SoundSource() = default;
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    // A different clip (or none) silences what the old one was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Clamped to [0, 1]; reaches a sound that is already playing at once.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    // Read when a play starts.
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }

    // A paused sound goes on where it stopped; otherwise the clip starts from its beginning, also when
    // it is already playing. Without a clip nothing plays.
    void Play();
    // Ends the sound; the clip stays set.
    void Stop();
    // Holds a playing sound where it is until Play; anything else is left alone.
    void Pause();
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip while playing or paused, else 0.
    double Time() const;

private:
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    SoundOutput* _output = nullptr;  // the output of _voice
    SoundOutput::Voice _voice = 0;
};

}  // namespace engine
