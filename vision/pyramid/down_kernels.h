// Layer-down stages as templates over element type, buffer type and channel
// count; each down_<type>.cpp instantiates the ones of its type.
//
// Integer layers: the horizontal pass keeps int32 sums shifted right (8 for
// bytes, 10 for 16-bit samples); the vertical pass forms the single-precision
// sums of the kernel length's own order for the whole groups of eight from
// the row start and integer sums (halves up) for the rest, so that vector
// and scalar code give the same bits. Float layers filter in single
// precision with fused multiply-adds in the documented orders.
#pragma once

#include "vision/pyramid/pyramid.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace pyrk {

inline int64_t refl(int64_t i, int64_t n) { return i < 0 ? -i : (i >= n ? 2 * (n - 1) - i : i); }

// Saturating conversions of a rounded float; the rounding is the caller's
// current mode.
inline int16_t satRound16(float x)
{
    x = std::min(std::max(x, -32768.0f), 32767.0f);
    return int16_t(std::nearbyint(x));
}
inline int32_t satRound32(float x)
{
    if (x >= 2147483648.0f)
        return INT32_MAX;
    if (x < -2147483648.0f)
        return INT32_MIN;
    return int32_t(std::nearbyint(x));
}
template <class B>
inline B satRound(float x)
{
    if constexpr (sizeof(B) == 2)
        return satRound16(x);
    else
        return satRound32(x);
}
template <class B>
inline B satInt(int64_t v)
{
    if constexpr (sizeof(B) == 2)
        return int16_t(std::min<int64_t>(std::max<int64_t>(v, -32768), 32767));
    else
        return int32_t(std::min<int64_t>(std::max<int64_t>(v, INT32_MIN), INT32_MAX));
}
// A whole float as int64 (saturated far outside any reachable sum).
inline int64_t wholeToInt(float v)
{
    if (v >= 9.2e18f)
        return INT64_MAX / 4;
    if (v <= -9.2e18f)
        return INT64_MIN / 4;
    return int64_t(v);
}

// A filtered sample (three fraction bits for integers) as a pixel.
template <class T, class B>
inline T conv(B v)
{
    if constexpr (std::is_floating_point_v<T>) {
        return v;
    } else {
        constexpr int32_t top = sizeof(T) == 1 ? 255 : 65535;
        // v + 4 cannot wrap for int16 samples; int32 samples near the top
        // saturate anyway.
        const int32_t q = sizeof(B) == 2 ? (int32_t(v) + 4) >> 3 : int32_t((int64_t(v) + 4) >> 3);
        return T(std::min(std::max(q, 0), top));
    }
}

// ---- Integer layers ----------------------------------------------------------

// One source row into a filtered row: taps c[0..r] centre first.
template <class T, int Ch>
void hInt(const T* __restrict s, int32_t* __restrict h, int64_t w, const int16_t* c, int r, int shift)
{
    auto edge = [&](int64_t x) {
        for (int ch = 0; ch < Ch; ++ch) {
            uint32_t acc = uint32_t(int32_t(c[0])) * uint32_t(s[x * Ch + ch]);
            for (int j = 1; j <= r; ++j)
                acc += uint32_t(int32_t(c[8 * j])) *
                       (uint32_t(s[refl(x - j, w) * Ch + ch]) + uint32_t(s[refl(x + j, w) * Ch + ch]));
            h[x * Ch + ch] = int32_t(acc) >> shift;
        }
    };
    const int64_t xl = std::min<int64_t>(r, w);
    const int64_t xr = std::max<int64_t>(w - r, xl);
    for (int64_t x = 0; x < xl; ++x)
        edge(x);
    for (int64_t x = xr; x < w; ++x)
        edge(x);
    const int64_t e0 = xl * Ch, e1 = xr * Ch;
    if (r == 1 || r == 2) {
        // Short kernels in one pass over the row.
        const int32_t k0 = c[0], k1 = c[8], k2 = r == 2 ? c[16] : 0;
        constexpr int64_t d = Ch;
        if constexpr (sizeof(T) == 1) {
            // Byte pairs fit 16 bits: widening 16-bit products, exact.
            const int16_t a0 = int16_t(k0), a1 = int16_t(k1), a2 = int16_t(k2);
            for (int64_t e = e0; e < e1; ++e) {
                int32_t v = int32_t(a0) * int32_t(int16_t(s[e])) + int32_t(a1) * int32_t(int16_t(s[e - d] + s[e + d]));
                if (r == 2)
                    v += int32_t(a2) * int32_t(int16_t(s[e - 2 * d] + s[e + 2 * d]));
                h[e] = v >> shift;
            }
        } else if (r == 1) {
            for (int64_t e = e0; e < e1; ++e)
                h[e] = int32_t(uint32_t(k0) * uint32_t(s[e]) + uint32_t(k1) * (uint32_t(s[e - d]) + uint32_t(s[e + d]))) >>
                       shift;
        } else {
            for (int64_t e = e0; e < e1; ++e)
                h[e] = int32_t(uint32_t(k0) * uint32_t(s[e]) + uint32_t(k1) * (uint32_t(s[e - d]) + uint32_t(s[e + d])) +
                               uint32_t(k2) * (uint32_t(s[e - 2 * d]) + uint32_t(s[e + 2 * d]))) >>
                       shift;
        }
        return;
    }
    uint32_t* __restrict u = reinterpret_cast<uint32_t*>(h);
    const uint32_t c0 = uint32_t(int32_t(c[0]));
    if constexpr (sizeof(T) == 1) {
        for (int64_t e = e0; e < e1; ++e)
            u[e] = uint32_t(int32_t(c[0]) * int32_t(int16_t(s[e])));
    } else {
        for (int64_t e = e0; e < e1; ++e)
            u[e] = c0 * uint32_t(s[e]);
    }
    for (int j = 1; j <= r; ++j) {
        const int64_t d = int64_t(j) * Ch;
        if constexpr (sizeof(T) == 1) {
            // Byte pairs fit 16 bits: a widening 16-bit multiply.
            const int16_t cj = c[8 * j];
            for (int64_t e = e0; e < e1; ++e)
                u[e] += uint32_t(int32_t(cj) * int32_t(int16_t(s[e - d] + s[e + d])));
        } else {
            const uint32_t cj = uint32_t(int32_t(c[8 * j]));
            for (int64_t e = e0; e < e1; ++e)
                u[e] += cj * (uint32_t(s[e - d]) + uint32_t(s[e + d]));
        }
    }
    for (int64_t e = e0; e < e1; ++e)
        h[e] = int32_t(u[e]) >> shift;
}

