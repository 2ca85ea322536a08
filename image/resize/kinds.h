// The engines of the separable resize kinds and the body their exports
// share: checks (image/resize/compute.h), then the kind's engine for the
// element type and channel count, then the size warning. Each translation
// unit instantiates the engines of its own element type, so every kind's
// templates are compiled once per type.
#pragma once

#include "image/resize/compute.h"
#include "image/resize/engine.h"

#include <cstdlib>

// Linear: 8u in Q14 (mode 1) or float (mode 2), 16u, 16s and 32f in float,
// 64f in double. Cubic: four taps; Lanczos: four or six by the lobe count;
// both 8u in Q14 or float by the mode, the others in float.
template <class T, int C>
StatusCode ownLinearEngine(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const ResizeCall& c,
                           uint8_t* buffer);
template <class T, int C>
StatusCode ownCubicEngine(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const ResizeCall& c,
                          uint8_t* buffer);
template <class T, int C>
StatusCode ownLanczosEngine(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const ResizeCall& c,
                            uint8_t* buffer);

// The float-table engine of a k-tap kind (cubic, Lanczos).
template <class T, int C, int K>
void ownFirFloatTile(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const ResizeCall& c, uint8_t* buffer)
{
    RoiSizeL size = c.size;
    const ResizeSpec* s = c.spec;
    ownResampleTile<Pass<T, C, K, Arith::Fir>>(src, srcStep, dst, dstStep, c.offset, &size, unsigned(c.border), s,
                                               s->axisY.frac32f, s->axisX.frac32f, buffer);
}

template <class T, int C, int K>
void ownFirQ14Tile(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const ResizeCall& c, uint8_t* buffer)
{
    RoiSizeL size = c.size;
    const ResizeSpec* s = c.spec;
    ownResampleTile<Pass<T, C, K, Arith::Q14>>(src, srcStep, dst, dstStep, c.offset, &size, unsigned(c.border), s,
                                               s->axisY.frac16s, s->axisX.frac16s, buffer);
}

// The export body of every kind.
template <class T, class Engine>
StatusCode ownResizeRun(const ResizeRules& rules, const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                        RoiPointL off, RoiSizeL size, int32_t border, const ResizeSpec* pSpec, uint8_t* pBuffer,
                        Engine engine)
{
    ResizeCall call;
    const StatusCode st = ownResizeCheck(rules, pSrc, srcStep, pDst, dstStep, off, size, border, pSpec, pBuffer, &call);
    if (st != StatusOk)
        return st;
    return ownResizeResult(call.spec, size, engine(pSrc, srcStep, pDst, dstStep, call, pBuffer));
}

inline RoiPointL ownPointL(RoiPoint p)
{
    return RoiPointL{p.x, p.y};
}

inline RoiSizeL ownSizeL(RoiSize s)
{
    return RoiSizeL{s.width, s.height};
}

// Exports of a kind: the rules, then the engine of the type and channels.
template <class T, int C, bool L>
StatusCode ownLinearResize(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RoiPointL off, RoiSizeL size,
                           int32_t border, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return ownResizeRun(ownLinearRules<T, L>(), pSrc, srcStep, pDst, dstStep, off, size, border, pSpec, pBuffer,
                        ownLinearEngine<T, C>);
}

// Cubic and Lanczos compute calls for 16u, 16s and 32f read the float
// tables, which a spec object switched to mode 1 does not hold.
template <class T>
inline StatusCode ownFirModeCheck(const ResizeCall& c)
{
    if constexpr (!std::is_same_v<T, uint8_t>)
        return c.spec->mode == 2 ? StatusOk : StatusBadMode;
    return StatusOk;
}

template <class T, int C, bool L>
StatusCode ownCubicResize(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RoiPointL off, RoiSizeL size,
                          int32_t border, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return ownResizeRun(ownFirRules<T, L>(6), pSrc, srcStep, pDst, dstStep, off, size, border, pSpec, pBuffer,
                        [](const T* s, int64_t ss, T* d, int64_t ds, const ResizeCall& c, uint8_t* b) {
                            const StatusCode st = ownFirModeCheck<T>(c);
                            return st != StatusOk ? st : ownCubicEngine<T, C>(s, ss, d, ds, c, b);
                        });
}

template <class T, int C, bool L>
StatusCode ownLanczosResize(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RoiPointL off, RoiSizeL size,
                            int32_t border, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return ownResizeRun(ownFirRules<T, L>(16), pSrc, srcStep, pDst, dstStep, off, size, border, pSpec, pBuffer,
                        [](const T* s, int64_t ss, T* d, int64_t ds, const ResizeCall& c, uint8_t* b) {
                            const StatusCode st = ownFirModeCheck<T>(c);
                            return st != StatusOk ? st : ownLanczosEngine<T, C>(s, ss, d, ds, c, b);
                        });
}

