// Body of the perspective cubic process function and its row kernels;
// included only by the units that instantiate it (persp_cubic_tile_*.cpp).
//
// A row's source points (y, x) come from ownWarpPerspectiveRowCoords_64f
// into the work buffer, for the run the kernel writes: the clipped inner span
// (border in memory), the tile row (replicate) or the clipped outer span
// (transparent, constant). Pixels of the inner span take the interior path:
// truncated base index clamped so that all 16 taps are readable, fractions
// as they come. The others take the edge path of the border kind:
// - replicate, transparent: base index X - 0.5 rounded in the current mode,
//   every tap index clamped to the readable rectangle;
// - constant: base index floor(X), a tap outside takes the border value.
// Weights w_j = fma(K0j, t^3, fma(K1j, t^2, fma(t, K2j, K3j))) in float from
// the coefficient block of B and C; the order of the sums depends on the
// layout, the path and (for the last pixel of an odd interior run of three
// or four channels) the step, as the Sum* policies below spell out.
#pragma once

#include "image/warp/cubic_tile.h"
#include "image/warp/persp.h"
#include "image/warp/smooth.h"
#include "signal/fp/fpcontrol.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

enum class PcKind { Mem, Repl, Transp, Const };
enum class PcPath { Edge, Pair, Single };

// How the 16 products of one channel are summed.
enum class PcSum {
    ColsA, // s_j = fma(wy1, p1, wy0 p0) + fma(wy3, p3, wy2 p2); (wx0 s0 + wx1 s1) + (wx2 s2 + wx3 s3)
    ColsB, // s_j = fma(wy0, p0, wy1 p1) + fma(wy2, p2, wy3 p3); value as ColsA
    ChainA, // s_j = fma(wy3, p3, fma(wy2, p2, fma(wy0, p0, wy1 p1))); value as ColsA
    ChainB, // s_j = fma(wy3, p3, fma(wy2, p2, fma(wy1, p1, wy0 p0))); value as ColsA
    ChainAFused01, // s_j as ChainA; fma(wx0, s0, wx1 s1) + fma(wx2, s2, wx3 s3)
    ChainAFused10, // s_j as ChainA; fma(wx1, s1, wx0 s0) + fma(wx3, s3, wx2 s2)
    ChainBFused01, // s_j as ChainB; fma(wx0, s0, wx1 s1) + fma(wx2, s2, wx3 s3)
    RowsA, // h_r = fma(wx3, q3, fma(wx2, q2, fma(wx0, q0, wx1 q1))); fma(wy0, h0, wy1 h1) + fma(wy2, h2, wy3 h3)
    RowsB, // h_r = fma(wx3, q3, fma(wx2, q2, fma(wx1, q1, wx0 q0))); value as RowsA
};

template <class T, int C, PcKind K, PcPath P>
constexpr PcSum pcSum()
{
    if constexpr (C == 1)
        return P == PcPath::Edge ? PcSum::ColsA : PcSum::ColsB;
    else if constexpr (C == 3)
        return P == PcPath::Pair ? PcSum::ChainB : PcSum::ChainA;
    else if constexpr (P == PcPath::Single)
        return PcSum::RowsA;
    else if constexpr (P == PcPath::Pair)
        return (std::is_same_v<T, float> && (K == PcKind::Repl || K == PcKind::Transp)) ? PcSum::RowsB
                                                                                        : PcSum::ChainBFused01;
    else
        return (std::is_same_v<T, float> || K == PcKind::Const) ? PcSum::ChainAFused10 : PcSum::ChainAFused01;
}

