#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/render/SurfaceCopy.h"
#include "engine/render/TextureCopies.h"

// A 1:1 copy blended straight into the frame gives the very pixels SDL's blit gives, whatever the
// source's alpha, the tint and the pixels under it, also where the copy crosses the frame's edge.
namespace {

constexpr int Width = 37;  // not a multiple of any vector width
constexpr int Height = 11;

struct Surfaces {
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 23, 9, 32, engine::TextureCopies::Format);
    SDL_Surface* sdlSide = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, engine::TextureCopies::Format);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, engine::TextureCopies::Format);
    ~Surfaces() {
        SDL_FreeSurface(source);
        SDL_FreeSurface(sdlSide);
        SDL_FreeSurface(ours);
    }
};

// Random pixels; every fourth source pixel has an alpha of its own random, the rest are fully
// transparent or opaque in runs, as sprites are.
void Scatter(Surfaces& s, std::mt19937& random) {
    auto* under = static_cast<Uint32*>(s.sdlSide->pixels);
    for (int i = 0; i < s.sdlSide->pitch / 4 * Height; ++i) under[i] = random();
    std::memcpy(s.ours->pixels, s.sdlSide->pixels, static_cast<std::size_t>(s.sdlSide->pitch) * Height);
    auto* pixels = static_cast<Uint32*>(s.source->pixels);
    for (int i = 0; i < s.source->pitch / 4 * s.source->h; ++i) {
        const Uint32 colour = random() & 0xffffffu;
        const unsigned kind = (static_cast<unsigned>(i) / 5 + random() % 2) % 4;
        const Uint32 alpha = kind == 0 ? 0u : kind == 1 ? 255u : kind == 2 ? random() % 256 : (i * 7) % 256;
        pixels[i] = (alpha << 24) | colour;
    }
}

TEST(SurfaceCopyTest, BlendsLikeSdlsBlitForEveryTintAndPlacement) {
    const SDL_Color tints[] = {
        {255, 255, 255, 255}, {255, 255, 255, 128}, {200, 90, 10, 255}, {17, 250, 128, 77}, {0, 0, 0, 1},
    };
    // Inside, and over each edge and corner of the frame.
    const SDL_Point places[] = {{5, 1}, {-4, 1}, {Width - 10, 1}, {5, -3}, {5, Height - 4}, {-20, -8}, {30, 8}};
    const SDL_Rect rects[] = {{0, 0, 23, 9}, {3, 2, 13, 5}, {1, 1, 1, 1}};
    Surfaces s;
    ASSERT_NE(s.source, nullptr);
    ASSERT_NE(s.sdlSide, nullptr);
    ASSERT_NE(s.ours, nullptr);
    SDL_SetSurfaceBlendMode(s.source, SDL_BLENDMODE_BLEND);
    std::mt19937 random(11);
    for (const SDL_Color& tint : tints) {
        for (const SDL_Point& at : places) {
            for (const SDL_Rect& rect : rects) {
                for (int round = 0; round < 4; ++round) {
                    Scatter(s, random);
                    SDL_SetSurfaceColorMod(s.source, tint.r, tint.g, tint.b);
                    SDL_SetSurfaceAlphaMod(s.source, tint.a);
                    SDL_Rect from = rect;
                    SDL_Rect to{at.x, at.y, rect.w, rect.h};
                    ASSERT_EQ(SDL_BlitSurface(s.source, &from, s.sdlSide, &to), 0);
                    const engine::SurfaceCopy::Source pixels{s.source->pixels, s.source->pitch, s.source->w,
                                                             s.source->h};
                    ASSERT_TRUE(engine::SurfaceCopy::Blend(pixels, rect, *s.ours, at, tint));
                    const auto* want = static_cast<const Uint32*>(s.sdlSide->pixels);
                    const auto* got = static_cast<const Uint32*>(s.ours->pixels);
                    for (int i = 0; i < Width * Height; ++i) {
                        ASSERT_EQ(got[i], want[i])
                            << "pixel " << i % Width << "," << i / Width << " tint " << int(tint.r) << ","
                            << int(tint.g) << "," << int(tint.b) << "," << int(tint.a) << " at " << at.x << "," << at.y;
                    }
                }
            }
        }
    }
}

// A copy stretched or shrunk onto the frame takes the very source pixels SDL's scaled blit takes
// and blends them as it does, for every tint, growing and shrinking on either axis.
TEST(SurfaceCopyTest, BlendsAScaledCopyLikeSdlsScaledBlit) {
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 90}, {200, 90, 10, 255}, {17, 250, 128, 77}};
    const struct {
        SDL_Rect source, target;
    } cases[] = {
        {{0, 0, 23, 9}, {0, 0, Width, Height}},  // grows on both axes
        {{3, 2, 13, 5}, {7, 3, 29, 7}},          // grows by a fraction
        {{0, 0, 23, 9}, {2, 1, 11, 4}},          // shrinks
        {{1, 1, 21, 7}, {4, 2, 21, 9}},          // one axis 1:1
        {{5, 4, 1, 1}, {1, 1, 35, 9}},           // one pixel over many
        {{0, 0, 23, 9}, {9, 0, 27, 11}},         // reaches the frame's right and bottom edges
    };
    Surfaces s;
    ASSERT_NE(s.source, nullptr);
    ASSERT_NE(s.sdlSide, nullptr);
    ASSERT_NE(s.ours, nullptr);
    SDL_SetSurfaceBlendMode(s.source, SDL_BLENDMODE_BLEND);
    std::mt19937 random(5);
    for (const SDL_Color& tint : tints) {
        for (const auto& c : cases) {
            for (int round = 0; round < 3; ++round) {
                Scatter(s, random);
                SDL_SetSurfaceColorMod(s.source, tint.r, tint.g, tint.b);
                SDL_SetSurfaceAlphaMod(s.source, tint.a);
                SDL_Rect from = c.source;
                SDL_Rect to = c.target;
                ASSERT_EQ(SDL_BlitScaled(s.source, &from, s.sdlSide, &to), 0);
                const engine::SurfaceCopy::Source pixels{s.source->pixels, s.source->pitch, s.source->w, s.source->h};
                ASSERT_TRUE(engine::SurfaceCopy::BlendScaled(pixels, c.source, *s.ours, c.target, tint));
                const auto* want = static_cast<const Uint32*>(s.sdlSide->pixels);
                const auto* got = static_cast<const Uint32*>(s.ours->pixels);
                for (int i = 0; i < Width * Height; ++i) {
                    ASSERT_EQ(got[i], want[i])
                        << "pixel " << i % Width << "," << i / Width << " tint " << int(tint.r) << "," << int(tint.g)
                        << "," << int(tint.b) << "," << int(tint.a) << " onto " << c.target.w << "x" << c.target.h;
                }
            }
        }
    }
}

