/*
 * Answers narrow questions about the tuning store by copying out a few values. FindOn looks on a
 * given object, while the other methods fetch the store through Managers on each call and keep
 * nothing between calls. The readers that return an optional turn a null store into no value.
 */
#include "balance/GameBalanceDataManagerAccess.h"

#include <cstdlib>
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceResource.h"
#include "core/Managers.h"
#include "engine/kernel/GameObject.h"

engine::Handle<GameBalanceDataManager> GameBalanceDataManagerAccess::FindOn(engine::GameObject& holder) const {
    return holder.GetComponent<GameBalanceDataManager>();
}

std::optional<HealingPotionItemManager::RechargeBalance> GameBalanceDataManagerAccess::RechargeBalance() const {
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    if (balance == nullptr) return std::nullopt;
    return HealingPotionItemManager::RechargeBalance{balance->HealingPotionItemRechargeTime,
                                                     balance->HealingPotionItemMaxCount};
}

bool GameBalanceDataManagerAccess::RestoreFromJson(std::string_view jsonText) const {
    // Success means exactly the Loaded result; any other outcome reads as false.
    return GameBalanceResource::RestoreFromText(Managers::GameBalanceData(), std::string(jsonText)) ==
           GameBalanceResource::Loaded;
}

std::optional<GameBalanceDataAccess::SaveRanges> GameBalanceDataManagerAccess::LoadRanges() const {
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    // A stage limit below 1 also gives no value, so ranges that are returned have a limit of at
    // least 1.
    if (balance == nullptr || balance->LimitStageLevel < 1) return std::nullopt;
    return SaveRanges{balance->LimitStageLevel, balance->GamePlayHealthGaugeBarMinAmount};
}

std::optional<GameBalanceDataAccess::CharacterLevel> GameBalanceDataManagerAccess::NearestCharacterLevel(
    int indexNumber, int level) const {
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    if (balance == nullptr) return std::nullopt;
    const GameBalanceDataManager::GameCharacterBalance character = balance->GetGameCharacterBalance(indexNumber);
    // An unknown index gives the all-zero record, which ends here as no value.
    if (character.GameCharacterLevelDataList == nullptr) return std::nullopt;
    std::optional<CharacterLevel> nearest;
    for (const GameBalanceDataManager::GameCharacterLevelData& row : *character.GameCharacterLevelDataList) {
        const int candidate = row.Level;
        // Widened before subtracting, so that extreme int levels cannot overflow.
        const long long distance = std::llabs(static_cast<long long>(candidate) - level);
        const long long best = nearest ? std::llabs(static_cast<long long>(nearest->level) - level) : 0;
        // On a tie the lower level wins, whatever the row order: with levels 1, 3 and 5, asking
        // for 4 gives 3, and asking for 9 gives 5. Among rows of the same level the first stays.
        // An empty list leaves no value.
        if (!nearest || distance < best || (distance == best && candidate < nearest->level)) {
            nearest = CharacterLevel{candidate, row.HealthGaugeAmount};
        }
    }
    return nearest;
}
