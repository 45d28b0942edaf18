#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/KeyedList.h"
#include "core/Held.h"
#include "engine/Component.h"

// The store of every tuning value: scalar settings and keyed record lists, filled once during the
// title sequence and only read afterwards. Records are values: a reader hands out a copy, and a
// copy's list fields are the stored lists themselves. No look-up fails: a key or level that no
// record has gives the all-zero record, whose every held value reads 0 or false. It lives on the
// service holder's object, has no per-frame work and raises no event.
class GameBalanceDataManager : public engine::Component {
public:
    template <typename T>
    using SharedList = std::shared_ptr<std::vector<T>>;

    // Relative weights of the six outcomes of the drop roll when an enemy is killed.
    struct DropProbabilityData {
        HeldInt CoinDropProbability;
        HeldInt BulletDropProbability;
        HeldInt NoneDropProbability;
        HeldInt LowFoodDropProbability;
        HeldInt MiddleFoodDropProbability;
        HeldInt HighFoodDropProbability;

        void SetDropProbabilityData(int coinDropProbability, int bulletDropProbability, int noneDropProbability,
                                    int lowFoodDropProbability, int middleFoodDropProbability,
                                    int highFoodDropProbability);
    };

    // Level records of the enemies, traps and signs. An ObjectHealth of exactly UnbreakableHealth
    // marks an object that no damage wears down.
    struct EnemyMoveData {
        HeldInt Level;
        HeldFloat ObjectHealth;
        HeldFloat ObjectAttackDamage;
        HeldFloat ObjectMoveSpeed;
        HeldInt EnemyAngryProbability;  // percent
        HeldInt ReviveCount;
        DropProbabilityData DropProbability;
        HeldInt ObjectScore;

        void SetEnemyMoveData(int level, float objectHealth, float objectAttackDamage, float objectMoveSpeed,
                              int enemyAngryProbability, int reviveCount,
                              const DropProbabilityData& dropProbabilityData, int objectScore);
    };

    struct EnemyBoundData {
        HeldInt Level;
        HeldFloat ObjectHealth;
        HeldFloat ObjectAttackDamage;
        HeldFloat MinWaitTime;
        HeldFloat MaxWaitTime;
        HeldFloat MinJumpSpeed;
        HeldFloat MaxJumpSpeed;
        HeldInt ReviveCount;
        DropProbabilityData DropProbability;
        HeldInt ObjectScore;

        void SetEnemyBoundData(int level, float objectHealth, float objectAttackDamage, float minWaitTime,
                               float maxWaitTime, float minJumpSpeed, float maxJumpSpeed, int reviveCount,
                               const DropProbabilityData& dropProbabilityData, int objectScore);
    };

    struct EnemyElevatorData {
        HeldInt Level;
        HeldFloat ObjectHealth;
        HeldFloat ObjectAttackDamage;
        HeldInt ReviveCount;
        DropProbabilityData DropProbability;
        HeldInt ObjectScore;

        void SetEnemyElevatorData(int level, float objectHealth, float objectAttackDamage, int reviveCount,
                                  const DropProbabilityData& dropProbabilityData, int objectScore);
    };

    struct EnemyThrowData {
        HeldInt Level;
        HeldFloat ObjectHealth;
        HeldFloat ObjectAttackDamage;
        HeldFloat ObjectBulletAttackDamage;
        HeldFloat ObjectMoveSpeed;
        HeldInt ReviveCount;
        DropProbabilityData DropProbability;
        HeldInt ObjectScore;

        void SetEnemyThrowData(int level, float objectHealth, float objectAttackDamage, float objectBulletAttackDamage,
                               float objectMoveSpeed, int reviveCount, const DropProbabilityData& dropProbabilityData,
                               int objectScore);
    };

    struct EnemyGhostData {
        HeldInt Level;
        HeldFloat ObjectHealth;
        HeldFloat ObjectAttackDamage;
        HeldFloat ObjectMoveSpeed;
        HeldInt ReviveCount;
        DropProbabilityData DropProbability;
        HeldInt ObjectScore;

        void SetEnemyGhostData(int level, float objectHealth, float objectAttackDamage, float objectMoveSpeed,
                               int reviveCount, const DropProbabilityData& dropProbabilityData, int objectScore);
    };

    struct EnemyFlyingData {
        HeldInt Level;
        HeldFloat ObjectHealth;
        HeldFloat ObjectAttackDamage;
        HeldFloat ObjectMoveSpeed;
        HeldInt ReviveCount;
        DropProbabilityData DropProbability;
        HeldInt ObjectScore;

