// Extreme values of a vector, with and without the position of their first
// occurrence: the rules shared by every element type, and the chunk drivers
// of the 64-bit-length forms.
//
// Keys: the element itself, or its magnitude (floats: the sign bit cleared;
// 16s and 32s: the absolute value clamped to 32767 or 2147483647, so the
// most negative value counts as the largest).
//
// Value rule: a running value is kept when it is strictly better than the
// element it meets and replaced otherwise, so floats give the exact extreme
// whenever no NaN is met. Position rule: the running extreme is replaced
// only by a strictly better element, so the position is that of the first
// occurrence and a NaN never replaces a value it is compared with.
#pragma once

#include "zylbase.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

enum class Extreme { Max, Min, MaxAbs, MinAbs };

template <Extreme E>
inline constexpr bool kIsMax = E == Extreme::Max || E == Extreme::MaxAbs;
template <Extreme E>
inline constexpr bool kIsAbs = E == Extreme::MaxAbs || E == Extreme::MinAbs;

template <Extreme E, class T>
inline T ownsExtremeKey(T x)
{
    if constexpr (!kIsAbs<E>) {
        return x;
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::fabs(x);
    } else {
        using U = std::make_unsigned_t<T>;
        const U u = x < 0 ? U(U(0) - U(x)) : U(x);
        constexpr U top = U(std::numeric_limits<T>::max());
        return T(u > top ? top : u);
    }
}

// a strictly better than b.
template <Extreme E, class T>
inline bool ownsBetter(T a, T b)
{
    if constexpr (kIsMax<E>)
        return a > b;
    else
        return a < b;
}

// The key no element can beat: -Inf or the type's minimum for a maximum
// (0 for magnitudes), +Inf or the type's maximum for a minimum.
template <Extreme E, class T>
inline T ownsWorstKey()
{
    using L = std::numeric_limits<T>;
    if constexpr (E == Extreme::MaxAbs)
        return T(0);
    else if constexpr (kIsMax<E>)
        return std::is_floating_point_v<T> ? -L::infinity() : L::min();
    else
        return std::is_floating_point_v<T> ? L::infinity() : L::max();
}

// ---- values ----------------------------------------------------------------------------

// Value rule over four vectors' worth of partials, each starting at the
// first key, then element by element.
template <Extreme E, class T>
T ownsExtremeValue(const T* x, int64_t n)
{
    constexpr int W = 128 / sizeof(T);
    T r = ownsExtremeKey<E>(x[0]);
    int64_t i = 0;
    if (n >= W) {
        T p[W];
        for (int k = 0; k < W; ++k)
            p[k] = r;
        for (; i + W <= n; i += W)
            for (int k = 0; k < W; ++k) {
                const T v = ownsExtremeKey<E>(x[i + k]);
                p[k] = ownsBetter<E>(p[k], v) ? p[k] : v;
            }
        // A tree over the partials (the loops vectorise).
        for (int w = W / 2; w >= 1; w /= 2)
            for (int k = 0; k < w; ++k)
                p[k] = ownsBetter<E>(p[k], p[k + w]) ? p[k] : p[k + w];
        r = p[0];
    }
    for (; i < n; ++i) {
        const T v = ownsExtremeKey<E>(x[i]);
        r = ownsBetter<E>(r, v) ? r : v;
    }
    return r;
}

// Minimum and maximum in one pass by the value rule.
template <class T>
void ownsMinMaxValue(const T* x, int64_t n, T* mn, T* mx)
{
    constexpr int W = 64 / sizeof(T);
    T lo = x[0], hi = x[0];
    int64_t i = 0;
    if (n >= W) {
        T a[W], b[W];
        for (int k = 0; k < W; ++k)
            a[k] = b[k] = lo;
        for (; i + W <= n; i += W)
            for (int k = 0; k < W; ++k) {
                const T v = x[i + k];
                a[k] = a[k] < v ? a[k] : v;
                b[k] = b[k] > v ? b[k] : v;
            }
        for (int k = 0; k < W; ++k) {
            lo = lo < a[k] ? lo : a[k];
            hi = hi > b[k] ? hi : b[k];
        }
    }
    for (; i < n; ++i) {
        const T v = x[i];
        lo = lo < v ? lo : v;
        hi = hi > v ? hi : v;
    }
    *mn = lo;
    *mx = hi;
}

