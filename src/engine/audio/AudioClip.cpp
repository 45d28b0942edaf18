/*
 * Turns WAV bytes into immutable shared clips. Load reads a file and FromSamples builds a WAV
 * image in memory, and both hand their bytes to FromWav, so each clip passes the same checks.
 * FromWav walks the chunks, takes the layout from "fmt " and finishes at the first "data" chunk,
 * keeping the whole file rather than the samples alone. Failures go through Fail, which either
 * fills the caller's string or logs, and gives null.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>

#include "engine/kernel/ResourceName.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// WAV numbers are little-endian. Going through unsigned char keeps bytes of 0x80 and above from
// sign-extending over the others. The caller must make sure four bytes are there.
uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

uint16_t ReadU16(std::string_view bytes, std::size_t at) {
    const auto low = static_cast<unsigned char>(bytes[at]);
    const auto high = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<uint16_t>(low | high << 8);
}

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

std::shared_ptr<const AudioClip> Fail(const std::string& message, std::string* error) {
    if (error != nullptr) {
        *error = message;
    } else {
        Log::Error(message);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::string wavBytes, std::string* error) {
    auto fail = [&](std::string_view why) { return Fail("sound clip " + name + ": " + std::string(why), error); };
    std::string_view bytes = wavBytes;
    // The size test comes first, since substr throws when its start lies past the end.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return fail("not a RIFF WAVE file");
    }
    bool haveFormat = false;
    uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        std::size_t size = ReadU32(bytes, at + 4);
        std::size_t body = at + 8;
        // The loop condition keeps body within the file, so the subtraction cannot wrap, whereas
        // body + size could where size_t is 32 bits wide.
        if (size > bytes.size() - body) return fail("chunk \"" + std::string(id) + "\" runs past the end of the file");
        if (id == "fmt ") {
            // The fields read below take up exactly 16 bytes; a longer chunk is accepted and its
            // extra bytes are ignored.
            if (size < 16) return fail("fmt chunk is too short");
            format = ReadU16(bytes, body);
            channels = ReadU16(bytes, body + 2);
            rate = ReadU32(bytes, body + 4);
            blockAlign = ReadU16(bytes, body + 12);
            bits = ReadU16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail("data chunk comes before the fmt chunk");
            if (format != 1) return fail("fmt chunk: only PCM samples are played");
            if (channels < 1 || channels > 2) return fail("fmt chunk: only mono and stereo are played");
            if (bits != 8 && bits != 16) return fail("fmt chunk: only 8- and 16-bit samples are played");
            if (rate == 0 || rate > MaxSampleRate) return fail("fmt chunk: sample rate out of range");
            // One frame holds a sample for each channel, so 16-bit stereo needs 2 * 16 / 8 = 4
            // bytes. The checks above make this non-zero, which the frame count's division relies
            // on.
            if (blockAlign != channels * bits / 8) return fail("fmt chunk: inconsistent sample layout");
            auto clip = std::shared_ptr<AudioClip>(new AudioClip());
            clip->_name = std::move(name);
            clip->_sampleRate = static_cast<int>(rate);
            clip->_channels = channels;
            clip->_bitsPerSample = bits;
            // Whole frames only: 10 data bytes at 4 bytes a frame count as 2.
            clip->_frameCount = size / blockAlign;
            // Moved last, because the view being parsed points into this string.
            clip->_wav = std::move(wavBytes);
            return clip;
        }
        // Chunks are padded to an even length that their size leaves out: a 5-byte body moves on
        // by 6.
        at = body + size + (size & 1);
    }
    return fail(haveFormat ? "no data chunk" : "no fmt chunk");
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int sampleRate,
                                                        std::span<const int16_t> samples) {
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::string wav = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36. Three samples give 6 data bytes, a size of 42 and a file of 50
    // bytes.
    PutU32(wav, 36 + dataSize);
    wav += "WAVEfmt ";
    PutU32(wav, 16);
    PutU16(wav, 1);
    PutU16(wav, 1);
    PutU32(wav, static_cast<uint32_t>(sampleRate));
    PutU32(wav, static_cast<uint32_t>(sampleRate) * 2);
    PutU16(wav, 2);
    PutU16(wav, 16);
    wav += "data";
    PutU32(wav, dataSize);
    for (int16_t s : samples) PutU16(wav, static_cast<uint16_t>(s));
    // A zero or negative sample rate is refused here, as a negative one wraps to far above
    // MaxSampleRate.
    return FromWav(std::move(name), std::move(wav));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const AssetFolders& assets, std::string_view name,
                                                 std::string* error) {
    const auto file = assets.PathOf("sounds", name, ".wav");
    if (!file) return Fail("sound clip \"" + std::string(name) + "\": not a resource name", error);
    // One sized read: start-up loads every clip, and a character-at-a-time copy was most of its cost.
    std::ifstream in(*file, std::ios::binary | std::ios::ate);
    // The stream opens at its end, so the position is the file size; -1 marks a failed open. An
    // empty file gets past the read and fails in FromWav.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::string bytes(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size < 0 || !in.seekg(0) || !in.read(bytes.data(), size)) {
        return Fail("sound clip " + std::string(name) + ": cannot read " + file->string(), error);
    }
    return FromWav(std::string(name), std::move(bytes), error);
}

double AudioClip::Length() const {
    return _sampleRate > 0 ? static_cast<double>(_frameCount) / _sampleRate : 0.0;
}

}  // namespace engine
