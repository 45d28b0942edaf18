/*
 * Alpha-blends 32-bit pixels with two arithmetics, one shifting by 8 and one dividing by 255,
 * since SDL's own paths round differently and the results must match them. Each public blend
 * checks its rectangles, then goes row by row: an SSE2 function does groups of four and returns
 * where it stopped, and a scalar function finishes the row by the same formula, so the two must
 * change together. Blend reads source rows directly; the stretching ones first work out which
 * source column and row each target pixel takes, then share BlendSampled. The target is locked
 * only around the pixel loops.
 */
#include "engine/render/SurfaceCopy.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/PixelArithmetic.h"

namespace engine {
namespace {

using pixels::DivideBy255;

// Without modulation SDL blends with shifts: each channel is s * a / 256 + d * (255 - a) / 256,
// the alpha channel's own source term being a * 255 / 256; alpha 0 keeps the pixel under it and
// alpha 255 replaces it.
inline Uint32 BlendPlain(Uint32 s, Uint32 d) {
    const unsigned a = s >> 24;
    // Both shortcuts are needed for exact results, not just speed: the shifts below would turn a
    // kept channel of 200 into 200 * 255 / 256 = 199.
    if (a == 0) return d;
    if (a == 255) return s;
    const unsigned keep = 255u - a;
    Uint32 out = (((a * 255u) >> 8) + (((d >> 24) * keep) >> 8)) << 24;
    // For a source channel of 200 with alpha 128 over 100: 200 * 128 / 256 = 100 plus 100 * 127 /
    // 256 = 49 gives 149. Each product is cut down before the sum, so adding first and shifting
    // once would give other pixels.
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned sc = (s >> shift) & 0xffu, dc = (d >> shift) & 0xffu;
        out |= (((sc * a) >> 8) + ((dc * keep) >> 8)) << shift;
    }
    return out;
}

// With modulation SDL tints the source, premultiplies it by its alpha and adds what is kept of
// the pixel under it, dividing by 255 each time.
inline Uint32 BlendTinted(Uint32 s, Uint32 d, const unsigned (&mod)[4]) {
    const unsigned a = DivideBy255((s >> 24) * mod[3]);
    const unsigned keep = 255u - a;
    Uint32 out = (a + DivideBy255((d >> 24) * keep)) << 24;
    for (int c = 0; c < 3; ++c) {  // red, green, blue: the higher bytes first
        // mod[] is in the order red, green, blue, alpha, while the pixel holds red at bit 16,
        // green at 8 and blue at 0.
        const int shift = 16 - c * 8;
        const unsigned sc = DivideBy255(DivideBy255(((s >> shift) & 0xffu) * mod[c]) * a);
        out |= (sc + DivideBy255(((d >> shift) & 0xffu) * keep)) << shift;
    }
    return out;
}

#if defined(__SSE2__)
// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i SpreadAlpha(__m128i pixels16) {
    // 0xff picks lane 3 for all four lanes of a half. An ARGB8888 pixel lies in memory as blue,
    // green, red, alpha, so lane 3 is its alpha.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, 0xff), 0xff);
}

// Four pixels at a time; returns how many were done.
int BlendPlainRow(const Uint32* src, Uint32* dst, int width) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i all255 = _mm_set1_epi16(255);
    // ORed into the spread alpha, this makes the alpha lane's factor 255 and leaves the colour
    // lanes' factor at the alpha, as in BlendPlain.
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i a = _mm_srli_epi32(s, 24);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        // All 16 mask bits set means that all four pixels are transparent. They still count as
        // done, since the loop moves x on.
        if (_mm_movemask_epi8(clear) == 0xffff) continue;
        const __m128i opaque = _mm_cmpeq_epi32(a, full);
        if (_mm_movemask_epi8(opaque) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        __m128i halves[2];
        for (int h = 0; h < 2; ++h) {
            const __m128i s16 = h == 0 ? _mm_unpacklo_epi8(s, zero) : _mm_unpackhi_epi8(s, zero);
            const __m128i d16 = h == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
            const __m128i a16 = SpreadAlpha(s16);
            // The largest product, 255 * 255 = 65025, fits an unsigned 16-bit lane, and the
            // logical shift reads it as unsigned.
            const __m128i put = _mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a16, alphaLanes)), 8);
            // XOR with 255 is 255 - alpha for values up to 255.
            const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_xor_si128(a16, all255)), 8);
            halves[h] = _mm_add_epi16(put, kept);
        }
        __m128i out = _mm_packus_epi16(halves[0], halves[1]);
        // In a mixed group the opaque and transparent pixels also went through the shifts, which
        // lose up to one step per channel; the masks put the exact source or target pixel back, as
        // BlendPlain's early returns do.
        out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
        out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), out);
    }
    // A width of 10 returns 8, and the caller's scalar loop does pixels 8 and 9.
    return x;
}