template <PcSum S>
inline float pcBlend(const float (&p)[4][4], const float* wx, const float* wy)
{
    using std::fma;
    if constexpr (S == PcSum::RowsA || S == PcSum::RowsB) {
        float h[4];
        for (int r = 0; r < 4; ++r) {
            const float in = S == PcSum::RowsA ? fma(wx[0], p[r][0], wx[1] * p[r][1])
                                               : fma(wx[1], p[r][1], wx[0] * p[r][0]);
            h[r] = fma(wx[3], p[r][3], fma(wx[2], p[r][2], in));
        }
        return fma(wy[0], h[0], wy[1] * h[1]) + fma(wy[2], h[2], wy[3] * h[3]);
    } else {
        float s[4];
        for (int j = 0; j < 4; ++j) {
            if constexpr (S == PcSum::ColsA)
                s[j] = fma(wy[1], p[1][j], wy[0] * p[0][j]) + fma(wy[3], p[3][j], wy[2] * p[2][j]);
            else if constexpr (S == PcSum::ColsB)
                s[j] = fma(wy[0], p[0][j], wy[1] * p[1][j]) + fma(wy[2], p[2][j], wy[3] * p[3][j]);
            else if constexpr (S == PcSum::ChainA || S == PcSum::ChainAFused01 || S == PcSum::ChainAFused10)
                s[j] = fma(wy[3], p[3][j], fma(wy[2], p[2][j], fma(wy[0], p[0][j], wy[1] * p[1][j])));
            else
                s[j] = fma(wy[3], p[3][j], fma(wy[2], p[2][j], fma(wy[1], p[1][j], wy[0] * p[0][j])));
        }
        if constexpr (S == PcSum::ChainAFused01 || S == PcSum::ChainBFused01)
            return fma(wx[0], s[0], wx[1] * s[1]) + fma(wx[2], s[2], wx[3] * s[3]);
        else if constexpr (S == PcSum::ChainAFused10)
            return fma(wx[1], s[1], wx[0] * s[0]) + fma(wx[3], s[3], wx[2] * s[2]);
        else
            return (wx[0] * s[0] + wx[1] * s[1]) + (wx[2] * s[2] + wx[3] * s[3]);
    }
}

// An integer result: rounded in the current mode; NaN or beyond the int32
// range becomes -2^31 before the saturation.
template <class T>
inline T pcStore(float v)
{
    if constexpr (std::is_same_v<T, float>) {
        return v;
    } else {
        const float r = std::nearbyint(v);
        if (!(r >= -2147483648.0f && r < 2147483648.0f))
            return std::numeric_limits<T>::min();
        constexpr float lo = float(std::numeric_limits<T>::min()), hi = float(std::numeric_limits<T>::max());
        return r < lo ? T(lo) : r > hi ? T(hi) : T(r);
    }
}

// A double index as int32; NaN or beyond the range gives -2^31, as the
// hardware conversion does.
inline int32_t pcToInt(double v)
{
    return (v >= -2147483648.0 && v < 2147483648.0) ? int32_t(v) : std::numeric_limits<int32_t>::min();
}

template <class T, int C, PcKind K>
struct PerspCubic {
    const char* src;
    int64_t srcStep;
    // Readable rectangle of the edge taps (clamp for replicate and
    // transparent, inside test for constant).
    int32_t minX, maxX, minY, maxY;
    // Clamp of the interior base index.
    int32_t loX, hiX, loY, hiY;
    const T* border;
    float k[4][4];

    const T* at(int64_t row, int64_t col) const
    {
        return reinterpret_cast<const T*>(src + row * srcStep) + col * C;
    }

    void weights(float t, float* w) const
    {
        const float t2 = t * t, t3 = t * t2;
        for (int j = 0; j < 4; ++j)
            w[j] = std::fma(k[0][j], t3, std::fma(k[1][j], t2, std::fma(t, k[2][j], k[3][j])));
    }

    static void interiorAxis(double v, int32_t lo, int32_t hi, int64_t& i, float& t)
    {
        double b = std::trunc(v);
        if (!(b >= lo))
            b = lo;
        if (b > hi)
            b = hi;
        i = int64_t(b);
        t = float(v - b);
    }

    template <PcPath P>
    void interior(const double* pt, T* d) const
    {
        int64_t ix, iy;
        float tx, ty, wx[4], wy[4];
        interiorAxis(pt[1], loX, hiX, ix, tx);
        interiorAxis(pt[0], loY, hiY, iy, ty);
        weights(tx, wx);
        weights(ty, wy);
        const T* rows[4];
        for (int r = 0; r < 4; ++r)
            rows[r] = at(iy - 1 + r, ix - 1);
        for (int ch = 0; ch < C; ++ch) {
            float p[4][4];
            for (int r = 0; r < 4; ++r)
                for (int j = 0; j < 4; ++j)
                    p[r][j] = float(rows[r][j * C + ch]);
            d[ch] = pcStore<T>(pcBlend<pcSum<T, C, K, P>()>(p, wx, wy));
        }
    }

