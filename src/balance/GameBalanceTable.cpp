/*
 * Fills a balance store with the game's built-in values. The numbers and texts sit in constant row
 * tables at the top, and the Write methods at the bottom walk those tables and pass each row to a
 * setter of the store. Values that depend on level are expanded on the way: Linear and DropsAt
 * work out one level's figures, and TenLevels collects ten level records into a list that the
 * store receives. Mission texts, rewards and index numbers are likewise computed from group rules
 * instead of being listed one by one. Most balance changes are therefore edits to a row, not to
 * the code below.
 */
#include "balance/GameBalanceTable.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameCharacterTable.h"

namespace {

using Store = GameBalanceDataManager;

// Every level table holds levels 1 to 10, in ascending order.
constexpr int kLevels = 10;

// A value that starts at First at level 1 and grows by Step at each further level.
struct Linear {
    int First;
    int Step;
    // Level 1 gives First itself, since the step is multiplied by zero. For example {41, 2} at
    // level 5 gives 41 + 2 * 4 = 49.
    int At(int level) const { return First + Step * (level - 1); }
};

// Drop weights in the order coin / bullet / none / low / middle / high food; each row sums to 100.
struct Weights {
    // Rows fill these by position, so the order matters. Nothing in this code checks the sum:
    // raising one weight means lowering another by the same amount, as in 35 + 10 + 20 + 30 + 4 +
    // 1 = 100.
    int Coin, Bullet, None, Low, Middle, High;
};

// Weights that replace a row's usual ones at one level.
struct WeightsAt {
    // The weights are a complete replacement row, not amounts added to the usual one, so they must
    // sum to 100 themselves.
    int Level;
    Weights Drops;
};

Store::DropProbabilityData Drops(const Weights& w) {
    Store::DropProbabilityData drops;
    drops.SetDropProbabilityData(w.Coin, w.Bullet, w.None, w.Low, w.Middle, w.High);
    return drops;
}

// The first exception for the level wins, so a second one for the same level would have no effect;
// an empty list always gives the usual weights. Damaged trap 1011, for example, uses
// 5/25/20/39/10/1 at level 4 and 30/20/15/30/4/1 at levels 3 and 5.
Store::DropProbabilityData DropsAt(const Weights& usual, const std::vector<WeightsAt>& exceptions, int level) {
    for (const WeightsAt& exception : exceptions) {
        if (exception.Level == level) return Drops(exception.Drops);
    }
    return Drops(usual);
}

// A fresh list of the ten level records, each filled by fill(record, level).
template <typename LevelRecord, typename Fill>
Store::SharedList<LevelRecord> TenLevels(Fill fill) {
    // A new vector on each call keeps the rows apart: two enemy types never end up sharing one
    // level list, even when their numbers are equal.
    auto list = std::make_shared<std::vector<LevelRecord>>();
    list->reserve(kLevels);
    for (int level = 1; level <= kLevels; ++level) {
        // Declared inside the loop so that each level starts from a default record and nothing
        // carries over from the level before.
        LevelRecord record;
        fill(record, level);
        list->push_back(std::move(record));
    }
    return list;
}

// Must stay above the row tables that use it. It is the health of bounding type 2002, both ghosts
// and the damaged traps 1001, 1011 and 1021.
const float kUnbreakable = Store::UnbreakableHealth;

// The columns are filled by position, so a new field must go into the same place in each row.
// Angry and Score are the two values that change with level; the rest are the same at all ten.
struct MoveRow {
    int Type;
    float Health, Attack, Speed;
    Linear Angry;
    int Revive;
    Weights Drops;
    Linear Score;
};
// Type 1001 runs from 21 to 30 in Angry and from 100 to 190 in Score over the ten levels; type
// 1002 runs from 41 to 59 and from 100 to 280.
const MoveRow kMoveRows[] = {
    {1001, 90, 20, 0.3f, {21, 1}, 0, {35, 10, 20, 30, 4, 1}, {100, 10}},
    {1002, 120, 30, 0.5f, {41, 2}, 0, {35, 10, 20, 25, 9, 1}, {100, 20}},
};

// The wait and jump columns come as lower and upper bounds, so keep each minimum at or below its
// maximum, as with 0.75 and 2 or 5 and 7.
struct BoundRow {
    int Type;
    float Health, Attack, MinWait, MaxWait, MinJump, MaxJump;
    int Revive;
    Weights Drops;
    Linear Score;
};
// Type 2001 is the one row among all the enemy, trap and sign tables with a Revive other than 0.
const BoundRow kBoundRows[] = {
    {2001, 60, 20, 0.75f, 2, 5, 7, 1, {30, 10, 30, 25, 4, 1}, {100, 10}},
    {2002, kUnbreakable, 20, 0.75f, 2, 5, 7, 0, {30, 20, 15, 30, 4, 1}, {300, 20}},
};

// Attack and BulletAttack are separate figures and can differ, as in the first row with 15 and 20.
struct ThrowRow {
    int Type;
    float Health, Attack, BulletAttack, Speed;
    int Revive;
    Weights Drops;
    Linear Score;
};
const ThrowRow kThrowRows[] = {
    {4001, 60, 15, 20, 0.5f, 0, {30, 20, 20, 25, 4, 1}, {100, 10}},
    {4002, 90, 20, 20, 0.5f, 0, {30, 20, 20, 25, 4, 1}, {100, 10}},
};

struct GhostRow {
    int Type;
    float Health, Attack, Speed;
    int Revive;
    Weights Drops;
    Linear Score;
};
// The two types have equal values today but stay separate rows, so either can be tuned alone.
const GhostRow kGhostRows[] = {
    {5001, kUnbreakable, 20, 0.3f, 0, {30, 20, 15, 30, 4, 1}, {100, 20}},
    {5002, kUnbreakable, 20, 0.3f, 0, {30, 20, 15, 30, 4, 1}, {100, 20}},
};

// The shape shared by the elevator enemy, the traps and the signs.
struct ObjectRow {
    // Exceptions is a vector, which is why these tables are const and not constexpr. An empty pair
    // of braces in that column means the usual weights hold at all ten levels.
    int Type;
    float Health, Attack;
    int Revive;
    Weights Drops;
    std::vector<WeightsAt> Exceptions;
    Linear Score;
};
const ObjectRow kElevatorRows[] = {
    {3001, 90, 20, 0, {30, 10, 30, 25, 4, 1}, {}, {100, 20}},
};
const ObjectRow kDamagedTrapRows[] = {
    {1001, kUnbreakable, 50, 0, {30, 20, 15, 30, 4, 1}, {}, {100, 10}},
    {1011, kUnbreakable, 15, 0, {30, 20, 15, 30, 4, 1}, {{4, {5, 25, 20, 39, 10, 1}}}, {100, 10}},
    {1012, 60, 15, 0, {30, 10, 30, 25, 4, 1}, {}, {100, 10}},
    {1021, kUnbreakable, 50, 0, {30, 20, 15, 30, 4, 1}, {{8, {5, 25, 20, 39, 10, 1}}}, {100, 20}},
};
// Both rows have an attack of 0. Type 1021 has weight 70 for no drop and 20 for low food, and the
// last 10 goes to coins.
const ObjectRow kBrokenTrapRows[] = {
    {1001, 40, 0, 0, {30, 10, 30, 25, 4, 1}, {}, {100, 20}},
    {1021, 30, 0, 0, {10, 0, 70, 20, 0, 0}, {}, {50, 10}},
};
// Type 1001 has two exceptions, at levels 4 and 9, with the same weights. Type 1002 puts all 100
// on no drop, and its step of 0 keeps the score at 50 on each level.
const ObjectRow kSignRows[] = {
    {1001, 50, 0, 0, {30, 20, 15, 30, 4, 1}, {{4, {15, 25, 20, 40, 0, 0}}, {9, {15, 25, 20, 40, 0, 0}}}, {100, 20}},
    {1002, 50, 0, 0, {0, 0, 100, 0, 0, 0}, {}, {50, 0}},
};

// The boss grows stronger once, from level 3 on.
constexpr int kBossType = 9001;
// The comparison includes this level, so levels 1 and 2 get the weaker values and levels 3 to 10
// the stronger ones.
constexpr int kBossStrongFromLevel = 3;

// Works for the record types whose setter takes level, health, attack, revive, drops and score in
// that order; the setter comes in as a member-function pointer. The parentheses around
// record.*initialise are required, because a call binds more tightly than the .* operator.
// Capturing by reference is fine here since TenLevels runs the lambda before it returns.
template <typename LevelRecord, typename Initialise>
Store::SharedList<LevelRecord> ObjectLevels(const ObjectRow& row, Initialise initialise) {
    return TenLevels<LevelRecord>([&](LevelRecord& record, int level) {
        (record.*initialise)(level, row.Health, row.Attack, row.Revive, DropsAt(row.Drops, row.Exceptions, level),
                             row.Score.At(level));
    });
}

struct FoodRow {
    int Type;
    float Energy;
    int Score;
};
// Score does not follow Energy strictly: type 1051 gives 3 energy and 250 points, while 1041 gives
// 4 energy and 200 points.
const FoodRow kFoodRows[] = {
    {1011, 12, 200}, {1013, 22, 400}, {1021, 2, 100}, {1031, 3, 150},  {1032, 3, 150},
    {1041, 4, 200},  {1051, 3, 250},  {1061, 4, 300}, {1091, 50, 500},
};

struct PickUpRow {
    int Type, Value, Score;
};
// Type 1013 counts as three coins and scores three times as much, so both coins are worth 100
// points per coin.
const PickUpRow kCoinRows[] = {{1011, 1, 100}, {1013, 3, 300}};
const PickUpRow kBulletRows[] = {{4001, 1, 100}, {4002, 1, 100}};

// MaxLevelInfo must match the level records that WriteCharactersAndWeapons creates, which is one
// per weapon. Raising it to 2 here would announce a level without data.
struct BlowWeaponRow {
    int IndexNumber, MaxLevelInfo;
    float AttackRange, AttackDamage;
    int ContinuousAttacks;
};
const BlowWeaponRow kBlowWeaponRows[] = {{3001, 1, 3, 30, 1}, {3002, 1, 3, 50, 1}};

struct BulletWeaponRow {
    int IndexNumber, ShootType, MaxLevelInfo;
    float AttackDelay, AttackDamage;
};
// The two weapons differ in damage alone, 60 against 30. They use the same numbers, 4001 and 4002,
// as the bullet items in kBulletRows.
const BulletWeaponRow kBulletWeaponRows[] = {{4001, 1, 1, 0.01f, 60}, {4002, 1, 1, 0.01f, 30}};

// One item's offers; tier t (from 1) takes the t-th entry of each list.
struct PriceRow {
    // Values, Counts and Bonuses must have the same length in a row: WritePrices takes the number
    // of tiers from Values and uses the same position in the other two without a check.
    int ItemType;
    int ValueType;
    std::vector<float> Values;
    int CountType;
    std::vector<int> Counts;
    int BonusType;
    std::vector<int> Bonuses;
};
// Tier 3 of item 8001, for instance, reads value 900, count 4 and bonus 1. The count and the bonus
// go to the store as two separate numbers and are not added up here. Fractional prices are rounded
// to the nearest float, so compare them with care.
const PriceRow kPriceRows[] = {
    {100001, 3, {0.99f, 4.99f, 9.99f, 29.99f, 49.99f}, 1, {10, 55, 120, 390, 750}, 2, {0, 10, 20, 30, 50}},
    {100002, 3, {1100, 5500, 11000, 33000, 55000}, 1, {10, 55, 120, 390, 750}, 2, {0, 10, 20, 30, 50}},
    {200001, 3, {0.99f, 4.99f, 9.99f, 29.99f, 49.99f}, 1, {10, 55, 120, 390, 750}, 2, {0, 10, 20, 30, 50}},
    {2, 1, {10, 50, 110, 240, 480}, 1, {3000, 16500, 39600, 93600, 216000}, 2, {0, 10, 20, 30, 50}},
    {8001, 2, {300, 600, 900}, 1, {1, 2, 4}, 1, {0, 0, 1}},
    {80001, 2, {600, 900, 1200}, 1, {1, 2, 4}, 1, {0, 0, 1}},
    {8101, 2, {200, 400, 1000}, 1, {1, 2, 6}, 1, {0, 0, 1}},
    {8102, 2, {250, 500, 1000}, 1, {1, 2, 5}, 1, {0, 0, 1}},
    {8103, 2, {300, 600, 1200}, 1, {1, 2, 5}, 1, {0, 0, 1}},
    {8901, 2, {30, 50, 90}, 2, {30, 50, 100}, 2, {0, 0, 10}},
    {5001, 2, {40, 80, 100}, 1, {10, 20, 30}, 1, {0, 0, 5}},
};

// Name and message in English and Korean; the other languages carry placeholders made from Stem.
struct ItemTextRow {
    // The stem should be unique per item, because the placeholders are built from it alone. That
    // is why 80001 uses Revive2 although its displayed name equals that of 8001.
    int ItemType;
    const char* NameEn;
    const char* MessageEn;
    const char* NameKo;
    const char* MessageKo;
    const char* Stem;
};
const ItemTextRow kItemTextRows[] = {
    {8001, "Revive", "You can be revived to continue the game\nwhen the character is dead.", "부활하기",
     "캐릭터가 죽으면 부활하여\n계속 게임을 진행합니다.", "Revive"},
    {80001, "Revive", "You can be revived to continue the game.", "부활하기", "부활하여 계속 게임을 진행합니다.",
     "Revive2"},
    {8101, "Power Up", "[Buff]Attack power of character will rise.", "공격력 상승",
     "[버프]캐릭터의\n공격력이 상승합니다.", "PowerUp"},
    {8102, "Defense Up", "[Buff]Damage of character is reduced.", "방어력 상승",
     "[버프]캐릭터가 받는\n충격이 감소합니다.", "DefenseUp"},
    {8103, "Stamina Up", "[Buff]Character will start the game with more health stamina.", "체력 상승",
     "더 많은 체력으로\n게임을 시작합니다.", "StaminaUp"},
    {8901, "Healing", "Character will recover soon the health stamina.", "체력 회복", "체력을 즉시 회복합니다.",
     "Healing"},
    {5001, "Ranged Weapon", "You can purchase a ranged weapon(bone).", "원거리 무기",
     "원거리 무기(뼈다귀)를\n구매합니다.", "Ranged Weapon Purchase"},
};

// Endings of the Hant, Hans, Ja and Fr mission messages, appended to the mission's index number.
using Endings = std::array<const char*, 4>;
// The position in the array selects the language, so the order Hant, Hans, Ja, Fr must hold in all
// three sets; WriteMissions reads them as entries 0 to 3.
const Endings kStarterEndings{"_Message_Hant", "_Message_Hans", "_Message_Ja", "_Message_Fr"};
const Endings kStageClearEndings{"_中國語", "_Message_简体中文版", "_日本語", "_français"};
const Endings kUsualEndings{"_中國語", "_简体中文版", "_日本語", "_français"};

// A run of missions of one type, numbered n = 1, 2, ... A message with an After part has the
// mission's condition in decimal between Before and After; without one it is Before alone.
struct MissionGroup {
    // The rules are plain function pointers, so the lambdas in the table can't capture anything.
    // Compensation receives both n and the finished condition, which lets a reward grow with
    // either one. The After parts may be null, but the Before parts and MessageEndings may not.
    int Count;
    bool IsCumulative;
    int MissionType;
    int (*Condition)(int n);
    int (*Compensation)(int n, int condition);
    const char* EnBefore;
    const char* EnAfter;
    const char* KoBefore;
    const char* KoAfter;
    const Endings* MessageEndings;
};

constexpr int kCompensationCoins = 2;
// One entry for each of the eleven cumulative coin missions, read at n - 1, so raising that
// group's Count needs a new entry here first. Each reward is 0.7 times the condition, rounded up
// to a multiple of 5: 50 coins give 35, while 75 coins give 52.5 and so 55. That rounding is why a
// list is used and not a formula.
constexpr int kCoinMissionRewards[] = {35, 55, 70, 90, 105, 125, 140, 160, 175, 195, 210};

// The rows expand to 100 missions and are written in this order. In the first row, n = 12 asks for
// 60 coins and pays 36. In the last row, n = 1 asks for 100 fruits and pays 7 * 100 / 10 = 70;
// multiplying before dividing keeps the integer result exact. Reordering rows changes the order of
// writing but not the index numbers.
const MissionGroup kMissionGroups[] = {
    {12, false, 201, [](int n) { return 5 * n; }, [](int n, int) { return 3 * n; }, "Please collect [u]",
     "[/u] coins in this stage.", "이번 스테이지 중에\n코인 [u]", "개[/u]를 모으세요.", &kUsualEndings},
    {20, false, 301, [](int n) { return 5 * n; }, [](int n, int) { return 3 * n; }, "Please eat [u]",
     "[/u] fruits in this stage.", "이번 스테이지 중에\n과일 [u]", "개[/u]를 먹으세요.", &kUsualEndings},
    {1, false, 701, [](int) { return 1; }, [](int, int) { return 10; }, "Please complete the stage.", nullptr,
     "스테이지를 완료하세요.", nullptr, &kStarterEndings},
    {3, false, 711, [](int) { return 1; }, [](int n, int) { return 25 * n; },
     "[u]Without the use of revival items[/u],\nplease complete the stage.", nullptr,
     "[u]부활하지 않고[/u] 스테이지를 완료하세요.", nullptr, &kStageClearEndings},
    {3, false, 712, [](int) { return 1; }, [](int n, int) { return 50 + 50 * n; },
     "[u]In the achievement of 100%[/u],\nplease complete the stage.", nullptr,
     "[u]달성률 100%[/u]로 스테이지를 완료하세요.", nullptr, &kStageClearEndings},
    {1, false, 721, [](int) { return 1; }, [](int, int) { return 100; },
     "[u]Using the power up buff item[/u],\nplease complete the stage.", nullptr,
     "[u]공격력 상승 버프아이템[/u]을\n사용하여 스테이지를\n완료하세요.", nullptr, &kStageClearEndings},
    {1, false, 731, [](int) { return 1; }, [](int, int) { return 100; },
     "[u]Using the defense up buff item[/u],\nplease complete the stage.", nullptr,
     "[u]방어력 상승 버프아이템[/u]을\n사용하여 스테이지를\n완료하세요.", nullptr, &kStageClearEndings},
    {1, false, 741, [](int) { return 1; }, [](int, int) { return 100; },
     "[u]Using the stamina up buff item[/u],\nplease complete the stage.", nullptr,
     "[u]체력 상승 버프아이템[/u]을\n사용하여 스테이지를\n완료하세요.", nullptr, &kStageClearEndings},
    {11, true, 201, [](int n) { return 25 * (n + 1); }, [](int n, int) { return kCoinMissionRewards[n - 1]; },
     "Please collect [u]", " coins[/u].", "코인 [u]", "개[/u]를 모으세요.", &kUsualEndings},
    {19, true, 101, [](int n) { return 60 + 10 * n; }, [](int, int condition) { return 2 * condition; }, "[u]",
     " enemies[/u](monkey, spider, piranha),\nplease to hunt.", "원숭이, 거미, 피라냐 상관없이\n[u]",
     "마리[/u]를 사냥하세요.", &kUsualEndings},
    {9, true, 110, [](int n) { return 10 + 20 * n; }, [](int, int condition) { return 2 * condition; },
     "Please to hunt [u]", " monkeys[/u].", "원숭이 [u]", "마리[/u]를 사냥하세요.", &kUsualEndings},
    {5, true, 121, [](int n) { return 10 + 10 * n; }, [](int, int condition) { return 5 * condition; },
     "Please to hunt [u]", " Piranhas[/u].", "피라냐 [u]", "마리[/u]를 사냥하세요.", &kUsualEndings},
    {5, true, 131, [](int n) { return 10 + 10 * n; }, [](int, int condition) { return 4 * condition; },
     "Please to hunt [u]", " spiders[/u].", "거미 [u]", "마리[/u]를 사냥하세요.", &kUsualEndings},
    {9, true, 301, [](int n) { return 50 + 50 * n; }, [](int, int condition) { return 7 * condition / 10; },
     "Please eat [u]", " fruits[/u].", "과일 [u]", "개[/u]를 먹으세요!", &kUsualEndings},
};

// A mission's number tells its type, whether it is cumulative and its place n in its group.
int MissionIndexNumber(const MissionGroup& group, int n) {
    // For type 201 and n = 3 this gives 2011003 when cumulative and 2015003 when not. The two
    // ranges of a type lie 4000 apart, so numbers stay distinct as long as a group has fewer than
    // 4000 missions.
    return group.MissionType * 10000 + (group.IsCumulative ? 1000 : 5000) + n;
}

// The null test has to come first, as a null pointer can't be appended to a string. Starting from
// std::string makes the plus signs join text; a condition of 15 yields Before, then 15, then
// After. Groups without an After part ignore the condition.
std::string MissionText(const char* before, const char* after, int condition) {
    if (after == nullptr) return before;
    return std::string(before) + std::to_string(condition) + after;
}

struct GameOverRow {
    int IndexNumber;
    const char* En;
    const char* Ko;
};
const GameOverRow kGameOverRows[] = {{1, "Try again?.", "다시 도전해볼텨?"}, {2, "Giggle. Giggle.", "ㅋㅋㅋ"}};
// The tips have no row table: this count is all that defines them, and their texts are
// placeholders in all six languages, English and Korean included.
constexpr int kTipCount = 5;

}  // namespace

