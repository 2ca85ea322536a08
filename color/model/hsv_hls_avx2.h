// 8-pixel loads and stores of 8-bit, 16-bit and float three- and
// four-element pixels as float lanes, and the row drivers that run a vector kernel over
// the whole 8-pixel blocks of each row and the per-pixel form over the rest.
#pragma once

#include "color/model/model.h"

#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace cc {

#if defined(__AVX2__)

struct V3 {
    __m256 c0, c1, c2;
};

// Byte selectors within each 128-bit lane (0x80 clears the byte).
struct Sel32 {
    alignas(32) int8_t b[32];
};
// Element c of 4 pixels of 3 bytes as 32-bit lanes: the low lane holds
// bytes 0..15 of 8 pixels, the high lane bytes 8..23.
constexpr Sel32 ownGather3(int c)
{
    Sel32 s{};
    for (int k = 0; k < 32; ++k) {
        const int lane = k / 16, px = (k % 16) / 4;
        s.b[k] = int8_t(k % 4 == 0 ? lane * 4 + 3 * px + c : 0x80);
    }
    return s;
}
// 4 pixels of 4 bytes packed into the first 12 bytes of each lane.
constexpr Sel32 ownPack3()
{
    Sel32 s{};
    for (int k = 0; k < 32; ++k) {
        const int j = k % 16;
        s.b[k] = int8_t(j < 12 ? 4 * (j / 3) + j % 3 : 0x80);
    }
    return s;
}
inline __m256i ownSel(const Sel32& s)
{
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(s.b));
}

template <int kCh>
inline V3 ownLoad8u(const uint8_t* p)
{
    if constexpr (kCh == 3) {
        static constexpr Sel32 kSel[3] = {ownGather3(0), ownGather3(1), ownGather3(2)};
        const __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)), 1);
        return {_mm256_cvtepi32_ps(_mm256_shuffle_epi8(v, ownSel(kSel[0]))), _mm256_cvtepi32_ps(_mm256_shuffle_epi8(v, ownSel(kSel[1]))),
                _mm256_cvtepi32_ps(_mm256_shuffle_epi8(v, ownSel(kSel[2])))};
    } else {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i m = _mm256_set1_epi32(0xff);
        return {_mm256_cvtepi32_ps(_mm256_and_si256(v, m)), _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(v, 8), m)),
                _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(v, 16), m))};
    }
}

// Stores 32-bit lanes of 0..255; a four-element pixel keeps its fourth
// byte (kZeroFourth: writes it as 0).
template <int kCh, bool kZeroFourth = false>
inline void ownStore8uLanes(uint8_t* p, __m256i a, __m256i b, __m256i c)
{
    __m256i v = _mm256_or_si256(_mm256_or_si256(a, _mm256_slli_epi32(b, 8)), _mm256_slli_epi32(c, 16));
    if constexpr (kCh == 3) {
        static constexpr Sel32 kPack = ownPack3();
        v = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, ownSel(kPack)), _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(v));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 16), _mm256_extracti128_si256(v, 1));
    } else {
        if constexpr (!kZeroFourth) {
            const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            v = _mm256_or_si256(v, _mm256_and_si256(old, _mm256_set1_epi32(int32_t(0xff000000u))));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
    }
}

// Stores lanes holding whole numbers in 0..255, as ownStore8uLanes.
template <int kCh, bool kZeroFourth = false>
inline void ownStore8u(uint8_t* p, const V3& o)
{
    ownStore8uLanes<kCh, kZeroFourth>(p, _mm256_cvttps_epi32(o.c0), _mm256_cvttps_epi32(o.c1), _mm256_cvttps_epi32(o.c2));
}