// One output row from the window's filtered rows rows[0..2r]. Mode 3 and 5
// are the short kernels' orders (outermost pair first, centre last); mode 0
// the any-length order (centre first, pairs outward) with an exact integer
// tail.
template <class B, int Mode>
void vInt(int32_t* const* rows, B* __restrict out, int64_t n, const int16_t* c, const float* cf, int r, int fracBits,
          float scale)
{
    const int64_t n8 = n & ~int64_t(7);
    const int32_t* mid = rows[r];
    auto single = [&](int64_t e) -> float {
        if constexpr (Mode == 3) {
            const float p = float(int32_t(uint32_t(rows[0][e]) + uint32_t(rows[2][e]))) * cf[4];
            return std::fma(cf[0], float(mid[e]), p);
        } else if constexpr (Mode == 5) {
            const float p = float(int32_t(uint32_t(rows[0][e]) + uint32_t(rows[4][e]))) * cf[8];
            const float q = std::fma(cf[4], float(int32_t(uint32_t(rows[1][e]) + uint32_t(rows[3][e]))), p);
            return std::fma(cf[0], float(mid[e]), q);
        } else {
            float a = cf[0] * float(mid[e]);
            for (int j = 1; j <= r; ++j)
                a = std::fma(cf[4 * j], float(int32_t(uint32_t(rows[r - j][e]) + uint32_t(rows[r + j][e]))), a);
            return a;
        }
    };
    int64_t e0 = 0;
#if defined(__AVX2__)
    {
        // The same single-precision steps on eight elements; conversions in
        // the current rounding mode, saturated as the scalar form does.
        auto ld = [](const int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); };
        auto pairF = [&](const int32_t* a, const int32_t* b, int64_t e) {
            return _mm256_cvtepi32_ps(_mm256_add_epi32(ld(a + e), ld(b + e)));
        };
        const __m256 vs = _mm256_set1_ps(scale);
        for (; e0 + 8 <= n8; e0 += 8) {
            __m256 v;
            const __m256 m = _mm256_cvtepi32_ps(ld(mid + e0));
            if constexpr (Mode == 3) {
                const __m256 p = _mm256_mul_ps(pairF(rows[0], rows[2], e0), _mm256_set1_ps(cf[4]));
                v = _mm256_fmadd_ps(_mm256_set1_ps(cf[0]), m, p);
            } else if constexpr (Mode == 5) {
                const __m256 p = _mm256_mul_ps(pairF(rows[0], rows[4], e0), _mm256_set1_ps(cf[8]));
                const __m256 q = _mm256_fmadd_ps(_mm256_set1_ps(cf[4]), pairF(rows[1], rows[3], e0), p);
                v = _mm256_fmadd_ps(_mm256_set1_ps(cf[0]), m, q);
            } else {
                v = _mm256_mul_ps(_mm256_set1_ps(cf[0]), m);
                for (int j = 1; j <= r; ++j)
                    v = _mm256_fmadd_ps(_mm256_set1_ps(cf[4 * j]), pairF(rows[r - j], rows[r + j], e0), v);
            }
            v = _mm256_mul_ps(v, vs);
            if constexpr (sizeof(B) == 2) {
                v = _mm256_min_ps(_mm256_max_ps(v, _mm256_set1_ps(-32768.0f)), _mm256_set1_ps(32767.0f));
                const __m256i iv = _mm256_cvtps_epi32(v);
                const __m128i pk = _mm_packs_epi32(_mm256_castsi256_si128(iv), _mm256_extracti128_si256(iv, 1));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + e0), pk);
            } else {
                const __m256i iv = _mm256_cvtps_epi32(v);
                const __m256 big = _mm256_cmp_ps(v, _mm256_set1_ps(2147483648.0f), _CMP_GE_OQ);
                const __m256i res = _mm256_blendv_epi8(iv, _mm256_set1_epi32(INT32_MAX), _mm256_castps_si256(big));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + e0), res);
            }
        }
    }
#endif
    for (int64_t e = e0; e < n8; ++e) {
        const float v = single(e) * scale;
        out[e] = satRound<B>(v);
    }
    const int64_t bias = int64_t(1) << (fracBits - 1);
    for (int64_t e = n8; e < n; ++e) {
        if constexpr (Mode != 0) {
            out[e] = satInt<B>((wholeToInt(single(e)) + bias) >> fracBits);
        } else {
            uint32_t t = uint32_t(int32_t(c[0])) * uint32_t(mid[e]);
            for (int j = 1; j <= r; ++j)
                t += uint32_t(int32_t(c[8 * j])) * (uint32_t(rows[r - j][e]) + uint32_t(rows[r + j][e]));
            out[e] = satInt<B>((int64_t(int32_t(t)) + bias) >> fracBits);
        }
    }
}

// ---- Float layers ----------------------------------------------------------------

// One source row into a filtered row. g[0..r] centre first, f[0..2r] by
// position.
template <int Ch, int Mode>
void hFloat(const float* __restrict s, float* __restrict h, int64_t w, const float* g, const float* f, int r)
{
    auto folded = [&](int64_t x) {
        for (int ch = 0; ch < Ch; ++ch) {
            float a = g[0] * s[x * Ch + ch];
            for (int j = 1; j <= r; ++j)
                a = std::fma(g[4 * j], s[refl(x - j, w) * Ch + ch] + s[refl(x + j, w) * Ch + ch], a);
            h[x * Ch + ch] = a;
        }
    };
    const int64_t xl = std::min<int64_t>(r, w);
    const int64_t xr = std::max<int64_t>(w - r, xl);
    for (int64_t x = 0; x < xl; ++x)
        folded(x);
    for (int64_t x = xr; x < w; ++x)
        folded(x);
    const int64_t e0 = xl * Ch, e1 = xr * Ch;
    constexpr int64_t d = Ch;
    if constexpr (Mode == 3 && Ch == 1) {
        const float t0 = g[0], t1 = g[4];
        for (int64_t e = e0; e < e1; ++e)
            h[e] = std::fma(t1, s[e + 1], std::fma(t0, s[e], t1 * s[e - 1]));
    } else if constexpr (Mode == 3) {
        const float t0 = g[0], t1 = g[4];
        for (int64_t e = e0; e < e1; ++e)
            h[e] = std::fma(t1, s[e + d], std::fma(t1, s[e - d], t0 * s[e]));
    } else if constexpr (Mode == 5 && Ch == 1) {
        const float t0 = g[0], t1 = g[4], t2 = g[8];
        for (int64_t e = e0; e < e1; ++e) {
            float a = t2 * s[e - 2];
            a = std::fma(t1, s[e - 1], a);
            a = std::fma(t0, s[e], a);
            a = std::fma(t1, s[e + 1], a);
            h[e] = std::fma(t2, s[e + 2], a);
        }
    } else if constexpr (Mode == 5) {
        const float t0 = g[0], t1 = g[4], t2 = g[8];
        for (int64_t e = e0; e < e1; ++e) {
            float a = t1 * (s[e - d] + s[e + d]);
            a = std::fma(t2, s[e - 2 * d] + s[e + 2 * d], a);
            h[e] = std::fma(t0, s[e], a);
        }
    } else if constexpr (Ch == 1) {
        // Direct form, one pass a tap over the interior.
        for (int64_t e = e0; e < e1; ++e)
            h[e] = f[0] * s[e - r];
        for (int i = 1; i <= 2 * r; ++i) {
            const float fi = f[8 * i];
            const float* si = s - r + i;
            for (int64_t e = e0; e < e1; ++e)
                h[e] = std::fma(fi, si[e], h[e]);
        }
    } else {
        for (int64_t e = e0; e < e1; ++e)
            h[e] = g[0] * s[e];
        for (int j = 1; j <= r; ++j) {
            const float gj = g[4 * j];
            const int64_t dj = int64_t(j) * Ch;
            for (int64_t e = e0; e < e1; ++e)
                h[e] = std::fma(gj, s[e - dj] + s[e + dj], h[e]);
        }
    }
}

