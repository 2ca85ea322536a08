// Roots of unity for the constants of the codelets, looked up in the static
// sine tables of order 10 (sin(2 pi k / 1024), k = 0 .. 256, correctly
// rounded), so every constant a codelet of length up to 1024 needs is a
// signed copy of one table entry, as the plan tables are.
#pragma once

#include <cstdint>

namespace zylfft {

#include "transform/kernel/sin_tables.inc"

template <class T>
constexpr const T* staticSinTable10()
{
    if constexpr (sizeof(T) == 4)
        return FftBaseSinTable_32f;
    else
        return FftSinTable10_64f;
}

// cos(2 pi m / 1024) and -sin(2 pi m / 1024) by quadrant.
template <class T>
constexpr void root1024(int64_t m, T& c, T& t)
{
    const T* s = staticSinTable10<T>();
    m &= 1023;
    int64_t u = m >> 8, k = m & 255;
    switch (u) {
    case 0: c = s[256 - k], t = -s[k]; break;
    case 1: c = -s[k], t = -s[256 - k]; break;
    case 2: c = -s[256 - k], t = s[k]; break;
    default: c = s[k], t = s[256 - k]; break;
    }
}

// The forward factors e^(-2 pi i jk/N) of a codelet of N = N1 x N2 values:
// c[k][i] = cos, t[k][i] = -sin, k < N1 (rows), i < N2 the lane positions,
// which hold the columns j = W (i / W) + Lane(i % W) (Lane: the lane order
// of the codelet's loads).
template <class T, int N1, int N2>
struct CodeletRoots {
    alignas(64) T c[N1][N2];
    alignas(64) T t[N1][N2];
};

template <class T, int N1, int N2, int W, class Lanes>
constexpr CodeletRoots<T, N1, N2> makeCodeletRoots()
{
    CodeletRoots<T, N1, N2> r{};
    constexpr int n = N1 * N2;
    for (int k = 0; k < N1; ++k)
        for (int i = 0; i < N2; ++i) {
            const int j = W * (i / W) + Lanes::lane(i % W);
            root1024<T>(int64_t(j) * k * (1024 / n), r.c[k][i], r.t[k][i]);
        }
    return r;
}

template <class T, int N1, int N2, int W, class Lanes>
inline constexpr CodeletRoots<T, N1, N2> kCodeletRoots = makeCodeletRoots<T, N1, N2, W, Lanes>();

// Lanes in natural order.
struct NaturalLanes {
    static constexpr int lane(int l) { return l; }
};

} // namespace zylfft