// Three vectors of 8 pixels of 3 floats in memory order as 8-lane
// channels: each channel takes its lanes from the three vectors by position
// (blends), then puts its pixels in order.
inline V3 ownSplit3(__m256 a, __m256 b, __m256 c)
{
    const __m256 r = _mm256_blend_ps(_mm256_blend_ps(a, b, 0x92), c, 0x24);
    const __m256 g = _mm256_blend_ps(_mm256_blend_ps(a, b, 0x24), c, 0x49);
    const __m256 bl = _mm256_blend_ps(_mm256_blend_ps(a, b, 0x49), c, 0x92);
    return {_mm256_permutevar8x32_ps(r, _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5)),
            _mm256_permutevar8x32_ps(g, _mm256_setr_epi32(1, 4, 7, 2, 5, 0, 3, 6)),
            _mm256_permutevar8x32_ps(bl, _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7))};
}
// The inverse of ownSplit3: the three vectors in memory order into m.
inline void ownJoin3(const V3& o, __m256 (&m)[3])
{
    const __m256 r = _mm256_permutevar8x32_ps(o.c0, _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5));
    const __m256 g = _mm256_permutevar8x32_ps(o.c1, _mm256_setr_epi32(5, 0, 3, 6, 1, 4, 7, 2));
    const __m256 b = _mm256_permutevar8x32_ps(o.c2, _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7));
    m[0] = _mm256_blend_ps(_mm256_blend_ps(r, g, 0x92), b, 0x24);
    m[1] = _mm256_blend_ps(_mm256_blend_ps(r, g, 0x24), b, 0x49);
    m[2] = _mm256_blend_ps(_mm256_blend_ps(r, g, 0x49), b, 0x92);
}
// Vectors k = 0..3 holding pixels k and k + 4 of 4 floats in their two
// lanes as 8-lane channels: a 4 x 4 transpose in each lane.
inline V3 ownSplit4(__m256 m0, __m256 m1, __m256 m2, __m256 m3)
{
    const __m256 t0 = _mm256_unpacklo_ps(m0, m1), t1 = _mm256_unpackhi_ps(m0, m1);
    const __m256 t2 = _mm256_unpacklo_ps(m2, m3), t3 = _mm256_unpackhi_ps(m2, m3);
    return {_mm256_shuffle_ps(t0, t2, 0x44), _mm256_shuffle_ps(t0, t2, 0xee), _mm256_shuffle_ps(t1, t3, 0x44)};
}
// The inverse of ownSplit4 (element 3 of each pixel undefined).
inline void ownJoin4(const V3& o, __m256 (&m)[4])
{
    const __m256 t0 = _mm256_unpacklo_ps(o.c0, o.c1), t1 = _mm256_unpackhi_ps(o.c0, o.c1);
    const __m256 t2 = _mm256_unpacklo_ps(o.c2, o.c2), t3 = _mm256_unpackhi_ps(o.c2, o.c2);
    m[0] = _mm256_shuffle_ps(t0, t2, 0x44);
    m[1] = _mm256_shuffle_ps(t0, t2, 0xee);
    m[2] = _mm256_shuffle_ps(t1, t3, 0x44);
    m[3] = _mm256_shuffle_ps(t1, t3, 0xee);
}

// 8 pixels of 3 or 4 floats as 8-lane channels.
template <int kCh>
inline V3 ownLoad32f(const float* p)
{
    if constexpr (kCh == 3) {
        return ownSplit3(_mm256_loadu_ps(p), _mm256_loadu_ps(p + 8), _mm256_loadu_ps(p + 16));
    } else {
        // Pixels k and k + 4 in the two lanes.
        auto two = [p](int k) { return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(p + 4 * k)), _mm_loadu_ps(p + 4 * k + 16), 1); };
        return ownSplit4(two(0), two(1), two(2), two(3));
    }
}

// The inverse of ownLoad32f; a four-element pixel keeps its fourth element.
template <int kCh>
inline void ownStore32f(float* p, const V3& o)
{
    if constexpr (kCh == 3) {
        __m256 m[3];
        ownJoin3(o, m);
        for (int k = 0; k < 3; ++k)
            _mm256_storeu_ps(p + 8 * k, m[k]);
    } else {
        __m256 m[4];
        ownJoin4(o, m);
        for (int k = 0; k < 4; ++k) {
            const __m128 lo = _mm_blend_ps(_mm256_castps256_ps128(m[k]), _mm_loadu_ps(p + 4 * k), 0x8);
            const __m128 hi = _mm_blend_ps(_mm256_extractf128_ps(m[k], 1), _mm_loadu_ps(p + 4 * k + 16), 0x8);
            _mm_storeu_ps(p + 4 * k, lo);
            _mm_storeu_ps(p + 4 * k + 16, hi);
        }
    }
}

