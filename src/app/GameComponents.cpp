/*
 * Fills the component registry with the engine's types, then the game's, then the managers that
 * live on the service holder. Most of the work is passed on to one Register call per group.
 * GameSession calls it before it instantiates the service holder or loads a scene, because that
 * data finds its component types here by name.
 */
#include "GameComponents.h"

#include <memory>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "character/CharacterComponents.h"
#include "core/AudioManager.h"
#include "core/DataStreamManager.h"
#include "core/HealingPotionItemManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "enemies/EnemyComponents.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "frontend/ExchangeComponents.h"
#include "frontend/FrontendComponents.h"
#include "frontend/MapSelectComponents.h"
#include "gameplay_ui/GamePlayUIComponents.h"
#include "objects/ObjectComponents.h"
#include "play/PlayComponents.h"
#include "stage/StageComponents.h"

void GameComponents::Register(engine::ComponentRegistry& registry) {
    engine::BoxCollider::Register(registry);
    engine::RenderComponents::Register(registry);
    engine::UiComponents::Register(registry);
    StageComponents::Register(registry);
    CharacterComponents::Register(registry);
    ObjectComponents::Register(registry);
    EnemyComponents::Register(registry);
    GamePlayUIComponents::Register(registry);
    PlayComponents::Register(registry);
    FrontendComponents::Register(registry);
    MapSelectComponents::Register(registry);
    ExchangeComponents::Register(registry);
    // The holder lives in core and cannot see the balance layer; it is built with that layer's access.
    static const GameBalanceDataManagerAccess balanceAccess;
    // Needs its own factory because the constructor takes the balance access. The access is
    // static, so the pointer stays valid for each holder made later and the lambda need not
    // capture it.
    registry.Register<Managers>("Managers", [] { return std::make_unique<Managers>(&balanceAccess); });
    // The text is the name that scene and template data use, so renaming a class here means
    // changing that data too.
    registry.Register<DataStreamManager>("DataStreamManager");
    registry.Register<UserDataManager>("UserDataManager");
    registry.Register<HealingPotionItemManager>("HealingPotionItemManager");
    AudioManager::RegisterComponentTypes(registry);
    registry.Register<GameBalanceDataManager>("GameBalanceDataManager");
}
