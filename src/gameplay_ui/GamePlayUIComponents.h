#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the panels of the game-play interface, the shared dialogs and the item pop-ups with
// the fields and methods their scene data may set and bind.
class GamePlayUIComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};
