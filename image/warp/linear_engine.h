// Row kernels of the affine linear warp (8u, 16u, 16s, 32f, 64f): the same rows,
// spans and border roles as the nearest engine, with a bilinear sample.
// The coordinates and blends are formed one fixed way per kernel kind so
// that results are reproducible:
//
// - row base (a01*y + a02, a11*y + a12): 64f forms it afresh per row (one
//   fused multiply-add); 8u and 32f form it for the band's first row and
//   add (a01, a11) per row after.
// - wide kernels (64-bit steps) go pixel by pixel adding (a00, a10); 8u and
//   32f follow one chain per row from its first written column, 64f starts
//   each run afresh.
// - narrow kernels start each run afresh: x*a00 + base as one fused
//   multiply-add, except replicate runs that begin at the tile's first
//   column, which round the product first (8u, 32f: edge runs only; 64f: any
//   run). Edge runs add (a00, a10) per pixel. Interior runs work in groups of
//   G lanes: lanes 0 and 1 from the run's start formula at their columns,
//   lanes w..2w-1 as lanes 0..w-1 plus w*(a00, a10), every group the one
//   before plus G*(a00, a10); the tail (G/2, ..., 1 pixels) takes the next
//   group's first lanes, each smaller block advanced past the blocks before.
//
// Narrow 8u rows sample in vectors (linear_vec8u.h) with the same indices,
// fractions and blends: interior groups eight pixels a step, replicate edge
// runs eight chained points a step; 32f one-channel interior groups four
// lanes a vector.
#pragma once

#include "image/warp/engine.h"
#include "image/warp/linear_vec8u.h"
#include "image/warp/spec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

enum class WarpLinBlend { Split, Folded, VFirst, VFirstPlain, XFirst, YFirst };
enum class WarpLinSample { Interior, Const, Repl };

// Floor of a double as the wide 8u kernels form it: the integer nearest to
// v - 0.5, or v itself when already integral.
inline double ownWarpFloorHalf(double v)
{
    return v == std::trunc(v) ? v : std::nearbyint(v - 0.5);
}

template <class T, int C, bool Wide>
struct WarpLinearKernel {
    using F = std::conditional_t<std::is_same_v<T, double>, double, float>;
    static constexpr bool kAccumulate = !std::is_same_v<T, double>;
    static constexpr bool kChain = Wide && kAccumulate;
    // Lanes of an interior group on narrow rows.
    static constexpr int G = std::is_same_v<T, double> ? (C == 1 ? 4 : 2) : (C == 1 ? 8 : 4);

    const char* src;
    int64_t srcStep;
    int32_t maxX, maxY;
    const T* border;
    WarpCoeffs c;

    // Blend of an interior pixel of a wide row, of an edge pixel, and of the
    // narrow interior sub-blocks (a whole group, the tail's block of 4, pair
    // and single pixel).
    static constexpr WarpLinBlend kWideInterior = std::is_same_v<T, double> ? WarpLinBlend::XFirst
                                                  : C == 1                 ? WarpLinBlend::Split
                                                                           : WarpLinBlend::Folded;
    static constexpr WarpLinBlend kEdge = std::is_same_v<T, double>
                                              ? (Wide ? WarpLinBlend::XFirst : WarpLinBlend::YFirst)
                                          : Wide                                       ? WarpLinBlend::Folded
                                          : (C == 1 && std::is_same_v<T, float>) ? WarpLinBlend::VFirstPlain
                                                                                       : WarpLinBlend::VFirst;
    static constexpr WarpLinBlend kNarrowGroup = std::is_same_v<T, double> ? WarpLinBlend::YFirst
                                                                           : WarpLinBlend::VFirst;
    static constexpr WarpLinBlend kNarrow4 =
        (C == 1 && (std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t>)) ? WarpLinBlend::Split
                                                                                 : kNarrowGroup;
    static constexpr WarpLinBlend kNarrow1 =
        (C == 1 && std::is_same_v<T, float>) ? WarpLinBlend::VFirstPlain : kNarrowGroup;

    template <WarpLinBlend B>
    static F blend(F q00, F q01, F q10, F q11, F fx, F fy)
    {
        if constexpr (B == WarpLinBlend::Split) {
            const F top = std::fma(q01 - q00, fx, q00);
            const F bot = std::fma(q11 - q10, fx, q10);
            return std::fma(bot - top, fy, top);
        } else if constexpr (B == WarpLinBlend::Folded) {
            const F top = std::fma(q01 - q00, fx, q00);
            const F d = std::fma(fx, q11 - q10, q10 - top);
            return std::fma(d, fy, top);
        } else if constexpr (B == WarpLinBlend::VFirst) {
            const F l = std::fma(q10 - q00, fy, q00);
            const F r = std::fma(q11 - q01, fy, q01);
            return std::fma(r - l, fx, l);
        } else if constexpr (B == WarpLinBlend::VFirstPlain) {
            const F l = std::fma(q10 - q00, fy, q00);
            const F r = std::fma(q11 - q01, fy, q01);
            const F p = fx * (r - l);
            return l + p;
        } else if constexpr (B == WarpLinBlend::XFirst) {
            const F top = q00 + fx * (q01 - q00);
            const F bot = q10 + fx * (q11 - q10);
            return top + fy * (bot - top);
        } else {
            const F l = q00 + fy * (q10 - q00);
            const F r = q01 + fy * (q11 - q01);
            return l + fx * (r - l);
        }
    }