// The exact 2:1 reduction of 8-bit Q14 linear tables: every weight is 8192,
// so a destination value is (a + b + c + d + 2) >> 2 of its 2 x 2 block, the
// value of the two-pass fixed-point formula.
template <int C>
void ownLinearHalf8u(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, int32_t w, int32_t h,
                     const int32_t* yIdx, const int32_t* xIdx)
{
    for (int32_t i = 0; i < h; ++i) {
        const uint8_t* s0 = ownRowPtr(src, srcStep, yIdx[i]) + xIdx[0];
        const uint8_t* s1 = ownRowPtr(src, srcStep, yIdx[i] + 1) + xIdx[0];
        uint8_t* d = ownRowPtr(dst, dstStep, i);
        int32_t j = 0;
#if defined(__AVX2__)
        j = q14::half<C>(s0, s1, d, w);
#endif
        for (; j < w; ++j)
            for (int c = 0; c < C; ++c) {
                const int64_t e = int64_t(2 * j) * C + c;
                d[int64_t(j) * C + c] = uint8_t((s0[e] + s0[e + C] + s1[e] + s1[e + C] + 2) >> 2);
            }
    }
}

// The Q14 linear block of 8-bit images (other than the exact 2:1 case).
//
// One and three channels: the row pass's shuffle controls are made once
// (q14::planC1k2, q14::planC3k2: one dword an element) in the work buffer
// after the two rows (it holds two float rows, the 16-bit rows take about
// half), where that fits and the block has two rows or more; the pixels past
// the planned prefix take the plain row pass.
//
// Three and four channels, where no two destination rows share a source row
// (reductions by more than two): each destination row is made from its two
// source rows in strips of about 512 values (160 pixels of three channels,
// 128 of four), both rows' strips filtered, then combined, so that the two
// rows stream from memory together and the filtered strips stay in the cache;
// the next destination row's two rows are fetched on the way. Four channels,
// and three where no pixels are planned, take their rows eight pixels a step
// straight into the destination (q14::pairK2), the strips only the last
// pixels. Otherwise the rows go through the ring. Every value is the same
// either way.

// The linear pass with the column pass of q14::colLinear: the block's rows
// come from the linear row pass and its row weights from the linear table.
template <int C>
struct LinearQ14Pass : Pass<uint8_t, C, 2, Arith::Q14> {
    using Base = Pass<uint8_t, C, 2, Arith::Q14>;
    static void col(uint8_t* __restrict d, int64_t count, const int16_t* w, const int16_t* const* r)
    {
        int64_t e = 0;
#if defined(__AVX2__)
        e = q14::colLinear(d, count, w[1], r[0], r[1]);
#endif
        const int16_t* rest[2] = {r[0] + e, r[1] + e};
        Base::col(d + e, count - e, w, rest);
    }
};

template <int C>
void ownLinearBlock8u(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, int32_t w, int32_t h,
                      const int32_t* yIdx, const int32_t* xIdx, const int16_t* yw, const int16_t* xw,
                      int16_t* const* rows)
{
    using P = LinearQ14Pass<C>;
    // The planned prefix [0, m) of the pixels and its controls.
    int32_t m = 0;
    const int32_t* ctrl = nullptr;
#if defined(__AVX2__)
    if constexpr (C == 1 || C == 3) {
        constexpr int32_t step = C == 1 ? 16 : 8;
        const int64_t rowBytes = ownA32(2 * int64_t(w) * C + 8);
        const int64_t room = 2 * ownA32(4 * int64_t(w) * C) - 2 * rowBytes;
        const int32_t n = int32_t(std::min<int64_t>(w, room / (4 * C)));
        if (n >= step && h >= 2) {
            int32_t* plan = reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(rows[1]) + rowBytes);
            m = C == 1 ? q14::planC1k2(n, xIdx, plan) : q14::planC3k2(n, xIdx, plan);
            ctrl = plan;
        }
    }
