#include <gtest/gtest.h>

#include "balance/GameBalanceDataManager.h"

namespace {

TEST(GameBalanceDataManager, ScalarsReadZeroBeforeTheFill) {
    GameBalanceDataManager store;
    const HeldInt* ints[] = {&store.VersionInfo,
                             &store.NumberOfInterstitialAds,
                             &store.HealingPotionItemRechargeTime,
                             &store.HealingPotionItemMaxCount,
                             &store.HealingPotionItemRecoveryAmount,
                             &store.GamePlayHealthGaugeBarMaxAmount,
                             &store.RequireReviveItemMaxCount,
                             &store.LimitMapNumber,
                             &store.LimitStageLevel,
                             &store.StageCollectionsObjectScore,
                             &store.StageKeyCollectionsObjectScore};
    for (const HeldInt* value : ints) EXPECT_EQ(value->Get(), 0);
    for (const HeldFloat* value : {&store.GamePlayHealthGaugeBarMinAmount, &store.HealthGaugeConsumptionPerSecond,
                                   &store.BuffItemPowerUPValue, &store.BuffItemDefenseUPValue,
                                   &store.BuffItemStaminaUPValue}) {
        EXPECT_EQ(value->Get(), 0.0f);
    }
    for (const HeldBool* flag : {&store.IsNoBannerAds, &store.IsNoGamePlayBannerAds, &store.IsNoInterstitialAds}) {
        EXPECT_FALSE(flag->Get());
    }
}

}  // namespace