        void SetEnemyFlyingData(int level, float objectHealth, float objectAttackDamage, float objectMoveSpeed,
                                int reviveCount, const DropProbabilityData& dropProbabilityData, int objectScore);
    };

    struct EnemyBossData {
        HeldInt Level;
        HeldFloat ObjectHealth;
        HeldFloat ObjectAttackDamage;
        HeldFloat ObjectBulletAttackDamage;
        HeldFloat ObjectMoveSpeed;
        HeldInt EnemyAngryProbability;
        HeldInt ReviveCount;
        DropProbabilityData DropProbability;
        HeldInt ObjectScore;

        void SetEnemyBossData(int level, float objectHealth, float objectAttackDamage, float objectBulletAttackDamage,
                              float objectMoveSpeed, int enemyAngryProbability, int reviveCount,
                              const DropProbabilityData& dropProbabilityData, int objectScore);
    };

    struct BrokenTrapData {
        HeldInt Level;
        HeldFloat ObjectHealth;
        HeldFloat ObjectAttackDamage;
        HeldInt ReviveCount;
        DropProbabilityData DropProbability;
        HeldInt ObjectScore;

        void SetBrokenTrapData(int level, float objectHealth, float objectAttackDamage, int reviveCount,
                               const DropProbabilityData& dropProbabilityData, int objectScore);
    };

    struct DamagedTrapData {
        HeldInt Level;
        HeldFloat ObjectHealth;
        HeldFloat ObjectAttackDamage;
        HeldInt ReviveCount;
        DropProbabilityData DropProbability;
        HeldInt ObjectScore;

        void SetDamagedTrapData(int level, float objectHealth, float objectAttackDamage, int reviveCount,
                                const DropProbabilityData& dropProbabilityData, int objectScore);
    };

    struct SignsObjectData {
        HeldInt Level;
        HeldFloat ObjectHealth;
        HeldFloat ObjectAttackDamage;
        HeldInt ReviveCount;
        DropProbabilityData DropProbability;
        HeldInt ObjectScore;

        void SetSignsObjectData(int level, float objectHealth, float objectAttackDamage, int reviveCount,
                                const DropProbabilityData& dropProbabilityData, int objectScore);
    };

    // Type records: a type number and that type's level records, in the order given.
    struct EnemyMoveBalance {
        HeldInt EnemyMoveType;
        SharedList<EnemyMoveData> EnemyMoveDataList;
    };
    struct EnemyBoundBalance {
        HeldInt EnemyBoundType;
        SharedList<EnemyBoundData> EnemyBoundDataList;
    };
    struct EnemyElevatorBalance {
        HeldInt EnemyElevatorType;
        SharedList<EnemyElevatorData> EnemyElevatorDataList;
    };
    struct EnemyThrowBalance {
        HeldInt EnemyThrowType;
        SharedList<EnemyThrowData> EnemyThrowDataList;
    };
    struct EnemyGhostBalance {
        HeldInt EnemyGhostType;
        SharedList<EnemyGhostData> EnemyGhostDataList;
    };
    struct EnemyFlyingBalance {
        HeldInt EnemyFlyingType;
        SharedList<EnemyFlyingData> EnemyFlyingDataList;
    };
    struct EnemyBossBalance {
        HeldInt EnemyBossType;
        SharedList<EnemyBossData> EnemyBossDataList;
    };
    struct BrokenTrapBalance {
        HeldInt BrokenTrapType;
        SharedList<BrokenTrapData> BrokenTrapDataList;
    };
    struct DamagedTrapBalance {
        HeldInt DamagedTrapType;
        SharedList<DamagedTrapData> DamagedTrapDataList;
    };
    struct SignsObjectBalance {
        HeldInt SignsObjectType;
        SharedList<SignsObjectData> SignsObjectDataList;
    };

    // Pick-ups. The same number in two of these lists names two unrelated records.
    struct FoodBalance {
        HeldInt FoodType;
        HeldFloat FoodEnergy;
        HeldInt ObjectScore;
    };
    struct CoinBalance {
        HeldInt CoinType;
        HeldInt CoinValue;
        HeldInt ObjectScore;
    };
    struct ItemBulletWeaponBalance {
        HeldInt BulletWeaponType;
        HeldInt BulletWeaponValue;
        HeldInt ObjectScore;
    };

