#include "engine/render/AtlasCache.h"

#include "engine/render/RenderSystems.h"

namespace engine {

AtlasCache::AtlasCache(Engine& engine)
    : _atlases(
          [&engine](std::string_view name, DataError& error) { return Atlas::Load(engine.Assets(), name, error); }) {}

AtlasCache* AtlasCache::Of(const Component& component) {
    return FindSystem<AtlasCache>(component);
}

}  // namespace engine
