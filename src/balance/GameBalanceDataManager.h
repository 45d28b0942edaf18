#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/BlowWeaponBalance.h"
#include "balance/BlowWeaponLevelData.h"
#include "balance/BrokenTrapBalance.h"
#include "balance/BrokenTrapData.h"
#include "balance/BulletWeaponBalance.h"
#include "balance/BulletWeaponLevelData.h"
#include "balance/CoinBalance.h"
#include "balance/DamagedTrapBalance.h"
#include "balance/DamagedTrapData.h"
#include "balance/DropProbabilityData.h"
#include "balance/EnemyBossBalance.h"
#include "balance/EnemyBossData.h"
#include "balance/EnemyBoundBalance.h"
#include "balance/EnemyBoundData.h"
#include "balance/EnemyElevatorBalance.h"
#include "balance/EnemyElevatorData.h"
#include "balance/EnemyFlyingBalance.h"
#include "balance/EnemyFlyingData.h"
#include "balance/EnemyGhostBalance.h"
#include "balance/EnemyGhostData.h"
#include "balance/EnemyMoveBalance.h"
#include "balance/EnemyMoveData.h"
#include "balance/EnemyThrowBalance.h"
#include "balance/EnemyThrowData.h"
#include "balance/EntranceInfoData.h"
#include "balance/FoodBalance.h"
#include "balance/GameBalanceDataStruct.h"
#include "balance/GameCharacterBalance.h"
#include "balance/GameCharacterLevelData.h"
#include "balance/GameItemMessageData.h"
#include "balance/GameItemPurchaseBalance.h"
#include "balance/GameOverMessageData.h"
#include "balance/GameTipMessageData.h"
#include "balance/ItemBulletWeaponBalance.h"
#include "balance/KeyedList.h"
#include "balance/MapDataStruct.h"
#include "balance/MapParallaxBackgroundDataStruct.h"
#include "balance/MissionInfoData.h"
#include "balance/MissionMessageData.h"
#include "balance/ParallaxBackgroundDataStruct.h"
#include "balance/SignsObjectBalance.h"
#include "balance/SignsObjectData.h"
#include "balance/StageMapData.h"
#include "balance/StageSpecialCollectionsInfo.h"
#include "core/Constant.h"
#include "core/Held.h"
#include "core/JsonForm.h"
#include "engine/kernel/Component.h"

// The store of every tuning value: scalar settings and keyed record lists, filled once during the
// title sequence and only read afterwards. Records are values: a reader hands out a copy, and a
// copy's list fields are the stored lists themselves. No look-up fails: a key or level that no
// record has gives the all-zero record, whose every held value reads 0 or false. It lives on the
// service holder's object, has no per-frame work and raises no event.
// The content is one GameBalanceDataStruct, where each field is written down once.
class GameBalanceDataManager : public engine::Component {
public:
    // The whole content as one record (GameBalanceDataStruct.h).
    using GameBalanceDataStruct = ::GameBalanceDataStruct;
    template <typename T>
    using SharedList = GameBalanceDataStruct::SharedList<T>;

    // The stage-map records, with their builders, live in their own files.
    using StageMapData = ::StageMapData;
    using MapDataStruct = ::MapDataStruct;
    using ParallaxBackgroundDataStruct = ::ParallaxBackgroundDataStruct;
    using MapParallaxBackgroundDataStruct = ::MapParallaxBackgroundDataStruct;
    using EntranceInfoData = ::EntranceInfoData;
    using StageSpecialCollectionsInfo = ::StageSpecialCollectionsInfo;

