/*
 * Restores potions up to a maximum as synchronised time passes, driven by one saved timestamp, the
 * time the next potion is due. Starting runs a catch-up that may credit several potions at once,
 * then a routine that polls every second and credits one at a time. Using a potion starts a new
 * countdown when none is running. IsRechargeAble links these paths: polling does nothing while it
 * is off, and using a potion turns it on once the stock is below the maximum.
 */
#include "core/HealingPotionItemManager.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <utility>

#include "core/GameBalanceDataAccess.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/kernel/SceneManager.h"

namespace {

int ClampToInt(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// The counts are a snapshot while userData is a live reference, so callers adjust held themselves
// after a gain or use.
std::optional<HealingPotionItemManager::Potions> HealingPotionItemManager::ReadPotions() {
    UserDataManager* userData = Managers::UserData();
    const GameBalanceDataAccess* access = Managers::GameBalanceDataLink();
    std::optional<RechargeBalance> balance = access->RechargeBalance();
    if (!balance) return std::nullopt;
    // The timer never creates the item: without its record there is nothing to recharge.
    const int held = userData->GetGameItemCount(HealingPotionItem);
    if (held < 0) return std::nullopt;
    return Potions{*userData, held, balance->HealingPotionItemMaxCount, balance->HealingPotionItemRechargeTime};
}

void HealingPotionItemManager::StartCheckHealingPotionItem() {
    // The catch-up goes first because the routine derives IsRechargeAble from the stock it leaves.
    RechargeInitHealingPotionItem();
    StopRoutine(CheckRoutineName);
    StartRoutine(CheckRoutineName, CheckHealingPotionItem());
}

void HealingPotionItemManager::RechargeInitHealingPotionItem() {
    std::optional<Potions> potions = ReadPotions();
    if (!potions) return;
    UserDataManager& userData = potions->userData;
    const long long now = userData.GetSyncServerTime();
    const long long next = userData.HealingPotionItemRechargeNextTime;
    if (now < next) return;
    if (potions->held >= potions->max) {
        // Moving the time up to now means periods spent at the maximum earn nothing later.
        userData.HealingPotionItemRechargeNextTime = static_cast<int>(now);
        return;
    }
    // One potion was due at `next` and one more for every whole period since; the part of a period
    // that has passed carries over. Without a positive period every missing potion is due.
    const long long missing = static_cast<long long>(potions->max) - potions->held;
    // With next 1000, period 600, now 2500 and 1 of 5 held, 1500 / 600 + 1 gives 3 due out of 4
    // missing; the next time becomes 2800, leaving 300 seconds to wait.
    const long long due = potions->period > 0 ? (now - next) / potions->period + 1 : missing;
    const long long added = std::min(due, missing);
    userData.SetGainGameItem(HealingPotionItem, static_cast<int>(added));
    // Only reachable with a positive period, since otherwise due equals missing.
    if (added < missing) {
        userData.HealingPotionItemRechargeNextTime = ClampToInt(next + added * potions->period);
    } else {
        userData.HealingPotionItemRechargeNextTime = static_cast<int>(now);
        IsRechargeAble = false;
    }
}

engine::Routine HealingPotionItemManager::CheckHealingPotionItem() {
    std::optional<Potions> potions = ReadPotions();
    IsRechargeAble = potions && potions->held < potions->max;
    co_await engine::NextFrame();
    while (true) {
        CheckRecharge();
        co_await engine::WaitSeconds(1.0f);
    }
}

// Unlike the catch-up, a check adds at most one potion and counts the next period from now.
void HealingPotionItemManager::CheckRecharge() {
    if (!IsRechargeAble) return;
    std::optional<Potions> potions = ReadPotions();
    if (!potions) return;
    UserDataManager& userData = potions->userData;
    const int now = userData.GetSyncServerTime();
    if (now < userData.HealingPotionItemRechargeNextTime) return;
    if (potions->held < potions->max) {
        userData.SetGainGameItem(HealingPotionItem, 1);
        // held predates the gain, hence the + 1. With a maximum of 5, going from 3 to 4 schedules
        // another period, while going from 4 to 5 falls through and ends the recharge.
        if (potions->held + 1 < potions->max) {
            userData.HealingPotionItemRechargeNextTime =
                ClampToInt(static_cast<long long>(userData.GetSyncServerTime()) + potions->period);
            return;
        }
    }
    userData.HealingPotionItemRechargeNextTime = now;
    IsRechargeAble = false;
}

bool HealingPotionItemManager::ConsumeHealingPotionItem() {
    std::optional<Potions> potions = ReadPotions();
    if (!potions) return false;
    UserDataManager& userData = potions->userData;
    if (userData.SetUseGameItem(HealingPotionItem, 1) != 1) return false;
    const int now = userData.GetSyncServerTime();
    // held was read before the use. With a maximum of 5, dropping from 7 to 6 starts no countdown,
    // but dropping from 5 to 4 does.
    if (potions->held - 1 < potions->max) {
        // A recharge already pending keeps its time.
        if (!IsRechargeAble) {
            userData.HealingPotionItemRechargeNextTime = ClampToInt(static_cast<long long>(now) + potions->period);
        }
        IsRechargeAble = true;
    } else {
        IsRechargeAble = false;
        userData.HealingPotionItemRechargeNextTime = now;
    }
    return true;
}

void HealingPotionItemManager::RechargeInitHealingPotionItemAfterTimeSync() {
    // The old routine must not poll while the clock changes; the new time has to be set before the
    // restart, whose catch-up measures against it.
    StopRoutine(CheckRoutineName);
    const auto sinceEpoch = engine::Platform::UtcClock().UtcNow().time_since_epoch();
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    Managers::UserData()->SetServerTime(std::to_string(seconds));
    ConnectSyncCount = 0;
    StartCheckHealingPotionItem();
}

void HealingPotionItemManager::OnApplicationPause(bool paused) {
    // Only the return to the foreground matters, as the catch-up covers the time away.
    if (paused) return;
    const std::string scene = engine::SceneManager::ActiveSceneName();
    if (scene == "MapSelectScene" || scene == "MainGameScene") RechargeInitHealingPotionItemAfterTimeSync();
}
