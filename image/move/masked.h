// The masked row engine of the masked copies and the masked fills: a run of
// pixels of P bytes, a mask byte a pixel (nonzero selects), the selected
// pixels taken from a source (an image row or a repeated pixel pattern).
//
// Runs go in blocks of 32 pixels (32 mask bytes, P destination vectors of 32
// bytes). A block whose mask is all zero costs one test and no destination
// traffic; an all-selected block is stored without reading the destination.
// Otherwise each destination vector is treated by the pixels it overlaps:
//
//   Blend     mixed vectors are read, blended with the source under the
//             mask expanded to bytes, and written back whole (unselected
//             bytes with the values just read);
//   Selected  only the selected pixels are written (whole vectors where all
//             the pixels they hold are selected, single pixels otherwise).
//
// The last block of a run of 32 or more pixels ends at the run's end and
// shares pixels with the one before it (they get the same bytes again);
// shorter runs go through exact-length tail loads and stores. Nothing
// outside the run is read or written.
#pragma once

#if defined(__AVX2__)

#include "image/move/tail.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <utility>

enum class MaskedStore { Blend, Selected };

namespace ownmask {

using u8 = uint8_t;

// Byte b of destination vector J of a block lies in pixel (32 J + b) / P; the
// pixels of one vector span at most 16 consecutive mask bytes from
// base(J) = 32 J / P on (P of 2 or more).
template <int P, int J>
struct Expand {
    static constexpr int base = 32 * J / P;
    struct Table {
        alignas(32) int8_t idx[32];
    };
    static constexpr Table table()
    {
        Table t{};
        for (int b = 0; b < 32; ++b)
            t.idx[b] = int8_t((32 * J + b) / P - base);
        return t;
    }
    static constexpr Table kTable = table();
};

// The selection (0x00 or 0xFF a pixel, 32 pixels) expanded to the bytes of
// destination vector J.
template <int P, int J>
inline __m256i expand(__m256i sel)
{
    if constexpr (P == 1) {
        return sel;
    } else {
        constexpr int b0 = Expand<P, J>::base;
        const __m128i lo = _mm256_castsi256_si128(sel);
        const __m128i hi = _mm256_extracti128_si256(sel, 1);
        __m128i w;
        if constexpr (b0 == 0)
            w = lo;
        else if constexpr (b0 < 16)
            w = _mm_alignr_epi8(hi, lo, b0);
        else if constexpr (b0 == 16)
            w = hi;
        else
            w = _mm_srli_si128(hi, b0 - 16);
        const __m256i idx = _mm256_load_si256(reinterpret_cast<const __m256i*>(Expand<P, J>::kTable.idx));
        return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(w), idx);
    }
}

template <int N, class F>
inline void unrolled(F&& f)
{
    [&]<int... J>(std::integer_sequence<int, J...>) { (f(std::integral_constant<int, J>()), ...); }
    (std::make_integer_sequence<int, N>());
}

inline __m256i ld(const u8* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
inline void st(u8* p, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// Stores the P bytes of one pixel.
template <int P>
inline void storePixel(u8* d, const u8* s)
{
    if constexpr (P == 12) {
        uint64_t a;
        uint32_t b;
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + 8, 4);
        std::memcpy(d, &a, 8);
        std::memcpy(d + 8, &b, 4);
    } else {
        u8 t[P];
        std::memcpy(t, s, P);
        std::memcpy(d, t, P);
    }
}

} // namespace ownmask

// An image row as the source: pixel i at s + i P. vec(o, j) is vector j of
// the block whose first pixel starts o bytes into the run.
struct MaskedRowSource {
    const uint8_t* s;
    __m256i vec(int64_t o, int j) const { return ownmask::ld(s + o + 32 * j); }
    __m256i tail(int64_t o, int j, int32_t n) const { return ownLoadTail32(s + o + 32 * j, n); }
    const uint8_t* pixel(int64_t i, int p) const { return s + i * p; }
};

// One pixel value repeated: vector J of every block is the same, since
// blocks start on pixel boundaries.
template <int P>
struct MaskedPatternSource {
    alignas(32) uint8_t bytes[P + 32 + P];
    __m256i v[P];
    explicit MaskedPatternSource(const void* pixel)
    {
        for (int i = 0; i < P + 32 + P; i += P)
            std::memcpy(bytes + i, pixel, P);
        for (int j = 0; j < P; ++j)
            v[j] = ownmask::ld(bytes + (32 * j) % P);
    }
    __m256i vec(int64_t, int j) const { return v[j]; }
    __m256i tail(int64_t, int j, int32_t) const { return v[j]; }
    const uint8_t* pixel(int64_t, int) const { return bytes; }
};

