// Rows of interleaved pixels combined element by element with per-channel
// constants (levels, values, masks, counts, factors): the constants are laid
// out once per call as 32-byte vectors that repeat the pixel's channel
// pattern, and every vector of a row meets the pattern vector of its phase.
// One-channel and four-channel rows have one phase; three-channel rows have
// three (a vector of E elements starts E mod 3 channels further on), used in
// rotation, so interleaved data is never taken apart.
//
// An operation is a callable f(x, p) on one vector x of elements with p the
// K pattern vectors of x's phase, returning the result vector. The portable
// GCC vector types below compile to the target's vector instructions
// (256-bit on x86-64-v3) and to plain element code elsewhere.
#pragma once

#include <cstdint>
#include <cstring>

inline constexpr int kPatternBytes = 32;

template <class T>
struct ownVecOf {
    typedef T type __attribute__((vector_size(kPatternBytes)));
};
template <class T>
using ownVec = typename ownVecOf<T>::type;

// Elements of T a vector.
template <class T>
inline constexpr int64_t kVecElems = kPatternBytes / int64_t(sizeof(T));

template <class T>
inline ownVec<T> ownLoadVec(const T* p)
{
    ownVec<T> v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
inline void ownStoreVec(T* p, ownVec<T> v)
{
    std::memcpy(p, &v, sizeof v);
}

template <class T>
inline ownVec<T> ownSplat(T v)
{
    return ownVec<T>{} + v;
}

// K constants per channel of a pixel of C channels (1, 3 or 4), as pattern
// vectors in each phase: v[ph][k] holds constant k of channel (ph + j) mod C
// in lane j.
template <class T, int C, int K>
struct ChanPattern {
    static_assert(C == 1 || C == 3 || C == 4);
    static constexpr int kPhases = C == 3 ? 3 : 1;
    ownVec<T> v[kPhases][K];

    // vals[k][c]: constant k of channel c.
    explicit ChanPattern(const T (&vals)[K][4])
    {
        for (int ph = 0; ph < kPhases; ++ph)
            for (int k = 0; k < K; ++k)
                for (int64_t j = 0; j < kVecElems<T>; ++j)
                    v[ph][k][j] = vals[k][(ph + j) % C];
    }
};

// One row of n elements (whole pixels, starting with channel 0): d = f(s)
// vector by vector. d may be s. The last partial vector goes through a
// zeroed buffer, so nothing outside the row is read or written.
template <class T, int C, int K, class F>
inline void ownPatternRow(const T* s, T* d, int64_t n, const ChanPattern<T, C, K>& pat, F f)
{
    constexpr int64_t E = kVecElems<T>;
    int64_t i = 0;
    int ph = 0;
    if constexpr (C == 3) {
        constexpr int p1 = int(E % 3), p2 = int(2 * E % 3);
        for (; i + 3 * E <= n; i += 3 * E) {
            const ownVec<T> a = ownLoadVec(s + i), b = ownLoadVec(s + i + E), c = ownLoadVec(s + i + 2 * E);
            ownStoreVec(d + i, f(a, pat.v[0]));
            ownStoreVec(d + i + E, f(b, pat.v[p1]));
            ownStoreVec(d + i + 2 * E, f(c, pat.v[p2]));
        }
        for (; i + E <= n; i += E) {
            ownStoreVec(d + i, f(ownLoadVec(s + i), pat.v[ph]));
            ph = int((ph + E) % 3);
        }
    } else {
        for (; i + 4 * E <= n; i += 4 * E) {
            const ownVec<T> a = ownLoadVec(s + i), b = ownLoadVec(s + i + E);
            const ownVec<T> c = ownLoadVec(s + i + 2 * E), e = ownLoadVec(s + i + 3 * E);
            ownStoreVec(d + i, f(a, pat.v[0]));
            ownStoreVec(d + i + E, f(b, pat.v[0]));
            ownStoreVec(d + i + 2 * E, f(c, pat.v[0]));
            ownStoreVec(d + i + 3 * E, f(e, pat.v[0]));
        }
        for (; i + E <= n; i += E)
            ownStoreVec(d + i, f(ownLoadVec(s + i), pat.v[0]));
    }
    if (i < n) {
        T buf[E] = {};
        const size_t bytes = size_t(n - i) * sizeof(T);
        std::memcpy(buf, s + i, bytes);
        const ownVec<T> r = f(ownLoadVec(buf), pat.v[ph]);
        std::memcpy(d + i, &r, bytes);
    }
}

// The constants of a call, read from their C1 value or pointer: vals[k][c]
// for the `computed` channels; an AC4 pattern's fourth channel repeats
// channel 0 (its results never reach the destination).
template <class T, int K>
struct ChanValues {
    T v[K][4] = {};
};
