/*
 * Checks the inventory side of UserDataManager: buying, selecting, upgrading and fitting
 * characters and weapons, and counting items. The tests start from StarterData, where character
 * 1001, blow weapon 3001 and bullet weapon 4001 are owned and selected while 1002, 3002 and 4002
 * exist but are not owned. Changes go through setters, many of which return a code, where 1 means
 * done and 99 means there is no such record. Single records are read as copies, whereas
 * GetGameItemList gives access to the stored list itself.
 */
#include <functional>
#include <limits>
#include <vector>

#include "UserDataFixture.h"

namespace userdata_test {
namespace {

using UserDataInventory = UserDataTest;

// Keeps the stored order, so a caller can tell a record replaced in place from one appended at the
// end.
std::vector<int> ItemTypes(UserDataManager& data) {
    std::vector<int> types;
    for (const auto& item : data.GetGameItemList()) types.push_back(item.ItemType);
    return types;
}

TEST_F(UserDataInventory, SelectingNeedsOwnershipAndDeselectsTheOthers) {
    auto& data = StarterData();
    // Two different refusals, a character not yet bought and one that does not exist, give the
    // same false and leave the selection alone.
    EXPECT_FALSE(data.SetSelectGameCharacter(1002));
    EXPECT_FALSE(data.SetSelectGameCharacter(9999));
    EXPECT_EQ(data.GetCurrentGameCharacter().IndexNumber, 1001);

    // Buying gives 1 the first time, 0 when the character is already owned and 99 for an unknown
    // index.
    EXPECT_EQ(data.SetPurchaseGameCharacter(1002), 1);
    EXPECT_EQ(data.SetPurchaseGameCharacter(1002), 0);
    EXPECT_EQ(data.SetPurchaseGameCharacter(9999), 99);
    EXPECT_TRUE(data.SetSelectGameCharacter(1002));
    EXPECT_FALSE(data.GetGameCharacter(1001).IsSelect);
    EXPECT_TRUE(data.GetGameCharacter(1002).IsSelect);
    EXPECT_EQ(data.GetCurrentGameCharacter().IndexNumber, 1002);

    EXPECT_EQ(data.SetPurchaseBulletWeapon(4002), 1);
    EXPECT_TRUE(data.SetSelectBulletWeapon(4002));
    EXPECT_EQ(data.GetCurrentBulletWeapon().IndexNumber, 4002);
    EXPECT_FALSE(data.GetBulletWeapon(4001).IsSelect);
    // Blow weapon 3002 was not bought, so the call is refused and 3001 stays current.
    EXPECT_FALSE(data.SetSelectBlowWeapon(3002));
    EXPECT_EQ(data.GetCurrentBlowWeapon().IndexNumber, 3001);
}

TEST_F(UserDataInventory, UpgradeStopsAtLevelThirtyForEveryKind) {
    auto& data = StarterData();
    // Puts the three kinds behind one set of calls, so the same sequence of checks runs for
    // characters, blow weapons and bullet weapons.
    struct Kind {
        const char* name;
        int owned;
        int notOwned;
        std::function<int(int)> upgrade;
        std::function<int(int)> level;
        std::function<void(int)> setLevel29;
    };
    std::vector<Kind> kinds = {
        {"character", 1001, 1002, [&](int i) { return data.SetUpgradeGameCharacterLevel(i); },
         [&](int i) { return data.GetGameCharacter(i).Level.Get(); },
         [&](int i) {
             // The getter hands out a copy, so the changed level counts only once the record is
             // written back.
             auto gc = data.GetGameCharacter(i);
             gc.Level = 29;
             data.SetGameCharacter(gc);
         }},
        {"blow", 3001, 3002, [&](int i) { return data.SetUpgradeBlowWeaponLevel(i); },
         [&](int i) { return data.GetBlowWeapon(i).Level.Get(); },
         [&](int i) { data.SetBlowWeapon(i, true, true, 29); }},
        {"bullet", 4001, 4002, [&](int i) { return data.SetUpgradeBulletWeaponLevel(i); },
         [&](int i) { return data.GetBulletWeapon(i).Level.Get(); },
         [&](int i) { data.SetBulletWeapon(i, true, true, 29); }},
    };
    for (auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The owned item goes from level 1 to 2, is set to 29, rises to 30 and is then refused
        // with 0, staying at 30. An item not owned gives 2 and keeps level 1.
        EXPECT_EQ(kind.upgrade(kind.owned), 1);
        EXPECT_EQ(kind.level(kind.owned), 2);
        kind.setLevel29(kind.owned);
        EXPECT_EQ(kind.upgrade(kind.owned), 1);
        EXPECT_EQ(kind.level(kind.owned), 30);
        EXPECT_EQ(kind.upgrade(kind.owned), 0);
        EXPECT_EQ(kind.level(kind.owned), 30);
        EXPECT_EQ(kind.upgrade(kind.notOwned), 2);
        EXPECT_EQ(kind.level(kind.notOwned), 1);
        EXPECT_EQ(kind.upgrade(12345), 99);
    }
}

TEST_F(UserDataInventory, FittingWeaponsFollowsTheCodeTable) {
    auto& data = StarterData();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int character;
        int weapon;
        int code;
    };
    // The cases share one store and run in this order: the second gives 0 only because the first
    // has already fitted 3002, and the fourth needs the purchase made in its own arrange step.
    std::vector<Case> cases = {
        {"new blow weapon on the selected character", [] {}, 1001, 3002, 1},
        {"the same again", [] {}, 1001, 3002, 0},
        {"unowned character", [] {}, 1002, 3001, 2},
        {"owned but not selected", [&] { data.SetPurchaseGameCharacter(1002); }, 1002, 3001, 3},
        {"no such character", [] {}, 7, 3001, 99},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        EXPECT_EQ(data.ChangeBlowWeaponGameCharacter(c.character, c.weapon), c.code);
    }
    EXPECT_EQ(data.GetGameCharacter(1001).EquippedBlowWeaponIndexNumber, 3002);
    // The refused calls for 1002 asked for 3001, so reading 3002 here shows that they wrote
    // nothing.
    EXPECT_EQ(data.GetGameCharacter(1002).EquippedBlowWeaponIndexNumber, 3002);
    // The weapon's own record is not touched.
    EXPECT_FALSE(data.GetBlowWeapon(3002).IsSelect);

