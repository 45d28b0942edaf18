/*
 * Fills the same rectangle on two surfaces that start from identical random pixels, one through
 * SDL's software renderer and one through engine::SurfaceFill::Blend, and compares the bytes for
 * alpha 0 to 255. A second test checks that a surface in RGBA32 format is refused and left as it
 * was.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/render/SurfaceFill.h"
#include "engine/render/TextureCopies.h"

// A translucent fill written straight into the frame gives the very pixels SDL's software
// renderer gives for the same filled rectangle, whatever lay under it and whatever its alpha.
namespace {

constexpr int Width = 67;  // not a multiple of any vector width
constexpr int Height = 9;

TEST(SurfaceFillTest, BlendsLikeTheSoftwareRendererAtEveryAlpha) {
    SDL_Surface* sdlSide = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, engine::TextureCopies::Format);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, engine::TextureCopies::Format);
    ASSERT_NE(sdlSide, nullptr);
    ASSERT_NE(ours, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(sdlSide);
    ASSERT_NE(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    std::mt19937 random(7);
    // Leaves three columns free on the left, two on the right and a row above and below, so a
    // write outside the rectangle shows up as well.
    const SDL_Rect rect{3, 1, Width - 5, Height - 2};
    for (int alpha = 0; alpha < 256; ++alpha) {
        auto* pixels = static_cast<Uint32*>(sdlSide->pixels);
        // Fills to the pitch, not the width, because the comparison below covers any row padding
        // too.
        for (int i = 0; i < sdlSide->pitch / 4 * Height; ++i) pixels[i] = random();
        std::memcpy(ours->pixels, sdlSide->pixels, static_cast<std::size_t>(sdlSide->pitch) * Height);
        const SDL_Color colour{static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                               static_cast<Uint8>(alpha)};
        SDL_SetRenderDrawColor(sdl, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(sdl, &rect);
        // SDL may queue draw commands; without the flush the surface could still lack the fill
        // when it is compared.
        SDL_RenderFlush(sdl);
        ASSERT_TRUE(engine::SurfaceFill::Blend(*ours, rect, colour));
        ASSERT_EQ(std::memcmp(ours->pixels, sdlSide->pixels, static_cast<std::size_t>(sdlSide->pitch) * Height), 0)
            << "alpha " << alpha;
    }
    // The renderer draws into sdlSide, so it goes first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(sdlSide);
    SDL_FreeSurface(ours);
}

TEST(SurfaceFillTest, RefusesAnotherPixelFormatAndLeavesItAlone) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, 0x11223344u);
    EXPECT_FALSE(engine::SurfaceFill::Blend(*surface, {0, 0, 4, 4}, {0, 0, 0, 128}));
    EXPECT_EQ(static_cast<Uint32*>(surface->pixels)[5], 0x11223344u);
    SDL_FreeSurface(surface);
}

}  // namespace