    // Characters and weapons, each with its level records.
    struct GameCharacterLevelData {
        HeldInt Level;
        HeldFloat HealthGaugeAmount;
        HeldFloat CharacterDefense;
        HeldFloat JumpSpeed;
        HeldFloat HighJumpSpeed;
        HeldFloat MaxCharacterMoveSpeed;
        HeldFloat WeightMoveSpeedValue;
        HeldInt MaxBulletWeaponAmount;

        void SetGameCharacterLevelData(int level, float healthGaugeAmount, float characterDefense, float jumpSpeed,
                                       float highJumpSpeed, float maxCharacterMoveSpeed, float weightMoveSpeedValue,
                                       int maxBulletWeaponAmount);
    };
    struct GameCharacterBalance {
        HeldInt IndexNumber;
        HeldInt ResistantType;
        HeldInt AbilityType;
        HeldInt MaxLevelInfo;
        HeldInt EquippedBlowWeaponIndexNumber;
        HeldInt EquippedBulletWeaponIndexNumber;
        SharedList<GameCharacterLevelData> GameCharacterLevelDataList;
    };

    struct BlowWeaponLevelData {
        HeldInt Level;
        HeldFloat AttackRange;
        HeldFloat AttackDamage;
        HeldInt ContinuousAttacksMaxCount;

        void SetBlowWeaponLevelData(int level, float attackRange, float attackDamage, int continuousAttacksMaxCount);
    };
    struct BlowWeaponBalance {
        HeldInt IndexNumber;
        HeldInt MaxLevelInfo;
        SharedList<BlowWeaponLevelData> BlowWeaponLevelDataList;
    };

    struct BulletWeaponLevelData {
        HeldInt Level;
        HeldFloat AttackDelay;  // seconds between two shots
        HeldFloat AttackDamage;

        void SetBulletWeaponLevelData(int level, float attackDelay, float attackDamage);
    };
    struct BulletWeaponBalance {
        HeldInt IndexNumber;
        HeldInt BulletShootType;
        HeldInt MaxLevelInfo;
        SharedList<BulletWeaponLevelData> BulletWeaponLevelDataList;
    };

    // A display text; no text at all is told apart from an empty one.
    using Text = std::optional<std::string>;
    // The languages of every text record, in field order. Codes are matched exactly.
    static constexpr std::array<std::string_view, 6> LanguageCodes{"En", "Ko", "Hant", "Hans", "Ja", "Fr"};

    struct GameItemMessageData {
        HeldInt ItemType;
        Text GameItemNameEn;
        Text GameItemMessageEn;
        Text GameItemNameKo;
        Text GameItemMessageKo;
        Text GameItemNameHant;
        Text GameItemMessageHant;
        Text GameItemNameHans;
        Text GameItemMessageHans;
        Text GameItemNameJa;
        Text GameItemMessageJa;
        Text GameItemNameFr;
        Text GameItemMessageFr;
    };

    // A shop offer, keyed by the item and the tier together.
    struct GameItemPurchaseBalance {
        HeldInt ItemType;
        HeldInt ItemPurchaseType;
        HeldInt ValueType;  // 1 rubies, 2 coins, 3 real money
        HeldFloat ItemValue;
        HeldFloat ItemPreviousValue;
        HeldBool IsDiscount;
        HeldInt ItemCountType;  // 1 a number of items, 2 a percentage
        HeldInt ItemCount;
        HeldInt BonusCountType;
        HeldInt BonusCount;  // shown only; ItemCount already holds it
    };

    struct MissionInfoData {
        HeldInt IndexNumber;
        HeldBool IsCumulative;
        HeldInt MissionType;
        HeldInt MissionCondition;
        HeldInt CompensationType;  // 1 rubies, 2 coins
        HeldInt CompensationNumber;
    };

    struct MissionMessageData {
        HeldInt IndexNumber;
        Text MissionNameEn;
        Text MissionMessageEn;
        Text MissionNameKo;
        Text MissionMessageKo;
        Text MissionNameHant;
        Text MissionMessageHant;
        Text MissionNameHans;
        Text MissionMessageHans;
        Text MissionNameJa;
        Text MissionMessageJa;
        Text MissionNameFr;
        Text MissionMessageFr;
    };

    struct GameOverMessageData {
        HeldInt IndexNumber;
        Text GameOverMessageEn;
        Text GameOverMessageKo;
        Text GameOverMessageHant;
        Text GameOverMessageHans;
        Text GameOverMessageJa;
        Text GameOverMessageFr;
    };

