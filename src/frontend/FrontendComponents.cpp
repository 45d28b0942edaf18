/*
 * Registers the component types of the logo and title scenes by handing one registry to each
 * type's own Register; a new type for these scenes needs its own call here.
 */
#include "frontend/FrontendComponents.h"

#include "frontend/LogoManager.h"
#include "frontend/LogoSceneUIManager.h"
#include "frontend/TitleCharacter.h"
#include "frontend/TitleEnemy.h"
#include "frontend/TitleManager.h"
#include "frontend/TitleMovieManager.h"
#include "frontend/TitleSceneUIManager.h"

void FrontendComponents::Register(engine::ComponentRegistry& registry) {
    LogoSceneUIManager::Register(registry);
    LogoManager::Register(registry);
    TitleSceneUIManager::Register(registry);
    TitleCharacter::Register(registry);
    TitleEnemy::Register(registry);
    TitleMovieManager::Register(registry);
    TitleManager::Register(registry);
}
