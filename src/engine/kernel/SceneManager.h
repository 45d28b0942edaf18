#pragma once

// Scene loading and scene-wide look-ups, for game code, in the running engine (engine/Engine.h).
//
//     engine::SceneManager::LoadScene("MapSelectScene");           // takes effect at the end of the frame
//     engine::SceneManager::MarkSurviveSceneLoads(&GetGameObject()); // this object's tree stays
//     auto* pool = engine::SceneManager::FindObjectOfType<PoolManager>();
//
// A scene load first destroys every object of the running scene (disable and destroy steps, routines
// ended), then builds the new scene from assets/scenes/<name>.json and runs the creation steps of its
// objects; their first-frame steps come in the next frame. Objects marked to survive keep running, and
// so does class-wide state. Broken scene data logs one error naming the file and field and leaves the
// running scene as it was. Look-ups go through the running scene first, then the survivors, parents
// before children.

#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"

namespace engine {

class SceneManager {
public:
    static void LoadScene(std::string name);
    // The running scene's name; empty without an engine.
    static std::string ActiveSceneName();
    // Keeps the object's whole tree (from its root) through scene loads.
    static void MarkSurviveSceneLoads(GameObject* object);

    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Calls visit(object) over the loaded scenes until it returns true.
    template <typename Visit>
    static void VisitLoadedObjects(Visit&& visit, bool includeInactive = false);
};

template <typename Visit>
void SceneManager::VisitLoadedObjects(Visit&& visit, bool includeInactive) {
    Engine* engine = Engine::Instance();
    if (engine == nullptr) return;
    bool stop = false;
    for (Scene* scene : {&engine->ActiveScene(), &engine->SurvivorScene()}) {
        for (std::size_t i = 0; i < scene->RootCount() && !stop; ++i) {
            scene->Root(i)->VisitTree(
                [&](GameObject& object) {
                    if (!stop && visit(object)) stop = true;
                },
                includeInactive);
        }
    }
}

template <typename T>
T* SceneManager::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    VisitLoadedObjects(
        [&](GameObject& object) {
            found = object.GetComponent<T>();
            return found != nullptr;
        },
        includeInactive);
    return found;
}

template <typename T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    VisitLoadedObjects(
        [&](GameObject& object) {
            for (T* component : object.GetComponents<T>()) found.push_back(component);
            return false;
        },
        includeInactive);
    return found;
}

}  // namespace engine
