/*
 * Passes the given registry on to GameManager, which registers itself there.
 */
#include "play/PlayComponents.h"

#include "play/GameManager.h"

void PlayComponents::Register(engine::ComponentRegistry& registry) {
    GameManager::Register(registry);
}