#endif
    // Pixels [a, b) of one source row into out[0 .. (b - a) C); a is a
    // multiple of the strip past the planned pixels.
    const int64_t last = int64_t(xIdx[w - 1]) + 2 * C - 1;
    const auto span = [&](const uint8_t* row, int32_t a, int32_t b, int16_t* out, const uint8_t* ahead) {
        int32_t i = a;
#if defined(__AVX2__)
        if (i < m) {
            const int32_t e = std::min(b, m);
            if constexpr (C == 1)
                q14::rowC1k2(row, e - a, xIdx + a, ctrl + a, xw + 2 * int64_t(a), out, ahead);
            else if constexpr (C == 3)
                q14::rowC3k2(row, e - a, xIdx + a, ctrl + 3 * int64_t(a), xw + 2 * int64_t(a), out, ahead);
            i = e;
        }
#endif
        if (i >= b)
            return;
        int16_t* o = out + int64_t(i - a) * C;
        if (m > 0 && C == 1) {
            for (int32_t j = i; j < b; ++j)
                o[j - i] = P::value(row + xIdx[j], xw + 2 * int64_t(j));
            return;
        }
        int32_t k = 0;
#if defined(__AVX2__)
        // The vector pass may read up to the block's last byte.
        k = q14::row<C, 2>(row, b - i, xIdx + i, xw + 2 * int64_t(i), o, m > 0 ? nullptr : ahead, last);
#endif
        if (i + k < b)
            P::row(row, b - i - k, xIdx + i + k, xw + 2 * int64_t(i + k), o + int64_t(k) * C);
    };
    bool apart = C > 1 && h >= 2;
    for (int32_t i = 1; i < h && apart; ++i)
        apart = std::abs(int64_t(yIdx[i]) - yIdx[i - 1]) >= 2;
    if (!apart) {
        ownResampleBlockRows<P>(src, srcStep, dst, dstStep, w, h, yIdx, yw, rows,
                                [&](const uint8_t* row, int16_t* out, const uint8_t* ahead) {
                                    span(row, 0, w, out, ahead);
                                });
        return;
    }
    for (int32_t i = 0; i < h; ++i) {
        const uint8_t* s0 = ownRowPtr(src, srcStep, yIdx[i]);
        const uint8_t* s1 = ownRowPtr(src, srcStep, int64_t(yIdx[i]) + 1);
        const uint8_t* n0 = i + 1 < h ? ownRowPtr(src, srcStep, yIdx[i + 1]) : nullptr;
        const uint8_t* n1 = i + 1 < h ? ownRowPtr(src, srcStep, int64_t(yIdx[i + 1]) + 1) : nullptr;
        int16_t wy[2];
        P::rowWeights(yw + int64_t(i) * P::kYW, wy);
        uint8_t* d = ownRowPtr(dst, dstStep, i);
        constexpr int32_t strip = C == 3 ? 160 : 128;
        int32_t a0 = 0;
#if defined(__AVX2__)
        if constexpr (C == 4)
            a0 = q14::pairK2<4>(s0, s1, w, xIdx, xw, wy[1], d, last, n0, n1);
        else if constexpr (C == 3)
            if (m == 0)
                a0 = q14::pairK2<3>(s0, s1, w, xIdx, xw, wy[1], d, last, n0, n1);
#endif
        for (int32_t a = a0; a < w; a += strip) {
            const int32_t b = int32_t(std::min<int64_t>(w, int64_t(a) + strip));
            span(s0, a, b, rows[0], n0);
            span(s1, a, b, rows[1], n1);
            P::col(d + int64_t(a) * C, int64_t(b - a) * C, wy, rows);
        }
    }
}

// The exact 2:1 reduction of single-precision linear tables: every fraction
// is 0.5, so the two rows' horizontal values and their blend are formed per
// output without row buffers, by the same fused steps as the two passes.
template <int C>
void ownLinearHalf32f(const float* src, int64_t srcStep, float* dst, int64_t dstStep, int32_t w, int32_t h,
                      const int32_t* yIdx, const int32_t* xIdx)
{
    const float t = 0.5f;
    for (int32_t i = 0; i < h; ++i) {
        const float* s0 = ownRowPtr(src, srcStep, yIdx[i]) + xIdx[0];
        const float* s1 = ownRowPtr(src, srcStep, yIdx[i] + 1) + xIdx[0];
        float* d = ownRowPtr(dst, dstStep, i);
        int32_t j = 0;
#if defined(__AVX2__)
        if constexpr (C == 1) {
            // Even and odd pixels split within the lanes: outputs 0, 1, 4, 5
            // and 2, 3, 6, 7, put in order once at the end.
            const __m256 tv = _mm256_set1_ps(t);
            const auto lerp = [&](const float* p) {
                const __m256 v0 = _mm256_loadu_ps(p), v1 = _mm256_loadu_ps(p + 8);
                const __m256 a = _mm256_shuffle_ps(v0, v1, 0x88), b = _mm256_shuffle_ps(v0, v1, 0xDD);
                return _mm256_fmadd_ps(tv, _mm256_sub_ps(b, a), a);
            };
            for (; j + 8 <= w; j += 8) {
                const __m256 u = lerp(s0 + 2 * j), l = lerp(s1 + 2 * j);
                const __m256 r = _mm256_fmadd_ps(tv, _mm256_sub_ps(l, u), u);
                _mm256_storeu_ps(d + j, _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(r), 0xD8)));
            }
        }
