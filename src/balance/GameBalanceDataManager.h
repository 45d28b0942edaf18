#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/EntranceInfoData.h"
#include "balance/KeyedList.h"
#include "balance/MapDataStruct.h"
#include "balance/MapParallaxBackgroundDataStruct.h"
#include "balance/ParallaxBackgroundDataStruct.h"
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
class GameBalanceDataManager : public engine::Component {
public:
    template <typename T>
    using SharedList = std::shared_ptr<std::vector<T>>;

    // The stage-map records, with their builders, live in their own files.
    using StageMapData = ::StageMapData;
    using MapDataStruct = ::MapDataStruct;
    using ParallaxBackgroundDataStruct = ::ParallaxBackgroundDataStruct;
    using MapParallaxBackgroundDataStruct = ::MapParallaxBackgroundDataStruct;
    using EntranceInfoData = ::EntranceInfoData;
    using StageSpecialCollectionsInfo = ::StageSpecialCollectionsInfo;

    // The whole content as one record (GameBalanceDataStruct.h).
    class GameBalanceDataStruct;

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

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("CoinDropProbability", &DropProbabilityData::CoinDropProbability),
                JsonForm::Field("BulletDropProbability", &DropProbabilityData::BulletDropProbability),
                JsonForm::Field("NoneDropProbability", &DropProbabilityData::NoneDropProbability),
                JsonForm::Field("LowFoodDropProbability", &DropProbabilityData::LowFoodDropProbability),
                JsonForm::Field("MiddleFoodDropProbability", &DropProbabilityData::MiddleFoodDropProbability),
                JsonForm::Field("HighFoodDropProbability", &DropProbabilityData::HighFoodDropProbability));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("Level", &EnemyMoveData::Level),
                                    JsonForm::Field("ObjectHealth", &EnemyMoveData::ObjectHealth),
                                    JsonForm::Field("ObjectAttackDamage", &EnemyMoveData::ObjectAttackDamage),
                                    JsonForm::Field("ObjectMoveSpeed", &EnemyMoveData::ObjectMoveSpeed),
                                    JsonForm::Field("EnemyAngryProbability", &EnemyMoveData::EnemyAngryProbability),
                                    JsonForm::Field("ReviveCount", &EnemyMoveData::ReviveCount),
                                    JsonForm::Field("DropProbability", &EnemyMoveData::DropProbability),
                                    JsonForm::Field("ObjectScore", &EnemyMoveData::ObjectScore));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("Level", &EnemyBoundData::Level),
                                    JsonForm::Field("ObjectHealth", &EnemyBoundData::ObjectHealth),
                                    JsonForm::Field("ObjectAttackDamage", &EnemyBoundData::ObjectAttackDamage),
                                    JsonForm::Field("MinWaitTime", &EnemyBoundData::MinWaitTime),
                                    JsonForm::Field("MaxWaitTime", &EnemyBoundData::MaxWaitTime),
                                    JsonForm::Field("MinJumpSpeed", &EnemyBoundData::MinJumpSpeed),
                                    JsonForm::Field("MaxJumpSpeed", &EnemyBoundData::MaxJumpSpeed),
                                    JsonForm::Field("ReviveCount", &EnemyBoundData::ReviveCount),
                                    JsonForm::Field("DropProbability", &EnemyBoundData::DropProbability),
                                    JsonForm::Field("ObjectScore", &EnemyBoundData::ObjectScore));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("Level", &EnemyElevatorData::Level),
                                    JsonForm::Field("ObjectHealth", &EnemyElevatorData::ObjectHealth),
                                    JsonForm::Field("ObjectAttackDamage", &EnemyElevatorData::ObjectAttackDamage),
                                    JsonForm::Field("ReviveCount", &EnemyElevatorData::ReviveCount),
                                    JsonForm::Field("DropProbability", &EnemyElevatorData::DropProbability),
                                    JsonForm::Field("ObjectScore", &EnemyElevatorData::ObjectScore));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("Level", &EnemyThrowData::Level),
                JsonForm::Field("ObjectHealth", &EnemyThrowData::ObjectHealth),
                JsonForm::Field("ObjectAttackDamage", &EnemyThrowData::ObjectAttackDamage),
                JsonForm::Field("ObjectBulletAttackDamage", &EnemyThrowData::ObjectBulletAttackDamage),
                JsonForm::Field("ObjectMoveSpeed", &EnemyThrowData::ObjectMoveSpeed),
                JsonForm::Field("ReviveCount", &EnemyThrowData::ReviveCount),
                JsonForm::Field("DropProbability", &EnemyThrowData::DropProbability),
                JsonForm::Field("ObjectScore", &EnemyThrowData::ObjectScore));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("Level", &EnemyGhostData::Level),
                                    JsonForm::Field("ObjectHealth", &EnemyGhostData::ObjectHealth),
                                    JsonForm::Field("ObjectAttackDamage", &EnemyGhostData::ObjectAttackDamage),
                                    JsonForm::Field("ObjectMoveSpeed", &EnemyGhostData::ObjectMoveSpeed),
                                    JsonForm::Field("ReviveCount", &EnemyGhostData::ReviveCount),
                                    JsonForm::Field("DropProbability", &EnemyGhostData::DropProbability),
                                    JsonForm::Field("ObjectScore", &EnemyGhostData::ObjectScore));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("Level", &EnemyFlyingData::Level),
                                    JsonForm::Field("ObjectHealth", &EnemyFlyingData::ObjectHealth),
                                    JsonForm::Field("ObjectAttackDamage", &EnemyFlyingData::ObjectAttackDamage),
                                    JsonForm::Field("ObjectMoveSpeed", &EnemyFlyingData::ObjectMoveSpeed),
                                    JsonForm::Field("ReviveCount", &EnemyFlyingData::ReviveCount),
                                    JsonForm::Field("DropProbability", &EnemyFlyingData::DropProbability),
                                    JsonForm::Field("ObjectScore", &EnemyFlyingData::ObjectScore));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("Level", &EnemyBossData::Level),
                JsonForm::Field("ObjectHealth", &EnemyBossData::ObjectHealth),
                JsonForm::Field("ObjectAttackDamage", &EnemyBossData::ObjectAttackDamage),
                JsonForm::Field("ObjectBulletAttackDamage", &EnemyBossData::ObjectBulletAttackDamage),
                JsonForm::Field("ObjectMoveSpeed", &EnemyBossData::ObjectMoveSpeed),
                JsonForm::Field("EnemyAngryProbability", &EnemyBossData::EnemyAngryProbability),
                JsonForm::Field("ReviveCount", &EnemyBossData::ReviveCount),
                JsonForm::Field("DropProbability", &EnemyBossData::DropProbability),
                JsonForm::Field("ObjectScore", &EnemyBossData::ObjectScore));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("Level", &BrokenTrapData::Level),
                                    JsonForm::Field("ObjectHealth", &BrokenTrapData::ObjectHealth),
                                    JsonForm::Field("ObjectAttackDamage", &BrokenTrapData::ObjectAttackDamage),
                                    JsonForm::Field("ReviveCount", &BrokenTrapData::ReviveCount),
                                    JsonForm::Field("DropProbability", &BrokenTrapData::DropProbability),
                                    JsonForm::Field("ObjectScore", &BrokenTrapData::ObjectScore));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("Level", &DamagedTrapData::Level),
                                    JsonForm::Field("ObjectHealth", &DamagedTrapData::ObjectHealth),
                                    JsonForm::Field("ObjectAttackDamage", &DamagedTrapData::ObjectAttackDamage),
                                    JsonForm::Field("ReviveCount", &DamagedTrapData::ReviveCount),
                                    JsonForm::Field("DropProbability", &DamagedTrapData::DropProbability),
                                    JsonForm::Field("ObjectScore", &DamagedTrapData::ObjectScore));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("Level", &SignsObjectData::Level),
                                    JsonForm::Field("ObjectHealth", &SignsObjectData::ObjectHealth),
                                    JsonForm::Field("ObjectAttackDamage", &SignsObjectData::ObjectAttackDamage),
                                    JsonForm::Field("ReviveCount", &SignsObjectData::ReviveCount),
                                    JsonForm::Field("DropProbability", &SignsObjectData::DropProbability),
                                    JsonForm::Field("ObjectScore", &SignsObjectData::ObjectScore));
        }
    };

    // Type records: a type number and that type's level records, in the order given.
    struct EnemyMoveBalance {
        HeldInt EnemyMoveType;
        SharedList<EnemyMoveData> EnemyMoveDataList;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("EnemyMoveType", &EnemyMoveBalance::EnemyMoveType),
                                    JsonForm::Field("EnemyMoveDataList", &EnemyMoveBalance::EnemyMoveDataList));
        }
    };
    struct EnemyBoundBalance {
        HeldInt EnemyBoundType;
        SharedList<EnemyBoundData> EnemyBoundDataList;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("EnemyBoundType", &EnemyBoundBalance::EnemyBoundType),
                                    JsonForm::Field("EnemyBoundDataList", &EnemyBoundBalance::EnemyBoundDataList));
        }
    };
    struct EnemyElevatorBalance {
        HeldInt EnemyElevatorType;
        SharedList<EnemyElevatorData> EnemyElevatorDataList;

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("EnemyElevatorType", &EnemyElevatorBalance::EnemyElevatorType),
                JsonForm::Field("EnemyElevatorDataList", &EnemyElevatorBalance::EnemyElevatorDataList));
        }
    };
    struct EnemyThrowBalance {
        HeldInt EnemyThrowType;
        SharedList<EnemyThrowData> EnemyThrowDataList;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("EnemyThrowType", &EnemyThrowBalance::EnemyThrowType),
                                    JsonForm::Field("EnemyThrowDataList", &EnemyThrowBalance::EnemyThrowDataList));
        }
    };
    struct EnemyGhostBalance {
        HeldInt EnemyGhostType;
        SharedList<EnemyGhostData> EnemyGhostDataList;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("EnemyGhostType", &EnemyGhostBalance::EnemyGhostType),
                                    JsonForm::Field("EnemyGhostDataList", &EnemyGhostBalance::EnemyGhostDataList));
        }
    };
    struct EnemyFlyingBalance {
        HeldInt EnemyFlyingType;
        SharedList<EnemyFlyingData> EnemyFlyingDataList;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("EnemyFlyingType", &EnemyFlyingBalance::EnemyFlyingType),
                                    JsonForm::Field("EnemyFlyingDataList", &EnemyFlyingBalance::EnemyFlyingDataList));
        }
    };
    struct EnemyBossBalance {
        HeldInt EnemyBossType;
        SharedList<EnemyBossData> EnemyBossDataList;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("EnemyBossType", &EnemyBossBalance::EnemyBossType),
                                    JsonForm::Field("EnemyBossDataList", &EnemyBossBalance::EnemyBossDataList));
        }
    };
    struct BrokenTrapBalance {
        HeldInt BrokenTrapType;
        SharedList<BrokenTrapData> BrokenTrapDataList;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("BrokenTrapType", &BrokenTrapBalance::BrokenTrapType),
                                    JsonForm::Field("BrokenTrapDataList", &BrokenTrapBalance::BrokenTrapDataList));
        }
    };
    struct DamagedTrapBalance {
        HeldInt DamagedTrapType;
        SharedList<DamagedTrapData> DamagedTrapDataList;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("DamagedTrapType", &DamagedTrapBalance::DamagedTrapType),
                                    JsonForm::Field("DamagedTrapDataList", &DamagedTrapBalance::DamagedTrapDataList));
        }
    };
    struct SignsObjectBalance {
        HeldInt SignsObjectType;
        SharedList<SignsObjectData> SignsObjectDataList;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("SignsObjectType", &SignsObjectBalance::SignsObjectType),
                                    JsonForm::Field("SignsObjectDataList", &SignsObjectBalance::SignsObjectDataList));
        }
    };

    // Pick-ups. The same number in two of these lists names two unrelated records.
    struct FoodBalance {
        HeldInt FoodType;
        HeldFloat FoodEnergy;
        HeldInt ObjectScore;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("FoodType", &FoodBalance::FoodType),
                                    JsonForm::Field("FoodEnergy", &FoodBalance::FoodEnergy),
                                    JsonForm::Field("ObjectScore", &FoodBalance::ObjectScore));
        }
    };
    struct CoinBalance {
        HeldInt CoinType;
        HeldInt CoinValue;
        HeldInt ObjectScore;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("CoinType", &CoinBalance::CoinType),
                                    JsonForm::Field("CoinValue", &CoinBalance::CoinValue),
                                    JsonForm::Field("ObjectScore", &CoinBalance::ObjectScore));
        }
    };
    struct ItemBulletWeaponBalance {
        HeldInt BulletWeaponType;
        HeldInt BulletWeaponValue;
        HeldInt ObjectScore;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("BulletWeaponType", &ItemBulletWeaponBalance::BulletWeaponType),
                                    JsonForm::Field("BulletWeaponValue", &ItemBulletWeaponBalance::BulletWeaponValue),
                                    JsonForm::Field("ObjectScore", &ItemBulletWeaponBalance::ObjectScore));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("Level", &GameCharacterLevelData::Level),
                JsonForm::Field("HealthGaugeAmount", &GameCharacterLevelData::HealthGaugeAmount),
                JsonForm::Field("CharacterDefense", &GameCharacterLevelData::CharacterDefense),
                JsonForm::Field("JumpSpeed", &GameCharacterLevelData::JumpSpeed),
                JsonForm::Field("HighJumpSpeed", &GameCharacterLevelData::HighJumpSpeed),
                JsonForm::Field("MaxCharacterMoveSpeed", &GameCharacterLevelData::MaxCharacterMoveSpeed),
                JsonForm::Field("WeightMoveSpeedValue", &GameCharacterLevelData::WeightMoveSpeedValue),
                JsonForm::Field("MaxBulletWeaponAmount", &GameCharacterLevelData::MaxBulletWeaponAmount));
        }
    };
    struct GameCharacterBalance {
        HeldInt IndexNumber;
        HeldInt ResistantType;
        HeldInt AbilityType;
        HeldInt MaxLevelInfo;
        HeldInt EquippedBlowWeaponIndexNumber;
        HeldInt EquippedBulletWeaponIndexNumber;
        SharedList<GameCharacterLevelData> GameCharacterLevelDataList;

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("IndexNumber", &GameCharacterBalance::IndexNumber),
                JsonForm::Field("ResistantType", &GameCharacterBalance::ResistantType),
                JsonForm::Field("AbilityType", &GameCharacterBalance::AbilityType),
                JsonForm::Field("MaxLevelInfo", &GameCharacterBalance::MaxLevelInfo),
                JsonForm::Field("EquippedBlowWeaponIndexNumber", &GameCharacterBalance::EquippedBlowWeaponIndexNumber),
                JsonForm::Field("EquippedBulletWeaponIndexNumber",
                                &GameCharacterBalance::EquippedBulletWeaponIndexNumber),
                JsonForm::Field("GameCharacterLevelDataList", &GameCharacterBalance::GameCharacterLevelDataList));
        }
    };

    struct BlowWeaponLevelData {
        HeldInt Level;
        HeldFloat AttackRange;
        HeldFloat AttackDamage;
        HeldInt ContinuousAttacksMaxCount;

        void SetBlowWeaponLevelData(int level, float attackRange, float attackDamage, int continuousAttacksMaxCount);

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("Level", &BlowWeaponLevelData::Level),
                JsonForm::Field("AttackRange", &BlowWeaponLevelData::AttackRange),
                JsonForm::Field("AttackDamage", &BlowWeaponLevelData::AttackDamage),
                JsonForm::Field("ContinuousAttacksMaxCount", &BlowWeaponLevelData::ContinuousAttacksMaxCount));
        }
    };
    struct BlowWeaponBalance {
        HeldInt IndexNumber;
        HeldInt MaxLevelInfo;
        SharedList<BlowWeaponLevelData> BlowWeaponLevelDataList;

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("IndexNumber", &BlowWeaponBalance::IndexNumber),
                JsonForm::Field("MaxLevelInfo", &BlowWeaponBalance::MaxLevelInfo),
                JsonForm::Field("BlowWeaponLevelDataList", &BlowWeaponBalance::BlowWeaponLevelDataList));
        }
    };

    struct BulletWeaponLevelData {
        HeldInt Level;
        HeldFloat AttackDelay;  // seconds between two shots
        HeldFloat AttackDamage;

        void SetBulletWeaponLevelData(int level, float attackDelay, float attackDamage);

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("Level", &BulletWeaponLevelData::Level),
                                    JsonForm::Field("AttackDelay", &BulletWeaponLevelData::AttackDelay),
                                    JsonForm::Field("AttackDamage", &BulletWeaponLevelData::AttackDamage));
        }
    };
    struct BulletWeaponBalance {
        HeldInt IndexNumber;
        HeldInt BulletShootType;
        HeldInt MaxLevelInfo;
        SharedList<BulletWeaponLevelData> BulletWeaponLevelDataList;

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("IndexNumber", &BulletWeaponBalance::IndexNumber),
                JsonForm::Field("BulletShootType", &BulletWeaponBalance::BulletShootType),
                JsonForm::Field("MaxLevelInfo", &BulletWeaponBalance::MaxLevelInfo),
                JsonForm::Field("BulletWeaponLevelDataList", &BulletWeaponBalance::BulletWeaponLevelDataList));
        }
    };

    // A display text; no text at all is told apart from an empty one.
    using Text = std::optional<std::string>;
    // The languages of every text record, in field order. Codes are matched exactly.
    static constexpr const auto& LanguageCodes = Constant::LanguageCodes;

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

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("ItemType", &GameItemMessageData::ItemType),
                                    JsonForm::Field("GameItemNameEn", &GameItemMessageData::GameItemNameEn),
                                    JsonForm::Field("GameItemMessageEn", &GameItemMessageData::GameItemMessageEn),
                                    JsonForm::Field("GameItemNameKo", &GameItemMessageData::GameItemNameKo),
                                    JsonForm::Field("GameItemMessageKo", &GameItemMessageData::GameItemMessageKo),
                                    JsonForm::Field("GameItemNameHant", &GameItemMessageData::GameItemNameHant),
                                    JsonForm::Field("GameItemMessageHant", &GameItemMessageData::GameItemMessageHant),
                                    JsonForm::Field("GameItemNameHans", &GameItemMessageData::GameItemNameHans),
                                    JsonForm::Field("GameItemMessageHans", &GameItemMessageData::GameItemMessageHans),
                                    JsonForm::Field("GameItemNameJa", &GameItemMessageData::GameItemNameJa),
                                    JsonForm::Field("GameItemMessageJa", &GameItemMessageData::GameItemMessageJa),
                                    JsonForm::Field("GameItemNameFr", &GameItemMessageData::GameItemNameFr),
                                    JsonForm::Field("GameItemMessageFr", &GameItemMessageData::GameItemMessageFr));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("ItemType", &GameItemPurchaseBalance::ItemType),
                                    JsonForm::Field("ItemPurchaseType", &GameItemPurchaseBalance::ItemPurchaseType),
                                    JsonForm::Field("ValueType", &GameItemPurchaseBalance::ValueType),
                                    JsonForm::Field("ItemValue", &GameItemPurchaseBalance::ItemValue),
                                    JsonForm::Field("ItemPreviousValue", &GameItemPurchaseBalance::ItemPreviousValue),
                                    JsonForm::Field("IsDiscount", &GameItemPurchaseBalance::IsDiscount),
                                    JsonForm::Field("ItemCountType", &GameItemPurchaseBalance::ItemCountType),
                                    JsonForm::Field("ItemCount", &GameItemPurchaseBalance::ItemCount),
                                    JsonForm::Field("BonusCountType", &GameItemPurchaseBalance::BonusCountType),
                                    JsonForm::Field("BonusCount", &GameItemPurchaseBalance::BonusCount));
        }
    };

    struct MissionInfoData {
        HeldInt IndexNumber;
        HeldBool IsCumulative;
        HeldInt MissionType;
        HeldInt MissionCondition;
        HeldInt CompensationType;  // 1 rubies, 2 coins
        HeldInt CompensationNumber;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("IndexNumber", &MissionInfoData::IndexNumber),
                                    JsonForm::Field("IsCumulative", &MissionInfoData::IsCumulative),
                                    JsonForm::Field("MissionType", &MissionInfoData::MissionType),
                                    JsonForm::Field("MissionCondition", &MissionInfoData::MissionCondition),
                                    JsonForm::Field("CompensationType", &MissionInfoData::CompensationType),
                                    JsonForm::Field("CompensationNumber", &MissionInfoData::CompensationNumber));
        }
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

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("IndexNumber", &MissionMessageData::IndexNumber),
                                    JsonForm::Field("MissionNameEn", &MissionMessageData::MissionNameEn),
                                    JsonForm::Field("MissionMessageEn", &MissionMessageData::MissionMessageEn),
                                    JsonForm::Field("MissionNameKo", &MissionMessageData::MissionNameKo),
                                    JsonForm::Field("MissionMessageKo", &MissionMessageData::MissionMessageKo),
                                    JsonForm::Field("MissionNameHant", &MissionMessageData::MissionNameHant),
                                    JsonForm::Field("MissionMessageHant", &MissionMessageData::MissionMessageHant),
                                    JsonForm::Field("MissionNameHans", &MissionMessageData::MissionNameHans),
                                    JsonForm::Field("MissionMessageHans", &MissionMessageData::MissionMessageHans),
                                    JsonForm::Field("MissionNameJa", &MissionMessageData::MissionNameJa),
                                    JsonForm::Field("MissionMessageJa", &MissionMessageData::MissionMessageJa),
                                    JsonForm::Field("MissionNameFr", &MissionMessageData::MissionNameFr),
                                    JsonForm::Field("MissionMessageFr", &MissionMessageData::MissionMessageFr));
        }
    };

    struct GameOverMessageData {
        HeldInt IndexNumber;
        Text GameOverMessageEn;
        Text GameOverMessageKo;
        Text GameOverMessageHant;
        Text GameOverMessageHans;
        Text GameOverMessageJa;
        Text GameOverMessageFr;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("IndexNumber", &GameOverMessageData::IndexNumber),
                                    JsonForm::Field("GameOverMessageEn", &GameOverMessageData::GameOverMessageEn),
                                    JsonForm::Field("GameOverMessageKo", &GameOverMessageData::GameOverMessageKo),
                                    JsonForm::Field("GameOverMessageHant", &GameOverMessageData::GameOverMessageHant),
                                    JsonForm::Field("GameOverMessageHans", &GameOverMessageData::GameOverMessageHans),
                                    JsonForm::Field("GameOverMessageJa", &GameOverMessageData::GameOverMessageJa),
                                    JsonForm::Field("GameOverMessageFr", &GameOverMessageData::GameOverMessageFr));
        }
    };

    struct GameTipMessageData {
        HeldInt IndexNumber;
        Text GameTipMessageEn;
        Text GameTipMessageKo;
        Text GameTipMessageHant;
        Text GameTipMessageHans;
        Text GameTipMessageJa;
        Text GameTipMessageFr;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("IndexNumber", &GameTipMessageData::IndexNumber),
                                    JsonForm::Field("GameTipMessageEn", &GameTipMessageData::GameTipMessageEn),
                                    JsonForm::Field("GameTipMessageKo", &GameTipMessageData::GameTipMessageKo),
                                    JsonForm::Field("GameTipMessageHant", &GameTipMessageData::GameTipMessageHant),
                                    JsonForm::Field("GameTipMessageHans", &GameTipMessageData::GameTipMessageHans),
                                    JsonForm::Field("GameTipMessageJa", &GameTipMessageData::GameTipMessageJa),
                                    JsonForm::Field("GameTipMessageFr", &GameTipMessageData::GameTipMessageFr));
        }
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
    // The lists, in the store's order.
    KeyedList<StageMapData, &StageMapData::StageLevel> _stageMapDataList;
    KeyedList<StageSpecialCollectionsInfo, &StageSpecialCollectionsInfo::IndexNumber> _stageSpecialCollectionsInfoList;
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
