#pragma once

// The division by 255 that SDL's blends use, without a division, for one channel and for eight
// 16-bit lanes at a time.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixels {

// t / 255 for t up to 255 * 255.
inline unsigned DivideBy255(unsigned t) {
    return (t + 1 + (t >> 8)) >> 8;
}

#if defined(__SSE2__)
inline __m128i DivideBy255(__m128i t) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)), 8);
}
#endif

}  // namespace engine::pixels
