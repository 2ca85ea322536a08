// Dot products of two images per channel into doubles, and the weighted
// column sums of a set of rows.
//
// 8u, 16u, 16s: exact integer products summed exactly over blocks of b rows
// by q pixels small enough that the block's integer sum cannot overflow
// (at most K products, K = (2^31 - 1) / 255^2, (2^63 - 1) / 65535^2 or
// (2^63 - 1) / 32767^2), each block's sum moved into the channel's double
// once; exact while the totals stay below 2^53.
// 32u, 32s, 32f: every value converted to double exactly and the products
// folded by fused multiply-adds into fixed sets of partial sums, one per
// position class of a row, combined in a fixed order at the end; the sets
// and the order decide the last bits.
// AC4 forms add channel by channel in row order: the 32-bit types with one
// fused multiply-add per product, the short types one rounding per product
// for channels 0 and 1 and one per group of eight products for channel 2.
//
// Steps are byte steps (rows need not start on an element boundary); zero
// steps are refused, negative ones work.
#include "zylimage.h"

#include "image/stats/simd.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

// Exported functions fix the element type and layout, a checking template rejects bad arguments,
// and a kernel does the arithmetic. ownDotProd picks its kernel at compile time: exact integer
// blocks for the short types, folded partial sums for the 32-bit types, or a row-order loop for
// AC4. ownDotProdCol picks its order of operations at run time, from the row count and the
// destination's alignment. Sums live in local arrays or in the caller's output, so no state
// outlasts a call.
template <class T>
inline T ownAt(const char* row, int64_t i)
{
    return ownLd<T>(row + i * int64_t(sizeof(T)));
}

// ---- 8u, 16u, 16s ----------------------------------------------------------------

template <class T>
struct ShortDot;
template <>
struct ShortDot<uint8_t> {
    using Lane = int32_t;  // one pixel group's products (a block row stays below 2^31)
    using Block = int64_t; // a block's sum, exact
    // A full block of maximal products gives 33025 * 65025 = 2147450625, just under 2^31 - 1 =
    // 2147483647; one more product would pass it.
    static constexpr int64_t K = 33025;
};
// The factors are widened to 64 bits before multiplying, because 65535 * 65535 = 4294836225 does
// not fit the int they would otherwise be promoted to.
template <>
struct ShortDot<uint16_t> {
    using Lane = uint64_t;
    using Block = uint64_t;
    static constexpr int64_t K = 2147549185;
};
// K is derived from 32767^2, but -32768 * -32768 is 2^30, slightly larger, so a full block could
// pass 2^63 - 1; the 128-bit sum absorbs that. One row still fits int64_t: fewer than 2^31 pixels
// of at most 2^30 each stay below 2^61.
template <>
struct ShortDot<int16_t> {
    using Lane = int64_t;
    using Block = __int128; // exact even for blocks of 2^33 products of 2^30
    static constexpr int64_t K = 8590458904;
};

// Adds the products of n pixels of C channels into acc[c], in lanes of
// eight pixels (lane j collects channel j mod C) that are folded at the end.
template <class T, int C>
inline void ownShortRow(const char* a, const char* b, int64_t n, typename ShortDot<T>::Block (&acc)[C])
{
    using Lane = typename ShortDot<T>::Lane;
    // A multiple of C keeps a lane on one channel from group to group: with C = 3 there are 24
    // lanes, and lane 5 takes elements 5, 29, 53, which belong to channel 2.
    constexpr int G = 8 * C;
    Lane lanes[G] = {};
    int64_t i = 0;
    const int64_t total = n * C;
    for (; i + G <= total; i += G)
        for (int j = 0; j < G; ++j)
            lanes[j] += Lane(ownAt<T>(a, i + j)) * Lane(ownAt<T>(b, i + j));
    // Widening to Block happens here, once per row, so a lane has to hold its share of one row and
    // not of the whole block.
    for (int j = 0; j < G; ++j)
        acc[j % C] += lanes[j];
    // The lane loop stops at a multiple of G, hence of C, so the leftovers start at channel 0. For
    // C = 3 and n = 10, elements 0 to 23 go through the lanes and 24 to 29 are added here.
    for (int c = 0; i < total; ++i, c = (c + 1) % C)
        acc[c] += Lane(ownAt<T>(a, i)) * Lane(ownAt<T>(b, i));
}

