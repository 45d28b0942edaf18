#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/GameBalanceDataAccess.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/GameObject.h"

// The balance layer sits above core; this stand-in lets the holder be tested on its own.
class GameBalanceDataManager : public engine::Component {
public:
    int loadedTables = 0;
};

// The balance layer's access for core tests, which have no balance layer: the stand-in balance
// service on the holder, the recharge values, restore and load ranges a test sets (none: nothing
// restores, nothing is held to a range).
class FakeBalanceAccess : public GameBalanceDataAccess {
public:
    std::optional<HealingPotionItemManager::RechargeBalance> recharge;
    std::function<bool(std::string_view)> restore;
    std::optional<SaveRanges> ranges;
    std::optional<CharacterLevel> characterLevel;  // of every character, whatever level is asked

    engine::Handle<GameBalanceDataManager> FindOn(engine::GameObject& holder) const override {
        return holder.GetComponent<GameBalanceDataManager>();
    }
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