// The groups write to different parts of the store and read nothing back from it, so they don't
// rely on each other's results. Stage maps are not covered; MakeGameMapData fills those.
void GameBalanceTable::Write(GameBalanceDataManager& store) {
    WriteScalars(store);
    WriteEnemies(store);
    WriteTrapsAndSigns(store);
    WritePickUps(store);
    WriteCharactersAndWeapons(store);
    WritePrices(store);
    WriteItemTexts(store);
    WriteMissions(store);
    WriteGameOverTextsAndTips(store);
}

// The world-map limits belong to the stage-map table.
void GameBalanceTable::WriteScalars(GameBalanceDataManager& store) {
    store.VersionInfo = 1;
    store.IsNoBannerAds = false;
    // Set apart from the other two ad flags, which are false.
    store.IsNoGamePlayBannerAds = true;
    store.IsNoInterstitialAds = false;
    store.NumberOfInterstitialAds = 1;
    store.HealingPotionItemRechargeTime = 300;
    store.HealingPotionItemMaxCount = 7;
    store.HealingPotionItemRecoveryAmount = 100;
    store.GamePlayHealthGaugeBarMaxAmount = 300;
    store.GamePlayHealthGaugeBarMinAmount = 15.0f;
    store.HealthGaugeConsumptionPerSecond = 0.7f;
    store.RequireReviveItemMaxCount = 2;
    store.BuffItemPowerUPValue = 1.5f;
    store.BuffItemDefenseUPValue = 0.5f;
    store.BuffItemStaminaUPValue = 1.5f;
    store.StageCollectionsObjectScore = 3000;
    store.StageKeyCollectionsObjectScore = 3000;
}