// Cuts the image into blocks, lets ownShortRow add each row of a block into one integer sum per
// channel, and goes to double only when the block is done. Block shape and order therefore decide
// the last bits once totals pass 2^53. Needs w and h of at least 1, since w divides K.
template <class T, int C>
void ownDotShort(const T* p1, int64_t s1, const T* p2, int64_t s2, int64_t w, int64_t h, double* out)
{
    constexpr int64_t K = ShortDot<T>::K;
    // Block shape: b rows by q pixels.
    const int64_t q1 = K / w;
    // Example for 8u at 640 by 480: q1 = 33025 / 640 = 51, so b = 51; q2 = 33025 / 51 = 647, so q
    // = 640 and a block has 32640 products. At w = 40000, q1 is 0, b falls to 1 and q is 33025,
    // leaving a second block of 6975 pixels in each row.
    const int64_t b = q1 < 2 ? 1 : std::min<int64_t>(h, int64_t(uint32_t(q1)));
    const int64_t q2 = K / b;
    // The uint32_t conversion keeps the low 32 bits. For 16s with b = 1, q2 = 8590458904 becomes
    // 524312, so a single row of 1000000 pixels splits into 524312 and 475688. This can only
    // shrink a block, so the overflow bound still holds.
    const int64_t q = q2 < 2 ? 1 : std::min<int64_t>(w, int64_t(uint32_t(q2)));
    double tot[C] = {};
    const char* a = reinterpret_cast<const char*>(p1);
    const char* bb = reinterpret_cast<const char*>(p2);
    for (int64_t y0 = 0; y0 < h; y0 += b) {
        const int64_t y1 = std::min(h, y0 + b);
        for (int64_t x0 = 0; x0 < w; x0 += q) {
            const int64_t n = std::min(w - x0, q);
            typename ShortDot<T>::Block blk[C] = {};
            for (int64_t y = y0; y < y1; ++y)
                ownShortRow<T, C>(a + y * s1 + x0 * C * int64_t(sizeof(T)), bb + y * s2 + x0 * C * int64_t(sizeof(T)),
                                  n, blk);
            for (int c = 0; c < C; ++c)
                tot[c] += double(blk[c]);
        }
    }
    for (int c = 0; c < C; ++c)
        out[c] = tot[c];
}

// ---- 32u, 32s, 32f -----------------------------------------------------------------

template <class T>
inline double ownWide(T v)
{
    return double(v);
}

// Folds positions [from, to) of a row into the partial sums P, position p
// to P[(p - from) mod N].
template <class T, int N>
inline void ownFold(const char* a, const char* b, int64_t from, int64_t to, double (&P)[N])
{
    // P is both input and output: sums carry on from row to row, while the class count restarts at
    // from in each call. An empty range leaves P unchanged.
    int64_t i = from;
    for (; i + N <= to; i += N)
        for (int j = 0; j < N; ++j)
            P[j] = std::fma(ownWide(ownAt<T>(a, i + j)), ownWide(ownAt<T>(b, i + j)), P[j]);
    // Fewer than N positions remain, so j stays in range. With N = 8 and positions 0 to 9,
    // position 8 goes to P[0] and position 9 to P[1].
    for (int j = 0; i < to; ++i, ++j)
        P[j] = std::fma(ownWide(ownAt<T>(a, i)), ownWide(ownAt<T>(b, i)), P[j]);
}

