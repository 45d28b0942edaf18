// A 1280x720 frame of 500 sprites and 40 labels through the engine's renderer (software), against
// the bare SDL copies of the same textures to the same places. The "ratio" counter is engine / bare.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Camera.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"

namespace {

// At 100 pixels per unit the picture spans 12.8 by 7.2 world units, the area over which Places
// scatters its centres.
constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Sprites = 500;
constexpr int Labels = 40;
constexpr int FrameSide = 64;
constexpr int Frames = 8;
constexpr float PixelsPerUnit = 100.0f;

// Eight 64 x 64 frames with soft round edges, so blending matters as it does for real art.
engine::Atlas::SurfacePtr MakePicture() {
    // Frames sit 66 pixels apart, leaving a gap of two between neighbours. Description and the
    // source rectangles of BareScene use the same step, so all three must change together.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Frames * (FrameSide + 2), FrameSide, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int f = 0; f < Frames; ++f) {
        for (int y = 0; y < FrameSide; ++y) {
            for (int x = 0; x < FrameSide; ++x) {
                // 31.5 is the middle of pixels 0 to 63, so d is the squared distance from the
                // centre, reaching 1 at a radius of 32 pixels.
                float dx = (x - 31.5f) / 32.0f;
                float dy = (y - 31.5f) / 32.0f;
                float d = dx * dx + dy * dy;
                // Alpha falls slowly near the centre and fast at the rim: d = 0.5 gives 191.
                // Corners lie beyond d = 1 and are cut to 0 first, since the formula would turn
                // negative there.
                Uint8 alpha = d > 1.0f ? 0 : static_cast<Uint8>(255 * (1.0f - d * d));
                // The pitch is in bytes and a pixel takes four, so the division gives the row step
                // in pixels, with any padding included.
                pixels[y * (surface->pitch / 4) + f * (FrameSide + 2) + x] =
                    SDL_MapRGBA(surface->format, static_cast<Uint8>(40 * f), static_cast<Uint8>(200 - 20 * f), 160, alpha);
            }
        }
    }
    // The pointer takes over the surface and frees it through SDL_FreeSurface.
    return engine::Atlas::SurfacePtr(surface, SDL_FreeSurface);
}

// The atlas text that names the frames f0 to f7; f3, for example, starts at x 198. The scale and
// the frame size are written out as 100 and 64, so they must follow PixelsPerUnit and FrameSide.
std::string Description() {
    std::ostringstream json;
    json << "{\"pixelsPerUnit\": 100, \"frames\": {";
    for (int f = 0; f < Frames; ++f) {
        json << (f > 0 ? "," : "") << "\"f" << f << "\": {\"x\": " << f * (FrameSide + 2) << ", \"y\": 0, \"w\": 64, \"h\": 64}";
    }
    json << "}}";
    return json.str();
}

// A centre in world units, with y upward, and the picture frame to show there.
struct Placed {
    float x, y;
    int frame;
};

// The same count and seed give the same places. Both scenes rely on this: they ask with seed 7 for
// the sprites and 11 for the labels, and so draw at matching positions without sharing data.
std::vector<Placed> Places(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(-6.4f, 6.4f);
    std::uniform_real_distribution<float> y(-3.6f, 3.6f);
    std::vector<Placed> placed;
    for (int i = 0; i < count; ++i) placed.push_back({x(random), y(random), i % Frames});
    return placed;
}

// Every fourth label is Korean, so the font has to supply more than digits; the others are
// numbers, such as 5345 for label 5. All texts differ, so no two labels can share one picture.
std::string LabelText(int i) {
    std::ostringstream text;
    if (i % 4 == 0) {
        text << "한국어 " << i;
    } else {
        text << 1000 * i + 345;
    }
    return text.str();
}

// The game's side: a scene of sprites and labels drawn by the engine's renderer.
struct EngineScene {
    engine::Engine host;
    // Stays null when the installation fails. The constructor then stops with an empty scene, so
    // the benchmarks test this before they draw.
    engine::Renderer* renderer = nullptr;

    EngineScene() {
        std::string error;
        renderer = engine::RenderComponents::Install(host, engine::Renderer::CreateHeadless(host, Width, Height, error), error);
        if (renderer == nullptr) return;
        engine::DataError dataError;
        host.Systems().Find<engine::AtlasCache>()->Put(
            engine::Atlas::FromJson("bench", "bench.json", Description(), MakePicture(), dataError));
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        // Half the view height in world units: 720 / 2 / 100 = 3.6. One unit then covers 100
        // pixels, the scale BareScene uses for its rectangles.
        eye->AddComponent<engine::Camera>()->orthographicSize = Height / 2.0f / PixelsPerUnit;
        int i = 0;
        for (const Placed& place : Places(Sprites, 7)) {
            engine::GameObject* object = engine::GameObject::Create("Sprite");
            // Depths cycle through 0 to 9 in order of creation, 50 sprites to each. BareScene
            // repeats this with i % 10.
            object->GetTransform().SetPosition({place.x, place.y, static_cast<float>(i++ % 10)});
            std::string frame = "f";
            // One character holds the number, so this works for at most ten frames.
            frame += static_cast<char>('0' + place.frame);
            object->AddComponent<engine::Sprite>()->SetSprite("bench", frame);
        }
        i = 0;
        for (const Placed& place : Places(Labels, 11)) {
            engine::GameObject* object = engine::GameObject::Create("Label");
            // Nearer to the camera than any sprite, so labels lie on top, as in BareScene::Draw.
            object->GetTransform().SetPosition({place.x, place.y, -1.0f});
            auto* label = object->AddComponent<engine::TextMesh>();
            label->text = LabelText(i++);
            // Must equal the size BareScene asks of the font cache, or the two scenes would draw
            // labels of different sizes.
            label->fontSize = 24;
        }
        renderer->RenderFrame();  // textures made once, as in play
    }
};

