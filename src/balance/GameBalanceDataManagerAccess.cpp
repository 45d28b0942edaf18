#include "balance/GameBalanceDataManagerAccess.h"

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
    return GameBalanceResource::RestoreFromText(Managers::GameBalanceData(), std::string(jsonText)) ==
           GameBalanceResource::Loaded;
}
