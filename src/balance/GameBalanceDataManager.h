#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/KeyedList.h"
#include "core/Held.h"

// The store of every tuning value: scalar settings and keyed record lists, filled once during the
// title sequence and only read afterwards. Records are values: a reader hands out a copy, and a
// copy's list fields are the stored lists themselves. No look-up fails: a key or level that no
// record has gives the all-zero record, whose every held value reads 0 or false.
class GameBalanceDataManager {
public:
    template <typename T>
    using SharedList = std::shared_ptr<std::vector<T>>;

    GameBalanceDataManager() = default;

    // Scalar settings.
    HeldInt VersionInfo;
    HeldBool IsNoBannerAds;
    HeldBool IsNoGamePlayBannerAds;
    HeldBool IsNoInterstitialAds;
    HeldInt NumberOfInterstitialAds;
    HeldInt HealingPotionItemRechargeTime;    // seconds for one potion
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