// Untinted, an opaque pixel comes out as it is: `untinted` stores runs of them straight.
int BlendTintedRow(const Uint32* src, Uint32* dst, int width, const unsigned (&mod)[4], bool untinted = false) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i all255 = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const auto m = [&](int c) { return static_cast<short>(mod[c]); };
    // _mm_set_epi16 takes the highest lane first, so this puts alpha in lane 3 and red, green and
    // blue in lanes 2, 1 and 0, matching the unpacked pixel.
    const __m128i tint = _mm_set_epi16(m(3), m(0), m(1), m(2), m(3), m(0), m(1), m(2));
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i a = _mm_srli_epi32(s, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
        // Under a tint even opaque pixels must be multiplied, so storing them straight depends on
        // the caller's word that mod is all 255.
        if (untinted && _mm_movemask_epi8(_mm_cmpeq_epi32(a, full)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        __m128i halves[2];
        for (int h = 0; h < 2; ++h) {
            const __m128i s16 = h == 0 ? _mm_unpacklo_epi8(s, zero) : _mm_unpackhi_epi8(s, zero);
            const __m128i d16 = h == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
            const __m128i tinted = DivideBy255(_mm_mullo_epi16(s16, tint));
            // The alpha is taken after the tint, so that modulation.a weighs on both the source's
            // share and what is kept of the target.
            const __m128i a16 = SpreadAlpha(tinted);
            const __m128i put = DivideBy255(_mm_mullo_epi16(tinted, _mm_or_si128(a16, alphaLanes)));
            const __m128i kept = DivideBy255(_mm_mullo_epi16(d16, _mm_xor_si128(a16, all255)));
            halves[h] = _mm_add_epi16(put, kept);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(halves[0], halves[1]));
    }
    return x;
}
#else
// Without SSE2 no pixel is done here, and the callers' scalar loops start at 0 and do the whole
// row.
int BlendPlainRow(const Uint32*, Uint32*, int) {
    return 0;
}
int BlendTintedRow(const Uint32*, Uint32*, int, const unsigned (&)[4], bool = false) {
    return 0;
}
#endif

// Edges may touch the far side, but an empty rectangle does not fit.
bool Fits(const SDL_Rect& rect, int width, int height) {
    return rect.x >= 0 && rect.y >= 0 && rect.w > 0 && rect.h > 0 && rect.x + rect.w <= width &&
           rect.y + rect.h <= height;
}

}  // namespace

