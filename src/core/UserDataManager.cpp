#include "core/UserDataManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/Constant.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"

namespace {

constexpr std::string_view LanguageKey = "LangueCode";
constexpr std::string_view MusicVolumeKey = "BGMVOLUME";
constexpr std::string_view EffectsVolumeKey = "FXVOLUME";
constexpr std::string_view DefaultVolumeStep = "2";

// Volumes of the steps "0" to "3"; the same constants are compared when a step is read back.
constexpr std::array<float, 4> StepVolumes = {0.0f, 0.4f, 0.7f, 1.0f};

constexpr int CoinItem = 2;
constexpr int BulletItemOffset = 1000;
constexpr int LostBulletsOnStalePause = 10;

int ClampToInt(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The first record whose key holds the value; const lists give const records. Keys compare in
// cipher space, so the scan deciphers nothing.
template <typename List, typename Key>
auto FindByKey(List& list, Key key, const HeldInt& value) -> decltype(&list.front()) {
    for (auto& record : list) {
        if ((record.*key).SameValue(value)) return &record;
    }
    return nullptr;
}
template <typename List, typename Key>
auto FindByKey(List& list, Key key, int value) -> decltype(&list.front()) {
    return FindByKey(list, key, HeldInt(value));
}

template <typename Record>
Record LookUp(const std::vector<Record>& list, HeldInt Record::*key, int value) {
    const Record* found = FindByKey(list, key, value);
    return found ? *found : Record{};
}

// Replaces the first record with the same key in place, or appends.
template <typename Record>
void WriteByKey(std::vector<Record>& list, HeldInt Record::*key, const Record& record) {
    if (Record* found = FindByKey(list, key, record.*key)) {
        *found = record;
    } else {
        list.push_back(record);
    }
}

template <typename Record>
Record CurrentSelected(const std::vector<Record>& list) {
    for (const Record& record : list) {
        if (record.IsSelect) return record;
    }
    return Record{};
}

// Characters and both weapon kinds share select, purchase and upgrade.
template <typename Record>
bool SelectOwned(std::vector<Record>& list, int indexNumber) {
    const Record* found = FindByKey(list, &Record::IndexNumber, indexNumber);
    if (!found || !found->IsPurchase) return false;
    const HeldInt wanted = indexNumber;
    for (Record& record : list) record.IsSelect = record.IndexNumber.SameValue(wanted);
    return true;
}

template <typename Record>
int Purchase(std::vector<Record>& list, int indexNumber) {
    Record* found = FindByKey(list, &Record::IndexNumber, indexNumber);
    if (!found) return 99;
    if (found->IsPurchase) return 0;
    found->IsPurchase = true;
    return 1;
}

template <typename Record>
int Upgrade(std::vector<Record>& list, int indexNumber) {
    Record* found = FindByKey(list, &Record::IndexNumber, indexNumber);
    if (!found) return 99;
    if (!found->IsPurchase) return 2;
    if (found->Level >= UserDataManager::MaxLevel) return 0;
    found->Level = found->Level + 1;
    return 1;
}

template <typename Weapon>
Weapon MakeWeapon(int indexNumber, bool isPurchase, bool isSelect, int level) {
    Weapon weapon;
    weapon.IndexNumber = indexNumber;
    weapon.IsPurchase = isPurchase;
    weapon.IsSelect = isSelect;
    weapon.Level = level;
    return weapon;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void AddOnce(std::vector<int>& list, int value) {
    if (!Contains(list, value)) list.push_back(value);
}

template <typename T>
UserDataManager::SharedList<T> NewList() {
    return std::make_shared<std::vector<T>>();
}

template <typename T>
UserDataManager::SharedList<T> ListOrEmpty(const UserDataManager::SharedList<T>& list) {
    return list ? list : NewList<T>();
}

}  // namespace

void UserDataManager::RecordInfo::InitRecordInfo(int userBestScore, float userAchievementRate,
                                                 float userBestClearTime) {
    UserBestScore = userBestScore;
    UserAchievementRate = userAchievementRate;
    UserClearBestTime = userBestClearTime;
}

UserDataManager::UserDataManager()
    : _characterList(NewList<GameCharacter>()),
      _blowWeaponList(NewList<BlowWeapon>()),
      _bulletWeaponList(NewList<BulletWeapon>()),
      _gameItemList(NewList<GameItem>()),
      _stagePlayInfoList(NewList<StagePlayInfo>()),
      _stageSpecialCollectionsInfoList(NewList<int>()) {
    AppVersionInfo = "1.00.00";
    MapSelectSceneData = 0;
}

void UserDataManager::Awake() {
    InitializeSetLangueCode();
    InitializeSetBGMSoundVolume();
    InitializeSetFXSoundVolume();
}

// ---- settings ----

void UserDataManager::InitializeSetLangueCode() {
    std::string stored = engine::Platform::Settings().GetString(LanguageKey);
    // A code the texts do not know would blank every text, so it is chosen again.
    if (!stored.empty() && IsKnownLanguageCode(stored)) {
        LanguageCode = stored;
        return;
    }
    SaveLangueCode(LanguageOfDevice());
}

void UserDataManager::InitializeSetBGMSoundVolume() {
    std::string step = engine::Platform::Settings().GetString(MusicVolumeKey);
    if (step.empty()) {
        SaveBGMSoundVolume(DefaultVolumeStep);
        return;
    }
    BGMSoundVolume = VolumeOfStep(step);
}

void UserDataManager::InitializeSetFXSoundVolume() {
    std::string step = engine::Platform::Settings().GetString(EffectsVolumeKey);
    if (step.empty()) {
        SaveFXSoundVolume(DefaultVolumeStep);
        return;
    }
    FXSoundVolume = VolumeOfStep(step);
}

void UserDataManager::SaveLangueCode(std::string_view langueCode) {
    WriteSetting(LanguageKey, langueCode);
    LanguageCode = std::string(langueCode);
}

void UserDataManager::SaveBGMSoundVolume(std::string_view bgmSoundVolume) {
    WriteSetting(MusicVolumeKey, bgmSoundVolume);
    BGMSoundVolume = VolumeOfStep(bgmSoundVolume);
}

void UserDataManager::SaveFXSoundVolume(std::string_view fxSoundVolume) {
    WriteSetting(EffectsVolumeKey, fxSoundVolume);
    FXSoundVolume = VolumeOfStep(fxSoundVolume);
}

std::optional<std::string> UserDataManager::GetBGMSoundVolumeType() const {
    return StepOfVolume(BGMSoundVolume);
}

std::optional<std::string> UserDataManager::GetFXSoundVolumeType() const {
    return StepOfVolume(FXSoundVolume);
}

void UserDataManager::ClearAllList() {
    _characterList->clear();
    _blowWeaponList->clear();
    _bulletWeaponList->clear();
    _gameItemList->clear();
    _stagePlayInfoList->clear();
    _stageSpecialCollectionsInfoList->clear();
}

void UserDataManager::WriteSetting(std::string_view key, std::string_view value) {
    engine::SettingsStore& settings = engine::Platform::Settings();
    if (!settings.SetString(key, value)) {
        engine::Log::Error("Could not store the setting " + std::string(key) + ": " + settings.LastFailure());
    }
}

float UserDataManager::VolumeOfStep(std::string_view step) {
    if (step == "0") return StepVolumes[0];
    if (step == "1") return StepVolumes[1];
    if (step == "2") return StepVolumes[2];
    return StepVolumes[3];
}

std::optional<std::string> UserDataManager::StepOfVolume(float volume) {
    for (size_t step = 0; step < StepVolumes.size(); ++step) {
        if (volume == StepVolumes[step]) return std::to_string(step);
    }
    return std::nullopt;
}

std::string UserDataManager::LanguageOfDevice() {
    return engine::Platform::ThisDevice().SystemLanguage() == "Korean" ? "Ko" : "En";
}

bool UserDataManager::IsKnownLanguageCode(std::string_view code) {
    return std::find(Constant::LanguageCodes.begin(), Constant::LanguageCodes.end(), code) !=
           Constant::LanguageCodes.end();
}

// ---- characters ----

std::vector<UserDataManager::GameCharacter>& UserDataManager::GetGameCharacterList() {
    return *_characterList;
}

UserDataManager::GameCharacter UserDataManager::GetCurrentGameCharacter() const {
    return CurrentSelected(*_characterList);
}

UserDataManager::GameCharacter UserDataManager::GetGameCharacter(int indexNumber) const {
    return LookUp(*_characterList, &GameCharacter::IndexNumber, indexNumber);
}

void UserDataManager::SetGameCharacter(const GameCharacter& gc) {
    WriteByKey(*_characterList, &GameCharacter::IndexNumber, gc);
}

void UserDataManager::SetGameCharacter(int indexNumber, bool isPurchase, bool isSelect, int level,
                                       int equippedBlowWeaponIndexNumber, int equippedBulletWeaponIndexNumber) {
    GameCharacter gc;
    gc.IndexNumber = indexNumber;
    gc.IsPurchase = isPurchase;
    gc.IsSelect = isSelect;
    gc.Level = level;
    gc.EquippedBlowWeaponIndexNumber = equippedBlowWeaponIndexNumber;
    gc.EquippedBulletWeaponIndexNumber = equippedBulletWeaponIndexNumber;
    SetGameCharacter(gc);
}

bool UserDataManager::SetSelectGameCharacter(int indexNumber) {
    return SelectOwned(*_characterList, indexNumber);
}

int UserDataManager::SetPurchaseGameCharacter(int indexNumber) {
    return Purchase(*_characterList, indexNumber);
}

int UserDataManager::SetUpgradeGameCharacterLevel(int indexNumber) {
    return Upgrade(*_characterList, indexNumber);
}

namespace {

int FitWeapon(std::vector<UserDataManager::GameCharacter>& list, int indexNumber,
              HeldInt UserDataManager::GameCharacter::*slot, int weaponIndexNumber) {
    UserDataManager::GameCharacter* found = FindByKey(list, &UserDataManager::GameCharacter::IndexNumber, indexNumber);
    if (!found) return 99;
    if (!found->IsPurchase) return 2;
    if (!found->IsSelect) return 3;
    if ((found->*slot).Get() == weaponIndexNumber) return 0;
    found->*slot = weaponIndexNumber;
    return 1;
}

}  // namespace

int UserDataManager::ChangeBlowWeaponGameCharacter(int indexNumber, int equippedBlowWeaponIndexNumber) {
    return FitWeapon(*_characterList, indexNumber, &GameCharacter::EquippedBlowWeaponIndexNumber,
                     equippedBlowWeaponIndexNumber);
}

int UserDataManager::ChangeBulletWeaponGameCharacter(int indexNumber, int equippedBulletWeaponIndexNumber) {
    return FitWeapon(*_characterList, indexNumber, &GameCharacter::EquippedBulletWeaponIndexNumber,
                     equippedBulletWeaponIndexNumber);
}

// ---- blow weapons ----

std::vector<UserDataManager::BlowWeapon>& UserDataManager::GetBlowWeaponList() {
    return *_blowWeaponList;
}

UserDataManager::BlowWeapon UserDataManager::GetCurrentBlowWeapon() const {
    return CurrentSelected(*_blowWeaponList);
}

UserDataManager::BlowWeapon UserDataManager::GetBlowWeapon(int indexNumber) const {
    return LookUp(*_blowWeaponList, &BlowWeapon::IndexNumber, indexNumber);
}

void UserDataManager::SetBlowWeapon(const BlowWeapon& bw) {
    WriteByKey(*_blowWeaponList, &BlowWeapon::IndexNumber, bw);
}

void UserDataManager::SetBlowWeapon(int indexNumber, bool isPurchase, bool isSelect, int level) {
    SetBlowWeapon(MakeWeapon<BlowWeapon>(indexNumber, isPurchase, isSelect, level));
}

bool UserDataManager::SetSelectBlowWeapon(int indexNumber) {
    return SelectOwned(*_blowWeaponList, indexNumber);
}

int UserDataManager::SetPurchaseBlowWeapon(int indexNumber) {
    return Purchase(*_blowWeaponList, indexNumber);
}

int UserDataManager::SetUpgradeBlowWeaponLevel(int indexNumber) {
    return Upgrade(*_blowWeaponList, indexNumber);
}

// ---- bullet weapons ----

std::vector<UserDataManager::BulletWeapon>& UserDataManager::GetBulletWeaponList() {
    return *_bulletWeaponList;
}

UserDataManager::BulletWeapon UserDataManager::GetCurrentBulletWeapon() const {
    return CurrentSelected(*_bulletWeaponList);
}

UserDataManager::BulletWeapon UserDataManager::GetBulletWeapon(int indexNumber) const {
    return LookUp(*_bulletWeaponList, &BulletWeapon::IndexNumber, indexNumber);
}

void UserDataManager::SetBulletWeapon(const BulletWeapon& bw) {
    WriteByKey(*_bulletWeaponList, &BulletWeapon::IndexNumber, bw);
}

void UserDataManager::SetBulletWeapon(int indexNumber, bool isPurchase, bool isSelect, int level) {
    SetBulletWeapon(MakeWeapon<BulletWeapon>(indexNumber, isPurchase, isSelect, level));
}

bool UserDataManager::SetSelectBulletWeapon(int indexNumber) {
    return SelectOwned(*_bulletWeaponList, indexNumber);
}

int UserDataManager::SetPurchaseBulletWeapon(int indexNumber) {
    return Purchase(*_bulletWeaponList, indexNumber);
}

int UserDataManager::SetUpgradeBulletWeaponLevel(int indexNumber) {
    return Upgrade(*_bulletWeaponList, indexNumber);
}

// ---- items ----

std::vector<UserDataManager::GameItem>& UserDataManager::GetGameItemList() {
    return *_gameItemList;
}

UserDataManager::GameItem* UserDataManager::FindItem(int itemName) {
    return FindByKey(*_gameItemList, &GameItem::ItemType, itemName);
}

const UserDataManager::GameItem* UserDataManager::FindItem(int itemName) const {
    return FindByKey(std::as_const(*_gameItemList), &GameItem::ItemType, itemName);
}

UserDataManager::GameItem UserDataManager::GetGameItem(int itemName) const {
    const GameItem* found = FindItem(itemName);
    return found ? *found : GameItem{};
}

void UserDataManager::SetGameItem(const GameItem& gi) {
    GameItem item = gi;
    if (item.ItemCount < 0) item.ItemCount = 0;
    WriteByKey(*_gameItemList, &GameItem::ItemType, item);
}

void UserDataManager::SetGameItem(int itemName, int itemCount) {
    GameItem item;
    item.ItemType = itemName;
    item.ItemCount = itemCount;
    SetGameItem(item);
}

int UserDataManager::CheckPurchaseGameItem(int itemName, int /*itemPurchaseCount*/) const {
    return FindItem(itemName) ? 1 : 99;
}

int UserDataManager::SetPurchaseGameItem(int itemName, int itemPurchaseCount) {
    return SetGainGameItem(itemName, itemPurchaseCount);
}

int UserDataManager::SetGainGameItem(int itemName, int itemGainCount) {
    GameItem* item = FindItem(itemName);
    if (!item) return 99;
    if (itemGainCount < 0) return 0;
    item->ItemCount = ClampToInt(static_cast<long long>(item->ItemCount) + itemGainCount);
    return 1;
}

int UserDataManager::CheckUseGameItem(int itemName, int itemUseCount) const {
    const GameItem* item = FindItem(itemName);
    if (!item) return 99;
    if (itemUseCount < 0) return 0;
    const int count = item->ItemCount;
    if (count <= 0) return 0;
    if (count < itemUseCount) return 2;
    return 1;
}

int UserDataManager::SetUseGameItem(int itemName, int itemUseCount) {
    const int result = CheckUseGameItem(itemName, itemUseCount);
    if (result == 1) {
        GameItem* item = FindItem(itemName);
        item->ItemCount = item->ItemCount - itemUseCount;
    }
    return result;
}

int UserDataManager::GetGameItemCount(int itemName) const {
    const GameItem* item = FindItem(itemName);
    return item ? item->ItemCount.Get() : -1;
}

bool UserDataManager::IsBulletItem(int itemName) {
    return itemName >= FirstBulletItem && itemName <= LastBulletItem;
}

// Only a real ammunition item gets a stock from the play, so a play without a bullet weapon (item
// 1000) or a pause record without its keys (item 0) adds no record.
void UserDataManager::StoreBulletItem(int itemName, int itemCount) {
    if (IsBulletItem(itemName)) SetGameItem(itemName, itemCount);
}

// ---- stage records ----

std::vector<UserDataManager::StagePlayInfo>& UserDataManager::GetStagePlayInfoList() {
    return *_stagePlayInfoList;
}

UserDataManager::StagePlayInfo* UserDataManager::FindStage(int stageLevel) {
    return FindByKey(*_stagePlayInfoList, &StagePlayInfo::StageLevel, stageLevel);
}

UserDataManager::StagePlayInfo UserDataManager::GetStagePlayInfo(int stageLevel) const {
    return LookUp(*_stagePlayInfoList, &StagePlayInfo::StageLevel, stageLevel);
}

bool UserDataManager::CheckExistStagePlayInfo(int stageLevel) const {
    return FindByKey(std::as_const(*_stagePlayInfoList), &StagePlayInfo::StageLevel, stageLevel) != nullptr;
}

void UserDataManager::SetStagePlayInfo(const StagePlayInfo& spi) {
    // Every stored stage record has a stage number and both of its lists.
    if (spi.StageLevel < 1) return;
    StagePlayInfo record = spi;
    record.StageMissionDataList = ListOrEmpty(record.StageMissionDataList);
    record.StageCollectionsInfoList = ListOrEmpty(record.StageCollectionsInfoList);
    WriteByKey(*_stagePlayInfoList, &StagePlayInfo::StageLevel, record);
}

void UserDataManager::SetStagePlayInfo(int stageLevel, bool isCompleteStage,
                                       SharedList<StageMissionData> stageMissionDataList,
                                       SharedList<int> stageCollectionsInfoList, const RecordInfo& userRecordInfo) {
    StagePlayInfo spi;
    spi.StageLevel = stageLevel;
    spi.IsCompleteStage = isCompleteStage;
    spi.StageMissionDataList = std::move(stageMissionDataList);
    spi.StageCollectionsInfoList = std::move(stageCollectionsInfoList);
    spi.UserRecordInfo = userRecordInfo;
    SetStagePlayInfo(spi);
}

void UserDataManager::CreateStagePlayInfo(int stageLevel) {
    RecordInfo best;
    best.InitRecordInfo(0, 0.0f, 0.0f);
    SetStagePlayInfo(stageLevel, false, NewList<StageMissionData>(), NewList<int>(), best);
}

void UserDataManager::SetCompleteStage(int stageLevel) {
    if (StagePlayInfo* stage = FindStage(stageLevel)) stage->IsCompleteStage = true;
}

bool UserDataManager::CheckCompleteStage(int stageLevel) const {
    return GetStagePlayInfo(stageLevel).IsCompleteStage;
}

// ---- missions ----

int UserDataManager::SetStageMissionDataList(int stageLevel, int stageMissionDataIndexNumber,
                                             bool stageMissionDataIsCumulative, int stageMissionDataMissionType,
                                             int stageMissionDataMissionCondition, int stageMissionDataCompensationType,
                                             int stageMissionDataCompensationNumber,
                                             int stageMissionDataCumulativeNumber, bool stageMissionDataIsAttain) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage || !stage->StageMissionDataList) return 99;
    StageMissionData mission;
    mission.IndexNumber = stageMissionDataIndexNumber;
    mission.IsCumulative = stageMissionDataIsCumulative;
    mission.MissionType = stageMissionDataMissionType;
    mission.MissionCondition = stageMissionDataMissionCondition;
    mission.CompensationType = stageMissionDataCompensationType;
    mission.CompensationNumber = stageMissionDataCompensationNumber;
    mission.CumulativeNumber = stageMissionDataCumulativeNumber;
    mission.IsAttain = stageMissionDataIsAttain;
    stage->StageMissionDataList->clear();
    stage->StageMissionDataList->push_back(mission);
    return 1;
}