    // The tuning records, each in its own file.
    using DropProbabilityData = ::DropProbabilityData;
    using EnemyMoveData = ::EnemyMoveData;
    using EnemyBoundData = ::EnemyBoundData;
    using EnemyElevatorData = ::EnemyElevatorData;
    using EnemyThrowData = ::EnemyThrowData;
    using EnemyGhostData = ::EnemyGhostData;
    using EnemyFlyingData = ::EnemyFlyingData;
    using EnemyBossData = ::EnemyBossData;
    using BrokenTrapData = ::BrokenTrapData;
    using DamagedTrapData = ::DamagedTrapData;
    using SignsObjectData = ::SignsObjectData;
    using EnemyMoveBalance = ::EnemyMoveBalance;
    using EnemyBoundBalance = ::EnemyBoundBalance;
    using EnemyElevatorBalance = ::EnemyElevatorBalance;
    using EnemyThrowBalance = ::EnemyThrowBalance;
    using EnemyGhostBalance = ::EnemyGhostBalance;
    using EnemyFlyingBalance = ::EnemyFlyingBalance;
    using EnemyBossBalance = ::EnemyBossBalance;
    using BrokenTrapBalance = ::BrokenTrapBalance;
    using DamagedTrapBalance = ::DamagedTrapBalance;
    using SignsObjectBalance = ::SignsObjectBalance;
    using FoodBalance = ::FoodBalance;
    using CoinBalance = ::CoinBalance;
    using ItemBulletWeaponBalance = ::ItemBulletWeaponBalance;
    using GameCharacterLevelData = ::GameCharacterLevelData;
    using GameCharacterBalance = ::GameCharacterBalance;
    using BlowWeaponLevelData = ::BlowWeaponLevelData;
    using BlowWeaponBalance = ::BlowWeaponBalance;
    using BulletWeaponLevelData = ::BulletWeaponLevelData;
    using BulletWeaponBalance = ::BulletWeaponBalance;
    using GameItemMessageData = ::GameItemMessageData;
    using GameItemPurchaseBalance = ::GameItemPurchaseBalance;
    using MissionInfoData = ::MissionInfoData;
    using MissionMessageData = ::MissionMessageData;
    using GameOverMessageData = ::GameOverMessageData;
    using GameTipMessageData = ::GameTipMessageData;

    // A display text; no text at all is told apart from an empty one.
    using Text = std::optional<std::string>;
    // The languages of every text record, in field order. Codes are matched exactly.
    static constexpr const auto& LanguageCodes = Constant::LanguageCodes;

    // The health of objects that hits never wear down; compared exactly.
    static constexpr float UnbreakableHealth = -9999999.0f;

    GameBalanceDataManager() = default;
    // The scalars and the lists below refer into the store's own content.
    GameBalanceDataManager(const GameBalanceDataManager&) = delete;
    GameBalanceDataManager& operator=(const GameBalanceDataManager&) = delete;

    // Empties every list; the scalars stay.
    void ClearAllList();

    // Fills the store from the built-in tuning table; the stage maps come from MakeGameMapData.
    void MakeGameBalanceData();

    // Enemies, traps and signs: the writers keep the given level list itself; the readers answer the
    // level record of the type, or the all-zero record.
    void SetEnemyMoveBalance(int enemyMoveType, SharedList<EnemyMoveData> enemyMoveDataList);
    EnemyMoveData GetEnemyMoveData(int enemyMoveType, int level) const;
    void SetEnemyBoundBalance(int enemyBoundType, SharedList<EnemyBoundData> enemyBoundDataList);
    EnemyBoundData GetEnemyBoundData(int enemyBoundType, int level) const;
    void SetEnemyElevatorBalance(int enemyElevatorType, SharedList<EnemyElevatorData> enemyElevatorDataList);
    EnemyElevatorData GetEnemyElevatorData(int enemyElevatorType, int level) const;
    void SetEnemyThrowBalance(int enemyThrowType, SharedList<EnemyThrowData> enemyThrowDataList);
    EnemyThrowData GetEnemyThrowData(int enemyThrowType, int level) const;
    void SetEnemyGhostBalance(int enemyGhostType, SharedList<EnemyGhostData> enemyGhostDataList);
    EnemyGhostData GetEnemyGhostData(int enemyGhostType, int level) const;
    void SetEnemyFlyingBalance(int enemyFlyingType, SharedList<EnemyFlyingData> enemyFlyingDataList);
    EnemyFlyingData GetEnemyFlyingData(int enemyFlyingType, int level) const;
    void SetEnemyBossBalance(int enemyBossType, SharedList<EnemyBossData> enemyBossDataList);
    EnemyBossData GetEnemyBossData(int enemyBossType, int level) const;
    void SetBrokenTrapBalance(int brokenTrapType, SharedList<BrokenTrapData> brokenTrapDataList);
    BrokenTrapData GetBrokenTrapData(int brokenTrapType, int level) const;
    void SetDamagedTrapBalance(int damagedTrapType, SharedList<DamagedTrapData> damagedTrapDataList);
    DamagedTrapData GetDamagedTrapData(int damagedTrapType, int level) const;
    void SetSignsObjectBalance(int signsObjectType, SharedList<SignsObjectData> signsObjectDataList);
    SignsObjectData GetSignsObjectData(int signsObjectType, int level) const;

    void SetFoodBalance(int foodType, float foodEnergy, int objectScore);
    FoodBalance GetFoodBalance(int foodType) const;
    void SetCoinBalance(int coinType, int coinValue, int objectScore);
    CoinBalance GetCoinBalance(int coinType) const;
    void SetItemBulletWeaponBalance(int bulletWeaponType, int bulletWeaponValue, int objectScore);
    ItemBulletWeaponBalance GetItemBulletWeaponBalance(int bulletWeaponType) const;