template <int Mode>
void vFloat(float* const* rows, float* __restrict out, int64_t n, const float* g, const float* f, int r)
{
    if constexpr (Mode == 3) {
        const float* a = rows[0];
        const float* b = rows[1];
        const float* d = rows[2];
        const float t0 = g[0], t1 = g[4];
        for (int64_t e = 0; e < n; ++e)
            out[e] = std::fma(t1, d[e], std::fma(t1, a[e], t0 * b[e]));
    } else if constexpr (Mode == 5) {
        const float *m2 = rows[0], *m1 = rows[1], *z = rows[2], *p1 = rows[3], *p2 = rows[4];
        const float t0 = g[0], t1 = g[4], t2 = g[8];
        const int64_t n16 = n & ~int64_t(15);
        for (int64_t e = 0; e < n16; ++e) {
            float a = t1 * (m1[e] + p1[e]);
            a = std::fma(t0, z[e], a);
            out[e] = std::fma(t2, m2[e] + p2[e], a);
        }
        for (int64_t e = n16; e < n; ++e) {
            const float lo = std::fma(t2, m2[e], t1 * m1[e]);
            const float hi = std::fma(t0, z[e], t1 * p1[e]);
            out[e] = std::fma(t2, p2[e], lo + hi);
        }
    } else {
        const int k = 2 * r + 1;
        for (int64_t e = 0; e < n; ++e)
            out[e] = f[0] * rows[0][e];
        for (int i = 1; i < k; ++i) {
            const float fi = f[8 * i];
            const float* hi = rows[i];
            for (int64_t e = 0; e < n; ++e)
                out[e] = std::fma(fi, hi[e], out[e]);
        }
    }
}

// ---- Row window -------------------------------------------------------------------

// Rows above and below the layer are mirrored (flags bit 0 and 1) or read
// from memory; every step filters the row entering the window and makes one
// output row. The filtered rows rotate by pointer.
template <class T, class F, class HF, class VF>
void window(const T* src, int64_t srcStep, int64_t h, int k, int flags, void** win, void** filt, HF hpass,
            VF vpass, bool evenRows)
{
    const int r = k / 2;
    auto rowOf = [&](int64_t y) {
        if (y < 0 && (flags & 1))
            y = -y;
        if (y >= h && (flags & 2))
            y = 2 * (h - 1) - y;
        return src + y * srcStep;
    };
    for (int i = 0; i < k; ++i) {
        win[i] = const_cast<T*>(rowOf(i - r));
        hpass(static_cast<const T*>(win[i]), static_cast<F*>(filt[i]));
    }
    vpass(reinterpret_cast<F* const*>(filt), int64_t(0));
    for (int64_t y = 1; y < h; ++y) {
        void* oldF = filt[0];
        for (int i = 0; i + 1 < k; ++i) {
            win[i] = win[i + 1];
            filt[i] = filt[i + 1];
        }
        filt[k - 1] = oldF;
        win[k - 1] = const_cast<T*>(rowOf(y + r));
        hpass(static_cast<const T*>(win[k - 1]), static_cast<F*>(filt[k - 1]));
        if (!evenRows || y % 2 == 0)
            vpass(reinterpret_cast<F* const*>(filt), y);
    }
}

// ---- Decimating road (rate 2) --------------------------------------------------
//
// Only the even pixels of the even rows of the filtered layer are read by a
// decimation by 2, so the horizontal pass makes the even pixels only and the
// vertical pass the even rows only, each element by the rule of its place in
// the full row, and converts straight into the destination.

// First compact index q (pixel q / Ch, channel q % Ch, full element
// 2 (q / Ch) Ch + q % Ch) whose full element is at or past `lim`.
template <int Ch>
inline int64_t compactSplit(int64_t lim, int64_t nq)
{
    int64_t q = 0;
    // Pixel j's elements start at 2 j Ch.
    const int64_t j = lim / (2 * Ch);
    q = std::min(j * Ch, nq);
    while (q < nq && 2 * (q / Ch) * Ch + q % Ch < lim)
        ++q;
    return q;
}