UserDataManager::StageMissionData UserDataManager::GetStageMissionData(int stageLevel) const {
    StagePlayInfo stage = GetStagePlayInfo(stageLevel);
    if (!stage.StageMissionDataList || stage.StageMissionDataList->empty()) return StageMissionData{};
    return stage.StageMissionDataList->front();
}

int UserDataManager::UpdateStageMissionData(int stageLevel, int updateValue) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage || !stage->StageMissionDataList || stage->StageMissionDataList->empty()) return 99;
    StageMissionData& mission = stage->StageMissionDataList->front();
    if (mission.IndexNumber == 0) return 0;
    mission.CumulativeNumber = ClampToInt(static_cast<long long>(mission.CumulativeNumber) + updateValue);
    mission.IsAttain = mission.CumulativeNumber >= mission.MissionCondition;
    return 1;
}

int UserDataManager::RetryStageMissionData(int stageLevel) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage || !stage->StageMissionDataList || stage->StageMissionDataList->empty()) return 99;
    StageMissionData& mission = stage->StageMissionDataList->front();
    if (mission.IndexNumber == 0) return 0;
    mission.CumulativeNumber = 0;
    mission.IsAttain = false;
    return 1;
}

// ---- collections ----

int UserDataManager::SetStageCollectionsInfoList(int stageLevel, int stageCollectionsInfoIndexNumber) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage || !stage->StageCollectionsInfoList) return 99;
    if (Contains(*stage->StageCollectionsInfoList, stageCollectionsInfoIndexNumber)) return 0;
    stage->StageCollectionsInfoList->push_back(stageCollectionsInfoIndexNumber);
    return 1;
}