    // The level readers look the balance record up first and then its first record of the level.
    void SetGameCharacterBalance(int indexNumber, int resistantType, int abilityType, int maxLevelInfo,
                                 int equippedBlowWeaponIndexNumber, int equippedBulletWeaponIndexNumber,
                                 SharedList<GameCharacterLevelData> gameCharacterLevelDataList);
    GameCharacterBalance GetGameCharacterBalance(int indexNumber) const;
    GameCharacterLevelData GetGameCharacterLevelData(int indexNumber, int level) const;
    void SetBlowWeaponBalance(int indexNumber, int maxLevelInfo,
                              SharedList<BlowWeaponLevelData> blowWeaponLevelDataList);
    BlowWeaponBalance GetBlowWeaponBalance(int indexNumber) const;
    BlowWeaponLevelData GetBlowWeaponLevelData(int indexNumber, int level) const;
    void SetBulletWeaponBalance(int indexNumber, int bulletShootType, int maxLevelInfo,
                                SharedList<BulletWeaponLevelData> bulletWeaponBalanceList);
    BulletWeaponBalance GetBulletWeaponBalance(int indexNumber) const;
    BulletWeaponLevelData GetBulletWeaponLevelData(int indexNumber, int level) const;

    // Texts are stored as given. A text reader answers the field of the language code on the first
    // record with the key, even an empty one; an unknown key or code gives no text.
    void SetGameItemMessageData(GameItemMessageData gameItemMessageData);
    void SetGameItemMessageData(int itemType, Text gameItemNameEn, Text gameItemMessageEn, Text gameItemNameKo,
                                Text gameItemMessageKo, Text gameItemNameHant, Text gameItemMessageHant,
                                Text gameItemNameHans, Text gameItemMessageHans, Text gameItemNameJa,
                                Text gameItemMessageJa, Text gameItemNameFr, Text gameItemMessageFr);
    Text GetGameItemName(int itemType, std::string_view languageCode) const;
    Text GetGameItemMessage(int itemType, std::string_view languageCode) const;

    void SetGameItemPurchaseBalance(GameItemPurchaseBalance gameItemPurchaseBalance);
    void SetGameItemPurchaseBalance(int itemType, int itemPurchaseType, int valueType, float itemValue,
                                    float itemPreviousValue, bool isDiscount, int itemCountType, int itemCount,
                                    int bonusCountType, int bonusCount);
    GameItemPurchaseBalance GetGameItemPurchaseBalance(int itemType, int itemPurchaseType) const;

    void SetMissionInfoData(MissionInfoData missionInfoData);
    void SetMissionInfoData(int indexNumber, bool isCumulative, int missionType, int missionCondition,
                            int compensationType, int compensationNumber);
    MissionInfoData GetMissionInfoData(int indexNumber) const;

    void SetMissionMessageData(MissionMessageData missionMessageData);
    void SetMissionMessageData(int indexNumber, Text missionNameEn, Text missionMessageEn, Text missionNameKo,
                               Text missionMessageKo, Text missionNameHant, Text missionMessageHant,
                               Text missionNameHans, Text missionMessageHans, Text missionNameJa, Text missionMessageJa,
                               Text missionNameFr, Text missionMessageFr);
    Text GetMissionName(int indexNumber, std::string_view languageCode) const;
    Text GetMissionMessage(int indexNumber, std::string_view languageCode) const;

    void SetGameOverMessageData(GameOverMessageData gameOverMessageData);
    void SetGameOverMessageData(int indexNumber, Text gameOverMessageEn, Text gameOverMessageKo,
                                Text gameOverMessageHant, Text gameOverMessageHans, Text gameOverMessageJa,
                                Text gameOverMessageFr);
    Text GetGameOverMessage(int indexNumber, std::string_view languageCode) const;
    // The text of a record drawn at random by position; no text when the list is empty.
    Text GetGameOverMessage(std::string_view languageCode) const;

    void SetGameTipMessageData(GameTipMessageData gameTipMessageData);
    void SetGameTipMessageData(int indexNumber, Text gameTipMessageEn, Text gameTipMessageKo, Text gameTipMessageHant,
                               Text gameTipMessageHans, Text gameTipMessageJa, Text gameTipMessageFr);
    Text GetGameTipMessage(int indexNumber, std::string_view languageCode) const;
    Text GetGameTipMessage(std::string_view languageCode) const;