// The baseline: the same textures copied with SDL alone to the same rectangles.
struct BareScene {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* atlas = nullptr;
    std::vector<std::pair<SDL_Rect, SDL_Rect>> sprites;
    std::vector<std::pair<SDL_Texture*, SDL_FRect>> labels;

    // The fonts are used only while the label textures are made; drawing needs nothing from the
    // engine afterwards.
    explicit BareScene(engine::FontCache& fonts) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32);
        // This renderer draws straight into the surface, which must therefore outlive it.
        sdl = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        engine::Atlas::SurfacePtr picture = MakePicture();
        // The texture holds its own copy of the pixels, so the picture may be freed when the
        // constructor ends.
        atlas = SDL_CreateTextureFromSurface(sdl, picture.get());
        SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
        std::vector<Placed> places = Places(Sprites, 7);
        // Farther first, as the engine sorts them.
        std::vector<std::pair<int, Placed>> ordered;
        for (int i = 0; i < Sprites; ++i) ordered.emplace_back(i % 10, places[static_cast<std::size_t>(i)]);
        // The stable sort keeps the order of creation among sprites of equal depth, so overlapping
        // ones blend in a fixed order.
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [z, place] : ordered) {
            SDL_Rect src{place.frame * (FrameSide + 2), 0, FrameSide, FrameSide};
            // From a centre with y upward to a top left corner with y downward: a place at (1, 2)
            // gives 640 + 100 - 32 = 708 across and 360 - 200 - 32 = 128 down. The cast drops
            // fractions of a pixel.
            SDL_Rect dst{static_cast<int>(Width / 2 + place.x * PixelsPerUnit - 32),
                         static_cast<int>(Height / 2 - place.y * PixelsPerUnit - 32), FrameSide, FrameSide};
            sprites.emplace_back(src, dst);
        }
        int i = 0;
        for (const Placed& place : Places(Labels, 11)) {
            SDL_Surface* text = TTF_RenderUTF8_Blended(fonts.Font(24), LabelText(i++).c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, text);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            // Text sizes vary, so each label is centred by its own measured width and height, and
            // its position keeps the fraction.
            labels.emplace_back(texture, SDL_FRect{Width / 2 + place.x * PixelsPerUnit - text->w / 2.0f,
                                                   Height / 2 - place.y * PixelsPerUnit - text->h / 2.0f,
                                                   static_cast<float>(text->w), static_cast<float>(text->h)});
            // Freed last, because the rectangle above still reads its size.
            SDL_FreeSurface(text);
        }
    }
    // Textures belong to the renderer and the renderer draws into the surface, so they go in that
    // order; destroying the renderer first would leave the texture pointers invalid.
    ~BareScene() {
        for (auto& [texture, rect] : labels) SDL_DestroyTexture(texture);
        SDL_DestroyTexture(atlas);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void Draw() {
        // An opaque black start keeps a frame from blending over the one before. The copies then
        // follow back to front, with the labels last.
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const auto& [src, dst] : sprites) SDL_RenderCopy(sdl, atlas, &src, &dst);
        for (const auto& [texture, rect] : labels) SDL_RenderCopyF(sdl, texture, nullptr, &rect);
    }
};

void BM_EngineFrame(benchmark::State& state) {
    EngineScene scene;
    if (scene.renderer == nullptr) {
        state.SkipWithError("no renderer or font");
        return;
    }
    // The scene is built before the loop, so this time covers drawing alone.
    for (auto _ : state) scene.renderer->RenderFrame();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_BareSdlFrame(benchmark::State& state) {
    EngineScene scene;  // for the font
    if (scene.renderer == nullptr) {
        state.SkipWithError("no renderer or font");
        return;
    }
    // The scene has to exist first, since its font cache supplies the label textures.
    BareScene bare(*scene.host.Systems().Find<engine::FontCache>());
    for (auto _ : state) bare.Draw();
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

// Both in turn in the same process; the counter "ratio" is the engine's time over the bare time.
void BM_EngineOverBareRatio(benchmark::State& state) {
    EngineScene scene;
    if (scene.renderer == nullptr) {
        state.SkipWithError("no renderer or font");
        return;
    }
    BareScene bare(*scene.host.Systems().Find<engine::FontCache>());
    using Clock = std::chrono::steady_clock;
    // The braces start both sums at zero; a plain declaration would leave them undefined.
    Clock::duration engineTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        scene.renderer->RenderFrame();
        Clock::time_point middle = Clock::now();
        bare.Draw();
        // Taking turns lets a slow spell of the machine fall on both sides. The library's own time
        // for this benchmark covers the two draws together.
        bareTime += Clock::now() - middle;
        engineTime += middle - start;
    }
    // A ratio of sums, so long frames weigh more: 30 ms of engine time over 20 ms of bare time
    // gives 1.5.
    state.counters["ratio"] = static_cast<double>(engineTime.count()) / static_cast<double>(bareTime.count());
}
BENCHMARK(BM_EngineOverBareRatio)->Unit(benchmark::kMillisecond);

}  // namespace
