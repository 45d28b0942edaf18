/*
 * Holds one player's state as fields and shared lists, and defines the record types that carry it
 * to and from JSON. The constructor makes empty lists, Awake reads the device settings, and
 * MakeUserData or SetUserDataStruct then fills in the progress. GetUserDataStruct makes the return
 * trip, copying single values and handing out the same list objects. The volumes, the language and
 * the values of the play in progress stay out of that save record; a smaller pause record carries
 * a few of the play values.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Held.h"
#include "core/JsonForm.h"
#include "engine/kernel/Component.h"

// The player's data: progress, characters, weapons, item stocks, stage records, the three device
// settings and the values of the play in progress. Records are values: a record read from a list is
// a copy and a change counts only once it is written back. List fields inside records are shared, so
// every copy of a record sees the same list. It lives on the service holder's object for the whole run.
//
// Operations answer with codes: 1 done, 0 nothing to do, 2 not owned or fewer than asked, 3 not the
// selected character, 99 no record; -1 is the count of an absent item. Nothing here saves by itself.
class UserDataManager : public engine::Component {
public:
    // Copying one copies the pointer, not the entries. A default-made one is null, which is why
    // the manager creates its lists on construction and replaces null ones on load.
    template <typename T>
    using SharedList = std::shared_ptr<std::vector<T>>;

    // One character the game knows about, owned or not: the starter data also stores a character
    // with IsPurchase false. Having a record is therefore no proof of ownership.
    struct GameCharacter {
        // The key of the record. UserDataLists::FindByKey compares such held numbers directly,
        // without deciphering every record it passes.
        HeldInt IndexNumber;
        HeldBool IsPurchase;
        HeldBool IsSelect;
        HeldInt Level;
        // This and the next field name weapons by their IndexNumber in the two weapon lists. They
        // are plain numbers, not links, so nothing in the record itself ensures that the weapon
        // exists.
        HeldInt EquippedBlowWeaponIndexNumber;
        HeldInt EquippedBulletWeaponIndexNumber;

        // Ties each JSON name to its member. The quoted names belong to the saved form: a member
        // can be renamed freely, but a changed string no longer matches text that is already
        // written. A new member needs a line here to be carried at all.
        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("IndexNumber", &GameCharacter::IndexNumber),
                JsonForm::Field("IsPurchase", &GameCharacter::IsPurchase),
                JsonForm::Field("IsSelect", &GameCharacter::IsSelect), JsonForm::Field("Level", &GameCharacter::Level),
                JsonForm::Field("EquippedBlowWeaponIndexNumber", &GameCharacter::EquippedBlowWeaponIndexNumber),
                JsonForm::Field("EquippedBulletWeaponIndexNumber", &GameCharacter::EquippedBulletWeaponIndexNumber));
        }
    };

    // Blow and bullet weapons are kept alike; the kind keeps them apart as types.
    template <int Kind>
    struct OwnedWeapon {
        // Unique within its own kind. The starter data numbers blow weapons from 3001 and bullet
        // weapons from 4001, and characters refer to them by these numbers.
        HeldInt IndexNumber;
        HeldBool IsPurchase;
        // Kept apart from the character's equipped weapon number. MakeUserData brings the two into
        // line by selecting the weapons that the current character names, and code that changes
        // one has to think of the other.
        HeldBool IsSelect;
        HeldInt Level;

        // Both weapon kinds share this one description, so a change here alters the saved form of
        // both lists.
        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("IndexNumber", &OwnedWeapon::IndexNumber),
                                    JsonForm::Field("IsPurchase", &OwnedWeapon::IsPurchase),
                                    JsonForm::Field("IsSelect", &OwnedWeapon::IsSelect),
                                    JsonForm::Field("Level", &OwnedWeapon::Level));
        }
    };
    using BlowWeapon = OwnedWeapon<0>;
    using BulletWeapon = OwnedWeapon<1>;

    // The stock of one item. A record with count 0 and no record at all are different states: the
    // first counts as 0, the second as -1.
    struct GameItem {
        // The item number, and the key of the list. It takes values such as ReviveItem or a bullet
        // item number, so it identifies the item itself and not a category.
        HeldInt ItemType;
        HeldInt ItemCount;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("ItemType", &GameItem::ItemType),
                                    JsonForm::Field("ItemCount", &GameItem::ItemCount));
        }
    };

    // The mission of one stage, with its reward and progress. The members stand in the order in
    // which SetStageMissionDataList takes them after the stage level. The starter mission fills
    // them as 7015001, false, 701, 1, 2, 10, 0, false: not cumulative, condition 1, compensation
    // type 2, compensation number 10, no progress, not attained.
    struct StageMissionData {
        HeldInt IndexNumber;
        HeldBool IsCumulative;
        HeldInt MissionType;
        HeldInt MissionCondition;
        HeldInt CompensationType;
        HeldInt CompensationNumber;
        // The progress stored so far, separate from MissionCondition. The starter mission has 0
        // here against a condition of 1.
        HeldInt CumulativeNumber;
        HeldBool IsAttain;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("IndexNumber", &StageMissionData::IndexNumber),
                                    JsonForm::Field("IsCumulative", &StageMissionData::IsCumulative),
                                    JsonForm::Field("MissionType", &StageMissionData::MissionType),
                                    JsonForm::Field("MissionCondition", &StageMissionData::MissionCondition),
                                    JsonForm::Field("CompensationType", &StageMissionData::CompensationType),
                                    JsonForm::Field("CompensationNumber", &StageMissionData::CompensationNumber),
                                    JsonForm::Field("CumulativeNumber", &StageMissionData::CumulativeNumber),
                                    JsonForm::Field("IsAttain", &StageMissionData::IsAttain));
        }
    };

    // The best results of one stage. It is held by value inside StagePlayInfo, so unlike the lists
    // beside it, a changed copy does not touch the stored record.
    struct RecordInfo {
        HeldInt UserBestScore;
        HeldFloat UserAchievementRate;
        HeldFloat UserClearBestTime;

        // Takes the score, the rate and the time in the order of the members. The last two are
        // both floats, so the compiler will not notice if they are swapped.
        void InitRecordInfo(int userBestScore, float userAchievementRate, float userBestClearTime);

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("UserBestScore", &RecordInfo::UserBestScore),
                                    JsonForm::Field("UserAchievementRate", &RecordInfo::UserAchievementRate),
                                    JsonForm::Field("UserClearBestTime", &RecordInfo::UserClearBestTime));
        }
    };

    // One stage's record, and a mixture of copied and shared parts. On a copy, setting
    // IsCompleteStage or UserRecordInfo has no effect until the copy is written back, whereas
    // adding to either list changes the stored stage at once.
    struct StagePlayInfo {
        HeldInt StageLevel;
        HeldBool IsCompleteStage;
        // This list and the next are null in a default-made record, so test them before use on a
        // record that may not have been found. SetUserDataStruct replaces null ones in the stages
        // it loads.
        SharedList<StageMissionData> StageMissionDataList;
        SharedList<int> StageCollectionsInfoList;
        RecordInfo UserRecordInfo;

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("StageLevel", &StagePlayInfo::StageLevel),
                JsonForm::Field("IsCompleteStage", &StagePlayInfo::IsCompleteStage),
                JsonForm::Field("StageMissionDataList", &StagePlayInfo::StageMissionDataList),
                JsonForm::Field("StageCollectionsInfoList", &StagePlayInfo::StageCollectionsInfoList),
                JsonForm::Field("UserRecordInfo", &StagePlayInfo::UserRecordInfo));
        }
    };

    // Written when the application goes to the background during a play.
    struct PauseUserDataStruct {
        // The members share their names and types with members of the manager. Of the play values,
        // only the health and the bullet item are here; the score, the coins and the collections
        // are not part of this record.
        HeldBool IsGameCorrectDone;
        HeldInt GameCorrectDoneSyncTime;
        HeldFloat GamePlayCharacterHealthGauge;
        HeldInt GamePlayBulletItemIndex;
        HeldInt GamePlayBulletItemCount;

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("IsGameCorrectDone", &PauseUserDataStruct::IsGameCorrectDone),
                JsonForm::Field("GameCorrectDoneSyncTime", &PauseUserDataStruct::GameCorrectDoneSyncTime),
                JsonForm::Field("GamePlayCharacterHealthGauge", &PauseUserDataStruct::GamePlayCharacterHealthGauge),
                JsonForm::Field("GamePlayBulletItemIndex", &PauseUserDataStruct::GamePlayBulletItemIndex),
                JsonForm::Field("GamePlayBulletItemCount", &PauseUserDataStruct::GamePlayBulletItemCount));
        }
    };

    // The save record: what reaches the save file.
    struct UserDataStruct {
        // The members mirror those of the manager by name. To save one more value, add it here, in
        // JsonFields, in GetUserDataStruct and in SetUserDataStruct, and give it a starting value
        // in MakeUserData if a new player needs one.
        std::string DeviceUniqueIdentifier;
        HeldInt VersionInfo;
        HeldBool IsNoAds;
        HeldInt NumberOfInterstitialAds;
        HeldBool IsThanksReward;
        HeldBool IsGameCorrectDone;
        HeldInt GameCorrectDoneSyncTime;
        // A time in whole seconds like GameCorrectDoneSyncTime, where the starter data stores 0.
        HeldInt HealingPotionItemRechargeNextTime;
        HeldInt SelectStageLevel;
        HeldInt LastStageLevel;
        HeldBool IsLastStage;
        HeldFloat CharacterHealthGauge;
        // In a record from GetUserDataStruct, this and the lists below are the manager's own
        // objects. To keep a snapshot, copy the entries as well as the record.
        SharedList<GameCharacter> CharacterList;
        SharedList<BlowWeapon> BlowWeaponList;
        SharedList<BulletWeapon> BulletWeaponList;
        SharedList<GameItem> GameItemList;
        SharedList<StagePlayInfo> StagePlayInfoList;
        SharedList<int> StageSpecialCollectionsInfoList;

        // A list named here may be absent from a file, in which case SetUserDataStruct supplies an
        // empty one.
        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("DeviceUniqueIdentifier", &UserDataStruct::DeviceUniqueIdentifier),
                JsonForm::Field("VersionInfo", &UserDataStruct::VersionInfo),
                JsonForm::Field("IsNoAds", &UserDataStruct::IsNoAds),
                JsonForm::Field("NumberOfInterstitialAds", &UserDataStruct::NumberOfInterstitialAds),
                JsonForm::Field("IsThanksReward", &UserDataStruct::IsThanksReward),
                JsonForm::Field("IsGameCorrectDone", &UserDataStruct::IsGameCorrectDone),
                JsonForm::Field("GameCorrectDoneSyncTime", &UserDataStruct::GameCorrectDoneSyncTime),
                JsonForm::Field("HealingPotionItemRechargeNextTime",
                                &UserDataStruct::HealingPotionItemRechargeNextTime),
                JsonForm::Field("SelectStageLevel", &UserDataStruct::SelectStageLevel),
                JsonForm::Field("LastStageLevel", &UserDataStruct::LastStageLevel),
                JsonForm::Field("IsLastStage", &UserDataStruct::IsLastStage),
                JsonForm::Field("CharacterHealthGauge", &UserDataStruct::CharacterHealthGauge),
                JsonForm::Field("CharacterList", &UserDataStruct::CharacterList),
                JsonForm::Field("BlowWeaponList", &UserDataStruct::BlowWeaponList),
                JsonForm::Field("BulletWeaponList", &UserDataStruct::BulletWeaponList),
                JsonForm::Field("GameItemList", &UserDataStruct::GameItemList),
                JsonForm::Field("StagePlayInfoList", &UserDataStruct::StagePlayInfoList),
                JsonForm::Field("StageSpecialCollectionsInfoList", &UserDataStruct::StageSpecialCollectionsInfoList));
        }
    };

    // The items of the shop and the stage, by number.
    static constexpr int ReviveItem = 8001;
    static constexpr int PowerUpItem = 8101;
    static constexpr int DefenseUpItem = 8102;
    static constexpr int StaminaUpItem = 8103;
    // A new player starts with three of these, while the other items named above and below start
    // at 0.
    static constexpr int RechargingPotionItem = 8801;
    static constexpr int HealingItem = 8901;
    // Ammunition items are a bullet weapon's identifier plus 1000.
    static constexpr int FirstBulletItem = 5001;
    // The range of ammunition numbers, 5001 to 5999, corresponds to bullet weapons 4001 to 4999.
    // Other items must keep out of it, or they could be taken for ammunition.
    static constexpr int LastBulletItem = 5999;
    // The highest level of a character or weapon; the starter records begin at level 1.
    static constexpr int MaxLevel = 30;

    // Leaves empty lists and no starter data, so a new player still needs MakeUserData.
    UserDataManager();

    // Creation step: reads the three settings, writing the defaults that are missing.
    void Awake() override;

    // Comes from the device in MakeUserData, but from the record in SetUserDataStruct. After a
    // load it is therefore the identifier that was saved, which need not be that of the device now
    // running.
    std::string DeviceUniqueIdentifier;
    // Set by the constructor and not part of the save record, unlike VersionInfo, which is saved
    // and starts at 1.
    std::string AppVersionInfo;
    HeldInt VersionInfo;
    HeldBool IsNoAds;
    HeldInt NumberOfInterstitialAds;
    HeldBool IsThanksReward;
    HeldBool IsGameCorrectDone;
    HeldInt GameCorrectDoneSyncTime;
    // Not part of the save record, so a gap found in one run is not carried to the next by the
    // save file.
    HeldInt ServerTimeToLocalTimeGap;
    HeldInt HealingPotionItemRechargeNextTime;
    // Starts at 0 in each run; the save record does not carry it.
    HeldInt MapSelectSceneData;
    HeldInt SelectStageLevel;
    HeldInt LastStageLevel;
    HeldBool IsLastStage;
    // The saved health, 100 for a new player. GamePlayCharacterHealthGauge is a separate value for
    // the play in progress and travels in the pause record instead.
    HeldFloat CharacterHealthGauge;
    // The volumes are plain floats that the audio readers set up by Managers::Awake fetch on each
    // call, so a new value needs no further notice to the audio side. Both are 0 until Awake has
    // read the settings.
    float BGMSoundVolume = 0.0f;
    float FXSoundVolume = 0.0f;
    std::string LanguageCode;
    // From here to the last play flag, the members describe the play in progress and stay out of
    // the save record. Of these, the pause record has room for the health and the bullet item's
    // index and count.
    HeldInt GameStageTotalAchievementElementCount;
    HeldInt GameStageAchievementElementCount;
    HeldInt GamePlayReviveCount;
    HeldFloat GamePlayCharacterHealthGauge;
    HeldInt GamePlayCoinItemIndex;
    HeldInt GamePlayCoinItemCount;
    HeldInt GamePlayBulletWeaponIndex;
    HeldInt GamePlayBulletItemIndex;
    HeldInt GamePlayBulletItemCount;
    HeldInt GamePlayScore;
    HeldFloat GamePlayClearTime;
    HeldBool IsGamePlayPowerUP;
    HeldBool IsGamePlayDefenseUP;
    HeldBool IsGamePlayStaminaUP;

    // Settings.
    void InitializeSetLangueCode();
    // Awake calls the three initialisers in this order: language, music volume, effects volume.
    void InitializeSetBGMSoundVolume();
    void InitializeSetFXSoundVolume();
    void SaveLangueCode(std::string_view langueCode);
    void SaveBGMSoundVolume(std::string_view bgmSoundVolume);
    void SaveFXSoundVolume(std::string_view fxSoundVolume);
    // "0" to "3" for the four volumes, nothing for any other value.
    std::optional<std::string> GetBGMSoundVolumeType() const;
    // An empty optional means that the current volume is not one of the four steps, so test it
    // before reading the text.
    std::optional<std::string> GetFXSoundVolumeType() const;
    void ClearAllList();

    // Characters.
    std::vector<GameCharacter>& GetGameCharacterList();
    // Returns a copy, as the two-step selection in MakeUserData uses it. Changes to it must go
    // back through SetGameCharacter.
    GameCharacter GetCurrentGameCharacter() const;
    GameCharacter GetGameCharacter(int indexNumber) const;
    void SetGameCharacter(const GameCharacter& gc);
    // The index, the level and the two weapon numbers are all ints, so a swapped pair still
    // compiles. The order is that of the members: 1001, true, true, 1, 3001, 4001.
    void SetGameCharacter(int indexNumber, bool isPurchase, bool isSelect, int level, int equippedBlowWeaponIndexNumber,
                          int equippedBulletWeaponIndexNumber);
    // The selectors answer with a bool, but the purchase, upgrade and change functions answer with
    // codes. Compare those with 1: in a plain truth test, 2, 3 and 99 also count as true.
    bool SetSelectGameCharacter(int indexNumber);
    int SetPurchaseGameCharacter(int indexNumber);
    int SetUpgradeGameCharacterLevel(int indexNumber);
    int ChangeBlowWeaponGameCharacter(int indexNumber, int equippedBlowWeaponIndexNumber);
    int ChangeBulletWeaponGameCharacter(int indexNumber, int equippedBulletWeaponIndexNumber);

    // Blow weapons.
    std::vector<BlowWeapon>& GetBlowWeaponList();
    BlowWeapon GetCurrentBlowWeapon() const;
    BlowWeapon GetBlowWeapon(int indexNumber) const;
    // Blow and bullet weapons are different types, so handing a bullet weapon to this function
    // does not compile. The overload that takes numbers has no such guard: 4001 would be accepted
    // here as readily as 3001.
    void SetBlowWeapon(const BlowWeapon& bw);
    void SetBlowWeapon(int indexNumber, bool isPurchase, bool isSelect, int level);
    bool SetSelectBlowWeapon(int indexNumber);
    int SetPurchaseBlowWeapon(int indexNumber);
    int SetUpgradeBlowWeaponLevel(int indexNumber);

    // Bullet weapons.
    std::vector<BulletWeapon>& GetBulletWeaponList();
    BulletWeapon GetCurrentBulletWeapon() const;
    BulletWeapon GetBulletWeapon(int indexNumber) const;
    void SetBulletWeapon(const BulletWeapon& bw);
    void SetBulletWeapon(int indexNumber, bool isPurchase, bool isSelect, int level);
    bool SetSelectBulletWeapon(int indexNumber);
    int SetPurchaseBulletWeapon(int indexNumber);
    int SetUpgradeBulletWeaponLevel(int indexNumber);

    // Items. Counts never go below 0 and sums stop at the largest 32-bit value.
    std::vector<GameItem>& GetGameItemList();
    // Returns a record by value, so editing its count leaves the stock alone until SetGameItem is
    // called.
    GameItem GetGameItem(int itemName) const;
    void SetGameItem(const GameItem& gi);
    void SetGameItem(int itemName, int itemCount);
    // The two Check functions are const and cannot alter the stock; the Set functions of the same
    // name carry the change out.
    int CheckPurchaseGameItem(int itemName, int itemPurchaseCount) const;
    int SetPurchaseGameItem(int itemName, int itemPurchaseCount);
    int SetGainGameItem(int itemName, int itemGainCount);
    int CheckUseGameItem(int itemName, int itemUseCount) const;
    int SetUseGameItem(int itemName, int itemUseCount);
    // Treat -1 as no record and not as a quantity: adding it to another count would make the sum
    // one too small.
    int GetGameItemCount(int itemName) const;
    static bool IsBulletItem(int itemName);

    // Stage records.
    std::vector<StagePlayInfo>& GetStagePlayInfoList();
    StagePlayInfo GetStagePlayInfo(int stageLevel) const;
    // Tells a stage without a record from one whose record merely holds default values, which the
    // copy from GetStagePlayInfo may not show.
    bool CheckExistStagePlayInfo(int stageLevel) const;
    void SetStagePlayInfo(const StagePlayInfo& spi);
    // The lists arrive as shared pointers, so the call copies no entries. Pass a fresh list for
    // each stage unless two stages are really meant to share one.
    void SetStagePlayInfo(int stageLevel, bool isCompleteStage, SharedList<StageMissionData> stageMissionDataList,
                          SharedList<int> stageCollectionsInfoList, const RecordInfo& userRecordInfo);
    // Must come before a mission is set for the stage, as in MakeUserData; a stage without a
    // record has nowhere to keep one.
    void CreateStagePlayInfo(int stageLevel);
    void SetCompleteStage(int stageLevel);
    bool CheckCompleteStage(int stageLevel) const;

    // Missions: one per stage record.
    int SetStageMissionDataList(int stageLevel, int stageMissionDataIndexNumber, bool stageMissionDataIsCumulative,
                                int stageMissionDataMissionType, int stageMissionDataMissionCondition,
                                int stageMissionDataCompensationType, int stageMissionDataCompensationNumber,
                                int stageMissionDataCumulativeNumber, bool stageMissionDataIsAttain);
    StageMissionData GetStageMissionData(int stageLevel) const;
    int UpdateStageMissionData(int stageLevel, int updateValue);
    int RetryStageMissionData(int stageLevel);

    // Collections.
    int SetStageCollectionsInfoList(int stageLevel, int stageCollectionsInfoIndexNumber);
    int AllRedoStageCollectionsInfoList(int stageLevel);
    int SetStageSpecialCollectionsInfoList(int stageSpecialCollectionsInfoListIndexNumber);
    int RedoStageSpecialCollectionsInfoList(int stageSpecialCollectionsInfoListIndexNumber);

    // Best results.
    int SetRecordInfoUserBestScoreData(int stageLevel, int userBestScore);
    // The rate and the clear time arrive together, in that order, and both are floats.
    int SetRecordInfoUserAchievementRateData(int stageLevel, float userAchievementRate, float userClearBestTime);
    int SetRecordInfoData(int stageLevel, int userBestScore, float userAchievementRate, float userClearBestTime);
    void RedoRecordInfoData(int stageLevel);

    // Play values.
    void ReadyGamePlayData();
    void InitGamePlayCollections(int stageLevel);
    void InitGamePlaySpecialCollections();
    void InitGamePlayKeyCollections();
    void GameOverSaveData();
    void GameSuccessSaveData();
    void SetGamePlayCollections(int collectionIndexNumber);
    bool CheckGamePlayCollections(int collectionIndexNumber) const;
    void SetAcquiredCollections(int collectionIndexNumber);
    bool CheckAcquiredCollections(int collectionIndexNumber) const;
    void SetGamePlaySpecialCollections(int specialCollectionIndexNumber);
    bool CheckGamePlaySpecialCollections(int specialCollectionIndexNumber) const;
    void SetGamePlayKeyCollections(int keyCollectionIndexNumber);
    bool CheckGamePlayKeyCollections(int keyCollectionIndexNumber) const;
    void RemoveGamePlayKeyCollections(int keyCollectionIndexNumber);

    // Synchronised clock: the device's UTC seconds plus ServerTimeToLocalTimeGap.
    void SetServerTime(std::string_view timeString);
    // With the device at 1000 seconds and a gap of -30, the synchronised time is 970. A change of
    // the gap therefore moves every later answer.
    int GetSyncServerTime() const;

    // Pause record.
    PauseUserDataStruct GetPauseUserDataStruct() const;
    void SetPauseUserDataStruct(const PauseUserDataStruct& pauseUserDataStruct);

    // Save record and starter data.
    UserDataStruct GetUserDataStruct() const;
    // Shares the record's lists with the manager and may replace null lists inside its stages,
    // even though the parameter is const.
    void SetUserDataStruct(const UserDataStruct& userDataStruct);
    void MakeUserData();
    // After a load: the stage, the characters' levels and the health are read as the nearest
    // values the game plays with (the balance store says which), and what changed is logged once.
    void HoldLoadedValuesInRange();

private:
    void WriteSetting(std::string_view key, std::string_view value);
    // Turns the text of a step into a volume; StepOfVolume goes the other way. The reverse is
    // optional because a float can lie outside the known steps, so the two have to be changed
    // together.
    static float VolumeOfStep(std::string_view step);
    static std::optional<std::string> StepOfVolume(float volume);
    static std::string LanguageOfDevice();
    static bool IsKnownLanguageCode(std::string_view code);
    static long long DeviceUtcSeconds();
    void StoreBulletItem(int itemName, int itemCount);
    // Returns a pointer, so a stage without a record can be answered with null. Do not keep such a
    // pointer across an append to the list, since a growing vector may move its records.
    StagePlayInfo* FindStage(int stageLevel);
    GameItem* FindItem(int itemName);
    // Const functions such as GetGameItemCount and CheckUseGameItem can call only this overload.
    const GameItem* FindItem(int itemName) const;

    // These four lists belong to the play in progress. They are plain vectors owned here alone,
    // are not in the save record, and are left alone by ClearAllList.
    std::vector<int> _acquiredCollectionsInfoList;
    std::vector<int> _gamePlayCollectionsInfoList;
    std::vector<int> _gamePlaySpecialCollectionsInfoList;
    std::vector<int> _gamePlayKeyCollectionsInfoList;
    // The six saved lists are never null after construction or a load, and code that replaces one
    // must keep it so. SetUserDataStruct swaps the pointers, so a reference into an earlier list
    // can dangle once its last owner lets go.
    SharedList<GameCharacter> _characterList;
    SharedList<BlowWeapon> _blowWeaponList;
    SharedList<BulletWeapon> _bulletWeaponList;
    SharedList<GameItem> _gameItemList;
    SharedList<StagePlayInfo> _stagePlayInfoList;
    SharedList<int> _stageSpecialCollectionsInfoList;
};
