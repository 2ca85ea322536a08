// The volume resize engine: one body for every element type and both ways
// of passing a volume (a plane-pointer array or one block with a plane step).
// Included only by the per-type units, which instantiate it once each.
//
// The engine builds per-axis tables (source index, fraction or fixed-point
// weight, cubic weights) in the caller's work buffer, then makes the
// destination box plane by plane: each source plane a destination plane
// needs is resampled in x and y once into a work plane (kept while later
// planes need it), and the work planes are blended along z. Every tap is
// clamped into the source volume, so nothing outside it is read whatever the
// factors and shifts; only the box the set-up returns is written.
//
// Conversions to integer samples: the border bands of a plane (columns or
// rows whose taps leave the source plane) round to nearest with a bias of
// 0.5000001 away from zero, the interior truncates toward zero; both
// saturate. The linear path of 8-bit volumes is fixed point (14-bit weights,
// six fraction bits in the interior).
//
// Work buffer, from its first 64-byte boundary: the three index tables, the
// three fraction (or fixed-point weight) tables, two or four row buffers,
// two (linear) or four (cubic) work planes of the whole box with rows
// rounded up to 64 samples, then the cubic weights and the 8-bit shuffle
// masks. Every region fits the size the buffer-size query reports for the
// destination volume of interest, whatever the factors (no border strip
// grows with the enlargement).
#pragma once

#include "zylimage.h"

#include "signal/fp/fpcontrol.h"
#include "volume/resize/setup.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace volrs {

// ---- plane addressing -------------------------------------------------------

template <class T>
struct PlaneArraySrc {
    const T* const* planes;
    const uint8_t* plane(int64_t z) const { return reinterpret_cast<const uint8_t*>(planes[z]); }
};
template <class T>
struct ContiguousSrc {
    const uint8_t* base;
    int64_t planeStep;
    const uint8_t* plane(int64_t z) const { return base + z * planeStep; }
};
template <class T>
struct PlaneArrayDst {
    T* const* planes;
    uint8_t* plane(int64_t z) const { return reinterpret_cast<uint8_t*>(planes[z]); }
};
template <class T>
struct ContiguousDst {
    uint8_t* base;
    int64_t planeStep;
    uint8_t* plane(int64_t z) const { return base + z * planeStep; }
};

// Byte steps act in whole elements (rounded toward minus infinity).
template <class T>
inline int64_t elementStep(int32_t bytes)
{
    constexpr int shift = sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 1 : 2;
    return (static_cast<int64_t>(bytes) >> shift) * static_cast<int64_t>(sizeof(T));
}

// ---- tables -----------------------------------------------------------------

inline uint8_t* alignUp(uint8_t* p, uintptr_t a)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + a - 1) & ~(a - 1));
}
inline int64_t roundUp(int64_t v, int64_t m) { return (v + m - 1) / m * m; }

// One axis of the box: N entries, source extent n, leading and trailing band
// counts (linear: positions below 0 / at or past n - 1; cubic: below 1 / at
// or past n - 2). Positions never decrease, so the bands are a prefix and a
// suffix; with tiny extents they may overlap.
struct Axis {
    int32_t N = 0, n = 0, lo = 0, hi = 0;
    int32_t* index = nullptr;   // floor (linear, cubic) or nearest sample
    float* fraction = nullptr;  // p - floor(p) as float
    int32_t* lerp = nullptr;    // 8-bit linear: 14-bit weight of the second tap
    float* weight = nullptr;    // cubic: four weights per entry
    uint8_t* masks = nullptr;   // 8-bit cubic rows: byte shuffles of groups of eight interior columns
    bool band(int32_t i) const { return i < lo || i >= N - hi; }
};

inline void ownrNearestAxis(Axis& a, int32_t start, double inv, double off)
{
    const double bias = off - 1e-10;
    for (int32_t i = 0; i < a.N; ++i) {
        const double p = std::trunc(std::fma(static_cast<double>(static_cast<int64_t>(start) + i) + 0.5, inv, bias));
        // The last position can reach n; every index stays inside the volume.
        a.index[i] = !(p >= 0.0) ? 0 : p >= a.n - 1 ? a.n - 1 : static_cast<int32_t>(p);
    }
}

// Linear and cubic positions. The double position is kept inside [-4, n + 3]
// before it is floored (extreme factors cannot overflow the index); taps are
// clamped later, so values inside that range are unaffected.
inline void ownrInterpAxis(Axis& a, int32_t start, double inv, double off, bool cubic, bool fixedPoint)
{
    const double bias = off - 0.5;
    const double pmin = -4.0, pmax = static_cast<double>(a.n) + 3.0;
    const double loLimit = cubic ? 1.0 : 0.0;
    const double hiLimit = static_cast<double>(a.n) - (cubic ? 2.0 : 1.0);
    int32_t lo = 0, hi = 0;
    for (int32_t i = 0; i < a.N; ++i) {
        double p = std::fma(static_cast<double>(static_cast<int64_t>(start) + i) + 0.5, inv, bias);
        if (!(p >= pmin)) p = pmin;
        if (p > pmax) p = pmax;
        const double fl = std::floor(p);
        a.index[i] = static_cast<int32_t>(fl);
        const double f = p - fl;
        if (fixedPoint) a.lerp[i] = static_cast<int32_t>(f * 16384.0 + 1e-7);
        else a.fraction[i] = static_cast<float>(f);
        lo += p < loLimit;
        hi += p >= hiLimit;
    }
    a.lo = lo;
    a.hi = hi;
}

inline int32_t clampTap(int32_t v, int32_t n) { return v < 0 ? 0 : v >= n ? n - 1 : v; }

