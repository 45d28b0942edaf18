#pragma once

#include <memory>
#include <string_view>

#include "engine/kernel/SystemSet.h"
#include "engine/render/Atlas.h"
#include "engine/render/NamedCache.h"

namespace engine {

class Component;
class Engine;

// The engine's atlases by name, read from <assets root>/atlases/ on first use. A missing or broken
// atlas logs one error naming it and gives null.
class AtlasCache : public EngineSystem {
public:
    explicit AtlasCache(Engine& engine);

    std::shared_ptr<const Atlas> Find(std::string_view name) { return _atlases.Find(name); }
    void Put(std::shared_ptr<const Atlas> atlas) { _atlases.Put(atlas->Name(), atlas); }

    // The cache of the component's engine, or null.
    static AtlasCache* Of(const Component& component);

private:
    NamedCache<Atlas> _atlases;
};

}  // namespace engine
