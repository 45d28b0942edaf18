#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/FrameReplay.h"
#include "engine/render/SurfaceFill.h"
#include "engine/render/TextureCopies.h"

// A frame that starts with the last frame's draws starts from the copy kept of them, and comes
// out exactly as the same frame drawn in full, whatever changes where.
namespace {

using Draw = engine::FrameReplay::Draw;

constexpr int Width = 40;
constexpr int Height = 30;

// Translucent rectangles, so that a draw skipped, doubled or out of order shows in the pixels.
Draw Rect(float x, float y, float w, float h, float red) {
    Draw draw;
    draw.target = {x, y, w, h};
    draw.color = {red, 0.5f, 0.25f, 0.5f};
    return draw;
}

Draw ClearTo(float green) {
    Draw draw;
    draw.kind = Draw::Kind::Clear;
    draw.color = {0.1f, green, 0.3f, 1.0f};
    return draw;
}

void Paint(SDL_Surface& surface, const Draw& draw) {
    const auto byte = engine::Color::Byte;
    if (draw.kind == Draw::Kind::Clear) {
        SDL_FillRect(&surface, nullptr,
                     SDL_MapRGBA(surface.format, byte(draw.color.r), byte(draw.color.g), byte(draw.color.b), 255));
        return;
    }
    const SDL_Rect rect{static_cast<int>(draw.target.x), static_cast<int>(draw.target.y),
                        static_cast<int>(draw.target.w), static_cast<int>(draw.target.h)};
    engine::SurfaceFill::Blend(surface, rect,
                               {byte(draw.color.r), byte(draw.color.g), byte(draw.color.b), byte(draw.color.a)});
}

// A still background worth keeping (three screens), then what lies on it.
std::vector<Draw> Frame(std::vector<Draw> over, float background = 0.2f) {
    std::vector<Draw> frame = {ClearTo(background), Rect(0, 0, Width, Height, 0.9f), Rect(0, 0, Width, Height, 0.4f)};
    frame.insert(frame.end(), over.begin(), over.end());
    return frame;
}

struct Case {
    const char* name;
    std::vector<std::vector<Draw>> frames;
    std::size_t skippedLast;  // draws the last frame did not draw again
};

TEST(FrameReplayTest, FramesComeOutAsIfDrawnInFull) {
    const Draw mover1 = Rect(3, 4, 10, 10, 0.7f), mover2 = Rect(4, 4, 10, 10, 0.7f), card = Rect(10, 5, 20, 20, 0.1f);
    const Draw dim = Rect(0, 0, Width, Height, 0.0f);
    const std::vector<Case> cases = {
        {"a still frame is restored whole", {Frame({card}), Frame({card}), Frame({card}), Frame({card})}, 4},
        {"a moving sprite over a still background",
         {Frame({mover1, card}), Frame({mover2, card}), Frame({mover1, card}), Frame({mover2, card})},
         3},
        {"a change before the kept point draws all again",
         {Frame({card}), Frame({card}), Frame({card}, 0.6f), Frame({card}, 0.6f)},
         0},
        {"a frame shorter than the kept point", {Frame({card}), Frame({card}), Frame({card}), Frame({})}, 0},
        {"a frame longer than the last", {Frame({card}), Frame({card}), Frame({card}), Frame({card, mover1})}, 4},
        {"too little to keep", {{ClearTo(0.2f), card}, {ClearTo(0.2f), card}, {ClearTo(0.2f), card}}, 0},
        // A still world under a still panel, then something in the world moves: the frame goes on
        // from the copy of the world alone.
        {"a change under a kept panel",
         {Frame({mover1, dim, dim, card}), Frame({mover1, dim, dim, card}), Frame({mover2, dim, dim, card}),
          Frame({mover2, dim, dim, card}), Frame({mover1, dim, dim, card})},
         3},
    };
    for (const Case& c : cases) {
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, engine::TextureCopies::Format);
        SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, engine::TextureCopies::Format);
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(full, nullptr);
        engine::FrameReplay replay(nullptr);
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            SDL_FillRect(ours, nullptr, 0xff00ff00u);  // what a frame leaves must not matter
            replay.BeginFrame(ours);
            for (const Draw& draw : c.frames[f]) replay.Submit(draw, [&](const Draw& d) { Paint(*ours, d); });
            replay.EndFrame([&](const Draw& d) { Paint(*ours, d); });
            for (const Draw& draw : c.frames[f]) Paint(*full, draw);
            ASSERT_EQ(std::memcmp(ours->pixels, full->pixels, static_cast<std::size_t>(full->pitch) * Height), 0)
                << c.name << ", frame " << f;
        }
        EXPECT_EQ(replay.Skipped(), c.skippedLast) << c.name;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(full);
    }
}

TEST(FrameReplayTest, ForgettingDrawsTheNextFrameInFull) {
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, engine::TextureCopies::Format);
    ASSERT_NE(ours, nullptr);
    engine::FrameReplay replay(nullptr);
    const std::vector<Draw> frame = Frame({Rect(10, 5, 20, 20, 0.1f)});
    std::size_t drawn = 0;
    for (int f = 0; f < 3; ++f) {
        if (f == 2) replay.Forget();
        replay.BeginFrame(ours);
        for (const Draw& draw : frame) replay.Submit(draw, [&](const Draw&) { ++drawn; });
        replay.EndFrame([&](const Draw&) { ++drawn; });
        if (f == 1) {
            EXPECT_EQ(replay.CopiesHeld(), 1u);
        }
    }
    EXPECT_EQ(replay.CopiesHeld(), 0u);
    EXPECT_EQ(drawn, 3 * frame.size());  // without forgetting, the third would draw nothing
    EXPECT_EQ(replay.Skipped(), 0u);
    SDL_FreeSurface(ours);
}

}  // namespace
