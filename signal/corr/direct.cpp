// Direct convolution, correlation and spectrum-product kernels.
//
// The convolution keeps the summation order of its definition: outputs in
// chunks of W lanes (16 floats, 8 doubles), taps in blocks of W applied by
// two chains (even and odd taps of the block) that are added at the end, the
// taps after the last whole block by one chain. The lanes of a chunk are
// independent, so the lane loops below vectorise without changing any
// rounding. Correlation sums run lags in chunks held in a local accumulator
// and add one tap at a time (an axpy over the chunk's valid lags).
#include "signal/frame/rounded.h"
#include "signal/corr/direct.h"

#include <cmath>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace zyl::corr {

namespace {

// W is 64 bytes of lanes, which fills exactly two AVX2 registers. The vector branch of ownsChain
// hard-codes those two registers, so a different lane count here needs a matching change there.
template <class T>
constexpr int ownsLanes()
{
    return sizeof(T) == 4 ? 16 : 8;
}

// Treats x as zero outside 0 .. m - 1, so chunks that overhang either end of the signal can run
// the same full-width lane loop.
template <class T>
inline T ownsWin(const T* x, int64_t m, int64_t i)
{
    return (i >= 0 && i < m) ? x[i] : T(0);
}

// One chunk of W outputs from n0 (lanes `lanes`), taps t = t0, t0 + step, ...
// below t1 applied to acc by a single chain.
template <class T, int W>
inline void ownsChain(const T* x, int64_t m, const T* h, int64_t t0, int64_t t1, int64_t step, int64_t n0, T* acc)
{
    // The lowest sample touched belongs to the last tap and the highest to the first tap, so two
    // comparisons cover the whole chain. With W = 16, m = 20, n0 = 4 and taps 0 .. 4, the reads
    // span x[0] .. x[19] and the fast path is taken. For step 2 the tap t1 - 1 may not be visited,
    // which only makes the test stricter.
    if (t0 < t1 && n0 - (t1 - 1) >= 0 && n0 - t0 + W <= m) {
        // Every window inside x: the chain runs on accumulators in registers.
#if defined(__AVX2__)
        if constexpr (sizeof(T) == 4) {
            // Chunk lanes 0 .. 7 live in v0 and 8 .. 15 in v1. They start from acc, so a chain
            // continues a sum already begun by the caller.
            __m256 v0 = _mm256_loadu_ps(acc), v1 = _mm256_loadu_ps(acc + 8);
            for (int64_t t = t0; t < t1; t += step) {
                const __m256 ht = _mm256_broadcast_ss(h + t);
                const T* xs = x + (n0 - t);
                // The fused multiply-add rounds once, as std::fma does in the scalar loops, so the
                // choice of path does not change the result. Splitting it into a multiply and an
                // add would.
                v0 = _mm256_fmadd_ps(_mm256_loadu_ps(xs), ht, v0);
                v1 = _mm256_fmadd_ps(_mm256_loadu_ps(xs + 8), ht, v1);
            }
            _mm256_storeu_ps(acc, v0);
            _mm256_storeu_ps(acc + 8, v1);
        } else {
            __m256d v0 = _mm256_loadu_pd(acc), v1 = _mm256_loadu_pd(acc + 4);
            for (int64_t t = t0; t < t1; t += step) {
                const __m256d ht = _mm256_broadcast_sd(h + t);
                const T* xs = x + (n0 - t);
                v0 = _mm256_fmadd_pd(_mm256_loadu_pd(xs), ht, v0);
                v1 = _mm256_fmadd_pd(_mm256_loadu_pd(xs + 4), ht, v1);
            }
            _mm256_storeu_pd(acc, v0);
            _mm256_storeu_pd(acc + 4, v1);
        }
        return;
#endif
        // Reached only without AVX2. The local copy cannot alias x or h, so the compiler may keep
        // the lanes in registers instead of storing acc after each tap.
        T v[W];
        for (int l = 0; l < W; ++l)
            v[l] = acc[l];
        for (int64_t t = t0; t < t1; t += step) {
            const T ht = h[t];
            const T* xs = x + (n0 - t);
            for (int l = 0; l < W; ++l)
                v[l] = std::fma(xs[l], ht, v[l]);
        }
        for (int l = 0; l < W; ++l)
            acc[l] = v[l];
        return;
    }
    // Edge path: the window is tested tap by tap, and only the overhanging taps pay for the bounds
    // check per lane. For n0 = 0 and t = 3 the base is -3, so lanes 0 .. 2 take zero and lane 3
    // takes x[0]. An empty tap range also lands here and leaves acc unchanged.
    for (int64_t t = t0; t < t1; t += step) {
        const T ht = h[t];
        const int64_t base = n0 - t;
        if (base >= 0 && base + W <= m) {
            const T* xs = x + base;
            for (int l = 0; l < W; ++l)
                acc[l] = std::fma(xs[l], ht, acc[l]);
        } else {
            for (int l = 0; l < W; ++l)
                acc[l] = std::fma(ownsWin(x, m, base + l), ht, acc[l]);
        }
    }
}

// Writes all m + k - 1 outputs. y must not overlap x or h, because outputs are stored while later
// taps still read the inputs.
template <class T>
void ownsConvDirect(const T* __restrict x, int32_t m32, const T* __restrict h, int32_t k32, T* __restrict y)
{
    constexpr int W = ownsLanes<T>();
    const int64_t m = m32, k = k32, nOut = m + k - 1;
    alignas(64) T a[W], b[W];
    // The first test means all outputs fit one chunk; the second means x is no longer than a
    // chunk, and then the loop runs as many chunks as the outputs need. Floats with m = 10 and k =
    // 100 give 109 outputs, hence seven chunks, the last one holding 13.
    if (m + k <= W + 1 || m <= W) {
        // One or two vectors of outputs, one chain per vector from zero.
        for (int64_t n0 = 0; n0 < nOut; n0 += W) {
            for (int l = 0; l < W; ++l)
                a[l] = T(0);
            ownsChain<T, W>(x, m, h, 0, k, 1, n0, a);
            // ownsChain always produces W lanes, so the last chunk is trimmed here to keep the
            // store inside y.
            const int64_t cnt = nOut - n0 < W ? nOut - n0 : W;
            for (int64_t l = 0; l < cnt; ++l)
                y[n0 + l] = a[l];
        }
        return;
    }
    // From here on y is the running sum across tap blocks: every later pass loads it, adds its own
    // taps and stores it back, so it has to start at zero.
    std::memset(y, 0, size_t(nOut) * sizeof(T));
    const int64_t blocks = k / W;
    const int64_t r = (m - 1) % W;
    for (int64_t bk = 0; bk < blocks; ++bk) {
        const int64_t tb = bk * W;
        // A block of W taps affects m + W - 1 outputs starting at tb. That is `full` whole chunks
        // plus r = (m - 1) % W more; for floats with m = 20, 35 outputs make two chunks and a
        // remainder of 3.
        const int64_t full = (m + W - 1) / W;
        for (int64_t c = 0; c < full; ++c) {
            const int64_t n0 = tb + c * W;
            T* yc = y + n0;
            // Only the even chain starts from the stored sum. The odd chain starts from zero,
            // otherwise the earlier blocks would be counted twice when the two are added.
            for (int l = 0; l < W; ++l) {
                a[l] = yc[l];
                b[l] = T(0);
            }
            ownsChain<T, W>(x, m, h, tb, tb + W, 2, n0, a);
            ownsChain<T, W>(x, m, h, tb + 1, tb + W, 2, n0, b);
            for (int l = 0; l < W; ++l)
                yc[l] = a[l] + b[l];
        }
        // Of this block, only the last r taps still reach these outputs. With W = 16 and m = 20,
        // n0 is tb + 32, and a tap below tb + 13 would need a sample past x[19]. Lanes from r
        // upward are padding: they are computed but not stored, since for the final block they can
        // lie beyond the end of y.
        if (r) {
            const int64_t n0 = tb + full * W;
            for (int64_t l = 0; l < r; ++l)
                a[l] = y[n0 + l];
            for (int64_t l = r; l < W; ++l)
                a[l] = T(0);
            ownsChain<T, W>(x, m, h, tb + W - r, tb + W, 1, n0, a);
            for (int64_t l = 0; l < r; ++l)
                y[n0 + l] = a[l];
        }
    }
    // The fewer than W leftover taps reach outputs from kb to the end. Floats with k = 37 leave
    // taps 32 .. 36. When k < W there are no blocks, and this pass does the whole convolution on
    // the zeroed y.
    const int64_t kb = blocks * W;
    if (kb < k) {
        const int64_t last = nOut;
        for (int64_t n0 = kb; n0 < last; n0 += W) {
            const int64_t cnt = last - n0 < W ? last - n0 : W;
            for (int64_t l = 0; l < cnt; ++l)
                a[l] = y[n0 + l];
            for (int64_t l = cnt; l < W; ++l)
                a[l] = T(0);
            ownsChain<T, W>(x, m, h, kb, k, 1, n0, a);
            for (int64_t l = 0; l < cnt; ++l)
                y[n0 + l] = a[l];
        }
    }
}

// Lags per local chunk of the correlation sums.
constexpr int64_t kLagChunk = 512;

// Lags per register block of the correlation sums: 32 floats or 16 doubles,
// four vectors of accumulators that stay in registers over all taps.
template <class T>
constexpr int64_t kLagBlock = 128 / int64_t(sizeof(T));

// Lags i0 .. i0 + B - 1 whose sums take every tap of a (all b indices
// exist): y[i] = sum_k a[k] b[k + L0 + i], taps in ascending order.
template <class T>
inline void ownsCrossCorrBlock(const T* __restrict a, int64_t la, const T* __restrict b, T* __restrict y)
{
    // The caller passes b already advanced to the first lag, so lane l of tap k reads b[k + l].
    // Samples up to index la + B - 2 must exist, because nothing is checked here.
    constexpr int64_t B = kLagBlock<T>;
    T acc[B];
    for (int64_t l = 0; l < B; ++l)
        acc[l] = T(0);
    for (int64_t k = 0; k < la; ++k) {
        const T ak = a[k];
        const T* bs = b + k;
        for (int64_t l = 0; l < B; ++l)
            acc[l] = std::fma(ak, bs[l], acc[l]);
    }
    for (int64_t l = 0; l < B; ++l)
        y[l] = acc[l];
}

// Declared ahead because ownsCrossCorrReal hands it the lags that cannot fill a register block.
template <class T>
void ownsCrossCorrEdge(const T* __restrict a, int32_t la, const T* __restrict b, int32_t lb, T* __restrict y, int64_t n,
                       int64_t L0);

// Computes y[i] = sum of a[k] b[k + L0 + i] for n lags; L0 may be negative. The lags are split
// into a partial head, whole blocks with every tap, and a tail. Both helpers add taps in ascending
// order with one fma each, so moving a lag between them keeps its rounding.
template <class T>
void ownsCrossCorrReal(const T* __restrict a, int32_t la, const T* __restrict b, int32_t lb, T* __restrict y, int32_t n,
                       int32_t L0)
{
    // Lags with every tap: L0 + i >= 0 and L0 + i <= lb - la.
    constexpr int64_t B = kLagBlock<T>;
    // For la = 4, lb = 100, L0 = -3 and n = 103 the full range is 3 .. 99. Floats then run three
    // blocks over lags 3 .. 98, and the edge routine takes 0 .. 2 and 99 .. 102. The widening to
    // 64 bits comes before the arithmetic so that it cannot overflow.
    int64_t iFull0 = -int64_t(L0), iFull1 = int64_t(lb) - la - L0 + 1;
    if (iFull0 < 0)
        iFull0 = 0;
    if (iFull1 > n)
        iFull1 = n;
    // Also catches an empty or negative range, as when a is longer than b and no lag has every
    // tap.
    if (iFull1 - iFull0 < B) {
        ownsCrossCorrEdge(a, la, b, lb, y, n, L0);
        return;
    }
    if (iFull0 > 0)
        ownsCrossCorrEdge(a, la, b, lb, y, iFull0, L0);
    int64_t i = iFull0;
    for (; i + B <= iFull1; i += B)
        ownsCrossCorrBlock(a, la, b + (L0 + i), y + i);
    // The tail holds up to B - 1 lags that still have every tap, followed by those running off the
    // end of b.
    if (i < n)
        ownsCrossCorrEdge(a, la, b, lb, y + i, n - i, L0 + i);
}

// Handles any lag range by clipping taps and lanes to b. Lags with no overlap at all come out as
// zero, because their accumulators are cleared and never added to.
template <class T>
void ownsCrossCorrEdge(const T* __restrict a, int32_t la, const T* __restrict b, int32_t lb, T* __restrict y, int64_t n,
                       int64_t L0)
{
    alignas(64) T acc[kLagChunk];
    for (int64_t i0 = 0; i0 < n; i0 += kLagChunk) {
        const int64_t cnt = n - i0 < kLagChunk ? n - i0 : kLagChunk;
        for (int64_t i = 0; i < cnt; ++i)
            acc[i] = T(0);
        const int64_t lag0 = int64_t(L0) + i0;
        // Tap k reaches lag L when 0 <= k + L < lb.
        int64_t kLo = -(lag0 + cnt - 1);
        if (kLo < 0)
            kLo = 0;
        // kLo and kHi bound the taps that reach at least one lag of the chunk. If the chunk lies
        // wholly outside b, the range is empty and the tap loop is skipped.
        int64_t kHi = int64_t(lb) - lag0;
        if (kHi > la)
            kHi = la;
        for (int64_t k = kLo; k < kHi; ++k) {
            // Clips the lanes for this tap. With lb = 10, lag0 = -3 and cnt = 14, tap 0 covers
            // lanes 3 .. 12 and tap 3 covers lanes 0 .. 9, each spanning b[0] .. b[9].
            int64_t iLo = -(k + lag0);
            if (iLo < 0)
                iLo = 0;
            int64_t iHi = int64_t(lb) - k - lag0;
            if (iHi > cnt)
                iHi = cnt;
            const T ak = a[k];
            const T* bs = b + k + lag0;
            for (int64_t i = iLo; i < iHi; ++i)
                acc[i] = std::fma(ak, bs[i], acc[i]);
        }
        std::memcpy(y + i0, acc, size_t(cnt) * sizeof(T));
    }
}

// Complex lags per register block: 16 (single) or 8 (double) values.
template <class R>
constexpr int64_t kCplxBlock = 64 / int64_t(sizeof(R));

#if defined(__AVX2__)
// Lags with every tap, interleaved accumulators: P += ar b and
// Q += ai swap(b), then conj(a) b = (P.re + Q.re, P.im - Q.im).
inline void ownsCrossCorrBlockCplx(const Zyl32fc* a, int64_t la, const Zyl32fc* b, Zyl32fc* y)
{
    // P and Q are kept apart until the loop ends, so the sign change is applied once per block
    // rather than once per tap. The edge routine folds both products into one accumulator, so its
    // additions round in a different order.
    __m256 p0 = _mm256_setzero_ps(), p1 = p0, p2 = p0, p3 = p0, q0 = p0, q1 = p0, q2 = p0, q3 = p0;
    for (int64_t k = 0; k < la; ++k) {
        const __m256 ar = _mm256_broadcast_ss(&a[k].re), ai = _mm256_broadcast_ss(&a[k].im);
        const float* bs = reinterpret_cast<const float*>(b + k);
        const __m256 b0 = _mm256_loadu_ps(bs), b1 = _mm256_loadu_ps(bs + 8), b2 = _mm256_loadu_ps(bs + 16), b3 = _mm256_loadu_ps(bs + 24);
        p0 = _mm256_fmadd_ps(ar, b0, p0);
        p1 = _mm256_fmadd_ps(ar, b1, p1);
        p2 = _mm256_fmadd_ps(ar, b2, p2);
        p3 = _mm256_fmadd_ps(ar, b3, p3);
        // 0xB1 swaps the real and imaginary halves of each pair, so Q collects ai bi in the real
        // lanes and ai br in the imaginary ones.
        q0 = _mm256_fmadd_ps(ai, _mm256_permute_ps(b0, 0xB1), q0);
        q1 = _mm256_fmadd_ps(ai, _mm256_permute_ps(b1, 0xB1), q1);
        q2 = _mm256_fmadd_ps(ai, _mm256_permute_ps(b2, 0xB1), q2);
        q3 = _mm256_fmadd_ps(ai, _mm256_permute_ps(b3, 0xB1), q3);
    }
    // The negative zeros flip the sign bit of the imaginary lanes only. For a = 1 + 2i and b = 3 +
    // 4i, P is (3, 4) and Q is (8, 6), giving 11 - 2i.
    const __m256 sgn = _mm256_setr_ps(0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f);
    float* yf = reinterpret_cast<float*>(y);
    _mm256_storeu_ps(yf, _mm256_add_ps(p0, _mm256_xor_ps(q0, sgn)));
    _mm256_storeu_ps(yf + 8, _mm256_add_ps(p1, _mm256_xor_ps(q1, sgn)));
    _mm256_storeu_ps(yf + 16, _mm256_add_ps(p2, _mm256_xor_ps(q2, sgn)));
    _mm256_storeu_ps(yf + 24, _mm256_add_ps(p3, _mm256_xor_ps(q3, sgn)));
}
// Double version of the same scheme: each register holds two complex values, so four registers
// cover the 8 lags of a block.
inline void ownsCrossCorrBlockCplx(const Zyl64fc* a, int64_t la, const Zyl64fc* b, Zyl64fc* y)
{
    __m256d p0 = _mm256_setzero_pd(), p1 = p0, p2 = p0, p3 = p0, q0 = p0, q1 = p0, q2 = p0, q3 = p0;
    for (int64_t k = 0; k < la; ++k) {
        const __m256d ar = _mm256_broadcast_sd(&a[k].re), ai = _mm256_broadcast_sd(&a[k].im);
        const double* bs = reinterpret_cast<const double*>(b + k);
        const __m256d b0 = _mm256_loadu_pd(bs), b1 = _mm256_loadu_pd(bs + 4), b2 = _mm256_loadu_pd(bs + 8), b3 = _mm256_loadu_pd(bs + 12);
        p0 = _mm256_fmadd_pd(ar, b0, p0);
        p1 = _mm256_fmadd_pd(ar, b1, p1);
        p2 = _mm256_fmadd_pd(ar, b2, p2);
        p3 = _mm256_fmadd_pd(ar, b3, p3);
        // 0x5 swaps the two doubles within each 128-bit half, which is one complex value.
        q0 = _mm256_fmadd_pd(ai, _mm256_permute_pd(b0, 0x5), q0);
        q1 = _mm256_fmadd_pd(ai, _mm256_permute_pd(b1, 0x5), q1);
        q2 = _mm256_fmadd_pd(ai, _mm256_permute_pd(b2, 0x5), q2);
        q3 = _mm256_fmadd_pd(ai, _mm256_permute_pd(b3, 0x5), q3);
    }
    const __m256d sgn = _mm256_setr_pd(0.0, -0.0, 0.0, -0.0);
    double* yf = reinterpret_cast<double*>(y);
    _mm256_storeu_pd(yf, _mm256_add_pd(p0, _mm256_xor_pd(q0, sgn)));
    _mm256_storeu_pd(yf + 4, _mm256_add_pd(p1, _mm256_xor_pd(q1, sgn)));
    _mm256_storeu_pd(yf + 8, _mm256_add_pd(p2, _mm256_xor_pd(q2, sgn)));
    _mm256_storeu_pd(yf + 12, _mm256_add_pd(p3, _mm256_xor_pd(q3, sgn)));
}
#endif

// R appears in no parameter and cannot be deduced, so callers name it explicitly.
template <class R, class C>
void ownsCrossCorrCplxEdge(const C* __restrict a, int32_t la, const C* __restrict b, int32_t lb, C* __restrict y, int64_t n,
                           int64_t L0);

template <class R, class C>
void ownsCrossCorrCplx(const C* __restrict a, int32_t la, const C* __restrict b, int32_t lb, C* __restrict y, int32_t n,
                       int32_t L0)
{
#if defined(__AVX2__)
    constexpr int64_t B = kCplxBlock<R>;
    // Same split as in ownsCrossCorrReal: iFull0 .. iFull1 - 1 are the lags for which no tap falls
    // outside b.
    int64_t iFull0 = -int64_t(L0), iFull1 = int64_t(lb) - la - L0 + 1;
    if (iFull0 < 0)
        iFull0 = 0;
    if (iFull1 > n)
        iFull1 = n;
    if (iFull1 - iFull0 >= B) {
        if (iFull0 > 0)
            ownsCrossCorrCplxEdge<R>(a, la, b, lb, y, iFull0, L0);
        int64_t i = iFull0;
        for (; i + B <= iFull1; i += B)
            ownsCrossCorrBlockCplx(a, la, b + (L0 + i), y + i);
        if (i < n)
            ownsCrossCorrCplxEdge<R>(a, la, b, lb, y + i, n - i, L0 + i);
        return;
    }
#endif
    // Takes all lags when AVX2 is not compiled in, or when the lags with every tap do not fill one
    // block.
    ownsCrossCorrCplxEdge<R>(a, la, b, lb, y, n, L0);
}

// Complex sums kept as split real and imaginary accumulators, so the lane
// loops are plain vector FMAs: conj(a) b = (ar br + ai bi) + i (ar bi - ai br).
template <class R, class C>
void ownsCrossCorrCplxEdge(const C* __restrict a, int32_t la, const C* __restrict b, int32_t lb, C* __restrict y, int64_t n,
                           int64_t L0)
{
    // Half the real chunk, since each lag needs two accumulators; the local storage stays the same
    // size.
    constexpr int64_t chunk = kLagChunk / 2;
    alignas(64) R accRe[chunk], accIm[chunk];
    // Reads b as interleaved scalars, which relies on C being exactly re followed by im. Complex
    // index j is therefore found at 2 * j and 2 * j + 1.
    const R* bf = reinterpret_cast<const R*>(b);
    for (int64_t i0 = 0; i0 < n; i0 += chunk) {
        const int64_t cnt = n - i0 < chunk ? n - i0 : chunk;
        for (int64_t i = 0; i < cnt; ++i)
            accRe[i] = accIm[i] = R(0);
        const int64_t lag0 = int64_t(L0) + i0;
        int64_t kLo = -(lag0 + cnt - 1);
        if (kLo < 0)
            kLo = 0;
        int64_t kHi = int64_t(lb) - lag0;
        if (kHi > la)
            kHi = la;
        for (int64_t k = kLo; k < kHi; ++k) {
            int64_t iLo = -(k + lag0);
            if (iLo < 0)
                iLo = 0;
            int64_t iHi = int64_t(lb) - k - lag0;
            if (iHi > cnt)
                iHi = cnt;
            // Negating ai once per tap lets the subtraction in the imaginary part be an fma as
            // well.
            const R ar = a[k].re, ai = a[k].im, nai = -ai;
            const R* bs = bf + 2 * (k + lag0);
            for (int64_t i = iLo; i < iHi; ++i) {
                const R br = bs[2 * i], bi = bs[2 * i + 1];
                accRe[i] = std::fma(ai, bi, std::fma(ar, br, accRe[i]));
                accIm[i] = std::fma(nai, br, std::fma(ar, bi, accIm[i]));
            }
        }
        // The split sums are interleaved again only here, once all taps of the chunk are in.
        for (int64_t i = 0; i < cnt; ++i) {
            y[i0 + i].re = accRe[i];
            y[i0 + i].im = accIm[i];
        }
    }
}

// Forms a times conj(b) on packed spectra: one real value, then (re, im) pairs, then a lone real
// value when N is even. N = 8 has three pairs in 1 .. 6 and a real value at 7; N = 5 has two pairs
// and no last value. N must be at least 1, as element 0 is always written. Each pair is loaded
// before it is stored, so y may be a or b itself.
template <class T>
StatusCode ownsMulPackConj(const T* a, const T* b, T* y, int32_t N)
{
    y[0] = a[0] * b[0];
    const int32_t pairs = (N - 1) / 2;
    for (int32_t p = 0; p < pairs; ++p) {
        const T ar = a[2 * p + 1], ai = a[2 * p + 2], br = b[2 * p + 1], bi = b[2 * p + 2];
        const T re = std::fma(ai, bi, ar * br);
        const T im = std::fma(ai, br, -(ar * bi));
        y[2 * p + 1] = re;
        y[2 * p + 2] = im;
    }
    if ((N & 1) == 0 && N >= 2)
        y[N - 1] = a[N - 1] * b[N - 1];
    return StatusOk;
}

// Plain complex product without conjugation. n counts complex values, so each array holds 2 * n
// scalars. Both inputs of a pair are read before y is written, which permits working in place.
template <class T>
void ownsMulComplexPairs(const T* a, const T* b, T* y, uint32_t n)
{
    for (uint32_t j = 0; j < n; ++j) {
        const T ar = a[2 * j], ai = a[2 * j + 1], br = b[2 * j], bi = b[2 * j + 1];
        const T p0 = ownsRounded(ar * br), p1 = ownsRounded(ai * bi), p2 = ownsRounded(ai * br), p3 = ownsRounded(ar * bi);
        y[2 * j] = p0 - p1;
        y[2 * j + 1] = p2 + p3;
    }
}

} // namespace