bool SurfaceCopy::Blend(const Source& from, const SDL_Rect& source, SDL_Surface& to, SDL_Point at,
                        SDL_Color modulation) {
    if (to.format == nullptr || to.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    // SDL would cut such a source and stretch what is left over the target: not a 1:1 copy.
    if (from.pixels == nullptr || source.x < 0 || source.y < 0 || source.x + source.w > from.width ||
        source.y + source.h > from.height) {
        return false;
    }
    // Cut to the target.
    const int left = std::max(at.x, 0), top = std::max(at.y, 0);
    const int right = std::min(at.x + source.w, to.w), bottom = std::min(at.y + source.h, to.h);
    // Nothing to draw counts as success. This comes after the checks, so an unusable source is
    // reported even at alpha 0, and before the lock, so no return leaves the surface locked.
    if (left >= right || top >= bottom || modulation.a == 0) return true;
    const bool mustLock = SDL_MUSTLOCK(&to);
    if (mustLock && SDL_LockSurface(&to) != 0) return false;
    const int width = right - left;
    // What was cut off at the left and top is skipped in the source too: with at.x = -3 and
    // source.x = 10, left is 0 and reading starts at column 13.
    const int fromX = source.x + left - at.x, fromY = source.y + top - at.y;
    const bool tinted = modulation.r != 255 || modulation.g != 255 || modulation.b != 255 || modulation.a != 255;
    const unsigned mod[4] = {modulation.r, modulation.g, modulation.b, modulation.a};
    for (int y = top; y < bottom; ++y) {
        // The pitch counts bytes and may be more than width * 4, so the row is found through a
        // byte pointer; fromX then counts pixels.
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) +
                                                          static_cast<std::ptrdiff_t>(fromY + y - top) * from.pitch) +
                          fromX;
        auto* dst =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) + static_cast<std::ptrdiff_t>(y) * to.pitch) +
            left;
        // The two paths are not interchangeable: white at alpha 128 over black gives 127 with the
        // shifts and 128 with the divisions.
        if (tinted) {
            for (int x = BlendTintedRow(src, dst, width, mod); x < width; ++x)
                dst[x] = BlendTinted(src[x], dst[x], mod);
        } else {
            for (int x = BlendPlainRow(src, dst, width); x < width; ++x) dst[x] = BlendPlain(src[x], dst[x]);
        }
    }
    if (mustLock) SDL_UnlockSurface(&to);
    return true;
}

int SurfaceCopy::Nearest(int at, int sourceLength, int targetLength) {
    // Shrinking 10 pixels to 2 takes pixels 2 and 7 (2.5 and 7.5 cut down). The min keeps the
    // result on the last pixel at most; targetLength must be above 0.
    return std::min(sourceLength - 1, static_cast<int>((static_cast<double>(at) + 0.5) * sourceLength / targetLength));
}

namespace {

// Bounds the column tables that the callers of BlendSampled keep on the stack, 16 KB each. Height
// needs no bound, as rows are worked out one at a time.
constexpr int WidestTarget = 4096;

// Blends into `seen` (inside `to`) the source pixel `columns[x - seen.x]` of row `rowOf(y)`, with
// SDL's scaled arithmetic or that of a 1:1 copy.
template <typename RowOf>
bool BlendSampled(const SurfaceCopy::Source& from, SDL_Surface& to, const SDL_Rect& seen, const int* columns,
                  const RowOf& rowOf, bool likeScaled, SDL_Color modulation) {
    // Nothing below checks bounds: `columns` must hold seen.w entries, and both they and rowOf
    // must give positions inside the source.
    const bool mustLock = SDL_MUSTLOCK(&to);
    if (mustLock && SDL_LockSurface(&to) != 0) return false;
    const unsigned mod[4] = {modulation.r, modulation.g, modulation.b, modulation.a};
    const bool untinted = modulation.r == 255 && modulation.g == 255 && modulation.b == 255 && modulation.a == 255;
    // A multiple of four, so only a row's last chunk can leave pixels to the scalar loop.
    constexpr int Chunk = 256;
    Uint32 gathered[Chunk];
    for (int y = seen.y; y < seen.y + seen.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) +
                                                          static_cast<std::ptrdiff_t>(rowOf(y)) * from.pitch);
        auto* dst =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) + static_cast<std::ptrdiff_t>(y) * to.pitch) +
            seen.x;
        for (int x0 = 0; x0 < seen.w; x0 += Chunk) {
            const int count = std::min(Chunk, seen.w - x0);
            // The row functions load four neighbouring pixels at once, but the sampled ones may
            // lie apart or repeat, so they are first lined up here.
            for (int i = 0; i < count; ++i) gathered[i] = row[columns[x0 + i]];
            Uint32* out = dst + x0;
            // SDL's scaled path divides by 255 even without modulation, so likeScaled alone picks
            // the tinted arithmetic; `untinted` still lets opaque runs be stored straight.
            if (likeScaled || !untinted) {
                for (int x = BlendTintedRow(gathered, out, count, mod, untinted); x < count; ++x)
                    out[x] = BlendTinted(gathered[x], out[x], mod);
            } else {
                for (int x = BlendPlainRow(gathered, out, count); x < count; ++x)
                    out[x] = BlendPlain(gathered[x], out[x]);
            }
        }
    }
    if (mustLock) SDL_UnlockSurface(&to);
    return true;
}

