// Pieces shared by the norms and the norms of differences: the truncating
// scale rule of the integer results, the maxima that keep a NaN, the
// pairwise folds and the long single- and double-precision sums of squares.
#pragma once

#include "zylbase.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <limits>

// V * 2^-sf truncated toward zero and saturated to T's maximum (V >= 0).
template <class T>
inline T ownsNormScale(uint64_t v, int32_t sf)
{
    constexpr uint64_t hi = uint64_t(std::numeric_limits<T>::max());
    if (sf >= 0)
        return T(sf >= 64 ? 0 : ((v >> sf) > hi ? hi : (v >> sf)));
    if (v == 0)
        return T(0);
    const int k = sf < -63 ? 63 : -sf;
    return T(v > (hi >> k) ? hi : (v << k));
}

// A double root times 2^-sf, truncated and saturated to 0x7fffffff.
inline int32_t ownsNormScaleRoot(double r, int32_t sf)
{
    const int e = sf > 4000 ? -4000 : (sf < -4000 ? 4000 : -sf);
    const double v = std::ldexp(r, e);
    return v >= 2147483647.0 ? INT32_MAX : int32_t(v);
}

// Running maxima of magnitudes from +0, m = m > a ? m : a, in P partials;
// a NaN anywhere makes the result NaN (the plain rule could let the next
// element displace it).
template <class T, int P>
struct NanMax {
    T m[P] = {};
    bool nan = false;
    void take(int k, T a)
    {
        nan |= a != a;
        m[k] = m[k] > a ? m[k] : a;
    }
    T result() const
    {
        T r = m[0];
        for (int k = 1; k < P; ++k)
            r = r > m[k] ? r : m[k];
        return nan ? std::numeric_limits<T>::quiet_NaN() : r;
    }
};

// P partial sums folded pairwise: ((p0 + p(P/2)) + ...) as a tree.
template <class T, int P>
inline T ownsFoldPairs(const T* p)
{
    T v[P];
    for (int k = 0; k < P; ++k)
        v[k] = p[k];
    for (int w = P / 2; w >= 1; w /= 2)
        for (int k = 0; k < w; ++k)
            v[k] = v[k] + v[k + w];
    return v[0];
}

// Sum of squares of n doubles with fused multiply-adds: blocks of 64 into
// 64 partials folded by the pairwise tree, then the rest (groups of 32 into
// 32 partials folded to four, groups of 4 into those four, then one by one)
// added to the block total.
double ownsSumSqr_64f(const double* x, int64_t n);

// Sum of squares of n >= 0 floats: blocks of 128 with single-precision fused
// multiply-adds into 128 partials folded pairwise to 16 values, widened and
// summed in double; each remaining square rounded to float and added in
// double.
double ownsSumSqrLong_32f(const float* x, int64_t n);

// ---- kernels over an element accessor ---------------------------------------------
// get(i) gives element i (the source, or the difference of the two sources).

// Largest magnitude in P partials, NaN kept.
template <class T, int P, class Get>
inline T ownsNormInfOf(int64_t n, Get get)
{
    NanMax<T, P> m;
    int64_t i = 0;
    for (; i + P <= n; i += P)
        for (int k = 0; k < P; ++k)
            m.take(k, std::fabs(get(i + k)));
    for (int k = 0; i < n; ++i, ++k)
        m.take(k, std::fabs(get(i)));
    return m.result();
}

// Sum of f(i) in P interleaved partials of type T, folded pairwise.
template <class T, int P, class F>
inline T ownsSumPartials(int64_t n, F f)
{
    T s[P] = {};
    int64_t i = 0;
    for (; i + P <= n; i += P)
        for (int k = 0; k < P; ++k)
            s[k] += f(i + k);
    for (int k = 0; i < n; ++i, ++k)
        s[k] += f(i);
    return ownsFoldPairs<T, P>(s);
}

// 16-bit magnitudes (up to 65535 for differences) summed exactly: 32-bit
// totals per block of 65536 elements added into 64 bits.
template <class Get>
inline uint64_t ownsSumAbs16(int64_t n, Get get)
{
    uint64_t total = 0;
    for (int64_t off = 0; off < n; off += 65536) {
        const int64_t m = n - off < 65536 ? n - off : 65536;
        uint32_t b = 0;
        for (int64_t i = 0; i < m; ++i) {
            const int32_t v = get(off + i);
            b += uint32_t(v < 0 ? -v : v);
        }
        total += b;
    }
    return total;
}

template <class Get>
inline uint64_t ownsSumSquares16(int64_t n, Get get)
{
    uint64_t total = 0;
    for (int64_t i = 0; i < n; ++i) {
        const int64_t v = get(i);
        total += uint64_t(v * v);
    }
    return total;
}

template <class Get>
inline uint32_t ownsMaxAbs16(int64_t n, Get get)
{
    uint32_t m = 0;
    for (int64_t i = 0; i < n; ++i) {
        const int32_t v = get(i);
        const uint32_t a = uint32_t(v < 0 ? -v : v);
        m = m > a ? m : a;
    }
    return m;
}
