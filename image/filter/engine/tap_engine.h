// The tap engine: the correlation of an image with a rectangular kernel of
// taps, the arithmetic every linear neighbourhood filter is made of.
//
// How a family drives it:
//
//   TapKernel<A> k{last, kw, kh, order, startProduct};
//   ownTapRows<Vec, Ch>(src, srcStep, dst, dstStep, width, height, k, store);
//
// src is the top-left element of the window of the first destination pixel
// (the caller has moved back by the anchor); every window must be readable,
// so a border source builds whatever lies beyond the caller's image before
// the engine runs. Steps are in bytes, width in pixels of Ch interleaved
// elements; channels never mix (element e of a row is fed by elements
// e + i * Ch of the window rows). Vec is the accumulator (TapF32: 8 floats,
// TapF64: 4 doubles); source elements of another type (8u, 16u, 16s) are
// widened exactly, through a converted tile on the stack when the window
// fits it. The store turns a finished sum into a destination element (a
// float, a rounded and saturated integer, an exact integer quotient,
// tap_store.h); it is called with whole vectors and with single lanes, and
// both must give the same element.
//
// The sum of an element is one chain of fused multiply-adds over its taps,
// in the order the kernel names (window rows from the top, columns from the
// left; or the columns in whole blocks of eight first and the leftover
// columns of every row after them), starting from +0 or from the first
// product. It is the same chain for every element, whatever vector or tail
// computes it: a pixel's result never depends on where it lies in a block or
// a band. The taps of a row go in blocks of eight and one tail of 0 to 7
// (the template parameter N), unrolled.
//
// ownTapRowsTree is the fixed pairwise association of single-column kernels
// over float images; the separable filters' column passes can use it too.
#pragma once

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

enum class TapOrder : int {
    Window,      // window rows top to bottom, each row left to right
    BlocksFirst, // every row's columns in whole blocks of 8, then every row's leftover columns
};

template <class A>
struct TapKernel {
    const A* last;     // tap t (window row t / kw, column t % kw) is last[-t]
    int64_t kw, kh;
    TapOrder order;
    bool startProduct; // the chain starts with the first product (else +0)
};

template <class P>
[[gnu::always_inline]] inline const P* ownTapRow(const P* base, int64_t step, int64_t j)
{
    return reinterpret_cast<const P*>(reinterpret_cast<const uint8_t*>(base) + j * step);
}

// One element at any byte address (rows may be any number of bytes apart),
// widened exactly; and one element stored at any address.
template <class A, class S>
[[gnu::always_inline]] inline A ownTapWiden(const S* p)
{
    S s;
    std::memcpy(&s, p, sizeof s);
    return static_cast<A>(s);
}
template <class T>
[[gnu::always_inline]] inline void ownTapSet(T* d, T v)
{
    std::memcpy(d, &v, sizeof v);
}

#if defined(__AVX2__) && defined(__FMA__)
#define ZYL_TAP_VECTORS 1

struct TapF32 {
    using A = float;
    using V = __m256;
    static constexpr int kLanes = 8;
    [[gnu::always_inline]] static V zero() { return _mm256_setzero_ps(); }
    [[gnu::always_inline]] static V set1(float a) { return _mm256_set1_ps(a); }
    [[gnu::always_inline]] static V fma(V a, V b, V c) { return _mm256_fmadd_ps(a, b, c); }
    [[gnu::always_inline]] static V mul(V a, V b) { return _mm256_mul_ps(a, b); }
    [[gnu::always_inline]] static V add(V a, V b) { return _mm256_add_ps(a, b); }
    [[gnu::always_inline]] static V load(const float* p) { return _mm256_loadu_ps(p); }
    [[gnu::always_inline]] static V load(const uint8_t* p)
    {
        return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
    }
    [[gnu::always_inline]] static V load(const uint16_t* p)
    {
        return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
    }
    [[gnu::always_inline]] static V load(const int16_t* p)
    {
        return _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
    }
    [[gnu::always_inline]] static void store(float* d, V v) { _mm256_storeu_ps(d, v); }
};