    void edge(const double* pt, T* d) const
    {
        float tx, ty, wx[4], wy[4];
        int64_t cx[4], cy[4];
        bool inX[4], inY[4];
        if constexpr (K == PcKind::Const) {
            const int32_t nx = pcToInt(std::floor(pt[1])), ny = pcToInt(std::floor(pt[0]));
            tx = float(pt[1] - double(nx));
            ty = float(pt[0] - double(ny));
            for (int j = 0; j < 4; ++j) {
                cx[j] = int64_t(nx) - 1 + j;
                cy[j] = int64_t(ny) - 1 + j;
                inX[j] = cx[j] >= 0 && cx[j] <= maxX;
                inY[j] = cy[j] >= 0 && cy[j] <= maxY;
            }
        } else {
            const int32_t nx = pcToInt(std::nearbyint(pt[1] - 0.5)), ny = pcToInt(std::nearbyint(pt[0] - 0.5));
            tx = float(pt[1] - double(nx));
            ty = float(pt[0] - double(ny));
            for (int j = 0; j < 4; ++j) {
                cx[j] = std::clamp<int64_t>(int64_t(nx) - 1 + j, minX, maxX);
                cy[j] = std::clamp<int64_t>(int64_t(ny) - 1 + j, minY, maxY);
            }
        }
        weights(tx, wx);
        weights(ty, wy);
        for (int ch = 0; ch < C; ++ch) {
            float p[4][4];
            for (int r = 0; r < 4; ++r)
                for (int j = 0; j < 4; ++j) {
                    if constexpr (K == PcKind::Const)
                        p[r][j] = float((inX[j] && inY[r]) ? at(cy[r], cx[j])[ch] : border[ch]);
                    else
                        p[r][j] = float(at(cy[r], cx[j])[ch]);
                }
            d[ch] = pcStore<T>(pcBlend<pcSum<T, C, K, PcPath::Edge>()>(p, wx, wy));
        }
    }

    void edgeRun(const double* pts, T* d, int64_t n) const
    {
        for (int64_t i = 0; i < n; ++i)
            edge(pts + 2 * i, d + i * C);
    }

    // Interior run of n pixels: one channel a pixel at a time (the order of
    // its sums does not depend on the step); three and four channels in
    // pairs, the last pixel of an odd run on its own.
    void interiorRun(const double* pts, T* d, int64_t n) const
    {
        int64_t i = 0;
#if defined(__AVX2__)
        if constexpr (kVector)
            i = interiorVec(pts, d, n);
#endif
        if constexpr (C == 1) {
            for (; i < n; ++i)
                interior<PcPath::Pair>(pts + 2 * i, d + i);
        } else {
            for (; i + 2 <= n; i += 2) {
                interior<PcPath::Pair>(pts + 2 * i, d + i * C);
                interior<PcPath::Pair>(pts + 2 * i + 2, d + (i + 1) * C);
            }
            if (i < n)
                interior<PcPath::Single>(pts + 2 * i, d + i * C);
        }
    }

#if defined(__AVX2__)
    // The 32-bit words that hold the four taps of one source row of a pixel.
    static constexpr int kWords = C * int(sizeof(T));
    static constexpr bool kVector = kWords <= 4;