#if defined(__AVX2__)
// Float rows, 16 or 24 partial sums: four doubles of products per fused
// multiply-add, every lane still its own position class.
template <int N>
inline void ownFoldFloat(const char* a, const char* b, int64_t from, int64_t to, double (&P)[N])
{
    // Each load of eight floats feeds two accumulators of four doubles, so N must be a multiple of
    // eight.
    static_assert(N % 8 == 0);
    constexpr int R = N / 4;
    __m256d acc[R];
    for (int k = 0; k < R; ++k)
        acc[k] = _mm256_loadu_pd(P + 4 * k);
    int64_t i = from;
    for (; i + N <= to; i += N)
        for (int k = 0; k < R / 2; ++k) {
            const __m256 x = _mm256_loadu_ps(reinterpret_cast<const float*>(a) + i + 8 * k);
            const __m256 y = _mm256_loadu_ps(reinterpret_cast<const float*>(b) + i + 8 * k);
            // Load k covers classes 8k to 8k + 7, the low half going to acc[2k] and the high half
            // to acc[2k + 1]. For k = 1 the high half ends up in P[12] to P[15]. Splitting the
            // multiply and the add would round differently from std::fma in ownFold.
            acc[2 * k] = _mm256_fmadd_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(x)),
                                         _mm256_cvtps_pd(_mm256_castps256_ps128(y)), acc[2 * k]);
            acc[2 * k + 1] = _mm256_fmadd_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(x, 1)),
                                             _mm256_cvtps_pd(_mm256_extractf128_ps(y, 1)), acc[2 * k + 1]);
        }
    for (int k = 0; k < R; ++k)
        _mm256_storeu_pd(P + 4 * k, acc[k]);
    for (int j = 0; i < to; ++i, ++j)
        P[j] = std::fma(double(ownAt<float>(a, i)), double(ownAt<float>(b, i)), P[j]);
}
#endif

// Runs whole rows through ownFold into one set of sums, then adds the sums that share a channel. N
// is a multiple of C, so class j holds channel j mod C alone.
template <class T, int C>
void ownDotInt32(const T* p1, int64_t s1, const T* p2, int64_t s2, int64_t w, int64_t h, double* out)
{
    constexpr int N = C == 3 ? 12 : 8;
    double M[N] = {};
    for (int64_t y = 0; y < h; ++y)
        ownFold<T, N>(reinterpret_cast<const char*>(p1) + y * s1, reinterpret_cast<const char*>(p2) + y * s2, 0, w * C,
                      M);
    // Double addition is not associative, so the pairing must stay: classes four apart first, then
    // the even and the odd classes apart, then both halves.
    if constexpr (C == 1)
        out[0] = ((M[0] + M[4]) + (M[2] + M[6])) + ((M[1] + M[5]) + (M[3] + M[7]));
    else if constexpr (C == 4)
        for (int c = 0; c < 4; ++c)
            out[c] = M[c] + M[c + 4];
    else
        for (int c = 0; c < 3; ++c)
            out[c] = (M[c] + M[c + 6]) + (M[c + 3] + M[c + 9]);
}

// Splits each row in two: the leading whole groups of NL floats go into L and the rest into M.
// Both sets persist over all rows and meet only at the end.
template <int C>
void ownDot32f(const float* p1, int64_t s1, const float* p2, int64_t s2, int64_t w, int64_t h, double* out)
{
    constexpr int NL = C == 3 ? 24 : 16, NM = C == 3 ? 12 : 8;
    double L[NL] = {}, M[NM] = {};
    // Counted in floats, not pixels, and a multiple of NL. For one channel and w = 35 it is 32,
    // leaving three floats for M; for four channels and w = 7 it is 16, leaving twelve, which wrap
    // round the eight sums of M.
    const int64_t blockEnd = C == 1 ? 16 * (w / 16) : C == 4 ? 16 * (w / 4) : 24 * (w / 8);
    for (int64_t y = 0; y < h; ++y) {
        const char* a = reinterpret_cast<const char*>(p1) + y * s1;
        const char* b = reinterpret_cast<const char*>(p2) + y * s2;
#if defined(__AVX2__)
        ownFoldFloat<NL>(a, b, 0, blockEnd, L);
#else
        ownFold<float, NL>(a, b, 0, blockEnd, L);
#endif
        // Passing blockEnd as from sends the first leftover float of each row to M[0], which is
        // channel 0 because blockEnd is a multiple of C.
        ownFold<float, NM>(a, b, blockEnd, w * C, M);
    }
    if constexpr (C == 3) {
        // Indexes t and t + 12 share a channel because 12 is a multiple of 3; G then holds channel
        // c at c, c + 3, c + 6 and c + 9.
        double G[12];
        for (int t = 0; t < 12; ++t)
            G[t] = (M[t] + L[t]) + L[t + 12];
        for (int c = 0; c < 3; ++c)
            out[c] = (G[c] + G[c + 6]) + (G[c + 3] + G[c + 9]);
    } else {
        // The indexes combined into S[j] are equal mod 4, so with four channels S[j] is channel
        // j's total. With one channel the four are added as well. The nesting fixes the rounding
        // order.
        double S[4];
        for (int j = 0; j < 4; ++j)
            S[j] = M[j + 4] + ((L[j + 4] + L[j + 12]) + (M[j] + (L[j] + L[j + 8])));
        if constexpr (C == 1)
            out[0] = (S[0] + S[2]) + (S[1] + S[3]);
        else
            for (int c = 0; c < 4; ++c)
                out[c] = S[c];
    }
}