// ---- conversions ------------------------------------------------------------

template <class T>
inline T ownrRoundBand(float v)
{
    if constexpr (std::is_same_v<T, float>) {
        return v;
    } else if constexpr (std::is_same_v<T, int16_t>) {
        double r = v > 0.0f ? static_cast<double>(v) + 0.5000001 : static_cast<double>(v) - 0.5000001;
        r = r < -32768.0 ? -32768.0 : r > 32767.0 ? 32767.0 : r;
        return static_cast<int16_t>(static_cast<int32_t>(r));
    } else {
        constexpr double top = std::is_same_v<T, uint16_t> ? 65535.0 : 255.0;
        double r = static_cast<double>(v) + 0.5000001;
        r = !(r > 0.0) ? 0.0 : r > top ? top : r;
        return static_cast<T>(static_cast<int32_t>(r));
    }
}

template <class T>
inline T ownrTruncInner(float v)
{
    if constexpr (std::is_same_v<T, float>) {
        return v;
    } else {
        constexpr float lo = std::is_same_v<T, int16_t> ? -32768.0f : 0.0f;
        constexpr float top = std::is_same_v<T, int16_t> ? 32767.0f : std::is_same_v<T, uint16_t> ? 65535.0f : 255.0f;
        const float c = !(v > lo) ? lo : v > top ? top : v;
        return static_cast<T>(static_cast<int32_t>(c));
    }
}

// Writes one destination row from float values with the band rule.
template <class T>
inline void ownrStoreRow(const float* __restrict v, T* __restrict d, int32_t W, bool rowBand, const Axis& ax)
{
    if constexpr (std::is_same_v<T, float>) {
        std::memcpy(d, v, sizeof(float) * static_cast<size_t>(W));
    } else {
        if (rowBand || ax.lo + ax.hi >= W) {
            for (int32_t j = 0; j < W; ++j) d[j] = ownrRoundBand<T>(v[j]);
            return;
        }
        const int32_t innerEnd = W - ax.hi;
        for (int32_t j = 0; j < ax.lo; ++j) d[j] = ownrRoundBand<T>(v[j]);
        for (int32_t j = ax.lo; j < innerEnd; ++j) d[j] = ownrTruncInner<T>(v[j]);
        for (int32_t j = innerEnd; j < W; ++j) d[j] = ownrRoundBand<T>(v[j]);
    }
}

// ---- float row passes -------------------------------------------------------

template <class T>
inline void ownrLinearRowX(const T* __restrict s, float* __restrict out, const Axis& ax)
{
    const int32_t W = ax.N, n = ax.n;
    const int32_t lo = std::min(ax.lo, W), innerEnd = std::max(lo, W - ax.hi);
    for (int32_t j = 0; j < lo; ++j) {
        const float s0 = static_cast<float>(s[clampTap(ax.index[j], n)]);
        out[j] = std::fma(static_cast<float>(s[clampTap(ax.index[j] + 1, n)]) - s0, ax.fraction[j], s0);
    }
    // Interior: both taps inside the row, no clamping.
    int32_t j0 = lo;
#if defined(__AVX2__)
    if constexpr (!std::is_same_v<T, uint8_t>) {
        // Eight columns a step, the same fused step per column. Where their
        // taps lie within 16 samples that still belong to the row, two
        // vectors of those samples and a lane permutation bring them;
        // otherwise gathers do (both taps of an interior column are in the
        // row).
        const __m256i seven = _mm256_set1_epi32(7), one = _mm256_set1_epi32(1);
        auto sixteen = [&](int32_t base, __m256& lo8, __m256& hi8) {
            if constexpr (std::is_same_v<T, float>) {
                lo8 = _mm256_loadu_ps(s + base);
                hi8 = _mm256_loadu_ps(s + base + 8);
            } else {
                const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + base));
                const __m128i l = _mm256_castsi256_si128(v), h = _mm256_extracti128_si256(v, 1);
                if constexpr (std::is_same_v<T, int16_t>) {
                    lo8 = _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(l));
                    hi8 = _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(h));
                } else {
                    lo8 = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(l));
                    hi8 = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(h));
                }
            }
        };
        auto pick = [&](__m256 lo8, __m256 hi8, __m256i d) {
            const __m256 far = _mm256_castsi256_ps(_mm256_cmpgt_epi32(d, seven));
            return _mm256_blendv_ps(_mm256_permutevar8x32_ps(lo8, d), _mm256_permutevar8x32_ps(hi8, d), far);
        };
        for (; j0 + 8 <= innerEnd; j0 += 8) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ax.index + j0));
            const int32_t base = ax.index[j0];
            __m256 s0, s1;
            if (ax.index[j0 + 7] - base <= 14 && base + 15 <= n - 1) {
                __m256 lo8, hi8;
                sixteen(base, lo8, hi8);
                const __m256i d = _mm256_sub_epi32(x, _mm256_set1_epi32(base));
                s0 = pick(lo8, hi8, d);
                s1 = pick(lo8, hi8, _mm256_add_epi32(d, one));
            } else if constexpr (std::is_same_v<T, float>) {
                s0 = _mm256_i32gather_ps(s, x, 4);
                s1 = _mm256_i32gather_ps(s + 1, x, 4);
            } else {
                // One 4-byte gather brings both 16-bit taps of a column.
                const __m256i v = _mm256_i32gather_epi32(reinterpret_cast<const int*>(s), x, 2);
                if constexpr (std::is_same_v<T, int16_t>) {
                    s0 = _mm256_cvtepi32_ps(_mm256_srai_epi32(_mm256_slli_epi32(v, 16), 16));
                    s1 = _mm256_cvtepi32_ps(_mm256_srai_epi32(v, 16));
                } else {
                    s0 = _mm256_cvtepi32_ps(_mm256_and_si256(v, _mm256_set1_epi32(0xFFFF)));
                    s1 = _mm256_cvtepi32_ps(_mm256_srli_epi32(v, 16));
                }
            }
            _mm256_storeu_ps(out + j0, _mm256_fmadd_ps(_mm256_sub_ps(s1, s0), _mm256_loadu_ps(ax.fraction + j0), s0));
        }
    }
