#pragma once

namespace engine {
class ComponentRegistry;
}

// The world map's components: the controller, the map's pages, nodes and paths, and the stage
// information with the stage start.
namespace MapSelectComponents {
void Register(engine::ComponentRegistry& registry);
}
