/*
 * Plays music through one source and effects through a pool of GameAudioObject players. A play
 * call turns the enumeration value into an index, fetches the clip from the matching list, works
 * out the volume from the reader and the factor table, and passes both on. Clip lists must be
 * filled, by scene data, the setters or LoadClipLists, before a sound is asked for; Awake makes
 * the first players. The pool holds handles, so loops over it must expect players that have been
 * destroyed.
 */
#include "core/AudioManager.h"

#include <array>
#include <string>
#include <utility>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/FieldContext.h"
#include "engine/platform/Log.h"

namespace {

struct SoundEntry {
    std::string_view name;
    float factor;
};

// Rows must follow the order of BGM_SOUND, since EntryAt uses the enumeration value as the
// position. A row too few would still compile and leave an entry with an empty name and a factor
// of 0, which is silence.
constexpr std::array<SoundEntry, AudioManager::BGMSoundCount> kBGMSounds = {{
    {"BGM_Title1", 1.0f},
    {"BGM_Map1", 0.5f},
    {"BGM_Map2", 0.2f},
    {"BGM_Stage1", 0.6f},
    {"BGM_Cave1", 0.6f},
    {"BGM_Result1", 1.0f},
}};

// The same rule holds for FX_SOUND, reading across each line: FX_Alarm1 is 0, FX_Damaged1 is 4 and
// FX_Crush2 is 28.
constexpr std::array<SoundEntry, AudioManager::FXSoundCount> kFXSounds = {{
    {"FX_Alarm1", 0.3f},          {"FX_BoneSwing1", 1.0f},   {"FX_Bullet1Swing", 1.0f}, {"FX_Crush1", 0.7f},
    {"FX_Damaged1", 0.7f},        {"FX_Dead1", 0.7f},        {"FX_GainBullet1", 1.0f},  {"FX_GainCoin1", 1.0f},
    {"FX_GainCollection1", 0.3f}, {"FX_GainItem1", 1.0f},    {"FX_Jump1", 1.0f},        {"FX_Quake1", 0.6f},
    {"FX_PopDown1", 1.0f},        {"FX_PopUp1", 1.0f},       {"FX_Cliff1", 0.7f},       {"FX_Eat1", 1.0f},
    {"FX_Bless1", 0.4f},          {"FX_ButtonClick1", 0.4f}, {"FX_BuyItem1", 0.4f},     {"FX_Congratulation1", 1.0f},
    {"FX_GameStart", 0.3f},       {"FX_ScoreCount1", 0.3f},  {"FX_Doong1", 0.4f},       {"FX_Change1", 1.0f},
    {"FX_Change2", 0.5f},         {"FX_SpringJump1", 0.3f},  {"FX_BubbleClash1", 0.3f}, {"FX_Save1", 0.3f},
    {"FX_Crush2", 1.0f},
}};

template <std::size_t N>
const SoundEntry* EntryAt(const std::array<SoundEntry, N>& table, int index) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // number.
    return index >= 0 && static_cast<std::size_t>(index) < N ? &table[static_cast<std::size_t>(index)] : nullptr;
}

// The setting times the factor; 1.0, without the factor, while there is no user-data service.
float ScaledVolume(const AudioManager::VolumeReader& reader, float factor) {
    // A missing reader and a reader that gives nothing end the same way. With a setting of 0.5,
    // FX_Crush1 and its factor of 0.7 come out at 0.35.
    std::optional<float> setting = reader ? reader() : std::nullopt;
    return setting ? *setting * factor : 1.0f;
}

// Scene data names the clips of a list by sound name; null leaves a member without a clip.
bool ReadClipList(const engine::Json& value, std::vector<AudioManager::Clip>& clips, engine::FieldContext& context) {
    if (!value.is_array()) return context.Fail("expected an array of sound names");
    clips.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string index = "[";  // built in steps: GCC 12 warns falsely on "[" + std::to_string(i)
        index += std::to_string(i);
        index += ']';
        engine::FieldContext::Part part(context, index);
        if (value[i].is_null()) {
            // The empty clip keeps the place, so later names stay in step with the enumeration: in
            // a list of a name, null and a name, the last one is still index 2.
            clips.emplace_back();
            continue;
        }
        if (!value[i].is_string()) return context.Fail("expected a sound name");
        std::string error;
        clips.push_back(engine::AudioClip::Load(context.Assets(), value[i].get<std::string>(), &error));
        // The list was cleared at the start and is filled as it goes, so after a failure it holds
        // only the part read so far, ending in the empty clip.
        if (!clips.back()) return context.Fail(error);
    }
    return true;
}

// An index counts only when both the enumeration and the scene's clip list have it.
bool InList(int index, int members, std::size_t clips) {
    return index >= 0 && index < members && static_cast<std::size_t>(index) < clips;
}

}  // namespace