#endif
    for (int32_t j = j0; j < innerEnd; ++j) {
        const int32_t x = ax.index[j];
        const float s0 = static_cast<float>(s[x]);
        out[j] = std::fma(static_cast<float>(s[x + 1]) - s0, ax.fraction[j], s0);
    }
    for (int32_t j = innerEnd; j < W; ++j) {
        const float s0 = static_cast<float>(s[clampTap(ax.index[j], n)]);
        out[j] = std::fma(static_cast<float>(s[clampTap(ax.index[j] + 1, n)]) - s0, ax.fraction[j], s0);
    }
}

template <class T>
inline float ownrCubicTapsX(const T* __restrict s, const float* w, int32_t x0, int32_t x1, int32_t x2, int32_t x3)
{
    return std::fma(w[3], static_cast<float>(s[x3]), std::fma(w[2], static_cast<float>(s[x2]), std::fma(w[1], static_cast<float>(s[x1]), w[0] * static_cast<float>(s[x0]))));
}

#if defined(__AVX2__)
// Eight columns of four floats each, column after column, as four vectors,
// one per tap.
inline void ownrTranspose4x8(__m256 l0, __m256 l1, __m256 l2, __m256 l3, __m256& w0, __m256& w1, __m256& w2, __m256& w3)
{
    const __m256 lo01 = _mm256_unpacklo_ps(l0, l1), hi01 = _mm256_unpackhi_ps(l0, l1);
    const __m256 lo23 = _mm256_unpacklo_ps(l2, l3), hi23 = _mm256_unpackhi_ps(l2, l3);
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    w0 = _mm256_permutevar8x32_ps(_mm256_shuffle_ps(lo01, lo23, 0x44), order);
    w1 = _mm256_permutevar8x32_ps(_mm256_shuffle_ps(lo01, lo23, 0xEE), order);
    w2 = _mm256_permutevar8x32_ps(_mm256_shuffle_ps(hi01, hi23, 0x44), order);
    w3 = _mm256_permutevar8x32_ps(_mm256_shuffle_ps(hi01, hi23, 0xEE), order);
}

inline void ownrTransposeWeights(const float* w, __m256& w0, __m256& w1, __m256& w2, __m256& w3)
{
    ownrTranspose4x8(_mm256_loadu_ps(w), _mm256_loadu_ps(w + 8), _mm256_loadu_ps(w + 16), _mm256_loadu_ps(w + 24), w0, w1, w2, w3);
}

// Four consecutive floats at a and at b as one vector (the taps of two columns).
inline __m256 ownrTwoQuads(const float* a, const float* b)
{
    return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(a)), _mm_loadu_ps(b), 1);
}
#endif

template <class T>
inline void ownrCubicRowX(const T* __restrict s, float* __restrict out, const Axis& ax)
{
    const int32_t W = ax.N, n = ax.n;
    const int32_t lo = std::min(ax.lo, W), innerEnd = std::max(lo, W - ax.hi);
    for (int32_t j = 0; j < lo; ++j) {
        const int32_t x = ax.index[j];
        out[j] = ownrCubicTapsX(s, ax.weight + 4 * static_cast<int64_t>(j), clampTap(x - 1, n), clampTap(x, n), clampTap(x + 1, n), clampTap(x + 2, n));
    }
    int32_t j0 = lo;
#if defined(__AVX2__)
    {
        // Eight columns a step: the four 8-bit taps of a column come in one
        // 4-byte gather (or a shared 16-byte load), 16-bit taps in two
        // gathers, float taps in one 16-byte load per column; the sums in
        // the scalar order, so the results are those of the scalar loop.
        for (; j0 + 8 <= innerEnd; j0 += 8) {
            __m256 s0, s1, s2, s3;
            if constexpr (std::is_same_v<T, float>) {
                const int32_t* xi = ax.index + j0;
                ownrTranspose4x8(ownrTwoQuads(s + xi[0] - 1, s + xi[1] - 1), ownrTwoQuads(s + xi[2] - 1, s + xi[3] - 1),
                                 ownrTwoQuads(s + xi[4] - 1, s + xi[5] - 1), ownrTwoQuads(s + xi[6] - 1, s + xi[7] - 1), s0, s1, s2, s3);
            } else if constexpr (std::is_same_v<T, uint8_t>) {
                const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ax.index + j0));
                // Taps of the eight columns within 16 bytes: one load and a
                // byte shuffle instead of the gather.
                const int32_t base = ax.index[j0] - 1;
                const __m256i v = ax.index[j0 + 7] - ax.index[j0] <= 12 && base + 15 <= n - 1
                    ? _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + base))),
                                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ax.masks + 4 * (j0 - lo))))
                    : _mm256_i32gather_epi32(reinterpret_cast<const int*>(s - 1), x, 1);
                const __m256i m = _mm256_set1_epi32(0xFF);
                s0 = _mm256_cvtepi32_ps(_mm256_and_si256(v, m));
                s1 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(v, 8), m));
                s2 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(v, 16), m));
                s3 = _mm256_cvtepi32_ps(_mm256_srli_epi32(v, 24));
            } else {
                const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ax.index + j0));
                const __m256i va = _mm256_i32gather_epi32(reinterpret_cast<const int*>(s - 1), x, 2);
                const __m256i vb = _mm256_i32gather_epi32(reinterpret_cast<const int*>(s + 1), x, 2);
                if constexpr (std::is_same_v<T, int16_t>) {
                    s0 = _mm256_cvtepi32_ps(_mm256_srai_epi32(_mm256_slli_epi32(va, 16), 16));
                    s1 = _mm256_cvtepi32_ps(_mm256_srai_epi32(va, 16));
                    s2 = _mm256_cvtepi32_ps(_mm256_srai_epi32(_mm256_slli_epi32(vb, 16), 16));
                    s3 = _mm256_cvtepi32_ps(_mm256_srai_epi32(vb, 16));
                } else {
                    const __m256i m = _mm256_set1_epi32(0xFFFF);
                    s0 = _mm256_cvtepi32_ps(_mm256_and_si256(va, m));
                    s1 = _mm256_cvtepi32_ps(_mm256_srli_epi32(va, 16));
                    s2 = _mm256_cvtepi32_ps(_mm256_and_si256(vb, m));
                    s3 = _mm256_cvtepi32_ps(_mm256_srli_epi32(vb, 16));
                }
            }
            __m256 w0, w1, w2, w3;
            ownrTransposeWeights(ax.weight + 4 * static_cast<int64_t>(j0), w0, w1, w2, w3);
            const __m256 r = _mm256_fmadd_ps(w3, s3, _mm256_fmadd_ps(w2, s2, _mm256_fmadd_ps(w1, s1, _mm256_mul_ps(w0, s0))));
            _mm256_storeu_ps(out + j0, r);
        }
    }