    template <PcSum S>
    static __m256 blend8(const __m256 (&p)[4][4], const __m256* wx, const __m256* wy)
    {
        if constexpr (S == PcSum::RowsA || S == PcSum::RowsB) {
            __m256 h[4];
            for (int r = 0; r < 4; ++r) {
                const __m256 in = S == PcSum::RowsA ? _mm256_fmadd_ps(wx[0], p[r][0], _mm256_mul_ps(wx[1], p[r][1]))
                                                    : _mm256_fmadd_ps(wx[1], p[r][1], _mm256_mul_ps(wx[0], p[r][0]));
                h[r] = _mm256_fmadd_ps(wx[3], p[r][3], _mm256_fmadd_ps(wx[2], p[r][2], in));
            }
            return _mm256_add_ps(_mm256_fmadd_ps(wy[0], h[0], _mm256_mul_ps(wy[1], h[1])),
                                 _mm256_fmadd_ps(wy[2], h[2], _mm256_mul_ps(wy[3], h[3])));
        } else {
            __m256 t[4];
            for (int j = 0; j < 4; ++j) {
                if constexpr (S == PcSum::ColsA)
                    t[j] = _mm256_add_ps(_mm256_fmadd_ps(wy[1], p[1][j], _mm256_mul_ps(wy[0], p[0][j])),
                                         _mm256_fmadd_ps(wy[3], p[3][j], _mm256_mul_ps(wy[2], p[2][j])));
                else if constexpr (S == PcSum::ColsB)
                    t[j] = _mm256_add_ps(_mm256_fmadd_ps(wy[0], p[0][j], _mm256_mul_ps(wy[1], p[1][j])),
                                         _mm256_fmadd_ps(wy[2], p[2][j], _mm256_mul_ps(wy[3], p[3][j])));
                else if constexpr (S == PcSum::ChainA || S == PcSum::ChainAFused01 || S == PcSum::ChainAFused10)
                    t[j] = _mm256_fmadd_ps(wy[3], p[3][j],
                                           _mm256_fmadd_ps(wy[2], p[2][j],
                                                           _mm256_fmadd_ps(wy[0], p[0][j], _mm256_mul_ps(wy[1], p[1][j]))));
                else
                    t[j] = _mm256_fmadd_ps(wy[3], p[3][j],
                                           _mm256_fmadd_ps(wy[2], p[2][j],
                                                           _mm256_fmadd_ps(wy[1], p[1][j], _mm256_mul_ps(wy[0], p[0][j]))));
            }
            if constexpr (S == PcSum::ChainAFused01 || S == PcSum::ChainBFused01)
                return _mm256_add_ps(_mm256_fmadd_ps(wx[0], t[0], _mm256_mul_ps(wx[1], t[1])),
                                     _mm256_fmadd_ps(wx[2], t[2], _mm256_mul_ps(wx[3], t[3])));
            else if constexpr (S == PcSum::ChainAFused10)
                return _mm256_add_ps(_mm256_fmadd_ps(wx[1], t[1], _mm256_mul_ps(wx[0], t[0])),
                                     _mm256_fmadd_ps(wx[3], t[3], _mm256_mul_ps(wx[2], t[2])));
            else
                return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(wx[0], t[0]), _mm256_mul_ps(wx[1], t[1])),
                                     _mm256_add_ps(_mm256_mul_ps(wx[2], t[2]), _mm256_mul_ps(wx[3], t[3])));
        }
    }

    // Tap element e (of 4 C) of a tap row from its gathered words, as float.
    static __m256 tap8(const __m256i* words, int e)
    {
        const int byte = e * int(sizeof(T));
        const __m256i w = words[byte / 4];
        const int sh = 8 * (byte % 4);
        if constexpr (std::is_same_v<T, float>) {
            return _mm256_castsi256_ps(w);
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            return _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(w, sh), _mm256_set1_epi32(0xFF)));
        } else if constexpr (std::is_same_v<T, uint16_t>) {
            return _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(w, sh), _mm256_set1_epi32(0xFFFF)));
        } else {
            return _mm256_cvtepi32_ps(_mm256_srai_epi32(_mm256_slli_epi32(w, 16 - sh), 16));
        }
    }

    // Eight interior pixels a step (all of them pair pixels: the run's odd
    // last one is left to the scalar path), with the operations of
    // `interior` in the same order, so the same bits. The taps of a source
    // row come in kWords 32-bit gathers. Returns the pixels done.
    int64_t interiorVec(const double* pts, T* d, int64_t n) const
    {
        if (!(srcStep > -0x80000000LL && srcStep < 0x80000000LL))
            return 0;
        const __m256d xlo = _mm256_set1_pd(loX), xhi = _mm256_set1_pd(hiX);
        const __m256d ylo = _mm256_set1_pd(loY), yhi = _mm256_set1_pd(hiY);
        const __m256i step = _mm256_set1_epi64x(srcStep);
        __m256 kk[4][4];
        for (int a = 0; a < 4; ++a)
            for (int j = 0; j < 4; ++j)
                kk[a][j] = _mm256_set1_ps(k[a][j]);
        auto weights8 = [&](__m256 t, __m256* o) {
            const __m256 t2 = _mm256_mul_ps(t, t), t3 = _mm256_mul_ps(t, t2);
            for (int j = 0; j < 4; ++j)
                o[j] = _mm256_fmadd_ps(kk[0][j], t3, _mm256_fmadd_ps(kk[1][j], t2, _mm256_fmadd_ps(t, kk[2][j], kk[3][j])));
        };
        const char* base = src - C * int64_t(sizeof(T)); // tap -1 of each row
        constexpr int64_t PB = C * int64_t(sizeof(T));
        int64_t i = 0;
        for (; i + 8 <= n; i += 8) {
            __m128 tx[2], ty[2];
            __m256i colOff[2];
            __m128i iys[2];
            for (int h = 0; h < 2; ++h) {
                // Four (y, x) pairs: split into y and x lanes.
                const __m256d a = _mm256_loadu_pd(pts + 2 * (i + 4 * h));
                const __m256d b = _mm256_loadu_pd(pts + 2 * (i + 4 * h) + 4);
                const __m256d ys = _mm256_permute4x64_pd(_mm256_unpacklo_pd(a, b), 0xD8);
                const __m256d xs = _mm256_permute4x64_pd(_mm256_unpackhi_pd(a, b), 0xD8);
                const __m256d kx = _mm256_min_pd(_mm256_max_pd(_mm256_round_pd(xs, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC), xlo), xhi);
                const __m256d ky = _mm256_min_pd(_mm256_max_pd(_mm256_round_pd(ys, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC), ylo), yhi);
                tx[h] = _mm256_cvtpd_ps(_mm256_sub_pd(xs, kx));
                ty[h] = _mm256_cvtpd_ps(_mm256_sub_pd(ys, ky));
                colOff[h] = _mm256_mul_epi32(_mm256_cvtepi32_epi64(_mm256_cvttpd_epi32(kx)), _mm256_set1_epi64x(PB));
                iys[h] = _mm256_cvttpd_epi32(ky);
            }
            __m256 wx[4], wy[4];
            weights8(_mm256_set_m128(tx[1], tx[0]), wx);
            weights8(_mm256_set_m128(ty[1], ty[0]), wy);
            __m256i words[4][kWords];
            for (int r = 0; r < 4; ++r)
                for (int h = 0; h < 2; ++h) {
                    const __m256i rowIdx = _mm256_cvtepi32_epi64(_mm_add_epi32(iys[h], _mm_set1_epi32(r - 1)));
                    const __m256i off = _mm256_add_epi64(_mm256_mul_epi32(rowIdx, step), colOff[h]);
                    for (int q = 0; q < kWords; ++q) {
                        const __m128i g = _mm256_i64gather_epi32(reinterpret_cast<const int*>(base + 4 * q), off, 1);
                        words[r][q] = h == 0 ? _mm256_castsi128_si256(g) : _mm256_inserti128_si256(words[r][q], g, 1);
                    }
                }
            alignas(32) float out[C][8];
            for (int ch = 0; ch < C; ++ch) {
                __m256 p[4][4];
                for (int r = 0; r < 4; ++r)
                    for (int j = 0; j < 4; ++j)
                        p[r][j] = tap8(words[r], j * C + ch);
                _mm256_store_ps(out[ch], blend8<pcSum<T, C, K, PcPath::Pair>()>(p, wx, wy));
            }
            if constexpr (std::is_same_v<T, uint8_t>) {
                // Out of the int32 range or NaN converts to -2^31, then packs to 0.
                alignas(16) uint8_t b8[C][16];
                for (int ch = 0; ch < C; ++ch) {
                    const __m256i iv = _mm256_cvtps_epi32(_mm256_load_ps(out[ch]));
                    const __m128i w16 = _mm_packs_epi32(_mm256_castsi256_si128(iv), _mm256_extracti128_si256(iv, 1));
                    _mm_store_si128(reinterpret_cast<__m128i*>(b8[ch]), _mm_packus_epi16(w16, w16));
                }
                if constexpr (C == 1) {
                    std::memcpy(d + i, b8[0], 8);
                } else {
                    for (int l = 0; l < 8; ++l)
                        for (int ch = 0; ch < C; ++ch)
                            d[(i + l) * C + ch] = b8[ch][l];
                }
            } else {
                for (int l = 0; l < 8; ++l)
                    for (int ch = 0; ch < C; ++ch)
                        d[(i + l) * C + ch] = pcStore<T>(out[ch][l]);
            }
        }
        return i;
    }