// Each loop follows the same path: expand a row into ten level records, then move the finished
// list into the store under the row's type. The lambdas hold the row by reference, which works
// because TenLevels has finished with them before the loop goes on.
void GameBalanceTable::WriteEnemies(GameBalanceDataManager& store) {
    for (const MoveRow& row : kMoveRows) {
        auto levels = TenLevels<Store::EnemyMoveData>([&](auto& record, int level) {
            record.SetEnemyMoveData(level, row.Health, row.Attack, row.Speed, row.Angry.At(level), row.Revive,
                                    Drops(row.Drops), row.Score.At(level));
        });
        store.SetEnemyMoveBalance(row.Type, std::move(levels));
    }
    for (const BoundRow& row : kBoundRows) {
        auto levels = TenLevels<Store::EnemyBoundData>([&](auto& record, int level) {
            record.SetEnemyBoundData(level, row.Health, row.Attack, row.MinWait, row.MaxWait, row.MinJump, row.MaxJump,
                                     row.Revive, Drops(row.Drops), row.Score.At(level));
        });
        store.SetEnemyBoundBalance(row.Type, std::move(levels));
    }
    // The elevator enemy takes the shared object path because its row has no extra columns such as
    // speed or waiting time.
    for (const ObjectRow& row : kElevatorRows) {
        auto levels = ObjectLevels<Store::EnemyElevatorData>(row, &Store::EnemyElevatorData::SetEnemyElevatorData);
        store.SetEnemyElevatorBalance(row.Type, std::move(levels));
    }
    for (const ThrowRow& row : kThrowRows) {
        auto levels = TenLevels<Store::EnemyThrowData>([&](auto& record, int level) {
            record.SetEnemyThrowData(level, row.Health, row.Attack, row.BulletAttack, row.Speed, row.Revive,
                                     Drops(row.Drops), row.Score.At(level));
        });
        store.SetEnemyThrowBalance(row.Type, std::move(levels));
    }
    for (const GhostRow& row : kGhostRows) {
        auto levels = TenLevels<Store::EnemyGhostData>([&](auto& record, int level) {
            record.SetEnemyGhostData(level, row.Health, row.Attack, row.Speed, row.Revive, Drops(row.Drops),
                                     row.Score.At(level));
        });
        store.SetEnemyGhostBalance(row.Type, std::move(levels));
    }
    // Runs from 1000 at level 1 to 1000 + 500 * 9 = 5500 at level 10.
    const Linear bossScore{1000, 500};
    auto bossLevels = TenLevels<Store::EnemyBossData>([&](auto& record, int level) {
        const bool strong = level >= kBossStrongFromLevel;
        // Arguments go by position. Level 2 gets 300, 0.5 and 30 in the three varying places,
        // level 3 gets 450, 0.6 and 50; 20, 30, the revive value 0 and the drop weights stay the
        // same throughout.
        record.SetEnemyBossData(level, strong ? 450.0f : 300.0f, 20.0f, 30.0f, strong ? 0.6f : 0.5f, strong ? 50 : 30,
                                0, Drops({35, 10, 20, 30, 4, 1}), bossScore.At(level));
    });
    store.SetEnemyBossBalance(kBossType, std::move(bossLevels));
}

