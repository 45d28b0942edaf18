/*
 * Pins the built-in balance tables to literal expected values: scalar settings, level tables,
 * pick-ups, characters, weapons, prices, missions and texts. Most tests read one store that is
 * filled once for the suite and handed out as const, so they cannot disturb each other. The level
 * tables have different record types, so each is read through a Family entry that reduces its
 * record to a common LevelView; one loop can then check them all. Lookups that miss are tested as
 * well, and are expected to give an unset record or no text. The last test fills its own store
 * twice and replays a random sequence.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "engine/platform/Random.h"

namespace {

using Store = GameBalanceDataManager;

// Gives the tests read access to the shared store through store(). A test that has to change or
// refill a store needs its own, because the changes would reach the tests that run after it.
class GameBalanceTableTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. MakeGameMapData is not called here, which is
    // why the map limits are expected to be unset in ScalarSettings.
    static void SetUpTestSuite() {
        _store = new Store();
        _store->MakeGameBalanceData();
    }
    static void TearDownTestSuite() {
        delete _store;
        // Leaves no dangling pointer behind; a repeated run of the suite creates a new store in
        // SetUpTestSuite.
        _store = nullptr;
    }
    static const Store& store() { return *_store; }

private:
    static Store* _store;
};

// The static member needs this definition outside the class. It stays null until SetUpTestSuite
// runs, so store() must not be called earlier, for instance from a global initializer.
Store* GameBalanceTableTest::_store = nullptr;

// Fixes the order used by the expected rows in these tests: coin, bullet, none, low food, middle
// food, high food. The row {35, 10, 20, 30, 4, 1} therefore means 35 for a coin and 20 for no
// drop. Changing the order here means reordering all of those rows.
std::array<int, 6> Weights(const Store::DropProbabilityData& d) {
    return {d.CoinDropProbability,    d.BulletDropProbability,     d.NoneDropProbability,
            d.LowFoodDropProbability, d.MiddleFoodDropProbability, d.HighFoodDropProbability};
}

// Adds up one row of weights, for example 35 + 10 + 20 + 30 + 4 + 1 = 100. An unset record gives
// 0.
int Sum(const std::array<int, 6>& weights) {
    int sum = 0;
    for (int w : weights) sum += w;
    return sum;
}

// What every level table shares, read through one family's reader.
struct LevelView {
    // Taken from whether Level is set, because a lookup that misses still returns a record, and
    // its zeros alone could be mistaken for real values.
    bool found;
    float health;
    float attack;
    int revive;
    std::array<int, 6> drops;
    int score;
};

// Works for any record type that has these members under these names. The wrapped numbers are
// converted to plain ones on the way into the view, so the result does not depend on the record.
template <typename Record>
LevelView View(const Record& r) {
    return {r.Level.IsSet(), r.ObjectHealth, r.ObjectAttackDamage, r.ReviveCount, Weights(r.DropProbability),
            r.ObjectScore};
}

// Type numbers are unique within one family but not across them: 1001 appears under move, damaged,
// broken and signs. A case therefore has to give both the family name and the type.
struct Family {
    const char* name;
    std::vector<int> types;
    std::function<LevelView(const Store&, int, int)> read;
};

// The list is built on the first call and lives until the program ends, so references to its
// entries stay valid. A new level table needs a line here to be covered by the loop over all
// levels.
const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"move", {1001, 1002}, [](const Store& s, int t, int l) { return View(s.GetEnemyMoveData(t, l)); }},
        {"bound", {2001, 2002}, [](const Store& s, int t, int l) { return View(s.GetEnemyBoundData(t, l)); }},
        {"elevator", {3001}, [](const Store& s, int t, int l) { return View(s.GetEnemyElevatorData(t, l)); }},
        {"throw", {4001, 4002}, [](const Store& s, int t, int l) { return View(s.GetEnemyThrowData(t, l)); }},
        {"ghost", {5001, 5002}, [](const Store& s, int t, int l) { return View(s.GetEnemyGhostData(t, l)); }},
        {"boss", {9001}, [](const Store& s, int t, int l) { return View(s.GetEnemyBossData(t, l)); }},
        {"damaged",
         {1001, 1011, 1012, 1021},
         [](const Store& s, int t, int l) { return View(s.GetDamagedTrapData(t, l)); }},
        {"broken", {1001, 1021}, [](const Store& s, int t, int l) { return View(s.GetBrokenTrapData(t, l)); }},
        {"signs", {1001, 1002}, [](const Store& s, int t, int l) { return View(s.GetSignsObjectData(t, l)); }},
    };
    return families;
}

const Family& FamilyNamed(const std::string& name) {
    for (const Family& f : Families()) {
        if (name == f.name) return f;
    }
    // A misspelled name in a case table ends that test with an exception, where returning some
    // default family would check the wrong table.
    throw std::invalid_argument(name);
}

TEST_F(GameBalanceTableTest, ScalarSettings) {
    EXPECT_EQ(store().VersionInfo.Get(), 1);
    EXPECT_FALSE(store().IsNoBannerAds.Get());
    EXPECT_TRUE(store().IsNoGamePlayBannerAds.Get());
    EXPECT_FALSE(store().IsNoInterstitialAds.Get());
    // A false reading alone could also come from a setting that was never filled in; IsSet tells
    // the two apart.
    EXPECT_TRUE(store().IsNoInterstitialAds.IsSet());
    EXPECT_EQ(store().NumberOfInterstitialAds.Get(), 1);
    EXPECT_EQ(store().HealingPotionItemRechargeTime.Get(), 300);
    EXPECT_EQ(store().HealingPotionItemMaxCount.Get(), 7);
    EXPECT_EQ(store().HealingPotionItemRecoveryAmount.Get(), 100);
    EXPECT_EQ(store().GamePlayHealthGaugeBarMaxAmount.Get(), 300);
    EXPECT_EQ(store().GamePlayHealthGaugeBarMinAmount.Get(), 15.0f);
    // The f suffix matters in these exact comparisons: 0.7 as a double differs from 0.7f, so the
    // check would fail without it.
    EXPECT_EQ(store().HealthGaugeConsumptionPerSecond.Get(), 0.7f);
    EXPECT_EQ(store().RequireReviveItemMaxCount.Get(), 2);
    EXPECT_EQ(store().BuffItemPowerUPValue.Get(), 1.5f);
    EXPECT_EQ(store().BuffItemDefenseUPValue.Get(), 0.5f);
    EXPECT_EQ(store().BuffItemStaminaUPValue.Get(), 1.5f);
    EXPECT_EQ(store().StageCollectionsObjectScore.Get(), 3000);
    EXPECT_EQ(store().StageKeyCollectionsObjectScore.Get(), 3000);
    // The world-map limits are the stage-map table's.
    EXPECT_FALSE(store().LimitMapNumber.IsSet());
    EXPECT_FALSE(store().LimitStageLevel.IsSet());
}

TEST_F(GameBalanceTableTest, SharedFieldsAtLevelTen) {
    // The drop row shared by many types. Types that differ spell out their own row in the table
    // below.
    const std::array<int, 6> usual = {30, 20, 15, 30, 4, 1};
    // One expected row: family and type select the table entry, and the rest is compared with the
    // LevelView read at level 10.
    struct Case {
        const char* family;
        int type;
        float health;
        float attack;
        int revive;
        std::array<int, 6> drops;
        int score;
    };
    // Level 10 is the last level, so a wrong step per level shows up here at its largest. Type
    // 1001 of move, for example, scores 100 at level 1 and 190 at level 10, which fits 10 more per
    // level.
    const Case cases[] = {
        {"move", 1001, 90, 20, 0, {35, 10, 20, 30, 4, 1}, 190},
        {"move", 1002, 120, 30, 0, {35, 10, 20, 25, 9, 1}, 280},
        {"bound", 2001, 60, 20, 1, {30, 10, 30, 25, 4, 1}, 190},
        {"bound", 2002, Store::UnbreakableHealth, 20, 0, usual, 480},
        {"elevator", 3001, 90, 20, 0, {30, 10, 30, 25, 4, 1}, 280},
        {"throw", 4001, 60, 15, 0, {30, 20, 20, 25, 4, 1}, 190},
        {"throw", 4002, 90, 20, 0, {30, 20, 20, 25, 4, 1}, 190},
        {"ghost", 5001, Store::UnbreakableHealth, 20, 0, usual, 280},
        {"ghost", 5002, Store::UnbreakableHealth, 20, 0, usual, 280},
        {"boss", 9001, 450, 20, 0, {35, 10, 20, 30, 4, 1}, 5500},
        {"damaged", 1001, Store::UnbreakableHealth, 50, 0, usual, 190},
        {"damaged", 1011, Store::UnbreakableHealth, 15, 0, usual, 190},
        {"damaged", 1012, 60, 15, 0, {30, 10, 30, 25, 4, 1}, 190},
        {"damaged", 1021, Store::UnbreakableHealth, 50, 0, usual, 280},
        {"broken", 1001, 40, 0, 0, {30, 10, 30, 25, 4, 1}, 280},
        {"broken", 1021, 30, 0, 0, {10, 0, 70, 20, 0, 0}, 140},
        {"signs", 1001, 50, 0, 0, usual, 280},
        {"signs", 1002, 50, 0, 0, {0, 0, 100, 0, 0, 0}, 50},
    };
    for (const Case& c : cases) {
        // Names the family and type in a failure message, since the checks in the loop share the
        // same source lines for all rows.
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.type));
        const LevelView v = FamilyNamed(c.family).read(store(), c.type, 10);
        EXPECT_TRUE(v.found);
        EXPECT_EQ(v.health, c.health);
        EXPECT_EQ(v.attack, c.attack);
        EXPECT_EQ(v.revive, c.revive);
        EXPECT_EQ(v.drops, c.drops);
        EXPECT_EQ(v.score, c.score);
    }
}

// Covers the fields that LevelView leaves out because they exist in some families only. Comparing
// the first and last level pins both ends of a progression.
TEST_F(GameBalanceTableTest, EnemyOwnFieldsAtLevelsOneAndTen) {
    for (int type : {1001, 1002}) {
        const auto first = store().GetEnemyMoveData(type, 1);
        const auto last = store().GetEnemyMoveData(type, 10);
        EXPECT_EQ(first.ObjectMoveSpeed.Get(), type == 1001 ? 0.3f : 0.5f);
        // Over the nine steps to level 10 the value goes from 21 to 30 for type 1001, and from 41
        // to 59 for type 1002, which matches steps of 1 and 2.
        EXPECT_EQ(first.EnemyAngryProbability.Get(), type == 1001 ? 21 : 41);
        EXPECT_EQ(last.EnemyAngryProbability.Get(), type == 1001 ? 30 : 59);
        EXPECT_EQ(first.ObjectScore.Get(), 100);
    }
    for (int type : {2001, 2002}) {
        const auto bound = store().GetEnemyBoundData(type, 10);
        EXPECT_EQ(bound.MinWaitTime.Get(), 0.75f);
        EXPECT_EQ(bound.MaxWaitTime.Get(), 2.0f);
        EXPECT_EQ(bound.MinJumpSpeed.Get(), 5.0f);
        EXPECT_EQ(bound.MaxJumpSpeed.Get(), 7.0f);
        // Type 2002 starts higher than 2001, at 300, and reaches 480 at level 10 in the shared
        // table: 180 over nine steps.
        EXPECT_EQ(store().GetEnemyBoundData(type, 1).ObjectScore.Get(), type == 2001 ? 100 : 300);
    }
    for (int type : {4001, 4002}) {
        EXPECT_EQ(store().GetEnemyThrowData(type, 10).ObjectBulletAttackDamage.Get(), 20.0f);
        EXPECT_EQ(store().GetEnemyThrowData(type, 10).ObjectMoveSpeed.Get(), 0.5f);
    }
    EXPECT_EQ(store().GetEnemyGhostData(5002, 10).ObjectMoveSpeed.Get(), 0.3f);
    const auto boss = store().GetEnemyBossData(9001, 10);
    EXPECT_EQ(boss.ObjectBulletAttackDamage.Get(), 30.0f);
    EXPECT_EQ(boss.ObjectMoveSpeed.Get(), 0.6f);
    EXPECT_EQ(boss.EnemyAngryProbability.Get(), 50);
    EXPECT_EQ(store().GetEnemyBossData(9001, 1).ObjectScore.Get(), 1000);
}

// All ten levels are read because the ends alone would not show where the change happens. Health,
// speed and anger jump together at level 3 and stay flat on both sides of it, while the score
// keeps rising.
TEST_F(GameBalanceTableTest, BossStepsUpOnceAtLevelThree) {
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        const auto boss = store().GetEnemyBossData(9001, level);
        const bool strong = level >= 3;
        EXPECT_EQ(boss.ObjectHealth.Get(), strong ? 450.0f : 300.0f);
        EXPECT_EQ(boss.ObjectMoveSpeed.Get(), strong ? 0.6f : 0.5f);
        EXPECT_EQ(boss.EnemyAngryProbability.Get(), strong ? 50 : 30);
        // The score ignores the jump and grows evenly: 1000 at level 1, 1000 + 500 * 2 = 2000 at
        // level 3, and 5500 at level 10.
        EXPECT_EQ(boss.ObjectScore.Get(), 1000 + 500 * (level - 1));
    }
}

TEST_F(GameBalanceTableTest, IrregularDropRows) {
    const std::array<int, 6> usual = {30, 20, 15, 30, 4, 1};
    // The odd rows still add up to 100: 5 + 25 + 20 + 39 + 10 + 1 here, and 15 + 25 + 20 + 40 in
    // the next one.
    const std::array<int, 6> trapOdd = {5, 25, 20, 39, 10, 1};
    const std::array<int, 6> signOdd = {15, 25, 20, 40, 0, 0};
    struct Case {
        const char* family;
        int type;
        int level;
        std::array<int, 6> drops;
    };
    // Each odd level is checked between its two neighbours, so an exception that is shifted or
    // spread over several levels is caught. The last two cases show that trap 1001 keeps the usual
    // row at levels 4 and 8, where its sibling types differ.
    const Case cases[] = {
        {"damaged", 1011, 3, usual}, {"damaged", 1011, 4, trapOdd}, {"damaged", 1011, 5, usual},
        {"damaged", 1021, 7, usual}, {"damaged", 1021, 8, trapOdd}, {"damaged", 1021, 9, usual},
        {"signs", 1001, 3, usual},   {"signs", 1001, 4, signOdd},   {"signs", 1001, 5, usual},
        {"signs", 1001, 8, usual},   {"signs", 1001, 9, signOdd},   {"signs", 1001, 10, usual},
        {"damaged", 1001, 4, usual}, {"damaged", 1001, 8, usual},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.type) + " level " + std::to_string(c.level));
        EXPECT_EQ(FamilyNamed(c.family).read(store(), c.type, c.level).drops, c.drops);
    }
}

TEST_F(GameBalanceTableTest, EveryTypeHasTenLevelsWhoseDropsSumToHundred) {
    for (const Family& family : Families()) {
        for (int type : family.types) {
            // Levels 0 and 11 lie just outside the table. They must come back as not found with
            // all weights at 0, so a lookup that clamps to the nearest level would fail.
            for (int level = 0; level <= 11; ++level) {
                SCOPED_TRACE(std::string(family.name) + " " + std::to_string(type) + " level " + std::to_string(level));
                const LevelView v = family.read(store(), type, level);
                const bool listed = level >= 1 && level <= 10;
                EXPECT_EQ(v.found, listed);
                EXPECT_EQ(Sum(v.drops), listed ? 100 : 0);
            }
        }
    }
    // No flying enemy is listed in Families(), and the lookups here must miss. The next one asks
    // for type 0 and level 0, the numbers an unset record reads as, and still expects empty
    // weights.
    EXPECT_FALSE(store().GetEnemyFlyingData(1001, 1).Level.IsSet());
    EXPECT_EQ(Sum(Weights(store().GetEnemyFlyingData(0, 0).DropProbability)), 0);
    // An unknown type has to miss even when the level is a valid one.
    EXPECT_FALSE(store().GetEnemyMoveData(6001, 1).Level.IsSet());
}

// The health is written as a number here instead of Store::UnbreakableHealth, so a change to the
// constant itself is noticed too. The value has to stay the same on all ten levels, unlike health
// that could grow with the level.
TEST_F(GameBalanceTableTest, UnbreakableObjectsStayUnbreakableAtEveryLevel) {
    const std::vector<std::pair<const char*, int>> unbreakable = {
        {"bound", 2002}, {"ghost", 5001}, {"ghost", 5002}, {"damaged", 1001}, {"damaged", 1011}, {"damaged", 1021}};
    for (const auto& [family, type] : unbreakable) {
        for (int level = 1; level <= 10; ++level) {
            EXPECT_EQ(FamilyNamed(family).read(store(), type, level).health, -9999999.0f)
                << family << " " << type << " level " << level;
        }
    }
}

TEST_F(GameBalanceTableTest, PickUps) {
    struct Food {
        int type;
        float energy;
        int score;
    };
    // Each row holds the food type, its energy and its score, and is looked up by type alone, as
    // pick-ups have no levels.
    const Food foods[] = {{1011, 12, 200}, {1013, 22, 400}, {1021, 2, 100}, {1031, 3, 150}, {1032, 3, 150},
                          {1041, 4, 200},  {1051, 3, 250},  {1061, 4, 300}, {1091, 50, 500}};
    for (const Food& f : foods) {
        EXPECT_EQ(store().GetFoodBalance(f.type).FoodEnergy.Get(), f.energy) << f.type;
        EXPECT_EQ(store().GetFoodBalance(f.type).ObjectScore.Get(), f.score) << f.type;
    }
    EXPECT_EQ(store().GetCoinBalance(1011).CoinValue.Get(), 1);
    EXPECT_EQ(store().GetCoinBalance(1011).ObjectScore.Get(), 100);
    EXPECT_EQ(store().GetCoinBalance(1013).CoinValue.Get(), 3);
    EXPECT_EQ(store().GetCoinBalance(1013).ObjectScore.Get(), 300);
    for (int type : {4001, 4002}) {
        EXPECT_EQ(store().GetItemBulletWeaponBalance(type).BulletWeaponValue.Get(), 1);
        EXPECT_EQ(store().GetItemBulletWeaponBalance(type).ObjectScore.Get(), 100);
    }
    // 1012 lies between the listed types 1011 and 1013, so the lookup must match the number
    // exactly and not fall back to a neighbour.
    EXPECT_FALSE(store().GetFoodBalance(1012).FoodType.IsSet());
}

TEST_F(GameBalanceTableTest, CharactersAndWeapons) {
    struct Character {
        int index;
        int blow;
        int bullet;
        float health;
        float defense;
        int maxBullets;
    };
    // The two rows differ in weapons, health, defense and bullet limit; the values written
    // directly in the loop body are common to both characters.
    for (const Character& c : {Character{1001, 3001, 4001, 100, 0, 30}, Character{1002, 3002, 4002, 120, 10, 40}}) {
        SCOPED_TRACE(c.index);
        const auto balance = store().GetGameCharacterBalance(c.index);
        EXPECT_EQ(balance.ResistantType.Get(), 800000);
        EXPECT_EQ(balance.AbilityType.Get(), 900000);
        EXPECT_EQ(balance.MaxLevelInfo.Get(), 1);
        EXPECT_EQ(balance.EquippedBlowWeaponIndexNumber.Get(), c.blow);
        EXPECT_EQ(balance.EquippedBulletWeaponIndexNumber.Get(), c.bullet);
        // An ASSERT, because the next line dereferences the list.
        ASSERT_NE(balance.GameCharacterLevelDataList, nullptr);
        EXPECT_EQ(balance.GameCharacterLevelDataList->size(), 1u);
        const auto level = store().GetGameCharacterLevelData(c.index, 1);
        EXPECT_EQ(level.HealthGaugeAmount.Get(), c.health);
        EXPECT_EQ(level.CharacterDefense.Get(), c.defense);
        EXPECT_EQ(level.JumpSpeed.Get(), 3.25f);
        EXPECT_EQ(level.HighJumpSpeed.Get(), 4.25f);
        EXPECT_EQ(level.MaxCharacterMoveSpeed.Get(), 1.2f);
        EXPECT_EQ(level.WeightMoveSpeedValue.Get(), 3.0f);
        EXPECT_EQ(level.MaxBulletWeaponAmount.Get(), c.maxBullets);
        // There is one level per character, so level 2 has to give an empty record and not repeat
        // level 1.
        EXPECT_EQ(store().GetGameCharacterLevelData(c.index, 2).HealthGaugeAmount.Get(), 0.0f);
    }
    // Range, hit count and level limit are the same for both blow weapons; the damage tells them
    // apart.
    for (auto [index, damage] : {std::pair{3001, 30.0f}, std::pair{3002, 50.0f}}) {
        const auto blow = store().GetBlowWeaponLevelData(index, 1);
        EXPECT_EQ(blow.AttackRange.Get(), 3.0f);
        EXPECT_EQ(blow.AttackDamage.Get(), damage);
        EXPECT_EQ(blow.ContinuousAttacksMaxCount.Get(), 1);
        EXPECT_EQ(store().GetBlowWeaponBalance(index).MaxLevelInfo.Get(), 1);
    }
    for (auto [index, damage] : {std::pair{4001, 60.0f}, std::pair{4002, 30.0f}}) {
        const auto bullet = store().GetBulletWeaponLevelData(index, 1);
        EXPECT_EQ(bullet.AttackDelay.Get(), 0.01f);
        EXPECT_EQ(bullet.AttackDamage.Get(), damage);
        EXPECT_EQ(store().GetBulletWeaponBalance(index).BulletShootType.Get(), 1);
        EXPECT_EQ(store().GetBulletWeaponBalance(index).MaxLevelInfo.Get(), 1);
    }
}

TEST_F(GameBalanceTableTest, PriceOffers) {
    // Item and tier together form the lookup key; the other fields are the expected contents of
    // that offer, with the price in value.
    struct Offer {
        int item;
        int tier;
        int valueType;
        float value;
        int countType;
        int count;
        int bonusType;
        int bonus;
    };
    // A sample of the offers, one or more tiers of each item, given in the field order of Offer.
    // The loop further down covers the remaining tiers for presence and discount state.
    const Offer offers[] = {
        {8901, 3, 2, 90, 2, 100, 2, 10},       {100001, 1, 3, 0.99f, 1, 10, 2, 0}, {100002, 5, 3, 55000, 1, 750, 2, 50},
        {200001, 4, 3, 29.99f, 1, 390, 2, 30}, {2, 5, 1, 480, 1, 216000, 2, 50},   {8001, 3, 2, 900, 1, 4, 1, 1},
        {80001, 1, 2, 600, 1, 1, 1, 0},        {8101, 3, 2, 1000, 1, 6, 1, 1},     {8102, 2, 2, 500, 1, 2, 1, 0},
        {8103, 3, 2, 1200, 1, 5, 1, 1},        {5001, 3, 2, 100, 1, 30, 1, 5},
    };
    for (const Offer& o : offers) {
        SCOPED_TRACE(std::to_string(o.item) + "/" + std::to_string(o.tier));
        const auto offer = store().GetGameItemPurchaseBalance(o.item, o.tier);
        EXPECT_EQ(offer.ValueType.Get(), o.valueType);
        EXPECT_EQ(offer.ItemValue.Get(), o.value);
        EXPECT_EQ(offer.ItemCountType.Get(), o.countType);
        EXPECT_EQ(offer.ItemCount.Get(), o.count);
        EXPECT_EQ(offer.BonusCountType.Get(), o.bonusType);
        EXPECT_EQ(offer.BonusCount.Get(), o.bonus);
    }

    // 41 offers: tiers 1 to 5 of the ruby and coin packs, 1 to 3 of the items, nothing beyond.
    int offered = 0;
    for (int item : {100001, 100002, 200001, 2, 8001, 80001, 8101, 8102, 8103, 8901, 5001}) {
        // Items 2, 100001, 100002 and 200001 have five tiers and the other seven have three, which
        // makes 4 * 5 + 7 * 3 = 41. The test for 100001 and above keeps 80001 among the three-tier
        // items.
        const int tiers = item == 2 || item >= 100001 ? 5 : 3;
        // Starts at tier 0 and ends one past the last, so both edges of each item's range are seen
        // to be empty.
        for (int tier = 0; tier <= tiers + 1; ++tier) {
            const auto offer = store().GetGameItemPurchaseBalance(item, tier);
            const bool listed = tier >= 1 && tier <= tiers;
            EXPECT_EQ(offer.ItemType.IsSet(), listed) << item << "/" << tier;
            if (!listed) continue;
            ++offered;
            // Without a discount the previous price equals the current one. IsDiscount has to be
            // stored as false, not merely left unset.
            EXPECT_EQ(offer.ItemPreviousValue.Get(), offer.ItemValue.Get());
            EXPECT_TRUE(offer.IsDiscount.IsSet());
            EXPECT_FALSE(offer.IsDiscount.Get());
        }
    }
    EXPECT_EQ(offered, 41);
    EXPECT_EQ(store().GetGameItemPurchaseBalance(2, 6).ValueType.Get(), 0);
}

TEST_F(GameBalanceTableTest, ItemTexts) {
    EXPECT_EQ(store().GetGameItemName(8001, "En"), "Revive");
    EXPECT_EQ(store().GetGameItemMessage(8001, "En"),
              "You can be revived to continue the game\nwhen the character is dead.");
    EXPECT_EQ(store().GetGameItemName(8001, "Ko"), "부활하기");
    EXPECT_EQ(store().GetGameItemMessage(8101, "Ko"), "[버프]캐릭터의\n공격력이 상승합니다.");
    // English and Korean carry real texts, while the languages checked here expect a placeholder:
    // the base name, with _Message for messages, then the language code.
    EXPECT_EQ(store().GetGameItemName(8001, "Hant"), "Revive_Hant");
    EXPECT_EQ(store().GetGameItemMessage(8001, "Hans"), "Revive_Message_Hans");
    EXPECT_EQ(store().GetGameItemName(80001, "Ja"), "Revive2_Ja");
    EXPECT_EQ(store().GetGameItemMessage(5001, "Fr"), "Ranged Weapon Purchase_Message_Fr");
    EXPECT_EQ(store().GetGameItemName(8901, "En"), "Healing");
    EXPECT_EQ(store().GetGameItemName(8102, "En"), "Defense Up");
    EXPECT_EQ(store().GetGameItemName(8103, "Fr"), "StaminaUp_Fr");
    // Item 100001 has price offers but no name, so having an offer does not imply having a text.
    EXPECT_EQ(store().GetGameItemName(100001, "En"), std::nullopt);
}

// A block of consecutive mission numbers, both ends included, whose missions share the cumulative
// flag and the type.
struct MissionRange {
    int first;
    int last;
    bool cumulative;
    int type;
};
// The ranges hold 42 missions that are not cumulative and 58 that are, 100 together. Types 201 and
// 301 occur with both flag values, so the type alone does not decide the flag.
const MissionRange kMissionRanges[] = {
    {2015001, 2015012, false, 201}, {3015001, 3015020, false, 301}, {7015001, 7015001, false, 701},
    {7115001, 7115003, false, 711}, {7125001, 7125003, false, 712}, {7215001, 7215001, false, 721},
    {7315001, 7315001, false, 731}, {7415001, 7415001, false, 741}, {2011001, 2011011, true, 201},
    {1011001, 1011019, true, 101},  {1101001, 1101009, true, 110},  {1211001, 1211005, true, 121},
    {1311001, 1311005, true, 131},  {3011001, 3011009, true, 301},
};

TEST_F(GameBalanceTableTest, HundredMissionsInTheirRanges) {
    int missions = 0;
    for (const MissionRange& range : kMissionRanges) {
        // Goes one number beyond each end to show that the range stops there. This needs gaps
        // between the ranges, since a number belonging to the next range would be found.
        for (int index = range.first - 1; index <= range.last + 1; ++index) {
            SCOPED_TRACE(index);
            const auto mission = store().GetMissionInfoData(index);
            const bool listed = index >= range.first && index <= range.last;
            EXPECT_EQ(mission.IndexNumber.IsSet(), listed);
            // The mission record and its text have to exist together: a number without a record
            // must have no message either.
            EXPECT_EQ(store().GetMissionMessage(index, "En").has_value(), listed);
            if (!listed) continue;
            ++missions;
            EXPECT_EQ(mission.IsCumulative.Get(), range.cumulative);
            EXPECT_EQ(mission.MissionType.Get(), range.type);
            EXPECT_EQ(mission.CompensationType.Get(), 2);
            EXPECT_EQ(store().GetMissionName(index, "Ja"), "No_Ja");
        }
    }
    EXPECT_EQ(missions, 100);
}

TEST_F(GameBalanceTableTest, MissionTargetsAndRewards) {
    struct Case {
        int index;
        int condition;
        int reward;
    };
    // Rewards follow the targets by a factor per group: 5 gives 3 and 60 gives 36 at 60 percent,
    // while 70 gives 140 at double. In the 2011 group 75 * 0.7 = 52.5 is expected as 55 and 125 *
    // 0.7 = 87.5 as 90, so a plain cut to whole numbers would fail.
    const Case cases[] = {
        {2015001, 5, 3},    {2015012, 60, 36},   {3015020, 100, 60}, {7015001, 1, 10},    {7115001, 1, 25},
        {7115003, 1, 75},   {7125001, 1, 100},   {7125003, 1, 200},  {7215001, 1, 100},   {7315001, 1, 100},
        {7415001, 1, 100},  {2011001, 50, 35},   {2011002, 75, 55},  {2011004, 125, 90},  {2011011, 300, 210},
        {1011001, 70, 140}, {1011019, 250, 500}, {1101001, 30, 60},  {1101009, 190, 380}, {1211001, 20, 100},
        {1211005, 60, 300}, {1311005, 60, 240},  {3011001, 100, 70}, {3011002, 150, 105}, {3011009, 500, 350},
    };
    for (const Case& c : cases) {
        const auto mission = store().GetMissionInfoData(c.index);
        EXPECT_EQ(mission.MissionCondition.Get(), c.condition) << c.index;
        EXPECT_EQ(mission.CompensationNumber.Get(), c.reward) << c.index;
    }
}

TEST_F(GameBalanceTableTest, MissionTexts) {
    // A null text means that no message is expected for that mission and language code.
    struct Case {
        int index;
        const char* code;
        const char* text;
    };
    // The texts contain the mission's own target, such as 60 for mission 2015012, so a changed
    // target needs a changed text. Placeholder forms vary between groups and languages and have to
    // match to the letter. The last row uses a lower-case code, which must not be accepted as Ko.
    const Case cases[] = {
        {2015012, "En", "Please collect [u]60[/u] coins in this stage."},
        {2015012, "Ko", "이번 스테이지 중에\n코인 [u]60개[/u]를 모으세요."},
        {3015001, "En", "Please eat [u]5[/u] fruits in this stage."},
        {3011009, "En", "Please eat [u]500 fruits[/u]."},
        {3011009, "Ko", "과일 [u]500개[/u]를 먹으세요!"},
        {1011019, "En", "[u]250 enemies[/u](monkey, spider, piranha),\nplease to hunt."},
        {1101009, "Ko", "원숭이 [u]190마리[/u]를 사냥하세요."},
        {1211005, "En", "Please to hunt [u]60 Piranhas[/u]."},
        {2011011, "En", "Please collect [u]300 coins[/u]."},
        {7015001, "En", "Please complete the stage."},
        {7125002, "En", "[u]In the achievement of 100%[/u],\nplease complete the stage."},
        {7415001, "Ko", "[u]체력 상승 버프아이템[/u]을\n사용하여 스테이지를\n완료하세요."},
        {7015001, "Hant", "7015001_Message_Hant"},
        {7015001, "Hans", "7015001_Message_Hans"},
        {7115001, "Hant", "7115001_中國語"},
        {7315001, "Hans", "7315001_Message_简体中文版"},
        {7415001, "Ja", "7415001_日本語"},
        {2015001, "Hans", "2015001_简体中文版"},
        {1311005, "Fr", "1311005_français"},
        {2015001, "ko", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + c.code);
        // Turns the null pointer into an empty optional; building a string from a null pointer
        // would not be valid.
        const Store::Text expected = c.text ? Store::Text(c.text) : std::nullopt;
        EXPECT_EQ(store().GetMissionMessage(c.index, c.code), expected);
    }
    // Listed in the same order as Store::LanguageCodes, because the loop pairs them by position.
    const std::array<const char*, 6> names = {"No_En", "No_Ko", "No_Hant", "No_Hans", "No_Ja", "No_Fr"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(store().GetMissionName(1011001, Store::LanguageCodes[i]), names[i]);
    }
}

TEST_F(GameBalanceTableTest, GameOverTextsAndTips) {
    EXPECT_EQ(store().GetGameOverMessage(1, "En"), "Try again?.");
    EXPECT_EQ(store().GetGameOverMessage(1, "Ko"), "다시 도전해볼텨?");
    EXPECT_EQ(store().GetGameOverMessage(2, "En"), "Giggle. Giggle.");
    EXPECT_EQ(store().GetGameOverMessage(2, "Ko"), "ㅋㅋㅋ");
    EXPECT_EQ(store().GetGameOverMessage(1, "Hant"), "GameOver_Message_1_Hant");
    EXPECT_EQ(store().GetGameOverMessage(2, "Fr"), "GameOver_Message_2_Fr");
    // Just past the last text the result is an empty optional, not an empty string.
    EXPECT_EQ(store().GetGameOverMessage(3, "En"), std::nullopt);
    // Tips are placeholders in all languages, so the expected text can be put together from the
    // number and the code: tip 3 in En is Tip_Message_3_En.
    for (int tip = 1; tip <= 5; ++tip) {
        for (const auto code : Store::LanguageCodes) {
            EXPECT_EQ(store().GetGameTipMessage(tip, code),
                      "Tip_Message_" + std::to_string(tip) + "_" + std::string(code));
        }
    }
    EXPECT_EQ(store().GetGameTipMessage(6, "En"), std::nullopt);
}

// The random game-over text is drawn by position: text 1 first, text 2 second, and a second fill
// must not lengthen the list.
TEST(GameBalanceTable, RandomGameOverTextFollowsListOrderAfterEveryFill) {
    // A store of its own, because the test fills it twice and the suite's store is shared.
    Store store;
    for (int fill = 0; fill < 2; ++fill) {
        store.MakeGameBalanceData();
        engine::Random::Seed(21);
        std::vector<int> positions;
        // Records the next 32 positions for this seed. Seeding again with the same number makes
        // the store's own draws repeat them, provided each GetGameOverMessage call draws once from
        // the same range. A list that had grown to four texts on the second fill would break the
        // match.
        for (int i = 0; i < 32; ++i) positions.push_back(engine::Random::Range(0, 2));
        engine::Random::Seed(21);
        for (int position : positions) {
            EXPECT_EQ(store.GetGameOverMessage("En"), position == 0 ? "Try again?." : "Giggle. Giggle.");
        }
    }
    // After two fills the offer is still found with its proper price of 600.
    EXPECT_EQ(store.GetGameItemPurchaseBalance(8001, 2).ItemValue.Get(), 600.0f);
}

}  // namespace
