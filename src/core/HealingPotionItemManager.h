#pragma once

#include <optional>
#include <string_view>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Routine.h"

class UserDataManager;

// The recharge timer of the recharging healing potion (item 8801): while fewer than the maximum
// are held, one comes back every recharge period of synchronised time. The time of the next one
// is saved with the user data, so potions also come back while the game is closed.
//
//     potions.StartCheckHealingPotionItem();          // once the synchronised clock is set
//     if (potions.ConsumeHealingPotionItem()) { ... }  // then refresh the displays and save
//
// Starting credits every potion due since the saved time, then checks once a second of game time
// (so not while the game is paused). Coming back to the foreground in the world map or in a stage
// sets the clock from the device again and starts over. Without the potion item, the user data
// or the two balance values the timer does nothing.
class HealingPotionItemManager : public engine::Component {
public:
    static constexpr int HealingPotionItem = 8801;
    static constexpr std::string_view CheckRoutineName = "CheckHealingPotionItem";

    // The two balance values the timer runs on.
    struct RechargeBalance {
        int HealingPotionItemRechargeTime = 0;  // seconds for one potion
        int HealingPotionItemMaxCount = 0;
    };
    // The timer reads them through the holder's balance access (Managers::GameBalanceDataLink).

    // True while fewer than the maximum are held and a potion is due at the next time.
    HeldBool IsRechargeAble;
    // Set to 0 at every resynchronisation.
    HeldInt ConnectSyncCount;

    // Credits what is due, then (re)starts the check routine.
    void StartCheckHealingPotionItem();
    // Credits every whole period passed since the next time, up to the maximum.
    void RechargeInitHealingPotionItem();
    // Sets the synchronised clock from the device's UTC clock and starts again.
    void RechargeInitHealingPotionItemAfterTimeSync();
    // Uses one potion and moves the schedule; false, with nothing changed, when none was used.
    bool ConsumeHealingPotionItem();

protected:
    void OnApplicationPause(bool paused) override;

private:
    struct Potions {
        UserDataManager& userData;
        int held;
        int max;
        int period;
    };

    // The potion stock with the balance values, or nothing when any of them is missing.
    static std::optional<Potions> ReadPotions();
    engine::Routine CheckHealingPotionItem();
    void CheckRecharge();
};