void AudioManager::RegisterComponentTypes(engine::ComponentRegistry& registry) {
    registry.Register<GameAudioObject>("GameAudioObject");
    // The two clip lists need functions of their own because the scene holds names while the
    // members hold loaded clips.
    registry.Register<AudioManager>("AudioManager")
        .Field("_gameAudioObject", &AudioManager::_gameAudioObject)
        .Field("_numberOfGameAudioObject", &AudioManager::_numberOfGameAudioObject, 0,
               GameAudioObject::MaxPreparedCount)
        .Field("_bgmClipList",
               [](AudioManager& audio, const engine::Json& value, engine::FieldContext& context) {
                   return ReadClipList(value, audio._bgmClipList, context);
               })
        .Field("_fxClipList", [](AudioManager& audio, const engine::Json& value, engine::FieldContext& context) {
            return ReadClipList(value, audio._fxClipList, context);
        });
}

std::string_view AudioManager::SoundName(BGM_SOUND soundType) {
    const auto* entry = EntryAt(kBGMSounds, static_cast<int>(soundType));
    return entry ? entry->name : std::string_view();
}

std::string_view AudioManager::SoundName(FX_SOUND soundType) {
    const auto* entry = EntryAt(kFXSounds, static_cast<int>(soundType));
    return entry ? entry->name : std::string_view();
}

float AudioManager::VolumeFactor(BGM_SOUND soundType) {
    const auto* entry = EntryAt(kBGMSounds, static_cast<int>(soundType));
    return entry ? entry->factor : 1.0f;
}

float AudioManager::VolumeFactor(FX_SOUND soundType) {
    const auto* entry = EntryAt(kFXSounds, static_cast<int>(soundType));
    return entry ? entry->factor : 1.0f;
}

bool AudioManager::LoadClipLists(const engine::AssetFolders& assets) {
    bool all = true;
    auto load = [&](const auto& table, std::vector<Clip>& clips) {
        clips.clear();
        for (const auto& entry : table) {
            // A clip that fails to load is still added, so that the ones after it keep their
            // indices. Loading comes before the test of `all`, so one failure does not stop the
            // rest from being tried.
            clips.push_back(engine::AudioClip::Load(assets, entry.name));
            all = all && clips.back();
        }
    };
    load(kBGMSounds, _bgmClipList);
    load(kFXSounds, _fxClipList);
    return all;
}

void AudioManager::SetVolumeReaders(VolumeReader bgmSoundVolume, VolumeReader fxSoundVolume) {
    _bgmSoundVolume = std::move(bgmSoundVolume);
    _fxSoundVolume = std::move(fxSoundVolume);
}

void AudioManager::Awake() {
    // Must be set before the loop, since MakeGameAudioObject puts new players under this object. A
    // count of zero or less makes none, and players are then made on demand.
    _thisTransform = &GetGameObject();
    _gameAudioObjectList.clear();
    for (int i = 0; i < _numberOfGameAudioObject; ++i) MakeGameAudioObject();
}

GameAudioObject* AudioManager::MakeGameAudioObject() {
    GameAudioObject* player = nullptr;
    if (_gameAudioObject) {
        engine::GameObject* object = _gameAudioObject.Instantiate(_thisTransform);
        if (object == nullptr) return nullptr;
        player = object->GetComponent<GameAudioObject>();
        // The copy made from the template is already in the scene, so it is destroyed here;
        // otherwise each failed attempt would leave one behind.
        if (player == nullptr) {
            engine::Log::Error("AudioManager: template " + _gameAudioObject.Name() + " has no GameAudioObject");
            engine::Object::Destroy(object);
            return nullptr;
        }
    } else {
        engine::GameObject* object = engine::GameObject::Create("GameAudioObject", _thisTransform);
        if (object == nullptr) return nullptr;
        player = object->AddComponent<GameAudioObject>();
    }
    // The handler is attached before the player is initialised and listed, and it holds a plain
    // pointer to this manager, so the manager must exist for as long as its players raise events.
    player->GameAudioObjectEvent.Subscribe(
        [this](GameAudioObject* gameAudioObject, int state) { GameAudioObjectDelegate(gameAudioObject, state); });
    player->InitSetGameAudioObject();
    _gameAudioObjectList.emplace_back(player);
    return player;
}

// Takes the first idle player in list order. The player is not reserved: the caller must start it
// at once, or the next call may return the same one. Entries for destroyed players are skipped but
// stay in the list.
GameAudioObject* AudioManager::IdleGameAudioObject() {
    for (const auto& handle : _gameAudioObjectList) {
        GameAudioObject* player = handle.Get();
        if (player != nullptr && !player->CheckGameAudioObjectActive()) return player;
    }
    return MakeGameAudioObject();
}

