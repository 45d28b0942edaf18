/*
 * Follows one stage play through UserDataManager, from preparation to failure, success or
 * interruption, and checks the clock that tracks server time. ReadyGamePlayData fills the GamePlay
 * values from the stored data and clears what an earlier play left; the play changes them, and
 * GameOverSaveData or GameSuccessSaveData writes them back. Values meant for a play therefore have
 * to be set after the preparation, or it would wipe them. A pause record carries some of them over
 * an interruption, and its time stamp decides whether they are used.
 */
#include <limits>
#include <vector>

#include "UserDataFixture.h"

namespace userdata_test {
namespace {

using UserDataPlay = UserDataTest;

bool HasItem(UserDataManager& data, int itemType) {
    // A count of -1 means that there is no record, so an item with a stock of 0 still counts as
    // present.
    return data.GetGameItemCount(itemType) != -1;
}

TEST_F(UserDataPlay, PreparationOfTheStarterPlay) {
    auto& data = StarterData();
    // Leftovers of an earlier play, set before the preparation so that the zeros checked below
    // prove a reset.
    data.GamePlayScore = 900;
    data.GamePlayReviveCount = 2;
    data.SetGamePlayKeyCollections(3);
    data.ReadyGamePlayData();
    EXPECT_EQ(data.GamePlayCharacterHealthGauge, 100.0f);
    EXPECT_EQ(data.GamePlayCoinItemIndex, 2);
    // Coins start at 0 because the play counts only what it earns, while ammunition starts from
    // the 10 in stock.
    EXPECT_EQ(data.GamePlayCoinItemCount, 0);
    EXPECT_EQ(data.GamePlayBulletWeaponIndex, 4001);
    EXPECT_EQ(data.GamePlayBulletItemIndex, 5001);
    EXPECT_EQ(data.GamePlayBulletItemCount, 10);
    EXPECT_EQ(data.GamePlayScore, 0);
    EXPECT_EQ(data.GamePlayReviveCount, 0);
    EXPECT_EQ(data.GamePlayClearTime, 0.0f);
    EXPECT_EQ(data.GameStageAchievementElementCount, 0);
    EXPECT_FALSE(data.CheckGamePlayKeyCollections(3));
    EXPECT_FALSE(data.CheckAcquiredCollections(1));
}

TEST_F(UserDataPlay, PreparationFillsEarlierCollectionsOfTheSelectedStage) {
    auto& data = StarterData();
    data.CreateStagePlayInfo(2);
    // Collection 4 belongs to stage 2 and 6 to stage 1, so only 4 may show up once stage 2 is
    // selected. Special collections are stored without a stage number.
    data.SetStageCollectionsInfoList(2, 4);
    data.SetStageCollectionsInfoList(1, 6);
    data.SetStageSpecialCollectionsInfoList(21);
    data.SelectStageLevel = 2;
    // Taken in an earlier play and never saved, so the preparation has to drop it.
    data.SetGamePlayCollections(9);
    data.ReadyGamePlayData();
    EXPECT_TRUE(data.CheckAcquiredCollections(4));
    EXPECT_FALSE(data.CheckAcquiredCollections(6));
    EXPECT_FALSE(data.CheckGamePlayCollections(9));
    EXPECT_TRUE(data.CheckGamePlaySpecialCollections(21));

    // A selected stage without a record leaves the earlier-taken list empty.
    data.SelectStageLevel = 0;
    // Preparing again has to empty the list filled for stage 2, or collection 4 would still count
    // as taken.
    data.ReadyGamePlayData();
    EXPECT_FALSE(data.CheckAcquiredCollections(4));
}

TEST_F(UserDataPlay, FailedPlayCreditsCoinsAndStoresAmmunition) {
    auto& data = StarterData();
    data.ReadyGamePlayData();
    data.GamePlayCoinItemCount = 37;
    data.GamePlayBulletItemCount = 4;
    data.GamePlayCharacterHealthGauge = 12.5f;
    data.GameOverSaveData();
    // Coins are added to the stock, here 0 + 37, but ammunition replaces it: the 10 in stock
    // become the 4 left over.
    EXPECT_EQ(data.GetGameItemCount(2), 37);
    EXPECT_EQ(data.GetGameItemCount(5001), 4);
    EXPECT_EQ(data.CharacterHealthGauge, 12.5f);
}

TEST_F(UserDataPlay, PlayWithoutBulletWeaponAddsNoAmmunitionRecord) {
    auto& data = StarterData();
    auto weapon = data.GetBulletWeapon(4001);
    weapon.IsSelect = false;
    data.SetBulletWeapon(weapon);
    data.ReadyGamePlayData();
    // With no bullet weapon selected the ammunition index is 1000, which has no item record, hence
    // the count of -1. Saving must not turn that into a tenth item.
    EXPECT_EQ(data.GamePlayBulletItemIndex, 1000);
    EXPECT_EQ(data.GamePlayBulletItemCount, -1);
    data.GameOverSaveData();
    EXPECT_FALSE(HasItem(data, 1000));
    EXPECT_EQ(data.GetGameItemList().size(), 9u);
}

TEST_F(UserDataPlay, AmmunitionOfAWeaponWithoutStockIsStoredAsZero) {
    auto& data = StarterData();
    data.SetPurchaseBulletWeapon(4002);
    data.SetSelectBulletWeapon(4002);
    data.ReadyGamePlayData();
    // Weapon 4002 uses item 5002, which has no record yet. Unlike a play without a weapon, saving
    // creates the record, with 0 in place of the -1.
    EXPECT_EQ(data.GamePlayBulletItemCount, -1);
    data.GameOverSaveData();
    EXPECT_EQ(data.GetGameItemCount(5002), 0);
}

TEST_F(UserDataPlay, ClearedPlayRecordsNewCollectionsOnly) {
    auto& data = StarterData();
    data.CreateStagePlayInfo(2);
    data.SetStageCollectionsInfoList(2, 5);
    data.SetStageSpecialCollectionsInfoList(31);
    data.SelectStageLevel = 2;
    data.ReadyGamePlayData();
    // Stage 2 already holds 5, and the play takes 3, 5 and 3 again. Only the first 3 is new, so
    // the stored list becomes 5, 3 with the older entry in front.
    data.SetGamePlayCollections(3);
    data.SetGamePlayCollections(5);
    data.SetGamePlayCollections(3);
    data.SetGamePlaySpecialCollections(32);
    data.GamePlayCoinItemCount = 8;
    data.GameSuccessSaveData();
    EXPECT_EQ(*data.GetStagePlayInfo(2).StageCollectionsInfoList, (std::vector<int>{5, 3}));
    EXPECT_EQ(*data.GetUserDataStruct().StageSpecialCollectionsInfoList, (std::vector<int>{31, 32}));
    EXPECT_EQ(data.GetGameItemCount(2), 8);
    EXPECT_TRUE(data.GetStagePlayInfo(1).StageCollectionsInfoList->empty());
}

TEST_F(UserDataPlay, KeysAreHeldOnceAndRemovedOnce) {
    auto& data = StarterData();
    data.SetGamePlayKeyCollections(1);
    data.SetGamePlayKeyCollections(1);
    data.SetGamePlayKeyCollections(2);
    // Removing a key that is not held does nothing.
    data.RemoveGamePlayKeyCollections(7);
    EXPECT_TRUE(data.CheckGamePlayKeyCollections(1));
    // Key 1 was added twice, yet one removal is enough, so a second copy was never stored.
    data.RemoveGamePlayKeyCollections(1);
    EXPECT_FALSE(data.CheckGamePlayKeyCollections(1));
    EXPECT_TRUE(data.CheckGamePlayKeyCollections(2));
}

TEST_F(UserDataPlay, PauseRecordTakesTheFivePlayValues) {
    auto& data = StarterData();
    data.IsGameCorrectDone = false;
    data.GameCorrectDoneSyncTime = 1234;
    data.ReadyGamePlayData();
    data.GamePlayCharacterHealthGauge = 55.5f;
    data.GamePlayBulletItemCount = 6;
    auto pause = data.GetPauseUserDataStruct();
    // IsSet separates a stored false from a value that was never written; the plain check for
    // false below could not tell them apart.
    EXPECT_TRUE(pause.IsGameCorrectDone.IsSet());
    EXPECT_FALSE(pause.IsGameCorrectDone);
    EXPECT_EQ(pause.GameCorrectDoneSyncTime, 1234);
    EXPECT_EQ(pause.GamePlayCharacterHealthGauge, 55.5f);
    EXPECT_EQ(pause.GamePlayBulletItemIndex, 5001);
    EXPECT_EQ(pause.GamePlayBulletItemCount, 6);
}

TEST_F(UserDataPlay, SettlingAnInterruptedPlay) {
    struct Case {
        const char* what;
        int pauseStamp;
        float pauseHealth;
        int pauseBullets;
        int stock;
        float health;
        int stockAfter;
    };
    // A stamp equal to the saved 500 means the record belongs to this play, so its health and
    // bullets are taken, with -4 bullets stored as 0. Any other stamp costs the health and 10
    // bullets, never going below 0: 15 leaves 5, while 8 and 10 leave 0.
    for (Case c :
         {Case{"matching stamp", 500, 42.5f, 7, 15, 42.5f, 7}, Case{"stale, 15 in stock", 499, 42.5f, 7, 15, 0.0f, 5},
          Case{"stale, 8 in stock", 499, 42.5f, 7, 8, 0.0f, 0}, Case{"stale, 10 in stock", 0, 42.5f, 7, 10, 0.0f, 0},
          Case{"matching, negative count", 500, 3.0f, -4, 15, 3.0f, 0}}) {
        SCOPED_TRACE(c.what);
        UserDataManager data;
        data.MakeUserData();
        data.GameCorrectDoneSyncTime = 500;
        data.SetGameItem(5001, c.stock);
        UserDataManager::PauseUserDataStruct pause;
        // Set to true although the play was interrupted, to show that the stamp alone decides.
        pause.IsGameCorrectDone = true;  // not consulted
        pause.GameCorrectDoneSyncTime = c.pauseStamp;
        pause.GamePlayCharacterHealthGauge = c.pauseHealth;
        pause.GamePlayBulletItemIndex = 5001;
        pause.GamePlayBulletItemCount = c.pauseBullets;
        data.SetPauseUserDataStruct(pause);
        EXPECT_EQ(data.CharacterHealthGauge, c.health);
        EXPECT_EQ(data.GetGameItemCount(5001), c.stockAfter);
    }
}

TEST_F(UserDataPlay, PauseRecordWithoutItsKeysAddsNoItem) {
    // A blank record's stamp reads as 0, so the two rounds cover a matching and a stale stamp.
    // Neither may create an item with index 0 or take bullets from the stock.
    for (int savedStamp : {0, 500}) {
        SCOPED_TRACE(savedStamp);
        UserDataManager data;
        data.MakeUserData();
        data.GameCorrectDoneSyncTime = savedStamp;
        data.SetPauseUserDataStruct(UserDataManager::PauseUserDataStruct{});
        EXPECT_FALSE(HasItem(data, 0));
        EXPECT_EQ(data.GetGameItemList().size(), 9u);
        EXPECT_EQ(data.GetGameItemCount(5001), 10);
    }
}

TEST_F(UserDataPlay, SynchronisedClockRunsWithTheDeviceClock) {
    const long long now = 1700000000;
    Clock().SetUnixSeconds(now);
    // Before a server time is set there is no gap, so the device time comes back unchanged.
    EXPECT_EQ(Data.GetSyncServerTime(), now);

    Data.SetServerTime(std::to_string(now + 3600));
    // The gap is server time minus device time at the moment of setting. It stays fixed, so 25
    // seconds later the result is the device's now + 25 plus 3600.
    EXPECT_EQ(Data.ServerTimeToLocalTimeGap, 3600);
    Clock().AdvanceSeconds(25);
    EXPECT_EQ(Data.GetSyncServerTime(), now + 3625);

    Data.SetServerTime("");
    Clock().AdvanceSeconds(90);
    EXPECT_EQ(Data.GetSyncServerTime(), 90);

    // Trailing letters, no digits at all, and a number too large for 32 bits. The device clock
    // stands still in this loop, so reading 90 again means that the old gap was kept; taking the
    // text as 0 would give 0.
    for (const char* text : {"12ab", "soon", "99999999999"}) {
        Data.SetServerTime(text);
        EXPECT_EQ(Data.GetSyncServerTime(), 90) << text;
    }
}

TEST_F(UserDataPlay, SynchronisedClockNeverWrapsPastTheThirtyTwoBitRange) {
    Clock().SetUnixSeconds(1000);
    Data.SetServerTime(std::to_string(std::numeric_limits<int>::max() - 10));
    // The sum would be 90 past the largest int, so the result stops at that limit instead of
    // turning negative.
    Clock().AdvanceSeconds(100);
    EXPECT_EQ(Data.GetSyncServerTime(), std::numeric_limits<int>::max());

    // A clock beyond 2038 gives the largest stamp, never a negative one.
    Data.SetServerTime("0");
    Clock().SetUnixSeconds(5000000000LL);
    // The device clock stood at 1000 + 100 when server time 0 was set, hence -1100. Moving the
    // device clock afterwards does not change the gap.
    EXPECT_EQ(Data.ServerTimeToLocalTimeGap, -1100);
    EXPECT_EQ(Data.GetSyncServerTime(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace userdata_test
