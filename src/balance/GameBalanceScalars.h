#pragma once

#include "core/Held.h"

// The scalar settings of the balance store, listed once: the store holds them, and so does its
// whole-content record (GameBalanceDataStruct).
struct GameBalanceScalars {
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
};