#endif
    for (int32_t j = j0; j < innerEnd; ++j) {
        const int32_t x = ax.index[j];
        out[j] = ownrCubicTapsX(s, ax.weight + 4 * static_cast<int64_t>(j), x - 1, x, x + 1, x + 2);
    }
    for (int32_t j = innerEnd; j < W; ++j) {
        const int32_t x = ax.index[j];
        out[j] = ownrCubicTapsX(s, ax.weight + 4 * static_cast<int64_t>(j), clampTap(x - 1, n), clampTap(x, n), clampTap(x + 1, n), clampTap(x + 2, n));
    }
}

inline void ownrLerpRows(const float* __restrict a, const float* __restrict b, float t, float* __restrict out, int32_t W)
{
    for (int32_t j = 0; j < W; ++j) out[j] = std::fma(b[j] - a[j], t, a[j]);
}

inline void ownrBlendRows(const float* __restrict a, const float* __restrict b, float t, float* __restrict out, int32_t W)
{
    const float u = 1.0f - t;
    for (int32_t j = 0; j < W; ++j) out[j] = std::fma(u, a[j], t * b[j]);
}

inline void ownrCubicRows(const float* __restrict r0, const float* __restrict r1, const float* __restrict r2, const float* __restrict r3, const float* w, float* __restrict out, int32_t W)
{
    const float w0 = w[0], w1 = w[1], w2 = w[2], w3 = w[3];
    for (int32_t j = 0; j < W; ++j) {
        const float a = std::fma(w0, r0[j], w1 * r1[j]);
        const float b = std::fma(w2, r2[j], w3 * r3[j]);
        out[j] = a + b;
    }
}

// Small cache of K resampled items keyed by source index: rows of a plane,
// or work planes of the volume. `need` lists the keys the current output
// uses; a missing key goes into a slot that holds none of them.
template <int K>
struct KeyCache {
    int64_t key[K];
    int slots; // slots in use, at most K
    KeyCache(int n = K) : slots(n) { for (int i = 0; i < K; ++i) key[i] = INT64_MIN; }
    // Returns the slot of `k`; `fresh` tells whether it must be computed.
    // With at least as many slots as distinct keys in `need`, a slot that
    // holds none of them always exists.
    int get(int64_t k, const int64_t* need, int count, bool& fresh)
    {
        for (int i = 0; i < slots; ++i)
            if (key[i] == k) { fresh = false; return i; }
        for (int i = 0; i < slots; ++i) {
            bool used = false;
            for (int m = 0; m < count; ++m) used |= key[i] == need[m];
            if (!used) { key[i] = k; fresh = true; return i; }
        }
        key[0] = k;
        fresh = true;
        return 0;
    }
};

struct FloatPlaneJob {
    Axis ax, ay;
    bool cubic;
    int64_t srcStep;
    float* rows[4];
    KeyCache<4> rowCache;
};

// Resamples row i of a source plane in x and y into `out`.
template <class T>
inline void ownrPlaneRow(const uint8_t* plane, FloatPlaneJob& job, int32_t i, float* out)
{
    const Axis& ay = job.ay;
    const int taps = job.cubic ? 4 : 2;
    int64_t need[4];
    const int32_t y = ay.index[i];
    for (int m = 0; m < taps; ++m) need[m] = clampTap(y + m - (job.cubic ? 1 : 0), ay.n);
    const float* r[4];
    for (int m = 0; m < taps; ++m) {
        bool fresh;
        const int slot = job.rowCache.get(need[m], need, taps, fresh);
        if (fresh) {
            const T* s = reinterpret_cast<const T*>(plane + need[m] * job.srcStep);
            if (job.cubic) ownrCubicRowX(s, job.rows[slot], job.ax);
            else ownrLinearRowX(s, job.rows[slot], job.ax);
        }
        r[m] = job.rows[slot];
    }
    if (job.cubic) ownrCubicRows(r[0], r[1], r[2], r[3], ay.weight + 4 * static_cast<int64_t>(i), out, job.ax.N);
    else if (need[0] == need[1]) std::memcpy(out, r[0], sizeof(float) * static_cast<size_t>(job.ax.N));
    else ownrLerpRows(r[0], r[1], ay.fraction[i], out, job.ax.N);
}

