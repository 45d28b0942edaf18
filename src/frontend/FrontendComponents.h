#pragma once

namespace engine {
class ComponentRegistry;
}

// The front-end scenes' component types, registered under their class names.
class FrontendComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};