    struct GameTipMessageData {
        HeldInt IndexNumber;
        Text GameTipMessageEn;
        Text GameTipMessageKo;
        Text GameTipMessageHant;
        Text GameTipMessageHans;
        Text GameTipMessageJa;
        Text GameTipMessageFr;
    };

    // The health of objects that hits never wear down; compared exactly.
    static constexpr float UnbreakableHealth = -9999999.0f;

    GameBalanceDataManager() = default;

    // Scalar settings.
    HeldInt VersionInfo;
    HeldBool IsNoBannerAds;
    HeldBool IsNoGamePlayBannerAds;
    HeldBool IsNoInterstitialAds;
    HeldInt NumberOfInterstitialAds;
    HeldInt HealingPotionItemRechargeTime;  // seconds for one potion
    HeldInt HealingPotionItemMaxCount;
    HeldInt HealingPotionItemRecoveryAmount;  // percent of the character's full gauge
    HeldInt GamePlayHealthGaugeBarMaxAmount;
    HeldFloat GamePlayHealthGaugeBarMinAmount;
    HeldFloat HealthGaugeConsumptionPerSecond;
    HeldInt RequireReviveItemMaxCount;
    HeldFloat BuffItemPowerUPValue;
    HeldFloat BuffItemDefenseUPValue;
    HeldFloat BuffItemStaminaUPValue;
    HeldInt LimitMapNumber;
    HeldInt LimitStageLevel;
    HeldInt StageCollectionsObjectScore;
    HeldInt StageKeyCollectionsObjectScore;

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

private:
    // The lists, in the store's order. The stage-map list and the special-collection list belong
    // here, ahead of the enemies.
    KeyedList<EnemyMoveBalance, &EnemyMoveBalance::EnemyMoveType> _enemyMoveBalanceList;
    KeyedList<EnemyBoundBalance, &EnemyBoundBalance::EnemyBoundType> _enemyBoundBalanceList;
    KeyedList<EnemyElevatorBalance, &EnemyElevatorBalance::EnemyElevatorType> _enemyElevatorBalanceList;
    KeyedList<EnemyThrowBalance, &EnemyThrowBalance::EnemyThrowType> _enemyThrowBalanceList;
    KeyedList<EnemyGhostBalance, &EnemyGhostBalance::EnemyGhostType> _enemyGhostBalanceList;
    KeyedList<EnemyFlyingBalance, &EnemyFlyingBalance::EnemyFlyingType> _enemyFlyingBalanceList;
    KeyedList<EnemyBossBalance, &EnemyBossBalance::EnemyBossType> _enemyBossBalanceList;
    KeyedList<BrokenTrapBalance, &BrokenTrapBalance::BrokenTrapType> _brokenTrapBalanceList;
    KeyedList<DamagedTrapBalance, &DamagedTrapBalance::DamagedTrapType> _damagedTrapBalanceList;
    KeyedList<SignsObjectBalance, &SignsObjectBalance::SignsObjectType> _signsObjectBalanceList;
    KeyedList<FoodBalance, &FoodBalance::FoodType> _foodBalanceList;
    KeyedList<CoinBalance, &CoinBalance::CoinType> _coinBalanceList;
    KeyedList<ItemBulletWeaponBalance, &ItemBulletWeaponBalance::BulletWeaponType> _itemBulletWeaponBalanceList;
    KeyedList<GameCharacterBalance, &GameCharacterBalance::IndexNumber> _gameCharacterBalanceList;
    KeyedList<BlowWeaponBalance, &BlowWeaponBalance::IndexNumber> _blowWeaponBalanceList;
    KeyedList<BulletWeaponBalance, &BulletWeaponBalance::IndexNumber> _bulletWeaponBalanceList;
    KeyedList<GameItemMessageData, &GameItemMessageData::ItemType> _gameItemMessageDataList;
    KeyedList<GameItemPurchaseBalance, &GameItemPurchaseBalance::ItemType, &GameItemPurchaseBalance::ItemPurchaseType>
        _gameItemPurchaseBalanceList;
    KeyedList<MissionInfoData, &MissionInfoData::IndexNumber> _missionInfoDataList;
    KeyedList<MissionMessageData, &MissionMessageData::IndexNumber> _missionMessageDataList;
    KeyedList<GameOverMessageData, &GameOverMessageData::IndexNumber> _gameOverMessageDataList;
    KeyedList<GameTipMessageData, &GameTipMessageData::IndexNumber> _gameTipMessageDataList;
};
