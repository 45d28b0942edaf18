/*
 * Checks the sound output that plays nothing but keeps time. Start returns a voice number, Update
 * moves the voices forward by the seconds it is given, and the other calls look a voice up by its
 * number. No real clock is involved, so positions and endings can be checked exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/SilentOutput.h"

namespace {

using engine::AudioClip;
using engine::SilentOutput;

// Quarter seconds add up exactly, so the ends fall on known frames.
std::shared_ptr<const AudioClip> ClipOf(double seconds) {
    // At 8000 samples a second, a quarter second is exactly 2000 samples, so no length is lost to
    // rounding.
    std::vector<int16_t> samples(static_cast<std::size_t>(seconds * 8000), 0);
    return AudioClip::FromSamples("tone", 8000, samples);
}

TEST(SilentOutput, AVoicePlaysForItsLengthThenEnds) {
    SilentOutput out;
    auto voice = out.Start(ClipOf(1.0), 0.5f, false);
    ASSERT_NE(voice, 0u);
    for (int frame = 1; frame <= 3; ++frame) {
        out.Update(0.25);
        EXPECT_TRUE(out.IsPlaying(voice)) << frame;
        EXPECT_DOUBLE_EQ(out.Position(voice), 0.25 * frame);
    }
    // The fourth quarter brings the position to 1.0, the clip's length. Reaching the end is enough
    // to finish, and the voice is dropped in that same update.
    out.Update(0.25);
    EXPECT_FALSE(out.IsPlaying(voice));
    EXPECT_EQ(out.VoiceCount(), 0u);
    // A voice that is gone reports position 0, not its last one.
    EXPECT_DOUBLE_EQ(out.Position(voice), 0.0);
}

TEST(SilentOutput, ALoopingVoiceWrapsAroundAndNeverEnds) {
    SilentOutput out;
    auto voice = out.Start(ClipOf(1.0), 1.0f, true);
    for (int frame = 0; frame < 9; ++frame) out.Update(0.25);
    EXPECT_TRUE(out.IsPlaying(voice));
    // 9 x 0.25 = 2.25 seconds, which is two full rounds of the clip and 0.25 into the third.
    EXPECT_DOUBLE_EQ(out.Position(voice), 0.25);
}

TEST(SilentOutput, PausedVoicesKeepTheirPlaceAndStoppedOnesAreGone) {
    SilentOutput out;
    auto paused = out.Start(ClipOf(1.0), 1.0f, false);
    auto stopped = out.Start(ClipOf(1.0), 1.0f, false);
    out.Update(0.5);
    out.Pause(paused);
    out.Stop(stopped);
    // Two seconds pass, longer than the whole clip, so a paused voice that still moved would have
    // ended.
    for (int frame = 0; frame < 8; ++frame) out.Update(0.25);
    EXPECT_FALSE(out.IsPlaying(paused));
    EXPECT_TRUE(out.IsPaused(paused));
    EXPECT_DOUBLE_EQ(out.Position(paused), 0.5);
    EXPECT_FALSE(out.IsPlaying(stopped));
    EXPECT_FALSE(out.IsPaused(stopped));

    out.Resume(paused);
    // Continues from 0.5 to 0.75, still inside the clip; the next update reaches 1.0 and ends it.
    out.Update(0.25);
    EXPECT_TRUE(out.IsPlaying(paused));
    out.Update(0.25);
    EXPECT_FALSE(out.IsPlaying(paused));
}

TEST(SilentOutput, VoiceNumbersAreNeverReused) {
    SilentOutput first;
    SilentOutput second;
    auto a = first.Start(ClipOf(0.25), 1.0f, false);
    first.Stop(a);
    auto b = first.Start(ClipOf(0.25), 1.0f, false);
    // Numbers differ even between two outputs, so one kept from another output cannot match a
    // voice here.
    auto c = second.Start(ClipOf(0.25), 0.3f, false);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // A stale number changes nothing.
    first.SetVolume(a, 0.1f);
    // Had the second voice taken over the first one's number, this would stop it.
    first.Stop(a);
    EXPECT_TRUE(first.IsPlaying(b));
    EXPECT_FLOAT_EQ(first.VolumeOf(b), 1.0f);
    EXPECT_FLOAT_EQ(second.VolumeOf(c), 0.3f);
}

TEST(SilentOutput, NothingToPlayGivesNoVoice) {
    SilentOutput out;
    // 0 is the number that means no voice, so real voices never get it.
    EXPECT_EQ(out.Start(nullptr, 1.0f, false), 0u);
    // A clip of no length ends at the first frame, or stays at its start when looping.
    auto once = out.Start(ClipOf(0.0), 1.0f, false);
    auto looping = out.Start(ClipOf(0.0), 1.0f, true);
    out.Update(0.25);
    EXPECT_FALSE(out.IsPlaying(once));
    EXPECT_TRUE(out.IsPlaying(looping));
    // A length of 0 leaves nothing to wrap around, so the position has to stay at 0 instead of
    // coming from a division by the length.
    EXPECT_DOUBLE_EQ(out.Position(looping), 0.0);
}

}  // namespace