int UserDataManager::AllRedoStageCollectionsInfoList(int stageLevel) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage || !stage->StageCollectionsInfoList) return 99;
    stage->StageCollectionsInfoList->clear();
    return 1;
}

int UserDataManager::SetStageSpecialCollectionsInfoList(int stageSpecialCollectionsInfoListIndexNumber) {
    if (Contains(*_stageSpecialCollectionsInfoList, stageSpecialCollectionsInfoListIndexNumber)) return 0;
    _stageSpecialCollectionsInfoList->push_back(stageSpecialCollectionsInfoListIndexNumber);
    return 1;
}

int UserDataManager::RedoStageSpecialCollectionsInfoList(int stageSpecialCollectionsInfoListIndexNumber) {
    auto& list = *_stageSpecialCollectionsInfoList;
    auto found = std::find(list.begin(), list.end(), stageSpecialCollectionsInfoListIndexNumber);
    if (found == list.end()) return 0;
    list.erase(found);
    return 1;
}

// ---- best results ----

int UserDataManager::SetRecordInfoUserBestScoreData(int stageLevel, int userBestScore) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage) return 99;
    RecordInfo& best = stage->UserRecordInfo;
    if (best.UserBestScore >= userBestScore) return 0;
    best.UserBestScore = userBestScore;
    return 1;
}

