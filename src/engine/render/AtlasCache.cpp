#include "engine/render/AtlasCache.h"

#include <algorithm>

#include "engine/render/RenderSystems.h"
#include "engine/render/Renderer.h"

namespace engine {

AtlasCache::AtlasCache(Engine& engine)
    : _atlases([&engine](std::string_view name, DataError& error) {
          // A picture the renderer could not make a texture of is refused when it is read.
          int side = Atlas::MaxPictureSide;
          if (const Renderer* renderer = engine.Systems().Find<Renderer>()) {
              if (renderer->MaxTextureSide() > 0) side = std::min(side, renderer->MaxTextureSide());
          }
          return Atlas::Load(engine.Assets(), name, error, side);
      }) {}

AtlasCache* AtlasCache::Of(const Component& component) {
    return FindSystem<AtlasCache>(component);
}

}  // namespace engine
