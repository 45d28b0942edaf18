#pragma once

#include <deque>
#include <memory>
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
// Reading an atlas reads its description and its picture's header; the pixels are decoded when
// they are first drawn (only as far down as drawn), the rest in the frames after, one picture a
// frame, so that a scene's first frame costs only what it shows. Scene and template data name
// their atlases as they are read (Want); those are read before the next frame is drawn.
// DecodeWaiting decodes every picture still waiting at once, in parallel: a stage does that before
// play starts moving, so that nothing is decoded in the middle of play.
class AtlasCache : public EngineSystem {
public:
    explicit AtlasCache(Engine& engine);

    std::shared_ptr<const Atlas> Find(std::string_view name) { return _atlases.Find(name); }
    void Put(std::shared_ptr<const Atlas> atlas) { _atlases.Put(atlas->Name(), atlas); }

    void Want(std::string_view name);
    // Want in the cache of the engine that is reading data, if any.
    static void WantInRunningEngine(std::string_view name);
    // Once a frame, before drawing: reads every atlas wanted and not read yet, and decodes one
    // picture of those read before the last frame that no frame has drawn yet.
    void LoadWanted();
    // Reads every atlas wanted and decodes every picture still waiting, now.
    void DecodeWaiting();
    // Whether an atlas is wanted and not read, or read and its picture not decoded.
    bool Waiting() const;

    // The cache of the component's engine, or null.
    static AtlasCache* Of(const Component& component);

private:
    Engine& _engine;
    NamedCache<Atlas> _atlases;
    // Read since the last frame, and read before it, whose pictures may still wait.
    std::deque<std::shared_ptr<const Atlas>> _fresh;
    std::deque<std::shared_ptr<const Atlas>> _waiting;
};

}  // namespace engine
