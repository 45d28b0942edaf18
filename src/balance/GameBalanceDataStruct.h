#pragma once

#include <string_view>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceScalars.h"
#include "core/Held.h"
#include "core/JsonForm.h"

// The whole content of the balance store in one record: the scalars (the base it shares with the
// store) and the store's very lists (shared, never copied). It is also the JSON form of the balance
// resource, in the key order below.
class GameBalanceDataManager::GameBalanceDataStruct : public GameBalanceScalars {
public:
    template <typename T>
    using SharedList = GameBalanceDataManager::SharedList<T>;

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

    // A field of the scalar base, as a field of this record.
    template <typename Value>
    static JsonField<GameBalanceDataStruct> Scalar(std::string_view name, Value GameBalanceScalars::*member) {
        return JsonForm::Field<GameBalanceDataStruct, Value>(name, member);
    }

    // The JSON form: these 43 keys in this order, which differs from the store's list order.
    static auto JsonFields() {
        using S = GameBalanceDataStruct;
        return JsonForm::Fields(Scalar("VersionInfo", &S::VersionInfo), Scalar("IsNoBannerAds", &S::IsNoBannerAds),
                                Scalar("IsNoGamePlayBannerAds", &S::IsNoGamePlayBannerAds),
                                Scalar("IsNoInterstitialAds", &S::IsNoInterstitialAds),
                                Scalar("NumberOfInterstitialAds", &S::NumberOfInterstitialAds),
                                Scalar("HealingPotionItemRechargeTime", &S::HealingPotionItemRechargeTime),
                                Scalar("HealingPotionItemMaxCount", &S::HealingPotionItemMaxCount),
                                Scalar("HealingPotionItemRecoveryAmount", &S::HealingPotionItemRecoveryAmount),
                                Scalar("GamePlayHealthGaugeBarMaxAmount", &S::GamePlayHealthGaugeBarMaxAmount),
                                Scalar("GamePlayHealthGaugeBarMinAmount", &S::GamePlayHealthGaugeBarMinAmount),
                                Scalar("HealthGaugeConsumptionPerSecond", &S::HealthGaugeConsumptionPerSecond),
                                Scalar("RequireReviveItemMaxCount", &S::RequireReviveItemMaxCount),
                                Scalar("BuffItemPowerUPValue", &S::BuffItemPowerUPValue),
                                Scalar("BuffItemDefenseUPValue", &S::BuffItemDefenseUPValue),
                                Scalar("BuffItemStaminaUPValue", &S::BuffItemStaminaUPValue),
                                Scalar("LimitMapNumber", &S::LimitMapNumber),
                                Scalar("LimitStageLevel", &S::LimitStageLevel),
                                Scalar("StageCollectionsObjectScore", &S::StageCollectionsObjectScore),
                                Scalar("StageKeyCollectionsObjectScore", &S::StageKeyCollectionsObjectScore),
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
