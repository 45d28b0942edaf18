#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class Engine;

// Where sound sources send their clips: a real device, or a silent stand-in that keeps the same
// state for headless runs and tests. Each engine has its own, installed explicitly by whoever makes
// the engine (the runner at start: silent when headless); a source plays on the running engine's.
// A voice is one play of a clip. Voice numbers are never reused, by any output, so a stale number
// is simply unknown.
class SoundOutput {
public:
    using Voice = std::uint64_t;  // 0 is no voice

    virtual ~SoundOutput() = default;

    // Starts the clip from its beginning; gives 0 when it cannot be played.
    virtual Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // Sounding now: started, neither paused nor ended nor stopped.
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual bool IsPaused(Voice voice) const = 0;
    // Seconds into the clip; 0 for a voice that is over.
    virtual double Position(Voice voice) const = 0;
    // Once a frame, with the real (unscaled) frame time: sound runs at its own pace, whatever the
    // game's time scale.
    virtual void Update(double realSeconds) = 0;

    // The engine's output, or null while none is installed.
    static SoundOutput* Of(Engine& engine);
    // The running engine's output (engine/kernel/Engine.h), or null.
    static SoundOutput* Running();
    // Does not take ownership; the output must outlive the engine's sources. nullptr takes it out.
    static void Install(Engine& engine, SoundOutput* output);
    // The start-up choice: silent when headless, else the sound device, falling back to silent
    // (after one logged error) when the device cannot be opened.
    static std::unique_ptr<SoundOutput> Create(bool headless);

protected:
    static Voice NextVoice();
};

}  // namespace engine