// Five taps at the even pixels of a three-channel byte row, straight into
// the compact row: (t0 x + t1 (left + right) + t2 (far left + far right))
// >> shift as int32 (O = int32_t), or unshifted as int16 (O = int16_t,
// shift 0, for sums that fit). False where there is no vector form (the
// caller's loop then runs).
template <class O>
inline bool evenRow5_8u_C3(const uint8_t* __restrict s, O* __restrict h, int64_t w, int32_t t0, int32_t t1,
                           int32_t t2, int shift)
{
#if defined(__AVX2__)
    const int64_t hw = (w + 1) / 2;
    auto one = [&](int64_t j) {
        const int64_t x = 2 * j;
        for (int ch = 0; ch < 3; ++ch) {
            auto at = [&](int64_t i) { return int32_t(s[refl(i, w) * 3 + ch]); };
            h[j * 3 + ch] = O((t0 * at(x) + t1 * (at(x - 1) + at(x + 1)) + t2 * (at(x - 2) + at(x + 2))) >> shift);
        }
    };
    // Pixels 2j with 2j - 2 >= 0 and 2j + 2 <= w - 1 read straight.
    const int64_t j1 = std::max<int64_t>(std::min<int64_t>((w - 3) / 2 + 1, hw), 1);
    one(0);
    for (int64_t j = j1; j < hw; ++j)
        one(j);
    // Eight pixels (24 elements) a step in three registers; each 128-bit
    // lane makes four consecutive elements, the high lane the ones twelve
    // elements (four pixels) on, so both lanes shuffle alike. Element e of
    // the row takes bytes e - 6, e - 3, e, e + 3, e + 6: the pairs (e - 6,
    // e - 3), (e, e + 3) and (e + 6, none) as 16-bit lanes times tap pairs,
    // summed exactly in 32 bits (|tap| * 255 * 5 < 2^31).
    struct Lane {
        int base;
        int8_t d[4];
    };
    static constexpr Lane lanes[3] = {{0, {0, 1, 2, 6}}, {7, {0, 1, 5, 6}}, {14, {0, 4, 5, 6}}};
    __m256i mA[3], mB[3], mC[3];
    for (int k = 0; k < 3; ++k) {
        alignas(16) int8_t a[16], b[16], e[16];
        for (int i = 0; i < 4; ++i) {
            const int8_t d = lanes[k].d[i];
            const int8_t z = int8_t(0x80);
            const int8_t av[4] = {d, z, int8_t(d + 3), z}, bv[4] = {int8_t(d + 6), z, int8_t(d + 9), z},
                         cv[4] = {d, z, z, z};
            for (int q = 0; q < 4; ++q) {
                a[4 * i + q] = av[q];
                b[4 * i + q] = bv[q];
                e[4 * i + q] = cv[q];
            }
        }
        mA[k] = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(a)));
        mB[k] = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(b)));
        mC[k] = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(e)));
    }
    const __m256i tA = _mm256_set1_epi32(int32_t(uint32_t(uint16_t(t2)) | uint32_t(uint16_t(t1)) << 16));
    const __m256i tB = _mm256_set1_epi32(int32_t(uint32_t(uint16_t(t0)) | uint32_t(uint16_t(t1)) << 16));
    const __m256i tC = _mm256_set1_epi32(int32_t(uint32_t(uint16_t(t2))));
    const __m128i sh = _mm_cvtsi32_si128(shift);
    auto ld2 = [](const uint8_t* lo, const uint8_t* hi) {
        return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lo))),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi)), 1);
    };
    int64_t j = 1;
    // The last load ends at byte 6j + 60 of the row.
    for (; j + 8 <= j1 && 6 * j + 60 <= 3 * w; j += 8) {
        const uint8_t* p = s + 6 * j;
        O* o = h + 3 * j;
        __m256i acc[3];
        for (int k = 0; k < 3; ++k) {
            const uint8_t* q = p + lanes[k].base;
            const __m256i v1 = ld2(q - 6, q + 18);
            const __m256i v2 = ld2(q + 6, q + 30);
            const __m256i a = _mm256_add_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(v1, mA[k]), tA),
                                               _mm256_madd_epi16(_mm256_shuffle_epi8(v1, mB[k]), tB));
            acc[k] = _mm256_add_epi32(a, _mm256_madd_epi16(_mm256_shuffle_epi8(v2, mC[k]), tC));
            if constexpr (sizeof(O) == 4)
                acc[k] = _mm256_sra_epi32(acc[k], sh);
        }
        auto st = [](void* d, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v); };
        if constexpr (sizeof(O) == 4) {
            for (int k = 0; k < 3; ++k) {
                st(o + 4 * k, _mm256_castsi256_si128(acc[k]));
                st(o + 4 * k + 12, _mm256_extracti128_si256(acc[k], 1));
            }
        } else {
            // Lanes of the packs: (0-3, 4-7 | 12-15, 16-19), (8-11 | 20-23).
            const __m256i p01 = _mm256_packs_epi32(acc[0], acc[1]), p22 = _mm256_packs_epi32(acc[2], acc[2]);
            st(o, _mm256_castsi256_si128(p01));
            st(o + 12, _mm256_extracti128_si256(p01, 1));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o + 8), _mm256_castsi256_si128(p22));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o + 20), _mm256_extracti128_si256(p22, 1));
        }
    }
    for (; j < j1; ++j)
        for (int ch = 0; ch < 3; ++ch) {
            const uint8_t* p = s + 6 * j + ch;
            h[3 * j + ch] =
                O((t0 * int32_t(p[0]) + t1 * (int32_t(p[-3]) + int32_t(p[3])) + t2 * (int32_t(p[-6]) + int32_t(p[6]))) >>
                  shift);
        }
    return true;
#else
    (void)s, (void)h, (void)w, (void)t0, (void)t1, (void)t2, (void)shift;
    return false;
#endif
}

template <class T, int Ch>
void hIntEven(const T* __restrict s, int32_t* __restrict h, int64_t w, const int16_t* c, int r, int shift)
{
    const int64_t hw = (w + 1) / 2;
    if constexpr (Ch == 3 && sizeof(T) == 1) {
        if (r == 2 && evenRow5_8u_C3<int32_t>(s, h, w, c[0], c[8], c[16], shift))
            return;
    }
    if constexpr (Ch == 3) {
        // Three interleaved channels vectorise as a full row; the even
        // pixels are then moved down in place (pixel j from pixel 2j).
        hInt<T, 3>(s, h, w, c, r, shift);
        // Four elements a move (the fourth is overwritten by the next
        // pixel, and lands inside the row for the last one).
        for (int64_t j = 1; j < hw; ++j)
            std::memmove(h + 3 * j, h + 6 * j, 4 * sizeof(int32_t));
        return;
    }
    auto one = [&](int64_t j) {
        const int64_t x = 2 * j;
        for (int ch = 0; ch < Ch; ++ch) {
            uint32_t acc = uint32_t(int32_t(c[0])) * uint32_t(s[x * Ch + ch]);
            for (int k = 1; k <= r; ++k)
                acc += uint32_t(int32_t(c[8 * k])) *
                       (uint32_t(s[refl(x - k, w) * Ch + ch]) + uint32_t(s[refl(x + k, w) * Ch + ch]));
            h[j * Ch + ch] = int32_t(acc) >> shift;
        }
    };
    // Pixels 2j with 2j - r >= 0 and 2j + r <= w - 1 read straight.
    const int64_t j0 = std::min<int64_t>((r + 1) / 2, hw);
    const int64_t j1 = std::max<int64_t>(std::min<int64_t>((w - 1 - r) / 2 + 1, hw), j0);
    for (int64_t j = 0; j < j0; ++j)
        one(j);
    for (int64_t j = j1; j < hw; ++j)
        one(j);
    if (r == 1 || r == 2) {
        const uint32_t k0 = uint32_t(int32_t(c[0])), k1 = uint32_t(int32_t(c[8])), k2 = r == 2 ? uint32_t(int32_t(c[16])) : 0;
        int64_t jv = j0;
#if defined(__AVX2__)
        if constexpr (Ch == 1 && sizeof(T) == 2) {
            // Eight even pixels a step from three overlapping 16-sample
            // loads whose sample pairs (2j - 2, 2j - 1), (2j, 2j + 1),
            // (2j + 2, 2j + 3) meet the tap pairs (k2, k1), (k0, k1),
            // (k2, 0) in one 16-bit multiply-add each. The samples are
            // biased by -32768 to fit signed lanes and the bias's sum added
            // back; all of it modulo 2^32, as the scalar sums wrap.
            const __m256i t0 = _mm256_set1_epi32(int32_t((k2 & 0xFFFFu) | k1 << 16));
            const __m256i t1 = _mm256_set1_epi32(int32_t((k0 & 0xFFFFu) | k1 << 16));
            const __m256i t2 = _mm256_set1_epi32(int32_t(k2 & 0xFFFFu));
            const __m256i bias = _mm256_set1_epi32(int32_t(32768u * (k0 + 2 * k1 + 2 * k2)));
            const __m256i flip = _mm256_set1_epi16(int16_t(0x8000));
            const __m128i sh = _mm_cvtsi32_si128(shift);
            auto ld = [&](int64_t b) {
                return _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + b)), flip);
            };
            jv = std::max<int64_t>(j0, 1);
            for (; jv + 8 <= j1 && 2 * jv + 17 <= w - 1; jv += 8) {
                __m256i acc = _mm256_add_epi32(_mm256_madd_epi16(ld(2 * jv - 2), t0), _mm256_madd_epi16(ld(2 * jv), t1));
                if (r == 2)
                    acc = _mm256_add_epi32(acc, _mm256_madd_epi16(ld(2 * jv + 2), t2));
                acc = _mm256_add_epi32(acc, bias);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(h + jv), _mm256_sra_epi32(acc, sh));
            }
            for (int64_t j = j0; j < std::max<int64_t>(j0, 1) && j < j1; ++j)
                one(j);
        }
