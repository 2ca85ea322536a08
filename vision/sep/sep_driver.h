// The separable filter's walk: every logical row the windows need filtered
// once along the row into a ring of ky float rows (slot (r + A) mod ky for
// logical row r, A = (ky - 1) / 2), each destination row one pass down the
// ring. Row sums: tap by tap from the left, the first product rounded, the
// others fused onto it (integer taps: each product exact in 32 bits, then
// rounded to float and added), scaled by the float reciprocal of the divisor.
// Column sums: block taps (integer taps times that reciprocal) from the top,
// fused the same way (the three- and five-tap float kernels start with their
// second tap), rounded in the current mode and saturated. Included only by
// the per-type files.
#pragma once

#include "vision/gauss/edges.h"
#include "vision/sep/sep.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

#if defined(__AVX2__) && defined(__FMA__)
// Runs a row filter and then a column filter over an image, holding only ky filtered rows at a
// time. owncvSepDriver carves the work buffer into ring, taps and edge pixels, picks both passes
// by kernel size and primes the ring with ky - 1 rows. Each destination row then needs one new
// filtered row, which must be in the ring before the column pass reads it. Vector steps take the
// bulk of a row and scalar blocks the tail, both adding the taps in the same order, so that a
// pixel's value does not depend on its position.
template <class T>
[[gnu::always_inline]] inline __m256 owncvSepLoadF(const T* p)
{
    if constexpr (std::is_same_v<T, float>)
        return _mm256_loadu_ps(p);
    else
        return _mm256_cvtepi32_ps(owncvLoad8i(p));
}
constexpr int64_t kSepVecs = 4;
#endif

// Elements per scalar block: the running sums stay in a small stack array while the inner loops
// run over elements, which suits vectorising.
constexpr int64_t kSepBlock = 64;

// Taps as the passes use them: row taps as int32 (integer kind) or float,
// column block taps as float, the divisor's reciprocal.
struct SepTaps {
    // The driver gives rowI and rowF the same storage, so only the one matching the tap kind holds
    // meaningful values.
    const int32_t* rowI;
    const float* rowF;
    const float* col;
    int32_t kx, ky;
    float rcp;
};

// Filters count pixels from s on, each window reaching (n - 1) >> 1 pixels left and the rest
// right, so count + n - 1 pixels must be readable. NF fixes the tap count at compile time so the
// tap loop can be unrolled; 0 takes it from t.kx.
template <class T, int Ch, bool Int, int NF>
void owncvSepRow(const T* __restrict s, float* __restrict d, int64_t count, const SepTaps& t)
{
    const int n = NF > 0 ? NF : t.kx;
    const int a = (n - 1) >> 1;
    // Start of the first window: with five taps and three channels a is 2, so s0 lies six elements
    // before s.
    const T* s0 = s - a * Ch;
    const int64_t E = count * Ch;
    int64_t start = 0;
#if defined(__AVX2__) && defined(__FMA__)
    // Four vectors a step, the taps in the same order as below.
    for (; start + 8 * kSepVecs <= E; start += 8 * kSepVecs) {
        const T* p = s0 + start;
        __m256 acc[kSepVecs];
        // An int16 tap times an 8-bit or signed 16-bit pixel is at most 2^30 in magnitude, so the
        // low 32 bits hold the whole product.
        if constexpr (Int) {
            const __m256i t0 = _mm256_set1_epi32(t.rowI[0]);
            for (int v = 0; v < kSepVecs; ++v)
                acc[v] = _mm256_cvtepi32_ps(_mm256_mullo_epi32(t0, owncvLoad8i(p + 8 * v)));
            for (int k = 1; k < n; ++k) {
                const __m256i tk = _mm256_set1_epi32(t.rowI[k]);
                for (int v = 0; v < kSepVecs; ++v)
                    acc[v] = _mm256_add_ps(
                        acc[v], _mm256_cvtepi32_ps(_mm256_mullo_epi32(tk, owncvLoad8i(p + k * Ch + 8 * v))));
            }
            for (int v = 0; v < kSepVecs; ++v)
                _mm256_storeu_ps(d + start + 8 * v, _mm256_mul_ps(acc[v], _mm256_set1_ps(t.rcp)));
        } else {
            const __m256 t0 = _mm256_set1_ps(t.rowF[0]);
            for (int v = 0; v < kSepVecs; ++v)
                acc[v] = _mm256_mul_ps(t0, owncvSepLoadF(p + 8 * v));
            for (int k = 1; k < n; ++k) {
                const __m256 tk = _mm256_set1_ps(t.rowF[k]);
                for (int v = 0; v < kSepVecs; ++v)
                    acc[v] = _mm256_fmadd_ps(tk, owncvSepLoadF(p + k * Ch + 8 * v), acc[v]);
            }
            for (int v = 0; v < kSepVecs; ++v)
                _mm256_storeu_ps(d + start + 8 * v, acc[v]);
        }
    }
#endif
    // Takes what the vector steps left: of 100 elements they do 96 and this loop one block of 4.
    // Without AVX2 and FMA it does them all.
    for (int64_t e0 = start; e0 < E; e0 += kSepBlock) {
        const int64_t m = std::min(kSepBlock, E - e0);
        const T* __restrict p = s0 + e0;
        float acc[kSepBlock];
        if constexpr (Int) {
            const int32_t* __restrict ti = t.rowI;
            for (int64_t j = 0; j < m; ++j)
                acc[j] = float(ti[0] * int32_t(p[j]));
            for (int k = 1; k < n; ++k)
                for (int64_t j = 0; j < m; ++j)
                    acc[j] += float(ti[k] * int32_t(p[j + k * Ch]));
            for (int64_t j = 0; j < m; ++j)
                d[e0 + j] = acc[j] * t.rcp;
        } else {
            const float* __restrict tf = t.rowF;
            for (int64_t j = 0; j < m; ++j)
                acc[j] = tf[0] * float(p[j]);
            // std::fma rounds once, as the vector form does; a separate multiply and add could
            // give the tail different last bits.
            for (int k = 1; k < n; ++k)
                for (int64_t j = 0; j < m; ++j)
                    acc[j] = std::fma(tf[k], float(p[j + k * Ch]), acc[j]);
            for (int64_t j = 0; j < m; ++j)
                d[e0 + j] = acc[j];
        }
    }
}

