// Minimum, maximum, and both, of each channel of an image region (AC4: the
// three colour channels; alpha never counts).
//
// Integer extremes are exact: rows go through 32-byte units whose lanes
// each keep one channel (three channels in groups of three units), the
// row's last elements one at a time. After every row, once every reported
// channel sits at its type's limit (the largest value for a maximum, the
// smallest for a minimum, both for the combined functions), no further
// row is read.
//
// Float extremes combine values in fixed orders and forms, which decide
// what NaN, infinities and signed zeros give:
//  - replace form r = (r > x) ? r : x (minimum: <), the new value winning
//    NaN and ties; keep form r = (x > r) ? x : r, the running value
//    winning them; a pair step tests x < m, and only otherwise x > M, both
//    in keep form.
//  - minimum or maximum, one channel: four 16-lane accumulators starting at
//    the first element; groups of 64 columns to K1, K2, K3, K0, then 32 to
//    K1 and K2, then 16 to K1, the last width mod 16 columns to K1's first
//    lanes; folded T = f(K3, K0), U = f(K1, K2), V = f(U, T), then halves
//    down to one value (replace form throughout).
//  - three channels: three 4-lane accumulators starting at -FLT_MAX
//    (+FLT_MAX for the minimum) take groups of four pixels, partial groups
//    padded with that start value; four channels: even pixels to one
//    4-lane accumulator, odd ones to another (replace form).
//  - minimum and maximum: running values start at the first pixel and take
//    pair steps for narrow rows; wider rows put the values from the first
//    32-byte boundary on (the leading ones take pair steps) into per-row
//    accumulators in replace form, folded and merged into the running
//    values in keep form, the row's last values taking pair steps. Once
//    every channel's minimum is -FLT_MAX and its maximum +FLT_MAX no
//    further row is read.
#include "zylimage.h"

#include "image/stats/simd.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// ---- Integer extremes ------------------------------------------------------------

#if defined(__AVX2__)
template <class T>
inline __m256i vmin(__m256i a, __m256i b)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return _mm256_min_epu8(a, b);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return _mm256_min_epu16(a, b);
    else
        return _mm256_min_epi16(a, b);
}

template <class T>
inline __m256i vmax(__m256i a, __m256i b)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return _mm256_max_epu8(a, b);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return _mm256_max_epu16(a, b);
    else
        return _mm256_max_epi16(a, b);
}

template <class T>
inline __m256i vsplat(T v)
{
    if constexpr (sizeof(T) == 1)
        return _mm256_set1_epi8(char(v));
    else
        return _mm256_set1_epi16(int16_t(v));
}
#endif

// Channel extremes of rows of S stored channels (R of them reported).
template <class T, int S, int R, bool kMin, bool kMax>
void ownIntExtremes(const T* src, int64_t step, int64_t w, int64_t h, T* mins, T* maxs)
{
    constexpr T kLo = std::numeric_limits<T>::min(), kHi = std::numeric_limits<T>::max();
    constexpr int G = S == 3 ? 3 : 1;
    constexpr int64_t E = 32 / int64_t(sizeof(T));
    T mn[S], mx[S];
    for (int c = 0; c < S; ++c) {
        mn[c] = kHi;
        mx[c] = kLo;
    }
    const int64_t n = w * S;
#if defined(__AVX2__)
    const int64_t groups = n / (G * E);
    __m256i vn[G], vx[G];
    for (int p = 0; p < G; ++p) {
        vn[p] = vsplat<T>(kHi);
        vx[p] = vsplat<T>(kLo);
    }
    const auto fold = [&] {
        for (int p = 0; p < G; ++p) {
            alignas(32) T a[E], b[E];
            _mm256_store_si256(reinterpret_cast<__m256i*>(a), vn[p]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(b), vx[p]);
            for (int64_t j = 0; j < E; ++j) {
                const int c = int((p * E + j) % S);
                mn[c] = std::min(mn[c], a[j]);
                mx[c] = std::max(mx[c], b[j]);
            }
        }
    };
#else
    const int64_t groups = 0;
    const auto fold = [] {};
#endif
    for (int64_t y = 0; y < h; ++y) {
        const T* p = ownRowAt(src, step, y);
        int64_t i = 0;
#if defined(__AVX2__)
        for (int64_t g = 0; g < groups; ++g, i += G * E)
            for (int q = 0; q < G; ++q) {
                const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + q * E));
                if constexpr (kMin)
                    vn[q] = vmin<T>(vn[q], v);
                if constexpr (kMax)
                    vx[q] = vmax<T>(vx[q], v);
            }
