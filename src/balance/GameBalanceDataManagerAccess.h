#pragma once

#include "core/GameBalanceDataAccess.h"

// The balance layer's side of GameBalanceDataAccess: the game builds the service holder with one.
class GameBalanceDataManagerAccess final : public GameBalanceDataAccess {
public:
    engine::Handle<GameBalanceDataManager> FindOn(engine::GameObject& holder) const override;
    std::optional<HealingPotionItemManager::RechargeBalance> RechargeBalance() const override;
    bool RestoreFromJson(std::string_view jsonText) const override;
    std::optional<SaveRanges> LoadRanges() const override;
    std::optional<CharacterLevel> NearestCharacterLevel(int indexNumber, int level) const override;
};
