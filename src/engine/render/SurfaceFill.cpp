#include "engine/render/SurfaceFill.h"

#include <cstdint>

#include "engine/render/PixelArithmetic.h"

namespace engine {
namespace {

using pixels::DivideBy255;

// Four pixels at a time: what is kept of each channel, then the colour added as one word.
// Returns how many pixels were done.
int BlendRow(Uint32* row, int width, unsigned keep, Uint32 add) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keeps = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i adds = _mm_set1_epi32(static_cast<int>(add));
    const auto scale = [&](__m128i d16) { return DivideBy255(_mm_mullo_epi16(d16, keeps)); };
    for (; x + 4 <= width; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i kept = _mm_packus_epi16(scale(_mm_unpacklo_epi8(d, zero)), scale(_mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_add_epi32(kept, adds));
    }
#endif
    return x;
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
        auto* row = reinterpret_cast<Uint32*>(bytes);
        const int done = BlendRow(row, width, keep, add);
        for (int i = done * 4; i < width * 4; ++i) bytes[i] = static_cast<Uint8>(DivideBy255(bytes[i] * keep));
        for (int x = done; x < width; ++x) row[x] += add;
    }
    if (mustLock) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace engine
