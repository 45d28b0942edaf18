/*
 * Tests a player that holds one sound effect at a time and counts as busy from taking it until a
 * frame notices that the sound is over. Two clocks drive it: SilentOutput::Update moves the sound
 * on, and Engine::RunFrame runs the check that frees the player, switches its object off and
 * raises its event. The tests move these clocks together or apart to reach the state in between,
 * where the sound has ended but the player is still busy. The fixture records the events and
 * starts with an idle player.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameAudioObject.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/audio/SilentOutput.h"

namespace {

using engine::AudioClip;
using engine::SilentOutput;
using engine::SoundOutput;

constexpr double kFrame = 1.0 / 60.0;

// Silence at 8000 samples a second: 0.5 seconds makes 4000 samples. Only the length matters to the
// tests.
std::shared_ptr<const AudioClip> ClipOf(double seconds) {
    std::vector<int16_t> samples(static_cast<std::size_t>(seconds * 8000), 0);
    return AudioClip::FromSamples("fx", 8000, samples);
}

class GameAudioObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundOutput::Install(_engine, &_out);
        _player = engine::GameObject::Create("GameAudioObject")->AddComponent<GameAudioObject>();
        _player->GameAudioObjectEvent.Subscribe([this](GameAudioObject* sender, int state) {
            _events.push_back({sender, state});
        });
        // Leaves the player idle with its object off. The handler is already subscribed, and the
        // first test expects no event from this call.
        _player->InitSetGameAudioObject();
    }

    // The output moves first, so a sound that ends within this step is already over when the same
    // frame's check looks at it.
    void Frame(double seconds) {
        _out.Update(seconds);
        _engine.RunFrame(seconds);
    }
    // Runs the check without moving the sound on.
    void Check() { _engine.RunFrame(kFrame); }

    // Declared before the engine, which is given its address, so that it is destroyed after the
    // engine.
    SilentOutput _out;
    engine::Engine _engine;
    GameAudioObject* _player = nullptr;
    std::vector<std::pair<GameAudioObject*, int>> _events;
    std::shared_ptr<const AudioClip> _short = ClipOf(0.5);
    std::shared_ptr<const AudioClip> _long = ClipOf(1.0);
};

TEST_F(GameAudioObjectTest, IsBusyFromItsEffectUntilTheCheckAfterTheSoundEnds) {
    EXPECT_FALSE(_player->CheckGameAudioObjectActive());
    EXPECT_FALSE(_player->GetGameObject().ActiveSelf());
    _player->SetGameAudioObject(7, _short, 0.3f, false);
    EXPECT_TRUE(_player->CheckGameAudioObjectActive());
    EXPECT_TRUE(_player->GetGameObject().ActiveSelf());
    EXPECT_EQ(_player->AudioClipIndex(), 7);
    EXPECT_EQ(_player->AudioSource().Clip(), _short);
    EXPECT_FLOAT_EQ(_player->AudioSource().Volume(), 0.3f);
    EXPECT_FALSE(_player->AudioSource().Loop());

    // Half of the 0.5 second clip; the bare output update below plays the other half.
    Frame(0.25);
    EXPECT_TRUE(_player->CheckGameAudioObjectActive());
    _out.Update(0.25);  // the sound is over, the check has not come yet
    EXPECT_TRUE(_player->CheckGameAudioObjectActive());
    EXPECT_TRUE(_events.empty());
    Check();
    EXPECT_FALSE(_player->CheckGameAudioObjectActive());
    ASSERT_EQ(_events.size(), 1u);
    EXPECT_EQ(_events[0].first, _player);
    EXPECT_EQ(_events[0].second, 0);
    Check();  // an idle player's object is off: no further check
    EXPECT_EQ(_events.size(), 1u);
}

TEST_F(GameAudioObjectTest, ABusyPlayerIgnoresANewEffect) {
    _player->SetGameAudioObject(1, _short, 0.3f, false);
    Frame(0.25);
    _player->SetGameAudioObject(2, _long, 0.9f, true);
    EXPECT_EQ(_player->AudioClipIndex(), 1);
    EXPECT_EQ(_player->AudioSource().Clip(), _short);
    // The position is still 0.25, so the refused call did not restart the first effect either.
    EXPECT_DOUBLE_EQ(_player->AudioSource().Time(), 0.25);
}

TEST_F(GameAudioObjectTest, PlayingOnlyOneRestartsASoundingEffectOrTakesTheNewOne) {
    // Idle: takes the effect.
    _player->SetOnlyOneGameAudioObject(3, _long, 0.5f, false);
    EXPECT_TRUE(_player->CheckGameAudioObjectActive());
    EXPECT_EQ(_player->AudioClipIndex(), 3);
    Frame(0.5);
    // Busy and sounding: starts again from the beginning; clip, loop and volume stay.
    _player->SetOnlyOneGameAudioObject(4, _short, 0.9f, true);
    EXPECT_EQ(_player->AudioClipIndex(), 3);
    EXPECT_EQ(_player->AudioSource().Clip(), _long);
    EXPECT_FLOAT_EQ(_player->AudioSource().Volume(), 0.5f);
    EXPECT_DOUBLE_EQ(_player->AudioSource().Time(), 0.0);
    // The restart reuses the voice; a second one would sound the effect twice.
    EXPECT_EQ(_out.VoiceCount(), 1u);
    // Busy but over (before its check): takes the new effect.
    _out.Update(1.0);
    // The restart put the 1.0 second clip back to 0, so it took a full second to end. No frame has
    // run since, so the player is still busy, and it is the silent source that lets the new effect
    // in.
    _player->SetOnlyOneGameAudioObject(4, _short, 0.9f, true);
    EXPECT_EQ(_player->AudioClipIndex(), 4);
    EXPECT_EQ(_player->AudioSource().Clip(), _short);
    EXPECT_FLOAT_EQ(_player->AudioSource().Volume(), 0.9f);
    EXPECT_TRUE(_player->AudioSource().Loop());
    EXPECT_TRUE(_player->AudioSource().IsPlaying());
}

TEST_F(GameAudioObjectTest, APausedPlayerStaysBusyUntilResumedAndFinished) {
    _player->SetGameAudioObject(5, _short, 1.0f, false);
    Frame(0.25);
    _player->PauseGameAudioObject();
    EXPECT_TRUE(_player->AudioSource().IsPaused());
    // Longer than what is left of the clip. The position must stay at 0.25, and the check must not
    // take a paused source for a finished one.
    Frame(1.0);
    EXPECT_TRUE(_player->CheckGameAudioObjectActive());
    _player->ChangeGameAudioObjectVolume(0.2f);  // only while sounding
    EXPECT_FLOAT_EQ(_player->AudioSource().Volume(), 1.0f);
    _player->ResumeGameAudioObject();
    EXPECT_DOUBLE_EQ(_player->AudioSource().Time(), 0.25);
    _player->ChangeGameAudioObjectVolume(0.2f);
    EXPECT_FLOAT_EQ(_player->AudioSource().Volume(), 0.2f);
    // Plays the remaining 0.25 seconds, and the frame in the same step frees the player.
    Frame(0.25);
    EXPECT_FALSE(_player->CheckGameAudioObjectActive());
}

TEST_F(GameAudioObjectTest, StopFreesThePlayerAtItsNextCheckAndAPlayerSwitchedOffIsSilent) {
    _player->SetGameAudioObject(5, _long, 1.0f, true);
    // Stopping silences the source at once but leaves the player busy; the next frame's check
    // frees it, as after a sound that ran out.
    _player->StopGameAudioObject();
    EXPECT_FALSE(_player->AudioSource().IsPlaying());
    EXPECT_TRUE(_player->CheckGameAudioObjectActive());
    Check();
    EXPECT_FALSE(_player->CheckGameAudioObjectActive());
    _player->ResumeGameAudioObject();  // idle: its object is off
    EXPECT_FALSE(_player->AudioSource().IsPlaying());

    // Switching a sounding player's object off, or that of the object above it, silences it.
    _player->SetGameAudioObject(5, _long, 1.0f, true);
    // Resetting a sounding player frees it without waiting for a check, so it can take the next
    // effect straight away.
    _player->InitSetGameAudioObject();
    EXPECT_EQ(_out.VoiceCount(), 0u);
    engine::GameObject* manager = engine::GameObject::Create("Manager");
    _player->GetGameObject().SetParent(manager);
    _player->SetGameAudioObject(5, _long, 1.0f, true);
    manager->SetActive(false);
    EXPECT_EQ(_out.VoiceCount(), 0u);
    // The player still holds the effect that its parent silenced, and a busy player ignores a new
    // one. Without the reset, the call below would be refused for that reason and would show
    // nothing about the parent.
    _player->StopGameAudioObject();
    _player->InitSetGameAudioObject();
    _player->SetGameAudioObject(6, _long, 1.0f, true);  // under an object that is off: no sound
    EXPECT_EQ(_out.VoiceCount(), 0u);
}

TEST_F(GameAudioObjectTest, TheEventHasOneHandlerThatSubscribingReplaces) {
    int replaced = 0;
    // Takes the place of the fixture's handler, which is why _events stays empty below.
    _player->GameAudioObjectEvent.Subscribe([&](GameAudioObject*, int) { ++replaced; });
    _player->SetGameAudioObject(1, _short, 1.0f, false);
    Frame(0.5);
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(_events.empty());
    // With no handler left the player must still free itself when its effect ends; the count stays
    // at 1.
    _player->GameAudioObjectEvent.Clear();
    _player->SetGameAudioObject(1, _short, 1.0f, false);
    Frame(0.5);
    EXPECT_FALSE(_player->CheckGameAudioObjectActive());
    EXPECT_EQ(replaced, 1);
}

}  // namespace
