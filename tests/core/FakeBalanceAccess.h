#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/GameBalanceDataAccess.h"

// The balance layer's access for core tests, which have no balance layer: no balance service to
// find, the recharge values a test sets, and the restore a test sets (none: nothing restores).
class FakeBalanceAccess : public GameBalanceDataAccess {
public:
    std::optional<HealingPotionItemManager::RechargeBalance> recharge;
    std::function<bool(std::string_view)> restore;

    engine::Handle<GameBalanceDataManager> FindOn(engine::GameObject&) const override { return nullptr; }
    std::optional<HealingPotionItemManager::RechargeBalance> RechargeBalance() const override { return recharge; }
    bool RestoreFromJson(std::string_view jsonText) const override { return restore && restore(jsonText); }

    // One for holders that need no particular balance behaviour; tests that set it put it back.
    static FakeBalanceAccess& Shared() {
        static FakeBalanceAccess access;
        return access;
    }
};