struct SepRing {
    uint8_t* base;
    int64_t step;
    int64_t ky;
    float* operator[](int64_t slot) const { return reinterpret_cast<float*>(base + slot * step); }
};

// first is the slot of the window's top row; later rows follow and wrap, so with ky 5 and first 3
// the taps meet slots 3, 4, 0, 1, 2. count is in elements, channels included.
template <class D, int NF>
void owncvSepCol(const SepRing& ring, int64_t first, D* __restrict d, int64_t count, const float* __restrict t)
{
    const int64_t n = NF > 0 ? NF : ring.ky;
    auto row = [&](int64_t k) -> const float* { return ring[(first + k) % ring.ky]; };
    // The order of float additions affects the last bit, so the vector and the scalar path must
    // both follow this flag.
    constexpr bool swapped = std::is_same_v<D, float> && (NF == 3 || NF == 5);
    int64_t start = 0;
#if defined(__AVX2__) && defined(__FMA__)
    // rows has room for 64 pointers, looked up once to keep the modulo out of the inner loop.
    // Taller kernels go through the scalar blocks entirely.
    if (n <= 64) {
        const float* rows[64];
        for (int64_t k = 0; k < n; ++k)
            rows[k] = row(k);
        for (; start + 8 * kSepVecs <= count; start += 8 * kSepVecs) {
            __m256 acc[kSepVecs];
            int64_t k = 1;
            if constexpr (swapped) {
                for (int v = 0; v < kSepVecs; ++v)
                    acc[v] = _mm256_fmadd_ps(_mm256_set1_ps(t[0]), _mm256_loadu_ps(rows[0] + start + 8 * v),
                                             _mm256_mul_ps(_mm256_set1_ps(t[1]), _mm256_loadu_ps(rows[1] + start + 8 * v)));
                k = 2;
            } else {
                for (int v = 0; v < kSepVecs; ++v)
                    acc[v] = _mm256_mul_ps(_mm256_set1_ps(t[0]), _mm256_loadu_ps(rows[0] + start + 8 * v));
            }
            for (; k < n; ++k) {
                const __m256 tk = _mm256_set1_ps(t[k]);
                for (int v = 0; v < kSepVecs; ++v)
                    acc[v] = _mm256_fmadd_ps(tk, _mm256_loadu_ps(rows[k] + start + 8 * v), acc[v]);
            }
            for (int v = 0; v < kSepVecs; ++v)
                owncvStore8(d + start + 8 * v, acc[v]);
        }
    }
#endif
    for (int64_t e0 = start; e0 < count; e0 += kSepBlock) {
        const int64_t m = std::min(kSepBlock, count - e0);
        float acc[kSepBlock];
        int64_t k = 1;
        if constexpr (swapped) {
            const float* __restrict r0 = row(0) + e0;
            const float* __restrict r1 = row(1) + e0;
            for (int64_t j = 0; j < m; ++j)
                acc[j] = std::fma(t[0], r0[j], t[1] * r1[j]);
            k = 2;
        } else {
            const float* __restrict r0 = row(0) + e0;
            for (int64_t j = 0; j < m; ++j)
                acc[j] = t[0] * r0[j];
        }
        for (; k < n; ++k) {
            const float* __restrict r = row(k) + e0;
            for (int64_t j = 0; j < m; ++j)
                acc[j] = std::fma(t[k], r[j], acc[j]);
        }
        for (int64_t j = 0; j < m; ++j)
            d[e0 + j] = owncvSatRound<D>(acc[j]);
    }
}

