#include "GameComponents.h"

#include <optional>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceResource.h"
#include "core/AudioManager.h"
#include "core/DataStreamManager.h"
#include "core/HealingPotionItemManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/RenderComponents.h"

void GameComponents::Register(engine::ComponentRegistry& registry) {
    engine::RenderComponents::Register(registry);
    registry.Register<Managers>("Managers");
    registry.Register<DataStreamManager>("DataStreamManager");
    registry.Register<UserDataManager>("UserDataManager");
    registry.Register<HealingPotionItemManager>("HealingPotionItemManager");
    AudioManager::RegisterComponentTypes(registry);
    registry.Register<GameBalanceDataManager>("GameBalanceDataManager");

    // The holder lives in core and cannot see the balance layer; it finds the balance store this way.
    Managers::SetGameBalanceDataLookup([](engine::GameObject& holder) -> engine::Handle<GameBalanceDataManager> {
        return holder.GetComponent<GameBalanceDataManager>();
    });
    // The potion timer reads its period and cap from the balance store the same way.
    HealingPotionItemManager::SetRechargeBalanceLookup([]() -> std::optional<HealingPotionItemManager::RechargeBalance> {
        GameBalanceDataManager* balance = Managers::GameBalanceData();
        if (balance == nullptr) return std::nullopt;
        return HealingPotionItemManager::RechargeBalance{balance->HealingPotionItemRechargeTime,
                                                         balance->HealingPotionItemMaxCount};
    });
    GameBalanceResource::Install();
}