#endif
        for (int64_t j = jv; j < j1; ++j)
            for (int ch = 0; ch < Ch; ++ch) {
                const T* p = s + 2 * j * Ch + ch;
                uint32_t acc = k0 * uint32_t(p[0]) + k1 * (uint32_t(p[-Ch]) + uint32_t(p[Ch]));
                if (r == 2)
                    acc += k2 * (uint32_t(p[-2 * Ch]) + uint32_t(p[2 * Ch]));
                h[j * Ch + ch] = int32_t(acc) >> shift;
            }
        return;
    }
    for (int64_t j = j0; j < j1; ++j)
        for (int ch = 0; ch < Ch; ++ch) {
            const T* p = s + 2 * j * Ch + ch;
            uint32_t acc = uint32_t(int32_t(c[0])) * uint32_t(p[0]);
            for (int k = 1; k <= r; ++k)
                acc += uint32_t(int32_t(c[8 * k])) * (uint32_t(p[-k * Ch]) + uint32_t(p[k * Ch]));
            h[j * Ch + ch] = int32_t(acc) >> shift;
        }
}

template <class T, class B, int Mode, int Ch>
void vIntDec(int32_t* const* rows, T* __restrict out, int64_t w, const int16_t* c, const float* cf, int r,
             int fracBits, float scale)
{
    const int64_t n = w * Ch, n8 = n & ~int64_t(7);
    const int64_t nq = (w + 1) / 2 * Ch;
    const int64_t qs = compactSplit<Ch>(n8, nq);
    const int32_t* mid = rows[r];
    auto pr = [&](int a, int b, int64_t q) { return float(int32_t(uint32_t(rows[a][q]) + uint32_t(rows[b][q]))); };
    int64_t q0 = 0;
#if defined(__AVX2__)
    if constexpr (sizeof(T) == 1 && Mode == 5) {
        // Byte layers whose taps are non-negative multiples of 256 summing to
        // at most 64 times 256: the rows are then whole sums of at most
        // 255 * 64, every single-precision step above is exact (256 times an
        // integer under 2^24), and the value is 256 times the integer sum of
        // the byte taps times the rows. Under round-to-nearest that sum
        // rounded at the scale's bit gives the same bits, sixteen elements a
        // step in 32-bit lanes; the pair of the centre row and the first
        // pair share one 16-bit multiply-add.
        const int32_t a0 = c[0] >> 8, a1 = c[8] >> 8, a2 = c[16] >> 8;
        const int s = fracBits - 8;
        if (c[0] >= 0 && c[8] >= 0 && c[16] >= 0 && ((c[0] | c[8] | c[16]) & 255) == 0 && a0 + 2 * a1 + 2 * a2 <= 64 &&
            s >= 1 && s <= 16 && (_mm_getcsr() & 0x6000) == 0) {
            auto ld = [](const int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); };
            const __m256i t01 = _mm256_set1_epi32(a0 | a1 << 16), t2 = _mm256_set1_epi32(a2);
            const __m256i one = _mm256_set1_epi32(1), half = _mm256_set1_epi32((1 << (s - 1)) - 1 + (4 << s));
            const __m128i vs = _mm_cvtsi32_si128(s), vs3 = _mm_cvtsi32_si128(s + 3);
            auto eight = [&](int64_t q) {
                const __m256i p13 = _mm256_add_epi32(ld(rows[1] + q), ld(rows[3] + q));
                const __m256i p04 = _mm256_add_epi32(ld(rows[0] + q), ld(rows[4] + q));
                const __m256i t = _mm256_add_epi32(
                    _mm256_madd_epi16(_mm256_or_si256(ld(mid + q), _mm256_slli_epi32(p13, 16)), t01),
                    _mm256_madd_epi16(p04, t2));
                // (round-half-even(t / 2^s) + 4) >> 3 in one shift.
                const __m256i odd = _mm256_and_si256(_mm256_srl_epi32(t, vs), one);
                return _mm256_srl_epi32(_mm256_add_epi32(_mm256_add_epi32(t, half), odd), vs3);
            };
            for (; q0 + 16 <= qs; q0 += 16) {
                const __m256i p = _mm256_permute4x64_epi64(_mm256_packus_epi32(eight(q0), eight(q0 + 8)), 0xD8);
                const __m256i b = _mm256_permute4x64_epi64(_mm256_packus_epi16(p, p), 0x08);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + q0), _mm256_castsi256_si128(b));
            }
        }
    }
    {
        // Eight compact elements a step: the single-precision steps of the
        // scalar loop, the conversion in the current rounding mode, the
        // saturation of the buffer type, then the pixel conversion.
        auto ld = [](const int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); };
        auto pairF = [&](int a, int b, int64_t q) {
            return _mm256_cvtepi32_ps(_mm256_add_epi32(ld(rows[a] + q), ld(rows[b] + q)));
        };
        const __m256 vs = _mm256_set1_ps(scale);
        const __m256i four = _mm256_set1_epi32(4), zero = _mm256_setzero_si256();
        for (; q0 + 8 <= qs; q0 += 8) {
            const __m256 m = _mm256_cvtepi32_ps(ld(mid + q0));
            __m256 v;
            if constexpr (Mode == 3) {
                v = _mm256_fmadd_ps(_mm256_set1_ps(cf[0]), m, _mm256_mul_ps(pairF(0, 2, q0), _mm256_set1_ps(cf[4])));
            } else if constexpr (Mode == 5) {
                const __m256 p = _mm256_mul_ps(pairF(0, 4, q0), _mm256_set1_ps(cf[8]));
                v = _mm256_fmadd_ps(_mm256_set1_ps(cf[0]), m, _mm256_fmadd_ps(_mm256_set1_ps(cf[4]), pairF(1, 3, q0), p));
            } else {
                v = _mm256_mul_ps(_mm256_set1_ps(cf[0]), m);
                for (int j = 1; j <= r; ++j)
                    v = _mm256_fmadd_ps(_mm256_set1_ps(cf[4 * j]), pairF(r - j, r + j, q0), v);
            }
            v = _mm256_mul_ps(v, vs);
            __m256i iv;
            if constexpr (sizeof(B) == 2) {
                v = _mm256_min_ps(_mm256_max_ps(v, _mm256_set1_ps(-32768.0f)), _mm256_set1_ps(32767.0f));
                iv = _mm256_cvtps_epi32(v);
                iv = _mm256_srai_epi32(_mm256_add_epi32(iv, four), 3);
            } else {
                iv = _mm256_cvtps_epi32(v);
                const __m256 big = _mm256_cmp_ps(v, _mm256_set1_ps(2147483648.0f), _CMP_GE_OQ);
                iv = _mm256_blendv_epi8(iv, _mm256_set1_epi32(INT32_MAX), _mm256_castps_si256(big));
                // (v + 4) >> 3 without wrapping at the top of the range.
                iv = _mm256_add_epi32(_mm256_srai_epi32(iv, 3), _mm256_srai_epi32(_mm256_add_epi32(_mm256_and_si256(iv, _mm256_set1_epi32(7)), four), 3));
            }
            iv = _mm256_max_epi32(iv, zero);
            if constexpr (sizeof(T) == 1) {
                iv = _mm256_min_epi32(iv, _mm256_set1_epi32(255));
                const __m128i w16 = _mm_packus_epi32(_mm256_castsi256_si128(iv), _mm256_extracti128_si256(iv, 1));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + q0), _mm_packus_epi16(w16, w16));
            } else {
                iv = _mm256_min_epi32(iv, _mm256_set1_epi32(65535));
                const __m128i w16 = _mm_packus_epi32(_mm256_castsi256_si128(iv), _mm256_extracti128_si256(iv, 1));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + q0), w16);
            }
        }
    }
