#pragma once

// A 1:1 copy of a rectangle of ARGB8888 pixels blended straight into a 32-bit surface in the
// renderer's pixel format, giving the very pixels SDL's blit gives for a source surface in the
// blend mode with the same colour and alpha modulation, four pixels at a time: runs of
// transparent pixels are skipped and opaque ones stored as they are.

#include <SDL.h>

namespace engine {

class SurfaceCopy {
public:
    // The pixels to copy: `width` x `height` from `pixels`, `pitch` bytes a row.
    struct Source {
        const void* pixels = nullptr;
        int pitch = 0;
        int width = 0;
        int height = 0;
    };

    // Blends `source` (a rectangle of `from`) onto `to` with its top left at `at`, cut to `to`'s
    // size, each pixel tinted by `modulation` (colour and alpha, 255 being none). False, drawing
    // nothing, when `to` is not ARGB8888 or `source` does not lie inside `from`.
    static bool Blend(const Source& from, const SDL_Rect& source, SDL_Surface& to, SDL_Point at, SDL_Color modulation);
    // Blends `source` stretched over `target` (which lies inside `to`), taking each pixel's nearest
    // source pixel, with the very pixels SDL's scaled blit gives in the blend mode. False, drawing
    // nothing, when `to` is not ARGB8888 or either rectangle does not lie inside its pixels.
    static bool BlendScaled(const Source& from, const SDL_Rect& source, SDL_Surface& to, const SDL_Rect& target,
                            SDL_Color modulation);
    // Blends the very pixels that a copy of `source` scaled to `target`'s size (each pixel the
    // source pixel nearest its centre, mirrored across x when asked) blended 1:1 at `target` gives,
    // without making the copy; `target` is cut to `to`. False, drawing nothing, as Blend.
    static bool BlendResampled(const Source& from, const SDL_Rect& source, SDL_Surface& to, const SDL_Rect& target,
                               bool mirrorX, SDL_Color modulation);
    // The source pixel, of `sourceLength`, nearest the centre of pixel `at` of `targetLength`.
    static int Nearest(int at, int sourceLength, int targetLength);
};

}  // namespace engine