    // Stage maps. The writer keeps the given lists themselves; a copy read out shares them.
    void SetStageMapData(int stageLevel, int numberOfCollectionsInStage, int numberOfSpecialCollectionsInStage,
                         SharedList<int> stageMissionInfoList, MapDataStruct mainMapData,
                         SharedList<MapDataStruct> undergroundMapDataList, SharedList<MapDataStruct> innerMapDataList,
                         SharedList<ParallaxBackgroundDataStruct> mainParallaxBackgroundDataList,
                         SharedList<MapParallaxBackgroundDataStruct> mapUndergroundParallaxBackgroundDataList,
                         SharedList<MapParallaxBackgroundDataStruct> mapInnerParallaxBackgroundDataList,
                         SharedList<EntranceInfoData> entranceInfoDataList);
    StageMapData GetStageMapData(int stageLevel) const;
    // The first entrance of the stage with that id, or the all-zero record.
    EntranceInfoData GetEntranceInfoDataInStage(int stageLevel, int entranceID) const;

    void SetStageSpecialCollectionsInfo(StageSpecialCollectionsInfo ssci);
    void SetStageSpecialCollectionsInfo(int indexNumber, int whereIsTheStageLevel, int specialCollectionType,
                                        int objectScore);
    StageSpecialCollectionsInfo GetStageSpecialCollectionsInfo(int indexNumber) const;
    // Every special collection of the stage, in list order, in a new list.
    SharedList<StageSpecialCollectionsInfo> GetStageSpecialCollectionsInfoListInStage(int stageLevel) const;

    // Sets the map limits and writes the built-in layout of every stage, replacing stages in place.
    void MakeGameMapData();