// ---- positions ---------------------------------------------------------------------------

// The best key of a block by the position rule, partials starting at the
// worst key (a NaN never enters).
template <Extreme E, class T>
T ownsBlockBest(const T* x, int64_t n)
{
    constexpr int W = 128 / sizeof(T);
    T r = ownsWorstKey<E, T>();
    int64_t i = 0;
    if (n >= W) {
        T p[W];
        for (int k = 0; k < W; ++k)
            p[k] = r;
        for (; i + W <= n; i += W)
            for (int k = 0; k < W; ++k) {
                const T v = ownsExtremeKey<E>(x[i + k]);
                p[k] = ownsBetter<E>(v, p[k]) ? v : p[k];
            }
        for (int w = W / 2; w >= 1; w /= 2)
            for (int k = 0; k < w; ++k)
                p[k] = ownsBetter<E>(p[k + w], p[k]) ? p[k + w] : p[k];
        r = p[0];
    }
    for (; i < n; ++i) {
        const T v = ownsExtremeKey<E>(x[i]);
        r = ownsBetter<E>(v, r) ? v : r;
    }
    return r;
}

inline constexpr int64_t kExtremeBlock = 2048;

// The first index from p on whose key equals `key`; the caller knows there
// is one before `end`.
template <Extreme E, class T>
inline int64_t ownsFindKey(const T* x, int64_t p, int64_t end, T key)
{
#if defined(__AVX2__)
    if constexpr (std::is_same_v<T, float>) {
        const __m256 k = _mm256_set1_ps(key);
        const __m256 keep = _mm256_castsi256_ps(_mm256_set1_epi32(kIsAbs<E> ? 0x7FFFFFFF : -1));
        for (; p + 8 <= end; p += 8) {
            const int m = _mm256_movemask_ps(_mm256_cmp_ps(_mm256_and_ps(_mm256_loadu_ps(x + p), keep), k, _CMP_EQ_OQ));
            if (m)
                return p + __builtin_ctz(unsigned(m));
        }
    } else if constexpr (std::is_same_v<T, double>) {
        const __m256d k = _mm256_set1_pd(key);
        const __m256d keep = _mm256_castsi256_pd(_mm256_set1_epi64x(kIsAbs<E> ? 0x7FFFFFFFFFFFFFFFll : -1ll));
        for (; p + 4 <= end; p += 4) {
            const int m = _mm256_movemask_pd(_mm256_cmp_pd(_mm256_and_pd(_mm256_loadu_pd(x + p), keep), k, _CMP_EQ_OQ));
            if (m)
                return p + __builtin_ctz(unsigned(m));
        }
    }
#endif
    while (!(ownsExtremeKey<E>(x[p]) == key))
        ++p;
    return p;
}

// Best key and the position of its first occurrence. The running best
// starts at element 0; a block only matters when its best is strictly
// better than everything before it, so at the end one block is searched for
// the first element with that key.
template <Extreme E, class T>
void ownsExtremeIndex(const T* x, int64_t n, T* key, int64_t* pos)
{
    T best = ownsExtremeKey<E>(x[0]);
    if (n <= 32) { // short vectors: one pass keeping the position
        int64_t at = 0;
        for (int64_t i = 1; i < n; ++i) {
            const T v = ownsExtremeKey<E>(x[i]);
            if (ownsBetter<E>(v, best)) {
                best = v;
                at = i;
            }
        }
        *key = best;
        *pos = at;
        return;
    }
    int64_t block = -1;
    for (int64_t b = 0; b < n; b += kExtremeBlock) {
        const int64_t m = n - b < kExtremeBlock ? n - b : kExtremeBlock;
        const T v = ownsBlockBest<E>(x + b, m);
        if (ownsBetter<E>(v, best)) {
            best = v;
            block = b;
        }
    }
    int64_t p = 0;
    if (block >= 0)
        p = ownsFindKey<E>(x, block, n, best);
    *key = best;
    *pos = p;
}