// Saves the control register, sets flush-to-zero with underflow masked, and
// on exit puts back the caller's flush-to-zero bit, underflow mask and flag.
struct CubicFpScope {
    bool on;
    uint32_t saved = 0;
    explicit CubicFpScope(bool enable) : on(enable)
    {
        if (on) { saved = ownsGetMxcsr(); ownsSetMxcsrMasked(0x8800, 0x8800); }
    }
    ~CubicFpScope()
    {
        if (on) ownsSetMxcsrMasked(saved & 0x8810, 0x8810);
    }
    CubicFpScope(const CubicFpScope&) = delete;
    CubicFpScope& operator=(const CubicFpScope&) = delete;
};

// ---- the engine -------------------------------------------------------------

struct Frame {
    VolumeResizeGeometry g;
    VolumeSize src;
    int64_t srcStep, dstStep;
    uint8_t* buf;
};

template <class T, class Dst>
inline T* ownrBoxRow(const Dst& dst, const Frame& f, int32_t k, int32_t i)
{
    return reinterpret_cast<T*>(dst.plane(static_cast<int64_t>(f.g.dstBoxZ) + k) + (static_cast<int64_t>(f.g.dstBoxY) + i) * f.dstStep) + f.g.dstBoxX;
}

template <class T, class Src, class Dst>
StatusCode ownrResizeNearest(const Src& src, const Dst& dst, Frame& f, Axis& ax, Axis& ay, Axis& az)
{
    ownrNearestAxis(ax, f.g.dstBoxX, f.g.invFactorX, f.g.invOffsetX);
    ownrNearestAxis(ay, f.g.dstBoxY, f.g.invFactorY, f.g.invOffsetY);
    ownrNearestAxis(az, f.g.dstBoxZ, f.g.invFactorZ, f.g.invOffsetZ);
    const int32_t W = ax.N, H = ay.N, D = az.N;
    for (int32_t k = 0; k < D; ++k) {
        if (k > 0 && az.index[k] == az.index[k - 1]) {
            // Same source plane: the previous destination plane repeats.
            for (int32_t i = 0; i < H; ++i)
                std::memmove(ownrBoxRow<T>(dst, f, k, i), ownrBoxRow<T>(dst, f, k - 1, i), sizeof(T) * static_cast<size_t>(W));
            continue;
        }
        const uint8_t* plane = src.plane(az.index[k]);
        for (int32_t i = 0; i < H; ++i) {
            T* __restrict d = ownrBoxRow<T>(dst, f, k, i);
            if (i > 0 && ay.index[i] == ay.index[i - 1]) {
                // Same source row: the previous destination row repeats.
                std::memcpy(d, ownrBoxRow<T>(dst, f, k, i - 1), sizeof(T) * static_cast<size_t>(W));
                continue;
            }
            const T* __restrict s = reinterpret_cast<const T*>(plane + static_cast<int64_t>(ay.index[i]) * f.srcStep);
            for (int32_t j = 0; j < W; ++j) d[j] = s[ax.index[j]];
        }
    }
    return StatusOk;
}

// Linear and cubic interpolation through float work planes.
template <class T, class Src, class Dst>
StatusCode ownrResizeFloatPath(const Src& src, const Dst& dst, Frame& f, Axis& ax, Axis& ay, Axis& az, uint8_t* p, int32_t code)
{
    const bool cubic = code != 2;
    const int32_t W = ax.N, H = ay.N, D = az.N;
    const int K = cubic ? 4 : 2;
    const int64_t stride = roundUp(W, 64);
    float* rowBuf[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int m = 0; m < K; ++m) { rowBuf[m] = reinterpret_cast<float*>(p); p += 4 * roundUp(W, 16); }
    float* planes[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int m = 0; m < K; ++m) { planes[m] = reinterpret_cast<float*>(p); p += 4 * stride * H; }
    if (cubic) {
        ax.weight = reinterpret_cast<float*>(p); p += roundUp(16 * static_cast<int64_t>(W), 64);
        ay.weight = reinterpret_cast<float*>(p); p += roundUp(16 * static_cast<int64_t>(H), 64);
        az.weight = reinterpret_cast<float*>(p); p += roundUp(16 * static_cast<int64_t>(D), 64);
        if constexpr (std::is_same_v<T, uint8_t>) {
            // 4 bytes a column: for each group of eight interior columns the
            // offsets of its 32 taps from the group's first tap (each lane
            // half shuffles its own copy of the same 16-byte load).
            ax.masks = p;
            const int32_t lo = std::min(ax.lo, W), innerEnd = std::max(lo, W - ax.hi);
            for (int32_t j = lo; j + 8 <= innerEnd; j += 8) {
                uint8_t* mk = ax.masks + 4 * (j - lo);
                for (int m = 0; m < 8; ++m) {
                    const int32_t dlt = std::min(ax.index[j + m] - ax.index[j], 12);
                    for (int t = 0; t < 4; ++t) mk[4 * m + t] = static_cast<uint8_t>(dlt + t);
                }
            }
        }
    }
    // The cubic work runs with flush-to-zero on; the linear path leaves the
    // control register alone.
    const CubicFpScope scope(cubic);
    if (cubic) {
        void (*gen)(const float*, int32_t, float*) = code == 4 ? ownCubicWeightsLagrange : code == 5 ? ownCubicWeightsBSpline : code == 6 ? ownCubicWeightsCatmullRom : ownCubicWeightsB05C03;
        gen(ax.fraction, W, ax.weight);
        gen(ay.fraction, H, ay.weight);
        gen(az.fraction, D, az.weight);
    }

    FloatPlaneJob job{ax, ay, cubic, f.srcStep, {rowBuf[0], rowBuf[1], rowBuf[2], rowBuf[3]}, {}};
    KeyCache<4> planeCache(K);
    // A source plane is resampled whole into a work plane; the row buffers
    // hold its x passes only meanwhile.
    auto bringPlane = [&](int64_t z, float* into) {
        const uint8_t* plane = src.plane(z);
        job.rowCache = KeyCache<4>(K);
        for (int32_t i = 0; i < H; ++i) ownrPlaneRow<T>(plane, job, i, into + i * stride);
    };

    for (int32_t k = 0; k < D; ++k) {
        const int32_t z = az.index[k];
        int64_t need[4];
        const int taps = cubic ? 4 : 2;
        for (int m = 0; m < taps; ++m) need[m] = clampTap(z + m - (cubic ? 1 : 0), az.n);
        const float* pl[4];
        for (int m = 0; m < taps; ++m) {
            bool fresh;
            const int slot = planeCache.get(need[m], need, taps, fresh);
            if (fresh) bringPlane(need[m], planes[slot]);
            pl[m] = planes[slot];
        }
        for (int32_t i = 0; i < H; ++i) {
            T* d = ownrBoxRow<T>(dst, f, k, i);
            const int64_t o = i * stride;
            const bool rowBand = ay.band(i);
            // The combined row goes to a row buffer: the x passes are done
            // once every plane of this output is made.
            float* out = rowBuf[K - 1];
            if (!cubic && need[0] == need[1]) {
                ownrStoreRow<T>(pl[0] + o, d, W, rowBand, ax);
                continue;
            }
            if (cubic) ownrCubicRows(pl[0] + o, pl[1] + o, pl[2] + o, pl[3] + o, az.weight + 4 * static_cast<int64_t>(k), out, W);
            else ownrBlendRows(pl[0] + o, pl[1] + o, az.fraction[k], out, W);
            ownrStoreRow<T>(out, d, W, rowBand, ax);
        }
    }
    return StatusOk;
}