#endif
        for (; i < n; ++i) {
            const T v = ownLd<T>(p + i);
            const int c = int(i % S);
            mn[c] = std::min(mn[c], v);
            mx[c] = std::max(mx[c], v);
        }
        if (groups > 0)
            fold();
        bool done = true;
        for (int c = 0; c < R; ++c)
            done = done && (!kMin || mn[c] == kLo) && (!kMax || mx[c] == kHi);
        if (done)
            break;
    }
    for (int c = 0; c < R; ++c) {
        if constexpr (kMin)
            mins[c] = mn[c];
        if constexpr (kMax)
            maxs[c] = mx[c];
    }
}

// ---- Float minimum or maximum --------------------------------------------------------

template <bool kMin>
inline float fR(float r, float x)
{
    return kMin ? ownMinR(r, x) : ownMaxR(r, x);
}

template <bool kMin>
inline F8 fR8(F8 r, F8 x)
{
    return kMin ? f8MinR(r, x) : f8MaxR(r, x);
}

// A 16-lane accumulator as two vectors of 8.
struct K16 {
    F8 lo, hi;
};

template <bool kMin>
inline void take16(K16& k, const float* p)
{
    k.lo = fR8<kMin>(k.lo, f8Load(p));
    k.hi = fR8<kMin>(k.hi, f8Load(p + 8));
}

template <bool kMin>
float ownExtreme32fC1(const float* src, int64_t step, int64_t w, int64_t h)
{
    const F8 first = f8Set(ownLd<float>(src));
    K16 K[4];
    for (K16& k : K)
        k = {first, first};
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        int64_t x = 0;
        for (; x + 64 <= w; x += 64) {
            take16<kMin>(K[1], p + x);
            take16<kMin>(K[2], p + x + 16);
            take16<kMin>(K[3], p + x + 32);
            take16<kMin>(K[0], p + x + 48);
        }
        if (w - x >= 32) {
            take16<kMin>(K[1], p + x);
            take16<kMin>(K[2], p + x + 16);
            x += 32;
        }
        if (w - x >= 16) {
            take16<kMin>(K[1], p + x);
            x += 16;
        }
        const int64_t r = w - x;
        if (r > 0) {
            const int64_t r0 = std::min<int64_t>(r, 8), r1 = r - r0;
            K[1].lo = f8BlendFirst(fR8<kMin>(K[1].lo, f8LoadN(p + x, r0)), K[1].lo, r0);
            if (r1 > 0)
                K[1].hi = f8BlendFirst(fR8<kMin>(K[1].hi, f8LoadN(p + x + 8, r1)), K[1].hi, r1);
        }
    }
    const K16 T{fR8<kMin>(K[3].lo, K[0].lo), fR8<kMin>(K[3].hi, K[0].hi)};
    const K16 U{fR8<kMin>(K[1].lo, K[2].lo), fR8<kMin>(K[1].hi, K[2].hi)};
    const F8Lanes V(fR8<kMin>(fR8<kMin>(U.lo, T.lo), fR8<kMin>(U.hi, T.hi)));
    // V = f(U, T) lane by lane, then lanes j = f(j, j + 8) were the line
    // above; now halves, quarters and the last pair.
    float a[4], b[2];
    for (int j = 0; j < 4; ++j)
        a[j] = fR<kMin>(V[j], V[j + 4]);
    for (int j = 0; j < 2; ++j)
        b[j] = fR<kMin>(a[j], a[j + 2]);
    return fR<kMin>(b[0], b[1]);
}

