/*
 * Drives AudioManager over a silent output whose clock the tests move by hand, so playing, ending
 * and looping can be checked without waiting. A request picks a clip by sound number, takes an
 * idle player or adds one to the pool, and sets a volume worked out from the user's setting. A
 * player whose sound has ended stays busy until an engine frame runs its check, which is why the
 * tests move sound time and engine frames separately. Music has a single source of its own. The
 * last test leaves the made-up clips behind and goes through the real assets.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "core/AudioManager.h"
#include "engine/audio/SilentOutput.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "support/LogCapture.h"

namespace {

using BGM = AudioManager::BGM_SOUND;
using FX = AudioManager::FX_SOUND;
using engine::AudioClip;
using engine::SilentOutput;
using engine::SoundOutput;

// A silent clip of the wanted length at 8000 samples a second: 0.5 seconds become 4000 samples. A
// fraction of a sample is cut off.
std::shared_ptr<const AudioClip> ClipOf(const std::string& name, double seconds) {
    std::vector<int16_t> samples(static_cast<std::size_t>(seconds * 8000), 0);
    return AudioClip::FromSamples(name, 8000, samples);
}

constexpr double kFrame = 1.0 / 60.0;

// The holder's object is switched on only once the scene's settings are in place, as scene data
// does, so that creation sees them.
AudioManager* MakeManager(int players, std::vector<AudioManager::Clip> music, std::vector<AudioManager::Clip> effects) {
    engine::GameObject* holder = engine::GameObject::Create("Managers");
    holder->SetActive(false);
    auto* audio = holder->AddComponent<AudioManager>();
    audio->SetNumberOfGameAudioObject(players);
    // The lists were passed by value, so moving them on leaves the caller's vectors as they were.
    audio->SetBGMClipList(std::move(music));
    audio->SetFXClipList(std::move(effects));
    holder->SetActive(true);
    return audio;
}

// A manager with two players made in advance, half-second effects and two-second tracks, and volume
// settings the test can change or take away.
class AudioManagerTest : public ::testing::Test {
protected:
    // The output is installed before the manager exists, so nothing is created without one. The
    // readers capture the fixture and look at its fields when they are called: a test changes the
    // user's setting by assigning _bgmVolume or _fxVolume, with no further call to the manager.
    void SetUp() override {
        SoundOutput::Install(_engine, &_out);
        std::vector<AudioManager::Clip> music, effects;
        // Both lists are as long as their enumerations, so each sound number has a clip.
        for (int i = 0; i < AudioManager::BGMSoundCount; ++i) music.push_back(ClipOf("bgm", 2.0));
        for (int i = 0; i < AudioManager::FXSoundCount; ++i) effects.push_back(ClipOf("fx", 0.5));
        _audio = MakeManager(2, music, effects);
        _audio->SetVolumeReaders([this] { return _bgmVolume; }, [this] { return _fxVolume; });
    }

    // One frame: sound time first, then the engine's frame with the players' checks.
    void Frame(double seconds) {
        // The order matters: a sound that ends in this step is already over when the players are
        // checked, so its player is idle after the same call. The other way round it would stay
        // busy for one more frame.
        _out.Update(seconds);
        _engine.RunFrame(seconds);
    }
    // A frame in which no sound time passes: only the players' checks.
    void Check() { _engine.RunFrame(kFrame); }

    SilentOutput _out;
    // Declared after the output so that it is destroyed before it.
    engine::Engine _engine;
    // An empty optional stands for missing user data, which is not the same as a setting of 0: the
    // one gives full volume, the other silence.
    std::optional<float> _bgmVolume = 0.7f;
    std::optional<float> _fxVolume = 0.7f;
    AudioManager* _audio = nullptr;
};

// One expected row: the effect, and what PlayFXSound multiplies the user's setting by.
struct FactorCase {
    FX sound;
    float factor;
};
// One row for each effect, looked up by its enumerator, so the order of the rows has no meaning. A
// new effect needs a row here, or the size check in the test below fails.
const std::vector<FactorCase> kEffectFactors = {
    {FX::FX_Alarm1, 0.3f},      {FX::FX_BoneSwing1, 1.0f},      {FX::FX_Bullet1Swing, 1.0f},
    {FX::FX_Crush1, 0.7f},      {FX::FX_Damaged1, 0.7f},        {FX::FX_Dead1, 0.7f},
    {FX::FX_GainBullet1, 1.0f}, {FX::FX_GainCoin1, 1.0f},       {FX::FX_GainCollection1, 0.3f},
    {FX::FX_GainItem1, 1.0f},   {FX::FX_Jump1, 1.0f},           {FX::FX_Quake1, 0.6f},
    {FX::FX_PopDown1, 1.0f},    {FX::FX_PopUp1, 1.0f},          {FX::FX_Cliff1, 0.7f},
    {FX::FX_Eat1, 1.0f},        {FX::FX_Bless1, 0.4f},          {FX::FX_ButtonClick1, 0.4f},
    {FX::FX_BuyItem1, 0.4f},    {FX::FX_Congratulation1, 1.0f}, {FX::FX_GameStart, 0.3f},
    {FX::FX_ScoreCount1, 0.3f}, {FX::FX_Doong1, 0.4f},          {FX::FX_Change1, 1.0f},
    {FX::FX_Change2, 0.5f},     {FX::FX_SpringJump1, 0.3f},     {FX::FX_BubbleClash1, 0.3f},
    {FX::FX_Save1, 0.3f},       {FX::FX_Crush2, 1.0f},
};
// The same for music: with the setting at 0.7, BGM_Map2 is expected at 0.7 * 0.2 = 0.14.
const std::vector<std::pair<BGM, float>> kTrackFactors = {
    {BGM::BGM_Title1, 1.0f}, {BGM::BGM_Map1, 0.5f},  {BGM::BGM_Map2, 0.2f},
    {BGM::BGM_Stage1, 0.6f}, {BGM::BGM_Cave1, 0.6f}, {BGM::BGM_Result1, 1.0f},
};

TEST_F(AudioManagerTest, EffectsPlayAtTheSettingTimesTheirFactor) {
    // Stops the test at once when the table and the enumeration differ in length, before a missing
    // effect could go unnoticed.
    ASSERT_EQ(kEffectFactors.size(), static_cast<std::size_t>(AudioManager::FXSoundCount));
    for (float setting : {0.0f, 0.4f, 0.7f, 1.0f}) {
        _fxVolume = setting;
        for (const auto& c : kEffectFactors) {
            GameAudioObject* player = _audio->PlayFXSound(c.sound, false);
            ASSERT_NE(player, nullptr);
            // Volume 0 still takes a player and plays.
            EXPECT_TRUE(player->AudioSource().IsPlaying());
            // The player remembers the sound's number as well as its clip.
            EXPECT_EQ(player->AudioClipIndex(), static_cast<int>(c.sound));
            EXPECT_FLOAT_EQ(player->AudioSource().Volume(), setting * c.factor)
                << AudioManager::SoundName(c.sound) << " at " << setting;
            // The volume is read a second time at the output, from the voice just started, to show
            // that it got past the source. For FX_Crush1 at 0.4 both must give 0.28.
            EXPECT_FLOAT_EQ(_out.VolumeOf(_out.LastVoice()), setting * c.factor);
            // Stopping alone does not free the player; the check after it does. Without that pair
            // the pool would grow with nearly every one of the 116 plays.
            player->StopGameAudioObject();
            Check();
        }
    }
}

TEST_F(AudioManagerTest, TracksPlayAtTheSettingTimesTheirFactorAndLoop) {
    for (float setting : {0.0f, 0.4f, 0.7f, 1.0f}) {
        _bgmVolume = setting;
        for (const auto& [track, factor] : kTrackFactors) {
            // Each request names another track than the one playing, also from the last row to the
            // first of the next round, so it is a real start and not just a volume change.
            _audio->PlayBGMSound(track, true);
            EXPECT_FLOAT_EQ(_audio->BGMSource().Volume(), setting * factor) << AudioManager::SoundName(track);
            EXPECT_TRUE(_audio->BGMSource().IsPlaying());
            EXPECT_TRUE(_audio->BGMSource().Loop());
        }
    }
}

TEST_F(AudioManagerTest, WithoutUserDataEverySoundPlaysAtFullVolumeWithoutFactors) {
    // Two ways to have no user data: no reader at all for the music, and a reader that returns
    // nothing for the effects. Both must lead to the same result.
    _audio->SetVolumeReaders({}, [] { return std::optional<float>(); });
    _audio->PlayBGMSound(BGM::BGM_Map2, true);
    // With its factor this track would be at 0.2, so 1.0 shows that the factor is left out too.
    EXPECT_FLOAT_EQ(_audio->BGMSource().Volume(), 1.0f);
    // Factors of 0.3, 0.7 and 1.0, so a factor applied by mistake would show in the first two.
    for (FX sound : {FX::FX_Alarm1, FX::FX_Crush1, FX::FX_Crush2}) {
        EXPECT_FLOAT_EQ(_audio->PlayFXSound(sound, false)->AudioSource().Volume(), 1.0f);
        EXPECT_FLOAT_EQ(_audio->PlayOnlyOneFXSound(sound, false)->AudioSource().Volume(), 1.0f);
    }
}

TEST_F(AudioManagerTest, AskingForTheTrackAlreadyPlayingOnlyChangesItsVolume) {
    _audio->PlayBGMSound(BGM::BGM_Map1, true);
    // The voice serves as the mark of one start: while LastVoice stays the same, nothing new has
    // been started.
    const auto voice = _out.LastVoice();
    Frame(1.5);
    _bgmVolume = 0.4f;
    _audio->PlayBGMSound(BGM::BGM_Map1, false);
    EXPECT_EQ(_out.LastVoice(), voice);
    EXPECT_DOUBLE_EQ(_audio->BGMSource().Time(), 1.5);
    // The factor still applies to the new setting: 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(_out.VolumeOf(voice), 0.4f * 0.5f);
    EXPECT_TRUE(_audio->BGMSource().Loop());  // the loop flag of the first request stays
    // This takes the sound to 2.5 seconds, past the end of a two-second track, so it can still be
    // playing only because it loops.
    Frame(1.0);
    EXPECT_TRUE(_audio->BGMSource().IsPlaying());

    // Another track starts from its beginning in place of the first.
    _audio->PlayBGMSound(BGM::BGM_Map2, true);
    EXPECT_NE(_out.LastVoice(), voice);
    EXPECT_FALSE(_out.IsPlaying(voice));
    EXPECT_DOUBLE_EQ(_audio->BGMSource().Time(), 0.0);
    // The voice of the first track is given back, not left behind in silence.
    EXPECT_EQ(_out.VoiceCount(), 1u);
}

TEST_F(AudioManagerTest, StopClearsTheClipSoTheSameTrackStartsAgainFromItsBeginning) {
    _audio->PlayBGMSound(BGM::BGM_Stage1, true);
    Frame(1.0);
    _audio->StopBGMSound();
    EXPECT_FALSE(_audio->BGMSource().IsPlaying());
    // This is what sets stopping apart from pausing: with the clip still in place, the next
    // request for this track could be taken for one that is already under way.
    EXPECT_EQ(_audio->BGMSource().Clip(), nullptr);
    EXPECT_EQ(_out.VoiceCount(), 0u);
    _audio->ResumeBGMSound();  // no clip: nothing to resume
    EXPECT_FALSE(_audio->BGMSource().IsPlaying());

    _audio->PlayBGMSound(BGM::BGM_Stage1, true);
    EXPECT_TRUE(_audio->BGMSource().IsPlaying());
    // The first run had reached 1.0, so 0.0 means a fresh start and not a resumed one.
    EXPECT_DOUBLE_EQ(_audio->BGMSource().Time(), 0.0);
}

TEST_F(AudioManagerTest, ThePoolGrowsOnlyWhenEveryPlayerIsBusyAndReusesIdleOnes) {
    ASSERT_EQ(_audio->GameAudioObjectCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_FALSE(_audio->GameAudioObjectAt(i)->CheckGameAudioObjectActive());
    // A frame with the whole pool idle; the players are still handed out in pool order afterwards.
    Check();

    GameAudioObject* first = _audio->PlayFXSound(FX::FX_Jump1, false);
    GameAudioObject* second = _audio->PlayFXSound(FX::FX_GainCoin1, false);
    EXPECT_EQ(first, _audio->GameAudioObjectAt(0));
    EXPECT_EQ(second, _audio->GameAudioObjectAt(1));
    // Both players are busy, so a third is made and added at the end. Earlier players keep their
    // index, which the lines below rely on.
    GameAudioObject* third = _audio->PlayFXSound(FX::FX_Eat1, false);
    ASSERT_EQ(_audio->GameAudioObjectCount(), 3u);
    EXPECT_EQ(third, _audio->GameAudioObjectAt(2));
    EXPECT_TRUE(third->AudioSource().IsPlaying());

    // The sounds have ended, but no player has had its check: all three still count as busy.
    _out.Update(0.5);
    GameAudioObject* fourth = _audio->PlayFXSound(FX::FX_Save1, false);
    ASSERT_EQ(_audio->GameAudioObjectCount(), 4u);
    EXPECT_EQ(fourth, _audio->GameAudioObjectAt(3));

    // After the check the ended ones are idle and the first of them is taken again.
    Check();
    EXPECT_FALSE(first->CheckGameAudioObjectActive());
    // The fourth sound started after the clock was moved, so it has played for no time at all when
    // the check comes.
    EXPECT_TRUE(fourth->CheckGameAudioObjectActive());
    EXPECT_EQ(_audio->PlayFXSound(FX::FX_Crush1, false), first);
    EXPECT_EQ(_audio->PlayFXSound(FX::FX_Crush1, false), second);
    EXPECT_EQ(_audio->PlayFXSound(FX::FX_Crush1, false), third);
    EXPECT_EQ(_audio->GameAudioObjectCount(), 4u);

    // The pool never shrinks; every player is an object of its own under the manager's.
    Frame(0.5);
    // The half-second sounds end in the first of these two frames and their players go idle in it.
    // The second shows that idle players are not removed later either.
    Frame(0.5);
    EXPECT_EQ(_audio->GameAudioObjectCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        GameAudioObject* player = _audio->GameAudioObjectAt(i);
        EXPECT_FALSE(player->CheckGameAudioObjectActive());
        EXPECT_EQ(player->GetGameObject().Parent(), &_audio->GetGameObject());
    }
    // The manager's object has no children besides its players.
    EXPECT_EQ(_audio->GetGameObject().ChildCount(), 4u);
}

TEST_F(AudioManagerTest, AnIndexOutsideASoundListPlaysNothingAndLogsOneError) {
    _audio->PlayBGMSound(BGM::BGM_Title1, true);
    // Kept to show at the end that none of the refused requests touched the music.
    const auto music = _out.LastVoice();
    // Outside the enumerations, and inside them but beyond a clip list the scene gave too short.
    AudioManager& shortLists = *MakeManager(2, {ClipOf("bgm", 2.0)}, {ClipOf("fx", 0.5), ClipOf("fx", 0.5)});
    // The index is a plain int, cast to the enumeration at the call, so that values without an
    // enumerator can be tried as well.
    struct Case {
        AudioManager* audio;
        int index;
    };
    // One past the enumeration, below zero, one past a list of two, and the far end of the
    // enumeration on that same short list.
    for (Case c : {Case{_audio, AudioManager::FXSoundCount}, Case{_audio, -1}, Case{&shortLists, 2},
                   Case{&shortLists, static_cast<int>(FX::FX_Crush2)}}) {
        // A new capture for each case, so the counts below start from zero.
        support::LogCapture errors;
        // Taken before the calls: a refused request must neither make a player nor keep one busy.
        const std::size_t pool = c.audio->GameAudioObjectCount();
        EXPECT_EQ(c.audio->PlayFXSound(static_cast<FX>(c.index), false), nullptr) << c.index;
        EXPECT_EQ(c.audio->PlayOnlyOneFXSound(static_cast<FX>(c.index), false), nullptr) << c.index;
        // One error from each of the two calls above.
        EXPECT_EQ(errors.Errors().size(), 2u) << c.index;
        EXPECT_EQ(c.audio->GameAudioObjectCount(), pool);
        for (std::size_t i = 0; i < pool; ++i) {
            EXPECT_FALSE(c.audio->GameAudioObjectAt(i)->CheckGameAudioObjectActive());
        }
    }
    // The short music list holds one track, so index 1 is the first beyond it.
    for (Case c : {Case{_audio, AudioManager::BGMSoundCount}, Case{_audio, -3}, Case{&shortLists, 1}}) {
        support::LogCapture errors;
        c.audio->PlayBGMSound(static_cast<BGM>(c.index), true);
        EXPECT_EQ(errors.Errors().size(), 1u) << c.index;
    }
    // The music that was playing goes on untouched; nothing else sounds.
    EXPECT_TRUE(_out.IsPlaying(music));
    // The one voice is the title music from the start of the test.
    EXPECT_EQ(_out.VoiceCount(), 1u);
    EXPECT_FALSE(shortLists.BGMSource().IsPlaying());
}

TEST_F(AudioManagerTest, PausingTheMusicHoldsItUntilItIsResumed) {
    _audio->PauseBGMSound();  // nothing playing: nothing to pause
    EXPECT_FALSE(_audio->BGMSource().IsPaused());
    _audio->PlayBGMSound(BGM::BGM_Cave1, true);
    Frame(0.5);
    _audio->PauseBGMSound();
    EXPECT_FALSE(_audio->BGMSource().IsPlaying());
    // A second of sound time passes, yet the position stays at 0.5.
    Frame(1.0);
    EXPECT_DOUBLE_EQ(_audio->BGMSource().Time(), 0.5);
    // Volume changes wait for the music to play.
    _audio->ChangeBGMSoundVolume(0.1f);
    // Still the 0.42 from the start of the track. A paused source does not count as playing, so
    // the 0.1 is dropped, not kept for later.
    EXPECT_FLOAT_EQ(_audio->BGMSource().Volume(), 0.7f * 0.6f);
    _audio->ResumeBGMSound();
    EXPECT_TRUE(_audio->BGMSource().IsPlaying());
    EXPECT_DOUBLE_EQ(_audio->BGMSource().Time(), 0.5);
}

TEST_F(AudioManagerTest, MusicVolumeChangesApplyOnlyWhilePlayingAndKeepASilentSetting) {
    // Called before any track was requested, so there is nothing whose volume could change.
    _audio->ChangeBGMSoundVolume();
    EXPECT_FLOAT_EQ(_audio->BGMSource().Volume(), 1.0f);  // the source's own default, untouched
    _audio->PlayBGMSound(BGM::BGM_Map1, true);
    _audio->ChangeBGMSoundVolume();
    // PlayBGMSound had set 0.7 * 0.5 = 0.35. The call without a value replaces that with the
    // setting itself.
    EXPECT_FLOAT_EQ(_audio->BGMSource().Volume(), 0.7f);  // the plain setting, no factor
    _audio->ChangeBGMSoundVolume(0.25f);
    // A value that is passed in is used as it is, not multiplied by the setting of 0.7.
    EXPECT_FLOAT_EQ(_audio->BGMSource().Volume(), 0.25f);
    // A setting of 0 wins over the value passed in, so music the user has silenced cannot be made
    // audible this way.
    _bgmVolume = 0.0f;
    _audio->ChangeBGMSoundVolume(0.25f);
    EXPECT_FLOAT_EQ(_audio->BGMSource().Volume(), 0.0f);
    // Without user data there is no silence to keep, and the value passed in applies again.
    _bgmVolume.reset();
    _audio->ChangeBGMSoundVolume(0.25f);
    EXPECT_FLOAT_EQ(_audio->BGMSource().Volume(), 0.25f);
}

TEST_F(AudioManagerTest, AnEffectPlayedOnlyOnceRestartsOnItsPlayerInsteadOfTakingAnother) {
    GameAudioObject* player = _audio->PlayOnlyOneFXSound(FX::FX_ScoreCount1, false);
    ASSERT_NE(player, nullptr);
    // PlayFXSound would have used the factor of 0.3 and given 0.21.
    EXPECT_FLOAT_EQ(player->AudioSource().Volume(), 0.7f);  // no per-effect factor here
    // Keeps the second player busy, so the pool is full for the rest of the test.
    _audio->PlayFXSound(FX::FX_Jump1, false);
    // Half of the effect's length: it is still sounding, and its player still busy, when it is
    // asked for again.
    Frame(0.25);
    EXPECT_EQ(_audio->PlayOnlyOneFXSound(FX::FX_ScoreCount1, false), player);
    // Back from 0.25 to the start, on the same player.
    EXPECT_DOUBLE_EQ(player->AudioSource().Time(), 0.0);
    EXPECT_EQ(_audio->GameAudioObjectCount(), 2u);
    // Another effect still goes to a player of its own.
    EXPECT_NE(_audio->PlayOnlyOneFXSound(FX::FX_Doong1, false), player);
    // Both players were busy, so the other effect needed a third.
    EXPECT_EQ(_audio->GameAudioObjectCount(), 3u);
}

TEST_F(AudioManagerTest, StoppingAllEffectsFreesEveryBusyPlayerAtItsNextCheck) {
    // A looping effect would never end by itself, and the paused one below is not playing at the
    // moment. Stopping all must reach both.
    _audio->PlayFXSound(FX::FX_Quake1, true);
    _audio->PlayFXSound(FX::FX_Alarm1, false);
    _audio->GameAudioObjectAt(1)->PauseGameAudioObject();
    _audio->PlayAllFXSoundStop();
    EXPECT_EQ(_out.VoiceCount(), 0u);
    // The sound is gone but the player is not free yet; only the check below makes it available
    // again.
    EXPECT_TRUE(_audio->GameAudioObjectAt(0)->CheckGameAudioObjectActive());
    Check();
    EXPECT_FALSE(_audio->GameAudioObjectAt(0)->CheckGameAudioObjectActive());
    EXPECT_FALSE(_audio->GameAudioObjectAt(1)->CheckGameAudioObjectActive());
}

TEST(AudioManagerClips, EveryTrackAndEffectHasAShortMonoClipInTheAssets) {
    // The folder comes from the environment. Without the variable the test fails here, before a
    // null pointer is used as a path.
    const char* assets = std::getenv("TV_ASSETS_DIR");
    ASSERT_NE(assets, nullptr) << "TV_ASSETS_DIR names the assets folder";
    SilentOutput out;
    // This test has no fixture, so it keeps the order itself: the output first, the engine after
    // it, so that the engine goes first at the end.
    engine::Engine host;
    SoundOutput::Install(host, &out);
    host.SetAssetsRoot(assets);
    AudioManager::RegisterComponentTypes(host.Registry());
    support::LogCapture errors;
    engine::Template player = engine::Template::Find("Sound/GameAudioObject");
    EXPECT_TRUE(player);
    engine::GameObject* holder = engine::GameObject::Create("Managers");
    // Switched off until the template is set, so that the players are made from it.
    holder->SetActive(false);
    AudioManager& audio = *holder->AddComponent<AudioManager>();
    audio.SetGameAudioObjectTemplate(player);
    holder->SetActive(true);
    // Loaded after the holder is switched on: a clip is needed only when a sound is played, not
    // when the players are made.
    EXPECT_TRUE(audio.LoadClipLists(std::filesystem::path(assets)));
    EXPECT_TRUE(errors.Errors().empty());

    // No frame runs in this loop, so no player becomes idle and the pool grows as it goes.
    for (int i = 0; i < AudioManager::FXSoundCount; ++i) {
        GameAudioObject* player = audio.PlayFXSound(static_cast<FX>(i), false);
        ASSERT_NE(player, nullptr);
        const auto& clip = player->AudioSource().Clip();
        ASSERT_NE(clip, nullptr) << i;
        // Ties the number, the name and the loaded clip together: two entries swapped in the list
        // would fail here.
        EXPECT_EQ(clip->Name(), std::string(AudioManager::SoundName(static_cast<FX>(i))));
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->SampleRate(), 22050);
        EXPECT_GT(clip->Length(), 0.0);
        EXPECT_LT(clip->Length(), 1.0) << clip->Name();
    }
    for (int i = 0; i < AudioManager::BGMSoundCount; ++i) {
        audio.PlayBGMSound(static_cast<BGM>(i), true);
        const auto& clip = audio.BGMSource().Clip();
        ASSERT_NE(clip, nullptr) << i;
        EXPECT_EQ(clip->Name(), std::string(AudioManager::SoundName(static_cast<BGM>(i))));
        EXPECT_EQ(clip->Channels(), 1);
        // Tracks are at least two seconds long, effects under one.
        EXPECT_GE(clip->Length(), 2.0) << clip->Name();
    }
}

}  // namespace
