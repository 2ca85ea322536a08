// Factor plans of two factors up to 64 values (and, interleaved with
// 256-bit vectors, up to 128), in registers: n = M P, the P-point
// butterflies of the first pass, then the stage twiddles and the M-point
// butterflies of stage 0, complex values packed in registers
// (kernel/packed.h: several a 256-bit register with AVX2, one a register in
// the portable build) and every butterfly inlined. For these lengths the passes of
// radix/passes.h spend more on partial vectors, transposes and calls than
// on the butterflies. Same butterflies, twiddles and operations as the two
// passes (the first pass's single path and the twiddle pass of stage 0), so
// the same bits; the plan records are read as they are.
#pragma once

#include "transform/anylen/plan.h"
#include "transform/anylen/short_triple.h"
#include "transform/kernel/packed.h"
#include "transform/radix/butterfly.h"
#include "transform/radix/io.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace zylfft {

// The largest length of the path.
constexpr int32_t kDftShortMax = 64;

// Where a value of the caller's layout lies: interleaved (re and im unused
// beyond the first pointer) or split.
template <class T>
struct ShortInterleaved {
    ZYL_FFT_INLINE static CPV<T> load(const T* p, const T*, int64_t i) { return CPV<T>::load(p + 2 * i); }
    ZYL_FFT_INLINE static void store(T* p, T*, int64_t i, const CPV<T>& z) { z.store(p + 2 * i); }
    template <int K>
    ZYL_FFT_INLINE static CPV<T, K> loadN(const T* p, const T*, int64_t i, int lanes)
    {
        return CPV<T, K>::loadN(p + 2 * i, lanes);
    }
    template <int K>
    ZYL_FFT_INLINE static void storeN(T* p, T*, int64_t i, const CPV<T, K>& z, int lanes)
    {
        z.storeN(p + 2 * i, lanes);
    }
};
template <class T>
struct ShortSplit {
    ZYL_FFT_INLINE static CPV<T> load(const T* re, const T* im, int64_t i) { return CPV<T>::loadSplit(re + i, im + i); }
    ZYL_FFT_INLINE static void store(T* re, T* im, int64_t i, const CPV<T>& z) { z.storeSplit(re + i, im + i); }
    template <int K>
    ZYL_FFT_INLINE static CPV<T, K> loadN(const T* re, const T* im, int64_t i, int lanes)
    {
        return CPV<T, K>::loadSplitN(re + i, im + i, lanes);
    }
    template <int K>
    ZYL_FFT_INLINE static void storeN(T* re, T* im, int64_t i, const CPV<T, K>& z, int lanes)
    {
        z.storeSplitN(re + i, im + i, lanes);
    }
};

template <class T>
using ShortFn = void (*)(const T*, const T*, T*, T*, const T*);

// First pass: butterfly k (k < M) of src[k + M j], j < P, to buf[k P + q];
// stage 0 (span P): position j, leg k from buf[k P + j] times the stage
// twiddle (row k - 1: P cosines, then P negated sines), output q to
// dst[q P + j]. Every source value is read before the first store.
template <class T, int M, int P, int Dir, class L>
__attribute__((optimize("no-tree-slp-vectorize"))) void shortPair(const T* s0, const T* s1, T* d0, T* d1,
                                                                   const T* tw)
{
    CPV<T> buf[M * P];
    #pragma GCC unroll 16
    for (int k = 0; k < M; ++k) {
        CPV<T> z[P];
        #pragma GCC unroll 16
        for (int j = 0; j < P; ++j)
            z[j] = L::load(s0, s1, k + M * j);
        dft<P, Dir>(z);
        #pragma GCC unroll 16
        for (int q = 0; q < P; ++q)
            buf[k * P + q] = z[q];
    }
    #pragma GCC unroll 16
    for (int j = 0; j < P; ++j) {
        CPV<T> z[M];
        z[0] = buf[j];
        #pragma GCC unroll 16
        for (int k = 1; k < M; ++k) {
            const T* t = tw + (k - 1) * 2 * P + j;
            z[k] = twiddle<Dir>(buf[k * P + j], CP<T>::set1(t[0]), CP<T>::set1(t[P]));
        }
        dft<M, Dir>(z);
        #pragma GCC unroll 16
        for (int q = 0; q < M; ++q)
            L::store(d0, d1, q * P + j, z[q]);
    }
}

