#pragma once

#include "balance/GameBalanceDataManager.h"
#include "core/Held.h"
#include "core/JsonForm.h"

// The whole content of the balance store in one record: the scalars as held values of their own and
// the store's very lists (shared, never copied). It is also the JSON form of the balance resource,
// in the key order below.
class GameBalanceDataManager::GameBalanceDataStruct {
public:
    template <typename T>
    using SharedList = GameBalanceDataManager::SharedList<T>;

    HeldInt VersionInfo;
    HeldBool IsNoBannerAds;
    HeldBool IsNoGamePlayBannerAds;
    HeldBool IsNoInterstitialAds;
    HeldInt NumberOfInterstitialAds;
    HeldInt HealingPotionItemRechargeTime;
    HeldInt HealingPotionItemMaxCount;
    HeldInt HealingPotionItemRecoveryAmount;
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
    SharedList<StageMapData> StageMapDataList;
    SharedList<StageSpecialCollectionsInfo> StageSpecialCollectionsInfoList;
    SharedList<EnemyMoveBalance> EnemyMoveBalanceList;
    SharedList<EnemyBoundBalance> EnemyBoundBalanceList;
    SharedList<EnemyElevatorBalance> EnemyElevatorBalanceList;
    SharedList<EnemyThrowBalance> EnemyThrowBalanceList;
    SharedList<EnemyGhostBalance> EnemyGhostBalanceList;
    SharedList<EnemyFlyingBalance> EnemyFlyingBalanceList;
    SharedList<EnemyBossBalance> EnemyBossBalanceList;
    SharedList<BrokenTrapBalance> BrokenTrapBalanceList;
    SharedList<DamagedTrapBalance> DamagedTrapBalanceList;
    SharedList<SignsObjectBalance> SignsObjectBalanceList;
    SharedList<FoodBalance> FoodBalanceList;
    SharedList<CoinBalance> CoinBalanceList;
    SharedList<ItemBulletWeaponBalance> ItemBulletWeaponBalanceList;
    SharedList<GameItemMessageData> GameItemMessageDataList;
    SharedList<GameItemPurchaseBalance> GameItemPurchaseBalanceList;
    SharedList<GameCharacterBalance> GameCharacterBalanceList;
    SharedList<BlowWeaponBalance> BlowWeaponBalanceList;
    SharedList<BulletWeaponBalance> BulletWeaponBalanceList;
    SharedList<MissionInfoData> MissionInfoDataList;
    SharedList<MissionMessageData> MissionMessageDataList;
    SharedList<GameOverMessageData> GameOverMessageDataList;
    SharedList<GameTipMessageData> GameTipMessageDataList;

    // The JSON form: these 43 keys in this order, which differs from the store's list order.
    static auto JsonFields() {
        using S = GameBalanceDataStruct;
        return JsonForm::Fields(JsonForm::Field("VersionInfo", &S::VersionInfo),
                                JsonForm::Field("IsNoBannerAds", &S::IsNoBannerAds),
                                JsonForm::Field("IsNoGamePlayBannerAds", &S::IsNoGamePlayBannerAds),
                                JsonForm::Field("IsNoInterstitialAds", &S::IsNoInterstitialAds),
                                JsonForm::Field("NumberOfInterstitialAds", &S::NumberOfInterstitialAds),
                                JsonForm::Field("HealingPotionItemRechargeTime", &S::HealingPotionItemRechargeTime),
                                JsonForm::Field("HealingPotionItemMaxCount", &S::HealingPotionItemMaxCount),
                                JsonForm::Field("HealingPotionItemRecoveryAmount", &S::HealingPotionItemRecoveryAmount),
                                JsonForm::Field("GamePlayHealthGaugeBarMaxAmount", &S::GamePlayHealthGaugeBarMaxAmount),
                                JsonForm::Field("GamePlayHealthGaugeBarMinAmount", &S::GamePlayHealthGaugeBarMinAmount),
                                JsonForm::Field("HealthGaugeConsumptionPerSecond", &S::HealthGaugeConsumptionPerSecond),
                                JsonForm::Field("RequireReviveItemMaxCount", &S::RequireReviveItemMaxCount),
                                JsonForm::Field("BuffItemPowerUPValue", &S::BuffItemPowerUPValue),
                                JsonForm::Field("BuffItemDefenseUPValue", &S::BuffItemDefenseUPValue),
                                JsonForm::Field("BuffItemStaminaUPValue", &S::BuffItemStaminaUPValue),
                                JsonForm::Field("LimitMapNumber", &S::LimitMapNumber),
                                JsonForm::Field("LimitStageLevel", &S::LimitStageLevel),
                                JsonForm::Field("StageCollectionsObjectScore", &S::StageCollectionsObjectScore),
                                JsonForm::Field("StageKeyCollectionsObjectScore", &S::StageKeyCollectionsObjectScore),
                                JsonForm::Field("StageMapDataList", &S::StageMapDataList),
                                JsonForm::Field("StageSpecialCollectionsInfoList", &S::StageSpecialCollectionsInfoList),
                                JsonForm::Field("EnemyMoveBalanceList", &S::EnemyMoveBalanceList),
                                JsonForm::Field("EnemyBoundBalanceList", &S::EnemyBoundBalanceList),
                                JsonForm::Field("EnemyElevatorBalanceList", &S::EnemyElevatorBalanceList),
                                JsonForm::Field("EnemyThrowBalanceList", &S::EnemyThrowBalanceList),
                                JsonForm::Field("EnemyGhostBalanceList", &S::EnemyGhostBalanceList),
                                JsonForm::Field("EnemyFlyingBalanceList", &S::EnemyFlyingBalanceList),
                                JsonForm::Field("EnemyBossBalanceList", &S::EnemyBossBalanceList),
                                JsonForm::Field("BrokenTrapBalanceList", &S::BrokenTrapBalanceList),
                                JsonForm::Field("DamagedTrapBalanceList", &S::DamagedTrapBalanceList),
                                JsonForm::Field("SignsObjectBalanceList", &S::SignsObjectBalanceList),
                                JsonForm::Field("FoodBalanceList", &S::FoodBalanceList),
                                JsonForm::Field("CoinBalanceList", &S::CoinBalanceList),
                                JsonForm::Field("ItemBulletWeaponBalanceList", &S::ItemBulletWeaponBalanceList),
                                JsonForm::Field("GameItemMessageDataList", &S::GameItemMessageDataList),
                                JsonForm::Field("GameItemPurchaseBalanceList", &S::GameItemPurchaseBalanceList),
                                JsonForm::Field("GameCharacterBalanceList", &S::GameCharacterBalanceList),
                                JsonForm::Field("BlowWeaponBalanceList", &S::BlowWeaponBalanceList),
                                JsonForm::Field("BulletWeaponBalanceList", &S::BulletWeaponBalanceList),
                                JsonForm::Field("MissionInfoDataList", &S::MissionInfoDataList),
                                JsonForm::Field("MissionMessageDataList", &S::MissionMessageDataList),
                                JsonForm::Field("GameOverMessageDataList", &S::GameOverMessageDataList),
                                JsonForm::Field("GameTipMessageDataList", &S::GameTipMessageDataList));
    }
};
