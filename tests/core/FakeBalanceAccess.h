#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/GameBalanceDataAccess.h"

// The balance layer's access for core tests, which have no balance layer: no balance service to
// find, the recharge values, restore and load ranges a test sets (none: nothing restores, nothing
// is held to a range).
class FakeBalanceAccess : public GameBalanceDataAccess {
public:
    std::optional<HealingPotionItemManager::RechargeBalance> recharge;
    std::function<bool(std::string_view)> restore;
    std::optional<SaveRanges> ranges;
    std::optional<CharacterLevel> characterLevel;  // of every character, whatever level is asked

    engine::Handle<GameBalanceDataManager> FindOn(engine::GameObject&) const override { return nullptr; }
    std::optional<HealingPotionItemManager::RechargeBalance> RechargeBalance() const override { return recharge; }
    bool RestoreFromJson(std::string_view jsonText) const override { return restore && restore(jsonText); }
    std::optional<SaveRanges> LoadRanges() const override { return ranges; }
    std::optional<CharacterLevel> NearestCharacterLevel(int, int) const override { return characterLevel; }

    // One for holders that need no particular balance behaviour; tests that set it put it back.
    static FakeBalanceAccess& Shared() {
        static FakeBalanceAccess access;
        return access;
    }
};