#if defined(ZYL_FFT_AVX2)
// The same with K values a register (four single, two double precision):
// the first pass over K consecutive butterflies k, stage 0 over K
// consecutive positions j, its legs put together from the first pass's
// outputs by K x K transposes in registers, the twiddles of the K
// positions paired up. Partial registers at the ends of both loops (M or P
// not a multiple of K) read and write their first values only; the lanes
// beyond carry zeros or values that are never stored.
template <class T, int M, int P, int Dir, class L>
ZYL_FFT_INLINE void shortPairGroup(const T* s0, const T* s1, CPV<T, 32 / int(2 * sizeof(T))>* out, int g, int lanes)
{
    constexpr int K = 32 / int(2 * sizeof(T));
    CPV<T, K> z[P];
    #pragma GCC unroll 16
    for (int j = 0; j < P; ++j)
        z[j] = L::template loadN<K>(s0, s1, g * K + M * j, lanes);
    dft<P, Dir>(z);
    #pragma GCC unroll 16
    for (int q = 0; q < P; ++q)
        out[q] = z[q];
}

template <class T, int M, int P, int Dir, class L>
void shortPairWide(const T* s0, const T* s1, T* d0, T* d1, const T* tw)
{
    constexpr int K = 32 / int(2 * sizeof(T));
    constexpr int GM = (M + K - 1) / K, GW = M / K;
    // Double precision above 64 values runs both stages as loops over one
    // copy of a step's code (see shortLastStage in short_triple.h: 6 to 13
    // kilobytes unrolled); below, and in single precision, unrolled.
    constexpr bool Rolled = sizeof(T) == 8 && M * P > kDftShortMax;
    CPV<T, K> a[GM][P];
    if constexpr (Rolled) {
        #pragma GCC unroll 1
        for (int g = 0; g < GW; ++g)
            shortPairGroup<T, M, P, Dir, L>(s0, s1, a[g], g, K);
    } else {
        #pragma GCC unroll 16
        for (int g = 0; g < GW; ++g)
            shortPairGroup<T, M, P, Dir, L>(s0, s1, a[g], g, K);
    }
    if constexpr (GW < GM)
        shortPairGroup<T, M, P, Dir, L>(s0, s1, a[GW], GW, M - GW * K);
    shortLastStage<T, M, P, GM, Dir, L, Rolled>(a, tw, d0, d1);
}
#endif

// ---- small lengths of two coprime factors ------------------------------------------------------

#if defined(ZYL_FFT_AVX2)
// The prime-factor butterflies of 6, 10, 12, 14 and 15 (radix/butterfly.h,
// DftPfa) in double precision for one transform, two values a 256-bit
// register: the N1-point transforms of groups q and q + 1 side by side,
// then, after a 2 x 2 exchange of halves, the N2-point transforms of k1 and
// k1 + 1 side by side. Lane by lane the operations of DftPfa, so its bits.
// (An odd count of groups or of k1 repeats the last one in the idle lane.)
// The factors of N's prime-factor butterfly, or 0 and 0 where N has none.
template <int N, class = void>
struct SmallPfa {
    static constexpr int n1 = 0, n2 = 0;
};
template <int N>
struct SmallPfa<N, std::void_t<decltype(DftR<N, -1, CP<double>>::n1)>> {
    static constexpr int n1 = DftR<N, -1, CP<double>>::n1, n2 = DftR<N, -1, CP<double>>::n2;
};

ZYL_FFT_INLINE CPV<double, 2> joined(const CPV<double>& a, const CPV<double>& b)
{
    return {_mm256_insertf128_pd(_mm256_castpd128_pd256(a.v), b.v, 1)};
}
ZYL_FFT_INLINE CPV<double> half(const CPV<double, 2>& a, int h)
{
    return {h == 0 ? _mm256_castpd256_pd128(a.v) : _mm256_extractf128_pd(a.v, 1)};
}