// The three tables share one row shape, so each loop differs only in the record type, its setter
// and the receiving list. Type 1001 occurs in all three, which is why each table has to go to its
// own setter.
void GameBalanceTable::WriteTrapsAndSigns(GameBalanceDataManager& store) {
    for (const ObjectRow& row : kDamagedTrapRows) {
        auto levels = ObjectLevels<Store::DamagedTrapData>(row, &Store::DamagedTrapData::SetDamagedTrapData);
        store.SetDamagedTrapBalance(row.Type, std::move(levels));
    }
    for (const ObjectRow& row : kBrokenTrapRows) {
        auto levels = ObjectLevels<Store::BrokenTrapData>(row, &Store::BrokenTrapData::SetBrokenTrapData);
        store.SetBrokenTrapBalance(row.Type, std::move(levels));
    }
    for (const ObjectRow& row : kSignRows) {
        auto levels = ObjectLevels<Store::SignsObjectData>(row, &Store::SignsObjectData::SetSignsObjectData);
        store.SetSignsObjectBalance(row.Type, std::move(levels));
    }
}

void GameBalanceTable::WritePickUps(GameBalanceDataManager& store) {
    for (const FoodRow& row : kFoodRows) store.SetFoodBalance(row.Type, row.Energy, row.Score);
    for (const PickUpRow& row : kCoinRows) store.SetCoinBalance(row.Type, row.Value, row.Score);
    for (const PickUpRow& row : kBulletRows) store.SetItemBulletWeaponBalance(row.Type, row.Value, row.Score);
}

