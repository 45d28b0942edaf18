/*
 * Drives a SoundSource against a SilentOutput, an output whose time moves when a test calls
 * Update, so positions and clip ends can be checked exactly without a sound device. SetUp installs
 * the output in the engine before each test body, and the sources made there reach it without
 * being handed it. Tests then alternate source calls with Update steps and read the result from
 * both sides: the source's own state, and the output's voice count and voice volume.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/SilentOutput.h"
#include "engine/audio/SoundSource.h"
#include "engine/kernel/Engine.h"

namespace {

using engine::AudioClip;
using engine::SilentOutput;
using engine::SoundOutput;
using engine::SoundSource;

// Makes a silent clip of the given length at 8000 samples a second, so 0.5 gives 4000 zero
// samples. The cast drops a fraction of a sample; the lengths used here come out whole.
std::shared_ptr<const AudioClip> ClipOf(double seconds) {
    std::vector<int16_t> samples(static_cast<std::size_t>(seconds * 8000), 0);
    return AudioClip::FromSamples("tone", 8000, samples);
}

class SoundSourceTest : public ::testing::Test {
protected:
    void SetUp() override { SoundOutput::Install(_engine, &_out); }

    // Declared before the engine and so destroyed after it: the address given to Install stays
    // valid while the engine shuts down.
    SilentOutput _out;
    engine::Engine _engine;
};

TEST_F(SoundSourceTest, PlaysItsClipAtItsVolumeUntilTheClipEnds) {
    SoundSource source;
    source.SetClip(ClipOf(0.5));
    source.SetVolume(0.25f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    _out.Update(0.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.25);
    // The two steps add up to exactly 0.5, the clip's length. Reaching the end counts as ended,
    // and the position falls back to 0 rather than staying at 0.5.
    _out.Update(0.25);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    EXPECT_TRUE(source.Clip());  // the clip stays set after it ends
}

TEST_F(SoundSourceTest, PlayRestartsAPlayingClipAndResumesAPausedOne) {
    SoundSource source;
    source.SetClip(ClipOf(1.0));
    source.Play();
    _out.Update(0.5);
    source.Play();
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    // One voice, not two: the restart replaces the sound under way instead of layering a second
    // one over it.
    EXPECT_EQ(_out.VoiceCount(), 1u);

    _out.Update(0.25);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Half a second passes while paused and must not count, which is why Time is still 0.25 after
    // the resume.
    _out.Update(0.5);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.25);
}

TEST_F(SoundSourceTest, PauseLeavesASourceThatIsNotPlayingAlone) {
    SoundSource stopped;
    stopped.SetClip(ClipOf(0.25));
    stopped.Pause();
    EXPECT_FALSE(stopped.IsPaused());
    stopped.Play();
    _out.Update(0.25);  // ended
    stopped.Pause();
    EXPECT_FALSE(stopped.IsPaused());
    stopped.Play();  // so Play starts it again from the beginning
    EXPECT_TRUE(stopped.IsPlaying());
    EXPECT_DOUBLE_EQ(stopped.Time(), 0.0);
}

TEST_F(SoundSourceTest, ChangingTheClipSilencesTheOldOneAndTheSameClipChangesNothing) {
    auto first = ClipOf(1.0);
    SoundSource source;
    source.SetClip(first);
    source.Play();
    source.SetClip(first);
    EXPECT_TRUE(source.IsPlaying());
    // This clip has the same name, length and samples as the first but is another object, and that
    // is enough to stop the sound.
    source.SetClip(ClipOf(1.0));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(_out.VoiceCount(), 0u);
    source.Play();
    source.SetClip(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();  // no clip: nothing
    EXPECT_EQ(_out.VoiceCount(), 0u);
}

TEST_F(SoundSourceTest, VolumeIsClampedAndReachesTheSoundAtOnce) {
    SoundSource source;
    source.SetClip(ClipOf(1.0));
    source.SetVolume(0.6f);
    source.Play();
    EXPECT_FLOAT_EQ(_out.VolumeOf(_out.LastVoice()), 0.6f);
    struct Case {
        float asked, kept;
    };
    for (Case c : {Case{0.4f, 0.4f}, Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.0f, 0.0f}}) {
        source.SetVolume(c.asked);
        EXPECT_FLOAT_EQ(source.Volume(), c.kept) << c.asked;
        // Read with no Update in between, so the new volume has to reach the running voice inside
        // SetVolume itself.
        EXPECT_FLOAT_EQ(_out.VolumeOf(_out.LastVoice()), c.kept) << c.asked;
    }
}

TEST_F(SoundSourceTest, LoopIsTakenWhenPlayStartsAndStopEndsTheSound) {
    SoundSource source;
    source.SetClip(ClipOf(0.5));
    source.SetLoop(true);
    source.Play();
    source.SetLoop(false);  // the sound under way keeps looping
    _out.Update(0.75);
    EXPECT_TRUE(source.IsPlaying());
    // 0.75 into a clip of 0.5 is one full pass plus 0.25, so Time gives the position within the
    // current pass, not the total played.
    EXPECT_DOUBLE_EQ(source.Time(), 0.25);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.IsPaused());
    source.Play();  // not looping now
    _out.Update(0.5);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, ASourceThatGoesSilencesItsSound) {
    {
        SoundSource source;
        source.SetClip(ClipOf(1.0));
        source.Play();
        EXPECT_EQ(_out.VoiceCount(), 1u);
    }
    // The source was destroyed at the closing brace, and the voice must be gone without a Stop or
    // an Update.
    EXPECT_EQ(_out.VoiceCount(), 0u);
}

}  // namespace