template <int N, int Dir, bool Scaled, class L>
__attribute__((optimize("no-tree-slp-vectorize"))) void smallPfaWide(const double* s0, const double* s1,
                                                                     double* d0, double* d1, double scale)
{
    constexpr int N1 = SmallPfa<N>::n1, N2 = SmallPfa<N>::n2;
    using Z = CPV<double, 2>;
    using F = DftPfa<N1, N2, Dir, CP<double, 2>>;
    constexpr int G = (N2 + 1) / 2, H = (N1 + 1) / 2;
    Z g[G][N1];
    #pragma GCC unroll 16
    for (int qp = 0; qp < G; ++qp) {
        const int qa = 2 * qp, qb = 2 * qp + 1 < N2 ? 2 * qp + 1 : 2 * qp;
        #pragma GCC unroll 16
        for (int p = 0; p < N1; ++p)
            g[qp][p] = joined(L::load(s0, s1, (N2 * p + N1 * qa) % N), L::load(s0, s1, (N2 * p + N1 * qb) % N));
        dft<N1, Dir>(g[qp]);
    }
    #pragma GCC unroll 16
    for (int kp = 0; kp < H; ++kp) {
        const int ka = 2 * kp, kb = 2 * kp + 1 < N1 ? 2 * kp + 1 : 2 * kp;
        Z t[N2];
        #pragma GCC unroll 16
        for (int q = 0; q < N2; ++q)
            t[q] = {q % 2 ? _mm256_permute2f128_pd(g[q / 2][ka].v, g[q / 2][kb].v, 0x31)
                          : _mm256_permute2f128_pd(g[q / 2][ka].v, g[q / 2][kb].v, 0x20)};
        dft<N2, Dir>(t);
        #pragma GCC unroll 16
        for (int k2 = 0; k2 < N2; ++k2) {
            Z y = t[k2];
            if constexpr (Scaled)
                y = scaled(y, CP<double, 2>::set1(scale));
            L::store(d0, d1, F::crt(ka, k2), half(y, 0));
            if (kb != ka)
                L::store(d0, d1, F::crt(kb, k2), half(y, 1));
        }
    }
}
#endif

// The (M, P) pairs of the factor plans up to 64 values, both radices at
// most 16: the interleaved kinds' lists (presets and the general rule) and
// the split kinds' lists. A plan of another pair runs the passes.
struct ShortPairs {
    int m, p;
};
inline constexpr ShortPairs kShortInterleaved[] = {
    {6, 3}, {4, 5}, {3, 7}, {2, 11}, {3, 8}, {5, 5}, {2, 13}, {9, 3}, {4, 7},  {5, 6},  {3, 11}, {5, 7}, {6, 6}, {3, 13},
    {5, 8}, {7, 6}, {4, 11}, {9, 5}, {6, 8}, {7, 7}, {10, 5}, {4, 13}, {9, 6}, {5, 11}, {7, 8}, {10, 6}, {7, 9}};
inline constexpr ShortPairs kShortSplit[] = {{3, 6},  {5, 4}, {3, 7}, {11, 2}, {3, 8},  {5, 5},  {13, 2},
                                             {7, 4},  {5, 6}, {3, 11}, {5, 7}, {3, 13}, {5, 8},  {7, 6},
                                             {11, 4}, {3, 16}, {7, 7}, {13, 4}, {5, 11}, {7, 8}};

template <bool Split>
struct ShortList {
    static constexpr const ShortPairs* list = Split ? kShortSplit : kShortInterleaved;
    static constexpr int count = Split ? int(sizeof kShortSplit / sizeof kShortSplit[0])
                                       : int(sizeof kShortInterleaved / sizeof kShortInterleaved[0]);
};