// ---- 8-bit fixed-point linear path --------------------------------------------

// Horizontal value of the frame, rounded to an integer: taps clamped to the
// row, 14-bit weights.
inline int32_t ownrFrameX(const uint8_t* s, const Axis& ax, int32_t j)
{
    const int32_t x = ax.index[j], n = ax.n;
    int32_t t0, t1;
    if (x < 0) { t0 = 0; t1 = 0; }
    else if (x > n - 2) { t0 = n - 1; t1 = n - 1; }
    else { t0 = x; t1 = x + 1; }
    const int32_t w = ax.lerp[j];
    return (s[t0] * (16384 - w) + s[t1] * w + 8192) >> 14;
}

// Rows of one source plane resampled in x over the interior columns, as
// values times 64 (at most 255 * 64, so 16 bits hold them); the two latest
// are kept, so an enlargement in y makes each source row once.
struct FixedRows {
    int16_t* buf[2];
    KeyCache<2> cache;
    uint8_t* masks = nullptr; // per group of eight interior columns: 16 byte offsets from its first tap

    // The shuffle masks of the groups whose taps span at most 16 bytes.
    void buildMasks(const Axis& ax)
    {
        const int32_t innerEnd = std::max(ax.lo, ax.N - ax.hi);
        for (int32_t j = ax.lo; j + 8 <= innerEnd; j += 8) {
            uint8_t* mk = masks + 2 * (j - ax.lo);
            for (int m = 0; m < 8; ++m) {
                const int32_t dlt = std::min(ax.index[j + m] - ax.index[j], 14);
                mk[2 * m] = static_cast<uint8_t>(dlt);
                mk[2 * m + 1] = static_cast<uint8_t>(dlt + 1);
            }
        }
    }
    const int16_t* get(const uint8_t* plane, int64_t srcStep, const Axis& ax, int64_t r, const int64_t* need)
    {
        bool fresh;
        const int slot = cache.get(r, need, 2, fresh);
        int16_t* __restrict q = buf[slot];
        if (fresh) {
            const uint8_t* __restrict s = plane + r * srcStep;
            const int32_t innerEnd = std::max(ax.lo, ax.N - ax.hi);
            const int32_t* __restrict xi = ax.index;
            const int32_t* __restrict xw = ax.lerp;
            int32_t j = ax.lo;
#if defined(__AVX2__)
            // The gathers stall on rows not yet in cache: ask early for the
            // rows two further on (a hint; it never faults).
            for (int64_t o = 0; o < ax.n; o += 64) _mm_prefetch(reinterpret_cast<const char*>(s + 2 * srcStep + o), _MM_HINT_T0);
            // Eight columns a step. Where the eight columns' taps lie within
            // 16 bytes, one load and a byte shuffle (masks made per call)
            // bring them; otherwise one 4-byte gather per column does. Only
            // while the bytes read stay inside the row.
            const __m256i spread = _mm256_setr_epi8(0, -1, 1, -1, 4, -1, 5, -1, 8, -1, 9, -1, 12, -1, 13, -1,
                                                    0, -1, 1, -1, 4, -1, 5, -1, 8, -1, 9, -1, 12, -1, 13, -1);
            const __m256i one = _mm256_set1_epi32(16384), half = _mm256_set1_epi32(128);
            for (; j + 8 <= innerEnd; j += 8) {
                const int32_t base = xi[j];
                __m256i taps;
                if (xi[j + 7] - base <= 14 && base + 15 <= ax.n - 1) {
                    const __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + base));
                    const __m128i mk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(masks + 2 * (j - ax.lo)));
                    taps = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(raw, mk));
                } else if (xi[j + 7] + 3 <= ax.n - 1) {
                    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(xi + j));
                    taps = _mm256_shuffle_epi8(_mm256_i32gather_epi32(reinterpret_cast<const int*>(s), x, 1), spread);
                } else {
                    break;
                }
                const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(xw + j));
                const __m256i pair = _mm256_or_si256(_mm256_sub_epi32(one, w), _mm256_slli_epi32(w, 16));
                const __m256i v = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(taps, pair), half), 8);
                const __m256i v16 = _mm256_permute4x64_epi64(_mm256_packs_epi32(v, v), 0x08);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(q + j), _mm256_castsi256_si128(v16));
            }