template <bool kMin>
void ownExtreme32fC3(const float* src, int64_t step, int64_t w, int64_t h, float* out)
{
    const float S = kMin ? FLT_MAX : -FLT_MAX;
    float P[4], Q[4], R[4];
    for (int j = 0; j < 4; ++j)
        P[j] = Q[j] = R[j] = S;
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        int64_t x = 0;
        for (; x + 4 <= w; x += 4) {
            const float* z = p + 3 * x;
            for (int j = 0; j < 4; ++j) {
                P[j] = fR<kMin>(P[j], ownLd<float>(z + j));
                Q[j] = fR<kMin>(Q[j], ownLd<float>(z + 4 + j));
                R[j] = fR<kMin>(R[j], ownLd<float>(z + 8 + j));
            }
        }
        const int64_t left = w - x;
        if (left > 0) {
            // The partial group's values, padded with the start value.
            float z[12];
            for (int j = 0; j < 12; ++j)
                z[j] = j < 3 * left ? ownLd<float>(p + 3 * x + j) : S;
            for (int j = 0; j < 4; ++j)
                P[j] = fR<kMin>(P[j], z[j]);
            if (left >= 2)
                for (int j = 0; j < 4; ++j)
                    Q[j] = fR<kMin>(Q[j], z[4 + j]);
            if (left >= 3)
                for (int j = 0; j < 4; ++j)
                    R[j] = fR<kMin>(R[j], z[8 + j]);
        }
    }
    out[0] = fR<kMin>(fR<kMin>(P[3], R[1]), fR<kMin>(Q[2], P[0]));
    out[1] = fR<kMin>(fR<kMin>(Q[3], P[1]), fR<kMin>(R[2], Q[0]));
    out[2] = fR<kMin>(fR<kMin>(R[3], Q[1]), fR<kMin>(P[2], R[0]));
}

template <bool kMin, int R>
void ownExtreme32fC4(const float* src, int64_t step, int64_t w, int64_t h, float* out)
{
    const float S = kMin ? FLT_MAX : -FLT_MAX;
    float E[4] = {S, S, S, S}, O[4] = {S, S, S, S};
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        for (int64_t x = 0; x < w; ++x) {
            float* acc = (x & 1) ? O : E;
            for (int c = 0; c < 4; ++c)
                acc[c] = fR<kMin>(acc[c], ownLd<float>(p + 4 * x + c));
        }
    }
    for (int c = 0; c < R; ++c)
        out[c] = fR<kMin>(E[c], O[c]);
}

// ---- Float minimum and maximum -------------------------------------------------------

inline void pairStep(float x, float& m, float& M)
{
    if (x < m)
        m = x;
    else if (x > M)
        M = x;
}

// Keep-form merge of a row's folded values.
inline void mergeRow(float vm, float vM, float& m, float& M)
{
    m = vm < m ? vm : m;
    M = vM > M ? vM : M;
}

inline float foldMin8(F8 a)
{
    const F8Lanes l(a);
    float h[4], q[2];
    for (int j = 0; j < 4; ++j)
        h[j] = ownMinR(l[j], l[j + 4]);
    for (int j = 0; j < 2; ++j)
        q[j] = ownMinR(h[j], h[j + 2]);
    return ownMinR(q[0], q[1]);
}

inline float foldMax8(F8 a)
{
    const F8Lanes l(a);
    float h[4], q[2];
    for (int j = 0; j < 4; ++j)
        h[j] = ownMaxR(l[j], l[j + 4]);
    for (int j = 0; j < 2; ++j)
        q[j] = ownMaxR(h[j], h[j + 2]);
    return ownMaxR(q[0], q[1]);
}

// Elements before the first 32-byte boundary at p, none when p is not a
// multiple of the element size's alignment unit (4 bytes).
inline int64_t leadTo32(const float* p, int64_t elemsPerUnit)
{
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    if (a % 4 != 0)
        return 0;
    for (int64_t k = 0; k < 8; ++k)
        if ((a + uintptr_t(4 * elemsPerUnit * k)) % 32 == 0)
            return k;
    return 0;
}