// Sides stop at 0xffff because BlendScaled shifts them left by 16 and keeps the step in 32 bits.
bool Usable(const SurfaceCopy::Source& from, const SDL_Rect& source, const SDL_Surface& to) {
    return to.format != nullptr && to.format->format == SDL_PIXELFORMAT_ARGB8888 && from.pixels != nullptr &&
           Fits(source, from.width, from.height) && source.w <= 0xffff && source.h <= 0xffff;
}

}  // namespace

bool SurfaceCopy::BlendScaled(const Source& from, const SDL_Rect& source, SDL_Surface& to, const SDL_Rect& target,
                              SDL_Color modulation) {
    // A target reaching over the edge is refused here, not cut as in the other two blends.
    if (!Usable(from, source, to) || !Fits(target, to.w, to.h) || target.w > WidestTarget) return false;
    if (modulation.a == 0) return true;
    // SDL's nearest sampling: 16.16 steps, starting half a step in.
    const auto step = [](int from, int to) {
        return static_cast<Uint32>((static_cast<std::uint64_t>(from) << 16) / static_cast<std::uint64_t>(to));
    };
    const Uint32 stepX = step(source.w, target.w), stepY = step(source.h, target.h);
    int columns[WidestTarget];
    // From 2 pixels to 3 the step is 43690 and the positions are 21845, 65535 and 109225, giving
    // columns 0, 0, 1. Nearest would give 0, 1, 1, so it cannot replace this. The last position
    // stays below source.w << 16, so no column passes the source's edge.
    Uint32 atX = stepX / 2;
    for (int x = 0; x < target.w; ++x, atX += stepX) columns[x] = source.x + static_cast<int>(atX >> 16);
    const auto rowOf = [&](int y) {
        return source.y + static_cast<int>((stepY / 2 + static_cast<Uint32>(y - target.y) * stepY) >> 16);
    };
    return BlendSampled(from, to, target, columns, rowOf, true, modulation);
}

bool SurfaceCopy::BlendResampled(const Source& from, const SDL_Rect& source, SDL_Surface& to, const SDL_Rect& target,
                                 bool mirrorX, SDL_Color modulation) {
    if (!Usable(from, source, to) || target.w <= 0 || target.h <= 0) return false;
    const int left = std::max(target.x, 0), top = std::max(target.y, 0);
    const int right = std::min(target.x + target.w, to.w), bottom = std::min(target.y + target.h, to.h);
    // The limit applies to the visible part only: a wider target is fine as long as no more than
    // this is left after the cut.
    if (right - left > WidestTarget) return false;
    if (left >= right || top >= bottom || modulation.a == 0) return true;
    int columns[WidestTarget];
    for (int x = left; x < right; ++x) {
        // Counted from the whole target's edge, not the cut one, so cutting does not shift the
        // picture: 4 pixels wide at target.x = -1 and mirrored, x = 0 is pixel 4 - 1 - 1 = 2.
        const int at = mirrorX ? target.w - 1 - (x - target.x) : x - target.x;
        columns[x - left] = source.x + Nearest(at, source.w, target.w);
    }
    const auto rowOf = [&](int y) { return source.y + Nearest(y - target.y, source.h, target.h); };
    // likeScaled is false because the stretched copy this stands for would be blended 1:1, with
    // shifts when there is no modulation.
    return BlendSampled(from, to, {left, top, right - left, bottom - top}, columns, rowOf, false, modulation);
}

}  // namespace engine
