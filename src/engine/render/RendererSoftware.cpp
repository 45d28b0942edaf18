#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/SurfaceCopy.h"
#include "engine/render/SurfaceFill.h"
#include "engine/render/TextureCopies.h"

// The renderer's software path: copies 1:1 from art scaled once, fills, and copies cut to the
// screen.
namespace engine {

namespace {

// One axis of a copy cut to the screen: at most three pieces, each on the screen, each source
// pixel where the whole copy would have put it. SDL would otherwise scale a copy that crosses the
// screen's edge into a temporary surface of its whole size first.
struct Span {
    int src = 0, srcLength = 0, dst = 0, dstLength = 0;
};

int CutAxis(int dst, int dstLength, int src, int srcLength, int screen, Span (&out)[3]) {
    if (dstLength <= 0 || srcLength <= 0) return 0;
    if (dst >= 0 && dst + dstLength <= screen) {
        out[0] = {src, srcLength, dst, dstLength};
        return 1;
    }
    const int seenFrom = std::max(dst, 0);
    const int seenTo = std::min(dst + dstLength, screen);
    if (seenFrom >= seenTo) return 0;
    const double step = static_cast<double>(dstLength) / static_cast<double>(srcLength);
    auto edge = [&](int pixel) { return dst + static_cast<int>(std::lround(pixel * step)); };
    // The source pixels seen, [first, last).
    int first = std::clamp(static_cast<int>(std::floor((seenFrom - dst) / step)), 0, srcLength - 1);
    while (first + 1 < srcLength && edge(first + 1) <= seenFrom) ++first;
    while (first > 0 && edge(first) > seenFrom) --first;
    int last = std::clamp(static_cast<int>(std::ceil((seenTo - dst) / step)), first + 1, srcLength);
    while (last - 1 > first && edge(last - 1) >= seenTo) --last;
    while (last < srcLength && edge(last) < seenTo) ++last;
    int count = 0;
    if (edge(first) < seenFrom) {
        const int end = std::min(edge(first + 1), seenTo);
        if (end > seenFrom) out[count++] = {src + first, 1, seenFrom, end - seenFrom};
        ++first;
    }
    Span tail;
    if (first < last && edge(last) > seenTo) {
        tail = {src + last - 1, 1, edge(last - 1), seenTo - edge(last - 1)};
        --last;
    }
    if (first < last && edge(last) > edge(first))
        out[count++] = {src + first, last - first, edge(first), edge(last) - edge(first)};
    if (tail.dstLength > 0) out[count++] = tail;
    return count;
}

SDL_Color Tint(Color color) {
    return {Color::Byte(color.r), Color::Byte(color.g), Color::Byte(color.b), Color::Byte(color.a)};
}

// Hands `blend` the pixels of a texture made here (the software renderer's own memory), after what
// is queued has been drawn into the headless frame.
template <typename Blend>
bool WithPixels(SDL_Renderer* sdl, SDL_Surface* frame, SDL_Texture* texture, const Blend& blend) {
    if (frame == nullptr || SDL_RenderFlush(sdl) != 0) return false;
    SurfaceCopy::Source pixels;
    void* memory = nullptr;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &pixels.width, &pixels.height) != 0 ||
        SDL_LockTexture(texture, nullptr, &memory, &pixels.pitch) != 0) {
        return false;
    }
    pixels.pixels = memory;
    const bool done = blend(pixels);
    SDL_UnlockTexture(texture);
    return done;
}

}  // namespace