// The pair's index in a list of Count pairs (radices 2 .. 16), or -1,
// by one table look-up instead of a search.
template <const ShortPairs* List, int Count>
struct ShortIndex {
    static constexpr int kSide = 17;
    struct Table {
        int8_t at[kSide * kSide];
    };
    static constexpr Table make()
    {
        Table t{};
        for (int i = 0; i < kSide * kSide; ++i)
            t.at[i] = -1;
        for (int i = 0; i < Count; ++i)
            t.at[List[i].m * kSide + List[i].p] = int8_t(i);
        return t;
    }
    static constexpr Table table = make();
    ZYL_FFT_INLINE static int of(int m, int p)
    {
        if (unsigned(m) >= unsigned(kSide) || unsigned(p) >= unsigned(kSide))
            return -1;
        return table.at[m * kSide + p];
    }
};

template <class T, int Dir, class L, const ShortPairs* List, int... I>
struct ShortTable {
#if defined(ZYL_FFT_AVX2)
    static constexpr ShortFn<T> fns[] = {&shortPairWide<T, List[I].m, List[I].p, Dir, L>...};
#else
    static constexpr ShortFn<T> fns[] = {&shortPair<T, List[I].m, List[I].p, Dir, L>...};
#endif
    ZYL_FFT_INLINE static ShortFn<T> find(int m, int p)
    {
        const int i = ShortIndex<List, int(sizeof...(I))>::of(m, p);
        return i < 0 ? nullptr : fns[i];
    }
};

template <class T, int Dir, class L, const ShortPairs* List, int... I>
ZYL_FFT_INLINE ShortFn<T> shortFind(int m, int p, std::integer_sequence<int, I...>)
{
    return ShortTable<T, Dir, L, List, I...>::find(m, p);
}

// The largest length of the two-factor path.
constexpr int32_t kDftShortPairMax = 128;

// The (M, P) pairs of the interleaved kinds' plans above 64 values up to
// 128, both radices at most 16 (the same for both precisions), run by
// shortPairWide in the 256-bit build. Their instantiations live in
// short_long_32fc.cpp and short_long_64fc.cpp, out of the computes'
// translation units: [0] forward, [1] inverse, in the order of the list.
inline constexpr ShortPairs kShortInterleavedLong[] = {
    {5, 13}, {11, 6}, {10, 7}, {9, 8},  {15, 5}, {7, 11}, {6, 13}, {5, 16},  {9, 9},  {14, 6},  {11, 8},  {10, 9}, {7, 13},
    {6, 16}, {7, 14}, {9, 11}, {8, 13}, {15, 7}, {9, 12}, {10, 11}, {7, 16}, {9, 13}, {15, 8}, {11, 11}, {14, 9}};
constexpr int kShortLongCount = int(sizeof kShortInterleavedLong / sizeof kShortInterleavedLong[0]);

#if defined(ZYL_FFT_AVX2)
template <class T>
struct ShortLongTable {
    ShortFn<T> fn[2][kShortLongCount];
};
// The table's entries, built in short_long_32fc.cpp and short_long_64fc.cpp
// only (each instantiates its precision's 50 kernels).
template <class T, int... I>
constexpr ShortLongTable<T> shortLongTable(std::integer_sequence<int, I...>)
{
    using L = ShortInterleaved<T>;
    return {{{&shortPairWide<T, kShortInterleavedLong[I].m, kShortInterleavedLong[I].p, -1, L>...},
             {&shortPairWide<T, kShortInterleavedLong[I].m, kShortInterleavedLong[I].p, 1, L>...}}};
}
extern const ShortLongTable<float> kShortLong32fc;
extern const ShortLongTable<double> kShortLong64fc;

template <class T, int Dir, class L>
ZYL_FFT_INLINE ShortFn<T> shortLongFind(int m, int p)
{
    if constexpr (std::is_same_v<L, ShortInterleaved<T>>) {
        const int i = ShortIndex<kShortInterleavedLong, kShortLongCount>::of(m, p);
        if (i < 0)
            return nullptr;
        if constexpr (sizeof(T) == 4)
            return kShortLong32fc.fn[Dir > 0][i];
        else
            return kShortLong64fc.fn[Dir > 0][i];
    }
    (void)m, (void)p;
    return nullptr;
}
#else
template <class T, int Dir, class L>
ZYL_FFT_INLINE ShortFn<T> shortLongFind(int, int)
{
    return nullptr;
}
#endif

