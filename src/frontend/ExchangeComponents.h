#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the coin exchange's panel and its three pages with the fields and methods their scene
// data may set and bind.
class ExchangeComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};