bool Renderer::CopySoftware(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, bool mirrorX,
                            Color color) {
    Span columns[3], rows[3];
    // A flat rectangle (a plain fill, the middle of a nine-slice) is a fill of its colour.
    std::optional<SDL_Color> flat =
        texture == _white ? SDL_Color{255, 255, 255, 255} : _copies->FlatColor(texture, source);
    if (flat) {
        const Uint8 alpha = Color::Byte(color.a * static_cast<float>(flat->a) / 255.0f);
        if (alpha == 0) return true;
        SDL_SetRenderDrawColor(_sdl, Color::Byte(color.r * static_cast<float>(flat->r) / 255.0f),
                               Color::Byte(color.g * static_cast<float>(flat->g) / 255.0f),
                               Color::Byte(color.b * static_cast<float>(flat->b) / 255.0f), alpha);
        const int nx = CutAxis(target.x, target.w, 0, target.w, _width, columns);
        const int ny = CutAxis(target.y, target.h, 0, target.h, _height, rows);
        if (nx > 0 && ny > 0) {
            SDL_Rect seen{columns[0].dst, rows[0].dst, columns[nx - 1].dst + columns[nx - 1].dstLength - columns[0].dst,
                          rows[ny - 1].dst + rows[ny - 1].dstLength - rows[0].dst};
            FillSoftware(seen, alpha);
        }
        return true;
    }
    bool waiting = false;
    const TextureCopies::Piece* piece =
        _copies->OneToOne(texture, source, target.w, target.h, mirrorX, _surface != nullptr ? &waiting : nullptr);
    // A copy due in a later frame: this frame shows the very pixels it will.
    if (waiting && WithPixels(_sdl, _surface, texture, [&](const SurfaceCopy::Source& pixels) {
            return SurfaceCopy::BlendResampled(pixels, source, *_surface, target, mirrorX, Tint(color));
        })) {
        return true;
    }
    if (piece == nullptr && mirrorX) return false;  // mirrored at a passing size: SDL's own path
    SDL_Texture* from = piece != nullptr ? piece->texture : texture;
    SDL_SetTextureColorMod(from, Color::Byte(color.r), Color::Byte(color.g), Color::Byte(color.b));
    SDL_SetTextureAlphaMod(from, Color::Byte(color.a));
    if (piece == nullptr) {
        // A size passing by (a pop-up growing in, a sprite's first frame at a new size): scaled
        // straight into the frame, not by SDL's generic blitter.
        if (BlendScaledCut(from, source, target, color)) return true;
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
        CopyCut(from, source, target);
        return true;
    }
    if (BlendDirect(piece->texture, piece->source, target, color)) return true;
    // Opaque rows of an opaque tint need no blending: a plain copy of each row.
    const bool solid = Color::Byte(color.a) == 255;
    for (const TextureCopies::Band& band : piece->Bands()) {
        SDL_SetTextureBlendMode(from, solid && band.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        CopyCut(from, {piece->source.x, piece->source.y + band.y, piece->source.w, band.height},
                {target.x, target.y + band.y, target.w, band.height});
    }
    return true;
}

bool Renderer::BlendDirect(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, Color color) {
    return WithPixels(_sdl, _surface, texture, [&](const SurfaceCopy::Source& pixels) {
        return SurfaceCopy::Blend(pixels, source, *_surface, {target.x, target.y}, Tint(color));
    });
}

bool Renderer::BlendScaledCut(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, Color color) {
    if (_surface == nullptr || _surface->format->format != TextureCopies::Format || _surface->w != _width ||
        _surface->h != _height) {
        return false;
    }
    int textureW = 0, textureH = 0;
    // SDL cuts a source reaching past its texture and stretches what is left: its own path.
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH) != 0 || source.x < 0 || source.y < 0 ||
        source.w <= 0 || source.h <= 0 || source.x + source.w > textureW || source.y + source.h > textureH) {
        return false;
    }
    return WithPixels(_sdl, _surface, texture, [&](const SurfaceCopy::Source& pixels) {
        Span columns[3], rows[3];
        const int nx = CutAxis(target.x, target.w, source.x, source.w, _width, columns);
        const int ny = CutAxis(target.y, target.h, source.y, source.h, _height, rows);
        const SDL_Color tint = Tint(color);
        // Each piece as SDL would draw it: 1:1 where its sizes agree, scaled where not.
        for (int y = 0; y < ny; ++y) {
            for (int x = 0; x < nx; ++x) {
                const SDL_Rect from{columns[x].src, rows[y].src, columns[x].srcLength, rows[y].srcLength};
                const SDL_Rect to{columns[x].dst, rows[y].dst, columns[x].dstLength, rows[y].dstLength};
                const bool done = from.w == to.w && from.h == to.h
                                      ? SurfaceCopy::Blend(pixels, from, *_surface, {to.x, to.y}, tint)
                                      : SurfaceCopy::BlendScaled(pixels, from, *_surface, to, tint);
                if (!done) return false;
            }
        }
        return true;
    });
}

void Renderer::FillSoftware(const SDL_Rect& rect, Uint8 alpha) {
    if (alpha == 255) {
        // Opaque: a plain fill, which SDL does a row at a time rather than blending each pixel.
        SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(_sdl, &rect);
        SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
        return;
    }
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(_sdl, &r, &g, &b, &a);
    // The headless frame is ours to write: what is queued is drawn first, then the blend.
    if (_surface != nullptr && SDL_RenderFlush(_sdl) == 0 && SurfaceFill::Blend(*_surface, rect, {r, g, b, a})) return;
    SDL_RenderFillRect(_sdl, &rect);
}

void Renderer::CopyCut(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target) {
    Span columns[3], rows[3];
    const int nx = CutAxis(target.x, target.w, source.x, source.w, _width, columns);
    const int ny = CutAxis(target.y, target.h, source.y, source.h, _height, rows);
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            SDL_Rect from{columns[x].src, rows[y].src, columns[x].srcLength, rows[y].srcLength};
            SDL_Rect to{columns[x].dst, rows[y].dst, columns[x].dstLength, rows[y].dstLength};
            SDL_RenderCopy(_sdl, texture, &from, &to);
        }
    }
}

}  // namespace engine