    static T store(F v)
    {
        if constexpr (std::is_same_v<T, uint8_t>) {
            const F r = std::nearbyint(v);
            if (!(r > 0))
                return 0;
            return r >= 255 ? uint8_t(255) : uint8_t(r);
        } else if constexpr (std::is_integral_v<T>) {
            // Rounded by the current mode, saturated; a NaN goes to the
            // type's smallest value.
            constexpr F lo = F(std::numeric_limits<T>::min()), hi = F(std::numeric_limits<T>::max());
            const F r = std::nearbyint(v);
            if (!(r > lo))
                return std::numeric_limits<T>::min();
            return r >= hi ? std::numeric_limits<T>::max() : T(r);
        } else {
            return T(v);
        }
    }

    const T* at(int32_t row, int32_t col) const
    {
        return reinterpret_cast<const T*>(src + int64_t(row) * srcStep) + int64_t(col) * C;
    }

    // Index and fraction of one axis; `last` is the last column (row).
    template <WarpLinSample S>
    static void axis(double v, int32_t last, int32_t& i, F& f)
    {
        if constexpr (S == WarpLinSample::Interior) {
            if constexpr (std::is_same_v<T, uint8_t> && !Wide) {
                const float vf = float(v);
                const float t = std::min(float(last - 1), std::max(0.0f, std::trunc(vf)));
                i = int32_t(t);
                f = vf - t;
            } else {
                double k = std::is_same_v<T, uint8_t> ? ownWarpFloorHalf(v) : std::floor(v);
                k = std::min(double(last - 1), std::max(0.0, k));
                i = int32_t(k);
                f = F(v - k);
            }
        } else {
            double k;
            if constexpr (std::is_same_v<T, uint8_t> && Wide)
                k = ownWarpFloorHalf(v);
            else if constexpr (std::is_same_v<T, uint8_t> && S == WarpLinSample::Repl)
                k = std::trunc(v);
            else
                k = std::floor(v);
            f = F(v - k);
            if (!(f >= 0)) // negative after truncation, or NaN
                f = 0;
            // Bounded before the conversion: every index beyond the source
            // selects the same neighbours.
            k = std::min(double(last) + 1, std::max(-2.0, k));
            i = int32_t(k);
        }
    }

    template <WarpLinSample S, WarpLinBlend B>
    void pixel(double vx, double vy, T* d) const
    {
        int32_t ix, iy;
        F fx, fy;
        axis<S>(vx, maxX, ix, fx);
        axis<S>(vy, maxY, iy, fy);
        if constexpr (S == WarpLinSample::Interior) {
            const T* p0 = at(iy, ix);
            const T* p1 = at(iy + 1, ix);
            for (int k = 0; k < C; ++k)
                d[k] = store(blend<B>(F(p0[k]), F(p0[k + C]), F(p1[k]), F(p1[k + C]), fx, fy));
        } else if constexpr (S == WarpLinSample::Repl) {
            const int32_t x0 = std::clamp(ix, 0, maxX), x1 = std::clamp(ix + 1, 0, maxX);
            const int32_t y0 = std::clamp(iy, 0, maxY), y1 = std::clamp(iy + 1, 0, maxY);
            const T *a = at(y0, x0), *b = at(y0, x1), *e = at(y1, x0), *g = at(y1, x1);
            for (int k = 0; k < C; ++k)
                d[k] = store(blend<B>(F(a[k]), F(b[k]), F(e[k]), F(g[k]), fx, fy));
        } else {
            const bool cx0 = ix >= 0 && ix <= maxX, cx1 = ix + 1 >= 0 && ix + 1 <= maxX;
            const bool cy0 = iy >= 0 && iy <= maxY, cy1 = iy + 1 >= 0 && iy + 1 <= maxY;
            const T* a = cy0 && cx0 ? at(iy, ix) : border;
            const T* b = cy0 && cx1 ? at(iy, ix + 1) : border;
            const T* e = cy1 && cx0 ? at(iy + 1, ix) : border;
            const T* g = cy1 && cx1 ? at(iy + 1, ix + 1) : border;
            for (int k = 0; k < C; ++k)
                d[k] = store(blend<B>(F(a[k]), F(b[k]), F(e[k]), F(g[k]), fx, fy));
        }
    }

#if defined(__AVX2__)
    // An interior pixel of three or four integer channels, blended down the
    // columns first as pixel<Interior, VFirst> does, all channels at once:
    // the two neighbouring pixels of a row are read together and widened to
    // floats (a lane each), the same fused multiply-adds, then rounded by
    // the current mode and saturated by the packs.
    void pixelVec(double vx, double vy, T* d) const
    {
        int32_t ix, iy;
        F fx, fy;
        axis<WarpLinSample::Interior>(vx, maxX, ix, fx);
        axis<WarpLinSample::Interior>(vy, maxY, iy, fy);
        blendVec(at(iy, ix), at(iy + 1, ix), ix, fx, fy, d);
    }