// The sum of the row taps for a constant row: one channel in four lanes
// (float taps) or by blocks of 32 and then 8 (integer taps); more channels
// in eight partial sums.
inline float owncvSepTapSum(const SepTaps& t, bool intTaps, int ch)
{
    const int kx = t.kx;
    auto tap = [&](int i) { return intTaps ? float(t.rowI[i]) : t.rowF[i]; };
    // The groupings below add the same taps and differ only in rounding, so changing one can shift
    // a constant border by a last bit.
    if (ch > 1) {
        float S = 0.0f;
        int i = 0;
        if (kx >= 8) {
            float p[8] = {};
            for (; i + 8 <= kx; i += 8)
                for (int l = 0; l < 8; ++l)
                    p[l] += tap(i + l);
            S = ((p[0] + p[4]) + (p[2] + p[6])) + ((p[1] + p[5]) + (p[3] + p[7]));
        }
        for (; i < kx; ++i)
            S += tap(i);
        return S;
    }
    const int kx32 = kx / 32 * 32;
    float L[4] = {};
    if (kx >= 32) {
        float q[4][8] = {};
        for (int b = 0; b < kx32; b += 32)
            for (int j = 0; j < 4; ++j)
                for (int l = 0; l < 8; ++l)
                    q[j][l] += tap(b + 8 * j + l);
        float c[8];
        for (int l = 0; l < 8; ++l)
            c[l] = (q[0][l] + q[1][l]) + (q[2][l] + q[3][l]);
        for (int l = 0; l < 4; ++l)
            L[l] = c[l] + c[l + 4];
    }
    float S = 0.0f;
    if (!intTaps) {
        if (kx < 4) {
            for (int i = 0; i < kx; ++i)
                S += tap(i);
            return S;
        }
        // Lanes go on where the blocks of 32 stopped: six taps give (t0 + t2) + (t1 + t3), and
        // then taps 4 and 5 singly.
        int i = kx32;
        for (; i + 4 <= kx; i += 4)
            for (int l = 0; l < 4; ++l)
                L[l] += tap(i + l);
        S = (L[0] + L[2]) + (L[1] + L[3]);
        for (; i < kx; ++i)
            S += tap(i);
        return S;
    }
    S = (L[0] + L[2]) + (L[1] + L[3]);
    const int rest = kx - kx32;
    // With 45 taps, 13 are left and go through eight partial sums, the last five wrapping onto
    // p[0] to p[4]; with 40 taps the eight left are added one by one.
    if (rest >= 11) {
        float p[8] = {};
        for (int i = kx32; i < kx; ++i)
            p[(i - kx32) % 8] += tap(i);
        float f[4];
        for (int l = 0; l < 4; ++l)
            f[l] = p[l] + p[l + 4];
        S += (f[0] + f[2]) + (f[1] + f[3]);
    } else {
        for (int i = kx32; i < kx; ++i)
            S += tap(i);
    }
    return S;
}

// step is in bytes, and y may be negative when the border flags say the rows above the image exist
// in memory.
template <class T>
inline const T* owncvSepRowAt(const T* p, int64_t step, int64_t y)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(p) + y * step);
}

} // namespace

