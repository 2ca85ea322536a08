/*
 * Builds the lookup tables of the power-of-two transforms in memory the caller supplies: sine
 * values, index permutations and twiddle factors. The sine table has to exist first, because the
 * twiddle builders read their cosines and sines from it through SinSource. Builders write from dst
 * onward and hand back the next free address, which lets the large layouts chain their parts: tile
 * tables, row twiddles, then column twiddles from the inner level outwards. The large-size
 * functions follow the same recursion as the large builders, so a change to one layout needs the
 * matching change in the other.
 */
#include "transform/pow2/tables.h"

#include "transform/engine/services.h"
#include "transform/kernel/pow2.h"
#include "transform/kernel/roots.h"

#include <algorithm>
#include <cstring>

namespace {

using zylfft::PassList;

// cos(2 pi m / Q) and -sin(2 pi m / Q) from the quarter-wave table S of Q/4
// + 1 entries, by quadrant. Single precision puts a quadrant boundary into
// the upper quadrant, double precision into the lower one; only the sign of
// a zero differs.
template <class T>
void lookup(const T* s, int64_t q, int64_t m, T& c, T& t)
{
    const int64_t quarter = q >> 2;
    // The mask reduces the index modulo q, so products r * j past a full turn are fine; it relies
    // on q being a power of two.
    m &= q - 1;
    if constexpr (sizeof(T) == 4) {
        const int64_t u = m / quarter, k = m % quarter;
        // With q = 16 (quarter 4), m = 6 gives u = 1, k = 2, so c = -s[2] and t = -s[2]. On the
        // boundary m = 4, k is 0 and c = -s[0], a negative zero.
        switch (u) {
        case 0: c = s[quarter - k], t = -s[k]; break;
        case 1: c = -s[k], t = -s[quarter - k]; break;
        case 2: c = -s[quarter - k], t = s[k]; break;
        default: c = s[k], t = s[quarter - k]; break;
        }
    } else {
        // The boundary m = quarter stays in this branch, so c = s[0] is a positive zero here.
        if (m <= quarter)
            c = s[quarter - m], t = -s[m];
        else if (m <= 2 * quarter)
            c = -s[m - quarter], t = -s[2 * quarter - m];
        else if (m <= 3 * quarter)
            c = -s[3 * quarter - m], t = s[m - 2 * quarter];
        else
            c = s[m - 3 * quarter], t = s[4 * quarter - m];
    }
}

// A sine table and its order, read at angle indices of any denominator that
// divides 2^order.
template <class T>
struct SinSource {
    const T* s;
    int order;
    void root(int64_t m, int64_t denom, T& c, T& t) const
    {
        // The table is read at stride q / denom: order 10 with denom 16 and m = 3 looks up index
        // 192. A denom above 2^order would make the stride 0 and turn each root into angle zero,
        // so the table's order must cover the largest denominator asked for.
        const int64_t q = int64_t(1) << order;
        lookup(s, q, m * (q / denom), c, t);
    }
};

// Writes the twiddles of the passes of a list: per group of G positions j,
// per factor r = 1 .. R-1, G cosines then G negated sines of 2 pi rj/(R s).
template <class T>
void fillPasses(T* dst, const PassList& pl, int G, const SinSource<T>& src)
{
    for (int p = 0; p < pl.count; ++p) {
        const int R = pl.radix[p];
        const int64_t s = pl.span[p];
        // Each pass starts at its own offset from the list, counted in elements of T; the passes
        // need not follow one another in memory.
        T* q = dst + pl.offset[p];
        for (int64_t j0 = 0; j0 < s; j0 += G)
            for (int r = 1; r < R; ++r) {
                for (int g = 0; g < G; ++g)
                    src.root(r * (j0 + g), R * s, q[g], q[g + G]);
                // One factor of one group takes 2 G values, so a pass whose span is a multiple of
                // G fills 2 (R - 1) s values.
                q += 2 * G;
            }
    }
}

// The three factors of the span-4 radix-4 pass, w(rj/16): per r = 1, 2, 3
// four cosines then four negated sines.
template <class T>
void fillHeader16(T* dst, const SinSource<T>& src)
{
    // The header takes 24 values. For r = 3, j = 3 the angle index is 9 of 16, stored at dst[19]
    // (cosine) and dst[23] (negated sine).
    for (int r = 1; r <= 3; ++r)
        for (int j = 0; j < 4; ++j)
            src.root(r * j, 16, dst[8 * (r - 1) + j], dst[8 * (r - 1) + 4 + j]);
}

template <class T>
T* sinTable(int32_t order, T* dst)
{
    const int64_t q = int64_t(1) << order, quarter = q >> 2, eighth = q >> 3;
    if (order <= 10) {
        const T* s = zylfft::staticSinTable10<T>();
        // Order 8 copies 64 entries at stride 4. The loop stops before the quarter point, whose
        // sine is stored as an exact 1.
        for (int64_t k = 0; k < quarter; ++k)
            dst[k] = s[k << (10 - order)];
        dst[quarter] = T(1);
    } else {
        const double x = 6.283185307179586 / double(q);
        // dst first receives the angles, which the vector calls then replace in place. The upper
        // half uses sin(a) = cos(pi/2 - a), so arguments stay within about pi/4. The two calls
        // cover eighth + 1 and quarter - eighth entries, together the quarter + 1 of the table.
        for (int64_t k = 0; k <= eighth; ++k)
            dst[k] = T(double(k) * x);
        for (int64_t k = eighth + 1; k <= quarter; ++k)
            dst[k] = T(double(quarter - k) * x);
        if constexpr (sizeof(T) == 4) {
            ownsVmCallSin_32f_A24(dst, dst, int32_t(eighth + 1));
            ownsVmCallCos_32f_A24(dst + eighth + 1, dst + eighth + 1, int32_t(quarter - eighth));
        } else {
            ownsVmCallSin_64f_A53(dst, dst, int32_t(eighth + 1));
            ownsVmCallCos_64f_A53(dst + eighth + 1, dst + eighth + 1, int32_t(quarter - eighth));
        }
    }
    return ownsAlign64(dst + quarter + 1);
}

// Column twiddles of one level of a large layout: the level's transform of
// 2^(c+d) values is 2^c rows of L = 2^d; per band of bw columns, the passes
// over the rows (radix 4 when 2, 4 or 6 row bits are left, else 8) hold the
// factors of the positions p = j L + col (j < the span in rows) in groups of
// G, the last radix-4 pass only T1 and T2 of its first half.
template <class T>
T* fillColumns(T* dst, int c, int d, int bw, int G, const SinSource<T>& src)
{
    const int64_t len = int64_t(1) << d;
    // Values written per column: for c = 4 the passes give 6 + 8 = 14, for c = 8 they give 14 +
    // 112 + 128 = 254. Both fit in the 2 values per row and column divided by two, that is 2^c per
    // column, which the callers reserve as 2^(c+d) values of T.
    for (int64_t w0 = 0; w0 < len; w0 += bw) {
        int64_t sigma = 1;
        for (int i = 0; i < c;) {
            // For c = 4 this picks radices 4, 4 and for c = 8 it picks 8, 8, 4, so for both row
            // counts in use the last pass is radix 4, as the shortened last pass requires.
            const int R = (c - i == 2 || c - i == 4 || c - i == 6) ? 4 : 8;
            const int bits = R == 8 ? 3 : 2;
            const bool last = i + bits == c;
            const int64_t rows = last ? sigma / 2 : sigma;
            const int factors = last ? 2 : R - 1;
            // In the last pass R * sigma is 2^c, so denom reaches 2^(c+d) and the sine table must
            // have at least that order.
            const int64_t denom = R * sigma * len;
            for (int64_t j = 0; j < rows; ++j)
                for (int64_t k0 = 0; k0 < bw; k0 += G)
                    for (int r = 1; r <= factors; ++r) {
                        for (int g = 0; g < G; ++g)
                            src.root(r * (j * len + w0 + k0 + g), denom, dst[g], dst[g + G]);
                        dst += 2 * G;
                    }
            sigma *= R;
            i += bits;
        }
    }
    return dst;
}

} // namespace

