#pragma once

namespace engine {
class ComponentRegistry;
}

// Every component type that scene and template data may name, registered under its class name.
class GameComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};