// The templates above have internal linkage; these typed functions are what other sources can link
// to.
void ownsConvDirect_32f(const float* x, int32_t m, const float* h, int32_t k, float* y) { ownsConvDirect(x, m, h, k, y); }
void ownsConvDirect_64f(const double* x, int32_t m, const double* h, int32_t k, double* y) { ownsConvDirect(x, m, h, k, y); }

void ownsCrossCorrDirect_32f(const float* a, int32_t la, const float* b, int32_t lb, float* y, int32_t n, int32_t L0)
{
    ownsCrossCorrReal(a, la, b, lb, y, n, L0);
}
void ownsCrossCorrDirect_64f(const double* a, int32_t la, const double* b, int32_t lb, double* y, int32_t n, int32_t L0)
{
    ownsCrossCorrReal(a, la, b, lb, y, n, L0);
}
// The conjugate falls on a, so swapping a and b is not equivalent even when the lags are negated:
// the result would be conjugated.
void ownsCrossCorrDirect_32fc(const Zyl32fc* a, int32_t la, const Zyl32fc* b, int32_t lb, Zyl32fc* y, int32_t n, int32_t L0)
{
    ownsCrossCorrCplx<float>(a, la, b, lb, y, n, L0);
}
void ownsCrossCorrDirect_64fc(const Zyl64fc* a, int32_t la, const Zyl64fc* b, int32_t lb, Zyl64fc* y, int32_t n, int32_t L0)
{
    ownsCrossCorrCplx<double>(a, la, b, lb, y, n, L0);
}

