/*
 * Checks the writers and readers of GameBalanceDataManager on small hand-made stores, without the
 * built-in tables. Each test builds records through their initialisers, hands them over singly or
 * in shared lists, and reads them back by number, level, tier or language. Two kinds of miss
 * recur: numeric look-ups answer a zeroed record, while text look-ups answer an absent optional,
 * which differs from an empty text. The held values are read through Get or by conversion, and
 * IsSet tells a field never written from one that holds zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "engine/platform/Random.h"

namespace {

using Store = GameBalanceDataManager;

// Builds a set of weights in the order the initialiser takes them: coin, bullet, none, then low,
// middle and high food. The records below take it as one argument.
Store::DropProbabilityData Drops(int coin, int bullet, int none, int low, int middle, int high) {
    Store::DropProbabilityData drops;
    drops.SetDropProbabilityData(coin, bullet, none, low, middle, high);
    return drops;
}

// Wraps the items in a shared list. Passing the pointer on shares the list, so later changes made
// through another copy of the pointer are visible to the store.
template <typename T>
Store::SharedList<T> ListOf(std::vector<T> items) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

TEST(GameBalanceDataManager, ScalarsReadZeroBeforeTheFill) {
    Store store;
    // The pointers let one loop read the members inside the store itself. A scalar added to the
    // store is covered only once it is listed here.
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
    for (const HeldFloat* value :
         {&store.GamePlayHealthGaugeBarMinAmount, &store.HealthGaugeConsumptionPerSecond, &store.BuffItemPowerUPValue,
          &store.BuffItemDefenseUPValue, &store.BuffItemStaminaUPValue}) {
        EXPECT_EQ(value->Get(), 0.0f);
    }
    for (const HeldBool* flag : {&store.IsNoBannerAds, &store.IsNoGamePlayBannerAds, &store.IsNoInterstitialAds}) {
        EXPECT_FALSE(flag->Get());
    }
}

// Each family's writer must feed its own reader and no other.
TEST(GameBalanceDataManager, EachLevelFamilyAnswersOnlyWhatItWasGiven) {
    Store store;
    const auto drops = Drops(1, 2, 3, 4, 5, 6);
    // Serves the four record types whose initialisers share one signature: elevator, broken trap,
    // damaged trap and signs object. The initialiser comes in as a member pointer and is called on
    // a local copy of the record, and only the health differs from call to call. The other six
    // types take more arguments and are filled by hand.
    auto make = [&](auto record, auto init, float health) {
        (record.*init)(1, health, 0.0f, 0, drops, 0);
        return ListOf(std::vector{record});
    };
    Store::EnemyMoveData move;
    move.SetEnemyMoveData(1, 11.0f, 0.0f, 0.0f, 0, 0, drops, 0);
    Store::EnemyBoundData bound;
    bound.SetEnemyBoundData(1, 12.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, drops, 0);
    Store::EnemyThrowData thrower;
    thrower.SetEnemyThrowData(1, 14.0f, 0.0f, 0.0f, 0.0f, 0, drops, 0);
    Store::EnemyGhostData ghost;
    ghost.SetEnemyGhostData(1, 15.0f, 0.0f, 0.0f, 0, drops, 0);
    Store::EnemyFlyingData flying;
    flying.SetEnemyFlyingData(1, 16.0f, 0.0f, 0.0f, 0, drops, 0);
    Store::EnemyBossData boss;
    boss.SetEnemyBossData(1, 17.0f, 0.0f, 0.0f, 0.0f, 0, 0, drops, 0);

    // All ten families are stored under the same number 7 and level 1, with healths running from
    // 11 to 20. A reader wired to another family's list would therefore find a record, but with
    // the wrong health.
    store.SetEnemyMoveBalance(7, ListOf(std::vector{move}));
    store.SetEnemyBoundBalance(7, ListOf(std::vector{bound}));
    store.SetEnemyElevatorBalance(
        7, make(Store::EnemyElevatorData{}, &Store::EnemyElevatorData::SetEnemyElevatorData, 13.0f));
    store.SetEnemyThrowBalance(7, ListOf(std::vector{thrower}));
    store.SetEnemyGhostBalance(7, ListOf(std::vector{ghost}));
    store.SetEnemyFlyingBalance(7, ListOf(std::vector{flying}));
    store.SetEnemyBossBalance(7, ListOf(std::vector{boss}));
    store.SetBrokenTrapBalance(7, make(Store::BrokenTrapData{}, &Store::BrokenTrapData::SetBrokenTrapData, 18.0f));
    store.SetDamagedTrapBalance(7, make(Store::DamagedTrapData{}, &Store::DamagedTrapData::SetDamagedTrapData, 19.0f));
    store.SetSignsObjectBalance(7, make(Store::SignsObjectData{}, &Store::SignsObjectData::SetSignsObjectData, 20.0f));

    EXPECT_EQ(store.GetEnemyMoveData(7, 1).ObjectHealth.Get(), 11.0f);
    EXPECT_EQ(store.GetEnemyBoundData(7, 1).ObjectHealth.Get(), 12.0f);
    EXPECT_EQ(store.GetEnemyElevatorData(7, 1).ObjectHealth.Get(), 13.0f);
    EXPECT_EQ(store.GetEnemyThrowData(7, 1).ObjectHealth.Get(), 14.0f);
    EXPECT_EQ(store.GetEnemyGhostData(7, 1).ObjectHealth.Get(), 15.0f);
    EXPECT_EQ(store.GetEnemyFlyingData(7, 1).ObjectHealth.Get(), 16.0f);
    EXPECT_EQ(store.GetEnemyBossData(7, 1).ObjectHealth.Get(), 17.0f);
    EXPECT_EQ(store.GetBrokenTrapData(7, 1).ObjectHealth.Get(), 18.0f);
    EXPECT_EQ(store.GetDamagedTrapData(7, 1).ObjectHealth.Get(), 19.0f);
    EXPECT_EQ(store.GetSignsObjectData(7, 1).ObjectHealth.Get(), 20.0f);
    // The weights were given as 1 to 6, so reading 6 shows that the last of them reached the
    // nested record.
    EXPECT_EQ(store.GetSignsObjectData(7, 1).DropProbability.HighFoodDropProbability.Get(), 6);

    store.ClearAllList();
    // After clearing, the same keys must read as misses, down to the weights nested in the record.
    EXPECT_EQ(store.GetEnemyMoveData(7, 1).ObjectHealth.Get(), 0.0f);
    EXPECT_EQ(store.GetSignsObjectData(7, 1).ObjectHealth.Get(), 0.0f);
    EXPECT_EQ(store.GetEnemyBossData(7, 1).DropProbability.CoinDropProbability.Get(), 0);
}

TEST(GameBalanceDataManager, InitialisersSetEveryFieldInOrder) {
    Store::EnemyBoundData bound;
    // The nine values outside the drop weights all differ, so two arguments swapped inside the
    // initialiser would make at least two of the checks fail.
    bound.SetEnemyBoundData(3, 60.0f, 20.0f, 0.75f, 2.0f, 5.0f, 7.0f, 1, Drops(30, 10, 30, 25, 4, 1), 190);
    EXPECT_EQ(bound.Level.Get(), 3);
    EXPECT_EQ(bound.ObjectHealth.Get(), 60.0f);
    EXPECT_EQ(bound.ObjectAttackDamage.Get(), 20.0f);
    EXPECT_EQ(bound.MinWaitTime.Get(), 0.75f);
    EXPECT_EQ(bound.MaxWaitTime.Get(), 2.0f);
    EXPECT_EQ(bound.MinJumpSpeed.Get(), 5.0f);
    EXPECT_EQ(bound.MaxJumpSpeed.Get(), 7.0f);
    EXPECT_EQ(bound.ReviveCount.Get(), 1);
    EXPECT_EQ(bound.ObjectScore.Get(), 190);
    const auto& d = bound.DropProbability;
    // Listing the weights in a vector of int converts each held value, and one comparison then
    // covers all six and prints both sides on failure.
    EXPECT_EQ((std::vector<int>{d.CoinDropProbability, d.BulletDropProbability, d.NoneDropProbability,
                                d.LowFoodDropProbability, d.MiddleFoodDropProbability, d.HighFoodDropProbability}),
              (std::vector<int>{30, 10, 30, 25, 4, 1}));

    Store::EnemyBossData boss;
    boss.SetEnemyBossData(2, 300.0f, 20.0f, 30.0f, 0.5f, 30, 4, Drops(0, 0, 100, 0, 0, 0), 1500);
    EXPECT_EQ(boss.Level.Get(), 2);
    EXPECT_EQ(boss.ObjectHealth.Get(), 300.0f);
    EXPECT_EQ(boss.ObjectAttackDamage.Get(), 20.0f);
    EXPECT_EQ(boss.ObjectBulletAttackDamage.Get(), 30.0f);
    EXPECT_EQ(boss.ObjectMoveSpeed.Get(), 0.5f);
    EXPECT_EQ(boss.EnemyAngryProbability.Get(), 30);
    EXPECT_EQ(boss.ReviveCount.Get(), 4);
    EXPECT_EQ(boss.DropProbability.NoneDropProbability.Get(), 100);
    EXPECT_EQ(boss.ObjectScore.Get(), 1500);
}

TEST(GameBalanceDataManager, LevelRecordsOwnTheirDropWeights) {
    auto drops = Drops(35, 10, 20, 30, 4, 1);
    Store::EnemyMoveData first;
    first.SetEnemyMoveData(1, 90.0f, 20.0f, 0.3f, 21, 0, drops, 100);
    // Overwrites the weights after the record was filled. The record must still read 35 and 20,
    // which shows that it took a copy and that one Drops value can be reused for several records.
    drops.SetDropProbabilityData(0, 0, 100, 0, 0, 0);
    EXPECT_EQ(first.DropProbability.CoinDropProbability.Get(), 35);
    EXPECT_EQ(first.DropProbability.NoneDropProbability.Get(), 20);
}

TEST(GameBalanceDataManager, UnbreakableHealthReadsBackExactly) {
    // The marker for unbreakable health is recognised by exact comparison, so storing must not
    // round. Near ten million neighbouring floats are one apart, which makes the two large values
    // distinct numbers that a lossy round trip could confuse with the marker.
    for (float health : {Store::UnbreakableHealth, -9999998.0f, -10000000.0f, -0.5f}) {
        Store::DamagedTrapData trap;
        trap.SetDamagedTrapData(1, health, 50.0f, 0, Drops(0, 0, 100, 0, 0, 0), 0);
        Store store;
        store.SetDamagedTrapBalance(1001, ListOf(std::vector{trap}));
        const float read = store.GetDamagedTrapData(1001, 1).ObjectHealth.Get();
        EXPECT_EQ(read, health);
        // Compares two truth values: the health read back equals the marker exactly when the
        // health written did, so an ordinary value can't turn into the marker or the marker into
        // an ordinary value.
        EXPECT_EQ(read == Store::UnbreakableHealth, health == Store::UnbreakableHealth) << health;
    }
}

TEST(GameBalanceDataManager, SameNumberInTwoPickUpListsNamesTwoRecords) {
    Store store;
    // Numbers are unique only within one list. Here 1011 names both a food and a coin, and 4001
    // both a bullet pick-up and a bullet weapon, so replacing food 1011 must leave coin 1011 at
    // value 1 and score 100.
    store.SetFoodBalance(1011, 12.0f, 200);
    store.SetCoinBalance(1011, 1, 100);
    store.SetItemBulletWeaponBalance(4001, 2, 150);
    Store::BulletWeaponLevelData shot;
    shot.SetBulletWeaponLevelData(1, 0.01f, 60.0f);
    store.SetBulletWeaponBalance(4001, 1, 1, ListOf(std::vector{shot}));
    store.SetFoodBalance(1011, 13.0f, 210);  // replaces the food only

    EXPECT_EQ(store.GetFoodBalance(1011).FoodEnergy.Get(), 13.0f);
    EXPECT_EQ(store.GetFoodBalance(1011).ObjectScore.Get(), 210);
    EXPECT_EQ(store.GetCoinBalance(1011).CoinValue.Get(), 1);
    EXPECT_EQ(store.GetCoinBalance(1011).ObjectScore.Get(), 100);
    EXPECT_EQ(store.GetItemBulletWeaponBalance(4001).BulletWeaponValue.Get(), 2);
    EXPECT_EQ(store.GetItemBulletWeaponBalance(4001).ObjectScore.Get(), 150);
    EXPECT_EQ(store.GetBulletWeaponBalance(4001).BulletShootType.Get(), 1);
    EXPECT_EQ(store.GetBulletWeaponLevelData(4001, 1).AttackDelay.Get(), 0.01f);
    EXPECT_EQ(store.GetBulletWeaponLevelData(4001, 1).AttackDamage.Get(), 60.0f);

    // Uses IsSet because a field never written reads as zero, which Get alone could not tell from
    // a stored zero.
    EXPECT_FALSE(store.GetFoodBalance(1013).FoodType.IsSet());
    // Each number asked for here exists, but in another list, so a look-up that searched across
    // lists would return a value other than 0.
    EXPECT_EQ(store.GetCoinBalance(4001).CoinValue.Get(), 0);
    EXPECT_EQ(store.GetItemBulletWeaponBalance(1011).BulletWeaponValue.Get(), 0);
}

TEST(GameBalanceDataManager, CharacterWriterAndLevelLookUps) {
    Store store;
    Store::GameCharacterLevelData level1;
    level1.SetGameCharacterLevelData(1, 120.0f, 10.0f, 3.25f, 4.25f, 1.2f, 3.0f, 40);
    store.SetGameCharacterBalance(1002, 800000, 900000, 1, 3002, 4002, ListOf(std::vector{level1}));
    // A balance may be stored with a null level list. The level look-up below must then answer
    // zeros instead of following the pointer.
    store.SetGameCharacterBalance(1003, 1, 2, 3, 4, 5, nullptr);

    const auto character = store.GetGameCharacterBalance(1002);
    EXPECT_EQ(
        (std::vector<int>{character.IndexNumber, character.ResistantType, character.AbilityType, character.MaxLevelInfo,
                          character.EquippedBlowWeaponIndexNumber, character.EquippedBulletWeaponIndexNumber}),
        (std::vector<int>{1002, 800000, 900000, 1, 3002, 4002}));
    const auto level = store.GetGameCharacterLevelData(1002, 1);
    EXPECT_EQ((std::vector<float>{level.HealthGaugeAmount, level.CharacterDefense, level.JumpSpeed, level.HighJumpSpeed,
                                  level.MaxCharacterMoveSpeed, level.WeightMoveSpeedValue}),
              (std::vector<float>{120.0f, 10.0f, 3.25f, 4.25f, 1.2f, 3.0f}));
    EXPECT_EQ(level.MaxBulletWeaponAmount.Get(), 40);

    // An unknown character, a missing level and a balance without a level list all read zero.
    for (auto [index, lvl] : {std::pair{1001, 1}, std::pair{1002, 2}, std::pair{1003, 1}}) {
        const auto none = store.GetGameCharacterLevelData(index, lvl);
        EXPECT_EQ(none.HealthGaugeAmount.Get(), 0.0f) << index << "/" << lvl;
        EXPECT_EQ(none.MaxBulletWeaponAmount.Get(), 0) << index << "/" << lvl;
    }
    EXPECT_EQ(store.GetGameCharacterBalance(1001).GameCharacterLevelDataList, nullptr);

    // The level list of a copy is the stored list.
    Store::GameCharacterLevelData level2;
    // The copy is const, but that covers the pointer and not the list behind it, so the push
    // reaches the stored list. Level 2 of 1002 read zero above and now reads 50, even though
    // MaxLevelInfo is still 1: the look-up searches the list and does not stop at that number.
    level2.SetGameCharacterLevelData(2, 140.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 50);
    character.GameCharacterLevelDataList->push_back(level2);
    EXPECT_EQ(store.GetGameCharacterLevelData(1002, 2).MaxBulletWeaponAmount.Get(), 50);
}

TEST(GameBalanceDataManager, WeaponLevelLookUps) {
    Store store;
    Store::BlowWeaponLevelData blow;
    blow.SetBlowWeaponLevelData(1, 3.0f, 50.0f, 1);
    // Two entries claim level 1. The look-up takes the first, so the expected damage is 50 and not
    // 90.
    Store::BlowWeaponLevelData repeated;
    repeated.SetBlowWeaponLevelData(1, 9.0f, 90.0f, 9);
    store.SetBlowWeaponBalance(3002, 1, ListOf(std::vector{blow, repeated}));

    const auto found = store.GetBlowWeaponLevelData(3002, 1);
    EXPECT_EQ(found.AttackRange.Get(), 3.0f);
    EXPECT_EQ(found.AttackDamage.Get(), 50.0f);
    EXPECT_EQ(found.ContinuousAttacksMaxCount.Get(), 1);
    EXPECT_EQ(store.GetBlowWeaponBalance(3002).MaxLevelInfo.Get(), 1);
    // Three ways to miss: a weapon number that was not stored, a level the weapon lacks, and a
    // family in which nothing was stored at all.
    EXPECT_EQ(store.GetBlowWeaponLevelData(3001, 1).AttackDamage.Get(), 0.0f);
    EXPECT_EQ(store.GetBlowWeaponLevelData(3002, 2).AttackDamage.Get(), 0.0f);
    EXPECT_EQ(store.GetBulletWeaponLevelData(4002, 1).AttackDelay.Get(), 0.0f);
}

// Every text names its own field, but for an empty Ja name and an absent Fr message.
void FillTexts(Store& store) {
    // The texts go in as name and message pairs in the order En, Ko, Hant, Hans, Ja, Fr. The
    // game-over and tip writers further down take messages only, in the same order.
    store.SetGameItemMessageData(8001, "NameEn", "MessageEn", "NameKo", "MessageKo", "NameHant", "MessageHant",
                                 "NameHans", "MessageHans", "", "MessageJa", "NameFr", std::nullopt);
    store.SetMissionMessageData(2015001, "NameEn", "MessageEn", "NameKo", "MessageKo", "NameHant", "MessageHant",
                                "NameHans", "MessageHans", "", "MessageJa", "NameFr", std::nullopt);
    store.SetGameOverMessageData(1, "MessageEn", "MessageKo", "MessageHant", "MessageHans", "MessageJa", std::nullopt);
    store.SetGameTipMessageData(1, "MessageEn", "MessageKo", "MessageHant", "MessageHans", "MessageJa", std::nullopt);
}

TEST(GameBalanceDataManager, TextLanguageRule) {
    Store store;
    FillTexts(store);
    // One row gives the answers expected for one code. The message column serves all four text
    // families, and the name column only items and missions, since the other two have no names.
    struct Case {
        const char* code;
        Store::Text name;
        Store::Text message;
    };
    const Case cases[] = {
        {"En", "NameEn", "MessageEn"},
        {"Ko", "NameKo", "MessageKo"},
        {"Hant", "NameHant", "MessageHant"},
        {"Hans", "NameHans", "MessageHans"},
        {"Ja", "", "MessageJa"},             // empty stays empty: no fallback to English
        {"Fr", "NameFr", std::nullopt},      // an absent field stays absent
        {"ko", std::nullopt, std::nullopt},  // codes are exact and case-sensitive
        {"EN", std::nullopt, std::nullopt},
        {"De", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"En ", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Adds the code to the output of any check that fails in this pass, as the six checks look
        // alike for every row.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(store.GetGameItemName(8001, c.code), c.name);
        EXPECT_EQ(store.GetGameItemMessage(8001, c.code), c.message);
        EXPECT_EQ(store.GetMissionName(2015001, c.code), c.name);
        EXPECT_EQ(store.GetMissionMessage(2015001, c.code), c.message);
        EXPECT_EQ(store.GetGameOverMessage(1, c.code), c.message);
        EXPECT_EQ(store.GetGameTipMessage(1, c.code), c.message);
    }
}

TEST(GameBalanceDataManager, TextOfAnUnknownKeyIsAbsent) {
    Store store;
    FillTexts(store);
    // Walks the store's own list of codes, so the missing key is the only reason for an absent
    // answer. Each number is one that FillTexts did not write to that family.
    for (const auto code : Store::LanguageCodes) {
        EXPECT_EQ(store.GetGameItemName(8002, code), std::nullopt);
        EXPECT_EQ(store.GetGameItemMessage(0, code), std::nullopt);
        EXPECT_EQ(store.GetMissionMessage(2015002, code), std::nullopt);
        EXPECT_EQ(store.GetGameOverMessage(2, code), std::nullopt);
        EXPECT_EQ(store.GetGameTipMessage(2, code), std::nullopt);
    }
}

TEST(GameBalanceDataManager, RecordFormsStoreTheRecordAsGiven) {
    Store store;
    Store::GameItemMessageData item;
    item.ItemType = 5001;
    item.GameItemNameKo = "\xec\x9b\x90\xea\xb1\xb0\xeb\xa6\xac \xeb\xac\xb4\xea\xb8\xb0";
    store.SetGameItemMessageData(item);
    EXPECT_EQ(store.GetGameItemName(5001, "Ko"), item.GameItemNameKo);
    // Only the Ko name was set. The record form fills nothing in, so the En name stays absent and
    // does not turn into an empty text.
    EXPECT_EQ(store.GetGameItemName(5001, "En"), std::nullopt);

    Store::MissionInfoData mission;
    mission.IndexNumber = 7015001;
    mission.MissionCondition = 1;
    // Compares the encoded form as well as relying on the value: the stored record must carry the
    // same cipher text as the one handed in. CompensationNumber was left alone and must still
    // count as not set after the copy.
    const std::string cipher = mission.MissionCondition.Cipher();
    store.SetMissionInfoData(mission);
    EXPECT_EQ(store.GetMissionInfoData(7015001).MissionCondition.Cipher(), cipher);
    EXPECT_FALSE(store.GetMissionInfoData(7015001).CompensationNumber.IsSet());

    Store::GameItemPurchaseBalance offer;
    offer.ItemType = 2;
    offer.ItemPurchaseType = 6;
    store.SetGameItemPurchaseBalance(offer);
    // The two key fields are enough to find the offer again, and the untouched price stays unset
    // instead of becoming a stored zero.
    EXPECT_TRUE(store.GetGameItemPurchaseBalance(2, 6).ItemType.IsSet());
    EXPECT_FALSE(store.GetGameItemPurchaseBalance(2, 6).ItemValue.IsSet());
}

TEST(GameBalanceDataManager, PriceOffersAreKeyedByItemAndTier) {
    Store store;
    store.SetGameItemPurchaseBalance(8901, 3, 2, 90.0f, 90.0f, false, 2, 100, 2, 10);
    store.SetGameItemPurchaseBalance(8901, 1, 2, 30.0f, 30.0f, false, 2, 30, 2, 0);
    // Every value besides the key differs from the first offer of tier 3, for example 90 to 95,
    // 100 to 101 and false to true. A field that the replacement failed to carry over would show
    // its old value below.
    store.SetGameItemPurchaseBalance(8901, 3, 1, 95.0f, 80.0f, true, 1, 101, 1, 11);  // same pair: replaces

    const auto offer = store.GetGameItemPurchaseBalance(8901, 3);
    EXPECT_EQ(offer.ItemType.Get(), 8901);
    EXPECT_EQ(offer.ItemPurchaseType.Get(), 3);
    EXPECT_EQ(offer.ValueType.Get(), 1);
    EXPECT_EQ(offer.ItemValue.Get(), 95.0f);
    EXPECT_EQ(offer.ItemPreviousValue.Get(), 80.0f);
    EXPECT_TRUE(offer.IsDiscount.Get());
    EXPECT_EQ(offer.ItemCountType.Get(), 1);
    EXPECT_EQ(offer.ItemCount.Get(), 101);
    EXPECT_EQ(offer.BonusCountType.Get(), 1);
    EXPECT_EQ(offer.BonusCount.Get(), 11);
    // Shares the item number with the replaced offer but not the tier, so it must keep its price
    // of 30.
    EXPECT_EQ(store.GetGameItemPurchaseBalance(8901, 1).ItemValue.Get(), 30.0f);

    // Tier 2 lies between the two stored tiers, so a look-up that settled for a nearby tier or for
    // the item alone would not give zeros.
    const auto none = store.GetGameItemPurchaseBalance(8901, 2);
    EXPECT_EQ(none.ValueType.Get(), 0);
    EXPECT_EQ(none.ItemValue.Get(), 0.0f);
    EXPECT_EQ(none.ItemCount.Get(), 0);
    EXPECT_FALSE(none.IsDiscount.Get());
}

TEST(GameBalanceDataManager, MissionInfoFieldsAndMissingMission) {
    Store store;
    store.SetMissionInfoData(1011019, true, 101, 250, 2, 500);
    const auto mission = store.GetMissionInfoData(1011019);
    EXPECT_TRUE(mission.IsCumulative.Get());
    EXPECT_EQ((std::vector<int>{mission.IndexNumber, mission.MissionType, mission.MissionCondition,
                                mission.CompensationType, mission.CompensationNumber}),
              (std::vector<int>{1011019, 101, 250, 2, 500}));
    // One above the stored number: the match has to be exact, and a miss reads as a zeroed record.
    const auto none = store.GetMissionInfoData(1011020);
    EXPECT_FALSE(none.IsCumulative.Get());
    EXPECT_EQ(none.MissionType.Get() + none.MissionCondition.Get() + none.CompensationNumber.Get(), 0);
}

TEST(GameBalanceDataManager, RandomTextsDrawEveryRecordAlike) {
    Store store;
    store.SetGameOverMessageData(1, "Try again?.", "Ko1", "Hant1", "Hans1", "Ja1", "Fr1");
    store.SetGameOverMessageData(2, "Giggle. Giggle.", "Ko2", "Hant2", "Hans2", "Ja2", "Fr2");
    store.SetGameTipMessageData(1, "Tip1", "", "", "", "", "");
    // A fixed seed makes the draws repeat from run to run, so the share counted below does not
    // vary by chance.
    engine::Random::Seed(8);
    int first = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        const Store::Text text = store.GetGameOverMessage("En");
        // Stops the test here if the text is absent, since the next line dereferences it.
        ASSERT_TRUE(text.has_value());
        if (*text == "Try again?.") {
            ++first;
        } else {
            ASSERT_EQ(*text, "Giggle. Giggle.");
        }
    }
    // An even draw gives about 1000 of 2000, and the limits are 800 and 1200. The standard
    // deviation is about 22, so a fair draw stays well inside, while one that favours a record
    // strongly or never reaches the second falls outside.
    EXPECT_GT(first, kDraws * 2 / 5);
    EXPECT_LT(first, kDraws * 3 / 5);
    // A drawn record does not help an unknown code: the answer is absent, as in the look-up by
    // number.
    EXPECT_EQ(store.GetGameOverMessage("De"), std::nullopt);
    // With a single tip the draw has one possible result, so the exact text can be checked. Its Ko
    // text was stored empty and comes back empty, not absent.
    EXPECT_EQ(store.GetGameTipMessage("En"), "Tip1");
    EXPECT_EQ(store.GetGameTipMessage("Ko"), "");
}

TEST(GameBalanceDataManager, RandomTextFromAnEmptyListIsAbsent) {
    Store store;
    // With no record to draw from, the answer must be absent for each known code, which rules out
    // the code as the cause.
    for (const auto code : Store::LanguageCodes) {
        EXPECT_EQ(store.GetGameOverMessage(code), std::nullopt);
        EXPECT_EQ(store.GetGameTipMessage(code), std::nullopt);
    }
}

}  // namespace
