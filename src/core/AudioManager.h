#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/GameAudioObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Template.h"

namespace engine {
class ComponentRegistry;
}

// The game's music and sound effects, a service on the holder's object for the whole run. One music
// source plays one looping track at a time; effects go to a pool of players, each on a child object
// of the manager's, that grows by one whenever every player is busy and never shrinks. Each sound
// plays at the player's volume setting times a fixed factor of its own.
class AudioManager : public engine::Component {
public:
    // Music tracks; the value is the index into the music clip list.
    enum class BGM_SOUND : int {
        BGM_Title1 = 0,
        BGM_Map1 = 1,
        BGM_Map2 = 2,
        BGM_Stage1 = 3,
        BGM_Cave1 = 4,
        BGM_Result1 = 5,
    };
    // Effects; the value is the index into the effect clip list.
    enum class FX_SOUND : int {
        FX_Alarm1 = 0,
        FX_BoneSwing1 = 1,
        FX_Bullet1Swing = 2,
        FX_Crush1 = 3,
        FX_Damaged1 = 4,
        FX_Dead1 = 5,
        FX_GainBullet1 = 6,
        FX_GainCoin1 = 7,
        FX_GainCollection1 = 8,
        FX_GainItem1 = 9,
        FX_Jump1 = 10,
        FX_Quake1 = 11,
        FX_PopDown1 = 12,
        FX_PopUp1 = 13,
        FX_Cliff1 = 14,
        FX_Eat1 = 15,
        FX_Bless1 = 16,
        FX_ButtonClick1 = 17,
        FX_BuyItem1 = 18,
        FX_Congratulation1 = 19,
        FX_GameStart = 20,
        FX_ScoreCount1 = 21,
        FX_Doong1 = 22,
        FX_Change1 = 23,
        FX_Change2 = 24,
        FX_SpringJump1 = 25,
        FX_BubbleClash1 = 26,
        FX_Save1 = 27,
        FX_Crush2 = 28,
    };
    static constexpr int BGMSoundCount = 6;
    static constexpr int FXSoundCount = 29;

    // Reads one volume setting (0.0 to 1.0) from the user data; nothing while that service is absent.
    using VolumeReader = std::function<std::optional<float>()>;
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Lets scene data make both components: an "AudioManager" sets "_gameAudioObject" (the player
    // template), "_numberOfGameAudioObject", and "_bgmClipList" and "_fxClipList" (arrays of sound
    // names, loaded from the assets' sounds folder, in the order of the enumerations).
    static void RegisterComponentTypes(engine::ComponentRegistry& registry);

    // The member's name, which is also the name of its clip in the assets' sounds folder; empty
    // outside the list.
    static std::string_view SoundName(BGM_SOUND soundType);
    static std::string_view SoundName(FX_SOUND soundType);
    // The fixed factor each sound's volume is multiplied by; 1.0 outside the list.
    static float VolumeFactor(BGM_SOUND soundType);
    static float VolumeFactor(FX_SOUND soundType);

    // What the scene gives: the player template and the number of players made in advance (both
    // read at creation), and a clip for every member of both lists. Without a template a player is
    // a plain object carrying a GameAudioObject.
    void SetGameAudioObjectTemplate(engine::Template gameAudioObject) { _gameAudioObject = std::move(gameAudioObject); }
    void SetNumberOfGameAudioObject(int count) { _numberOfGameAudioObject = count; }
    void SetBGMClipList(std::vector<Clip> clips) { _bgmClipList = std::move(clips); }
    void SetFXClipList(std::vector<Clip> clips) { _fxClipList = std::move(clips); }
    // Fills both clip lists from "sounds/<member name>.wav" of the asset folders. A clip that cannot be loaded
    // logs one error and stays empty; gives whether every clip loaded.
    bool LoadClipLists(const engine::AssetFolders& assets);
    // Where the music and effects volumes come from; an empty reader stands for no user-data service.
    void SetVolumeReaders(VolumeReader bgmSoundVolume, VolumeReader fxSoundVolume);

    // Plays an effect on the first idle player, making one when all are busy, and gives that player.
    // An effect outside the clip list plays nothing, logs one error and gives nullptr. The player
    // stays busy until its check in the frame after the sound ends.
    GameAudioObject* PlayFXSound(FX_SOUND soundType, bool isLoop);
    // Starts a track from its beginning; the track already on the music source only takes the new
    // volume and goes on where it is. A track outside the clip list changes nothing and logs one error.
    void PlayBGMSound(BGM_SOUND soundType, bool isLoop);
    // Stops the music and clears its clip, so that any track asked for next starts from its beginning.
    void StopBGMSound();
    // The handler of every player's event; nothing to do.
    void GameAudioObjectDelegate(GameAudioObject* gameAudioObject, int state);

    // Plays an effect at most once at a time: a busy player already given it restarts it. The plain
    // effects volume, without the effect's factor.
    GameAudioObject* PlayOnlyOneFXSound(FX_SOUND soundType, bool isLoop);
    // Stops the sound of every busy player.
    void PlayAllFXSoundStop();
    // While music plays: the plain music volume, without the track's factor.
    void ChangeBGMSoundVolume();
    // While music plays: changeVolume, unless the music volume setting is 0, which then stays.
    void ChangeBGMSoundVolume(float changeVolume);
    // Plays the music source when it is not playing: a paused track goes on.
    void ResumeBGMSound();
    // Holds the music where it is, when it is playing.
    void PauseBGMSound();

    std::size_t GameAudioObjectCount() const { return _gameAudioObjectList.size(); }
    // Null for a player whose object has been destroyed.
    GameAudioObject* GameAudioObjectAt(std::size_t index) const { return _gameAudioObjectList.at(index).Get(); }
    const engine::SoundSource& BGMSource() const { return _bgmSource; }

protected:
    // Creation: makes the players given by SetNumberOfGameAudioObject, idle, under this object.
    void Awake() override;

private:
    // Null when no player can be made: no running scene, or a template without a GameAudioObject.
    GameAudioObject* MakeGameAudioObject();
    GameAudioObject* IdleGameAudioObject();
    // The clip of an effect, or nothing (after one logged error) when it is outside the list.
    const Clip* FXClip(FX_SOUND soundType) const;

    engine::GameObject* _thisTransform = nullptr;
    engine::Template _gameAudioObject;
    int _numberOfGameAudioObject = 8;
    std::vector<engine::Handle<GameAudioObject>> _gameAudioObjectList;
    std::vector<Clip> _bgmClipList;
    engine::SoundSource _bgmSource;
    std::vector<Clip> _fxClipList;
    VolumeReader _bgmSoundVolume;
    VolumeReader _fxSoundVolume;
};