#endif
    for (int64_t q = q0; q < qs; ++q) {
        float v;
        if constexpr (Mode == 3) {
            v = std::fma(cf[0], float(mid[q]), pr(0, 2, q) * cf[4]);
        } else if constexpr (Mode == 5) {
            v = std::fma(cf[0], float(mid[q]), std::fma(cf[4], pr(1, 3, q), pr(0, 4, q) * cf[8]));
        } else {
            v = cf[0] * float(mid[q]);
            for (int j = 1; j <= r; ++j)
                v = std::fma(cf[4 * j], pr(r - j, r + j, q), v);
        }
        out[q] = conv<T>(satRound<B>(v * scale));
    }
    const int64_t bias = int64_t(1) << (fracBits - 1);
    for (int64_t q = qs; q < nq; ++q) {
        if constexpr (Mode != 0) {
            float v;
            if constexpr (Mode == 3)
                v = std::fma(cf[0], float(mid[q]), pr(0, 2, q) * cf[4]);
            else
                v = std::fma(cf[0], float(mid[q]), std::fma(cf[4], pr(1, 3, q), pr(0, 4, q) * cf[8]));
            out[q] = conv<T>(satInt<B>((wholeToInt(v) + bias) >> fracBits));
        } else {
            uint32_t t = uint32_t(int32_t(c[0])) * uint32_t(mid[q]);
            for (int j = 1; j <= r; ++j)
                t += uint32_t(int32_t(c[8 * j])) * (uint32_t(rows[r - j][q]) + uint32_t(rows[r + j][q]));
            out[q] = conv<T>(satInt<B>((int64_t(int32_t(t)) + bias) >> fracBits));
        }
    }
}

template <int Ch, int Mode>
void hFloatEven(const float* __restrict s, float* __restrict h, int64_t w, const float* g, const float* f, int r)
{
    const int64_t hw = (w + 1) / 2;
    auto folded = [&](int64_t j) {
        const int64_t x = 2 * j;
        for (int ch = 0; ch < Ch; ++ch) {
            float a = g[0] * s[x * Ch + ch];
            for (int k = 1; k <= r; ++k)
                a = std::fma(g[4 * k], s[refl(x - k, w) * Ch + ch] + s[refl(x + k, w) * Ch + ch], a);
            h[j * Ch + ch] = a;
        }
    };
    // The same split as the full pass: pixels below r and from w - r on
    // are edge pixels (folded form), the others take the kernel's form.
    const int64_t xl = std::min<int64_t>(r, w), xr = std::max<int64_t>(w - r, xl);
    int64_t jv0 = 0, jv1 = 0;
#if defined(__AVX2__)
    if constexpr (Ch == 1 && (Mode == 3 || Mode == 5)) {
        // Eight even pixels a step: the samples at distance -2 .. 2 come
        // from splitting three overlapping 16-sample loads into their even
        // and odd halves.
        auto split = [&](int64_t b, __m256& ev, __m256& od) {
            const __m256 lo = _mm256_loadu_ps(s + b), hi = _mm256_loadu_ps(s + b + 8);
            ev = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(lo, hi, 0x88)), 0xD8));
            od = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(lo, hi, 0xDD)), 0xD8));
        };
        jv0 = (std::max<int64_t>(xl, 2) + 1) / 2;
        int64_t j = jv0;
        const __m256 t0 = _mm256_set1_ps(g[0]), t1 = _mm256_set1_ps(g[4]);
        for (; 2 * j + 2 + 15 <= w - 1 && 2 * (j + 7) < xr; j += 8) {
            __m256 em, om, e0, o0, ep, op;
            split(2 * j - 2, em, om);
            split(2 * j, e0, o0);
            __m256 a;
            if constexpr (Mode == 3) {
                a = _mm256_fmadd_ps(t1, o0, _mm256_fmadd_ps(t0, e0, _mm256_mul_ps(t1, om)));
            } else {
                split(2 * j + 2, ep, op);
                const __m256 t2 = _mm256_set1_ps(g[8]);
                a = _mm256_mul_ps(t2, em);
                a = _mm256_fmadd_ps(t1, om, a);
                a = _mm256_fmadd_ps(t0, e0, a);
                a = _mm256_fmadd_ps(t1, o0, a);
                a = _mm256_fmadd_ps(t2, ep, a);
            }
            _mm256_storeu_ps(h + j, a);
        }
        jv1 = j;
    }
#endif
    for (int64_t j = 0; j < hw; ++j) {
        if (j == jv0 && jv1 > jv0) {
            j = jv1 - 1;
            continue;
        }
        const int64_t x = 2 * j;
        if (x < xl || x >= xr) {
            folded(j);
            continue;
        }
        for (int ch = 0; ch < Ch; ++ch) {
            const float* p = s + x * Ch + ch;
            constexpr int64_t d = Ch;
            float a;
            if constexpr (Mode == 3 && Ch == 1) {
                a = std::fma(g[4], p[1], std::fma(g[0], p[0], g[4] * p[-1]));
            } else if constexpr (Mode == 3) {
                a = std::fma(g[4], p[d], std::fma(g[4], p[-d], g[0] * p[0]));
            } else if constexpr (Mode == 5 && Ch == 1) {
                a = g[8] * p[-2];
                a = std::fma(g[4], p[-1], a);
                a = std::fma(g[0], p[0], a);
                a = std::fma(g[4], p[1], a);
                a = std::fma(g[8], p[2], a);
            } else if constexpr (Mode == 5) {
                a = g[4] * (p[-d] + p[d]);
                a = std::fma(g[8], p[-2 * d] + p[2 * d], a);
                a = std::fma(g[0], p[0], a);
            } else if constexpr (Ch == 1) {
                a = f[0] * p[-r];
                for (int i = 1; i <= 2 * r; ++i)
                    a = std::fma(f[8 * i], p[i - r], a);
            } else {
                a = g[0] * p[0];
                for (int k = 1; k <= r; ++k)
                    a = std::fma(g[4 * k], p[-k * d] + p[k * d], a);
            }
            h[j * Ch + ch] = a;
        }
    }
}