#endif
};

// Rows rowFirst..rowLast of one kernel. Spans: the rows' runs (null for the
// replicate kind, whose runs are the tile rows); the inner spans of rows
// iFirst..iLast mark the interior parts (for the in-memory kind the runs are
// the inner spans themselves).
template <PcKind K, class T, int C>
StatusCode ownWarpPerspectiveCubicRows(const PerspCubic<T, C, K>& s, char* dstRow, int64_t dstStep, int32_t x0,
                                       int32_t x1, int32_t rowFirst, int32_t rowLast, const WarpRowSpans* spans,
                                       int32_t iFirst, int32_t iLast, const WarpRowSpans* inner, const double* c,
                                       void* buffer)
{
    double* buf = reinterpret_cast<double*>((reinterpret_cast<uintptr_t>(buffer) + 31) & ~uintptr_t(31));
    std::fill(buf, buf + (2 * (int64_t(x1) - x0) + 10), 0.0);
    if (rowLast < rowFirst)
        return K == PcKind::Repl ? StatusOk : StatusWarnNoIntersection;
    const double Y0 = double(rowFirst);
    double N[2] = {std::fma(c[4], Y0, c[5]), std::fma(c[1], Y0, c[2])};
    const double W = std::fma(Y0, c[7], c[8]);
    double D[2] = {W, c[6] + W};
    const double dN[2] = {c[3], c[0]}, dD[2] = {c[6], c[6]};
    int64_t written = 0;
    for (int64_t r = rowFirst; r <= rowLast; ++r, dstRow += dstStep) {
        int32_t a = x0, b = x1;
        if constexpr (K != PcKind::Repl) {
            const WarpRowSpans p = ownSpanAt(spans, r - rowFirst);
            a = std::max(p.first, x0);
            b = std::min(p.last, x1);
        }
        ownWarpPerspectiveRowCoords_64f(a, b, N, dN, D, dD, buf);
        N[0] += c[4];
        N[1] += c[1];
        D[0] += c[7];
        D[1] += c[7];
        if (b < a)
            continue;
        T* d = reinterpret_cast<T*>(dstRow) + int64_t(a) * C;
        const int64_t n = int64_t(b) - a + 1;
        written += n;
        if constexpr (K == PcKind::Mem) {
            s.interiorRun(buf, d, n);
            continue;
        }
        int64_t is = n, ie = n - 1; // inner part, relative to a
        if (r >= iFirst && r <= iLast) {
            const WarpRowSpans q = ownSpanAt(inner, r - iFirst);
            const int64_t lo = std::max<int64_t>(q.first, a), hi = std::min<int64_t>(q.last, b);
            if (lo <= hi)
                is = lo - a, ie = hi - a;
        }
        if (is > ie) {
            s.edgeRun(buf, d, n);
            continue;
        }
        s.edgeRun(buf, d, is);
        s.interiorRun(buf + 2 * is, d + is * C, ie - is + 1);
        s.edgeRun(buf + 2 * (ie + 1), d + (ie + 1) * C, n - ie - 1);
    }
    if (K != PcKind::Repl && written == 0)
        return StatusWarnNoIntersection;
    return StatusOk;
}

} // namespace