    // Four interior pixels of three or four channels: the indices and
    // fractions of the four lanes in vectors, then pixel by pixel.
    void quadVec(const double* lx, const double* ly, T* d) const
    {
        __m128i ix, iy;
        __m128 fx, fy;
        axis4(_mm256_loadu_pd(lx), maxX, ix, fx);
        axis4(_mm256_loadu_pd(ly), maxY, iy, fy);
        alignas(16) int32_t cx[4], ry[4];
        alignas(16) float wx[4], wy[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(cx), ix);
        _mm_store_si128(reinterpret_cast<__m128i*>(ry), iy);
        _mm_store_ps(wx, fx);
        _mm_store_ps(wy, fy);
        if constexpr (sizeof(T) == 1) {
            for (int j = 0; j < 4; j += 2)
                pair8(cx + j, ry + j, wx + j, wy + j, d + j * C);
        } else {
            for (int j = 0; j < 4; ++j) {
                const T* p0 = at(ry[j], cx[j]);
                blendVec(p0, reinterpret_cast<const T*>(reinterpret_cast<const char*>(p0) + srcStep), cx[j],
                         wx[j], wy[j], d + j * C);
            }
        }
    }

    // The two neighbouring 8u pixels of row `row` for column index ix as
    // four bytes each (three channels padded with a zero).
    __m128i pairBytes(int32_t row, int32_t ix) const
    {
        const uint8_t* p = at(row, ix);
        uint64_t u = 0;
        if (C == 4 || ix + 2 <= maxX) {
            std::memcpy(&u, p, 8);
        } else if (ix >= 1) {
            std::memcpy(&u, p - 2, 8);
            u >>= 16;
        } else {
            std::memcpy(&u, p, 2 * C);
        }
        __m128i v = _mm_cvtsi64_si128(int64_t(u));
        if constexpr (C == 3)
            v = _mm_shuffle_epi8(v, _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, -1, -1, -1, -1, -1, -1, -1, -1));
        return v;
    }

    // Two adjacent interior 8u pixels of three or four channels, each
    // neighbour of both in one vector; the blend of pixelVec.
    void pair8(const int32_t* cx, const int32_t* ry, const float* wx, const float* wy, T* d) const
    {
        const __m128i t = _mm_unpacklo_epi32(pairBytes(ry[0], cx[0]), pairBytes(ry[1], cx[1]));
        const __m128i b = _mm_unpacklo_epi32(pairBytes(ry[0] + 1, cx[0]), pairBytes(ry[1] + 1, cx[1]));
        auto wide = [](__m128i v) { return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(v)); };
        const __m256 q00 = wide(t), q01 = wide(_mm_srli_si128(t, 8));
        const __m256 q10 = wide(b), q11 = wide(_mm_srli_si128(b, 8));
        const __m256 fy = _mm256_set_m128(_mm_set1_ps(wy[1]), _mm_set1_ps(wy[0]));
        const __m256 fx = _mm256_set_m128(_mm_set1_ps(wx[1]), _mm_set1_ps(wx[0]));
        const __m256 l = _mm256_fmadd_ps(_mm256_sub_ps(q10, q00), fy, q00);
        const __m256 r = _mm256_fmadd_ps(_mm256_sub_ps(q11, q01), fy, q01);
        const __m256i q = _mm256_cvtps_epi32(_mm256_fmadd_ps(_mm256_sub_ps(r, l), fx, l));
        const __m128i w = _mm_packs_epi32(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
        __m128i o = _mm_packus_epi16(w, w);
        if constexpr (C == 3)
            o = _mm_shuffle_epi8(o, _mm_setr_epi8(0, 1, 2, 4, 5, 6, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
        const uint64_t out = uint64_t(_mm_cvtsi128_si64(o));
        std::memcpy(d, &out, 2 * C);
    }

    // Index and fraction of four lanes of one axis, as axis<Interior>.
    static void axis4(__m256d v, int32_t last, __m128i& i, __m128& f)
    {
        if constexpr (sizeof(T) == 1) {
            const __m128 vf = _mm256_cvtpd_ps(v);
            __m128 t = _mm_round_ps(vf, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
            t = _mm_min_ps(_mm_max_ps(t, _mm_setzero_ps()), _mm_set1_ps(float(last - 1)));
            i = _mm_cvttps_epi32(t);
            f = _mm_sub_ps(vf, t);
        } else {
            __m256d k = _mm256_floor_pd(v);
            k = _mm256_min_pd(_mm256_max_pd(k, _mm256_setzero_pd()), _mm256_set1_pd(double(last - 1)));
            i = _mm256_cvttpd_epi32(k);
            f = _mm256_cvtpd_ps(_mm256_sub_pd(v, k));
        }
    }

    // The blend of the pixel pairs at p0 (row iy) and p1 (row iy + 1).
    void blendVec(const T* p0, const T* p1, int32_t ix, float fx, float fy, T* d) const
    {
        // Three channels: the pair is 6 or 12 bytes; read one vector from
        // the pair's start when the next pixel exists, else from two
        // elements before it (shifted down), else through a copy.
        const int32_t room = C == 3 ? (ix + 2 <= maxX ? 0 : ix >= 1 ? 1 : 2) : 0;
        auto widen = [room](const T* p) {
            if constexpr (sizeof(T) == 1) {
                uint64_t u = 0;
                if (C == 4 || room == 0) {
                    std::memcpy(&u, p, 8);
                } else if (room == 1) {
                    std::memcpy(&u, p - 2, 8);
                    u >>= 16;
                } else {
                    std::memcpy(&u, p, 2 * C);
                }
                return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(int64_t(u))));
            } else {
                __m128i u;
                if (C == 4 || room == 0) {
                    u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                } else if (room == 1) {
                    u = _mm_srli_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 2)), 4);
                } else {
                    alignas(16) uint8_t b[16] = {};
                    std::memcpy(b, p, 2 * C * sizeof(T));
                    u = _mm_load_si128(reinterpret_cast<const __m128i*>(b));
                }
                return _mm256_cvtepi32_ps(std::is_signed_v<T> ? _mm256_cvtepi16_epi32(u) : _mm256_cvtepu16_epi32(u));
            }
        };
        __m256 a = widen(p0), b = widen(p1);
        if constexpr (C == 3) {
            // Left pixel in lanes 0..2, right pixel in lanes 4..6.
            const __m256i perm = _mm256_setr_epi32(0, 1, 2, 6, 3, 4, 5, 7);
            a = _mm256_permutevar8x32_ps(a, perm);
            b = _mm256_permutevar8x32_ps(b, perm);
        }
        const __m256 lr = _mm256_fmadd_ps(_mm256_sub_ps(b, a), _mm256_set1_ps(fy), a);
        const __m128 l = _mm256_castps256_ps128(lr), r = _mm256_extractf128_ps(lr, 1);
        const __m128i q = _mm_cvtps_epi32(_mm_fmadd_ps(_mm_sub_ps(r, l), _mm_set1_ps(fx), l));
        __m128i o;
        if constexpr (sizeof(T) == 1)
            o = _mm_packus_epi16(_mm_packs_epi32(q, q), q);
        else if constexpr (std::is_signed_v<T>)
            o = _mm_packs_epi32(q, q);
        else
            o = _mm_packus_epi32(q, q);
        const uint64_t out = uint64_t(_mm_cvtsi128_si64(o));
        std::memcpy(d, &out, C * sizeof(T));
    }
