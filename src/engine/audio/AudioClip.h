#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/kernel/AssetFolders.h"

namespace engine {

// A sound held in memory as a PCM WAV file (8 or 16 bit, mono or stereo). Clips are shared and never
// change once made; a sound source compares clips by identity.
class AudioClip {
public:
    // The highest sample rate read, samples a second; far above what any sound device plays.
    static constexpr uint32_t MaxSampleRate = 384000;

    // Reads a whole WAV file; gives nothing for anything else, after one logged error naming the
    // clip, or with the reason in `error` (and nothing logged) when one is given.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::string wavBytes,
                                                    std::string* error = nullptr);
    // Mono 16-bit samples, wrapped as a WAV file.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate,
                                                        std::span<const int16_t> samples);
    // Loads the sound resource `name` ("FX_Jump1") from "sounds/<name>.wav" of the asset folders. A name
    // that fails the resource-name check, or a file that cannot be read, fails as FromWav does.
    static std::shared_ptr<const AudioClip> Load(const AssetFolders& assets, std::string_view name,
                                                 std::string* error = nullptr);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    int BitsPerSample() const { return _bitsPerSample; }
    std::size_t FrameCount() const { return _frameCount; }
    // Playing time in seconds.
    double Length() const;
    // The whole file, for outputs that decode it themselves.
    const std::string& WavBytes() const { return _wav; }

private:
    AudioClip() = default;

    std::string _name;
    std::string _wav;
    int _sampleRate = 0;
    int _channels = 0;
    int _bitsPerSample = 0;
    std::size_t _frameCount = 0;
};

}  // namespace engine
