#pragma once

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Scene.h"

namespace engine {

// Calls visit(object) for every object of the loaded scenes (the running one, then the
// survivors), parents first, in child order; inactive ones too unless told otherwise.
template <typename Visit>
void VisitLoadedObjects(Engine& engine, Visit&& visit, bool includeInactive = true) {
    for (Scene* scene : {&engine.ActiveScene(), &engine.SurvivorScene()}) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) scene->Root(i)->VisitTree(visit, includeInactive);
    }
}

}  // namespace engine