#endif

#if defined(__AVX2__)
    // Four interior lanes of a narrow one-channel run: indices, fractions
    // and blends as pixel<Interior, B> forms them, lane by lane in vectors.
    static constexpr bool kQuad = std::is_integral_v<T> && C == 1 && !Wide;
    static constexpr bool kQuadVec = std::is_integral_v<T> && C >= 3 && !Wide && G == 4 &&
                                     kNarrowGroup == WarpLinBlend::VFirst;
    template <WarpLinBlend B>
    void quad(const double* lx, const double* ly, T* d) const
    {
        const __m256d X = _mm256_loadu_pd(lx), Y = _mm256_loadu_pd(ly);
        __m128i ix, iy;
        __m128 fx, fy;
        axis4(X, maxX, ix, fx);
        axis4(Y, maxY, iy, fy);
        // Row offsets: the row index times the step's low half (narrow
        // steps fit in 32 signed bits).
        const __m256i step = _mm256_set1_epi64x(srcStep);
        __m256i off = _mm256_add_epi64(_mm256_mul_epi32(_mm256_cvtepi32_epi64(iy), step),
                                       _mm256_cvtepi32_epi64(_mm_slli_epi32(ix, sizeof(T) == 1 ? 0 : 1)));
        // The pairs by scalar loads (gathers are slower here), exactly the
        // two elements of each.
        alignas(32) int64_t o[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(o), off);
        using Pair = std::conditional_t<sizeof(T) == 1, uint16_t, uint32_t>;
        auto pairs = [&](int64_t extra) {
            Pair v[4];
            for (int k = 0; k < 4; ++k)
                std::memcpy(&v[k], src + o[k] + extra, sizeof(Pair));
            return _mm_setr_epi32(int32_t(v[0]), int32_t(v[1]), int32_t(v[2]), int32_t(v[3]));
        };
        const __m128i w0 = pairs(0), w1 = pairs(srcStep);
        auto lo = [](__m128i w) {
            if constexpr (sizeof(T) == 1)
                return _mm_cvtepi32_ps(_mm_and_si128(w, _mm_set1_epi32(0xFF)));
            else if constexpr (std::is_signed_v<T>)
                return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_slli_epi32(w, 16), 16));
            else
                return _mm_cvtepi32_ps(_mm_and_si128(w, _mm_set1_epi32(0xFFFF)));
        };
        auto hi = [](__m128i w) {
            if constexpr (sizeof(T) == 1)
                return _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(w, 8), _mm_set1_epi32(0xFF)));
            else if constexpr (std::is_signed_v<T>)
                return _mm_cvtepi32_ps(_mm_srai_epi32(w, 16));
            else
                return _mm_cvtepi32_ps(_mm_srli_epi32(w, 16));
        };
        const __m128 q00 = lo(w0), q01 = hi(w0), q10 = lo(w1), q11 = hi(w1);
        __m128 v;
        if constexpr (B == WarpLinBlend::Split) {
            const __m128 top = _mm_fmadd_ps(_mm_sub_ps(q01, q00), fx, q00);
            const __m128 bot = _mm_fmadd_ps(_mm_sub_ps(q11, q10), fx, q10);
            v = _mm_fmadd_ps(_mm_sub_ps(bot, top), fy, top);
        } else {
            static_assert(B == WarpLinBlend::VFirst);
            const __m128 l = _mm_fmadd_ps(_mm_sub_ps(q10, q00), fy, q00);
            const __m128 r = _mm_fmadd_ps(_mm_sub_ps(q11, q01), fy, q01);
            v = _mm_fmadd_ps(_mm_sub_ps(r, l), fx, l);
        }
        const __m128i q = _mm_cvtps_epi32(v);
        if constexpr (sizeof(T) == 1) {
            const int32_t o = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(q, q), q));
            std::memcpy(d, &o, 4);
        } else {
            const int64_t o = _mm_cvtsi128_si64(std::is_signed_v<T> ? _mm_packs_epi32(q, q) : _mm_packus_epi32(q, q));
            std::memcpy(d, &o, 8);
        }
    }
