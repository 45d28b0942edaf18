#pragma once

#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"

namespace engine {

// The engine a component belongs to, and its systems. The one place that knows how a component
// reaches its engine.
inline Engine* EngineOf(const Component& component) {
    // Its own engine, also when another one runs or was made later; the running one before it has joined.
    Engine* own = component.GetEngine();
    return own != nullptr ? own : Engine::Instance();
}

template <class T>
T* FindSystem(const Component& component) {
    Engine* engine = EngineOf(component);
    return engine != nullptr ? engine->Systems().Find<T>() : nullptr;
}

}  // namespace engine
