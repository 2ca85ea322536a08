// Row helpers of the integer exponent and logarithm: element-wise maps that
// run a vector at a time where that cannot change a result, and in index
// order otherwise.
#pragma once

#include <cstdint>

// Whether rows s and d of n elements may be done a vector at a time: the
// same row (each element is read before its own result is stored) or rows
// that do not overlap. Any other overlap is done element by element.
template <class T>
inline bool ownRowsApart(const T* s, const T* d, int64_t n)
{
    const uintptr_t a = reinterpret_cast<uintptr_t>(s), b = reinterpret_cast<uintptr_t>(d);
    const uintptr_t bytes = uintptr_t(n) * sizeof(T);
    return a == b || a + bytes <= b || b + bytes <= a;
}

namespace explog_detail {

template <class T, class F>
inline unsigned ownMapDistinct(const T* __restrict s, T* __restrict d, int64_t n, F f)
{
    unsigned zero = 0;
    for (int64_t i = 0; i < n; ++i) {
        const T x = s[i];
        zero |= unsigned(x == 0);
        d[i] = f(x);
    }
    return zero;
}

template <class T, class F>
inline unsigned ownMapSame(T* p, int64_t n, F f)
{
    unsigned zero = 0;
    for (int64_t i = 0; i < n; ++i) {
        const T x = p[i];
        zero |= unsigned(x == 0);
        p[i] = f(x);
    }
    return zero;
}

} // namespace explog_detail

// d[i] = f(s[i]) for every i; returns whether any s[i] was 0. The loops are
// plain, for the compiler to vectorise where f allows it.
template <class T, class F>
inline bool ownMapRow(const T* s, T* d, int64_t n, F f)
{
    if (s == d)
        return explog_detail::ownMapSame(d, n, f) != 0;
    if (ownRowsApart(s, d, n))
        return explog_detail::ownMapDistinct(s, d, n, f) != 0;
    unsigned zero = 0;
    for (int64_t i = 0; i < n; ++i) {
        const T x = s[i];
        zero |= unsigned(x == 0);
        d[i] = f(x);
    }
    return zero != 0;
}

// The number of thresholds t[k] not above x: a step function of x written
// as comparisons, which vectorise.
template <class T, int N>
inline T ownCountThresholds(T x, const T (&t)[N])
{
    T r = 0;
    for (int k = 0; k < N; ++k)
        r = T(r + T(x >= t[k]));
    return r;
}