// Drawn without its scaled copy (while the copy waits for a later frame), a sprite shows the very
// pixels the copy blended 1:1 shows: mirrored or not, tinted or not, over the frame's edges too.
TEST(SurfaceCopyTest, BlendsWhatAScaledCopyWouldWithoutMakingIt) {
    const SDL_Color tints[] = {{255, 255, 255, 255}, {200, 90, 10, 140}};
    const SDL_Rect targets[] = {{2, 1, 31, 9}, {-6, -2, 17, 7}, {25, 6, 19, 8}};
    const SDL_Rect source{1, 1, 21, 7};
    Surfaces s;
    ASSERT_NE(s.source, nullptr);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, engine::TextureCopies::Format);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(sdl, nullptr);
    std::mt19937 random(3);
    std::int64_t frame = 0;
    for (const SDL_Color& tint : tints) {
        for (const SDL_Rect& target : targets) {
            for (const bool mirror : {false, true}) {
                Scatter(s, random);
                engine::TextureCopies copies(sdl);
                SDL_Texture* texture = copies.Make(*s.source);
                ASSERT_NE(texture, nullptr);
                copies.BeginFrame(++frame, false);
                EXPECT_EQ(copies.OneToOne(texture, source, target.w, target.h, mirror), nullptr);
                copies.BeginFrame(++frame, false);
                const engine::TextureCopies::Piece* piece =
                    copies.OneToOne(texture, source, target.w, target.h, mirror);
                ASSERT_NE(piece, nullptr);
                void* memory = nullptr;
                engine::SurfaceCopy::Source copied{nullptr, 0, target.w, target.h};
                ASSERT_EQ(SDL_LockTexture(piece->texture, nullptr, &memory, &copied.pitch), 0);
                copied.pixels = memory;
                ASSERT_TRUE(engine::SurfaceCopy::Blend(copied, piece->source, *s.sdlSide, {target.x, target.y}, tint));
                SDL_UnlockTexture(piece->texture);
                ASSERT_EQ(SDL_LockTexture(texture, nullptr, &memory, &copied.pitch), 0);
                const engine::SurfaceCopy::Source art{memory, copied.pitch, s.source->w, s.source->h};
                ASSERT_TRUE(engine::SurfaceCopy::BlendResampled(art, source, *s.ours, target, mirror, tint));
                SDL_UnlockTexture(texture);
                const auto* want = static_cast<const Uint32*>(s.sdlSide->pixels);
                const auto* got = static_cast<const Uint32*>(s.ours->pixels);
                for (int i = 0; i < Width * Height; ++i) {
                    ASSERT_EQ(got[i], want[i]) << "pixel " << i % Width << "," << i / Width << " mirrored " << mirror
                                               << " alpha " << int(tint.a) << " at " << target.x << "," << target.y;
                }
            }
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(screen);
}

// Another pixel format, or a source reaching past its pixels (which SDL would stretch), is left
// to SDL: nothing is drawn.
TEST(SurfaceCopyTest, RefusesWhatIsNotAOneToOneCopyAndLeavesItAlone) {
    const Uint32 pixels[4] = {0x80ffffffu, 0xff00ff00u, 0x80ffffffu, 0xff00ff00u};
    const engine::SurfaceCopy::Source two{pixels, 8, 2, 2};
    const struct {
        Uint32 format;
        SDL_Rect source;
    } cases[] = {
        {SDL_PIXELFORMAT_RGBA32, {0, 0, 1, 1}},
        {engine::TextureCopies::Format, {0, 0, 3, 2}},
        {engine::TextureCopies::Format, {1, 1, 1, 2}},
        {engine::TextureCopies::Format, {-1, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, c.format);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, 0x11223344u);
        EXPECT_FALSE(engine::SurfaceCopy::Blend(two, c.source, *surface, {1, 1}, {255, 255, 255, 255}));
        EXPECT_FALSE(engine::SurfaceCopy::BlendScaled(two, c.source, *surface, {0, 0, 3, 3}, {255, 255, 255, 255}));
        for (int i = 0; i < 16; ++i) EXPECT_EQ(static_cast<Uint32*>(surface->pixels)[i], 0x11223344u);
        // A target past the frame's edge is the caller's to cut.
        EXPECT_FALSE(engine::SurfaceCopy::BlendScaled(two, {0, 0, 2, 2}, *surface, {2, 2, 3, 3}, {255, 255, 255, 255}));
        for (int i = 0; i < 16; ++i) EXPECT_EQ(static_cast<Uint32*>(surface->pixels)[i], 0x11223344u);
        SDL_FreeSurface(surface);
    }
}

}  // namespace
