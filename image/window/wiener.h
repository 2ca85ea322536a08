// The Wiener filter of one type and layout. For every output pixel and
// channel the window sums S (values) and Q (squares) are kept in the work
// buffer, one pair per output element: row y + 1's come from row y's plus
// the horizontal sums of the row entering the window minus those of the row
// leaving it, so the cost per pixel does not grow with the mask. Integer
// images are summed in 64-bit integers, exact whatever the mask; float
// images in double, summed afresh every kRefresh rows so that rounding does
// not build up and a value that is not finite stops reaching rows far below
// it. The formulas are evaluated in double precision.
//
// With N = mw mh, r = 1 / N, mean m = r S and spread v = max(Q - S S r, P) (N times
// the variance), the output is m + (v - P) / v (s - m): the noise power P =
// level R N is positive whenever the filter runs (a negligible P copies), so
// v is never zero. A level of 0 asks for the estimate P = the mean over the
// rows of each row's mean spread (floor 0), written back as P / (R N); a
// float image of one value has R = 0, its estimate is written as 0 and the
// image copied.
#pragma once

#include "zylimage.h"

#include "image/frame/roi.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace ownwiener {

inline constexpr int64_t kRefresh = 32;
inline constexpr double kNegligible = 1.0 / 8388608.0; // 2^-23

template <class T>
inline const T* rowAt(const T* p, int64_t y, int64_t step)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(p) + y * step);
}

template <class T>
inline T* rowAt(T* p, int64_t y, int64_t step)
{
    return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(p) + y * step);
}

// Geometry: window of output (x, y) starts at column x - left0, row y - top0.
struct Geom {
    int64_t W, H, mw, mh, left0, top0;
};

// The type of the running horizontal sums: exact 64-bit integers for
// integer images, double for float images. The window sums themselves are
// stored as doubles (exact for integer images: every sum is below 2^53), so
// the output pass is plain double arithmetic.
template <class T>
using Acc = std::conditional_t<std::is_same_v<T, float>, double, int64_t>;

// Adds the horizontal window sums (and sums of squares) of source row
// `enter` minus those of row `leave` (or of nothing) to S and Q, for the C
// computed channels of pixels of N elements.
template <class T, int N, int C, bool Leave>
void addRows(const T* enter, const T* leave, const Geom& g, double* S, double* Q)
{
    using A = Acc<T>;
    const T* pe = enter - g.left0 * N;
    const T* pl = Leave ? leave - g.left0 * N : pe;
    const auto d = [&](int64_t e, A& ds, A& dq) {
        const A a = A(pe[e]);
        ds = a;
        dq = a * a;
        if constexpr (Leave) {
            const A b = A(pl[e]);
            ds -= b;
            dq -= b * b;
        }
    };
    for (int c = 0; c < C; ++c) {
        A hs = 0, hq = 0;
        for (int64_t i = 0; i < g.mw; ++i) {
            A ds, dq;
            d(i * N + c, ds, dq);
            hs += ds;
            hq += dq;
        }
        for (int64_t x = 0;; ++x) {
            S[x * C + c] += double(hs);
            Q[x * C + c] += double(hq);
            if (x + 1 == g.W)
                break;
            A is, iq, os, oq;
            d((x + g.mw) * N + c, is, iq);
            d(x * N + c, os, oq);
            hs += is - os;
            hq += iq - oq;
        }
    }
}

// S and Q of output row y from its window's rows.
template <class T, int N, int C>
void freshRow(const T* src, int64_t step, const Geom& g, int64_t y, double* S, double* Q)
{
    for (int64_t i = 0; i < g.W * C; ++i)
        S[i] = Q[i] = 0;
    for (int64_t r = 0; r < g.mh; ++r)
        addRows<T, N, C, false>(rowAt(src, y - g.top0 + r, step), nullptr, g, S, Q);
}

// Walks the rows: f(y) sees the sums of output row y.
template <class T, int N, int C, class F>
void forRows(const T* src, int64_t step, const Geom& g, double* S, double* Q, F f)
{
    for (int64_t y = 0; y < g.H; ++y) {
        if (y == 0 || (std::is_same_v<T, float> && y % kRefresh == 0))
            freshRow<T, N, C>(src, step, g, y, S, Q);
        else
            addRows<T, N, C, true>(rowAt(src, y - 1 - g.top0 + g.mh, step), rowAt(src, y - 1 - g.top0, step), g, S, Q);
        f(y);
    }
}

template <class T>
inline T convert(double v)
{
    if constexpr (std::is_same_v<T, float>) {
        return float(v);
    } else {
        constexpr double lo = std::is_same_v<T, uint8_t> ? 0.0 : -32768.0;
        constexpr double hi = std::is_same_v<T, uint8_t> ? 255.0 : 32767.0;
        const double r = std::nearbyint(v);
        return T(r < lo ? lo : r > hi ? hi : r);
    }
}

