#include "GameComponents.h"

#include "core/AudioManager.h"
#include "core/DataStreamManager.h"
#include "core/HealingPotionItemManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/ComponentRegistry.h"

void GameComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<Managers>("Managers");
    registry.Register<DataStreamManager>("DataStreamManager");
    registry.Register<UserDataManager>("UserDataManager");
    registry.Register<AudioManager>("AudioManager");
    registry.Register<HealingPotionItemManager>("HealingPotionItemManager");
}
