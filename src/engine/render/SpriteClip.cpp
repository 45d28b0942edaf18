/*
 * Turns the JSON of a clip library into read-only clips and keeps the libraries by name for the
 * engine. Load starts from an asset name and Parse from text in memory; both end in FromDocument,
 * which checks each field before copying it and gives up at the first bad one, so a caller gets a
 * whole library or null with `error` filled. The cache wraps this in a NamedCache whose loader
 * calls Load; names handed to WantInRunningEngine wait there until LoadWanted reads them.
 */
#include "engine/render/SpriteClip.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Engine.h"
#include "engine/kernel/JsonFile.h"
#include "engine/kernel/ResourceName.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/RenderSystems.h"

namespace engine {

// Events stay in the order of the data, unsorted, and several may share a frame, so the list is
// scanned rather than bisected.
bool SpriteClip::HasEventAt(int frame) const {
    return std::any_of(events.begin(), events.end(), [frame](const Event& event) { return event.frame == frame; });
}

const SpriteClip* SpriteClipLibrary::FindClip(std::string_view clip) const {
    // The map's transparent comparison takes the string_view without building a string. The
    // pointer returned leads into the map, so the caller must hold the library's shared_ptr for as
    // long as it uses the clip.
    auto found = _clips.find(clip);
    return found != _clips.end() ? &found->second : nullptr;
}

std::shared_ptr<const SpriteClipLibrary> SpriteClipLibrary::Load(const AssetFolders& assets, std::string_view name,
                                                                 AtlasCache* atlases, DataError& error) {
    std::optional<std::filesystem::path> path = assets.PathOf("atlases", name, ".clips.json");
    if (!path) {
        // There is no path to report yet, so the library name stands in the error's file place.
        error = {std::string(name), "", "not a valid clip library name"};
        return nullptr;
    }
    std::optional<Json> json = JsonFile::Read(*path, error);
    if (!json) return nullptr;
    return FromDocument(std::string(name), path->string(), *json, atlases, error);
}

std::shared_ptr<const SpriteClipLibrary> SpriteClipLibrary::Parse(std::string name, const std::string& file,
                                                                  const std::string& text, AtlasCache* atlases,
                                                                  DataError& error) {
    std::optional<Json> json = JsonFile::Parse(text, file, error);
    if (!json) return nullptr;
    return FromDocument(std::move(name), file, *json, atlases, error);
}

std::shared_ptr<const SpriteClipLibrary> SpriteClipLibrary::FromDocument(std::string name, const std::string& file,
                                                                         const Json& json, AtlasCache* atlases,
                                                                         DataError& error) {
    // Its nullptr converts to the empty shared_ptr of the return type; a half-filled library is
    // released on the way out.
    auto fail = [&](const std::string& field, const std::string& message) {
        error = {file, field, message};
        return nullptr;
    };
    if (!json.is_object()) return fail("", "expected a clip library object");
    auto atlasName = json.find("atlas");
    if (atlasName == json.end() || !atlasName->is_string() || !ResourceName::IsValid(atlasName->get<std::string>())) {
        return fail("atlas", "expected an atlas name");
    }
    std::shared_ptr<const Atlas> atlas;
    // Without an atlas cache `atlas` stays null, and the frame names below are then checked only
    // for being texts.
    if (atlases != nullptr) {
        atlas = atlases->Find(atlasName->get<std::string>());
        if (atlas == nullptr) return fail("atlas", "no atlas \"" + atlasName->get<std::string>() + "\"");
    }
    auto clips = json.find("clips");
    if (clips == json.end() || !clips->is_object()) return fail("clips", "expected an object of clips");

    std::shared_ptr<SpriteClipLibrary> library(new SpriteClipLibrary());
    library->_name = std::move(name);
    library->_atlas = atlasName->get<std::string>();
    for (const auto& [clipName, entry] : clips->items()) {
        std::string path = "clips." + clipName;
        if (!entry.is_object()) return fail(path, "expected a clip object");
        SpriteClip clip;
        clip.name = clipName;
        clip.atlas = library->_atlas;
        auto frames = entry.find("frames");
        // An empty list is refused, so every clip in a library has a frame 0 to show.
        if (frames == entry.end() || !frames->is_array() || frames->empty()) {
            return fail(path + ".frames", "expected a list of frame names");
        }
        for (std::size_t i = 0; i < frames->size(); ++i) {
            const Json& frame = (*frames)[i];
            std::string at = path + ".frames[" + std::to_string(i) + "]";
            if (!frame.is_string()) return fail(at, "expected a frame name");
            if (atlas != nullptr && atlas->FindFrame(frame.get<std::string>()) == nullptr) {
                return fail(at, "atlas \"" + library->_atlas + "\" has no frame \"" + frame.get<std::string>() + "\"");
            }
            clip.frames.push_back(frame.get<std::string>());
        }
        auto fps = entry.find("fps");
        // A missing fps is an error; the struct's default of 12 never stands in for it. Exactly
        // 1000 passes, 0 does not.
        if (fps == entry.end() || !fps->is_number() || !std::isfinite(fps->get<double>()) ||
            fps->get<double>() <= 0.0 || fps->get<double>() > 1000.0) {
            return fail(path + ".fps", "expected frames per second above 0, at most 1000");
        }
        clip.fps = fps->get<float>();
        // Unlike fps this may be left out: the clip then keeps the struct's default and loops.
        auto loop = entry.find("loop");
        if (loop != entry.end()) {
            if (!loop->is_boolean()) return fail(path + ".loop", "expected true or false");
            clip.loop = loop->get<bool>();
        }
        auto events = entry.find("events");
        if (events != entry.end()) {
            if (!events->is_array()) return fail(path + ".events", "expected a list of events");
            for (std::size_t i = 0; i < events->size(); ++i) {
                const Json& event = (*events)[i];
                std::string at = path + ".events[" + std::to_string(i) + "]";
                // find is called only on an object; for anything else the first test of the
                // condition below already fails, so `frame` is not looked at.
                auto frame = event.is_object() ? event.find("frame") : event.end();
                // With 4 frames, 0 to 3 pass and -1, 4 or 1.0 fail. The range is tested as long
                // long, before the narrowing to int: 4294967299 would otherwise become 3 and pass.
                if (!event.is_object() || frame == event.end() || !frame->is_number_integer() ||
                    frame->get<long long>() < 0 ||
                    frame->get<long long>() >= static_cast<long long>(clip.frames.size())) {
                    return fail(at + ".frame", "expected the index of one of the clip's frames");
                }
                SpriteClip::Event read{frame->get<int>(), ""};
                auto eventName = event.find("name");
                if (eventName != event.end()) {
                    if (!eventName->is_string()) return fail(at + ".name", "expected a text");
                    read.name = eventName->get<std::string>();
                }
                clip.events.push_back(std::move(read));
            }
        }
        library->_clips.emplace(clipName, std::move(clip));
    }
    return library;
}

SpriteClipCache::SpriteClipCache(Engine& engine)
    : _libraries([&engine](std::string_view name, DataError& error) {
          // The atlas cache is looked up at each load, not stored, so it need not exist when this
          // cache is made. `engine` is held by reference and must outlive the cache.
          return SpriteClipLibrary::Load(engine.Assets(), name, engine.Systems().Find<AtlasCache>(), error);
      }) {}

SpriteClipCache* SpriteClipCache::Of(const Component& component) {
    return FindSystem<SpriteClipCache>(component);
}

// With no running engine, or one without a clip cache, the name is dropped silently, so data can
// be read outside a game too.
void SpriteClipCache::WantInRunningEngine(std::string_view name) {
    if (Engine* engine = Engine::Instance()) {
        if (SpriteClipCache* cache = engine->Systems().Find<SpriteClipCache>()) cache->_libraries.Want(name);
    }
}

void SpriteClipCache::LoadWanted() {
    _libraries.ReadWanted();
}

}  // namespace engine