#else
    static constexpr bool kQuad = false, kQuadVec = false;
    void quadVec(const double*, const double*, T*) const {}
    template <WarpLinBlend B>
    void quad(const double*, const double*, T*) const
    {
    }
#endif

#if defined(__AVX2__)
    // Four interior 32f one-channel pixels at (X, Y), indices, fractions and
    // blend as pixel<Interior, VFirst>: the two elements of each pair by one
    // 8-byte load.
    static void quadF(const char* s0, int64_t st, int32_t mx, int32_t my, __m256d X, __m256d Y, T* d)
    {
        auto ax = [](__m256d v, int32_t last, __m128i& i, __m128& f) {
            __m256d k = _mm256_round_pd(v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
            k = _mm256_min_pd(_mm256_max_pd(k, _mm256_setzero_pd()), _mm256_set1_pd(double(last - 1)));
            i = _mm256_cvttpd_epi32(k);
            f = _mm256_cvtpd_ps(_mm256_sub_pd(v, k));
        };
        __m128i ix, iy;
        __m128 fx, fy;
        ax(X, mx, ix, fx);
        ax(Y, my, iy, fy);
        alignas(32) int64_t o[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(o),
                           _mm256_add_epi64(_mm256_mul_epi32(_mm256_cvtepi32_epi64(iy), _mm256_set1_epi64x(st)),
                                            _mm256_cvtepi32_epi64(_mm_slli_epi32(ix, 2))));
        auto two = [&](int64_t p, int64_t q) {
            const __m128 lo = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s0 + p)));
            return _mm_loadh_pi(lo, reinterpret_cast<const __m64*>(s0 + q));
        };
        auto pairs = [&](int64_t extra, __m128& lo, __m128& hi) {
            const __m128 a = two(o[0] + extra, o[1] + extra), b = two(o[2] + extra, o[3] + extra);
            lo = _mm_shuffle_ps(a, b, 0x88);
            hi = _mm_shuffle_ps(a, b, 0xDD);
        };
        __m128 q00, q01, q10, q11;
        pairs(0, q00, q01);
        pairs(st, q10, q11);
        const __m128 l = _mm_fmadd_ps(_mm_sub_ps(q10, q00), fy, q00);
        const __m128 r = _mm_fmadd_ps(_mm_sub_ps(q11, q01), fy, q01);
        _mm_storeu_ps(d, _mm_fmadd_ps(_mm_sub_ps(r, l), fx, l));
    }

    // Replicate-border index pair and fraction of four lanes of one axis,
    // as axis<Repl> and the clamps of pixel<Repl> form them (8u narrow rows).
    static void axis4r(__m256d v, int32_t last, __m128i& i0, __m128i& i1, __m128& f)
    {
        const __m256d k = _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        f = _mm256_cvtpd_ps(_mm256_sub_pd(v, k));
        f = _mm_and_ps(f, _mm_cmp_ps(f, _mm_setzero_ps(), _CMP_GE_OQ));
        const __m256d b = _mm256_min_pd(_mm256_max_pd(k, _mm256_set1_pd(-2.0)), _mm256_set1_pd(double(last) + 1));
        const __m128i i = _mm256_cvttpd_epi32(b);
        const __m128i lo = _mm_setzero_si128(), hi = _mm_set1_epi32(last);
        i0 = _mm_min_epi32(_mm_max_epi32(i, lo), hi);
        i1 = _mm_min_epi32(_mm_max_epi32(_mm_add_epi32(i, _mm_set1_epi32(1)), lo), hi);
    }

    // Up to eight replicate-border pixels of a narrow 8u row at the points
    // (px, py); n of them stored.
    void replOct(__m256d px0, __m256d px1, __m256d py0, __m256d py1, int n, T* d) const
    {
        __m128i a0, a1, b0, b1, e0, e1, g0, g1;
        __m128 fx0, fx1, fy0, fy1;
        axis4r(px0, maxX, a0, b0, fx0);
        axis4r(px1, maxX, a1, b1, fx1);
        axis4r(py0, maxY, e0, g0, fy0);
        axis4r(py1, maxY, e1, g1, fy1);
        const __m256i x0 = _mm256_set_m128i(a1, a0), x1 = _mm256_set_m128i(b1, b0);
        const __m256i y0 = _mm256_set_m128i(e1, e0), y1 = _mm256_set_m128i(g1, g0);
        const __m256 fx = _mm256_set_m128(fx1, fx0), fy = _mm256_set_m128(fy1, fy0);
        if constexpr (C == 1)
            WarpLin8uC1Vec::edge8(src, srcStep, maxX, x0, x1, y0, y1, fx, fy, n, d);
        else
            WarpLin8uVec<C>::edge8(src, srcStep, maxX, x0, x1, y0, y1, fx, fy, n, d);
    }