struct TapF64 {
    using A = double;
    using V = __m256d;
    static constexpr int kLanes = 4;
    [[gnu::always_inline]] static V zero() { return _mm256_setzero_pd(); }
    [[gnu::always_inline]] static V set1(double a) { return _mm256_set1_pd(a); }
    [[gnu::always_inline]] static V fma(V a, V b, V c) { return _mm256_fmadd_pd(a, b, c); }
    [[gnu::always_inline]] static V mul(V a, V b) { return _mm256_mul_pd(a, b); }
    [[gnu::always_inline]] static V add(V a, V b) { return _mm256_add_pd(a, b); }
    [[gnu::always_inline]] static V load(const double* p) { return _mm256_loadu_pd(p); }
    [[gnu::always_inline]] static V load(const uint8_t* p)
    {
        int32_t w;
        std::memcpy(&w, p, 4);
        return _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(w)));
    }
    [[gnu::always_inline]] static V load(const uint16_t* p)
    {
        return _mm256_cvtepi32_pd(_mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
    }
    [[gnu::always_inline]] static V load(const int16_t* p)
    {
        return _mm256_cvtepi32_pd(_mm_cvtepi16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
    }
    [[gnu::always_inline]] static void store(double* d, V v) { _mm256_storeu_pd(d, v); }
};

#else

// Without the vector unit the accumulator types only name the element
// type; every element goes through the scalar chain.
struct TapF32 {
    using A = float;
    static constexpr int kLanes = 1;
};
struct TapF64 {
    using A = double;
    static constexpr int kLanes = 1;
};

#endif

// ---- The chain over one element (also the reference for the vectors) ----

template <class A, int Ch, class S>
[[gnu::always_inline]] inline A ownTapSegmentOne(A acc, const S* p, const A* tap, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        acc = std::fma(tap[-i], ownTapWiden<A>(p + i * Ch), acc);
    return acc;
}

// The segments of the chain: calls f(j, i0, i1) for the columns i0 .. i1 - 1
// of window row j, in the order of the sum.
template <class A, class F>
[[gnu::always_inline]] inline void ownTapSegments(const TapKernel<A>& k, F f)
{
    const int64_t b = k.order == TapOrder::BlocksFirst ? k.kw & ~int64_t(7) : k.kw;
    for (int64_t j = 0; j < k.kh; ++j)
        f(j, int64_t(0), b);
    if (b != k.kw)
        for (int64_t j = 0; j < k.kh; ++j)
            f(j, b, k.kw);
}

template <class A, int Ch, class S>
inline A ownTapOne(const S* base, int64_t step, const TapKernel<A>& k)
{
    A acc = A(0);
    bool first = k.startProduct;
    ownTapSegments(k, [&](int64_t j, int64_t i0, int64_t i1) {
        const S* p = ownTapRow(base, step, j) + i0 * Ch;
        const A* tap = k.last - (j * k.kw + i0);
        int64_t n = i1 - i0;
        if (first && n > 0) {
            acc = tap[0] * ownTapWiden<A>(p);
            p += Ch;
            --tap;
            --n;
            first = false;
        }
        acc = ownTapSegmentOne<A, Ch>(acc, p, tap, n);
    });
    return acc;
}

#ifdef ZYL_TAP_VECTORS

// N taps of one window row onto V vectors: tap by tap, each tap onto every
// vector, so every lane's chain takes the taps in order.
template <int N, int V, int Ch, class Vec, class S>
[[gnu::always_inline]] inline void ownTapBlock(typename Vec::V (&acc)[V], const S* p, const typename Vec::A* tap)
{
#pragma GCC unroll 8
    for (int i = 0; i < N; ++i) {
        const typename Vec::V t = Vec::set1(tap[-i]);
#pragma GCC unroll 8
        for (int v = 0; v < V; ++v)
            acc[v] = Vec::fma(t, Vec::load(p + i * Ch + v * Vec::kLanes), acc[v]);
    }
}

template <int V, int Ch, class Vec, class S>
[[gnu::always_inline]] inline void ownTapSegment(typename Vec::V (&acc)[V], const S* p, const typename Vec::A* tap,
                                                 int64_t n)
{
    int64_t i = 0;
    for (; i + 8 <= n; i += 8)
        ownTapBlock<8, V, Ch, Vec>(acc, p + i * Ch, tap - i);
    p += i * Ch;
    tap -= i;
    switch (n - i) {
    case 1: ownTapBlock<1, V, Ch, Vec>(acc, p, tap); break;
    case 2: ownTapBlock<2, V, Ch, Vec>(acc, p, tap); break;
    case 3: ownTapBlock<3, V, Ch, Vec>(acc, p, tap); break;
    case 4: ownTapBlock<4, V, Ch, Vec>(acc, p, tap); break;
    case 5: ownTapBlock<5, V, Ch, Vec>(acc, p, tap); break;
    case 6: ownTapBlock<6, V, Ch, Vec>(acc, p, tap); break;
    case 7: ownTapBlock<7, V, Ch, Vec>(acc, p, tap); break;
    default: break;
    }
}

// V vectors of consecutive elements from base (the window's top-left
// element of the first of them). The segments are walked here, with the
// accumulators local, so that they stay in registers.
template <int V, int Ch, class Vec, class S>
[[gnu::always_inline]] inline void ownTapStrip(typename Vec::V (&acc)[V], const S* base, int64_t step,
                                               const TapKernel<typename Vec::A>& k)
{
    using A = typename Vec::A;
    for (int v = 0; v < V; ++v)
        acc[v] = Vec::zero();
    const int64_t split = k.order == TapOrder::BlocksFirst ? k.kw & ~int64_t(7) : k.kw;
    bool first = k.startProduct;
    for (int pass = 0; pass < 2; ++pass) {
        const int64_t i0 = pass ? split : 0, i1 = pass ? k.kw : split;
        if (i0 >= i1)
            continue;
        for (int64_t j = 0; j < k.kh; ++j) {
            const S* p = ownTapRow(base, step, j) + i0 * Ch;
            const A* tap = k.last - (j * k.kw + i0);
            int64_t n = i1 - i0;
            if (first) {
                const typename Vec::V t = Vec::set1(tap[0]);
                for (int v = 0; v < V; ++v)
                    acc[v] = Vec::mul(t, Vec::load(p + v * Vec::kLanes));
                p += Ch;
                --tap;
                --n;
                first = false;
            }
            ownTapSegment<V, Ch, Vec>(acc, p, tap, n);
        }
    }
}

// A store may take a whole strip of eight vectors at once (put8), to pack
// its elements in fewer steps.
// Two destination rows at once (V vectors each, the second row's windows
// one source row lower): every source vector loaded serves both rows. Each
// row's chain takes its taps in the same order as ownTapStrip, from +0.
template <int V, int Ch, class Vec, class S>
[[gnu::always_inline]] inline void ownTapStrip2(typename Vec::V (&a0)[V], typename Vec::V (&a1)[V], const S* base,
                                                int64_t step, const TapKernel<typename Vec::A>& k)
{
    using A = typename Vec::A;
    for (int v = 0; v < V; ++v) {
        a0[v] = Vec::zero();
        a1[v] = Vec::zero();
    }
    const int64_t split = k.order == TapOrder::BlocksFirst ? k.kw & ~int64_t(7) : k.kw;
    for (int pass = 0; pass < 2; ++pass) {
        const int64_t i0 = pass ? split : 0, i1 = pass ? k.kw : split;
        if (i0 >= i1)
            continue;
        for (int64_t r = 0; r <= k.kh; ++r) {
            const S* p = ownTapRow(base, step, r) + i0 * Ch;
            const A* t0 = k.last - (r * k.kw + i0);
            const A* t1 = t0 + k.kw;
            for (int64_t i = 0; i < i1 - i0; ++i) {
                typename Vec::V x[V];
                for (int v = 0; v < V; ++v)
                    x[v] = Vec::load(p + i * Ch + v * Vec::kLanes);
                if (r < k.kh) {
                    const typename Vec::V t = Vec::set1(t0[-i]);
                    for (int v = 0; v < V; ++v)
                        a0[v] = Vec::fma(t, x[v], a0[v]);
                }
                if (r > 0) {
                    const typename Vec::V t = Vec::set1(t1[-i]);
                    for (int v = 0; v < V; ++v)
                        a1[v] = Vec::fma(t, x[v], a1[v]);
                }
            }
        }
    }
}

// Kernels of a size fixed at compile time (KW x KH, both below eight, so
// that both orders are the window's): the same chains as ownTapStrip and
// ownTapStrip2, with every loop unrolled. SP: the chain starts with the first
// product.
template <int KW, int KH, bool SP, int V, int Ch, class Vec, class S>
[[gnu::always_inline]] inline void ownTapStripK(typename Vec::V (&acc)[V], const S* base, int64_t step,
                                                const typename Vec::A* last)
{
    static_assert(KW < 8 && KH < 8);
#pragma GCC unroll 8
    for (int j = 0; j < KH; ++j) {
        const S* p = ownTapRow(base, step, j);
#pragma GCC unroll 8
        for (int i = 0; i < KW; ++i) {
            const typename Vec::V t = Vec::set1(last[-(j * KW + i)]);
#pragma GCC unroll 8
            for (int v = 0; v < V; ++v) {
                const typename Vec::V x = Vec::load(p + i * Ch + v * Vec::kLanes);
                if (j == 0 && i == 0)
                    acc[v] = SP ? Vec::mul(t, x) : Vec::fma(t, x, Vec::zero());
                else
                    acc[v] = Vec::fma(t, x, acc[v]);
            }
        }
    }
}

template <int KW, int KH, bool SP, int V, int Ch, class Vec, class S>
[[gnu::always_inline]] inline void ownTapStrip2K(typename Vec::V (&a0)[V], typename Vec::V (&a1)[V], const S* base,
                                                 int64_t step, const typename Vec::A* last)
{
    static_assert(KW < 8 && KH < 8);
#pragma GCC unroll 8
    for (int r = 0; r <= KH; ++r) {
        const S* p = ownTapRow(base, step, r);
#pragma GCC unroll 8
        for (int i = 0; i < KW; ++i) {
            typename Vec::V x[V];
#pragma GCC unroll 8
            for (int v = 0; v < V; ++v)
                x[v] = Vec::load(p + i * Ch + v * Vec::kLanes);
            if (r < KH) {
                const typename Vec::V t = Vec::set1(last[-(r * KW + i)]);
#pragma GCC unroll 8
                for (int v = 0; v < V; ++v)
                    a0[v] = r == 0 && i == 0 ? (SP ? Vec::mul(t, x[v]) : Vec::fma(t, x[v], Vec::zero()))
                                             : Vec::fma(t, x[v], a0[v]);
            }
            if (r > 0) {
                const typename Vec::V t = Vec::set1(last[-((r - 1) * KW + i)]);
#pragma GCC unroll 8
                for (int v = 0; v < V; ++v)
                    a1[v] = r == 1 && i == 0 ? (SP ? Vec::mul(t, x[v]) : Vec::fma(t, x[v], Vec::zero()))
                                             : Vec::fma(t, x[v], a1[v]);
            }
        }
    }
}

// The strips a row walk takes: fixed-shape ones when KW > 0.
template <int KW, int KH, bool SP, int V, int Ch, class Vec, class S>
[[gnu::always_inline]] inline void ownTapStripAny(typename Vec::V (&acc)[V], const S* base, int64_t step,
                                                  const TapKernel<typename Vec::A>& k)
{
    if constexpr (KW > 0)
        ownTapStripK<KW, KH, SP, V, Ch, Vec>(acc, base, step, k.last);
    else
        ownTapStrip<V, Ch, Vec>(acc, base, step, k);
}
template <int KW, int KH, bool SP, int V, int Ch, class Vec, class S>
[[gnu::always_inline]] inline void ownTapStrip2Any(typename Vec::V (&a0)[V], typename Vec::V (&a1)[V], const S* base,
                                                   int64_t step, const TapKernel<typename Vec::A>& k)
{
    if constexpr (KW > 0)
        ownTapStrip2K<KW, KH, SP, V, Ch, Vec>(a0, a1, base, step, k.last);
    else
        ownTapStrip2<V, Ch, Vec>(a0, a1, base, step, k);
}

template <int V, class Vec, class Store>
[[gnu::always_inline]] inline void ownTapPut(const typename Vec::V (&acc)[V], typename Store::Out* d, const Store& st)
{
    if constexpr (V == 8 && requires { st.put8(acc, d); })
        st.put8(acc, d);
    else if constexpr (V == 4 && requires { st.put4(acc, d); })
        st.put4(acc, d);
    else
        for (int v = 0; v < V; ++v)
            st.vec(acc[v], d + v * Vec::kLanes);
}

// The first n elements of V vectors: whole vectors stored as they are, the
// last part of one through a copy.
template <int V, class Vec, class Store>
inline void ownTapPutPart(const typename Vec::V (&acc)[V], typename Store::Out* d, int64_t n, const Store& st)
{
    using Out = typename Store::Out;
    constexpr int64_t L = Vec::kLanes;
    for (int v = 0; v < V && v * L < n; ++v) {
        if ((v + 1) * L <= n) {
            st.vec(acc[v], d + v * L);
        } else {
            Out part[L];
            st.vec(acc[v], part);
            std::memcpy(d + v * L, part, size_t(n - v * L) * sizeof(Out));
        }
    }
}

#endif

// Rows straight from the source: whole strips of 8, 4, 2 and 1 vectors, then
// the last elements one at a time. No element outside the windows is read.
// KW > 0: the kernel is KW x KH and SP its startProduct.
template <class Vec, int Ch, int KW = 0, int KH = 0, bool SP = false, class S, class Store>
void ownTapRowsDirect(const S* src, int64_t srcStep, typename Store::Out* dst, int64_t dstStep, int64_t width,
                      int64_t height, const TapKernel<typename Vec::A>& kernel, const Store& store)
{
    // Local copies: the stores into the destination cannot change them.
    const TapKernel<typename Vec::A> k = kernel;
    const Store st = store;
    using A = typename Vec::A;
    using Out = typename Store::Out;
    const int64_t count = width * Ch;
    for (int64_t y = 0; y < height; ++y) {
        const S* s = ownTapRow(src, srcStep, y);
        Out* d = reinterpret_cast<Out*>(reinterpret_cast<uint8_t*>(dst) + y * dstStep);
        int64_t e = 0;
#ifdef ZYL_TAP_VECTORS
        constexpr int64_t L = Vec::kLanes;
        for (; e + 8 * L <= count; e += 8 * L) {
            typename Vec::V acc[8];
            ownTapStripAny<KW, KH, SP, 8, Ch, Vec>(acc, s + e, srcStep, k);
            ownTapPut<8, Vec>(acc, d + e, st);
        }
        // Narrower sources come here only for kernels too large for a
        // tile, where the strips of 4 and 2 would not pay for their code.
        constexpr bool kSame = std::is_same_v<S, A>;
        if (kSame && e + 4 * L <= count) {
            typename Vec::V acc[4];
            ownTapStripAny<KW, KH, SP, 4, Ch, Vec>(acc, s + e, srcStep, k);
            ownTapPut<4, Vec>(acc, d + e, st);
            e += 4 * L;
        }
        if (kSame && e + 2 * L <= count) {
            typename Vec::V acc[2];
            ownTapStripAny<KW, KH, SP, 2, Ch, Vec>(acc, s + e, srcStep, k);
            ownTapPut<2, Vec>(acc, d + e, st);
            e += 2 * L;
        }
        for (; e + L <= count; e += L) {
            typename Vec::V acc[1];
            ownTapStripAny<KW, KH, SP, 1, Ch, Vec>(acc, s + e, srcStep, k);
            ownTapPut<1, Vec>(acc, d + e, st);
        }
#endif
        for (; e < count; ++e)
            st.one(ownTapOne<A, Ch>(s + e, srcStep, k), d + e);
    }
}

// Bytes of the stack tile into which narrower sources are widened.
inline constexpr int64_t kTapTileBytes = 16384;

// Sources of another type than the accumulator: a band of rows and a span
// of each is widened once into a tile on the stack (zero beyond what the
// windows hold) and summed from there. Tiles are as wide as leaves a band of
// a few rows, so that the source is read in long runs along its rows; a
// kernel too large for the tile widens every load instead.
template <class Vec, int Ch, int KW = 0, int KH = 0, bool SP = false, class S, class Store>
void ownTapRowsTiled(const S* src, int64_t srcStep, typename Store::Out* dst, int64_t dstStep, int64_t width,
                     int64_t height, const TapKernel<typename Vec::A>& kernel, const Store& store)
{
#ifdef ZYL_TAP_VECTORS
    const TapKernel<typename Vec::A> k = kernel;
    const Store st = store;
    using A = typename Vec::A;
    using Out = typename Store::Out;
    constexpr int64_t L = Vec::kLanes;
    constexpr int64_t strip = 8 * L;
    constexpr int64_t cap = kTapTileBytes / int64_t(sizeof(A));
    constexpr int64_t kBandRows = 12;
    const int64_t count = width * Ch;
    const int64_t halo = (k.kw - 1) * Ch;
    int64_t span = (cap / (kBandRows + k.kh - 1) - halo - L) / strip * strip;
    span = std::min(std::max(span, strip), (count + strip - 1) / strip * strip);
    const int64_t tw = (span + halo + L - 1) / L * L;
    const int64_t rows = cap / tw - (k.kh - 1);
    if (rows < 1 || tw > cap) {
        ownTapRowsDirect<Vec, Ch, KW, KH, SP>(src, srcStep, dst, dstStep, width, height, k, st);
        return;
    }
    alignas(64) A tile[cap];
    const int64_t tileStep = tw * int64_t(sizeof(A));
    for (int64_t y0 = 0; y0 < height; y0 += rows) {
        const int64_t r = std::min(rows, height - y0);
        for (int64_t x0 = 0; x0 < count; x0 += span) {
            const int64_t n = std::min(span, count - x0);
            const int64_t have = n + halo;
            // What the next tile reads of these rows (or, after the last
            // span, of the next band's rows) is fetched while this one is
            // widened: the rows are read in runs too short for the
            // processor to find them itself.
            const bool last = x0 + span >= count;
            const int64_t next = last ? 0 : x0 + span;
            const int64_t nextHave = last ? std::min(span, count) + halo : std::min(span, count - next) + halo;
            const int64_t shift = last ? std::min(rows, height - y0 - r) : 0;
            for (int64_t t = 0; t < r + k.kh - 1; ++t) {
                const S* s = ownTapRow(src, srcStep, y0 + t) + x0;
                A* row = tile + t * tw;
                if (!last || t + shift < r + k.kh - 1 + shift) {
                    const char* pf = reinterpret_cast<const char*>(ownTapRow(src, srcStep, y0 + t + shift) + next);
                    if (!last || y0 + t + shift < height + k.kh - 1)
                        for (int64_t b = 0; b < nextHave * int64_t(sizeof(S)); b += 64)
                            _mm_prefetch(pf + b, _MM_HINT_T0);
                }
                for (int64_t i = 0; i < have; ++i)
                    row[i] = ownTapWiden<A>(s + i);
                for (int64_t i = have; i < tw; ++i)
                    row[i] = A(0);
            }
            int64_t t = 0;
            // Pairs of rows while the chains start from +0 (the integer
            // images' sums), half strips of four vectors each.
            if (KW > 0 || !k.startProduct)
                for (; t + 2 <= r; t += 2) {
                    Out* d0 = reinterpret_cast<Out*>(reinterpret_cast<uint8_t*>(dst) + (y0 + t) * dstStep) + x0;
                    Out* d1 = reinterpret_cast<Out*>(reinterpret_cast<uint8_t*>(d0) + dstStep);
                    for (int64_t e = 0; e < n; e += strip / 2) {
                        typename Vec::V a0[4], a1[4];
                        ownTapStrip2Any<KW, KH, SP, 4, Ch, Vec>(a0, a1, tile + t * tw + e, tileStep, k);
                        if (e + strip / 2 <= n) {
                            ownTapPut<4, Vec>(a0, d0 + e, st);
                            ownTapPut<4, Vec>(a1, d1 + e, st);
                        } else {
                            ownTapPutPart<4, Vec>(a0, d0 + e, n - e, st);
                            ownTapPutPart<4, Vec>(a1, d1 + e, n - e, st);
                        }
                    }
                }
            for (; t < r; ++t) {
                Out* d = reinterpret_cast<Out*>(reinterpret_cast<uint8_t*>(dst) + (y0 + t) * dstStep) + x0;
                for (int64_t e = 0; e < n; e += strip) {
                    typename Vec::V acc[8];
                    ownTapStripAny<KW, KH, SP, 8, Ch, Vec>(acc, tile + t * tw + e, tileStep, k);
                    if (e + strip <= n)
                        ownTapPut<8, Vec>(acc, d + e, st);
                    else
                        ownTapPutPart<8, Vec>(acc, d + e, n - e, st);
                }
            }
        }
    }
#else
    ownTapRowsDirect<Vec, Ch>(src, srcStep, dst, dstStep, width, height, kernel, store);
#endif
}

template <class Vec, int Ch, int KW, int KH, bool SP, class S, class Store>
void ownTapRowsShape(const S* src, int64_t srcStep, typename Store::Out* dst, int64_t dstStep, int64_t width,
                     int64_t height, const TapKernel<typename Vec::A>& k, const Store& st)
{
    if constexpr (std::is_same_v<S, typename Vec::A>)
        ownTapRowsDirect<Vec, Ch, KW, KH, SP>(src, srcStep, dst, dstStep, width, height, k, st);
    else
        ownTapRowsTiled<Vec, Ch, KW, KH, SP>(src, srcStep, dst, dstStep, width, height, k, st);
}

// The 3x3, 5x5 and 7x7 kernels of single-precision sums take loops unrolled for
// their size; every other kernel the general loops.
template <class Vec, int Ch, class S, class Store>
void ownTapRows(const S* src, int64_t srcStep, typename Store::Out* dst, int64_t dstStep, int64_t width,
                int64_t height, const TapKernel<typename Vec::A>& k, const Store& st)
{
#ifdef ZYL_TAP_VECTORS
    if constexpr (std::is_same_v<typename Vec::A, float>) {
        // Only float images' chains start with their first product.
        const auto fixed = [&]<int K>() {
            if constexpr (std::is_same_v<S, typename Vec::A>)
                if (k.startProduct) {
                    ownTapRowsShape<Vec, Ch, K, K, true>(src, srcStep, dst, dstStep, width, height, k, st);
                    return;
                }
            ownTapRowsShape<Vec, Ch, K, K, false>(src, srcStep, dst, dstStep, width, height, k, st);
        };
        if (k.kw == 3 && k.kh == 3) {
            fixed.template operator()<3>();
            return;
        }
        if (k.kw == 5 && k.kh == 5) {
            fixed.template operator()<5>();
            return;
        }
        if (k.kw == 7 && k.kh == 7) {
            fixed.template operator()<7>();
            return;
        }
    }
#endif
    ownTapRowsShape<Vec, Ch, 0, 0, false>(src, srcStep, dst, dstStep, width, height, k, st);
}

// ---- Single-column kernels over float images: the fixed association ----
//
// Taps in blocks of eight rows; a block's sum is
//   P01 = fma(t1, r1, t0 r0), P23 = fma(t3, r3, t2 r2), P45 = fma(t5, r5, t4 r4),
//   Q = fma(t6, r6, fma(t7, r7, P23 + P01)) + P45,
// stored by the first block and added to the running sum by the others; the
// 1 to 7 rows left over (or a whole kernel of fewer than 8) are
//   1: t0 r0 (onto a running sum: fma(t0, r0, s)), 2: P01, 3: fma(t2, r2, P01),
//   4: P23 + P01, 5: fma(t4, r4, P23 + P01), 6: (P23 + P01) + P45,
//   7: fma(t6, r6, P23 + P01) + P45, each added to the running sum.

template <class T, class Ops>
[[gnu::always_inline]] inline T ownTapTree(int n, const T* t, const T* r, bool haveSum, T sum)
{
    auto pair = [&](int a) { return Ops::fma(t[a + 1], r[a + 1], Ops::mul(t[a], r[a])); };
    T v;
    switch (n) {
    case 1:
        return haveSum ? Ops::fma(t[0], r[0], sum) : Ops::mul(t[0], r[0]);
    case 2: v = pair(0); break;
    case 3: v = Ops::fma(t[2], r[2], pair(0)); break;
    case 4: v = Ops::add(pair(2), pair(0)); break;
    case 5: v = Ops::fma(t[4], r[4], Ops::add(pair(2), pair(0))); break;
    case 6: v = Ops::add(Ops::add(pair(2), pair(0)), pair(4)); break;
    case 7: v = Ops::add(Ops::fma(t[6], r[6], Ops::add(pair(2), pair(0))), pair(4)); break;
    default:
        v = Ops::add(Ops::fma(t[6], r[6], Ops::fma(t[7], r[7], Ops::add(pair(2), pair(0)))), pair(4));
        break;
    }
    return haveSum ? Ops::add(v, sum) : v;
}

struct TapScalarOps {
    static float fma(float a, float b, float c) { return std::fma(a, b, c); }
    static float mul(float a, float b) { return a * b; }
    static float add(float a, float b) { return a + b; }
};

// One element: taps at last[-i] for source row i (kh of them).
inline float ownTapTreeOne(const float* s, int64_t step, const float* last, int64_t kh)
{
    float sum = 0.0f;
    bool have = false;
    for (int64_t i0 = 0; i0 < kh; i0 += 8) {
        const int n = int(std::min<int64_t>(8, kh - i0));
        float t[8], r[8];
        for (int i = 0; i < n; ++i) {
            t[i] = last[-(i0 + i)];
            r[i] = ownTapWiden<float>(ownTapRow(s, step, i0 + i));
        }
        sum = ownTapTree<float, TapScalarOps>(n, t, r, have, sum);
        have = true;
    }
    return sum;
}

template <class Store>
void ownTapRowsTree(const float* src, int64_t srcStep, typename Store::Out* dst, int64_t dstStep, int64_t count,
                    int64_t height, const float* last, int64_t kh, const Store& st)
{
    using Out = typename Store::Out;
    for (int64_t y = 0; y < height; ++y) {
        const float* s = ownTapRow(src, srcStep, y);
        Out* d = reinterpret_cast<Out*>(reinterpret_cast<uint8_t*>(dst) + y * dstStep);
        int64_t e = 0;
#ifdef ZYL_TAP_VECTORS
        struct Ops {
            static __m256 fma(__m256 a, __m256 b, __m256 c) { return _mm256_fmadd_ps(a, b, c); }
            static __m256 mul(__m256 a, __m256 b) { return _mm256_mul_ps(a, b); }
            static __m256 add(__m256 a, __m256 b) { return _mm256_add_ps(a, b); }
        };
        for (; e + 32 <= count; e += 32) {
            __m256 sum[4];
            for (int64_t i0 = 0; i0 < kh; i0 += 8) {
                const int n = int(std::min<int64_t>(8, kh - i0));
                __m256 t[8];
                for (int i = 0; i < n; ++i)
                    t[i] = _mm256_set1_ps(last[-(i0 + i)]);
                for (int v = 0; v < 4; ++v) {
                    __m256 r[8];
                    for (int i = 0; i < n; ++i)
                        r[i] = _mm256_loadu_ps(ownTapRow(s, srcStep, i0 + i) + e + 8 * v);
                    sum[v] = ownTapTree<__m256, Ops>(n, t, r, i0 > 0, sum[v]);
                }
            }
            for (int v = 0; v < 4; ++v)
                st.vec(sum[v], d + e + 8 * v);
        }
#endif
        for (; e < count; ++e)
            st.one(ownTapTreeOne(s + e, srcStep, last, kh), d + e);
    }
}
