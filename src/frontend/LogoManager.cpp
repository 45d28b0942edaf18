/*
 * On waking, switches on the object of the linked logo interface if it is off; an empty link is
 * passed over.
 */
#include "frontend/LogoManager.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "frontend/LogoSceneUIManager.h"

void LogoManager::Awake() {
    LogoSceneUIManager* ui = _logoSceneUIManager.Get();
    if (ui != nullptr && !ui->GetGameObject().ActiveSelf()) ui->GetGameObject().SetActive(true);
}

void LogoManager::Register(engine::ComponentRegistry& registry) {
    registry.Register<LogoManager>("LogoManager").Field("_logoSceneUIManager", &LogoManager::_logoSceneUIManager);
}