void GameBalanceTable::WriteCharactersAndWeapons(GameBalanceDataManager& store) {
    // The characters come from their table file, which the stage generator reads too. Each store
    // gets level lists of its own, so a change to one never reaches the kept table.
    const auto& characters = GameCharacterTable::Kept().GameCharacterBalanceList;
    // The null test stands before the size call and is repeated on each pass, so a missing
    // character list means that no characters are written and no error is raised.
    for (std::size_t i = 0; characters && i < characters->size(); ++i) {
        const Store::GameCharacterBalance& character = (*characters)[i];
        auto levels = std::make_shared<std::vector<Store::GameCharacterLevelData>>();
        // Copies the level records themselves, not the pointer. A character without a level list
        // gets an empty one instead of null.
        if (character.GameCharacterLevelDataList) *levels = *character.GameCharacterLevelDataList;
        store.SetGameCharacterBalance(character.IndexNumber, character.ResistantType, character.AbilityType,
                                      character.MaxLevelInfo, character.EquippedBlowWeaponIndexNumber,
                                      character.EquippedBulletWeaponIndexNumber, std::move(levels));
    }
    // Each weapon gets a list with a single record for level 1. The round brackets in (1, level)
    // ask for a vector of one element that is a copy of level.
    for (const BlowWeaponRow& row : kBlowWeaponRows) {
        Store::BlowWeaponLevelData level;
        level.SetBlowWeaponLevelData(1, row.AttackRange, row.AttackDamage, row.ContinuousAttacks);
        store.SetBlowWeaponBalance(row.IndexNumber, row.MaxLevelInfo,
                                   std::make_shared<std::vector<Store::BlowWeaponLevelData>>(1, level));
    }
    for (const BulletWeaponRow& row : kBulletWeaponRows) {
        Store::BulletWeaponLevelData level;
        level.SetBulletWeaponLevelData(1, row.AttackDelay, row.AttackDamage);
        store.SetBulletWeaponBalance(row.IndexNumber, row.ShootType, row.MaxLevelInfo,
                                     std::make_shared<std::vector<Store::BulletWeaponLevelData>>(1, level));
    }
}