// ---- AC4 ---------------------------------------------------------------------------

template <class T>
void ownDotAC4(const T* p1, int64_t s1, const T* p2, int64_t s2, int64_t w, int64_t h, double* r)
{
    // Three doubles are written and a fourth is never touched. The sums build up directly in the
    // caller's memory, so it must not overlap the images.
    r[0] = r[1] = r[2] = 0.0;
    for (int64_t y = 0; y < h; ++y) {
        const char* a = reinterpret_cast<const char*>(p1) + y * s1;
        const char* b = reinterpret_cast<const char*>(p2) + y * s2;
        if constexpr (sizeof(T) == 4) {
            for (int64_t x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    r[c] = std::fma(ownWide(ownAt<T>(a, 4 * x + c)), ownWide(ownAt<T>(b, 4 * x + c)), r[c]);
        } else {
            // Products are formed in 64 bits because two 16-bit factors can overflow int.
            for (int64_t x = 0; x < w; ++x)
                for (int c = 0; c < 2; ++c)
                    r[c] += double(int64_t(ownAt<T>(a, 4 * x + c)) * int64_t(ownAt<T>(b, 4 * x + c)));
            // Eight products of channel 2 are added as integers before one rounding into r[2]. For
            // w = 10, pixels 0 to 7 form a group and pixels 8 and 9 are added singly. Eight 16-bit
            // products need at most 35 bits, so g itself converts exactly.
            int64_t x = 0;
            if (w >= 8)
                for (; x + 8 <= w; x += 8) {
                    int64_t g = 0;
                    for (int k = 0; k < 8; ++k)
                        g += int64_t(ownAt<T>(a, 4 * (x + k) + 2)) * int64_t(ownAt<T>(b, 4 * (x + k) + 2));
                    r[2] += double(g);
                }
            for (; x < w; ++x)
                r[2] += double(int64_t(ownAt<T>(a, 4 * x + 2)) * int64_t(ownAt<T>(b, 4 * x + 2)));
        }
    }
}

// L: 1, 3, 4, or 0 for AC4.
template <class T, int L>
StatusCode ownDotProd(const T* pSrc1, int32_t src1Step, const T* pSrc2, int32_t src2Step, RoiSize roi, double* pDp)
{
    if (!pSrc1 || !pSrc2 || !pDp)
        return StatusNullPointer;
    // A zero step reports StatusBadSize, not a code of its own. The width test also protects the K
    // / w division in ownDotShort. A failed check leaves pDp unwritten.
    if (roi.width < 1 || roi.height < 1 || src1Step == 0 || src2Step == 0)
        return StatusBadSize;
    // Widened to 64 bits so that row offsets and w * C do not overflow int32_t.
    const int64_t w = roi.width, h = roi.height;
    // AC4 has to be tested first, since its L of 0 would otherwise reach kernels whose arrays are
    // sized by the channel count.
    if constexpr (L == 0)
        ownDotAC4<T>(pSrc1, src1Step, pSrc2, src2Step, w, h, pDp);
    else if constexpr (sizeof(T) < 4)
        ownDotShort<T, L>(pSrc1, src1Step, pSrc2, src2Step, w, h, pDp);
    else if constexpr (std::is_floating_point_v<T>)
        ownDot32f<L>(pSrc1, src1Step, pSrc2, src2Step, w, h, pDp);
    else
        ownDotInt32<T, L>(pSrc1, src1Step, pSrc2, src2Step, w, h, pDp);
    return StatusOk;
}

// ---- Column dot products -----------------------------------------------------------
// Rows may start at any byte, so their elements go through byte copies.

template <class T>
inline T ownRound(T v)
{
    // Keeps an intermediate at the type's precision (no contraction is set).
    volatile T r = v;
    return r;
}

// Sets dst[x] to the sum over i of wts[i] * rows[i][x]. There are three strategies: at most two
// rows, a misaligned destination, and an aligned one. They round in different orders, so the same
// input can differ in its last bits between them. Expects count and len of at least 1 and non-null
// rows, which ownDotProdColCheck ensures.
template <class T>
void ownDotProdCol(const T* const* rows, const T* wts, int32_t count, T* dst, int32_t len)
{
    const int64_t n = len;
    if (count <= 2) {
        // The destination may start anywhere: byte copies.
        char* d = reinterpret_cast<char*>(dst);
        constexpr int64_t E = sizeof(T);
        const T w0 = wts[0];
        // A first weight of exactly 1 copies the row, and 0 writes zeros without reading it, so an
        // infinity there does not turn into NaN as infinity * 0 would.
        for (int64_t x = 0; x < n; ++x)
            ownSt<T>(d + x * E, w0 == T(1) ? ownAt<T>(reinterpret_cast<const char*>(rows[0]), x) : w0 == T(0) ? T(0) : T(ownAt<T>(reinterpret_cast<const char*>(rows[0]), x) * w0));
        // The destination now holds row 0's share and acts as the accumulator, so it must not
        // overlap rows[1], which is read only from here on.
        if (count == 2) {
            const T w1 = wts[1];
            for (int64_t x = 0; x < n; ++x) {
                const T old = ownLd<T>(d + x * E);
                // Float rounds the product and then the sum, while double fuses both into one
                // rounding.
                if constexpr (std::is_same_v<T, float>)
                    ownSt<T>(d + x * E, T(T(w1 * ownAt<T>(reinterpret_cast<const char*>(rows[1]), x)) + old));
                else
                    ownSt<T>(d + x * E, std::fma(w1, ownAt<T>(reinterpret_cast<const char*>(rows[1]), x), old));
            }
        }
        return;
    }
    if (reinterpret_cast<uintptr_t>(dst) % sizeof(T) != 0) {
        // Column by column: groups of eight rows, then the rest from the
        // last row down. The destination is reached through byte copies.
        const int32_t groups = count / 8;
        for (int64_t x = 0; x < n; ++x) {
            T acc = T(0);
            // For count = 11 there is one group, rows 0 to 7; rows 10, 9 and 8 follow in that
            // order.
            for (int32_t k = 0; k < groups; ++k) {
                const int32_t r0 = 8 * k;
                T g;
                if constexpr (std::is_same_v<T, float>) {
                    T p[8];
                    for (int j = 0; j < 8; ++j)
                        p[j] = T(wts[r0 + j] * ownAt<T>(reinterpret_cast<const char*>(rows[r0 + j]), x));
                    g = ((p[0] + p[4]) + (p[2] + p[6])) + ((p[1] + p[5]) + (p[3] + p[7]));
                } else {
                    // Double pairs row j with row j + 4: the later row's product is rounded, then
                    // the earlier row's is fused onto it.
                    T t[4];
                    for (int j = 0; j < 4; ++j)
                        t[j] = std::fma(ownAt<T>(reinterpret_cast<const char*>(rows[r0 + j]), x), wts[r0 + j], T(ownAt<T>(reinterpret_cast<const char*>(rows[r0 + j + 4]), x) * wts[r0 + j + 4]));
                    g = (t[0] + t[2]) + (t[1] + t[3]);
                }
                acc = T(acc + g);
            }
            // Leftover rows are fused for float too, unlike the rows inside a group.
            for (int32_t i = count - 1; i >= 8 * groups; --i)
                acc = std::fma(wts[i], ownAt<T>(reinterpret_cast<const char*>(rows[i]), x), acc);
            ownSt<T>(reinterpret_cast<char*>(dst) + x * int64_t(sizeof(T)), acc);
        }
        return;
    }
    // Groups of three rows, then the rows left over one by one.
    {
        // Three rows exist, since counts of 1 and 2 have returned. This group assigns dst instead
        // of adding, so its old contents do not matter.
        const T *r0 = rows[0], *r1 = rows[1], *r2 = rows[2];
        const T w0 = wts[0], w1 = wts[1], w2 = wts[2];
        // Row 1 is multiplied and rounded first, then rows 0 and 2 are fused on. Weights 1, 2, 3
        // with values 10, 20, 30 give 40, then 50, then 140.
        for (int64_t x = 0; x < n; ++x)
            dst[x] = std::fma(w2, ownAt<T>(reinterpret_cast<const char*>(r2), x), std::fma(w0, ownAt<T>(reinterpret_cast<const char*>(r0), x), T(w1 * ownAt<T>(reinterpret_cast<const char*>(r1), x))));
    }
    // For count = 8, rows 3 to 5 form the second group and rows 6 and 7 are left for the
    // single-row loop.
    int32_t g = 3;
    for (; g + 3 <= count; g += 3) {
        const T *r0 = rows[g], *r1 = rows[g + 1], *r2 = rows[g + 2];
        const T w0 = wts[g], w1 = wts[g + 1], w2 = wts[g + 2];
        // Each group sweeps the full length before the next is read, so dst must not overlap a row
        // of a later group.
        for (int64_t x = 0; x < n; ++x)
            dst[x] = T(dst[x] + std::fma(w2, ownAt<T>(reinterpret_cast<const char*>(r2), x), std::fma(w0, ownAt<T>(reinterpret_cast<const char*>(r0), x), T(w1 * ownAt<T>(reinterpret_cast<const char*>(r1), x)))));
    }
    for (; g < count; ++g) {
        const T* r = rows[g];
        const T wg = wts[g];
        for (int64_t x = 0; x < n; ++x) {
            if constexpr (std::is_same_v<T, float>)
                dst[x] = T(T(wg * ownAt<T>(reinterpret_cast<const char*>(r), x)) + dst[x]);
            else
                dst[x] = std::fma(wg, ownAt<T>(reinterpret_cast<const char*>(r), x), dst[x]);
        }
    }
}

template <class T>
StatusCode ownDotProdColCheck(const T* const* rows, const T* wts, int32_t count, T* dst, int32_t len)
{
    if (!rows || !wts || !dst)
        return StatusNullPointer;
    if (len < 1 || count < 1)
        return StatusBadSize;
    // Runs after the count test, which makes the loop bound meaningful, and before any write, so a
    // null row leaves dst unchanged.
    for (int32_t i = 0; i < count; ++i)
        if (!rows[i])
            return StatusNullPointer;
    ownDotProdCol<T>(rows, wts, count, dst, len);
    return StatusOk;
}

} // namespace

