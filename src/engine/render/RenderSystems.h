#pragma once

#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"

namespace engine {

// The engine a component belongs to, and its systems. The one place that knows how a component
// reaches its engine.
inline Engine* EngineOf(const Component& component) {
    (void)component;
    return Engine::Instance();
}

template <class T>
T* FindSystem(const Component& component) {
    Engine* engine = EngineOf(component);
    return engine != nullptr ? engine->Systems().Find<T>() : nullptr;
}

}  // namespace engine