// Every offer's earlier price is its price, and none is a discount.
void GameBalanceTable::WritePrices(GameBalanceDataManager& store) {
    for (const PriceRow& row : kPriceRows) {
        for (std::size_t i = 0; i < row.Values.size(); ++i) {
            // Tiers count from 1 while the lists count from 0, hence the added one. For item 8901
            // the last pass, i = 2, writes tier 3 with value 90, count 100 and bonus 10.
            store.SetGameItemPurchaseBalance(row.ItemType, static_cast<int>(i) + 1, row.ValueType, row.Values[i],
                                             row.Values[i], false, row.CountType, row.Counts[i], row.BonusType,
                                             row.Bonuses[i]);
        }
    }
}

void GameBalanceTable::WriteItemTexts(GameBalanceDataManager& store) {
    for (const ItemTextRow& row : kItemTextRows) {
        // Made a std::string so that the plus signs below join text. The stem Revive becomes
        // Revive_Hant for the name and Revive_Message_Hant for the message.
        const std::string stem = row.Stem;
        store.SetGameItemMessageData(row.ItemType, row.NameEn, row.MessageEn, row.NameKo, row.MessageKo, stem + "_Hant",
                                     stem + "_Message_Hant", stem + "_Hans", stem + "_Message_Hans", stem + "_Ja",
                                     stem + "_Message_Ja", stem + "_Fr", stem + "_Message_Fr");
    }
}