    // The snapshot shares the store's lists; the restore adopts the record's lists, and a list the
    // record lacks becomes an empty one.
    GameBalanceDataStruct GetGameBalanceDataStruct() const;
    void SetGameBalanceDataStruct(GameBalanceDataStruct gameBalanceDataStruct);

private:
    // The whole content. Declared first: the scalars and the lists below refer into it.
    GameBalanceDataStruct _data;

public:
    // The 19 scalar settings, read and written in the content record.
    HeldInt& VersionInfo = _data.VersionInfo;
    HeldBool& IsNoBannerAds = _data.IsNoBannerAds;
    HeldBool& IsNoGamePlayBannerAds = _data.IsNoGamePlayBannerAds;
    HeldBool& IsNoInterstitialAds = _data.IsNoInterstitialAds;
    HeldInt& NumberOfInterstitialAds = _data.NumberOfInterstitialAds;
    HeldInt& HealingPotionItemRechargeTime = _data.HealingPotionItemRechargeTime;
    HeldInt& HealingPotionItemMaxCount = _data.HealingPotionItemMaxCount;
    HeldInt& HealingPotionItemRecoveryAmount = _data.HealingPotionItemRecoveryAmount;
    HeldInt& GamePlayHealthGaugeBarMaxAmount = _data.GamePlayHealthGaugeBarMaxAmount;
    HeldFloat& GamePlayHealthGaugeBarMinAmount = _data.GamePlayHealthGaugeBarMinAmount;
    HeldFloat& HealthGaugeConsumptionPerSecond = _data.HealthGaugeConsumptionPerSecond;
    HeldInt& RequireReviveItemMaxCount = _data.RequireReviveItemMaxCount;
    HeldFloat& BuffItemPowerUPValue = _data.BuffItemPowerUPValue;
    HeldFloat& BuffItemDefenseUPValue = _data.BuffItemDefenseUPValue;
    HeldFloat& BuffItemStaminaUPValue = _data.BuffItemStaminaUPValue;
    HeldInt& LimitMapNumber = _data.LimitMapNumber;
    HeldInt& LimitStageLevel = _data.LimitStageLevel;
    HeldInt& StageCollectionsObjectScore = _data.StageCollectionsObjectScore;
    HeldInt& StageKeyCollectionsObjectScore = _data.StageKeyCollectionsObjectScore;

private:
    // Every list of the content, in the store's order, with its key.
    KeyedList<StageMapData, &StageMapData::StageLevel> _stageMapDataList{_data.StageMapDataList};
    KeyedList<StageSpecialCollectionsInfo, &StageSpecialCollectionsInfo::IndexNumber> _stageSpecialCollectionsInfoList{
        _data.StageSpecialCollectionsInfoList};
    KeyedList<EnemyMoveBalance, &EnemyMoveBalance::EnemyMoveType> _enemyMoveBalanceList{_data.EnemyMoveBalanceList};
    KeyedList<EnemyBoundBalance, &EnemyBoundBalance::EnemyBoundType> _enemyBoundBalanceList{
        _data.EnemyBoundBalanceList};
    KeyedList<EnemyElevatorBalance, &EnemyElevatorBalance::EnemyElevatorType> _enemyElevatorBalanceList{
        _data.EnemyElevatorBalanceList};
    KeyedList<EnemyThrowBalance, &EnemyThrowBalance::EnemyThrowType> _enemyThrowBalanceList{
        _data.EnemyThrowBalanceList};
    KeyedList<EnemyGhostBalance, &EnemyGhostBalance::EnemyGhostType> _enemyGhostBalanceList{
        _data.EnemyGhostBalanceList};
    KeyedList<EnemyFlyingBalance, &EnemyFlyingBalance::EnemyFlyingType> _enemyFlyingBalanceList{
        _data.EnemyFlyingBalanceList};
    KeyedList<EnemyBossBalance, &EnemyBossBalance::EnemyBossType> _enemyBossBalanceList{_data.EnemyBossBalanceList};
    KeyedList<BrokenTrapBalance, &BrokenTrapBalance::BrokenTrapType> _brokenTrapBalanceList{
        _data.BrokenTrapBalanceList};
    KeyedList<DamagedTrapBalance, &DamagedTrapBalance::DamagedTrapType> _damagedTrapBalanceList{
        _data.DamagedTrapBalanceList};
    KeyedList<SignsObjectBalance, &SignsObjectBalance::SignsObjectType> _signsObjectBalanceList{
        _data.SignsObjectBalanceList};
    KeyedList<FoodBalance, &FoodBalance::FoodType> _foodBalanceList{_data.FoodBalanceList};
    KeyedList<CoinBalance, &CoinBalance::CoinType> _coinBalanceList{_data.CoinBalanceList};
    KeyedList<ItemBulletWeaponBalance, &ItemBulletWeaponBalance::BulletWeaponType> _itemBulletWeaponBalanceList{
        _data.ItemBulletWeaponBalanceList};
    KeyedList<GameCharacterBalance, &GameCharacterBalance::IndexNumber> _gameCharacterBalanceList{
        _data.GameCharacterBalanceList};
    KeyedList<BlowWeaponBalance, &BlowWeaponBalance::IndexNumber> _blowWeaponBalanceList{_data.BlowWeaponBalanceList};
    KeyedList<BulletWeaponBalance, &BulletWeaponBalance::IndexNumber> _bulletWeaponBalanceList{
        _data.BulletWeaponBalanceList};
    KeyedList<GameItemMessageData, &GameItemMessageData::ItemType> _gameItemMessageDataList{
        _data.GameItemMessageDataList};
    KeyedList<GameItemPurchaseBalance, &GameItemPurchaseBalance::ItemType, &GameItemPurchaseBalance::ItemPurchaseType>
        _gameItemPurchaseBalanceList{_data.GameItemPurchaseBalanceList};
    KeyedList<MissionInfoData, &MissionInfoData::IndexNumber> _missionInfoDataList{_data.MissionInfoDataList};
    KeyedList<MissionMessageData, &MissionMessageData::IndexNumber> _missionMessageDataList{
        _data.MissionMessageDataList};
    KeyedList<GameOverMessageData, &GameOverMessageData::IndexNumber> _gameOverMessageDataList{
        _data.GameOverMessageDataList};
    KeyedList<GameTipMessageData, &GameTipMessageData::IndexNumber> _gameTipMessageDataList{
        _data.GameTipMessageDataList};

    // Calls `visit` with each list above, in the store's order.
    template <typename Visit>
    void ForEachList(Visit visit) {
        visit(_stageMapDataList);
        visit(_stageSpecialCollectionsInfoList);
        visit(_enemyMoveBalanceList);
        visit(_enemyBoundBalanceList);
        visit(_enemyElevatorBalanceList);
        visit(_enemyThrowBalanceList);
        visit(_enemyGhostBalanceList);
        visit(_enemyFlyingBalanceList);
        visit(_enemyBossBalanceList);
        visit(_brokenTrapBalanceList);
        visit(_damagedTrapBalanceList);
        visit(_signsObjectBalanceList);
        visit(_foodBalanceList);
        visit(_coinBalanceList);
        visit(_itemBulletWeaponBalanceList);
        visit(_gameCharacterBalanceList);
        visit(_blowWeaponBalanceList);
        visit(_bulletWeaponBalanceList);
        visit(_gameItemMessageDataList);
        visit(_gameItemPurchaseBalanceList);
        visit(_missionInfoDataList);
        visit(_missionMessageDataList);
        visit(_gameOverMessageDataList);
        visit(_gameTipMessageDataList);
    }
};