inline bool allSaturated(const float* m, const float* M, int R)
{
    for (int c = 0; c < R; ++c)
        if (!(m[c] == -FLT_MAX && M[c] == FLT_MAX))
            return false;
    return true;
}

void ownMinMax32fC1(const float* src, int64_t step, int64_t w, int64_t h, float* pmin, float* pmax)
{
    float m = ownLd<float>(src), M = m;
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        if (w <= 10) {
            for (int64_t x = 0; x < w; ++x)
                pairStep(ownLd<float>(p + x), m, M);
        } else {
            int64_t x = 0;
            for (const int64_t lead = std::min(leadTo32(p, 1), w); x < lead; ++x)
                pairStep(ownLd<float>(p + x), m, M);
            F8 A = f8Set(FLT_MAX), B = A, G = f8Set(-FLT_MAX), H = G;
            for (; x + 32 <= w; x += 32) {
                const F8 v0 = f8Load(p + x), v1 = f8Load(p + x + 8), v2 = f8Load(p + x + 16), v3 = f8Load(p + x + 24);
                A = f8MinR(A, v0);
                G = f8MaxR(G, v0);
                B = f8MinR(B, v1);
                H = f8MaxR(H, v1);
                A = f8MinR(A, v2);
                G = f8MaxR(G, v2);
                B = f8MinR(B, v3);
                H = f8MaxR(H, v3);
            }
            if (w - x >= 16) {
                const F8 v0 = f8Load(p + x), v1 = f8Load(p + x + 8);
                A = f8MinR(A, v0);
                G = f8MaxR(G, v0);
                B = f8MinR(B, v1);
                H = f8MaxR(H, v1);
                x += 16;
            }
            if (w - x >= 8) {
                const F8 v0 = f8Load(p + x);
                A = f8MinR(A, v0);
                G = f8MaxR(G, v0);
                x += 8;
            }
            mergeRow(foldMin8(f8MinR(A, B)), foldMax8(f8MaxR(G, H)), m, M);
            for (; x < w; ++x)
                pairStep(ownLd<float>(p + x), m, M);
        }
        if (allSaturated(&m, &M, 1))
            break;
    }
    *pmin = m;
    *pmax = M;
}

void ownMinMax32fC3(const float* src, int64_t step, int64_t w, int64_t h, float* pmin, float* pmax)
{
    float m[3], M[3];
    for (int c = 0; c < 3; ++c)
        m[c] = M[c] = ownLd<float>(src + c);
    const auto pixel = [&](const float* q) {
        for (int c = 0; c < 3; ++c)
            pairStep(ownLd<float>(q + c), m[c], M[c]);
    };
    // Lanes of the 8-pixel groups, per channel: X, Y, Z lane indices.
    static constexpr int kLanes[3][8][2] = {
        {{0, 0}, {1, 4}, {2, 2}, {0, 6}, {1, 1}, {2, 5}, {0, 3}, {1, 7}},
        {{2, 0}, {0, 4}, {1, 2}, {2, 6}, {0, 1}, {1, 5}, {2, 3}, {0, 7}},
        {{1, 0}, {2, 4}, {0, 2}, {1, 6}, {2, 1}, {0, 5}, {1, 3}, {2, 7}},
    };
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        if (w <= 14) {
            for (int64_t x = 0; x < w; ++x)
                pixel(p + 3 * x);
        } else {
            int64_t x = 0;
            for (const int64_t lead = std::min(leadTo32(p, 3), w); x < lead; ++x)
                pixel(p + 3 * x);
            F8 mn[3] = {f8Set(FLT_MAX), f8Set(FLT_MAX), f8Set(FLT_MAX)};
            F8 mx[3] = {f8Set(-FLT_MAX), f8Set(-FLT_MAX), f8Set(-FLT_MAX)};
            for (; x + 8 <= w; x += 8)
                for (int k = 0; k < 3; ++k) {
                    const F8 v = f8Load(p + 3 * x + 8 * k);
                    mn[k] = f8MinR(mn[k], v);
                    mx[k] = f8MaxR(mx[k], v);
                }
            const F8Lanes ln[3] = {F8Lanes(mn[0]), F8Lanes(mn[1]), F8Lanes(mn[2])};
            const F8Lanes lx[3] = {F8Lanes(mx[0]), F8Lanes(mx[1]), F8Lanes(mx[2])};
            for (int c = 0; c < 3; ++c) {
                const auto& L = kLanes[c];
                const auto fold = [&](const F8Lanes* v, bool isMin) {
                    const auto f = [isMin](float a, float b) { return isMin ? ownMinR(a, b) : ownMaxR(a, b); };
                    const auto e = [&](int i) { return v[L[i][0]][L[i][1]]; };
                    return f(f(f(e(0), e(1)), f(e(2), e(3))), f(f(e(4), e(5)), f(e(6), e(7))));
                };
                mergeRow(fold(ln, true), fold(lx, false), m[c], M[c]);
            }
            for (; x < w; ++x)
                pixel(p + 3 * x);
        }
        if (allSaturated(m, M, 3))
            break;
    }
    for (int c = 0; c < 3; ++c) {
        pmin[c] = m[c];
        pmax[c] = M[c];
    }
}

