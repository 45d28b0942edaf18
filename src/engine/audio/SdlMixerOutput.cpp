/*
 * Plays clips on SDL2_mixer channels and answers for each voice by its number. Start decodes the
 * clip or finds it in the cache, takes an idle channel and records the voice there; the other
 * calls look the voice up in those records. Entries of _channels match mixer channel numbers, so
 * the vector must be resized whenever the mixer's channels are. Positions come from the tick
 * clock, not from the mixer. Update has to be called regularly, as it releases finished clips and
 * their decoded sound.
 */
#include "engine/audio/SdlMixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace engine {
namespace {
constexpr int kFirstChannels = 16;

int MixerVolume(float volume) {
    // Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64; values outside are clamped
    // first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlMixerOutput> SdlMixerOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound device, playing without sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no sound device, playing without sound: ") + Mix_GetError());
        // Gives back the subsystem taken above, since no object exists whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerOutput> output(new SdlMixerOutput());
    output->_channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)));
    return output;
}

SdlMixerOutput::~SdlMixerOutput() {
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    for (auto& [key, decoded] : _decoded) Mix_FreeChunk(decoded.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerOutput::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = _decoded.find(clip.get());
    // The address may belong to a clip that has gone; only a live match counts.
    if (it != _decoded.end() && it->second.clip.lock() == clip) return it->second.chunk;
    if (it != _decoded.end()) {
        Mix_FreeChunk(it->second.chunk);
        _decoded.erase(it);
    }
    const std::string& wav = clip->WavBytes();
    // The final 1 makes the mixer close the stream itself, on failure too.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log::Error("sound clip " + clip->Name() + ": " + Mix_GetError());
        return nullptr;
    }
    // The cache holds the clip weakly, so being cached does not keep it alive.
    _decoded.emplace(clip.get(), Decoded{clip, chunk});
    return chunk;
}

int SdlMixerOutput::FreeChannel() {
    for (std::size_t ch = 0; ch < _channels.size(); ++ch) {
        // Mix_Playing also counts paused channels, so a paused voice keeps its channel.
        if (Mix_Playing(static_cast<int>(ch)) == 0) return static_cast<int>(ch);
    }
    const int first = static_cast<int>(_channels.size());
    _channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)));
    // With all 16 busy the mixer is asked for 32 and channel 16 is the first new one; if it grants
    // no more, the result is -1.
    return static_cast<int>(_channels.size()) > first ? first : -1;
}

int SdlMixerOutput::ChannelOf(Voice voice) const {
    // Zero means no voice, yet cleared records carry it, so it must not be searched for.
    if (voice == 0) return -1;
    for (std::size_t ch = 0; ch < _channels.size(); ++ch) {
        if (_channels[ch].voice == voice) return static_cast<int>(ch);
    }
    return -1;
}

SoundOutput::Voice SdlMixerOutput::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    const int ch = FreeChannel();
    if (ch < 0) {
        Log::Error("sound clip " + clip->Name() + ": no free mixer channel");
        return 0;
    }
    Mix_Volume(ch, MixerVolume(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        Log::Error("sound clip " + clip->Name() + ": " + Mix_GetError());
        return 0;
    }
    Channel& channel = _channels[static_cast<std::size_t>(ch)];
    // Overwrites the record of whichever voice ended here, so that old number is no longer found.
    channel = Channel{NextVoice(), std::move(clip), loop, SDL_GetTicks64(), 0};
    return channel.voice;
}

void SdlMixerOutput::Stop(Voice voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    _channels[static_cast<std::size_t>(ch)] = Channel{};
}

void SdlMixerOutput::Pause(Voice voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0 || Mix_Playing(ch) == 0 || Mix_Paused(ch) != 0) return;
    Mix_Pause(ch);
    _channels[static_cast<std::size_t>(ch)].pausedTicks = SDL_GetTicks64();
}

void SdlMixerOutput::Resume(Voice voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0 || Mix_Paused(ch) == 0) return;
    Channel& channel = _channels[static_cast<std::size_t>(ch)];
    // Moves the start on by the length of the pause. Started at 1000, paused at 3000 and resumed
    // at 8000, it becomes 6000, so at tick 9000 the position is 3 seconds.
    channel.startTicks += SDL_GetTicks64() - channel.pausedTicks;
    Mix_Resume(ch);
}

void SdlMixerOutput::SetVolume(Voice voice, float volume) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

bool SdlMixerOutput::IsPlaying(Voice voice) const {
    const int ch = ChannelOf(voice);
    // A finished voice stays in its record until the channel is reused, so the mixer must be asked
    // as well.
    return ch >= 0 && Mix_Playing(ch) != 0 && Mix_Paused(ch) == 0;
}

bool SdlMixerOutput::IsPaused(Voice voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0 && Mix_Paused(ch) != 0;
}

double SdlMixerOutput::Position(Voice voice) const {
    const int ch = ChannelOf(voice);
    if (ch < 0 || Mix_Playing(ch) == 0) return 0.0;
    const Channel& channel = _channels[static_cast<std::size_t>(ch)];
    const std::uint64_t now = Mix_Paused(ch) != 0 ? channel.pausedTicks : SDL_GetTicks64();
    const double seconds = static_cast<double>(now - channel.startTicks) / 1000.0;
    const double length = channel.clip ? channel.clip->Length() : 0.0;
    if (length <= 0.0) return 0.0;
    // Five seconds into a 2-second clip gives 1 when looping and 2 otherwise.
    return channel.loop ? std::fmod(seconds, length) : std::min(seconds, length);
}

void SdlMixerOutput::Update(double) {
    // Let go of clips that have finished sounding, then of decoded sound nobody can play again.
    for (std::size_t ch = 0; ch < _channels.size(); ++ch) {
        if (_channels[ch].clip && Mix_Playing(static_cast<int>(ch)) == 0) _channels[ch].clip.reset();
    }
    // Runs after the loop above, so a clip that only its channel still held is freed in this same
    // pass.
    for (auto it = _decoded.begin(); it != _decoded.end();) {
        if (it->second.clip.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = _decoded.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