// The largest length of the three-factor path.
constexpr int32_t kDftShortTripleMax = 128;

// Two neighbouring 32-bit fields of a plan record as one word, the first
// in the low half, and the word two values make: the record checks below
// compare two fields at a time.
ZYL_FFT_INLINE uint64_t shortFields(const int32_t* p)
{
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
constexpr uint64_t shortWord(int32_t lo, int32_t hi)
{
    return uint64_t(uint32_t(lo)) | uint64_t(uint32_t(hi)) << 32;
}

// The three-factor path (short_triple.h) for the interleaved plans of the
// presets that have three factors up to 128 values and whose stage-0 radix
// fills whole registers of both precisions: 100 = 4 x 5 x 5. (The split
// kinds and 125 = 5 x 5 x 5 run the passes.) True when it ran.
template <class T, int Dir, class L>
ZYL_FFT_INLINE bool shortTripleRun(const DftPlanAny* plan, const T* s0, const T* s1, T* d0, T* d1)
{
#if defined(ZYL_FFT_AVX2)
    if constexpr (std::is_same_v<L, ShortInterleaved<T>>) {
        // (Radix and remaining, stride and block factor, the first four
        // entries of the permutation: two fields a comparison.)
        const DftFactorStage* f = plan->factors;
        if (plan->length > kDftShortTripleMax || shortFields(&f[0].radix) != shortWord(4, 25) ||
            f[0].stride != 1 || shortFields(&f[1].radix) != shortWord(5, 5) ||
            shortFields(&f[1].stride) != shortWord(4, 4) || f[2].radix != 5)
            return false;
        const int32_t* perm = plan->permutation;
        if (!f[0].stageTable || !f[1].stageTable || !perm || shortFields(perm) != shortWord(0, 1) ||
            shortFields(perm + 2) != shortWord(2, 3))
            return false;
        shortTripleWide<T, 4, 5, 5, Dir, L>(s0, s1, d0, d1, static_cast<const T*>(f[1].stageTable),
                                            static_cast<const T*>(f[0].stageTable));
        return true;
    }
#endif
    (void)plan, (void)s0, (void)s1, (void)d0, (void)d1;
    return false;
}

// The in-register paths for a plan of two factors up to 64 values whose
// pair the layout's list holds (or, interleaved, up to 128 values whose
// pair kShortInterleavedLong holds), or of three factors the triple path
// takes: run it and return true; false (nothing written) for any other
// plan. (Inlined into the computes: for these lengths the call and the
// checks are a noticeable part of the time.)
template <class T, int Dir, class L>
ZYL_FFT_INLINE bool shortFactorRun(const DftPlanAny* plan, const T* s0, const T* s1, T* d0, T* d1)
{
    if (plan->lastStage == 1)
        return shortTripleRun<T, Dir, L>(plan, s0, s1, d0, d1);
    if (plan->lastStage != 0 || plan->length > kDftShortPairMax)
        return false;
    const DftFactorStage* f = plan->factors;
    const int m = f[0].radix, p = f[1].radix;
    using S = ShortList<std::is_same_v<L, ShortSplit<T>>>;
    const ShortFn<T> fn = plan->length > kDftShortMax
                              ? shortLongFind<T, Dir, L>(m, p)
                              : shortFind<T, Dir, L, S::list>(m, p, std::make_integer_sequence<int, S::count>{});
    if (!fn || f[0].remaining != p || f[0].stride != 1 || !f[0].stageTable || !plan->permutation ||
        plan->permutation[0] != 0)
        return false;
    fn(s0, s1, d0, d1, static_cast<const T*>(f[0].stageTable));
    return true;
}

} // namespace zylfft
