/*
 * Gathers the balance settings and record lists into one plain record and ties each member to a
 * JSON key, so that a reader such as JsonForm::Read can fill it without code for the single
 * fields. Restoring runs from resource text to this record and from there into the store through
 * SetGameBalanceDataStruct. A new member needs two entries, the field itself and its line in
 * JsonFields; without the second it would keep its default after a read. The lists are pointers
 * that start out null, so a record that was never filled has no vectors to walk.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/BlowWeaponBalance.h"
#include "balance/BrokenTrapBalance.h"
#include "balance/BulletWeaponBalance.h"
#include "balance/CoinBalance.h"
#include "balance/DamagedTrapBalance.h"
#include "balance/EnemyBossBalance.h"
#include "balance/EnemyBoundBalance.h"
#include "balance/EnemyElevatorBalance.h"
#include "balance/EnemyFlyingBalance.h"
#include "balance/EnemyGhostBalance.h"
#include "balance/EnemyMoveBalance.h"
#include "balance/EnemyThrowBalance.h"
#include "balance/FoodBalance.h"
#include "balance/GameCharacterBalance.h"
#include "balance/GameItemMessageData.h"
#include "balance/GameItemPurchaseBalance.h"
#include "balance/GameOverMessageData.h"
#include "balance/GameTipMessageData.h"
#include "balance/ItemBulletWeaponBalance.h"
#include "balance/MissionInfoData.h"
#include "balance/MissionMessageData.h"
#include "balance/SignsObjectBalance.h"
#include "balance/StageMapData.h"
#include "balance/StageSpecialCollectionsInfo.h"
#include "core/Held.h"
#include "core/JsonForm.h"

// The whole content of the balance store in one record: the 19 scalar settings and the 24 record
// lists. The store keeps its content in one of these, so each field is written down here only; a
// copy shares the lists (never copies them). It is also the JSON form of the balance resource, in
// the key order below.
struct GameBalanceDataStruct {
    // Copying the record copies these pointers only, so an element changed through one copy shows
    // in the others that share the vector.
    template <typename T>
    using SharedList = std::shared_ptr<std::vector<T>>;

    // The built-in table writes 1.
    HeldInt VersionInfo;
    // The three ad flags are worded in the negative, so true is the value that says no. The
    // built-in table sets true for the game-play banner alone and false for the other two.
    HeldBool IsNoBannerAds;
    HeldBool IsNoGamePlayBannerAds;
    HeldBool IsNoInterstitialAds;
    HeldInt NumberOfInterstitialAds;
    // With the built-in 300 seconds and a maximum count of 7, seven potions recharged one after
    // another take 7 * 300 = 2100 seconds.
    HeldInt HealingPotionItemRechargeTime;  // seconds for one potion
    HeldInt HealingPotionItemMaxCount;
    // The built-in 100 stands for the whole gauge.
    HeldInt HealingPotionItemRecoveryAmount;  // percent of the character's full gauge
    HeldInt GamePlayHealthGaugeBarMaxAmount;
    // Built in as 15 against a maximum of 300, which is 5 percent of it.
    HeldFloat GamePlayHealthGaugeBarMinAmount;
    // At the built-in 0.7 per second, a gauge of 300 with no other gain or loss would last 300 /
    // 0.7, about 429 seconds.
    HeldFloat HealthGaugeConsumptionPerSecond;
    HeldInt RequireReviveItemMaxCount;
    HeldFloat BuffItemPowerUPValue;
    // The built-in value is 0.5, below 1, while the power and stamina values beside it are both
    // 1.5; keep that difference in mind when tuning the three together.
    HeldFloat BuffItemDefenseUPValue;
    HeldFloat BuffItemStaminaUPValue;
    // This limit and the next come from GameMapTable through MakeGameMapData, not from
    // GameBalanceTable, so a built-in fill needs both steps to set all the scalars.
    HeldInt LimitMapNumber;
    HeldInt LimitStageLevel;
    // The built-in table gives this score and the key collections' score the same 3000, but they
    // are separate settings and can be changed apart.
    HeldInt StageCollectionsObjectScore;
    HeldInt StageKeyCollectionsObjectScore;

    SharedList<StageMapData> StageMapDataList;
    SharedList<StageSpecialCollectionsInfo> StageSpecialCollectionsInfoList;
    // Type numbers are unique within a list, not across lists: the built-in tables use 1001 for a
    // moving enemy, a damaged trap, a broken trap and a sign. A lookup has to start from the right
    // list.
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
    // Food, coins and bullet items carry one set of values per type, without the level lists that
    // the enemies, traps and signs have.
    SharedList<FoodBalance> FoodBalanceList;
    SharedList<CoinBalance> CoinBalanceList;
    SharedList<ItemBulletWeaponBalance> ItemBulletWeaponBalanceList;
    // The built-in tables give texts to 7 item types and prices to 11, so an item with offers may
    // have no message record.
    SharedList<GameItemMessageData> GameItemMessageDataList;
    SharedList<GameItemPurchaseBalance> GameItemPurchaseBalanceList;
    SharedList<GameCharacterBalance> GameCharacterBalanceList;
    SharedList<BlowWeaponBalance> BlowWeaponBalanceList;
    SharedList<BulletWeaponBalance> BulletWeaponBalanceList;
    // A mission's facts and its texts sit in two lists joined by the mission's index number; a
    // mission added to one needs its partner in the other.
    SharedList<MissionInfoData> MissionInfoDataList;
    SharedList<MissionMessageData> MissionMessageDataList;
    SharedList<GameOverMessageData> GameOverMessageDataList;
    SharedList<GameTipMessageData> GameTipMessageDataList;

    // The JSON form: these 43 keys in this order, which differs from the store's list order.
    static auto JsonFields() {
        using S = GameBalanceDataStruct;
        // Each entry pairs a key with a pointer to the member it fills. The key is a separate
        // string, so renaming a member leaves the data format alone, while changing a key means
        // that data written under the old one no longer matches.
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