template <class T, Layout L>
StatusCode copyRegion(const T* src, int32_t srcStep, T* dst, int32_t dstStep, RoiSize roi)
{
    if constexpr (std::is_same_v<T, uint8_t>) {
        if constexpr (L == Layout::C1)
            return zyliCopy_8u_C1R(src, srcStep, dst, dstStep, roi);
        else if constexpr (L == Layout::C3)
            return zyliCopy_8u_C3R(src, srcStep, dst, dstStep, roi);
        else if constexpr (L == Layout::C4)
            return zyliCopy_8u_C4R(src, srcStep, dst, dstStep, roi);
        else
            return zyliCopy_8u_AC4R(src, srcStep, dst, dstStep, roi);
    } else if constexpr (std::is_same_v<T, int16_t>) {
        if constexpr (L == Layout::C1)
            return zyliCopy_16s_C1R(src, srcStep, dst, dstStep, roi);
        else if constexpr (L == Layout::C3)
            return zyliCopy_16s_C3R(src, srcStep, dst, dstStep, roi);
        else if constexpr (L == Layout::C4)
            return zyliCopy_16s_C4R(src, srcStep, dst, dstStep, roi);
        else
            return zyliCopy_16s_AC4R(src, srcStep, dst, dstStep, roi);
    } else {
        if constexpr (L == Layout::C1)
            return zyliCopy_32f_C1R(src, srcStep, dst, dstStep, roi);
        else if constexpr (L == Layout::C3)
            return zyliCopy_32f_C3R(src, srcStep, dst, dstStep, roi);
        else if constexpr (L == Layout::C4)
            return zyliCopy_32f_C4R(src, srcStep, dst, dstStep, roi);
        else
            return zyliCopy_32f_AC4R(src, srcStep, dst, dstStep, roi);
    }
}

// (max - min)^2 of the computed channels over the rectangle the filter
// reads (float images).
template <int N, int C>
double rangeSquared(const float* src, int64_t step, const Geom& g)
{
    float lo = INFINITY, hi = -INFINITY;
    for (int64_t r = 0; r < g.H + g.mh - 1; ++r) {
        const float* p = rowAt(src, r - g.top0, step) - g.left0 * N;
        for (int64_t x = 0; x < g.W + g.mw - 1; ++x)
            for (int c = 0; c < C; ++c) {
                const float v = p[x * N + c];
                lo = v < lo ? v : lo;
                hi = v > hi ? v : hi;
            }
    }
    const double d = double(hi) - double(lo);
    return d * d;
}

// One channel of an output row: elements N apart in the images, C apart in
// the sums.
template <class T, int N, int C>
void outputs(const T* s, T* d, const double* S, const double* Q, int64_t W, double r, double P)
{
    for (int64_t x = 0; x < W; ++x) {
        const double sum = S[x * C];
        const double m = sum * r;
        double v = Q[x * C] - sum * sum * r;
        v = v > P ? v : P;
        d[x * N] = convert<T>(m + (v - P) / v * (double(s[x * N]) - m));
    }
}

template <class T, Layout L>
StatusCode filter(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, RoiSize mask,
                  PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    constexpr int N = kStored<L>;
    constexpr int C = L == Layout::AC4 ? 3 : N;
    if (ownAnyNull(pSrc, pDst, noise, pBuffer))
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (mask.width < 2 || mask.height < 2)
        return StatusBadMaskSize;
    if (anchor.x < 0 || anchor.x >= mask.width || anchor.y < 0 || anchor.y >= mask.height)
        return StatusBadAnchor;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    // A level that is not a number is refused with the others out of range.
    for (int c = 0; c < C; ++c)
        if (!(noise[c] >= 0.0f && noise[c] < 1.0f))
            return StatusBadNoiseLevel;

    const Geom g{roi.width, roi.height, mask.width, mask.height, mask.width - 1 - anchor.x, mask.height - 1 - anchor.y};
    const double n = double(g.mw) * double(g.mh), r = 1.0 / n;
    double R;
    if constexpr (std::is_same_v<T, uint8_t>)
        R = 65025.0;
    else if constexpr (std::is_same_v<T, int16_t>)
        R = 4294836224.0; // 65535 squared, rounded to single precision
    else
        R = rangeSquared<N, C>(pSrc, srcStep, g);

    uint8_t* base = pBuffer + ((0 - reinterpret_cast<uintptr_t>(pBuffer)) & 15);
    double* const S = reinterpret_cast<double*>(base);
    double* const Q = S + g.W * C;

    double P[4] = {0, 0, 0, 0};
    bool estimate = false;
    for (int c = 0; c < C; ++c)
        estimate |= std::fabs(noise[c]) < float(kNegligible);
    if (estimate) {
        double total[4] = {0, 0, 0, 0};
        forRows<T, N, C>(pSrc, srcStep, g, S, Q, [&](int64_t) {
            for (int c = 0; c < C; ++c) {
                double row = 0;
                for (int64_t x = 0; x < g.W; ++x) {
                    const double s = S[x * C + c];
                    const double v = Q[x * C + c] - s * s * r;
                    row += v > 0 ? v : 0;
                }
                total[c] += row / double(g.W);
            }
        });
        for (int c = 0; c < C; ++c) {
            P[c] = total[c] / double(g.H);
            noise[c] = R > 0 ? float(P[c] / (R * n)) : 0.0f;
        }
    } else {
        for (int c = 0; c < C; ++c)
            P[c] = double(noise[c]) * R * n;
    }
    for (int c = 0; c < C; ++c)
        if (!(P[c] >= kNegligible)) {
            copyRegion<T, L>(pSrc, srcStep, pDst, dstStep, roi);
            return StatusOk;
        }

    forRows<T, N, C>(pSrc, srcStep, g, S, Q, [&](int64_t y) {
        const T* s = rowAt(pSrc, y, srcStep);
        T* d = rowAt(pDst, y, dstStep);
        for (int c = 0; c < C; ++c)
            outputs<T, N, C>(s + c, d + c, S + c, Q + c, g.W, r, P[c]);
    });
    return StatusOk;
}

} // namespace ownwiener
