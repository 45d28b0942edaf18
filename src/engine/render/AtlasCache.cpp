#include "engine/render/AtlasCache.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/render/RenderSystems.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A picture the renderer could not make a texture of is refused when it is read.
int LargestSide(Engine& engine) {
    int side = Atlas::MaxPictureSide;
    if (const Renderer* renderer = engine.Systems().Find<Renderer>()) {
        if (renderer->MaxTextureSide() > 0) side = std::min(side, renderer->MaxTextureSide());
    }
    return side;
}

}  // namespace

AtlasCache::AtlasCache(Engine& engine)
    : _engine(engine), _atlases([&engine](std::string_view name, DataError& error) {
          return Atlas::Load(engine.Assets(), name, error, LargestSide(engine));
      }) {}

AtlasCache* AtlasCache::Of(const Component& component) {
    return FindSystem<AtlasCache>(component);
}

void AtlasCache::Want(std::string_view name) {
    if (!name.empty() && !_atlases.Contains(name)) _wanted.emplace(name);
}

void AtlasCache::WantInRunningEngine(std::string_view name) {
    if (Engine* engine = Engine::Instance()) {
        if (AtlasCache* cache = engine->Systems().Find<AtlasCache>()) cache->Want(name);
    }
}

void AtlasCache::LoadWanted() {
    if (_wanted.empty()) return;
    std::vector<std::string> names;
    for (const std::string& name : _wanted) {
        if (!_atlases.Contains(name)) names.push_back(name);
    }
    _wanted.clear();
    struct Loaded {
        std::shared_ptr<const Atlas> atlas;
        DataError error;
    };
    const int side = LargestSide(_engine);
    const AssetFolders& assets = _engine.Assets();
    // Each picture on a thread of its own, at most as many at once as the machine has cores.
    const std::size_t batch = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (std::size_t from = 0; from < names.size(); from += batch) {
        std::vector<std::future<Loaded>> loads;
        for (std::size_t i = from; i < std::min(names.size(), from + batch); ++i) {
            loads.push_back(std::async(std::launch::async, [&assets, side, name = names[i]] {
                Loaded loaded;
                loaded.atlas = Atlas::Load(assets, name, loaded.error, side);
                return loaded;
            }));
        }
        for (std::size_t i = 0; i < loads.size(); ++i) {
            Loaded loaded = loads[i].get();
            _atlases.PutLoaded(names[from + i], std::move(loaded.atlas), loaded.error);
        }
    }
}

}  // namespace engine
