/*
 * Loads the title scene when the logo's fade ends; the fade's callback is registered by name, so
 * both spellings must agree.
 */
#include "frontend/LogoSceneUIManager.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/SceneManager.h"

void LogoSceneUIManager::LogoSpriteTweenAlphaDone() {
    engine::SceneManager::LoadScene(TitleSceneName);
}

void LogoSceneUIManager::Register(engine::ComponentRegistry& registry) {
    registry.Register<LogoSceneUIManager>("LogoSceneUIManager")
        .Method("LogoSpriteTweenAlphaDone", &LogoSceneUIManager::LogoSpriteTweenAlphaDone);
}