namespace {

// A higher rate takes its time with it; an equal rate only improves the time.
bool ApplyRateRule(UserDataManager::RecordInfo& best, float rate, float time) {
    const float storedRate = best.UserAchievementRate;
    if (rate > storedRate) {
        best.UserAchievementRate = rate;
        best.UserClearBestTime = time;
        return true;
    }
    if (rate == storedRate && time < best.UserClearBestTime) {
        best.UserClearBestTime = time;
        return true;
    }
    return false;
}

}  // namespace

int UserDataManager::SetRecordInfoUserAchievementRateData(int stageLevel, float userAchievementRate,
                                                          float userClearBestTime) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage) return 99;
    return ApplyRateRule(stage->UserRecordInfo, userAchievementRate, userClearBestTime) ? 1 : 0;
}

int UserDataManager::SetRecordInfoData(int stageLevel, int userBestScore, float userAchievementRate,
                                       float userClearBestTime) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage) return 99;
    RecordInfo& best = stage->UserRecordInfo;
    bool changed = false;
    if (best.UserBestScore < userBestScore) {
        best.UserBestScore = userBestScore;
        changed = true;
    }
    changed = ApplyRateRule(best, userAchievementRate, userClearBestTime) || changed;
    return changed ? 1 : 0;
}

void UserDataManager::RedoRecordInfoData(int stageLevel) {
    if (StagePlayInfo* stage = FindStage(stageLevel)) stage->UserRecordInfo.InitRecordInfo(0, 0.0f, 0.0f);
}

