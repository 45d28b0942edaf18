#pragma once

// Fills of a rectangle straight into a 32-bit surface in the renderer's pixel format, giving the
// very pixels SDL's software renderer gives for a filled rectangle in the blend mode, in a loop
// the compiler can run several pixels at a time (SDL's own blends one pixel at a time: a
// translucent dim over the whole screen cost it 2.7 ms at 1280x720).

#include <SDL.h>

namespace engine {

class SurfaceFill {
public:
    // Blends `colour` over the rectangle, which must lie inside the surface. False, drawing
    // nothing, when the surface is not 32 bits a pixel with alpha on top (ARGB8888).
    static bool Blend(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color colour);
};

}  // namespace engine