#endif

    // An interior pixel of a narrow lane run.
    template <WarpLinBlend B>
    void interior(double vx, double vy, T* d) const
    {
#if defined(__AVX2__)
        if constexpr (std::is_integral_v<T> && C >= 3 && !Wide && B == WarpLinBlend::VFirst) {
            pixelVec(vx, vy, d);
            return;
        }
#endif
        pixel<WarpLinSample::Interior, B>(vx, vy, d);
    }

    // Pixel by pixel over columns s..e from (vx, vy); leaves the coordinate
    // of column e + 1 in (vx, vy).
    template <WarpLinSample S, WarpLinBlend B>
    void chainRun(T* row, int32_t s, int32_t e, double& vx, double& vy) const
    {
        int64_t x = s;
#if defined(__AVX2__)
        if constexpr (std::is_same_v<T, uint8_t> && !Wide && S == WarpLinSample::Repl && B == WarpLinBlend::VFirst) {
            // Eight pixels at a time: the chained coordinates as the loop
            // below forms them (lanes past the run's end take the point
            // after it, sampled, not stored), the samples in vectors.
            const double ax = c.a00, ay = c.a10;
            for (; x + 7 <= e; x += 8) {
                const double x0 = vx, x1 = x0 + ax, x2 = x1 + ax, x3 = x2 + ax, x4 = x3 + ax, x5 = x4 + ax,
                             x6 = x5 + ax, x7 = x6 + ax;
                const double y0 = vy, y1 = y0 + ay, y2 = y1 + ay, y3 = y2 + ay, y4 = y3 + ay, y5 = y4 + ay,
                             y6 = y5 + ay, y7 = y6 + ay;
                vx = x7 + ax;
                vy = y7 + ay;
                replOct(_mm256_setr_pd(x0, x1, x2, x3), _mm256_setr_pd(x4, x5, x6, x7), _mm256_setr_pd(y0, y1, y2, y3),
                        _mm256_setr_pd(y4, y5, y6, y7), 8, row + x * C);
            }
            while (x <= e) {
                const int m = e - x + 1 >= 8 ? 8 : int(e - x + 1);
                double cx[8], cy[8];
                for (int j = 0; j < 8; ++j) {
                    cx[j] = vx, cy[j] = vy;
                    if (j < m) {
                        vx += ax;
                        vy += ay;
                    }
                }
                replOct(_mm256_setr_pd(cx[0], cx[1], cx[2], cx[3]), _mm256_setr_pd(cx[4], cx[5], cx[6], cx[7]),
                        _mm256_setr_pd(cy[0], cy[1], cy[2], cy[3]), _mm256_setr_pd(cy[4], cy[5], cy[6], cy[7]), m,
                        row + x * C);
                x += m;
            }
        }
#endif
        for (; x <= e; ++x) {
            pixel<S, B>(vx, vy, row + x * C);
            vx += c.a00;
            vy += c.a10;
        }
    }

    // A narrow interior run over s..e whose lanes 0 and 1 are (lx0, ly0)
    // and (lx1, ly1).
    void laneRun(T* row, int32_t s, int32_t e, double lx0, double ly0, double lx1, double ly1) const
    {
        double lx[G], ly[G];
        lx[0] = lx0, ly[0] = ly0, lx[1] = lx1, ly[1] = ly1;
        for (int w = 2; w < G; w *= 2)
            for (int j = 0; j < w; ++j) {
                lx[w + j] = lx[j] + double(w) * c.a00;
                ly[w + j] = ly[j] + double(w) * c.a10;
            }
        const double gx = double(G) * c.a00, gy = double(G) * c.a10;
        const int64_t n = int64_t(e) - s + 1;
        T* d = row + int64_t(s) * C;
        int64_t i = 0;
#if defined(__AVX2__)
        if constexpr (std::is_same_v<T, uint8_t> && kQuadVec) {
            // Two groups a step: the second group's lanes the first's plus
            // G*(a00, a10), the next step's the second's plus the same.
            const __m256d sx = _mm256_set1_pd(gx), sy = _mm256_set1_pd(gy);
            __m256d X = _mm256_loadu_pd(lx), Y = _mm256_loadu_pd(ly);
            // Locals, not members: the byte stores could alias the latter.
            const char* const s0 = src;
            const int64_t st = srcStep;
            const int32_t mx = maxX, my = maxY;
            // The source lines about 48 columns on (a byte distance from the
            // block's first pixel: along a rotated run the rows change) and
            // the lines after them are fetched ahead.
            const int64_t ahead = std::lround(std::clamp(48 * c.a10, -1e6, 1e6)) * st +
                                  std::lround(std::clamp(48 * c.a00, -1e6, 1e6)) * C;
            for (; i + 2 * G <= n; i += 2 * G, d += 2 * G * C) {
                const __m256d X1 = _mm256_add_pd(X, sx), Y1 = _mm256_add_pd(Y, sy);
                const __m256 xf = _mm256_set_m128(_mm256_cvtpd_ps(X1), _mm256_cvtpd_ps(X));
                const __m256 yf = _mm256_set_m128(_mm256_cvtpd_ps(Y1), _mm256_cvtpd_ps(Y));
                if (!WarpLin8uVec<C>::interior8(s0, st, mx, my, xf, yf, d, 8, ahead)) {
                    alignas(32) double ax[2 * G], ay[2 * G];
                    _mm256_store_pd(ax, X), _mm256_store_pd(ax + G, X1);
                    _mm256_store_pd(ay, Y), _mm256_store_pd(ay + G, Y1);
                    quadVec(ax, ay, d);
                    quadVec(ax + G, ay + G, d + G * C);
                }
                X = _mm256_add_pd(X1, sx);
                Y = _mm256_add_pd(Y1, sy);
            }
            _mm256_storeu_pd(lx, X);
            _mm256_storeu_pd(ly, Y);
        }
#endif
#if defined(__AVX2__)
        if constexpr (std::is_same_v<T, float> && C == 1 && !Wide && kNarrowGroup == WarpLinBlend::VFirst) {
            // Groups of eight as two vectors of four; the lanes as below.
            const __m256d sx = _mm256_set1_pd(gx), sy = _mm256_set1_pd(gy);
            __m256d X0 = _mm256_loadu_pd(lx), X1 = _mm256_loadu_pd(lx + 4);
            __m256d Y0 = _mm256_loadu_pd(ly), Y1 = _mm256_loadu_pd(ly + 4);
            const char* const s0 = src;
            const int64_t st = srcStep;
            const int32_t mx = maxX, my = maxY;
            const double ahx = 32 * c.a00, ahy = 32 * c.a10;
            for (; i + G <= n; i += G, d += G) {
                {
                    const double fx = _mm256_cvtsd_f64(X0) + ahx, fy = _mm256_cvtsd_f64(Y0) + ahy;
                    const int64_t cx = int64_t(std::clamp(fx, 0.0, double(mx)));
                    const int64_t cy = int64_t(std::clamp(fy, 0.0, double(my)));
                    const uintptr_t a = uintptr_t(s0) + uintptr_t(cy * st + cx * 4);
                    _mm_prefetch(reinterpret_cast<const char*>(a), _MM_HINT_T0);
                    _mm_prefetch(reinterpret_cast<const char*>(a + uintptr_t(st)), _MM_HINT_T0);
                }
                quadF(s0, st, mx, my, X0, Y0, d);
                quadF(s0, st, mx, my, X1, Y1, d + 4);
                X0 = _mm256_add_pd(X0, sx), X1 = _mm256_add_pd(X1, sx);
                Y0 = _mm256_add_pd(Y0, sy), Y1 = _mm256_add_pd(Y1, sy);
            }
            _mm256_storeu_pd(lx, X0), _mm256_storeu_pd(lx + 4, X1);
            _mm256_storeu_pd(ly, Y0), _mm256_storeu_pd(ly + 4, Y1);
        }
        if constexpr (std::is_same_v<T, uint8_t> && kQuad) {
            // A group of eight in one vector; the lanes as below.
            const __m256d sx = _mm256_set1_pd(gx), sy = _mm256_set1_pd(gy);
            __m256d X0 = _mm256_loadu_pd(lx), X1 = _mm256_loadu_pd(lx + 4);
            __m256d Y0 = _mm256_loadu_pd(ly), Y1 = _mm256_loadu_pd(ly + 4);
            const char* const s0 = src;
            const int64_t st = srcStep;
            const int32_t mx = maxX, my = maxY;
            // Source lines about 48 columns on fetched ahead, as for more
            // channels.
            const int64_t ahead = std::lround(std::clamp(48 * c.a10, -1e6, 1e6)) * st +
                                  std::lround(std::clamp(48 * c.a00, -1e6, 1e6));
            for (; i + G <= n; i += G, d += G) {
                const __m256 xf = _mm256_set_m128(_mm256_cvtpd_ps(X1), _mm256_cvtpd_ps(X0));
                const __m256 yf = _mm256_set_m128(_mm256_cvtpd_ps(Y1), _mm256_cvtpd_ps(Y0));
                WarpLin8uC1Vec::interior8(s0, st, mx, my, xf, yf, d, ahead);
                X0 = _mm256_add_pd(X0, sx), X1 = _mm256_add_pd(X1, sx);
                Y0 = _mm256_add_pd(Y0, sy), Y1 = _mm256_add_pd(Y1, sy);
            }
            _mm256_storeu_pd(lx, X0), _mm256_storeu_pd(lx + 4, X1);
            _mm256_storeu_pd(ly, Y0), _mm256_storeu_pd(ly + 4, Y1);
        }
#endif
        for (; i + G <= n; i += G, d += G * C) {
            if constexpr (kQuad) {
                quad<kNarrowGroup>(lx, ly, d);
                quad<kNarrowGroup>(lx + 4, ly + 4, d + 4);
            } else if constexpr (kQuadVec) {
                quadVec(lx, ly, d);
            } else {
                for (int j = 0; j < G; ++j)
                    interior<kNarrowGroup>(lx[j], ly[j], d + j * C);
            }
            for (int j = 0; j < G; ++j) {
                lx[j] += gx;
                ly[j] += gy;
            }
        }
        const int r = int(n - i);
        auto sub = [&](int w, auto blendTag) {
            constexpr WarpLinBlend B = decltype(blendTag)::value;
            bool done = false;
            if constexpr (kQuad)
                if (w == 4)
                    quad<B>(lx, ly, d), done = true;
            if (!done)
                for (int j = 0; j < w; ++j)
                    interior<B>(lx[j], ly[j], d + j * C);
            d += w * C;
            for (int j = 0; j < w / 2; ++j) {
                lx[j] += double(w) * c.a00;
                ly[j] += double(w) * c.a10;
            }
        };
        using B4 = std::integral_constant<WarpLinBlend, kNarrow4>;
        using BG = std::integral_constant<WarpLinBlend, kNarrowGroup>;
        using B1 = std::integral_constant<WarpLinBlend, kNarrow1>;
        if constexpr (G == 8)
            if (r & 4)
                sub(4, B4{});
        if constexpr (G >= 4)
            if (r & 2)
                sub(2, BG{});
        if (r & 1)
            sub(1, B1{});
    }

    // One row of the constant or replicate role: the edge columns es..ee
    // around the interior is..ie (empty when ie < is; `none` when the row's
    // inner span starts past its end, making the row one left run); the
    // three runs cover es..ee once.
    template <WarpLinSample S>
    void row3(T* row, int32_t es, int32_t ee, int32_t is, int32_t ie, bool none, double bx, double by,
              bool replStart) const
    {
        auto start = [&](int32_t x, bool product, double& vx, double& vy) {
            if (product) {
                const double px = double(x) * c.a00, py = double(x) * c.a10;
                vx = px + bx;
                vy = py + by;
            } else {
                vx = std::fma(c.a00, double(x), bx);
                vy = std::fma(c.a10, double(x), by);
            }
        };
        if (none)
            is = ee + 1, ie = ee;
        const int32_t rs = std::max(is, ie + 1);
        double vx, vy;
        if constexpr (kChain) {
            // 8u starts a replicate chain with a fused multiply-add, the
            // others with the rounded product.
            start(es, replStart && !std::is_same_v<T, uint8_t>, vx, vy);
            chainRun<S, kEdge>(row, es, is - 1, vx, vy);
            chainRun<WarpLinSample::Interior, kWideInterior>(row, is, ie, vx, vy);
            chainRun<S, kEdge>(row, rs, ee, vx, vy);
        } else if constexpr (Wide) {
            if (es <= is - 1) {
                start(es, false, vx, vy);
                chainRun<S, kEdge>(row, es, is - 1, vx, vy);
            }
            if (is <= ie) {
                start(is, false, vx, vy);
                chainRun<WarpLinSample::Interior, kWideInterior>(row, is, ie, vx, vy);
            }
            if (rs <= ee) {
                start(rs, false, vx, vy);
                chainRun<S, kEdge>(row, rs, ee, vx, vy);
            }
        } else {
            if (es <= is - 1) {
                start(es, replStart, vx, vy);
                chainRun<S, kEdge>(row, es, is - 1, vx, vy);
            }
            if (is <= ie) {
                const bool p = replStart && std::is_same_v<T, double> && is == es;
                double x0, y0, x1, y1;
                start(is, p, x0, y0);
                start(is + 1, p, x1, y1);
                laneRun(row, is, ie, x0, y0, x1, y1);
            }
            if (rs <= ee) {
                start(rs, replStart && std::is_same_v<T, double> && rs == es, vx, vy);
                chainRun<S, kEdge>(row, rs, ee, vx, vy);
            }
        }
    }

    // The rows of one role. Repl: rows rowFirst..rowLast all written;
    // Const: rows of the outer table `rowSpans`; Mem: rows of the inner
    // table. cf..cl and cspans are the inner rows within the band.
    template <WarpBorder K>
    StatusCode rows(T* dstRow, int64_t dstStep, int32_t x0, int32_t x1, int32_t rowFirst, int32_t rowLast,
                    const WarpRowSpans* rowSpans, int32_t cf, int32_t cl, const WarpRowSpans* cspans) const
    {
        if (rowLast < rowFirst)
            return K == WarpBorder::Mem ? StatusWarnNoIntersection : StatusOk;
        int64_t written = 0;
        double bx = std::fma(c.a01, double(rowFirst), c.a02);
        double by = std::fma(c.a11, double(rowFirst), c.a12);
        char* rowBytes = reinterpret_cast<char*>(dstRow);
        for (int64_t r = rowFirst; r <= rowLast; ++r, rowBytes += dstStep) {
            if (r > rowFirst) {
                if constexpr (kAccumulate) {
                    bx += c.a01;
                    by += c.a11;
                } else {
                    bx = std::fma(c.a01, double(r), c.a02);
                    by = std::fma(c.a11, double(r), c.a12);
                }
            }
            T* row = reinterpret_cast<T*>(rowBytes);
            int32_t is = 1, ie = 0;
            bool none = true;
            auto inner = [&](int32_t lo, int32_t hi) {
                if (r >= cf && r <= cl) {
                    const WarpRowSpans q = ownSpanAt(cspans, r - cf);
                    is = std::max(q.first, lo);
                    ie = std::min(q.last, hi);
                    none = q.first > ie;
                }
            };
            if constexpr (K == WarpBorder::Repl) {
                inner(x0, x1);
                row3<WarpLinSample::Repl>(row, x0, x1, is, ie, none, bx, by, true);
            } else {
                const WarpRowSpans p = ownSpanAt(rowSpans, r - rowFirst);
                const int32_t s = std::max(p.first, x0), e = std::min(p.last, x1);
                if (e < s)
                    continue;
                if constexpr (K == WarpBorder::Mem) {
                    written += int64_t(e) - s + 1;
                    double vx, vy;
                    if constexpr (Wide) {
                        vx = std::fma(c.a00, double(s), bx);
                        vy = std::fma(c.a10, double(s), by);
                        chainRun<WarpLinSample::Interior, kWideInterior>(row, s, e, vx, vy);
                    } else {
                        laneRun(row, s, e, std::fma(c.a00, double(s), bx), std::fma(c.a10, double(s), by),
                                std::fma(c.a00, double(s) + 1, bx), std::fma(c.a10, double(s) + 1, by));
                    }
                } else {
                    inner(s, e);
                    row3<WarpLinSample::Const>(row, s, e, is, ie, none, bx, by, false);
                }
            }
        }
        if (K == WarpBorder::Mem && written == 0)
            return StatusWarnNoIntersection;
        return StatusOk;
    }
};