// ---- play values ----

void UserDataManager::ReadyGamePlayData() {
    GamePlayReviveCount = 0;
    GamePlayCharacterHealthGauge = CharacterHealthGauge.Get();
    GamePlayCoinItemIndex = CoinItem;
    GamePlayCoinItemCount = 0;
    GamePlayBulletWeaponIndex = GetCurrentBulletWeapon().IndexNumber.Get();
    GamePlayBulletItemIndex = ClampToInt(static_cast<long long>(GamePlayBulletWeaponIndex) + BulletItemOffset);
    GamePlayBulletItemCount = GetGameItemCount(GamePlayBulletItemIndex);
    GamePlayScore = 0;
    GamePlayClearTime = 0.0f;
    InitGamePlayCollections(SelectStageLevel);
    InitGamePlaySpecialCollections();
    InitGamePlayKeyCollections();
    GameStageAchievementElementCount = 0;
}

void UserDataManager::InitGamePlayCollections(int stageLevel) {
    _gamePlayCollectionsInfoList.clear();
    _acquiredCollectionsInfoList.clear();
    StagePlayInfo stage = GetStagePlayInfo(stageLevel);
    if (!stage.StageCollectionsInfoList) return;
    for (int number : *stage.StageCollectionsInfoList) SetAcquiredCollections(number);
}