    // The starter character already carries 4001, so fitting it again changes nothing and gives 0.
    EXPECT_EQ(data.ChangeBulletWeaponGameCharacter(1001, 4001), 0);
    EXPECT_EQ(data.ChangeBulletWeaponGameCharacter(1001, 4002), 1);
    EXPECT_EQ(data.GetGameCharacter(1001).EquippedBulletWeaponIndexNumber, 4002);
}

TEST_F(UserDataInventory, UsingItemsFollowsTheCodeTable) {
    auto& data = StarterData();
    struct Case {
        int stock;
        int use;
        int code;
        int left;
    };
    // Code 2 means some stock but too little, as with 3 in stock and 5 wanted. A stock of 0 or
    // less gives 0 even when nothing is wanted, a negative use also gives 0, and using 0 out of 4
    // succeeds. Only code 1 may change the stock.
    for (Case c : {Case{3, 5, 2, 3}, Case{3, 3, 1, 0}, Case{0, 1, 0, 0}, Case{4, 0, 1, 4}, Case{0, 0, 0, 0},
                   Case{-2, 1, 0, -2}, Case{4, -3, 0, 4}}) {
        SCOPED_TRACE(testing::Message() << c.stock << " use " << c.use);
        UserDataManager::GameItem coins;
        coins.ItemType = 2;
        coins.ItemCount = c.stock;
        // Index 1 is the place of type 2 in the starter list. SetGameItem would not do here, since
        // it stores a negative count as 0.
        data.GetGameItemList()[1] = coins;  // set the raw stock, negative ones included
        // The check must not consume anything: with 3 in stock and 3 wanted, a check that took
        // them would make the following use return 0 instead of 1.
        EXPECT_EQ(data.CheckUseGameItem(2, c.use), c.code);
        EXPECT_EQ(data.SetUseGameItem(2, c.use), c.code);
        EXPECT_EQ(data.GetGameItemCount(2), c.left);
    }
    EXPECT_EQ(data.CheckUseGameItem(7777, 1), 99);
    EXPECT_EQ(data.SetUseGameItem(7777, 1), 99);
}

TEST_F(UserDataInventory, GainsAddRefuseNegativesAndSaturate) {
    auto& data = StarterData();
    EXPECT_EQ(data.SetGainGameItem(2, 500), 1);
    EXPECT_EQ(data.SetPurchaseGameItem(2, 20), 1);
    EXPECT_EQ(data.GetGameItemCount(2), 520);
    EXPECT_EQ(data.SetGainGameItem(2, -100), 0);
    EXPECT_EQ(data.SetPurchaseGameItem(2, -1), 0);
    EXPECT_EQ(data.GetGameItemCount(2), 520);
    // 520 plus the largest int would overflow; the count stops at the largest int and the gain
    // still reports success.
    EXPECT_EQ(data.SetGainGameItem(2, std::numeric_limits<int>::max()), 1);
    EXPECT_EQ(data.GetGameItemCount(2), std::numeric_limits<int>::max());
    // Gains and purchases do not create records: 5002 is absent from the starter items, so both
    // give 99 and its count reads -1.
    EXPECT_EQ(data.SetGainGameItem(5002, 1), 99);
    EXPECT_EQ(data.SetPurchaseGameItem(5002, 1), 99);
    EXPECT_EQ(data.GetGameItemCount(5002), -1);

    EXPECT_EQ(data.CheckPurchaseGameItem(8001, 1000), 1);
    EXPECT_EQ(data.CheckPurchaseGameItem(5002, 1), 99);
}

TEST_F(UserDataInventory, ItemWritesReplaceInPlaceOrAppendAndNeverStoreNegatives) {
    auto& data = StarterData();
    // 5001 and 8001 keep their places in the list, 5002 is new and goes to the end, and the -4 is
    // stored as 0.
    data.SetGameItem(5001, 42);
    data.SetGameItem(5002, 7);
    data.SetGameItem(8001, -4);
    EXPECT_EQ(ItemTypes(data), (std::vector<int>{1, 2, 5001, 8001, 8101, 8102, 8103, 8901, 8801, 5002}));
    EXPECT_EQ(data.GetGameItemCount(5001), 42);
    EXPECT_EQ(data.GetGameItemCount(5002), 7);
    EXPECT_EQ(data.GetGameItemCount(8001), 0);
}

TEST_F(UserDataInventory, RecordsAreCopiesUntilWrittenBack) {
    auto& data = StarterData();
    auto item = data.GetGameItem(5001);
    item.ItemCount = 99;
    EXPECT_EQ(data.GetGameItemCount(5001), 10);
    data.SetGameItem(item);
    EXPECT_EQ(data.GetGameItemCount(5001), 99);

    auto character = data.GetCurrentGameCharacter();
    character.Level = 12;
    EXPECT_EQ(data.GetGameCharacter(1001).Level, 1);

    // An unknown index gives a blank record rather than an error. Its index reads 0, and IsSet
    // tells this apart from a 0 that was really stored.
    auto missing = data.GetBlowWeapon(3999);
    EXPECT_EQ(missing.IndexNumber, 0);
    EXPECT_FALSE(missing.IsPurchase);
    EXPECT_FALSE(missing.IndexNumber.IsSet());
}

}  // namespace
}  // namespace userdata_test
