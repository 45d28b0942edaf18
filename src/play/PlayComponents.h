#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the game-play manager with the fields and methods the stage scene's data may set and bind.
class PlayComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};
