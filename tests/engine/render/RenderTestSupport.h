/*
 * Builds in memory what render tests need: atlases of solid blocks, an engine with a headless
 * screen, and a colour comparison with some tolerance. A test calls Open first, which puts the
 * "blocks" atlas into the cache that AddSprite names, then adds cameras and sprites, runs Draw and
 * reads the result with PixelAtWorld. That mapping from world to pixel holds only for cameras
 * placed and sized as AddCamera does, on a screen 100 px high.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace rendertest {

// One solid block of colour in a test atlas.
struct Block {
    // Written into the JSON as it is, so it must not contain quotes or backslashes.
    std::string name;
    SDL_Color color;
    int w = 10;
    int h = 10;
};

// An RGBA picture with the blocks side by side (2 px apart) and a description that names them.
// Every frame is untrimmed with its pivot at the centre.
inline std::pair<engine::Atlas::SurfacePtr, std::string> MakeAtlasPicture(std::initializer_list<Block> blocks,
                                                                          float ppu) {
    // The first 2 is the left margin, and each block adds its width and a gap of 2: three blocks
    // of 10 px give 2 + 3 * 12 = 38. The height is the tallest block with 2 px above and below,
    // here 14.
    int width = 2;
    int height = 2;
    for (const Block& block : blocks) {
        width += block.w + 2;
        height = std::max(height, block.h + 4);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    std::string frames;
    int x = 2;
    for (const Block& block : blocks) {
        // The same x places the painted block and its frame in the JSON, so the two agree; for
        // blocks of 10 px it runs 2, 14, 26.
        SDL_Rect rect{x, 2, block.w, block.h};
        SDL_FillRect(surface, &rect,
                     SDL_MapRGBA(surface->format, block.color.r, block.color.g, block.color.b, block.color.a));
        if (!frames.empty()) frames += ",";
        frames += "\"" + block.name + "\": {\"x\": " + std::to_string(x) +
                  ", \"y\": 2, \"w\": " + std::to_string(block.w) + ", \"h\": " + std::to_string(block.h) + "}";
        x += block.w + 2;
    }
    std::string json = "{\"pixelsPerUnit\": " + std::to_string(ppu) + ", \"frames\": {" + frames + "}}";
    // The surface goes to the caller together with its deleter, so nobody frees it by hand.
    return {engine::Atlas::SurfacePtr(surface, SDL_FreeSurface), json};
}

inline std::shared_ptr<const engine::Atlas> MakeAtlas(const std::string& name, std::initializer_list<Block> blocks,
                                                      float ppu = 10.0f) {
    auto [picture, json] = MakeAtlasPicture(blocks, ppu);
    engine::DataError error;
    auto atlas = engine::Atlas::FromJson(name, name + ".json", json, std::move(picture), error);
    // EXPECT and not ASSERT, which can only be used in functions returning void. On a failure the
    // caller gets null.
    EXPECT_NE(atlas, nullptr) << error.Text();
    return atlas;
}

constexpr SDL_Color Red{255, 0, 0, 255};
constexpr SDL_Color Green{0, 255, 0, 255};
constexpr SDL_Color Blue{0, 0, 255, 255};

// An engine with the whole presentation on a headless screen.
class RenderFixture : public ::testing::Test {
protected:
    // Has to run before sprites are added or pixels read. Its assertions leave only this method;
    // when it is called from SetUp, a failure also keeps the test body from running.
    void Open(int width = 200, int height = 100) {
        std::string error;
        auto renderer = engine::Renderer::CreateHeadless(host, width, height, error);
        ASSERT_NE(renderer, nullptr) << error;
        // The renderer is moved away here, so the pointer that Install returns is the one to use
        // from now on.
        renderer_ = engine::RenderComponents::Install(host, std::move(renderer), error);
        ASSERT_NE(renderer_, nullptr) << error;
        engine::RenderComponents::Register(host.Registry());
        host.Systems().Find<engine::AtlasCache>()->Put(
            MakeAtlas("blocks", {{"red", Red}, {"green", Green}, {"blue", Blue}}));
    }

    // A camera at (0, 0, -10): half height 5 units, so 10 pixels to the unit on a 100 px high screen.
    engine::Camera* AddCamera(const std::string& name, float depth, int mask, bool clears,
                              engine::Color background = {0.0f, 0.0f, 0.0f, 1.0f}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        camera->depth = depth;
        camera->cullingMask = mask;
        camera->clearFlags = clears ? engine::Camera::ClearFlags::SolidColor : engine::Camera::ClearFlags::DepthOnly;
        camera->backgroundColor = background;
        return camera;
    }

    // T needs a SetSprite like that of Sprite. A camera shows the sprite only if bit `layer` of
    // its mask is set.
    template <class T = engine::Sprite>
    T* AddSprite(const std::string& frame, engine::Vector3 position, int layer = 0) {
        engine::GameObject* object = engine::GameObject::Create(frame);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        T* sprite = object->AddComponent<T>();
        sprite->SetSprite("blocks", frame);
        return sprite;
    }

    // The pixel under a world point of the 10-pixels-per-unit camera (y up).
    engine::Color PixelAtWorld(float x, float y) const {
        // World (0, 0) is the middle of the screen, and pixel rows count downward, hence the minus
        // for y. On 200 x 100, world (4, 1) is pixel (140, 40).
        int px = static_cast<int>(renderer_->ScreenWidth() / 2.0f + x * 10.0f);
        int py = static_cast<int>(renderer_->ScreenHeight() / 2.0f - y * 10.0f);
        return renderer_->PixelAt(px, py);
    }

    // Runs one whole engine frame with a fixed step, so time moves on by 1/60 s with each call.
    void Draw() { host.RunFrame(1.0 / 60.0); }

    engine::Engine host;
    // Null until Open succeeds, and not owned by the fixture.
    engine::Renderer* renderer_ = nullptr;
};

// The tolerance of 0.02 is about 5 steps of 255, enough for rounding in a blend: half of 255
// stored as 128 reads back as 0.502. Alpha is not compared.
inline bool Near(engine::Color a, engine::Color b) {
    auto close = [](float x, float y) { return std::abs(x - y) < 0.02f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// The block colours as floats from 0 to 1, the form in which PixelAtWorld returns them.
inline constexpr engine::Color RedPixel{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color GreenPixel{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Color BluePixel{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr engine::Color BlackPixel{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace rendertest