#endif
            for (; j < innerEnd; ++j) {
                const int32_t x = xi[j], w = xw[j];
                q[j] = static_cast<int16_t>((s[x] * (16384 - w) + s[x + 1] * w + 128) >> 8);
            }
        }
        return q;
    }
};

// Fixed-point blends of two rows with one 14-bit weight w: (a * (16384 - w)
// + b * w + half) >> Shift, either saturated to 8 bits or kept (it stays
// below 2^15). The inputs are below 2^15, so each pair is one 16-bit
// multiply-add.
template <int Shift, bool To8u>
inline void ownrFixedBlend(const int16_t* __restrict a, const int16_t* __restrict b, int32_t w, void* out, int32_t j0, int32_t j1)
{
    constexpr int32_t half = 1 << (Shift - 1);
    const int32_t u = 16384 - w;
    int32_t j = j0;
#if defined(__AVX2__)
    const __m256i pair = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(u) | (static_cast<uint32_t>(w) << 16)));
    const __m256i rnd = _mm256_set1_epi32(half);
    // Sixteen elements: the pairs (a, b) interleaved within each 128-bit
    // half, so packing the low and high products back gives them in order.
    auto blend16 = [&](int32_t at) {
        const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + at));
        const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + at));
        const __m256i lo = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(va, vb), pair), rnd), Shift);
        const __m256i hi = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(va, vb), pair), rnd), Shift);
        return _mm256_packs_epi32(lo, hi);
    };
    if constexpr (To8u) {
        for (; j + 32 <= j1; j += 32) {
            const __m256i p = _mm256_packus_epi16(blend16(j), blend16(j + 16));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(static_cast<uint8_t*>(out) + j), _mm256_permute4x64_epi64(p, 0xD8));
        }
    }
    auto step16 = [&](int32_t at) {
        const __m256i v = blend16(at);
        if constexpr (To8u) {
            const __m256i p = _mm256_permute4x64_epi64(_mm256_packus_epi16(v, v), 0x08);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(static_cast<uint8_t*>(out) + at), _mm256_castsi256_si128(p));
        } else {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(static_cast<int16_t*>(out) + at), v);
        }
    };
    for (; j + 16 <= j1; j += 16)
        step16(j);
    // The last few again as the sixteen ending at j1 (the output never
    // overlaps the inputs, so rewriting the same values is harmless).
    if (j < j1 && j1 - j0 >= 16) {
        step16(j1 - 16);
        j = j1;
    }
#endif
    for (; j < j1; ++j) {
        const int32_t v = (a[j] * u + b[j] * w + half) >> Shift;
        if constexpr (To8u) static_cast<uint8_t*>(out)[j] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
        else static_cast<int16_t*>(out)[j] = static_cast<int16_t>(v);
    }
}

// Row i of one source plane: frame elements as integers, interior elements
// either straight to 8 bits (`direct`) or as values times 64 for the z blend.
inline void ownrFixedPlaneRow(const uint8_t* plane, int64_t srcStep, const Axis& ax, const Axis& ay, int32_t i, bool direct, FixedRows& rows, int16_t* __restrict out, uint8_t* __restrict d)
{
    const int32_t W = ax.N;
    if (ay.band(i)) {
        const int32_t r = ay.index[i] < 0 ? 0 : ay.n - 1;
        const uint8_t* s = plane + r * srcStep;
        for (int32_t j = 0; j < W; ++j) {
            const int32_t v = ownrFrameX(s, ax, j);
            if (direct) d[j] = static_cast<uint8_t>(v); else out[j] = static_cast<int16_t>(v);
        }
        return;
    }
    const int32_t r = ay.index[i];
    const uint8_t* s0 = plane + r * srcStep;
    const uint8_t* s1 = s0 + srcStep;
    const int32_t wy = ay.lerp[i];
    const int32_t lo = std::min(ax.lo, W), innerEnd = std::max(lo, W - ax.hi);
    auto frame = [&](int32_t j) {
        const int32_t c = ax.index[j] < 0 ? 0 : ax.n - 1;
        const int32_t v = (s0[c] * (16384 - wy) + s1[c] * wy + 8192) >> 14;
        if (direct) d[j] = static_cast<uint8_t>(v); else out[j] = static_cast<int16_t>(v);
    };
    for (int32_t j = 0; j < lo; ++j) frame(j);
    for (int32_t j = innerEnd; j < W; ++j) frame(j);
    if (innerEnd == lo) return;
    const int64_t need[2] = {r, static_cast<int64_t>(r) + 1};
    const int16_t* __restrict qa = rows.get(plane, srcStep, ax, r, need);
    const int16_t* __restrict qb = rows.get(plane, srcStep, ax, r + 1, need);
    if (direct) ownrFixedBlend<20, true>(qa, qb, wy, d, lo, innerEnd);
    else ownrFixedBlend<14, false>(qa, qb, wy, out, lo, innerEnd);
}