float* ownsFftSinTable_32f(int32_t order, float* dst)
{
    return sinTable(order, dst);
}

double* ownsFftSinTable_64f(int32_t order, double* dst)
{
    return sinTable(order, dst);
}

int32_t* ownsFftBitRevTable(int32_t order, int32_t* dst)
{
    if (order < 2)
        return dst;
    const int64_t count = int64_t(1) << (order - 2);
    // The reversed-carry counter: add one at the top bit and carry downward.
    int64_t r = 0;
    dst[0] = 0;
    // Order 5 has count 8: r runs 4, 2, 6, 1, ... and the stored values are 8, 4, 12, 2, ...
    for (int64_t k = 1; k < count; ++k) {
        int64_t b = count >> 1;
        while (b && r >= b) {
            r -= b;
            b >>= 1;
        }
        r += b;
        dst[k] = int32_t(2 * r);
    }
    dst[count] = 0;
    return ownsAlign64(dst + count + 1);
}

float* ownsFftTwiddleInit_32fc(int32_t order, const float* sin, int32_t sinOrder, float* dst)
{
    const int64_t n = int64_t(1) << order;
    const SinSource<float> src{sin, sinOrder};
    // The header occupies floats 0 to 23 and the next eight are cleared as padding. Both steps
    // come before fillPasses, so anything a pass places there is kept.
    fillHeader16(dst, src);
    for (int k = 24; k < 32; ++k)
        dst[k] = 0.0f;
    fillPasses(dst, zylfft::passesMid(n, 16, 0), 16, src);
    return ownsAlign64(dst + 2 * n);
}