// Minimum and maximum with their first positions, blockwise as above.
template <class T>
void ownsMinMaxIndex(const T* x, int64_t n, T* mn, int64_t* mnPos, T* mx, int64_t* mxPos)
{
    T lo = x[0], hi = x[0];
    int64_t loBlock = -1, hiBlock = -1;
    for (int64_t b = 0; b < n; b += kExtremeBlock) {
        const int64_t m = n - b < kExtremeBlock ? n - b : kExtremeBlock;
        const T vlo = ownsBlockBest<Extreme::Min>(x + b, m);
        const T vhi = ownsBlockBest<Extreme::Max>(x + b, m);
        if (vlo < lo) {
            lo = vlo;
            loBlock = b;
        }
        if (vhi > hi) {
            hi = vhi;
            hiBlock = b;
        }
    }
    int64_t pl = 0, ph = 0;
    if (loBlock >= 0)
        pl = ownsFindKey<Extreme::Min>(x, loBlock, n, lo);
    if (hiBlock >= 0)
        ph = ownsFindKey<Extreme::Max>(x, hiBlock, n, hi);
    *mn = x[pl];
    *mnPos = pl;
    *mx = x[ph];
    *mxPos = ph;
}

// ---- 64-bit lengths ----------------------------------------------------------------------

// The int32 form over consecutive chunks of at most C elements; the running
// result starts at the first key and takes a chunk's result by the value
// rule, running result first.
template <Extreme E, int64_t C, class T, class Fn>
StatusCode ownsExtremeChunks_L(const T* x, int64_t n, T* out, Fn fn)
{
    T run = ownsExtremeKey<E>(x[0]);
    for (int64_t off = 0; off < n; off += C) {
        T local;
        const StatusCode st = fn(x + off, int32_t(n - off < C ? n - off : C), &local);
        if (st < 0)
            return st;
        run = ownsBetter<E>(run, local) ? run : local;
    }
    *out = run;
    return StatusOk;
}

template <int64_t C, class T, class Fn>
StatusCode ownsMinMaxChunks_L(const T* x, int64_t n, T* mn, T* mx, Fn fn)
{
    T lo = x[0], hi = x[0];
    for (int64_t off = 0; off < n; off += C) {
        T a, b;
        const StatusCode st = fn(x + off, int32_t(n - off < C ? n - off : C), &a, &b);
        if (st < 0)
            return st;
        lo = lo < a ? lo : a;
        hi = hi > b ? hi : b;
    }
    *mn = lo;
    *mx = hi;
    return StatusOk;
}

// With positions: a chunk's result counts only when strictly better, so an
// equal value in a later chunk never moves the position.
template <Extreme E, int64_t C, class T, class Fn>
StatusCode ownsExtremeIndexChunks_L(const T* x, int64_t n, T* out, int64_t* pos, Fn fn)
{
    T run = ownsExtremeKey<E>(x[0]);
    int64_t at = 0;
    for (int64_t off = 0; off < n; off += C) {
        T local;
        int32_t p;
        const StatusCode st = fn(x + off, int32_t(n - off < C ? n - off : C), &local, &p);
        if (st < 0)
            return st;
        if (ownsBetter<E>(local, run)) {
            run = local;
            at = off + p;
        }
    }
    *out = run;
    *pos = at;
    return StatusOk;
}

template <int64_t C, class T, class Fn>
StatusCode ownsMinMaxIndexChunks_L(const T* x, int64_t n, T* mn, int64_t* mnPos, T* mx, int64_t* mxPos, Fn fn)
{
    T lo = x[0], hi = x[0];
    int64_t pl = 0, ph = 0;
    for (int64_t off = 0; off < n; off += C) {
        T a, b;
        int32_t ia, ib;
        const StatusCode st = fn(x + off, int32_t(n - off < C ? n - off : C), &a, &ia, &b, &ib);
        if (st < 0)
            return st;
        if (a < lo) {
            lo = a;
            pl = off + ia;
        }
        if (b > hi) {
            hi = b;
            ph = off + ib;
        }
    }
    *mn = lo;
    *mnPos = pl;
    *mx = hi;
    *mxPos = ph;
    return StatusOk;
}

inline constexpr int64_t kExtremeChunk32f = (int64_t(1) << 29) - 1;
inline constexpr int64_t kExtremeChunk64f = (int64_t(1) << 28) - 1;
