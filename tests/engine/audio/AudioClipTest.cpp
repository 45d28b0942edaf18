/*
 * Checks how sound clips are built from samples, from WAV bytes and from files in the sounds
 * folder. The byte tests start from a valid file made by WavBytes and patch it at fixed offsets of
 * the standard 44-byte WAV header, so they depend on that layout. A failed clip comes back empty
 * with one error in the log, unless the caller passes a string to receive the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::AudioClip;

// Returns a mono 16-bit file: the 44-byte header, then 2 bytes for each frame.
std::string SilentWav(int frames) {
    std::vector<int16_t> samples(static_cast<std::size_t>(frames), 0);
    return AudioClip::FromSamples("x", 22050, samples)->WavBytes();
}

TEST(AudioClip, SamplesBecomeAClipOfTheirLength) {
    std::vector<int16_t> samples(11025, 100);
    auto clip = AudioClip::FromSamples("half", 22050, samples);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "half");
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->BitsPerSample(), 16);
    EXPECT_EQ(clip->FrameCount(), 11025u);
    // 11025 frames / 22050 per second = 0.5 seconds.
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
    // The file form reads back as the same clip.
    auto again = AudioClip::FromWav("again", clip->WavBytes());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->FrameCount(), 11025u);
}

TEST(AudioClip, SkipsUnknownChunksAndReadsStereoEightBit) {
    std::string wav = SilentWav(4);
    // A LIST chunk of odd size (padded) between fmt and data, and a stereo 8-bit layout.
    std::string extra = std::string("LIST") + std::string("\x03\x00\x00\x00", 4) + "abc" + std::string(1, '\0');
    // Offset 36 is where the data chunk starts: 12 bytes of RIFF header plus 24 of fmt chunk. The
    // size of 3 leaves out the padding byte, so a reader that does not round up to an even offset
    // would miss the data chunk.
    wav.insert(36, extra);
    wav[22] = 2;  // channels
    wav[32] = 2;  // block align: 2 channels x 1 byte
    wav[34] = 8;  // bits per sample
    auto clip = AudioClip::FromWav("stereo", wav);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->BitsPerSample(), 8);
    // SilentWav(4) wrote 4 x 2 = 8 data bytes. Read as two channels of one byte each, they make 4
    // frames again.
    EXPECT_EQ(clip->FrameCount(), 4u);  // 8 data bytes, 2 a frame
}

TEST(AudioClip, BrokenFilesGiveNothingAndOneErrorNamingTheClip) {
    const std::string good = SilentWav(4);
    // Returns a copy of the good file with one byte replaced. WAV numbers are little-endian, so
    // setting the first byte of a small field sets its whole value.
    auto with = [&](std::size_t at, char c) {
        std::string w = good;
        w[at] = c;
        return w;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // A block align of 7 contradicts one channel of 2 bytes. The shortened file still announces 8
    // data bytes but holds 6. Cutting at 36 ends the file after the fmt chunk, and cutting at 12
    // ends it after the WAVE mark.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not RIFF", with(0, 'X')},
        {"not WAVE", with(8, 'X')},
        {"compressed", with(20, 2)},
        {"five channels", with(22, 5)},
        {"24-bit", with(34, 24)},
        {"zero sample rate",
         [&] {
             std::string w = good;
             w.replace(24, 4, std::string(4, '\0'));
             return w;
         }()},
        // Once read as a rate of -1.
        {"sample rate 0xFFFFFFFF",
         [&] {
             std::string w = good;
             w.replace(24, 4, std::string(4, '\xFF'));
             return w;
         }()},
        {"block align wrong", with(32, 7)},
        {"data cut short", good.substr(0, good.size() - 2)},
        {"no data chunk", good.substr(0, 36)},
        {"no fmt chunk", good.substr(0, 12)},
        {"fmt too short", with(16, 8)},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the count of one below belongs to this case alone.
        support::LogCapture errors;
        EXPECT_FALSE(AudioClip::FromWav("clip_" + std::string("bad"), c.bytes)) << c.what;
        ASSERT_EQ(errors.Errors().size(), 1u) << c.what;
        EXPECT_NE(errors.Errors()[0].find("clip_bad"), std::string::npos) << c.what;
    }
}

class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(_root / "sounds");
        // 2205 frames at 22050 per second last 0.1 seconds, the length the load test expects.
        std::ofstream(_root / "sounds" / "Beep_1.wav", std::ios::binary) << SilentWav(2205);
    }

    support::TempFolder _folder;
    // Must stay below _folder: members are initialized in the order they are declared, and this
    // one reads it.
    const std::filesystem::path& _root = _folder.Path();
};

TEST_F(AudioClipFiles, LoadsBySoundNameFromTheSoundsFolder) {
    auto clip = AudioClip::Load(_root, "Beep_1");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Beep_1");
    EXPECT_DOUBLE_EQ(clip->Length(), 0.1);
}

// "Beep_1.wav" is refused although that file exists, since a name carries no extension. "Missing"
// is a well-formed name without a file and fails the same way.
TEST_F(AudioClipFiles, RefusesNamesThatAreNotPlainResourceNames) {
    // Each would reach the file, or outside the assets, if taken as a path.
    for (const char* name : {"", "/Beep_1", "../sounds/Beep_1", "x//Beep_1", "Beep_1/", "Beep_1.wav", "sounds\\Beep_1",
                             "Beep 1", "Missing"}) {
        support::LogCapture errors;
        EXPECT_FALSE(AudioClip::Load(_root, name)) << name;
        EXPECT_EQ(errors.Errors().size(), 1u) << name;
    }
}

TEST_F(AudioClipFiles, AGivenErrorTextTakesTheReasonInsteadOfTheLog) {
    // The RIFF and WAVE marks are in place but no usable chunk follows, so the file is found and
    // then fails as content.
    std::ofstream(_root / "sounds" / "Broken.wav", std::ios::binary) << "RIFF....WAVEjunk";
    support::LogCapture errors;
    // Three different failures: bad content, no such file, and a name that is not allowed. Each
    // has to put the name into the reason.
    for (const char* name : {"Broken", "Missing", "../Beep_1"}) {
        std::string reason;
        EXPECT_FALSE(AudioClip::Load(_root, name, &reason)) << name;
        EXPECT_NE(reason.find(name), std::string::npos) << reason;
    }
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace
