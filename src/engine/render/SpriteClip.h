#pragma once

// Sprite clips: named frame sequences of one atlas, played by a SpriteAnimator.
//
// assets/atlases/<name>.clips.json   (a clip library; an animator names one or more libraries):
// {
//   "atlas": "<atlas name>",
//   "clips": {
//     "<clipName>": {
//       "frames": ["<frameName>", ...],   // in play order
//       "fps": 12,
//       "loop": true,                      // false = once
//       "events": [ { "frame": 3, "name": "<eventName>" } ]   // optional; index into frames
//     }
//   }
// }
// Two libraries may use the same clip name for different frames: each animator looks only in its own.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/AssetFolders.h"
#include "engine/kernel/DataError.h"
#include "engine/kernel/Json.h"
#include "engine/kernel/SystemSet.h"
#include "engine/render/NamedCache.h"

namespace engine {

class AtlasCache;
class Component;
class Engine;

struct SpriteClip {
    struct Event {
        int frame = 0;
        std::string name;
    };

    std::string name;
    std::string atlas;
    std::vector<std::string> frames;
    float fps = 12.0f;
    bool loop = true;
    std::vector<Event> events;

    bool HasEventAt(int frame) const;
};

class SpriteClipLibrary {
public:
    // Reads a library; every frame it names must exist in its atlas (looked up through `atlases`,
    // when given). Broken data gives nothing and `error` names the file and the field.
    static std::shared_ptr<const SpriteClipLibrary> Parse(std::string name, const std::string& file,
                                                          const std::string& text, AtlasCache* atlases,
                                                          DataError& error);
    static std::shared_ptr<const SpriteClipLibrary> Load(const AssetFolders& assets, std::string_view name,
                                                         AtlasCache* atlases, DataError& error);

    const std::string& Name() const { return _name; }
    const std::string& AtlasName() const { return _atlas; }
    const SpriteClip* FindClip(std::string_view clip) const;

private:
    static std::shared_ptr<const SpriteClipLibrary> FromDocument(std::string name, const std::string& file,
                                                                 const Json& json, AtlasCache* atlases,
                                                                 DataError& error);

    std::string _name;
    std::string _atlas;
    std::map<std::string, SpriteClip, std::less<>> _clips;
};

// The engine's clip libraries by name, read on first use; a broken one logs one error.
class SpriteClipCache : public EngineSystem {
public:
    explicit SpriteClipCache(Engine& engine);

    std::shared_ptr<const SpriteClipLibrary> Find(std::string_view name) { return _libraries.Find(name); }
    void Put(std::shared_ptr<const SpriteClipLibrary> library) { _libraries.Put(library->Name(), library); }

    static SpriteClipCache* Of(const Component& component);
    // Libraries named by data being read are read before the next frame is drawn, after the
    // atlases, so that no clip library is read in play.
    static void WantInRunningEngine(std::string_view name);
    void LoadWanted();

private:
    NamedCache<SpriteClipLibrary> _libraries;
};

}  // namespace engine