template <class Src, class Dst>
StatusCode ownrResizeFixedLinear(const Src& src, const Dst& dst, Frame& f, Axis& ax, Axis& ay, Axis& az, uint8_t* p)
{
    const int32_t W = ax.N, H = ay.N, D = az.N;
    const int64_t stride = roundUp(W, 64);
    FixedRows rows;
    // The row buffers and planes take the int32 room the size query counts;
    // their 16-bit values use half of it.
    rows.buf[0] = reinterpret_cast<int16_t*>(p); p += 4 * roundUp(W, 16);
    rows.buf[1] = reinterpret_cast<int16_t*>(p); p += 4 * roundUp(W, 16);
    int16_t* planes[2];
    for (int m = 0; m < 2; ++m) { planes[m] = reinterpret_cast<int16_t*>(p); p += 4 * stride * H; }
    rows.masks = p; // 2 bytes a column
    rows.buildMasks(ax);
    KeyCache<2> planeCache;
    const int32_t lo = std::min(ax.lo, W), innerEnd = std::max(lo, W - ax.hi);
    for (int32_t k = 0; k < D; ++k) {
        const int32_t z0 = clampTap(az.index[k], az.n), z1 = clampTap(az.index[k] + 1, az.n);
        if (z0 == z1) {
            const uint8_t* plane = src.plane(z0);
            rows.cache = KeyCache<2>();
            for (int32_t i = 0; i < H; ++i) ownrFixedPlaneRow(plane, f.srcStep, ax, ay, i, true, rows, nullptr, ownrBoxRow<uint8_t>(dst, f, k, i));
            continue;
        }
        const int64_t need[2] = {z0, z1};
        const int16_t* pl[2];
        for (int m = 0; m < 2; ++m) {
            bool fresh;
            const int slot = planeCache.get(need[m], need, 2, fresh);
            if (fresh) {
                const uint8_t* plane = src.plane(need[m]);
                rows.cache = KeyCache<2>();
                for (int32_t i = 0; i < H; ++i) ownrFixedPlaneRow(plane, f.srcStep, ax, ay, i, false, rows, planes[slot] + i * stride, nullptr);
            }
            pl[m] = planes[slot];
        }
        const int32_t w = az.lerp[k];
        for (int32_t i = 0; i < H; ++i) {
            const int16_t* a = pl[0] + i * stride;
            const int16_t* b = pl[1] + i * stride;
            uint8_t* d = ownrBoxRow<uint8_t>(dst, f, k, i);
            // Frame values are whole samples (the blend stays in 0..255);
            // the interior keeps six fraction bits until here.
            if (ay.band(i)) {
                ownrFixedBlend<14, true>(a, b, w, d, 0, W);
                continue;
            }
            ownrFixedBlend<14, true>(a, b, w, d, 0, lo);
            ownrFixedBlend<14, true>(a, b, w, d, innerEnd, W);
            ownrFixedBlend<20, true>(a, b, w, d, lo, innerEnd);
        }
    }
    return StatusOk;
}

// Entry of every export: set-up on copies of the records, tables, then the
// path of the interpolation code.
template <class T, class Src, class Dst>
StatusCode ownrResizeEngine(const void* pSrcArg, const Src& src, VolumeSize srcVolume, int32_t srcStep, VolumeCuboid srcVoi, const void* pDstArg, const Dst& dst, int32_t dstStep, VolumeCuboid dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int32_t interpolation, uint8_t* pBuffer)
{
    Frame f;
    const StatusCode st = ownrResizeSetup(pSrcArg, &srcVolume, &srcVoi, pDstArg, &dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer, &f.g);
    if (st != StatusOk) return st;
    f.src = srcVolume;
    f.srcStep = elementStep<T>(srcStep);
    f.dstStep = elementStep<T>(dstStep);

    Axis ax, ay, az;
    ax.N = f.g.dstBoxWidth; ay.N = f.g.dstBoxHeight; az.N = f.g.dstBoxDepth;
    ax.n = srcVolume.width; ay.n = srcVolume.height; az.n = srcVolume.depth;
    uint8_t* p = alignUp(pBuffer, 64);
    ax.index = reinterpret_cast<int32_t*>(p); p += 4 * roundUp(ax.N, 16);
    ay.index = reinterpret_cast<int32_t*>(p); p += 4 * roundUp(ay.N, 16);
    az.index = reinterpret_cast<int32_t*>(p); p += 4 * roundUp(az.N, 16);
    if (interpolation == 1) return ownrResizeNearest<T>(src, dst, f, ax, ay, az);

    const bool cubic = interpolation != 2;
    const bool fixedPoint = std::is_same_v<T, uint8_t> && !cubic;
    Axis* axes[3] = {&ax, &ay, &az};
    for (Axis* a : axes) {
        a->fraction = reinterpret_cast<float*>(p);
        a->lerp = reinterpret_cast<int32_t*>(p);
        p += 4 * roundUp(a->N, 64);
    }
    ownrInterpAxis(ax, f.g.dstBoxX, f.g.invFactorX, f.g.invOffsetX, cubic, fixedPoint);
    ownrInterpAxis(ay, f.g.dstBoxY, f.g.invFactorY, f.g.invOffsetY, cubic, fixedPoint);
    ownrInterpAxis(az, f.g.dstBoxZ, f.g.invFactorZ, f.g.invOffsetZ, cubic, fixedPoint);
    if constexpr (std::is_same_v<T, uint8_t>) {
        if (fixedPoint) return ownrResizeFixedLinear(src, dst, f, ax, ay, az, p);
    }
    return ownrResizeFloatPath<T>(src, dst, f, ax, ay, az, p, interpolation);
}

} // namespace volrs