void UserDataManager::InitGamePlaySpecialCollections() {
    _gamePlaySpecialCollectionsInfoList.clear();
    for (int number : *_stageSpecialCollectionsInfoList) SetGamePlaySpecialCollections(number);
}

void UserDataManager::InitGamePlayKeyCollections() {
    _gamePlayKeyCollectionsInfoList.clear();
}

void UserDataManager::GameOverSaveData() {
    CharacterHealthGauge = GamePlayCharacterHealthGauge.Get();
    SetGainGameItem(GamePlayCoinItemIndex, GamePlayCoinItemCount);
    StoreBulletItem(GamePlayBulletItemIndex, GamePlayBulletItemCount);
}

void UserDataManager::GameSuccessSaveData() {
    GameOverSaveData();
    const int stageLevel = SelectStageLevel;
    for (int number : _gamePlayCollectionsInfoList) SetStageCollectionsInfoList(stageLevel, number);
    for (int number : _gamePlaySpecialCollectionsInfoList) SetStageSpecialCollectionsInfoList(number);
}

void UserDataManager::SetGamePlayCollections(int collectionIndexNumber) {
    AddOnce(_gamePlayCollectionsInfoList, collectionIndexNumber);
}

bool UserDataManager::CheckGamePlayCollections(int collectionIndexNumber) const {
    return Contains(_gamePlayCollectionsInfoList, collectionIndexNumber);
}

