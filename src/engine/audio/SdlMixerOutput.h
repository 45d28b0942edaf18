#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/SoundOutput.h"

struct Mix_Chunk;

namespace engine {

// The sound device through SDL2_mixer. Every voice, music included, plays on a mixer channel; the
// channels grow when all are busy. Each clip is decoded once, on its first play, and freed once
// nothing holds the clip any more.
class SdlMixerOutput final : public SoundOutput {
public:
    // Opens the default device; logs one error and gives nothing when there is none.
    static std::unique_ptr<SdlMixerOutput> Open();
    ~SdlMixerOutput() override;
    SdlMixerOutput(const SdlMixerOutput&) = delete;
    SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

    Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    bool IsPaused(Voice voice) const override;
    double Position(Voice voice) const override;
    void Update(double realSeconds) override;

private:
    struct Channel {
        Voice voice = 0;
        std::shared_ptr<const AudioClip> clip;  // kept while it may still sound
        bool loop = false;
        std::uint64_t startTicks = 0;   // moved on by the time spent paused
        std::uint64_t pausedTicks = 0;  // when the pause began
    };
    struct Decoded {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    SdlMixerOutput() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int FreeChannel();
    int ChannelOf(Voice voice) const;

    std::vector<Channel> _channels;
    std::unordered_map<const AudioClip*, Decoded> _decoded;
};

}  // namespace engine