// Correlates x with itself from lag 0. Passing x twice is compatible with __restrict because
// neither copy is written, but r must not overlap x. For x = {1, 2, 3} and five lags the result is
// 14, 8, 3, 0, 0. With nLags below 1, r is left untouched.
void ownsAutoCorrDirect_32f(const float* x, int32_t srcLen, float* r, int32_t nLags)
{
    if (nLags >= 1)
        ownsCrossCorrReal(x, srcLen, x, srcLen, r, nLags, 0);
}
void ownsAutoCorrDirect_64f(const double* x, int32_t srcLen, double* r, int32_t nLags)
{
    if (nLags >= 1)
        ownsCrossCorrReal(x, srcLen, x, srcLen, r, nLags, 0);
}
// The earlier sample of each product is the conjugated one: r[L] sums conj(x[k]) x[k + L].
void ownsAutoCorrDirect_32fc(const Zyl32fc* x, int32_t srcLen, Zyl32fc* r, int32_t nLags)
{
    if (nLags >= 1)
        ownsCrossCorrCplx<float>(x, srcLen, x, srcLen, r, nLags, 0);
}
void ownsAutoCorrDirect_64fc(const Zyl64fc* x, int32_t srcLen, Zyl64fc* r, int32_t nLags)
{
    if (nLags >= 1)
        ownsCrossCorrCplx<double>(x, srcLen, x, srcLen, r, nLags, 0);
}

StatusCode ownsMulPackConj_32f(const float* a, const float* b, float* y, int32_t N) { return ownsMulPackConj(a, b, y, N); }
StatusCode ownsMulPackConj_64f(const double* a, const double* b, double* y, int32_t N) { return ownsMulPackConj(a, b, y, N); }
void ownsMulComplexPairs_32fc(const float* a, const float* b, float* y, uint32_t n) { ownsMulComplexPairs(a, b, y, n); }
void ownsMulComplexPairs_64fc(const double* a, const double* b, double* y, uint32_t n) { ownsMulComplexPairs(a, b, y, n); }

} // namespace zyl::corr