namespace ownmask {

// One block of 32 pixels from pixel i of the run.
template <int P, MaskedStore M, class Src>
inline void block(const u8* mask, const Src& src, u8* d, int64_t i)
{
    const __m256i z = _mm256_cmpeq_epi8(ld(mask + i), _mm256_setzero_si256());
    const uint32_t bits = ~uint32_t(_mm256_movemask_epi8(z));
    if (bits == 0)
        return;
    const int64_t o = i * P;
    if (bits == 0xFFFFFFFFu) {
        unrolled<P>([&](auto j) { st(d + o + 32 * j, src.vec(o, j)); });
        return;
    }
    if constexpr (M == MaskedStore::Blend && P == 1) {
        // One vector: the block's tests above have settled it is mixed.
        st(d + o, _mm256_blendv_epi8(src.vec(o, 0), ld(d + o), z));
    } else if constexpr (M == MaskedStore::Blend) {
        const __m256i sel = _mm256_xor_si256(z, _mm256_set1_epi8(-1));
        unrolled<P>([&](auto j) {
            const __m256i e = expand<P, decltype(j)::value>(sel);
            if (_mm256_testz_si256(e, e))
                return;
            u8* q = d + o + 32 * j;
            const __m256i s = src.vec(o, j);
            if (_mm256_testc_si256(e, _mm256_set1_epi8(-1)))
                st(q, s);
            else
                st(q, _mm256_blendv_epi8(ld(q), s, e));
        });
    } else {
        // Groups of pixels that fill whole vectors: P = 8 (4 pixels, one
        // vector), 12 (8 pixels, three), 16 (2 pixels, one).
        constexpr int gp = P == 12 ? 8 : 32 / P;
        constexpr int gv = gp * P / 32;
        constexpr uint32_t full = (uint32_t(1) << gp) - 1;
        for (int g = 0; g < 32; g += gp) {
            const uint32_t gb = (bits >> g) & full;
            if (gb == 0)
                continue;
            const int64_t go = o + int64_t(g) * P;
            if (gb == full) {
                for (int j = 0; j < gv; ++j)
                    st(d + go + 32 * j, src.vec(o, g * P / 32 + j));
                continue;
            }
            for (uint32_t b = gb; b; b &= b - 1) {
                const int k = g + __builtin_ctz(b);
                storePixel<P>(d + (i + k) * P, src.pixel(i + k, P));
            }
        }
    }
}

// A run of n < 32 pixels from pixel i: exact-length loads and stores.
template <int P, MaskedStore M, class Src>
inline void shortRun(const u8* mask, const Src& src, u8* d, int64_t i, int32_t n)
{
    const __m256i z = _mm256_cmpeq_epi8(ownLoadTail32(mask + i, n), _mm256_setzero_si256());
    const uint32_t bits = ~uint32_t(_mm256_movemask_epi8(z)) & ((uint32_t(1) << n) - 1);
    if (bits == 0)
        return;
    const int64_t o = i * P;
    const int32_t bytes = n * P;
    if constexpr (M == MaskedStore::Blend) {
        const __m256i sel = _mm256_xor_si256(z, _mm256_set1_epi8(-1));
        unrolled<P>([&](auto j) {
            constexpr int32_t J = decltype(j)::value;
            if (32 * J >= bytes)
                return;
            const __m256i e = expand<P, J>(sel);
            if (_mm256_testz_si256(e, e))
                return;
            const int32_t len = bytes - 32 * J < 32 ? bytes - 32 * J : 32;
            u8* q = d + o + 32 * J;
            if (len == 32) {
                const __m256i s = src.vec(o, J);
                st(q, _mm256_testc_si256(e, _mm256_set1_epi8(-1)) ? s : _mm256_blendv_epi8(ld(q), s, e));
            } else {
                const __m256i s = src.tail(o, J, len);
                ownStoreTail32(q, _mm256_blendv_epi8(ownLoadTail32(q, len), s, e), len);
            }
        });
    } else {
        for (uint32_t b = bits; b; b &= b - 1) {
            const int k = __builtin_ctz(b);
            storePixel<P>(d + (i + k) * P, src.pixel(i + k, P));
        }
    }
}

// Pixels from a destination at a given offset mod 32 to the first 32-byte
// boundary that is also a pixel boundary; 0 when there is none.
template <int P>
struct HeadTable {
    struct Table {
        int8_t pixels[32];
    };
    static constexpr Table table()
    {
        Table t{};
        for (int mis = 0; mis < 32; ++mis) {
            t.pixels[mis] = 0;
            for (int h = 1; mis && h < 32; ++h)
                if ((mis + h * P) % 32 == 0) {
                    t.pixels[mis] = int8_t(h);
                    break;
                }
        }
        return t;
    }
    static constexpr Table kHead = table();
};

} // namespace ownmask

// A run of n pixels. The head up to the destination's first 32-byte
// boundary (where one is reachable at a pixel boundary) goes through the
// short-run path, so that the blocks write aligned vectors.
template <int P, MaskedStore M, class Src>
inline void ownMaskedRun(const uint8_t* mask, const Src& src, uint8_t* d, int64_t n)
{
    using namespace ownmask;
    if (n < 32) {
        shortRun<P, M>(mask, src, d, 0, int32_t(n));
        return;
    }
    int64_t i = 0;
    const int32_t head = HeadTable<P>::kHead.pixels[reinterpret_cast<uintptr_t>(d) & 31];
    if (head > 0 && n - head >= 32) {
        shortRun<P, M>(mask, src, d, 0, head);
        i = head;
    }
    for (; i + 32 <= n; i += 32)
        block<P, M>(mask, src, d, i);
    if (i < n)
        block<P, M>(mask, src, d, n - 32);
}

#endif // __AVX2__
