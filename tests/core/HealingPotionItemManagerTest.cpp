/*
 * Tests how potions come back over time, one per period up to a maximum. The due time of the next
 * potion is kept in the user data, in the same seconds as GetSyncServerTime, and IsRechargeAble
 * tells whether one is pending. Two clocks matter: the fake UTC clock decides what is due, while
 * game time from the frames decides when the check routine looks. A start, or a return to the
 * world map or the stage, credits all that fell due at once; the running check gives one potion at
 * a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "FakeBalanceAccess.h"
#include "core/HealingPotionItemManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/EngineTestSupport.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "support/FakePlatform.h"
#include "support/core/ServiceHolder.h"

namespace {

using Potions = HealingPotionItemManager;
using Balance = HealingPotionItemManager::RechargeBalance;

constexpr int Potion = HealingPotionItemManager::HealingPotionItem;
// Seconds of clock time for one potion.
constexpr int Period = 300;
constexpr int Max = 7;
constexpr double FrameSeconds = 1.0 / 3.0;  // the longest frame: three make a second of game time

// The holder with the user data and the timer, in a scene of a chosen name, on a fake UTC clock.
class HealingPotionTest : public ::testing::Test {
protected:
    HealingPotionTest() {
        UseBalance(Balance{Period, Max});
        for (const char* scene : {"TitleScene", "MapSelectScene", "MainGameScene"}) {
            _assets.Scene(scene, R"({"objects": [{"name": "Scenery"}]})");
        }
        _engine.SetAssetsRoot(_assets.Root());
        // The services are given the fake itself, so a later UseBalance takes effect without
        // making them again.
        support::Services<GameBalanceDataManager> services = support::MakeServices<GameBalanceDataManager>(_balance);
        _userData = services.userData;
        _potions = services.potions;
        // New user data holds 3 potions and a next time of 0, which the first test relies on.
        _userData->MakeUserData();
        EnterScene("MapSelectScene");
    }
    void UseBalance(std::optional<Balance> balance) { _balance.recharge = balance; }
    // LoadSceneNow returns an error text if it fails, so no value means that the scene was
    // entered.
    void EnterScene(const char* name) { ASSERT_FALSE(_engine.LoadSceneNow(name).has_value()); }

    // Read through the user data and not from the fake clock, because a server time set there can
    // move it away from the device's time.
    int Now() const { return _userData->GetSyncServerTime(); }
    int Held() const { return _userData->GetGameItemCount(Potion); }
    int Next() const { return _userData->HealingPotionItemRechargeNextTime; }
    // Sets the data behind the manager's back. IsRechargeAble is not touched and keeps its old
    // value until the manager works it out or a test sets it.
    void SetPotions(int held, int next) {
        _userData->SetGameItem(Potion, held);
        _userData->HealingPotionItemRechargeNextTime = next;
    }

    // Moves game time only; the UTC clock stands still, so Now() is the same before and after.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.RunFrame(FrameSeconds);
    }
    // The clock and the game run on together, one second at a time.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            _fakes.Clock().AdvanceSeconds(1);
            Frames(3);
        }
    }
    // The application leaves for the background, the clock runs on, and it comes back.
    void Away(int seconds) {
        // No frame runs between the two messages, so whatever is credited comes from the return
        // itself and not from the check routine.
        _engine.SendApplicationPause(true);
        _fakes.Clock().AdvanceSeconds(seconds);
        _engine.SendApplicationPause(false);
    }
    bool Checking() const { return _potions->IsRoutineRunning(HealingPotionItemManager::CheckRoutineName); }

    FakeBalanceAccess _balance;
    support::FakePlatform _fakes;
    enginetest::TempAssets _assets;
    engine::Engine _engine;
    UserDataManager* _userData = nullptr;
    HealingPotionItemManager* _potions = nullptr;
};

TEST_F(HealingPotionTest, NewDataIsFilledUpAtTheFirstStartAndTheTimerIdles) {
    ASSERT_EQ(Held(), 3);
    ASSERT_EQ(Next(), 0);
    // A next time of 0 lies so many periods back that all four missing potions are due. At the
    // maximum the next time becomes now.
    _potions->StartCheckHealingPotionItem();
    EXPECT_EQ(Held(), Max);
    EXPECT_EQ(Next(), Now());
    Frames(1);
    EXPECT_FALSE(_potions->IsRechargeAble);
    // The routine keeps running at the maximum, ready for the next potion used.
    EXPECT_TRUE(Checking());
}

TEST_F(HealingPotionTest, APotionUsedAtTheMaximumComesBackOnePeriodLater) {
    SetPotions(Max, Now());
    _potions->StartCheckHealingPotionItem();
    Frames(1);
    const int used = Now();
    ASSERT_TRUE(_potions->ConsumeHealingPotionItem());
    EXPECT_EQ(Held(), Max - 1);
    EXPECT_EQ(Next(), used + Period);
    EXPECT_TRUE(_potions->IsRechargeAble);

    Play(Period - 1);
    EXPECT_EQ(Held(), Max - 1);
    // The due second arrives here. Six frames then give two seconds of game time, enough for the
    // routine to look again.
    _fakes.Clock().AdvanceSeconds(1);
    Frames(6);
    EXPECT_EQ(Held(), Max);
    // Equal to Now() too, since the clock did not move during the frames; this is the full state,
    // with no new period begun.
    EXPECT_EQ(Next(), used + Period);
    EXPECT_FALSE(_potions->IsRechargeAble);
}

// Every whole period since the next time gives one potion, up to the maximum; the part of a period
// that has passed carries over, and at the maximum the next time becomes now.
TEST_F(HealingPotionTest, ComingBackToTheWorldMapCreditsWhatFellDueWhileAway) {
    struct Case {
        int held;
        int away;  // seconds past the next time
        int expectedHeld;
        int expectedNext;  // after the next time; -1: the moment of return
    };
    // The next time itself gives a potion, so the number due is 1 + away / 300, rounded down.
    // After 650 seconds that is 3 (at 0, 300 and 600), which takes 3 to 6 with the next at 900.
    // After 1000 seconds it is 4, but 5 held can only rise to 7. After 1499 seconds it is 5: from
    // 1 that gives 6 with the next at 1500, from 2 it reaches the maximum.
    for (const Case c : {Case{3, 650, 6, 900}, Case{5, 1000, 7, -1}, Case{3, 0, 4, 300}, Case{6, 299, 7, -1},
                         Case{7, 5000, 7, -1}, Case{2, 1499, 7, -1}, Case{1, 1499, 6, 1500}}) {
        SCOPED_TRACE(std::to_string(c.held) + " held, back " + std::to_string(c.away) + " s after the next time");
        const int next = Now() + 10;
        SetPotions(c.held, next);
        _potions->StartCheckHealingPotionItem();
        Frames(1);
        // The next time lies 10 seconds ahead, so these 10 come first and c.away counts from it.
        Away(10 + c.away);
        EXPECT_EQ(Held(), c.expectedHeld);
        EXPECT_EQ(Next(), c.expectedNext < 0 ? Now() : next + c.expectedNext);
        EXPECT_EQ(_potions->IsRechargeAble, c.expectedHeld < Max);
        EXPECT_TRUE(Checking());
    }
}

TEST_F(HealingPotionTest, APausedStageGivesOnePotionAtTheFirstCheckAfterThePause) {
    EnterScene("MainGameScene");
    SetPotions(3, Now() + Period);
    _potions->StartCheckHealingPotionItem();
    Frames(1);
    ASSERT_TRUE(_potions->IsRechargeAble);

    // With no game time passing, the routine's wait does not end, although 600 frames run and the
    // clock moves on by 1200 seconds.
    engine::Time::SetTimeScale(0.0f);
    for (int minute = 0; minute < 20; ++minute) {
        _fakes.Clock().AdvanceSeconds(60);
        Frames(30);
    }
    EXPECT_EQ(Held(), 3);
    engine::Time::SetTimeScale(1.0f);
    Frames(6);
    // The potion is 900 seconds overdue. A return from the background would credit 1 + 900 / 300 =
    // 4, but the running check gives one and starts a fresh period from now.
    EXPECT_EQ(Held(), 4);
    EXPECT_EQ(Next(), Now() + Period);
}

TEST_F(HealingPotionTest, UsingAPotionMovesTheScheduleOnlyWhenNothingIsPending) {
    struct Case {
        const char* name;
        int held;
        bool pending;
        int expectedHeld;
        bool expectedPending;
        int expectedNext;  // seconds after now; nothing: kept
        bool used;
    };
    // Stands for "the old next time stays"; no expected offset can be this value.
    const int kept = std::numeric_limits<int>::min();
    // What counts is the number held after the use. Below the maximum, a pending recharge keeps
    // its time and otherwise a period starts; from 9 to 8 the player is still above 7, so nothing
    // is pending and the next time becomes now. With none held the call returns false and changes
    // nothing.
    const Case cases[] = {
        {"pending recharge keeps its time", 4, true, 3, true, kept, true},
        {"first missing potion starts a period", Max, false, Max - 1, true, Period, true},
        {"still at the maximum after the use", Max + 2, true, Max + 1, false, 0, true},
        {"none held", 0, true, 0, true, kept, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int next = Now() + 100;
        SetPotions(c.held, next);
        _potions->IsRechargeAble = c.pending;
        EXPECT_EQ(_potions->ConsumeHealingPotionItem(), c.used);
        EXPECT_EQ(Held(), c.expectedHeld);
        EXPECT_EQ(_potions->IsRechargeAble, c.expectedPending);
        EXPECT_EQ(Next(), c.expectedNext == kept ? next : Now() + c.expectedNext);
    }
}

TEST_F(HealingPotionTest, OnlyTheWorldMapAndTheStageResynchroniseOnReturn) {
    // TitleScene comes first, when nothing has started the check routine yet, so a routine found
    // there could only come from the return.
    for (const char* scene : {"TitleScene", "MapSelectScene", "MainGameScene"}) {
        SCOPED_TRACE(scene);
        EnterScene(scene);
        const bool resynchronises = std::string(scene) != "TitleScene";
        const int deviceSeconds = static_cast<int>(_fakes.Clock().UnixSeconds());
        // Puts the synchronised time an hour ahead of the device. Now() falling back to the
        // device's clock shows that the return synchronised again.
        _userData->SetServerTime(std::to_string(deviceSeconds + 3600));
        _potions->ConnectSyncCount = 5;
        // A next time of 0 leaves every missing potion overdue, so reaching the maximum shows that
        // the return also credited them.
        SetPotions(3, 0);
        Away(1);
        EXPECT_EQ(Now() == deviceSeconds + 1, resynchronises);
        EXPECT_EQ(_potions->ConnectSyncCount == 0, resynchronises);
        EXPECT_EQ(Held() == Max, resynchronises);
        EXPECT_EQ(Checking(), resynchronises);
    }
}

TEST_F(HealingPotionTest, OnlyOneCheckRoutineRunsAfterRestarts) {
    SetPotions(3, Now() + Period);
    for (int start = 0; start < 3; ++start) _potions->StartCheckHealingPotionItem();
    // In the world map a return starts the check as well, so this is a fourth start.
    Away(0);
    Frames(1);
    // Counts the routines of the whole engine, so a leftover from an earlier start would show.
    EXPECT_EQ(_engine.RunningRoutineCount(), 1u);
}

// Catch-up is arithmetic: no period, a huge maximum or no potion record all end at once.
TEST_F(HealingPotionTest, UnusualBalanceOrDataNeverSpinsOrCreatesThePotion) {
    struct Case {
        const char* name;
        std::optional<Balance> balance;
        bool withRecord;
        int expectedHeld;  // after a start from 3 held and next 0
    };
    // Stays right for all cases, since frames do not move the clock. With a period of one second
    // from 0, now + 1 potions are due, which on top of the 3 held gives 3 + now + 1.
    const int now = Now();
    const Case cases[] = {
        {"no period: every missing potion at once", Balance{0, Max}, true, Max},
        {"negative period", Balance{-5, Max}, true, Max},
        {"one-second period and no real maximum", Balance{1, std::numeric_limits<int>::max()}, true, 3 + now + 1},
        {"no maximum", Balance{Period, 0}, true, 3},
        {"no balance service", std::nullopt, true, 3},
        {"no potion record", Balance{Period, Max}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseBalance(c.balance);
        SetPotions(3, 0);
        if (!c.withRecord) {
            // Removes the record itself instead of setting it to 0; the count then reads -1, and
            // the start must not create it again.
            auto& items = _userData->GetGameItemList();
            std::erase_if(items, [](const UserDataManager::GameItem& item) { return item.ItemType == Potion; });
        }
        _potions->StartCheckHealingPotionItem();
        Frames(1);
        EXPECT_EQ(Held(), c.expectedHeld);
        if (!c.balance || !c.withRecord) {
            // Without a balance the potion cannot be used even though 3 are held, and the count
            // stays as it was.
            EXPECT_FALSE(_potions->ConsumeHealingPotionItem());
            EXPECT_EQ(Held(), c.expectedHeld);
        }
        if (!c.withRecord) _userData->SetGameItem(Potion, 3);
    }
}

}  // namespace