const AudioManager::Clip* AudioManager::FXClip(FX_SOUND soundType) const {
    const int index = static_cast<int>(soundType);
    if (!InList(index, FXSoundCount, _fxClipList.size())) {
        engine::Log::Error("AudioManager: no effect clip at index " + std::to_string(index));
        return nullptr;
    }
    // The pointer leads into the list, so it holds only until the list is changed. It may also
    // point to an empty clip, so a non-null result means the index is valid, not that a sound was
    // loaded.
    return &_fxClipList[static_cast<std::size_t>(index)];
}

GameAudioObject* AudioManager::PlayFXSound(FX_SOUND soundType, bool isLoop) {
    const Clip* clip = FXClip(soundType);
    // The clip is looked up before a player is sought, so an index outside the list never makes
    // the pool grow.
    if (!clip) return nullptr;
    GameAudioObject* player = IdleGameAudioObject();
    if (player == nullptr) return nullptr;
    player->SetGameAudioObject(static_cast<int>(soundType), *clip,
                               ScaledVolume(_fxSoundVolume, VolumeFactor(soundType)), isLoop);
    return player;
}

void AudioManager::PlayBGMSound(BGM_SOUND soundType, bool isLoop) {
    const int index = static_cast<int>(soundType);
    if (!InList(index, BGMSoundCount, _bgmClipList.size())) {
        engine::Log::Error("AudioManager: no music clip at index " + std::to_string(index));
        return;
    }
    const float volume = ScaledVolume(_bgmSoundVolume, VolumeFactor(soundType));
    const Clip& clip = _bgmClipList[static_cast<std::size_t>(index)];
    // The comparison is between pointers to loaded clips, not names. When they match, isLoop is
    // ignored and Play is not called, so a paused track stays paused until ResumeBGMSound.
    if (_bgmSource.Clip() != clip) {
        _bgmSource.SetClip(clip);
        _bgmSource.SetVolume(volume);
        _bgmSource.SetLoop(isLoop);
        _bgmSource.Play();
    } else {
        _bgmSource.SetVolume(volume);
    }
}

void AudioManager::StopBGMSound() {
    _bgmSource.Stop();
    // If the clip were left in place, PlayBGMSound would take the stopped track for the current
    // one and set only its volume, leaving silence.
    _bgmSource.SetClip(nullptr);
}

void AudioManager::GameAudioObjectDelegate(GameAudioObject*, int) {}

GameAudioObject* AudioManager::PlayOnlyOneFXSound(FX_SOUND soundType, bool isLoop) {
    const Clip* clip = FXClip(soundType);
    if (!clip) return nullptr;
    GameAudioObject* player = nullptr;
    // The first busy player with this index is reused. If PlayFXSound has put the same effect on
    // several players, the others play on untouched.
    for (const auto& handle : _gameAudioObjectList) {
        GameAudioObject* candidate = handle.Get();
        if (candidate != nullptr && candidate->CheckGameAudioObjectActive() &&
            candidate->AudioClipIndex() == static_cast<int>(soundType)) {
            player = candidate;
            break;
        }
    }
    if (player == nullptr) player = IdleGameAudioObject();
    if (player == nullptr) return nullptr;
    // A factor of 1.0 leaves the bare setting: at 0.5, FX_Alarm1 plays here at 0.5, but through
    // PlayFXSound at 0.15.
    player->SetOnlyOneGameAudioObject(static_cast<int>(soundType), *clip, ScaledVolume(_fxSoundVolume, 1.0f), isLoop);
    return player;
}

void AudioManager::PlayAllFXSoundStop() {
    for (const auto& handle : _gameAudioObjectList) {
        GameAudioObject* player = handle.Get();
        // Stopped players remain in the pool for later use; idle ones are left alone.
        if (player != nullptr && player->CheckGameAudioObjectActive()) player->StopGameAudioObject();
    }
}

void AudioManager::ChangeBGMSoundVolume() {
    // With a setting of 0.5, BGM_Map2 starts at 0.1 and goes to 0.5 after this call. Asking
    // PlayBGMSound for the same track brings the factor back.
    if (_bgmSource.IsPlaying()) _bgmSource.SetVolume(ScaledVolume(_bgmSoundVolume, 1.0f));
}

void AudioManager::ChangeBGMSoundVolume(float changeVolume) {
    if (!_bgmSource.IsPlaying()) return;
    const float setting = ScaledVolume(_bgmSoundVolume, 1.0f);
    // changeVolume is applied as it stands, not scaled by the setting: 0.3 stays 0.3 at a setting
    // of 0.5. With no user-data service the setting counts as 1.0, so changeVolume applies then
    // too.
    _bgmSource.SetVolume(setting > 0.0f ? changeVolume : setting);
}

void AudioManager::ResumeBGMSound() {
    if (!_bgmSource.IsPlaying()) _bgmSource.Play();
}

void AudioManager::PauseBGMSound() {
    // The clip stays on the source, unlike in StopBGMSound, which is what lets ResumeBGMSound
    // carry on with the same track.
    _bgmSource.Pause();
}