template <int R>
void ownMinMax32fC4(const float* src, int64_t step, int64_t w, int64_t h, float* pmin, float* pmax)
{
    float m[4], M[4];
    for (int c = 0; c < R; ++c)
        m[c] = M[c] = ownLd<float>(src + c);
    const auto pixel = [&](const float* q) {
        for (int c = 0; c < R; ++c)
            pairStep(ownLd<float>(q + c), m[c], M[c]);
    };
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        if (w <= 8) {
            for (int64_t x = 0; x < w; ++x)
                pixel(p + 4 * x);
        } else {
            int64_t x = 0;
            if (reinterpret_cast<uintptr_t>(p) % 32 == 16) {
                pixel(p);
                x = 1;
            }
            F8 P = f8Set(FLT_MAX), Q = P, Pm = f8Set(-FLT_MAX), Qm = Pm;
            for (; x + 8 <= w; x += 8) {
                const float* g = p + 4 * x;
                const F8 a = f8Load(g), b = f8Load(g + 8), c = f8Load(g + 16), d = f8Load(g + 24);
                P = f8MinR(P, a);
                Pm = f8MaxR(Pm, a);
                Q = f8MinR(Q, b);
                Qm = f8MaxR(Qm, b);
                P = f8MinR(P, c);
                Pm = f8MaxR(Pm, c);
                Q = f8MinR(Q, d);
                Qm = f8MaxR(Qm, d);
            }
            const F8Lanes lp(P), lq(Q), lpm(Pm), lqm(Qm);
            for (int c = 0; c < R; ++c) {
                const float vm = ownMinR(ownMinR(lp[c], lq[c]), ownMinR(lp[4 + c], lq[4 + c]));
                const float vM = ownMaxR(ownMaxR(lpm[c], lqm[c]), ownMaxR(lpm[4 + c], lqm[4 + c]));
                mergeRow(vm, vM, m[c], M[c]);
            }
            for (; x < w; ++x)
                pixel(p + 4 * x);
        }
        if (allSaturated(m, M, R))
            break;
    }
    for (int c = 0; c < R; ++c) {
        pmin[c] = m[c];
        pmax[c] = M[c];
    }
}

// ---- Entries -------------------------------------------------------------------

template <class T, int S, int R, bool kMin, bool kMax>
void ownExtremes(const T* src, int32_t step, RoiSize roi, T* mins, T* maxs)
{
    const int64_t w = roi.width, h = roi.height;
    if constexpr (!std::is_same_v<T, float>) {
        ownIntExtremes<T, S, R, kMin, kMax>(src, step, w, h, mins, maxs);
    } else if constexpr (kMin && kMax) {
        if constexpr (S == 1)
            ownMinMax32fC1(src, step, w, h, mins, maxs);
        else if constexpr (S == 3)
            ownMinMax32fC3(src, step, w, h, mins, maxs);
        else
            ownMinMax32fC4<R>(src, step, w, h, mins, maxs);
    } else {
        T* out = kMin ? mins : maxs;
        if constexpr (S == 1)
            out[0] = ownExtreme32fC1<kMin>(src, step, w, h);
        else if constexpr (S == 3)
            ownExtreme32fC3<kMin>(src, step, w, h, out);
        else
            ownExtreme32fC4<kMin, R>(src, step, w, h, out);
    }
}