// Info and text lists are separate, so writing each mission's pair together gives both lists the
// same order as writing a group's infos before its texts.
void GameBalanceTable::WriteMissions(GameBalanceDataManager& store) {
    for (const MissionGroup& group : kMissionGroups) {
        for (int n = 1; n <= group.Count; ++n) {
            // The index is worked out once and used for both records, which is what ties a
            // mission's facts to its texts. The first mission gets index 2015001, condition 5 and
            // compensation 3.
            const int index = MissionIndexNumber(group, n);
            const int condition = group.Condition(n);
            store.SetMissionInfoData(index, group.IsCumulative, group.MissionType, condition, kCompensationCoins,
                                     group.Compensation(n, condition));
            const std::string number = std::to_string(index);
            const Endings& endings = *group.MessageEndings;
            // The name arguments are the same fixed placeholders for each mission; the messages
            // are what differ. English and Korean get real sentences, the other four the index
            // number followed by the group's ending.
            store.SetMissionMessageData(index, "No_En", MissionText(group.EnBefore, group.EnAfter, condition), "No_Ko",
                                        MissionText(group.KoBefore, group.KoAfter, condition), "No_Hant",
                                        number + endings[0], "No_Hans", number + endings[1], "No_Ja",
                                        number + endings[2], "No_Fr", number + endings[3]);
        }
    }
}

// Game-over lines have real English and Korean texts and placeholders such as
// GameOver_Message_1_Hant for the other languages.
void GameBalanceTable::WriteGameOverTextsAndTips(GameBalanceDataManager& store) {
    for (const GameOverRow& row : kGameOverRows) {
        const std::string stem = "GameOver_Message_" + std::to_string(row.IndexNumber);
        store.SetGameOverMessageData(row.IndexNumber, row.En, row.Ko, stem + "_Hant", stem + "_Hans", stem + "_Ja",
                                     stem + "_Fr");
    }
    for (int index = 1; index <= kTipCount; ++index) {
        // This stem already ends in an underscore, unlike the one above, so the language suffixes
        // below have none: tip 1 in English is Tip_Message_1_En.
        const std::string stem = "Tip_Message_" + std::to_string(index) + "_";
        store.SetGameTipMessageData(index, stem + "En", stem + "Ko", stem + "Hant", stem + "Hans", stem + "Ja",
                                    stem + "Fr");
    }
}
