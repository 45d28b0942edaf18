#include "engine/render/SurfaceFill.h"

#include <cstdint>

namespace engine {
namespace {

// t / 255 for t up to 255 * 255, without a division.
inline unsigned DivideBy255(unsigned t) {
    return (t + 1 + (t >> 8)) >> 8;
}

}  // namespace

bool SurfaceFill::Blend(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color colour) {
    if (surface.format == nullptr || surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > surface.w ||
        rect.y + rect.h > surface.h) {
        return true;
    }
    const unsigned alpha = colour.a;
    const unsigned keep = 255u - alpha;
    // The colour premultiplied by its alpha; what is kept of a channel plus this never passes 255,
    // so the four channels add as one word without carries.
    const Uint32 add = (alpha << 24) | ((colour.r * alpha / 255u) << 16) | ((colour.g * alpha / 255u) << 8) |
                       (colour.b * alpha / 255u);
    const bool mustLock = SDL_MUSTLOCK(&surface);
    if (mustLock && SDL_LockSurface(&surface) != 0) return false;
    // Locals, so that the compiler knows the writes through bytes change none of them.
    const int left = rect.x, top = rect.y, width = rect.w, height = rect.h, pitch = surface.pitch;
    auto* pixels = static_cast<Uint8*>(surface.pixels);
    for (int y = top; y < top + height; ++y) {
        Uint8* bytes = pixels + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(left) * 4;
        for (int i = 0; i < width * 4; ++i) bytes[i] = static_cast<Uint8>(DivideBy255(bytes[i] * keep));
        auto* row = reinterpret_cast<Uint32*>(bytes);
        for (int x = 0; x < width; ++x) row[x] += add;
    }
    if (mustLock) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace engine