template <class T, int C>
StatusCode ownWarpPerspectiveCubicProcess(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                                          const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                          const T* border, void* buffer, int32_t layoutCode)
{
    const int32_t b = spec.border;
    const int kind = b & 0xF;
    const bool allMem = (b & 0xF0) == 0xF0;
    // A constant border with no outer region has nothing to add to the fill.
    if (kind == 6 && spec.outerFirstRow == -1 && spec.outerLastRow == -2)
        return StatusOk;
    // Flush-to-zero with underflow masked while the kernels run; the
    // caller's bits and underflow flag come back afterwards.
    const uint32_t saved = ownsGetMxcsr();
    ownsSetMxcsrMasked(0x8800, 0x8800);

    constexpr int64_t P = C * int64_t(sizeof(T));
    const int32_t x0 = int32_t(offset[0]), y0 = int32_t(offset[1]);
    const int32_t x1 = int32_t(offset[0] + size[0] - 1), y1 = int32_t(offset[1] + size[1] - 1);
    const char* src = reinterpret_cast<const char*>(pSrc) - int64_t(spec.srcRoi[1]) * srcStep -
                      int64_t(spec.srcRoi[0]) * P;
    char* const origin = reinterpret_cast<char*>(pDst) - int64_t(y0) * dstStep - int64_t(x0) * P;
    auto rowAt = [&](int64_t r) { return origin + r * dstStep; };

    int32_t cf = std::max(y0, spec.coveredFirstRow), cl = std::min(y1, spec.coveredLastRow);
    const WarpRowSpans* cs = spec.coveredSpans ? spec.coveredSpans + (cf - spec.coveredFirstRow) : nullptr;
    if (cf > cl)
        cf = y0, cl = y0 - 1;
    int32_t of = std::max(y0, spec.outerFirstRow), ol = std::min(y1, spec.outerLastRow);
    const WarpRowSpans* os = spec.outerSpans ? spec.outerSpans + (of - spec.outerFirstRow) : nullptr;
    if (of > ol)
        of = y1, ol = y0 - 1;

    const int32_t maxX = spec.srcSize[0] - 1 + ((b & 0x80) ? 1 : 0);
    const int32_t maxY = spec.srcSize[1] - 1 + ((b & 0x20) ? 1 : 0);
    const int32_t minX = (b & 0x40) ? -1 : 0, minY = (b & 0x10) ? -1 : 0;
    // The interior clamp keeps all 16 taps in readable memory; a left or top
    // side in memory lets the inner spans start at 0, and those pixels then
    // read column (row) -1 from memory for every kind.
    const int32_t loX = minX + 1, loY = minY + 1, hiX = maxX - 2, hiY = maxY - 2;
    const double* m = spec.coeffs;
    WarpCubicCoeffs<float> kc(spec.interpParams[0], spec.interpParams[1]);
    auto make = [&](auto tag, int32_t ex0, int32_t ey0) {
        using S = typename decltype(tag)::type;
        S s{src, srcStep, ex0, maxX, ey0, maxY, loX, hiX, loY, hiY, border, {}};
        std::memcpy(s.k, kc.k, sizeof s.k);
        return s;
    };
    StatusCode st = StatusOk;
    if (allMem) {
        const auto s = make(std::type_identity<PerspCubic<T, C, PcKind::Mem>>{}, -1, -1);
        st = ownWarpPerspectiveCubicRows<PcKind::Mem>(s, rowAt(cf), dstStep, x0, x1, cf, cl, cs, cf, cl, cs, m,
                                                      buffer);
    } else if (kind == 7) {
        const auto s = make(std::type_identity<PerspCubic<T, C, PcKind::Transp>>{}, minX, minY);
        st = ownWarpPerspectiveCubicRows<PcKind::Transp>(s, rowAt(of), dstStep, x0, x1, of, ol, os, cf, cl, cs, m,
                                                         buffer);
    } else if (kind == 1) {
        const auto s = make(std::type_identity<PerspCubic<T, C, PcKind::Repl>>{}, 0, 0);
        st = ownWarpPerspectiveCubicRows<PcKind::Repl>(s, rowAt(y0), dstStep, x0, x1, y0, y1, nullptr, cf, cl, cs,
                                                       m, buffer);
    } else if (kind == 6) {
        const auto s = make(std::type_identity<PerspCubic<T, C, PcKind::Const>>{}, 0, 0);
        ownWarpPerspectiveCubicRows<PcKind::Const>(s, rowAt(of), dstStep, x0, x1, of, ol, os, cf, cl, cs, m,
                                                   buffer);
    }
    if (spec.smoothEdge) {
        const int64_t clip[4] = {x0, y0, x1, y1};
        ownWarpSmoothEdges(origin, dstStep, layoutCode, spec.edgeQuad, clip, spec.edgeQuadOrientation, spec);
    }
    ownsSetMxcsrMasked(saved, 0x8810);
    return st;
}

#define ZYL_WARP_PERSP_CUBIC_INSTANCE(T, C)                                                                      \
    template StatusCode ownWarpPerspectiveCubicProcess<T, C>(const T*, int64_t, T*, int64_t, const int64_t*,     \
                                                             const int64_t*, const WarpSpec&, const T*, void*,   \
                                                             int32_t);