template <int Mode, int Ch>
void vFloatDec(float* const* rows, float* __restrict out, int64_t w, const float* g, const float* f, int r)
{
    const int64_t n = w * Ch;
    const int64_t nq = (w + 1) / 2 * Ch;
    if constexpr (Mode == 3) {
        const float *a = rows[0], *b = rows[1], *d = rows[2];
        for (int64_t q = 0; q < nq; ++q)
            out[q] = std::fma(g[4], d[q], std::fma(g[4], a[q], g[0] * b[q]));
    } else if constexpr (Mode == 5) {
        const float *m2 = rows[0], *m1 = rows[1], *z = rows[2], *p1 = rows[3], *p2 = rows[4];
        const int64_t qs = compactSplit<Ch>(n & ~int64_t(15), nq);
        for (int64_t q = 0; q < qs; ++q) {
            float a = g[4] * (m1[q] + p1[q]);
            a = std::fma(g[0], z[q], a);
            out[q] = std::fma(g[8], m2[q] + p2[q], a);
        }
        for (int64_t q = qs; q < nq; ++q) {
            const float lo = std::fma(g[8], m2[q], g[4] * m1[q]);
            const float hi = std::fma(g[0], z[q], g[4] * p1[q]);
            out[q] = std::fma(g[8], p2[q], lo + hi);
        }
    } else {
        for (int64_t q = 0; q < nq; ++q)
            out[q] = f[0] * rows[0][q];
        for (int i = 1; i < 2 * r + 1; ++i) {
            const float fi = f[8 * i];
            const float* hi = rows[i];
            for (int64_t q = 0; q < nq; ++q)
                out[q] = std::fma(fi, hi[q], out[q]);
        }
    }
}

} // namespace pyrk

// The decimating road: filters and writes destination pixel (j, i) from
// filtered sample (2j, 2i), as the full filter and the decimation would.
template <class T, class B, int Ch, class Rec>
void ownPyrDownFilterDecimate(const T* src, int64_t srcStep, T* dst, int64_t dstStep, Rec* rec, int64_t w, int64_t h,
                              int32_t kernelLen, int32_t fracBits)
{
    using namespace pyrk;
    Rec* ws = static_cast<Rec*>(rec->workSets[0]);
    const int r = kernelLen / 2;
    auto drow = [&](int64_t y) { return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst) + (y / 2) * dstStep); };
    if constexpr (std::is_floating_point_v<T>) {
        const float* g = static_cast<const float*>(rec->tapTable);
        const float* f = static_cast<const float*>(ws->tapTableWide);
        auto run = [&](auto mode) {
            constexpr int M = decltype(mode)::value;
            auto hp = [&](const T* s, float* hr) { hFloatEven<Ch, M>(s, hr, w, g, f, r); };
            auto vp = [&](float* const* rows, int64_t y) { vFloatDec<M, Ch>(rows, drow(y), w, g, f, r); };
            window<T, float>(src, srcStep, h, kernelLen, 3, ws->windowRows, ws->filteredRows, hp, vp, true);
        };
        if (kernelLen == 3)
            run(std::integral_constant<int, 3>());
        else if (kernelLen == 5)
            run(std::integral_constant<int, 5>());
        else
            run(std::integral_constant<int, 0>());
    } else {
        const int16_t* c = static_cast<const int16_t*>(rec->tapTable);
        const float* cf = static_cast<const float*>(rec->tapTableFloat);
        const int shift = sizeof(T) == 1 ? 8 : 10;
        const float scale = ownPow2Neg_32f(fracBits);
        if constexpr (std::is_same_v<T, uint8_t> && Ch == 3) {
            if (kernelLen == 5 && ownPyrDownHalfTaps5_8u_C3(src, srcStep, dst, dstStep, w, h, c, ws->windowRows,
                                                            ws->filteredRows))
                return;
        }
        auto run = [&](auto mode) {
            constexpr int M = decltype(mode)::value;
            auto hp = [&](const T* s, int32_t* hr) { hIntEven<T, Ch>(s, hr, w, c, r, shift); };
            auto vp = [&](int32_t* const* rows, int64_t y) {
                vIntDec<T, B, M, Ch>(rows, drow(y), w, c, cf, r, fracBits, scale);
            };
            window<T, int32_t>(src, srcStep, h, kernelLen, 3, ws->windowRows, ws->filteredRows, hp, vp, true);
        };
        if (kernelLen == 3)
            run(std::integral_constant<int, 3>());
        else if (kernelLen == 5)
            run(std::integral_constant<int, 5>());
        else
            run(std::integral_constant<int, 0>());
    }
}

template <class T, class B, int Ch, class Rec>
void ownPyrDownFilterFast(const T* src, int64_t srcStep, B* rowBuf, Rec* rec, int64_t bufStride, int64_t w,
                          int64_t h, int32_t kernelLen, int32_t fracBits, int32_t borderFlags, bool evenRows)
{
    using namespace pyrk;
    Rec* ws = static_cast<Rec*>(rec->workSets[0]);
    const int r = kernelLen / 2;
    const int64_t n = w * Ch;
    if constexpr (std::is_floating_point_v<T>) {
        const float* g = static_cast<const float*>(rec->tapTable);
        const float* f = static_cast<const float*>(ws->tapTableWide);
        auto run = [&](auto mode) {
            constexpr int M = decltype(mode)::value;
            auto hp = [&](const T* s, float* hr) { hFloat<Ch, M>(s, hr, w, g, f, r); };
            auto vp = [&](float* const* rows, int64_t y) { vFloat<M>(rows, rowBuf + y * bufStride, n, g, f, r); };
            window<T, float>(src, srcStep, h, kernelLen, borderFlags, ws->windowRows, ws->filteredRows, hp, vp, evenRows);
        };
        if (kernelLen == 3)
            run(std::integral_constant<int, 3>());
        else if (kernelLen == 5)
            run(std::integral_constant<int, 5>());
        else
            run(std::integral_constant<int, 0>());
    } else {
        const int16_t* c = static_cast<const int16_t*>(rec->tapTable);
        const float* cf = static_cast<const float*>(rec->tapTableFloat);
        const int shift = sizeof(T) == 1 ? 8 : 10;
        const float scale = ownPow2Neg_32f(fracBits);
        auto run = [&](auto mode) {
            constexpr int M = decltype(mode)::value;
            auto hp = [&](const T* s, int32_t* hr) { hInt<T, Ch>(s, hr, w, c, r, shift); };
            auto vp = [&](int32_t* const* rows, int64_t y) {
                vInt<B, M>(rows, rowBuf + y * bufStride, n, c, cf, r, fracBits, scale);
            };
            window<T, int32_t>(src, srcStep, h, kernelLen, borderFlags, ws->windowRows, ws->filteredRows, hp, vp, evenRows);
        };
        if (kernelLen == 3)
            run(std::integral_constant<int, 3>());
        else if (kernelLen == 5)
            run(std::integral_constant<int, 5>());
        else
            run(std::integral_constant<int, 0>());
    }
}