void UserDataManager::SetAcquiredCollections(int collectionIndexNumber) {
    AddOnce(_acquiredCollectionsInfoList, collectionIndexNumber);
}

bool UserDataManager::CheckAcquiredCollections(int collectionIndexNumber) const {
    return Contains(_acquiredCollectionsInfoList, collectionIndexNumber);
}

void UserDataManager::SetGamePlaySpecialCollections(int specialCollectionIndexNumber) {
    AddOnce(_gamePlaySpecialCollectionsInfoList, specialCollectionIndexNumber);
}

bool UserDataManager::CheckGamePlaySpecialCollections(int specialCollectionIndexNumber) const {
    return Contains(_gamePlaySpecialCollectionsInfoList, specialCollectionIndexNumber);
}

void UserDataManager::SetGamePlayKeyCollections(int keyCollectionIndexNumber) {
    AddOnce(_gamePlayKeyCollectionsInfoList, keyCollectionIndexNumber);
}

bool UserDataManager::CheckGamePlayKeyCollections(int keyCollectionIndexNumber) const {
    return Contains(_gamePlayKeyCollectionsInfoList, keyCollectionIndexNumber);
}

void UserDataManager::RemoveGamePlayKeyCollections(int keyCollectionIndexNumber) {
    auto& keys = _gamePlayKeyCollectionsInfoList;
    auto found = std::find(keys.begin(), keys.end(), keyCollectionIndexNumber);
    if (found != keys.end()) keys.erase(found);
}

// ---- synchronised clock ----

