#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/kernel/SystemSet.h"
#include "engine/render/Atlas.h"
#include "engine/render/NamedCache.h"

namespace engine {

class Component;
class Engine;

// The engine's atlases by name, read from <assets root>/atlases/ on first use. A missing or broken
// atlas logs one error naming it and gives null.
//
// Scene and template data name their atlases as they are read (Want); those are read together, in
// parallel, before the next frame is drawn, so that a stage's set-up reads every atlas its
// templates name and nothing is decoded in the middle of play.
class AtlasCache : public EngineSystem {
public:
    explicit AtlasCache(Engine& engine);

    std::shared_ptr<const Atlas> Find(std::string_view name) { return _atlases.Find(name); }
    void Put(std::shared_ptr<const Atlas> atlas) { _atlases.Put(atlas->Name(), atlas); }

    void Want(std::string_view name);
    // Want in the cache of the engine that is reading data, if any.
    static void WantInRunningEngine(std::string_view name);
    // Reads every atlas wanted and not read yet.
    void LoadWanted();

    // The cache of the component's engine, or null.
    static AtlasCache* Of(const Component& component);

private:
    Engine& _engine;
    NamedCache<Atlas> _atlases;
    std::set<std::string, std::less<>> _wanted;
};

}  // namespace engine