#endif
        for (; j < w; ++j)
            for (int c = 0; c < C; ++c) {
                const int64_t e = int64_t(2 * j) * C + c;
                const float u = std::fma(t, s0[e + C] - s0[e], s0[e]);
                const float l = std::fma(t, s1[e + C] - s1[e], s1[e]);
                d[int64_t(j) * C + c] = std::fma(t, l - u, u);
            }
    }
}

// Engine bodies, instantiated by the translation unit of each type.
template <class T, int C>
StatusCode ownLinearEngine(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const ResizeCall& c,
                           uint8_t* buffer)
{
    RoiSizeL size = c.size;
    const ResizeSpec* s = c.spec;
    const RoiPointL& off = c.offset;
    const unsigned border = unsigned(c.border);
    if constexpr (std::is_same_v<T, uint8_t>) {
        if (s->mode == 1) {
            using P = Pass<T, C, 2, Arith::Q14>;
            const bool half = s->axisX.srcLenReduced == 2 && s->axisX.dstLenReduced == 1 &&
                              s->axisY.srcLenReduced == 2 && s->axisY.dstLenReduced == 1;
            ownResampleTile<P>(src, srcStep, dst, dstStep, off, &size, border, s, s->axisY.frac16s, s->axisX.frac16s,
                               buffer,
                               [half](const T* a, int64_t as, T* b, int64_t bs, int32_t w, int32_t h, const int32_t* yi,
                                      const int32_t* xi, const int16_t* yw, const int16_t* xw, int16_t* const* r) {
                                   if (half)
                                       ownLinearHalf8u<C>(a, as, b, bs, w, h, yi, xi);
                                   else
                                       ownLinearBlock8u<C>(a, as, b, bs, w, h, yi, xi, yw, xw, r);
                               });
            return StatusOk;
        }
    }
    if constexpr (std::is_same_v<T, double>)
        ownResampleTile<Pass<T, C, 2, Arith::Lerp, double>>(src, srcStep, dst, dstStep, off, &size, border, s,
                                                             s->axisY.frac64f, s->axisX.frac64f, buffer);
    else if constexpr (std::is_same_v<T, float>) {
        using P = Pass<T, C, 2, Arith::Lerp, float>;
        const bool half = s->axisX.srcLenReduced == 2 && s->axisX.dstLenReduced == 1 &&
                          s->axisY.srcLenReduced == 2 && s->axisY.dstLenReduced == 1;
        ownResampleTile<P>(src, srcStep, dst, dstStep, off, &size, border, s, s->axisY.frac32f, s->axisX.frac32f,
                           buffer,
                           [half](const T* a, int64_t as, T* b, int64_t bs, int32_t w, int32_t h, const int32_t* yi,
                                  const int32_t* xi, const float* yw, const float* xw, float* const* r) {
                               if (half)
                                   ownLinearHalf32f<C>(a, as, b, bs, w, h, yi, xi);
                               else
                                   ownResampleBlock<P>(a, as, b, bs, w, h, yi, xi, yw, xw, r);
                           });
    } else
        ownResampleTile<Pass<T, C, 2, Arith::Lerp, float>>(src, srcStep, dst, dstStep, off, &size, border, s,
                                                            s->axisY.frac32f, s->axisX.frac32f, buffer);
    return StatusOk;
}

template <class T, int C>
StatusCode ownCubicEngine(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const ResizeCall& c,
                          uint8_t* buffer)
{
    if constexpr (std::is_same_v<T, uint8_t>) {
        if (c.spec->mode == 1) {
            ownFirQ14Tile<T, C, 4>(src, srcStep, dst, dstStep, c, buffer);
            return StatusOk;
        }
    }
    ownFirFloatTile<T, C, 4>(src, srcStep, dst, dstStep, c, buffer);
    return StatusOk;
}

template <class T, int C>
StatusCode ownLanczosEngine(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const ResizeCall& c,
                            uint8_t* buffer)
{
    const int32_t lobes = c.spec->supportX;
    if (lobes != 2 && lobes != 3)
        return StatusBadMode;
    if constexpr (std::is_same_v<T, uint8_t>) {
        if (c.spec->mode == 1) {
            if (lobes == 2)
                ownFirQ14Tile<T, C, 4>(src, srcStep, dst, dstStep, c, buffer);
            else
                ownFirQ14Tile<T, C, 6>(src, srcStep, dst, dstStep, c, buffer);
            return StatusOk;
        }
    }
    if (lobes == 2)
        ownFirFloatTile<T, C, 4>(src, srcStep, dst, dstStep, c, buffer);
    else
        ownFirFloatTile<T, C, 6>(src, srcStep, dst, dstStep, c, buffer);
    return StatusOk;
}
