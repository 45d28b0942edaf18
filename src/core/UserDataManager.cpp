// Construction, the creation step, and the save record with the starter data of a new player.
#include "core/UserDataManager.h"

#include <array>
#include <utility>

#include "core/UserDataLists.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

using UserDataLists::ListOrEmpty;
using UserDataLists::NewList;

// All six lists exist from construction, since functions such as ClearAllList dereference them
// without a null test. SetUserDataStruct keeps the same rule when it swaps the lists.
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

// Loads the device settings only. The player's progress comes separately, from SetUserDataStruct
// or MakeUserData.
void UserDataManager::Awake() {
    InitializeSetLangueCode();
    InitializeSetBGMSoundVolume();
    InitializeSetFXSoundVolume();
}

// Empties the lists in place, so a record taken earlier from GetUserDataStruct loses its entries
// too, because it shares them. Single values and the collections of the play in progress stay as
// they are.
void UserDataManager::ClearAllList() {
    _characterList->clear();
    _blowWeaponList->clear();
    _bulletWeaponList->clear();
    _gameItemList->clear();
    _stagePlayInfoList->clear();
    _stageSpecialCollectionsInfoList->clear();
}

// Single values are copied, but the lists are shared. A list change made after this call therefore
// shows in the returned record, while a later change to, say, LastStageLevel does not.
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

// Takes over the record's lists without copying their entries, so the caller's record and the
// manager then work on the same objects. A value added to the save record must be copied both here
// and in GetUserDataStruct, or it is lost on one of the two trips.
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
    // Stage records carry lists of their own, which can be null as well. The loop goes by
    // reference so that the replacements land in the stored records; as the list is shared, the
    // caller's record sees them too.
    for (StagePlayInfo& stage : *_stagePlayInfoList) {
        stage.StageMissionDataList = ListOrEmpty(stage.StageMissionDataList);
        stage.StageCollectionsInfoList = ListOrEmpty(stage.StageCollectionsInfoList);
    }
}

// Sets the starting values and then builds the records in order of dependence: characters and
// weapons, the selections, the items, the first stage and its mission. ClearAllList is not called
// here, so a caller who wants no earlier entries has to empty the lists first.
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

    // The arguments are number, owned, selected, level, blow weapon and bullet weapon. Character
    // 1001 starts owned and selected with weapons 3001 and 4001; 1002 starts neither owned nor
    // selected. The weapon numbers must match the rows added below.
    SetGameCharacter(1001, true, true, 1, 3001, 4001);
    SetGameCharacter(1002, false, false, 1, 3002, 4002);
    SetBlowWeapon(3001, true, true, 1);
    SetBlowWeapon(3002, false, false, 1);
    SetBulletWeapon(4001, true, true, 1);
    SetBulletWeapon(4002, false, false, 1);

    // The character is selected before the weapons because the next two lines take their numbers
    // from the current character. The row for 1001 names 3001 and 4001.
    SetSelectGameCharacter(1001);
    SetSelectBlowWeapon(GetCurrentGameCharacter().EquippedBlowWeaponIndexNumber);
    SetSelectBulletWeapon(GetCurrentGameCharacter().EquippedBulletWeaponIndexNumber);

    // Each pair is an item number and its starting count. Item 5001 is the ammunition of weapon
    // 4001 and starts at 10; 8801 starts at 3. The zero entries matter too: they give the item a
    // record, where an absent item would count as -1.
    for (auto [item, count] : std::array<std::pair<int, int>, 9>{
             {{1, 0}, {2, 0}, {5001, 10}, {8001, 0}, {8101, 0}, {8102, 0}, {8103, 0}, {8901, 0}, {8801, 3}}}) {
        SetGameItem(item, count);
    }

    HealingPotionItemRechargeNextTime = 0;
    SelectStageLevel = 1;

    // The stage record comes first because the mission is stored inside it.
    CreateStagePlayInfo(1);
    SetStageMissionDataList(1, 7015001, false, 701, 1, 2, 10, 0, false);

    CharacterHealthGauge = 100.0f;
}