extern "C" {

// The exports add no checks of their own; the second template argument is the channel count and
// also the number of doubles written to pDp.
ZYLIMAGE_API StatusCode zyliDotProd_8u64f_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint8_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_8u64f_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_8u64f_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint8_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

// The layout argument 0 selects ownDotAC4, so pDp receives three values and 8u skips the block
// scheme.
ZYLIMAGE_API StatusCode zyliDotProd_8u64f_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint8_t, 0>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_16u64f_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_16u64f_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_16u64f_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_16u64f_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint16_t, 0>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_16s64f_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<int16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_16s64f_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<int16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_16s64f_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<int16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_16s64f_AC4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<int16_t, 0>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

// From here on products can exceed 53 bits, so results are rounded sums whose last bits depend on
// the folding order.
ZYLIMAGE_API StatusCode zyliDotProd_32u64f_C1R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint32_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_32u64f_C3R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint32_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_32u64f_C4R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint32_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_32u64f_AC4R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<uint32_t, 0>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_32s64f_C1R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<int32_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_32s64f_C3R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<int32_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_32s64f_C4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<int32_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_32s64f_AC4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<int32_t, 0>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

// Float input takes ownDot32f, which keeps separate sums for whole groups and for row ends.
ZYLIMAGE_API StatusCode zyliDotProd_32f64f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<float, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_32f64f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<float, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_32f64f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<float, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

ZYLIMAGE_API StatusCode zyliDotProd_32f64f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp)
{
    return ownDotProd<float, 0>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}

// Rows come as an array of numRows pointers with one weight each, so they need not be evenly
// spaced in memory.
ZYLIMAGE_API StatusCode zyliDotProdCol_32f_L2(const float* const* ppSrcRow, const float* pWeights, int32_t numRows, float* pDst, int32_t len)
{
    return ownDotProdColCheck<float>(ppSrcRow, pWeights, numRows, pDst, len);
}

ZYLIMAGE_API StatusCode zyliDotProdCol_64f_L2(const double* const* ppSrcRow, const double* pWeights, int32_t numRows, double* pDst, int32_t len)
{
    return ownDotProdColCheck<double>(ppSrcRow, pWeights, numRows, pDst, len);
}

} // extern "C"
