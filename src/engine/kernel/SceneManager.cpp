/*
 * Forwards static scene calls to an engine, with no action or an empty name when there is none.
 */
#include "engine/kernel/SceneManager.h"

#include <utility>

namespace engine {

void SceneManager::LoadScene(std::string name) {
    if (Engine* engine = Engine::Instance()) engine->RequestSceneLoad(std::move(name));
}

std::string SceneManager::ActiveSceneName() {
    Engine* engine = Engine::Instance();
    return engine != nullptr ? engine->ActiveScene().Name() : std::string();
}

void SceneManager::MarkSurviveSceneLoads(GameObject* object) {
    // Takes the object's own engine, which need not be the running instance.
    Engine* engine = object != nullptr ? object->GetEngine() : nullptr;
    if (engine != nullptr) engine->MarkSurviveSceneLoads(*object);
}

}  // namespace engine
