#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SdlMixerOutput.h"
#include "engine/audio/SilentOutput.h"
#include "engine/audio/SoundSource.h"
#include "engine/kernel/Engine.h"
#include "support/LogCapture.h"

namespace {

using engine::AudioClip;
using engine::SdlMixerOutput;
using engine::SoundOutput;
using engine::SoundSource;

// SDL's dummy driver mixes into nothing at the device's pace, so no sound card is needed. Only states
// that do not wait on the clock are checked: the clips are long enough not to end during a test.
class SdlMixerOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        _out = SdlMixerOutput::Open();
        if (!_out) GTEST_SKIP() << "SDL audio could not be opened";
        SoundOutput::Install(_engine, _out.get());
    }

    static std::shared_ptr<const AudioClip> LongClip() {
        std::vector<int16_t> samples(22050 * 30, 0);
        return AudioClip::FromSamples("long", 22050, samples);
    }

    std::unique_ptr<SdlMixerOutput> _out;
    engine::Engine _engine;
};

// Without a sound device the game plays on silently: a warning, not an error.
TEST(SdlMixerOutputFallbackTest, NoSoundDeviceIsAWarningAndTheGamePlaysSilently) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    std::unique_ptr<SoundOutput> output;
    {
        support::LogCapture log;
        output = SoundOutput::Create(false);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0].rfind("warning: no sound device", 0), 0u) << log.Errors()[0];
    }
    before != nullptr ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(dynamic_cast<engine::SilentOutput*>(output.get()), nullptr);
}

TEST_F(SdlMixerOutputTest, SourcesPlayPauseResumeAndStopOnTheDevice) {
    SoundSource music;
    music.SetClip(LongClip());
    music.SetLoop(true);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsPaused());
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(music.IsPaused());
}

TEST_F(SdlMixerOutputTest, MoreVoicesThanChannelsAllPlayAndOldNumbersStayUnknown) {
    auto clip = LongClip();
    std::vector<SoundOutput::Voice> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(_out->Start(clip, 0.5f, false));
    for (auto voice : voices) EXPECT_TRUE(_out->IsPlaying(voice));
    _out->Stop(voices[3]);
    auto next = _out->Start(clip, 0.5f, false);  // may take the freed channel
    EXPECT_FALSE(_out->IsPlaying(voices[3]));
    _out->Pause(voices[3]);
    EXPECT_TRUE(_out->IsPlaying(next));
    for (auto voice : voices) _out->Stop(voice);
    _out->Update(1.0 / 60);
}

TEST(SoundOutputChoice, HeadlessRunsAreSilent) {
    auto out = SoundOutput::Create(true);
    EXPECT_NE(dynamic_cast<engine::SilentOutput*>(out.get()), nullptr);
}

}  // namespace