float* ownsFftTwiddleInitBig_32fc(int32_t order, const float* sin, int32_t sinOrder, float* dst)
{
    const int64_t n = int64_t(1) << order;
    const SinSource<float> src{sin, sinOrder};
    fillHeader16(dst, src);
    fillPasses(dst, zylfft::passesBig32(order), 8, src);
    // The result depends only on dst and n, not on how far the passes wrote; 2 n floats are the 8
    // n bytes of the reservation.
    return ownsAlign64(dst + 2 * n);
}

double* ownsFftTwiddleInit_64fc(int32_t order, const double* sin, int32_t sinOrder, double* dst)
{
    const int64_t n = int64_t(1) << order;
    // The last argument of fillPasses is the group size, 8 doubles here and 4 in the big layout;
    // it fixes how cosines and sines interleave, so it must match the layout the pass list
    // describes.
    fillPasses(dst, zylfft::passesMid(n, 8, 8), 8, SinSource<double>{sin, sinOrder});
    return ownsAlign64(dst + 2 * n);
}

double* ownsFftTwiddleInitBig_64fc(int32_t order, const double* sin, int32_t sinOrder, double* dst)
{
    const int64_t n = int64_t(1) << order;
    fillPasses(dst, zylfft::passesBig64(order), 4, SinSource<double>{sin, sinOrder});
    return ownsAlign64(dst + 2 * n);
}

int32_t* ownsFftBitRevSwapList(int32_t b, int32_t* dst)
{
    if (b < 2)
        return dst;
    const int32_t h = int32_t(1) << (b - 2);
    auto rev = [b](int32_t i) {
        int32_t r = 0;
        for (int k = 0; k < b - 2; ++k, i >>= 1)
            r = (r << 1) | (i & 1);
        return r;
    };
    // Swap pairs grow from the front, and indices that are their own reversal fill from the back.
    // Index 0 is left out and a pair is stored once, at its smaller index, so h - 1 of the first h
    // slots are used and one stays free between the two parts. For b = 4 the result is 4, 8, 0,
    // 12, 0.
    int32_t front = 0, back = h - 1;
    for (int32_t i = 1; i < h; ++i) {
        const int32_t r = rev(i);
        if (i < r) {
            dst[front++] = 4 * i;
            dst[front++] = 4 * r;
        } else if (i == r) {
            dst[back--] = 4 * i;
        }
    }
    // The free slot ends the pairs and dst[h] ends the fixed points. Zero is unambiguous as a
    // terminator because stored offsets start at 4.
    dst[front] = 0;
    dst[h] = 0;
    return ownsAlign64(dst + h + 1);
}