long long UserDataManager::DeviceUtcSeconds() {
    // Whole seconds since 1970, truncated toward zero.
    auto sinceEpoch = engine::Platform::UtcClock().UtcNow().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

void UserDataManager::SetServerTime(std::string_view timeString) {
    int serverSeconds = 0;
    if (!timeString.empty()) {
        const char* first = timeString.data();
        const char* last = first + timeString.size();
        auto [end, error] = std::from_chars(first, last, serverSeconds);
        // Text that is not a whole 32-bit decimal number gives nothing to synchronise to.
        if (error != std::errc() || end != last) return;
    }
    ServerTimeToLocalTimeGap = ClampToInt(static_cast<long long>(serverSeconds) - DeviceUtcSeconds());
}

int UserDataManager::GetSyncServerTime() const {
    return ClampToInt(DeviceUtcSeconds() + ServerTimeToLocalTimeGap.Get());
}

// ---- pause record ----

UserDataManager::PauseUserDataStruct UserDataManager::GetPauseUserDataStruct() const {
    PauseUserDataStruct pause;
    pause.IsGameCorrectDone = IsGameCorrectDone.Get();
    pause.GameCorrectDoneSyncTime = GameCorrectDoneSyncTime.Get();
    pause.GamePlayCharacterHealthGauge = GamePlayCharacterHealthGauge.Get();
    pause.GamePlayBulletItemIndex = GamePlayBulletItemIndex.Get();
    pause.GamePlayBulletItemCount = GamePlayBulletItemCount.Get();
    return pause;
}

void UserDataManager::SetPauseUserDataStruct(const PauseUserDataStruct& pauseUserDataStruct) {
    const PauseUserDataStruct& pause = pauseUserDataStruct;
    const int bulletItem = pause.GamePlayBulletItemIndex;
    if (GameCorrectDoneSyncTime == pause.GameCorrectDoneSyncTime) {
        // The record belongs to the saved play: resume where the application was left.
        CharacterHealthGauge = pause.GamePlayCharacterHealthGauge.Get();
        StoreBulletItem(bulletItem, pause.GamePlayBulletItemCount);
        return;
    }
    CharacterHealthGauge = 0.0f;
    if (!IsBulletItem(bulletItem)) return;
    const long long remaining = static_cast<long long>(GetGameItemCount(bulletItem)) - LostBulletsOnStalePause;
    SetGameItem(bulletItem, remaining > 0 ? static_cast<int>(remaining) : 0);
}

// ---- save record and starter data ----

UserDataManager::UserDataStruct UserDataManager::GetUserDataStruct() const {
    UserDataStruct record;
    record.DeviceUniqueIdentifier = DeviceUniqueIdentifier;
    record.VersionInfo = VersionInfo.Get();
    record.IsNoAds = IsNoAds.Get();
    record.NumberOfInterstitialAds = NumberOfInterstitialAds.Get();
    record.IsThanksReward = IsThanksReward.Get();
    record.IsGameCorrectDone = IsGameCorrectDone.Get();
    record.GameCorrectDoneSyncTime = GameCorrectDoneSyncTime.Get();
    record.HealingPotionItemRechargeNextTime = HealingPotionItemRechargeNextTime.Get();
    record.SelectStageLevel = SelectStageLevel.Get();
    record.LastStageLevel = LastStageLevel.Get();
    record.IsLastStage = IsLastStage.Get();
    record.CharacterHealthGauge = CharacterHealthGauge.Get();
    record.CharacterList = _characterList;
    record.BlowWeaponList = _blowWeaponList;
    record.BulletWeaponList = _bulletWeaponList;
    record.GameItemList = _gameItemList;
    record.StagePlayInfoList = _stagePlayInfoList;
    record.StageSpecialCollectionsInfoList = _stageSpecialCollectionsInfoList;
    return record;
}

void UserDataManager::SetUserDataStruct(const UserDataStruct& userDataStruct) {
    const UserDataStruct& record = userDataStruct;
    DeviceUniqueIdentifier = record.DeviceUniqueIdentifier;
    VersionInfo = record.VersionInfo.Get();
    IsNoAds = record.IsNoAds.Get();
    NumberOfInterstitialAds = record.NumberOfInterstitialAds.Get();
    IsThanksReward = record.IsThanksReward.Get();
    IsGameCorrectDone = record.IsGameCorrectDone.Get();
    GameCorrectDoneSyncTime = record.GameCorrectDoneSyncTime.Get();
    HealingPotionItemRechargeNextTime = record.HealingPotionItemRechargeNextTime.Get();
    SelectStageLevel = record.SelectStageLevel.Get();
    LastStageLevel = record.LastStageLevel.Get();
    IsLastStage = record.IsLastStage.Get();
    CharacterHealthGauge = record.CharacterHealthGauge.Get();
    // A list missing from the file becomes an empty one, so nothing meets an absent list.
    _characterList = ListOrEmpty(record.CharacterList);
    _blowWeaponList = ListOrEmpty(record.BlowWeaponList);
    _bulletWeaponList = ListOrEmpty(record.BulletWeaponList);
    _gameItemList = ListOrEmpty(record.GameItemList);
    _stagePlayInfoList = ListOrEmpty(record.StagePlayInfoList);
    _stageSpecialCollectionsInfoList = ListOrEmpty(record.StageSpecialCollectionsInfoList);
    for (StagePlayInfo& stage : *_stagePlayInfoList) {
        stage.StageMissionDataList = ListOrEmpty(stage.StageMissionDataList);
        stage.StageCollectionsInfoList = ListOrEmpty(stage.StageCollectionsInfoList);
    }
}

void UserDataManager::MakeUserData() {
    DeviceUniqueIdentifier = engine::Platform::ThisDevice().UniqueIdentifier();
    VersionInfo = 1;
    IsNoAds = false;
    NumberOfInterstitialAds = 0;
    IsThanksReward = true;
    IsGameCorrectDone = true;
    GameCorrectDoneSyncTime = 0;
    SelectStageLevel = 1;
    LastStageLevel = 1;
    IsLastStage = false;

    SetGameCharacter(1001, true, true, 1, 3001, 4001);
    SetGameCharacter(1002, false, false, 1, 3002, 4002);
    SetBlowWeapon(3001, true, true, 1);
    SetBlowWeapon(3002, false, false, 1);
    SetBulletWeapon(4001, true, true, 1);
    SetBulletWeapon(4002, false, false, 1);

    SetSelectGameCharacter(1001);
    SetSelectBlowWeapon(GetCurrentGameCharacter().EquippedBlowWeaponIndexNumber);
    SetSelectBulletWeapon(GetCurrentGameCharacter().EquippedBulletWeaponIndexNumber);

    for (auto [item, count] : std::array<std::pair<int, int>, 9>{
             {{1, 0}, {2, 0}, {5001, 10}, {8001, 0}, {8101, 0}, {8102, 0}, {8103, 0}, {8901, 0}, {8801, 3}}}) {
        SetGameItem(item, count);
    }

    HealingPotionItemRechargeNextTime = 0;
    SelectStageLevel = 1;

    CreateStagePlayInfo(1);
    SetStageMissionDataList(1, 7015001, false, 701, 1, 2, 10, 0, false);

    CharacterHealthGauge = 100.0f;
}