template <class T, class D, int Ch>
void owncvSepDriver(const T* src, int64_t srcStep, D* dst, int64_t dstStep, RoiSizeL roi, int32_t border,
                    const T* value, const SepHeader& spec, uint8_t* buffer)
{
    // Must agree with intTaps in owncvSepBody, which checks only the kernel pointers this choice
    // will read.
    constexpr bool Int = !std::is_same_v<T, float> && !std::is_same_v<T, uint16_t>;
    const int64_t W = roi.width, H = roi.height, kx = spec.kx, ky = spec.ky;
    const int64_t A = (ky - 1) / 2;

    // Work buffer: the ring, then the taps as the passes use them, then the
    // edge pixels of the row being filtered.
    uint8_t* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buffer) + 7) & ~uintptr_t(7));
    const SepRing ring{base, 4 * Ch * (W + kx - 1), ky};
    float* colTaps = reinterpret_cast<float*>(base + ky * ring.step);
    int32_t* rowInt = reinterpret_cast<int32_t*>(colTaps + ky);
    float* rowFloat = reinterpret_cast<float*>(colTaps + ky);
    T* edge = reinterpret_cast<T*>(rowFloat + kx);

    SepTaps t{rowInt, rowFloat, colTaps, int32_t(kx), int32_t(ky), 1.0f};
    if constexpr (Int) {
        // Applied to each row sum and again to each column tap, so the divisor counts once per
        // pass: with divisor 4, a row sum of 8 becomes 2 and a column tap of 2 becomes 0.5.
        t.rcp = 1.0f / float(spec.divisor);
        for (int64_t i = 0; i < kx; ++i) {
            int16_t v;
            std::memcpy(&v, spec.rowInt + i, 2);
            rowInt[i] = v;
        }
        for (int64_t i = 0; i < ky; ++i) {
            int16_t v;
            std::memcpy(&v, spec.colInt + i, 2);
            colTaps[i] = float(v) * t.rcp;
        }
    } else {
        std::memcpy(rowFloat, spec.rowFloat, size_t(kx) * 4);
        std::memcpy(colTaps, spec.colFloat, size_t(ky) * 4);
    }

    using RowFn = void (*)(const T*, float*, int64_t, const SepTaps&);
    using ColFn = void (*)(const SepRing&, int64_t, D*, int64_t, const float*);
    RowFn row = kx == 3 ? owncvSepRow<T, Ch, Int, 3> : kx == 5 ? owncvSepRow<T, Ch, Int, 5> : owncvSepRow<T, Ch, Int, 0>;
    ColFn col = ky == 3 ? owncvSepCol<D, 3> : ky == 5 ? owncvSepCol<D, 5> : owncvSepCol<D, 0>;

    // 0x31, for example, is kind 1 with the rows above and below readable in memory, while left
    // and right still follow the kind.
    const int kind = border & 0xF;
    const bool all = (border & 0xF0) == 0xF0;
    const bool top = border & 0x10, bottom = border & 0x20, left = border & 0x40, right = border & 0x80;
    const int64_t a = (kx - 1) >> 1, b = kx - 1 - a;
    auto kern = [&](const T* s, float* d, int64_t n) { row(s, d, n, t); };

    // Under kind 6 a row outside the image filters to the same value in every column, so it is
    // worked out once per channel.
    float cst[Ch] = {};
    if (kind == 6 && !all) {
        const float S = owncvSepTapSum(t, Int, Ch);
        for (int c = 0; c < Ch; ++c) {
            const float v = float(value[c]);
            // One channel divides, more channels multiply by the reciprocal; the two can differ in
            // the last bit for a divisor such as 3.
            if constexpr (Int)
                cst[c] = Ch == 1 ? (S * v) / float(spec.divisor) : (S * v) * t.rcp;
            else
                cst[c] = S * v;
        }
    }

    // Logical row r into its slot by the source rule.
    auto fill = [&](int64_t r) {
        // r starts at -A, so the index is not negative. With ky 5, rows -2 to 2 take slots 0 to 4
        // and row 3 replaces row -2.
        float* d = ring[(r + A) % ky];
        int64_t j = r;
        if (!((r >= 0 && r < H) || (r < 0 && top) || (r >= H && bottom))) {
            if (kind == 6) {
                for (int64_t x = 0; x < W; ++x)
                    for (int c = 0; c < Ch; ++c)
                        d[x * Ch + c] = cst[c];
                return;
            }
            if (kind == 1) {
                j = r < 0 ? 0 : H - 1;
            } else if (H == 1) {
                // The mirror period below would be 0 for a single row, and the remainder
                // undefined.
                j = 0;
            } else {
                // Mirrors without repeating the edge row. With H 4 the period is 6: row -1 becomes
                // 5 and then 1, row 4 becomes 2. The remainder also copes with kernels much taller
                // than the image.
                const int64_t p = 2 * H - 2;
                int64_t m = r % p;
                if (m < 0)
                    m += p;
                j = m >= H ? p - m : m;
            }
        }
        const T* s = owncvSepRowAt(src, srcStep, j);
        if (all)
            kern(s, d, W);
        else
            owncvEdgeRow<T, Ch>(s, W, a, b, kind, left, right, value, edge, d, kern);
    };

    // All rows of the first window but its last: -2 to 1 for ky 5, none for ky 1.
    for (int64_t r = -A; r < ky - 1 - A; ++r)
        fill(r);
    for (int64_t y = 0; y < H; ++y) {
        // The new row lands in slot (y - 1) mod ky, over the row that just left the window; the
        // top row, y - A, is then in slot y mod ky.
        fill(y + ky - 1 - A);
        col(ring, y % ky, reinterpret_cast<D*>(reinterpret_cast<uint8_t*>(dst) + y * dstStep), W * Ch, colTaps);
    }
}
