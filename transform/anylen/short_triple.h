// Factor plans of three factors n = R0 R1 R2 up to 128 values, in
// registers: the R2-point butterflies of the first pass, the stage-1
// twiddles and R1-point butterflies, then the stage-0 twiddles and R0-point
// butterflies, complex values packed K a 256-bit register (kernel/packed.h)
// and nothing stored before the destination. The passes run these lengths
// as a fused first pass with only R0 butterflies a vector (half the lanes
// of single precision idle at R0 = 4), a trip through the work buffer and a
// last pass with a partial vector; here the first two stages take K
// sub-transforms a register (their twiddles are broadcasts) and the last
// stage K positions, after K x K transposes. Same butterflies, twiddles and
// operations as the passes (first pass, twiddle stage 1, twiddle stage 0),
// so the same bits; the plan records are read as they are.
#pragma once

#include "transform/kernel/packed.h"
#include "transform/radix/butterfly.h"

#include <cstdint>

namespace zylfft {

#if defined(ZYL_FFT_AVX2)
// Positions u .. u + Lanes - 1 of the last stage of both register paths
// (this one and shortPairWide in short.h): the M-point butterflies over
// them, leg g K + l taken from value u + l of rows[g] by K x K transposes
// in registers, twiddle row k - 1 of span S paired up, output q to the
// destination at q S + u. G K >= M; the lanes past Lanes and the legs past
// M carry zeros or values that are never stored. (A whole step pairs its
// cosines from the 2K values from them and its sines from the 2K values
// ending with them: both inside the row, since S >= K.)
template <class T, int M, int S, int G, int Dir, class L, int Lanes>
ZYL_FFT_INLINE void shortLastPositions(const CPV<T, 32 / int(2 * sizeof(T))> (*rows)[S], const T* tw, T* d0, T* d1,
                                       int u)
{
    constexpr int K = 32 / int(2 * sizeof(T));
    using Z = CPV<T, K>;
    using C = CP<T, K>;
    Z z[G * K];
    #pragma GCC unroll 16
    for (int g = 0; g < G; ++g) {
        Z c[K];
        #pragma GCC unroll 4
        for (int l = 0; l < K; ++l)
            c[l] = l < Lanes ? rows[g][u + l] : Z::zero();
        transposeValues(c);
        #pragma GCC unroll 4
        for (int l = 0; l < K; ++l)
            z[g * K + l] = c[l];
    }
    #pragma GCC unroll 16
    for (int k = 1; k < M; ++k) {
        const T* t = tw + (k - 1) * 2 * S + u;
        if constexpr (Lanes == K)
            z[k] = twiddle<Dir>(z[k], C::pairsAhead(t), C::pairsBehind(t + S));
        else
            z[k] = twiddle<Dir>(z[k], C::pairs(t, Lanes), C::pairs(t + S, Lanes));
    }
    dft<M, Dir>(z);
    #pragma GCC unroll 16
    for (int q = 0; q < M; ++q)
        L::template storeN<K>(d0, d1, q * S + u, z[q], Lanes);
}

// The last stage over all S positions, K a step. Rolled: one copy of the
// step's code run as a loop (the three-factor path, whose unrolled code
// runs to several kilobytes: when the core is shared its instruction
// supply, not the arithmetic, sets the pace); else unrolled.
template <class T, int M, int S, int G, int Dir, class L, bool Rolled = false>
ZYL_FFT_INLINE void shortLastStage(const CPV<T, 32 / int(2 * sizeof(T))> (*rows)[S], const T* tw, T* d0, T* d1)
{
    constexpr int K = 32 / int(2 * sizeof(T));
    constexpr int Whole = S / K * K;
    if constexpr (Rolled) {
        #pragma GCC unroll 1
        for (int u = 0; u < Whole; u += K)
            shortLastPositions<T, M, S, G, Dir, L, K>(rows, tw, d0, d1, u);
    } else {
        #pragma GCC unroll 64
        for (int u = 0; u < Whole; u += K)
            shortLastPositions<T, M, S, G, Dir, L, K>(rows, tw, d0, d1, u);
    }
    if constexpr (Whole < S)
        shortLastPositions<T, M, S, G, Dir, L, S - Whole>(rows, tw, d0, d1, Whole);
}

// The first pass's butterfly (g, k) of shortTripleWide: K sub-transforms
// t = g K .. g K + K - 1, legs j from src[t + R0 k + R0 R1 j], output q to
// a[k][q].
template <class T, int R0, int R1, int R2, int Dir, class L>
ZYL_FFT_INLINE void shortTripleFirst(const T* s0, const T* s1, CPV<T, 32 / int(2 * sizeof(T))> (*a)[R2], int g, int k)
{
    constexpr int K = 32 / int(2 * sizeof(T));
    CPV<T, K> z[R2];
    #pragma GCC unroll 16
    for (int j = 0; j < R2; ++j)
        z[j] = L::template loadN<K>(s0, s1, g * K + R0 * k + R0 * R1 * j, K);
    dft<R2, Dir>(z);
    #pragma GCC unroll 16
    for (int q = 0; q < R2; ++q)
        a[k][q] = z[q];
}

// Stage 1 at position j of the same K sub-transforms: legs a[k][j] times
// the broadcast twiddle row k - 1 of span R2, output q to b[q R2 + j].
template <class T, int R1, int R2, int Dir>
ZYL_FFT_INLINE void shortTripleSecond(const CPV<T, 32 / int(2 * sizeof(T))> (*a)[R2], const T* tw1,
                                      CPV<T, 32 / int(2 * sizeof(T))>* b, int j)
{
    constexpr int K = 32 / int(2 * sizeof(T));
    using C = CP<T, K>;
    CPV<T, K> z[R1];
    z[0] = a[0][j];
    #pragma GCC unroll 16
    for (int k = 1; k < R1; ++k) {
        const T* t = tw1 + (k - 1) * 2 * R2 + j;
        z[k] = twiddle<Dir>(a[k][j], C::set1(t[0]), C::set1(t[R2]));
    }
    dft<R1, Dir>(z);
    #pragma GCC unroll 16
    for (int q = 0; q < R1; ++q)
        b[q * R2 + j] = z[q];
}

// Sub-transform t (t < R0, input offset t: the plan's permutation is the
// identity) reads src[t + R0 k + R0 R1 j]; butterfly (t, k) of the first
// pass runs over j, stage 1 over the positions j < R2 of each t (legs k,
// twiddle row k - 1 of span R2), stage 0 over the positions u < R1 R2
// (legs t, twiddle row t - 1 of span R1 R2), output q to dst[q R1 R2 + u].
// L is the layout policy of short.h. Every source value is read before
// the first store.
template <class T, int R0, int R1, int R2, int Dir, class L>
void shortTripleWide(const T* s0, const T* s1, T* d0, T* d1, const T* tw1, const T* tw0)
{
    constexpr int K = 32 / int(2 * sizeof(T));
    static_assert(R0 % K == 0, "the first two stages take K sub-transforms a register");
    constexpr int G = R0 / K, S0 = R1 * R2;
    using Z = CPV<T, K>;
    Z b[G][S0];
    // Loops over one copy of a butterfly's code (see shortLastStage); in
    // single precision, one group of K sub-transforms, the butterflies of
    // the first two stages unrolled (about 10% faster there, and no faster
    // in double precision when the core is not shared).
    #pragma GCC unroll 1
    for (int g = 0; g < G; ++g) {
        Z a[R1][R2];
        if constexpr (sizeof(T) == 4) {
            #pragma GCC unroll 8
            for (int k = 0; k < R1; ++k)
                shortTripleFirst<T, R0, R1, R2, Dir, L>(s0, s1, a, g, k);
            #pragma GCC unroll 8
            for (int j = 0; j < R2; ++j)
                shortTripleSecond<T, R1, R2, Dir>(a, tw1, b[g], j);
        } else {
            #pragma GCC unroll 1
            for (int k = 0; k < R1; ++k)
                shortTripleFirst<T, R0, R1, R2, Dir, L>(s0, s1, a, g, k);
            #pragma GCC unroll 1
            for (int j = 0; j < R2; ++j)
                shortTripleSecond<T, R1, R2, Dir>(a, tw1, b[g], j);
        }
    }
    shortLastStage<T, R0, S0, G, Dir, L, true>(b, tw0, d0, d1);
}
#endif

} // namespace zylfft