template <class T, int S, int R>
StatusCode ownMin(const T* src, int32_t step, RoiSize roi, T* mins)
{
    if (!src || !mins)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    ownExtremes<T, S, R, true, false>(src, step, roi, mins, nullptr);
    return StatusOk;
}

template <class T, int S, int R>
StatusCode ownMax(const T* src, int32_t step, RoiSize roi, T* maxs)
{
    if (!src || !maxs)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    ownExtremes<T, S, R, false, true>(src, step, roi, nullptr, maxs);
    return StatusOk;
}

template <class T, int S, int R>
StatusCode ownMinMax(const T* src, int32_t step, RoiSize roi, T* mins, T* maxs)
{
    if (!src || !mins || !maxs)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    ownExtremes<T, S, R, true, true>(src, step, roi, mins, maxs);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliMin_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin)
{
    return ownMin<uint8_t, 1, 1>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin)
{
    return ownMin<uint8_t, 3, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin)
{
    return ownMin<uint8_t, 4, 4>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin)
{
    return ownMin<uint8_t, 4, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin)
{
    return ownMin<uint16_t, 1, 1>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin)
{
    return ownMin<uint16_t, 3, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin)
{
    return ownMin<uint16_t, 4, 4>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin)
{
    return ownMin<uint16_t, 4, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin)
{
    return ownMin<int16_t, 1, 1>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin)
{
    return ownMin<int16_t, 3, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin)
{
    return ownMin<int16_t, 4, 4>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin)
{
    return ownMin<int16_t, 4, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin)
{
    return ownMin<float, 1, 1>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin)
{
    return ownMin<float, 3, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin)
{
    return ownMin<float, 4, 4>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin)
{
    return ownMin<float, 4, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMax_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax)
{
    return ownMax<uint8_t, 1, 1>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax)
{
    return ownMax<uint8_t, 3, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax)
{
    return ownMax<uint8_t, 4, 4>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax)
{
    return ownMax<uint8_t, 4, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax)
{
    return ownMax<uint16_t, 1, 1>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax)
{
    return ownMax<uint16_t, 3, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax)
{
    return ownMax<uint16_t, 4, 4>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax)
{
    return ownMax<uint16_t, 4, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax)
{
    return ownMax<int16_t, 1, 1>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax)
{
    return ownMax<int16_t, 3, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax)
{
    return ownMax<int16_t, 4, 4>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax)
{
    return ownMax<int16_t, 4, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax)
{
    return ownMax<float, 1, 1>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax)
{
    return ownMax<float, 3, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax)
{
    return ownMax<float, 4, 4>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax)
{
    return ownMax<float, 4, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax)
{
    return ownMinMax<uint8_t, 1, 1>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax)
{
    return ownMinMax<uint8_t, 3, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax)
{
    return ownMinMax<uint8_t, 4, 4>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax)
{
    return ownMinMax<uint8_t, 4, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax)
{
    return ownMinMax<uint16_t, 1, 1>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax)
{
    return ownMinMax<uint16_t, 3, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax)
{
    return ownMinMax<uint16_t, 4, 4>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax)
{
    return ownMinMax<uint16_t, 4, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax)
{
    return ownMinMax<int16_t, 1, 1>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax)
{
    return ownMinMax<int16_t, 3, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax)
{
    return ownMinMax<int16_t, 4, 4>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax)
{
    return ownMinMax<int16_t, 4, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax)
{
    return ownMinMax<float, 1, 1>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax)
{
    return ownMinMax<float, 3, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax)
{
    return ownMinMax<float, 4, 4>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax)
{
    return ownMinMax<float, 4, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

} // extern "C"
