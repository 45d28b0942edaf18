#include "engine/render/AtlasCache.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/platform/Log.h"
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

// A picture decoded into its texture only as far down as drawn gets the rest of its rows.
bool FinishRows(Engine& engine, const Atlas& atlas) {
    if (!atlas.RowsWait(atlas.Height())) return false;
    if (Renderer* renderer = engine.Systems().Find<Renderer>()) renderer->AtlasTexture(atlas);
    return true;
}

bool Waits(const Atlas& atlas) {
    return atlas.PictureWaits() || atlas.RowsWait(atlas.Height());
}

}  // namespace

AtlasCache::AtlasCache(Engine& engine)
    : _engine(engine), _atlases([this](std::string_view name, DataError& error) {
          auto atlas = Atlas::Load(_engine.Assets(), name, error, LargestSide(_engine), Atlas::Pixels::WhenAsked);
          if (atlas != nullptr && atlas->PictureWaits()) _fresh.push_back(atlas);
          return atlas;
      }) {}

AtlasCache* AtlasCache::Of(const Component& component) {
    return FindSystem<AtlasCache>(component);
}

void AtlasCache::Want(std::string_view name) {
    _atlases.Want(name);
}

void AtlasCache::WantInRunningEngine(std::string_view name) {
    if (Engine* engine = Engine::Instance()) {
        if (AtlasCache* cache = engine->Systems().Find<AtlasCache>()) cache->Want(name);
    }
}

void AtlasCache::LoadWanted() {
    while (!_waiting.empty()) {
        std::shared_ptr<const Atlas> next = std::move(_waiting.front());
        _waiting.pop_front();
        if (FinishRows(_engine, *next)) break;
        if (!next->PictureWaits()) continue;  // drawn already
        next->DecodePicture();
        break;
    }
    _atlases.ReadWanted();
    _waiting.insert(_waiting.end(), std::make_move_iterator(_fresh.begin()), std::make_move_iterator(_fresh.end()));
    _fresh.clear();
}

void AtlasCache::DecodeWaiting() {
    _atlases.ReadWanted();
    std::vector<std::shared_ptr<const Atlas>> pictures;
    for (auto* list : {&_waiting, &_fresh}) {
        for (auto& atlas : *list) {
            if (!FinishRows(_engine, *atlas) && atlas->PictureWaits()) pictures.push_back(std::move(atlas));
        }
        list->clear();
    }
    // Each picture on a thread of its own, at most as many at once as the machine has cores;
    // failures are logged here, on the thread that owns the log.
    const std::size_t batch = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (std::size_t from = 0; from < pictures.size(); from += batch) {
        std::vector<std::future<std::string>> decodes;
        for (std::size_t i = from; i < std::min(pictures.size(), from + batch); ++i) {
            decodes.push_back(std::async(std::launch::async, [atlas = pictures[i].get()] {
                std::string failure;
                atlas->DecodePicture(&failure);
                return failure;
            }));
        }
        for (auto& decode : decodes) {
            if (std::string failure = decode.get(); !failure.empty()) Log::Error(failure);
        }
    }
}

bool AtlasCache::Waiting() const {
    if (_atlases.HasWanted()) return true;
    auto waits = [](const auto& atlas) { return Waits(*atlas); };
    return std::any_of(_waiting.begin(), _waiting.end(), waits) || std::any_of(_fresh.begin(), _fresh.end(), waits);
}

}  // namespace engine