// 8 pixels of 3 or 4 16-bit elements (T uint16_t or int16_t) as float
// lanes of their values.
template <int kCh, class T>
inline V3 ownLoad16(const T* p)
{
    static_assert(sizeof(T) == 2);
    auto widen = [](__m128i v) {
        return _mm256_cvtepi32_ps(std::is_signed_v<T> ? _mm256_cvtepi16_epi32(v) : _mm256_cvtepu16_epi32(v));
    };
    if constexpr (kCh == 3) {
        auto ld = [p](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8 * k)); };
        return ownSplit3(widen(ld(0)), widen(ld(1)), widen(ld(2)));
    } else {
        auto two = [&](int k) {
            const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 4 * k));
            return widen(_mm_unpacklo_epi64(lo, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 4 * k + 16))));
        };
        return ownSplit4(two(0), two(1), two(2), two(3));
    }
}

// Stores lanes holding whole numbers of T's range; a four-element pixel
// keeps its fourth element.
template <int kCh, class T>
inline void ownStore16(T* p, const V3& o)
{
    static_assert(sizeof(T) == 2);
    auto pack = [](__m256 a, __m256 b) { // a's elements, then b's
        const __m256i ia = _mm256_cvttps_epi32(a), ib = _mm256_cvttps_epi32(b);
        const __m256i v = std::is_signed_v<T> ? _mm256_packs_epi32(ia, ib) : _mm256_packus_epi32(ia, ib);
        return _mm256_permute4x64_epi64(v, 0xd8);
    };
    if constexpr (kCh == 3) {
        __m256 m[3];
        ownJoin3(o, m);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), pack(m[0], m[1]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), _mm256_castsi256_si128(pack(m[2], m[2])));
    } else {
        __m256 m[4];
        ownJoin4(o, m);
        for (int k = 0; k < 4; ++k) {
            // Pixel k in the low 64 bits, pixel k + 4 in the high.
            const __m256i iv = _mm256_cvttps_epi32(m[k]);
            const __m128i a = _mm256_castsi256_si128(iv), b = _mm256_extracti128_si256(iv, 1);
            const __m128i v = std::is_signed_v<T> ? _mm_packs_epi32(a, b) : _mm_packus_epi32(a, b);
            T* lo = p + 4 * k;
            T* hi = p + 4 * k + 16;
            const __m128i old = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lo)),
                                                   _mm_loadl_epi64(reinterpret_cast<const __m128i*>(hi)));
            const __m128i w = _mm_blend_epi16(v, old, 0x88);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(lo), w);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(hi), _mm_unpackhi_epi64(w, w));
        }
    }
}

#endif

// Checks the arguments, then runs `rowKernel(src, dst, n)` over the first
// 8 * floor(width / 8) pixels of every row (with 256-bit vectors) and
// `rest(src, dst, roi)` over the region that remains (all of it elsewhere).
template <class T, int kCh, class RowKernel, class Rest>
StatusCode ownccModelRows(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, const RowKernel& rowKernel,
                          const Rest& rest)
{
    if (StatusCode s = ownCheckModel(pSrc, pDst, roi))
        return s;
    int64_t bulk = 0;
#if defined(__AVX2__)
    bulk = roi.width & ~int64_t(7);
    const int64_t ss = srcStep, ds = dstStep;
    if (bulk > 0)
        for (int64_t y = 0; y < roi.height; ++y)
            rowKernel(ownRowPtr(pSrc, ss, y), ownRowPtr(pDst, ds, y), bulk);
#else
    (void)rowKernel, (void)srcStep, (void)dstStep;
#endif
    if (bulk == roi.width)
        return StatusOk;
    return rest(pSrc + bulk * kCh, pDst + bulk * kCh, RoiSize{int32_t(roi.width - bulk), roi.height});
}

// The same for 8-bit pixels whose remainder goes through the per-pixel `form`.
template <int kCh, Alpha kA, class RowKernel, class Form>
StatusCode ownccModel8(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi, const RowKernel& rowKernel,
                       const Form& form)
{
    return ownccModelRows<uint8_t, kCh>(pSrc, srcStep, pDst, dstStep, roi, rowKernel, [&](const uint8_t* s, uint8_t* d, RoiSize r) {
        return ownccModel<uint8_t, kCh, kA>(s, srcStep, d, dstStep, r, form);
    });
}

} // namespace cc