// ---- Small layers ------------------------------------------------------------------

namespace pyrk {

// Index fold of the bordered copy: mirrored without repeating the edge, as
// far as the border reaches.
inline int64_t fold(int64_t i, int64_t n)
{
    if (n == 1)
        return 0;
    const int64_t p = 2 * (n - 1);
    int64_t m = i % p;
    if (m < 0)
        m += p;
    return m < n ? m : p - m;
}

template <class T, int Ch>
using CopyOf = std::conditional_t<std::is_floating_point_v<T>, float,
                                  std::conditional_t<Ch == 1, std::conditional_t<sizeof(T) == 1, uint16_t, uint32_t>, T>>;

} // namespace pyrk

template <class T, class B, int Ch>
void ownPyrDownFilterSmall(const T* src, int64_t srcStep, int64_t w, int64_t h, const void* taps, int32_t kernelLen,
                           B* rowBuf, int32_t fracBits)
{
    using namespace pyrk;
    using C = CopyOf<T, Ch>;
    const int l = kernelLen / 2;
    const int64_t pitch = (w + 2 * l) * Ch;
    C* P = reinterpret_cast<C*>(rowBuf + w * h * Ch);
    for (int64_t y = -l; y < h + l; ++y) {
        const T* s = src + fold(y, h) * srcStep;
        C* d = P + (y + l) * pitch;
        for (int64_t x = -l; x < w + l; ++x)
            for (int c = 0; c < Ch; ++c)
                d[(x + l) * Ch + c] = C(s[fold(x, w) * Ch + c]);
    }
    const int64_t bufStride = w * Ch;
    if constexpr (std::is_floating_point_v<T>) {
        const float* k = static_cast<const float*>(taps);
        const float scale = ownPow2Neg_32f(fracBits);
        for (int64_t j = 0; j < h; ++j)
            for (int64_t i = 0; i < w; ++i)
                for (int c = 0; c < Ch; ++c) {
                    float a = 0.0f;
                    for (int n = 0; n < kernelLen; ++n) {
                        const C* row = P + (j + n) * pitch + i * Ch + c;
                        float rs = 0.0f;
                        for (int t = 0; t < kernelLen; ++t)
                            rs = std::fma(row[t * Ch], k[t], rs);
                        a = std::fma(rs, k[n], a);
                    }
                    rowBuf[j * bufStride + i * Ch + c] = a * scale;
                }
    } else {
        const int16_t* k = static_cast<const int16_t*>(taps);
        const int shift = sizeof(T) == 1 ? 8 : 10;
        for (int64_t j = 0; j < h; ++j)
            for (int64_t i = 0; i < w; ++i)
                for (int c = 0; c < Ch; ++c) {
                    uint32_t a = 0;
                    for (int n = 0; n < kernelLen; ++n) {
                        const C* row = P + (j + n) * pitch + i * Ch + c;
                        uint32_t rs = 0;
                        for (int t = 0; t < kernelLen; ++t)
                            rs += uint32_t(int32_t(uint32_t(row[t * Ch]) * uint32_t(int32_t(k[t]))) >> shift);
                        a += rs * uint32_t(int32_t(k[n]));
                    }
                    const int64_t av = int32_t(a);
                    int64_t v;
                    if constexpr (Ch == 1)
                        v = (av + (int64_t(1) << (fracBits - 1))) >> fracBits;
                    else
                        v = av >> fracBits;
                    if constexpr (sizeof(B) == 2)
                        rowBuf[j * bufStride + i * Ch + c] = satInt<B>(v);
                    else
                        rowBuf[j * bufStride + i * Ch + c] = B(int32_t(uint32_t(uint64_t(v))));
                }
    }
}

// ---- Resample step ---------------------------------------------------------------

namespace pyrk {


template <class B>
inline B lerp(B a, B b, float f)
{
    if constexpr (std::is_floating_point_v<B>) {
        const float p = (1.0f - f) * a;
        const float q = f * b;
        return p + q;
    } else {
        const float p = (1.0f - f) * float(a);
        const float q = f * float(b);
        const float s = p + q;
        const float v = s + 0.5f;
        if constexpr (sizeof(B) == 2)
            return B(std::trunc(v));
        else
            return v >= 2147483648.0f ? INT32_MAX : v < -2147483648.0f ? INT32_MIN : B(v);
    }
}

} // namespace pyrk

template <class T, class B, int Ch>
void ownPyrDownResample(B* buf, int64_t bufStride, int64_t w, int64_t h, T* dst, int64_t dstStep, int64_t dw,
                        int64_t dh, float rate)
{
    using namespace pyrk;
    auto dstRow = [&](int64_t r) {
        return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst) + r * dstStep);
    };
    const int64_t hw = (w + 1) / 2, hh = (h + 1) / 2;
    // At rate 2 every second sample of every second row; a destination of
    // another size (rates near 2 whose geometry differs) interpolates.
    if (ownPyrRate2Closed(rate) && dw == hw && dh == hh) {
        for (int64_t r = 0; r < hh; ++r) {
            const B* __restrict b = buf + 2 * r * bufStride;
            T* __restrict d = dstRow(r);
            if constexpr (Ch == 1) {
                for (int64_t c = 0; c < hw; ++c)
                    d[c] = conv<T>(b[2 * c]);
            } else {
                for (int64_t c = 0; c < hw; ++c) {
                    d[3 * c] = conv<T>(b[6 * c]);
                    d[3 * c + 1] = conv<T>(b[6 * c + 1]);
                    d[3 * c + 2] = conv<T>(b[6 * c + 2]);
                }
            }
        }
        return;
    }
    // Horizontal pass in place: column j reads columns i >= j only.
    for (int64_t y = 0; y < h; ++y) {
        B* b = buf + y * bufStride;
        for (int64_t j = 0; j < dw; ++j) {
            const float x = float(j) * rate;
            const int64_t i = int64_t(x);
            const float f = x - float(i);
            for (int k = 0; k < Ch; ++k)
                b[j * Ch + k] = i + 1 < w ? lerp(b[i * Ch + k], b[(i + 1) * Ch + k], f) : b[i * Ch + k];
        }
    }
    for (int64_t r = 0; r < dh; ++r) {
        const float y = float(r) * rate;
        const int64_t p = int64_t(y);
        const float g = y - float(p);
        const B* a = buf + p * bufStride;
        T* d = dstRow(r);
        if (p + 1 < h) {
            const B* b = a + bufStride;
            for (int64_t e = 0; e < dw * Ch; ++e)
                d[e] = conv<T>(lerp(a[e], b[e], g));
        } else {
            for (int64_t e = 0; e < dw * Ch; ++e)
                d[e] = conv<T>(a[e]);
        }
    }
}