int32_t* ownsFftLargeBitRevTables(int32_t order, int32_t c, int32_t* dst)
{
    // Needs order >= 2 c. With order 19 and c = 6 there are 128 tiles, and tile 1 gets r = 64,
    // stored as 64 << 6 = 4096.
    const int bits = order - 2 * c;
    const int64_t count = int64_t(1) << bits;
    int64_t r = 0;
    dst[0] = 0;
    for (int64_t h = 1; h < count; ++h) {
        int64_t b = count >> 1;
        while (b && r >= b) {
            r -= b;
            b >>= 1;
        }
        r += b;
        dst[h] = int32_t(r << c);
    }
    // The swap list begins directly after the last tile offset, with no terminator or alignment
    // gap, so a reader finds it at dst + 2^(order - 2 c).
    return ownsFftBitRevSwapList(2 * c, dst + count);
}

// ---- large layouts -----------------------------------------------------------------------

namespace {

void largeLevelSizes32(int k, int64_t& spec, int64_t& init, int64_t& work)
{
    // The innermost level assigns all three results and the outer levels then add to spec and
    // raise work, so the caller's initial values do not matter. Order 27 splits into 8 row bits
    // and d = 19, which splits again into 4 and 15.
    const int c = ownsFftLargeRowBits32(k), d = k - c;
    if (d >= kFftLargeRecurse32) {
        largeLevelSizes32(d, spec, init, work);
    } else {
        spec = ownsRound64(8 * (int64_t(1) << d) + 8);
        init = 0;
        work = ownsRound64(8 * (int64_t(1) << d));
    }
    spec += 4 * (int64_t(1) << k);
    // A band is 2^c rows of 64 columns at 8 bytes per complex value; the 64 must agree with the
    // band width passed to fillColumns.
    work = std::max(work, int64_t(8) << (c + 6));
}

void largeLevelSizes64(int k, int64_t& spec, int64_t& init, int64_t& work)
{
    // cb is r + 5: a band here has 2^r rows of 32 columns, at 16 bytes per complex value.
    const int r = ownsFftLargeRowBits64(k), a = k - r, cb = r == 4 ? 9 : 13;
    if (a >= kFftLargeRecurse64) {
        largeLevelSizes64(a, spec, init, work);
    } else {
        spec = ownsRound64(16 * (int64_t(1) << a) + 16);
        init = 0;
        work = ownsRound64(16 * (int64_t(1) << a));
    }
    spec += int64_t(16) << (k - 1);
    work = std::max(work, int64_t(16) << cb);
}

uint8_t* largeLevelInit32(DftPlanPow2* plan, int k, const SinSource<float>& src, int level, uint8_t* dst)
{
    const int c = ownsFftLargeRowBits32(k), d = k - c;
    float* col;
    if (d >= kFftLargeRecurse32 && level == 0) { // one more level at most (order 27)
        // The inner level is written first and its end becomes this level's column table. So
        // memory holds the row twiddles, column[1] if there is a second split, then column[0].
        col = reinterpret_cast<float*>(largeLevelInit32(plan, d, src, level + 1, dst));
    } else {
        float* t = reinterpret_cast<float*>(dst);
        plan->twiddle = t;
        col = ownsFftTwiddleInitBig_32fc(d, src.s, src.order, t);
        // Only the innermost level sets the work size, to one row of 2^d complex values. For
        // orders 19 to 27 d is at least 15, so this is at least 262144 bytes and also covers the
        // largest band, 131072 bytes.
        plan->workBytes = int32_t(ownsRound64(8 * (int64_t(1) << d)));
    }
    plan->column[level] = col;
    fillColumns(col, c, d, 64, 8, src);
    // The step is the full reservation of 2^k floats, a little more than fillColumns writes, and
    // matches what largeLevelSizes32 adds to spec.
    return reinterpret_cast<uint8_t*>(col) + 4 * (int64_t(1) << k);
}

uint8_t* largeLevelInit64(DftPlanPow2* plan, int k, const SinSource<double>& src, int level, uint8_t* dst)
{
    const int r = ownsFftLargeRowBits64(k), a = k - r;
    double* col;
    if (a >= kFftLargeRecurse64 && level == 0) { // one more level at most (order 26)
        col = reinterpret_cast<double*>(largeLevelInit64(plan, a, src, level + 1, dst));
    } else {
        double* t = reinterpret_cast<double*>(dst);
        plan->twiddle = t;
        col = ownsFftTwiddleInitBig_64fc(a, src.s, src.order, t);
        plan->workBytes = int32_t(ownsRound64(16 * (int64_t(1) << a)));
    }
    plan->column[level] = col;
    fillColumns(col, r, a, 32, 4, src);
    // 16 << (k - 1) bytes are 2^k doubles, the same amount largeLevelSizes64 counts for this
    // level.
    return reinterpret_cast<uint8_t*>(col) + (int64_t(16) << (k - 1));
}

} // namespace

void ownsFftLargeSizes_32fc(int32_t order, int64_t* spec, int64_t* init, int64_t* work)
{
    // The terms added below are the tile tables: 4 bytes for each of 2^(order - 12) tiles, then a
    // swap list of 1025 entries, 4100 bytes rounded up to 4160.
    largeLevelSizes32(order, *spec, *init, *work);
    *spec += 4 * (int64_t(1) << (order - 12)) + 4160;
    *work = std::max<int64_t>(*work, 65536);
}

void ownsFftLargeSizes_64fc(int32_t order, int64_t* spec, int64_t* init, int64_t* work)
{
    // With 10-bit tiles the swap list has 257 entries, 1028 bytes rounded up to 1088.
    largeLevelSizes64(order, *spec, *init, *work);
    *spec += (int64_t(4) << (order - 10)) + 1088;
    *work = std::max<int64_t>(*work, 0x8000);
}

void ownsFftLargeInit_32fc(DftPlanPow2* plan, int32_t order, const float* sin, int32_t sinOrder, uint8_t* dst)
{
    int32_t* tiles = reinterpret_cast<int32_t*>(dst);
    plan->bitrev = tiles;
    // The 6 here makes tiles of 2^12 elements and must stay in step with the order - 12 in
    // ownsFftLargeSizes_32fc.
    uint8_t* next = reinterpret_cast<uint8_t*>(ownsFftLargeBitRevTables(order, 6, tiles));
    largeLevelInit32(plan, order, SinSource<float>{sin, sinOrder}, 0, next);
    // This runs after largeLevelInit32, which assigns workBytes outright; the same minimum is
    // applied in the size function.
    plan->workBytes = std::max(plan->workBytes, 65536);
}

void ownsFftLargeInit_64fc(DftPlanPow2* plan, int32_t order, const double* sin, int32_t sinOrder, uint8_t* dst)
{
    int32_t* tiles = reinterpret_cast<int32_t*>(dst);
    plan->bitrev = tiles;
    // The 5 here makes tiles of 2^10 elements, matching the order - 10 in ownsFftLargeSizes_64fc.
    uint8_t* next = reinterpret_cast<uint8_t*>(ownsFftLargeBitRevTables(order, 5, tiles));
    largeLevelInit64(plan, order, SinSource<double>{sin, sinOrder}, 0, next);
    plan->workBytes = std::max(plan->workBytes, 0x8000);
}
