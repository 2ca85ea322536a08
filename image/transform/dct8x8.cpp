// 8x8 block cosine transforms of block codecs: the 16-bit fixed-point forward
// and inverse transforms (with their 8-bit, level-shift, clip, A10 and sparse
// variants), the single-precision ones, and zigzag reordering. The fixed-point
// arithmetic is defined exactly (saturating 16-bit sums, high halves of
// 16-bit products, 32-bit wrapping row sums), which the 16-bit lanes of the
// vector instructions give directly: the column pass holds one block row per
// register, the row pass works on the transposed block, one block row per
// lane, with pairwise multiply-adds for the 32-bit sums.
#include "image/transform/dct8x8.h"
#include "image/transform/transpose8.h"

#include "zylimage.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <immintrin.h>

namespace {

// ---- tables ------------------------------------------------------------------

constexpr double kPi = 3.14159265358979323846;

// Row k of a block uses table g(k): rows 0, 4 -> 0; 1, 7 -> 1; 2, 6 -> 2; 3, 5 -> 3.
constexpr int kGroup[8] = {0, 1, 2, 3, 0, 3, 2, 1};

// Rounds half away from zero on the magnitude, so entries of opposite sign stay exact negatives.
// For g = 0, m = 1, j = 0 it is 16384 * sqrt2 * cos(pi / 16) = 22725.3, stored as 22725. The
// largest entry, 31521 at g = 1, still fits 16 bits.
constexpr int16_t rowCoef(int g, int m, int j)
{
    // The column passes leave out a factor cos(g pi / 16) on the block rows of group g; folding it
    // into the row coefficients here saves a multiplication there. Changing a column pass
    // therefore means changing this scale too.
    const double s = g == 0 ? 1.0 : std::sqrt(2.0) * std::cos(g * kPi / 16);
    const double a = m == 0 ? 1 / std::sqrt(2.0) : 1.0;
    const double v = 16384 * s * std::sqrt(2.0) * a * std::cos((2 * j + 1) * m * kPi / 16);
    return int16_t(v < 0 ? -int(-v + 0.5) : int(v + 0.5));
}

// The passes read j = 0..3 alone: the coefficient at 7 - j equals the one at j for even m and its
// negative for odd m, which the butterflies exploit.
struct RowTables {
    int16_t w[4][8][8];  // [g][m][j]
};

constexpr RowTables makeRowTables()
{
    RowTables t{};
    for (int g = 0; g < 4; ++g)
        for (int m = 0; m < 8; ++m)
            for (int j = 0; j < 8; ++j)
                t.w[g][m][j] = rowCoef(g, m, j);
    return t;
}

constexpr RowTables kW = makeRowTables();
// Pins the rounding of the compile-time cosines. A compiler or formula that moved one of these
// entries by a single unit would alter output bits, and stops the build instead.
static_assert(kW.w[0][1][0] == 22725 && kW.w[0][7][3] == -22725 && kW.w[1][1][0] == 31521 &&
              kW.w[2][2][1] == 11585 && kW.w[3][3][3] == -15137 && kW.w[0][0][0] == 16384);

// Pairwise multiply-add operands: for a pair of inputs (i0, i1) and output o,
// lanes 2k, 2k + 1 hold the coefficients of block row k (k = 0..3 in the low
// table, 4..7 in the high one).
struct PairTable {
    int16_t v[2][8];
};

// Forward row pass: out_m = sum_j W[m][j] * (a_j or b_j), pairs (0, 1), (2, 3).
struct FwdPairs {
    PairTable p[8][2];  // [m][pair]
};

constexpr FwdPairs makeFwdPairs()
{
    FwdPairs f{};
    for (int m = 0; m < 8; ++m)
        for (int pr = 0; pr < 2; ++pr)
            for (int k = 0; k < 8; ++k) {
                // Block row k = 5 gives h = 1 and l = 1, so its two coefficients from group 3 land
                // in lanes 2 and 3 of the high table, beside the interleaved inputs of that row.
                const int h = k / 4, l = k % 4;
                f.p[m][pr].v[h][2 * l] = kW.w[kGroup[k]][m][2 * pr];
                f.p[m][pr].v[h][2 * l + 1] = kW.w[kGroup[k]][m][2 * pr + 1];
            }
    return f;
}

constexpr FwdPairs kFwdPairs = makeFwdPairs();

// Inverse row pass: E_j over m = (0, 2), (4, 6); O_j over m = (1, 3), (5, 7).
struct InvPairs {
    PairTable p[4][4];  // [j][pair: (0,2), (4,6), (1,3), (5,7)]
};

constexpr InvPairs makeInvPairs()
{
    InvPairs t{};
    // Even and odd coefficients are paired apart because their sums E and O are needed separately:
    // column j is E + O and column 7 - j is E - O.
    constexpr int ms[4][2] = {{0, 2}, {4, 6}, {1, 3}, {5, 7}};
    for (int j = 0; j < 4; ++j)
        for (int pr = 0; pr < 4; ++pr)
            for (int k = 0; k < 8; ++k) {
                const int h = k / 4, l = k % 4;
                t.p[j][pr].v[h][2 * l] = kW.w[kGroup[k]][ms[pr][0]][j];
                t.p[j][pr].v[h][2 * l + 1] = kW.w[kGroup[k]][ms[pr][1]][j];
            }
    return t;
}

constexpr InvPairs kInvPairs = makeInvPairs();

// Indexed by block row and added before the row shift. Row 0 also carries the rounding of the
// final column shift: 65536 >> 11 is 32, half of 1 << 6, and row 0 enters all eight column outputs
// with weight one.
constexpr int32_t kRoundStd[8] = {65536, 2901, 2260, 1704, 1024, 455, 512, 373};
// The row shift is one bit longer here, so rows 1 to 7 are twice the standard terms. Row 0 stays
// at 65536, since 65536 >> 12 is 16, half of the column divisor 1 << 5.
constexpr int32_t kRoundA10[8] = {65536, 5802, 4520, 3408, 2048, 910, 1024, 746};

// ---- vector helpers ------------------------------------------------------------

inline __m128i ld(const int16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void st(int16_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline __m128i adds(__m128i a, __m128i b) { return _mm_adds_epi16(a, b); }
inline __m128i subs(__m128i a, __m128i b) { return _mm_subs_epi16(a, b); }
// Yields floor(a * c / 65536). A factor of one half or more does not fit c, so callers pass c -
// 65536 and add a back: x + mulhi(x, -21746) is about 0.668 x.
inline __m128i mulhi(__m128i a, int16_t c) { return _mm_mulhi_epi16(a, _mm_set1_epi16(c)); }
// Forces the result odd, which raises an even value by one and leaves an odd one alone; part of
// the exact result, not an optional rounding.
inline __m128i or1(__m128i a) { return _mm_or_si128(a, _mm_set1_epi16(1)); }

// Three rounds of interleaving, by 16, 32 and 64 bits. After the second, b0 holds columns 0 and 1
// of rows 0..3 and b4 the same columns of rows 4..7; the last round joins such halves. The inputs
// are all consumed in the first round, so working in place is fine.
void transpose(__m128i r[8])
{
    const __m128i a0 = _mm_unpacklo_epi16(r[0], r[1]), a1 = _mm_unpackhi_epi16(r[0], r[1]);
    const __m128i a2 = _mm_unpacklo_epi16(r[2], r[3]), a3 = _mm_unpackhi_epi16(r[2], r[3]);
    const __m128i a4 = _mm_unpacklo_epi16(r[4], r[5]), a5 = _mm_unpackhi_epi16(r[4], r[5]);
    const __m128i a6 = _mm_unpacklo_epi16(r[6], r[7]), a7 = _mm_unpackhi_epi16(r[6], r[7]);
    const __m128i b0 = _mm_unpacklo_epi32(a0, a2), b1 = _mm_unpackhi_epi32(a0, a2);
    const __m128i b2 = _mm_unpacklo_epi32(a1, a3), b3 = _mm_unpackhi_epi32(a1, a3);
    const __m128i b4 = _mm_unpacklo_epi32(a4, a6), b5 = _mm_unpackhi_epi32(a4, a6);
    const __m128i b6 = _mm_unpacklo_epi32(a5, a7), b7 = _mm_unpackhi_epi32(a5, a7);
    r[0] = _mm_unpacklo_epi64(b0, b4);
    r[1] = _mm_unpackhi_epi64(b0, b4);
    r[2] = _mm_unpacklo_epi64(b1, b5);
    r[3] = _mm_unpackhi_epi64(b1, b5);
    r[4] = _mm_unpacklo_epi64(b2, b6);
    r[5] = _mm_unpackhi_epi64(b2, b6);
    r[6] = _mm_unpacklo_epi64(b3, b7);
    r[7] = _mm_unpackhi_epi64(b3, b7);
}

// 32-bit sums over lanes of block rows 0..3 (lo) and 4..7 (hi) of
// c0 * x + c1 * y, x and y holding one value per block row.
struct Sum32 {
    __m128i lo, hi;
};

inline Sum32 madd(__m128i x, __m128i y, const PairTable& t)
{
    // PairTable has no 16-byte alignment, hence the unaligned loads. Interleaving x and y puts
    // both values of a block row beside their two coefficients.
    const __m128i* c = reinterpret_cast<const __m128i*>(t.v);
    return {_mm_madd_epi16(_mm_unpacklo_epi16(x, y), _mm_loadu_si128(c)),
            _mm_madd_epi16(_mm_unpackhi_epi16(x, y), _mm_loadu_si128(c + 1))};
}

inline Sum32 add(Sum32 a, Sum32 b) { return {_mm_add_epi32(a.lo, b.lo), _mm_add_epi32(a.hi, b.hi)}; }
inline Sum32 sub(Sum32 a, Sum32 b) { return {_mm_sub_epi32(a.lo, b.lo), _mm_sub_epi32(a.hi, b.hi)}; }

template <int Shift>
inline __m128i pack(Sum32 s)
{
    // The shift is arithmetic and rounds down, so callers add their rounding term first. Sums
    // outside 16 bits saturate, and lo before hi keeps block rows in order.
    return _mm_packs_epi32(_mm_srai_epi32(s.lo, Shift), _mm_srai_epi32(s.hi, Shift));
}

// ---- fixed-point forward -------------------------------------------------------

void fwd16(const int16_t* in, int16_t* out)
{
    // The whole block is loaded before anything is stored, so in and out may be the same array.
    __m128i x[8];
    for (int i = 0; i < 8; ++i)
        x[i] = ld(in + 8 * i);
    // Column pass, one block row per register.
    const __m128i s07 = adds(x[0], x[7]), s16 = adds(x[1], x[6]), s25 = adds(x[2], x[5]), s34 = adds(x[3], x[4]);
    const __m128i t07 = subs(x[0], x[7]), t16 = subs(x[1], x[6]), t25 = subs(x[2], x[5]), t34 = subs(x[3], x[4]);
    // Scaling by 8 keeps fraction bits through the column pass. These shifts wrap rather than
    // saturate, so a sum beyond 4095 in magnitude is corrupted; 8-bit samples reach 2 * 255 = 510,
    // or 4080 after the shift.
    const __m128i S07 = _mm_slli_epi16(s07, 3), S16 = _mm_slli_epi16(s16, 3), S25 = _mm_slli_epi16(s25, 3),
                  S34 = _mm_slli_epi16(s34, 3), T07 = _mm_slli_epi16(t07, 3), T34 = _mm_slli_epi16(t34, 3);
    // One bit more than the others, because 23170 / 65536 is about 0.3536, half of 1 / sqrt2; the
    // extra doubling brings p and q back to the scale of T07 and T34.
    const __m128i T16 = _mm_slli_epi16(t16, 4), T25 = _mm_slli_epi16(t25, 4);
    const __m128i p = or1(mulhi(adds(T16, T25), 23170)), q = mulhi(subs(T16, T25), 23170);
    // Even half, giving rows 0, 2, 4 and 6. Saturating sums and truncated products do not regroup
    // freely, so an algebraically equal rearrangement can change output bits.
    const __m128i e0 = adds(S07, S34), e1 = adds(S16, S25), e2 = subs(S07, S34), e3 = subs(S16, S25);
    __m128i y[8];
    y[0] = adds(e0, e1);
    y[4] = subs(e0, e1);
    y[2] = or1(adds(e2, mulhi(e3, 27146)));
    y[6] = or1(subs(mulhi(e2, 27146), e3));
    // Odd half, giving rows 1, 3, 5 and 7. Rows 1 and 7 share z and u, rows 3 and 5 share w and v.
    const __m128i z = adds(T07, p), w = subs(T07, p), u = adds(T34, q), v = subs(T34, q);
    y[1] = or1(adds(z, mulhi(u, 13036)));
    y[7] = subs(mulhi(z, 13036), u);
    y[3] = subs(w, adds(v, mulhi(v, -21746)));
    y[5] = adds(adds(w, mulhi(w, -21746)), v);
    // Row pass on the transposed block: y[j] holds element j of every row.
    transpose(y);
    // Folding element j with 7 - j halves the multiplications: sums serve the even outputs,
    // differences the odd ones.
    __m128i a[4], b[4];
    for (int j = 0; j < 4; ++j) {
        a[j] = adds(y[j], y[7 - j]);
        b[j] = subs(y[j], y[7 - j]);
    }
    // Half of 1 << 20, the final divisor. A block of 255s gives a[j] = 32640, a sum of 4 * 32640 *
    // 16384 = 2139095040, and 2040 after rounding and shift, which is 8 * 255; the 32-bit sum is
    // then close to its limit.
    const Sum32 rnd = {_mm_set1_epi32(524288), _mm_set1_epi32(524288)};
    __m128i o[8];
    for (int m = 0; m < 8; ++m) {
        const __m128i* s = m % 2 ? b : a;
        const Sum32 acc = add(add(madd(s[0], s[1], kFwdPairs.p[m][0]), madd(s[2], s[3], kFwdPairs.p[m][1])), rnd);
        o[m] = pack<20>(acc);
    }
    // o[m] holds coefficient m of all eight rows, so it must be turned back before being stored
    // row by row.
    transpose(o);
    for (int i = 0; i < 8; ++i)
        st(out + 8 * i, o[i]);
}

// ---- fixed-point inverse -------------------------------------------------------

template <bool A10>
void inv16Vec(const int16_t* in, __m128i res[8])
{
    // Both forms divide by 1 << 17 in total. A10 takes one more bit in the row pass, which leaves
    // the 16-bit column pass more headroom at the cost of one fraction bit.
    constexpr int kRowShift = A10 ? 12 : 11;
    constexpr int kColShift = A10 ? 5 : 6;
    const int32_t* r = A10 ? kRoundA10 : kRoundStd;
    __m128i X[8];
    for (int i = 0; i < 8; ++i)
        X[i] = ld(in + 8 * i);
    transpose(X);  // X[m] holds coefficient m of every row
    // Lane k carries the term of block row k, matching the order of Sum32.
    const Sum32 rk = {_mm_setr_epi32(r[0], r[1], r[2], r[3]), _mm_setr_epi32(r[4], r[5], r[6], r[7])};
    __m128i R[8];
    for (int j = 0; j < 4; ++j) {
        // The rounding goes into E alone, so that it reaches both E + O and E - O with a positive
        // sign. With DC 2040 and the rest zero, row 0 becomes (2040 * 16384 + 65536) >> 11 =
        // 16352, and the final >> 6 gives 255.
        const Sum32 E = add(add(madd(X[0], X[2], kInvPairs.p[j][0]), madd(X[4], X[6], kInvPairs.p[j][1])), rk);
        const Sum32 O = add(madd(X[1], X[3], kInvPairs.p[j][2]), madd(X[5], X[7], kInvPairs.p[j][3]));
        R[j] = pack<kRowShift>(add(E, O));
        R[7 - j] = pack<kRowShift>(sub(E, O));
    }
    transpose(R);  // R[k] is intermediate row k
    // Both products stand for about 0.668 times the input, split into the input plus a negative
    // part as 0.668 is too large for a signed 16-bit factor.
    const __m128i h3 = adds(R[3], mulhi(R[3], -21746)), h5 = adds(R[5], mulhi(R[5], -21746));
    const __m128i a = subs(mulhi(R[1], 13036), R[7]), b = subs(R[5], h3), c = adds(R[1], mulhi(R[7], 13036)),
                  d = adds(h5, R[3]);
    // f + e and f - e are the odd parts of rows 1 and 2 before their scaling by about 0.7071, done
    // in m1 and m2.
    const __m128i e = subs(a, b), f = subs(c, d), g1 = subs(f, e), g2 = adds(f, e);
    const __m128i s04 = adds(R[0], R[4]), t04 = subs(R[0], R[4]), h = subs(mulhi(R[2], 27146), R[6]),
                  k = adds(R[2], mulhi(R[6], 27146));
    const __m128i w1 = adds(t04, h), w2 = subs(t04, h), o = adds(a, b), q0 = adds(s04, k), q1 = subs(s04, k),
                  rr = adds(c, d);
    const __m128i m1 = adds(g2, mulhi(g2, -19195)), m2 = adds(g1, mulhi(g1, -19195));
    // Rows i and 7 - i share an even part and differ in the sign of the odd part, so four even and
    // four odd values give eight rows.
    const __m128i out[8] = {adds(q0, rr), adds(w1, m1), adds(w2, m2), adds(q1, o),
                            subs(q1, o),  subs(w2, m2), subs(w1, m1), subs(q0, rr)};
    for (int i = 0; i < 8; ++i)
        res[i] = _mm_srai_epi16(out[i], kColShift);
}

template <bool A10>
void inv16(const int16_t* in, int16_t* out, int64_t step = 16)
{
    // step counts bytes; the default 16 is eight packed values. All results sit in registers
    // before the first store, which permits in == out.
    __m128i res[8];
    inv16Vec<A10>(in, res);
    for (int i = 0; i < 8; ++i)
        st(reinterpret_cast<int16_t*>(reinterpret_cast<uint8_t*>(out) + i * step), res[i]);
}

// The inverse of the top-left n x n corner alone: the other coefficients are
// never read and count as zero.
void invCorner(const int16_t* in, int16_t* out, int n)
{
    // The zeroed copy also makes in-place calls work. All 64 outputs are written whatever n is.
    alignas(16) int16_t blk[64] = {};
    for (int v = 0; v < n; ++v)
        for (int u = 0; u < n; ++u)
            blk[8 * v + u] = in[8 * v + u];
    inv16<false>(blk, out);
}

// ---- reduced images -------------------------------------------------------------

// Reduced row tables: c_g[u][j] = 16384 s_g sqrt2 alpha(u) times the mean of
// cos((2x + 1) u pi / 16) over the pixels x of output column j (of n columns).
struct ReducedTables {
    // With two output columns, entries j = 2 and 3 stay zero and are not read.
    int16_t c[4][8][4];  // [g][u][j]
};

constexpr ReducedTables makeReduced(int cols)
{
    ReducedTables t{};
    const int span = 8 / cols;
    for (int g = 0; g < 4; ++g)
        for (int u = 0; u < 8; ++u)
            for (int j = 0; j < cols; ++j) {
                // For two columns, u = 1 and j = 0, the mean of the cosines of 1, 3, 5 and 7 times
                // pi / 16 is 0.6407, which scales to 14846.
                double mean = 0;
                for (int x = span * j; x < span * (j + 1); ++x)
                    mean += std::cos((2 * x + 1) * u * kPi / 16);
                mean /= span;
                const double s = g == 0 ? 1.0 : std::sqrt(2.0) * std::cos(g * kPi / 16);
                const double a = u == 0 ? 1 / std::sqrt(2.0) : 1.0;
                const double v = 16384 * s * std::sqrt(2.0) * a * mean;
                t.c[g][u][j] = int16_t(v < 0 ? -int(-v + 0.5) : int(v + 0.5));
            }
    return t;
}

constexpr ReducedTables kRed2 = makeReduced(2);
constexpr ReducedTables kRed4 = makeReduced(4);
static_assert(kRed2.c[0][1][0] == 14846 && kRed2.c[0][3][0] == -5213 && kRed2.c[0][7][0] == -2953);
static_assert(kRed4.c[0][1][0] == 20995 && kRed4.c[0][2][0] == 15137 && kRed4.c[0][7][0] == -4176);

// These scalars reproduce one lane of the vector helpers: sA and sS saturate like adds and subs,
// mh takes the high half like mulhi.
inline int16_t sat16(int32_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }
inline int16_t sA(int16_t a, int16_t b) { return sat16(int32_t(a) + b); }
inline int16_t sS(int16_t a, int16_t b) { return sat16(int32_t(a) - b); }
inline int16_t mh(int16_t a, int c) { return int16_t((int32_t(a) * c) >> 16); }
// Goes through unsigned because the sums are meant to wrap, and signed overflow is undefined in
// C++.
inline int32_t wadd(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
inline int32_t wsub(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }
inline int32_t wmul(int16_t c, int16_t x) { return int32_t(c) * x; }

// The few multiply-adds per row of the reduced forms are scalar: only 5 or 7
// coefficient rows of 4 or 7 values contribute.
void to2x2(const int16_t* X, int16_t* dst)
{
    // Frequencies 2, 4 and 6 average to zero over each half of the block, in both directions, so
    // their rows and columns are skipped.
    constexpr int rows[5] = {0, 1, 3, 5, 7};
    // Row 0 again holds the final rounding: 67072 >> 12 is 16, which e multiplies by four to 64,
    // half of 1 << 7.
    constexpr int32_t rnd[5] = {67072, 5802, 3408, 910, 746};
    constexpr int us[5] = {0, 1, 3, 5, 7};
    int16_t L[8] = {}, R[8] = {};
    for (int i = 0; i < 5; ++i) {
        const int k = rows[i], g = kGroup[k];
        int32_t even = wmul(kRed2.c[g][0][0], X[8 * k]), odd = 0;
        for (int n = 1; n < 5; ++n)
            odd = wadd(odd, wmul(kRed2.c[g][us[n]][0], X[8 * k + us[n]]));
        // The odd means change sign between the two halves, so one odd sum serves both columns.
        L[k] = sat16(wadd(wadd(even, odd), rnd[i]) >> 12);
        R[k] = sat16(wadd(wsub(even, odd), rnd[i]) >> 12);
    }
    int16_t out[4];
    for (int side = 0; side < 2; ++side) {
        const int16_t* r = side ? R : L;
        const int16_t h3 = sA(r[3], mh(r[3], -21746)), h5 = sA(r[5], mh(r[5], -21746));
        const int16_t p = sA(h5, r[3]), q = sS(r[5], h3);
        const int16_t f1 = sA(r[1], mh(r[7], 13036)), f2 = sS(mh(r[1], 13036), r[7]);
        // w and d together form the odd part summed over four pixel rows: adding d twice after the
        // 0.7071 scaling amounts to sqrt2 * (f1 - p).
        const int16_t w = sA(sA(f2, q), sA(f1, p));
        int16_t d = sS(f1, p);
        d = sA(d, mh(d, -19195));
        const int16_t o = sA(w, sA(d, d));
        // Over four rows the even terms cancel except four times row 0. The shift of 7 is the A10
        // column shift of 5 plus 2 for the mean of four. DC 2040 alone gives 8176, then 32704,
        // then 255.
        const int16_t e = sA(sA(r[0], r[0]), sA(r[0], r[0]));
        out[side] = int16_t(sA(e, o) >> 7);
        out[2 + side] = int16_t(sS(e, o) >> 7);
    }
    // Results are collected locally and copied last; dst receives four packed values in row order
    // and may be X.
    std::memcpy(dst, out, sizeof out);
}

void to4x4(const int16_t* X, int16_t* dst)
{
    // Frequency 4 averages to zero over each pair of pixels, so block row 4 and coefficient 4 drop
    // out; C[c][4] stays zero and unread.
    constexpr int rows[7] = {0, 1, 2, 3, 5, 6, 7};
    // 66560 >> 12 is 16, doubled by e to 32, half of 1 << 6.
    constexpr int32_t rnd[7] = {66560, 5802, 4520, 3408, 910, 1024, 746};
    int16_t C[4][8] = {};  // C[column][k]
    for (int i = 0; i < 7; ++i) {
        const int k = rows[i], g = kGroup[k];
        int32_t E[2], O[2];
        for (int j = 0; j < 2; ++j) {
            E[j] = wadd(wadd(wmul(kRed4.c[g][0][j], X[8 * k]), wmul(kRed4.c[g][2][j], X[8 * k + 2])),
                        wmul(kRed4.c[g][6][j], X[8 * k + 6]));
            O[j] = wadd(wadd(wmul(kRed4.c[g][1][j], X[8 * k + 1]), wmul(kRed4.c[g][3][j], X[8 * k + 3])),
                        wadd(wmul(kRed4.c[g][5][j], X[8 * k + 5]), wmul(kRed4.c[g][7][j], X[8 * k + 7])));
        }
        // Columns 3 and 2 mirror 0 and 1 with the odd sum subtracted, so the tables are read for j
        // = 0 and 1 alone.
        C[0][k] = sat16(wadd(wadd(E[0], rnd[i]), O[0]) >> 12);
        C[1][k] = sat16(wadd(wadd(E[1], rnd[i]), O[1]) >> 12);
        C[2][k] = sat16(wsub(wadd(E[1], rnd[i]), O[1]) >> 12);
        C[3][k] = sat16(wsub(wadd(E[0], rnd[i]), O[0]) >> 12);
    }
    int16_t out[16];
    for (int c = 0; c < 4; ++c) {
        const int16_t* r = C[c];
        const int16_t h3 = sA(r[3], mh(r[3], -21746)), h5 = sA(r[5], mh(r[5], -21746));
        const int16_t p = sA(h5, r[3]), q = sS(r[5], h3);
        const int16_t f1 = sA(r[1], mh(r[7], 13036)), f2 = sS(mh(r[1], 13036), r[7]);
        const int16_t s = sA(f1, p), z1 = sS(f1, p), s2 = sA(f2, q), z2 = sS(f2, q);
        // K is the part of rows 2 and 6 summed over a pair of pixel rows: positive for the outer
        // pairs, negative for the inner ones.
        const int16_t K = sA(sA(r[2], mh(r[6], 27146)), sS(mh(r[2], 27146), r[6]));
        int16_t m = sS(z1, z2);
        m = sA(m, mh(m, -19195));
        const int16_t O2 = sA(s2, m);
        int16_t n = sA(z1, z2);
        n = sA(n, mh(n, -19195));
        const int16_t O1 = sA(n, s);
        // r[0] counts twice because two pixel rows are summed; the shift of 6 is the A10 column
        // shift of 5 plus 1 for their mean.
        const int16_t e = sA(r[0], r[0]), top = sA(e, K), bottom = sS(e, K);
        out[0 + c] = int16_t(sA(top, O1) >> 6);
        out[4 + c] = int16_t(sA(bottom, O2) >> 6);
        out[8 + c] = int16_t(sS(bottom, O2) >> 6);
        out[12 + c] = int16_t(sS(top, O1) >> 6);
    }
    std::memcpy(dst, out, sizeof out);
}

// ---- single precision ------------------------------------------------------------

// The orthonormal one-dimensional DCT-II matrix, C[k][n].
struct FloatMatrix {
    float c[8][8];
};

constexpr FloatMatrix makeFloatMatrix()
{
    FloatMatrix m{};
    for (int k = 0; k < 8; ++k)
        for (int n = 0; n < 8; ++n)
            m.c[k][n] = float((k == 0 ? std::sqrt(1.0 / 8) : 0.5) * std::cos((2 * n + 1) * k * kPi / 16));
    return m;
}

constexpr FloatMatrix kC = makeFloatMatrix();

// out = M * in (Transposed: M^T * in), then out = tmp * M^T (or tmp * M):
// two passes of eight-wide dot products over whole block rows.
template <bool Inverse>
void dctFloatPortable(const float* in, float* out)
{
    // Local results allow in == out.
    float t[8][8], o[8][8];
    // Column pass: t[k][x] = sum_n C[k][n] in[n][x] (forward) or C[n][k] (inverse).
    for (int k = 0; k < 8; ++k) {
        for (int x = 0; x < 8; ++x)
            t[k][x] = (Inverse ? kC.c[0][k] : kC.c[k][0]) * in[x];
        // The n = 0 term is a plain product and the later ones are fused in rising n. The vector
        // version follows the same order; changing either one alone breaks their bit equality.
        for (int n = 1; n < 8; ++n) {
            const float c = Inverse ? kC.c[n][k] : kC.c[k][n];
            for (int x = 0; x < 8; ++x)
                t[k][x] = std::fma(c, in[8 * n + x], t[k][x]);
        }
    }
    // Row pass: o[y][k] = sum_n t[y][n] C[k][n] (forward) or C[n][k] (inverse).
    for (int y = 0; y < 8; ++y) {
        for (int k = 0; k < 8; ++k)
            o[y][k] = t[y][0] * (Inverse ? kC.c[0][k] : kC.c[k][0]);
        for (int n = 1; n < 8; ++n)
            for (int k = 0; k < 8; ++k)
                o[y][k] = std::fma(t[y][n], Inverse ? kC.c[n][k] : kC.c[k][n], o[y][k]);
    }
    std::memcpy(out, o, sizeof o);
}

#if defined(__AVX2__)
// out[k] = M[k][0] in[0] then fused M[k][n] in[n] for n = 1..7, whole rows
// at once; M is C (forward) or its transpose.
template <bool Inverse>
inline void columnPass8(const __m256 in[8], __m256 out[8])
{
    // out must not be in: each output row reads all eight input rows, so an early store would
    // spoil later ones.
    for (int k = 0; k < 8; ++k) {
        __m256 acc = _mm256_mul_ps(_mm256_set1_ps(Inverse ? kC.c[0][k] : kC.c[k][0]), in[0]);
        for (int n = 1; n < 8; ++n)
            acc = _mm256_fmadd_ps(_mm256_set1_ps(Inverse ? kC.c[n][k] : kC.c[k][n]), in[n], acc);
        out[k] = acc;
    }
}

// The row pass of the portable loop is the column pass of the transposed
// block: o[y][k] = t[y][0] M[k][0] + ... gets the same products and fused
// sums in the same order, so the bits are the portable loop's.
template <bool Inverse>
void dctFloat(const float* in, float* out)
{
    __m256 x[8], t[8];
    for (int i = 0; i < 8; ++i)
        x[i] = _mm256_loadu_ps(in + 8 * i);
    // The two passes alternate between x and t for that reason. The second transpose restores row
    // order.
    columnPass8<Inverse>(x, t);
    owniTranspose8x8_32f(t);
    columnPass8<Inverse>(t, x);
    owniTranspose8x8_32f(x);
    for (int i = 0; i < 8; ++i)
        _mm256_storeu_ps(out + 8 * i, x[i]);
}
#else
template <bool Inverse>
void dctFloat(const float* in, float* out)
{
    dctFloatPortable<Inverse>(in, out);
}
#endif

// ---- zigzag ----------------------------------------------------------------------

constexpr int32_t kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// Widened before multiplying, as 7 * step can exceed 32 bits.
inline const uint8_t* rowOf(const uint8_t* p, int32_t step, int y) { return p + int64_t(y) * step; }

}  // namespace

void owniDct8x8_32f(const float* in, float* out, bool inverse)
{
    inverse ? dctFloat<true>(in, out) : dctFloat<false>(in, out);
}

// Runs the scalar loop even in AVX2 builds. Like the function above, it expects valid pointers and
// does no checks.
void owniDct8x8Portable_32f(const float* in, float* out, bool inverse)
{
    inverse ? dctFloatPortable<true>(in, out) : dctFloatPortable<false>(in, out);
}

extern "C" {

// ---- forward ---------------------------------------------------------------------

ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_16s_C1(const int16_t* pSrc, int16_t* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    fwd16(pSrc, pDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_16s_C1I(int16_t* pSrcDst)
{
    if (!pSrcDst)
        return StatusNullPointer;
    fwd16(pSrcDst, pSrcDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (srcStep < 1)
        return StatusBadStep;
    alignas(16) int16_t blk[64];
    // srcStep is in bytes. Copying 16 bytes a row gathers the block and puts no alignment demand
    // on the source rows.
    for (int y = 0; y < 8; ++y)
        std::memcpy(blk + 8 * y, rowOf(reinterpret_cast<const uint8_t*>(pSrc), srcStep, y), 16);
    fwd16(blk, pDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (srcStep < 1)
        return StatusBadStep;
    alignas(16) int16_t blk[64];
    // Samples widen to 0..255 with no level shift.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            blk[8 * y + x] = rowOf(pSrc, srcStep, y)[x];
    fwd16(blk, pDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8FwdLS_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int16_t addVal)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (srcStep < 1)
        return StatusBadStep;
    // pDst doubles as the work block, so it must not overlap the source rows still to be read. The
    // sum wraps modulo 65536: 200 with addVal -128 is 200 + 65408 = 65608, stored as 72.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pDst[8 * y + x] = int16_t(uint16_t(rowOf(pSrc, srcStep, y)[x] + uint16_t(addVal)));
    fwd16(pDst, pDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_32f_C1(const float* pSrc, float* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    dctFloat<false>(pSrc, pDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_32f_C1I(float* pSrcDst)
{
    if (!pSrcDst)
        return StatusNullPointer;
    dctFloat<false>(pSrcDst, pSrcDst);
    return StatusOk;
}

// ---- inverse ---------------------------------------------------------------------

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_16s_C1(const int16_t* pSrc, int16_t* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    inv16<false>(pSrc, pDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_16s_C1I(int16_t* pSrcDst)
{
    if (!pSrcDst)
        return StatusNullPointer;
    inv16<false>(pSrcDst, pSrcDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_16s_C1R(const int16_t* pSrc, int16_t* pDst, int32_t dstStep)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (dstStep < 1)
        return StatusBadStep;
    inv16<false>(pSrc, pDst, dstStep);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int32_t dstStep)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (dstStep < 1)
        return StatusBadStep;
    __m128i r[8];
    inv16Vec<false>(pSrc, r);
    // The pack clamps to 0..255, and the low half store writes just eight bytes, leaving the gap
    // between rows untouched.
    for (int y = 0; y < 8; ++y)
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pDst + int64_t(y) * dstStep), _mm_packus_epi16(r[y], r[y]));
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8InvLSClip_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int32_t dstStep, int16_t addVal, uint8_t clipDown, uint8_t clipUp)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (dstStep < 1)
        return StatusBadStep;
    __m128i r[8];
    inv16Vec<false>(pSrc, r);
    // The pack below already limits values to 0..255, so the full range needs no further clipping.
    const bool clip = !(clipDown == 0 && clipUp == 255);
    const __m128i lo = _mm_set1_epi8(char(clipDown)), hi = _mm_set1_epi8(char(clipUp));
    for (int y = 0; y < 8; ++y) {
        // This addition wraps, unlike the pack. After the shift by 6 the values lie in -512..511,
        // so addVal within 32256 of zero cannot overflow.
        __m128i t = _mm_packus_epi16(_mm_add_epi16(r[y], _mm_set1_epi16(addVal)), _mm_setzero_si128());
        // The upper bound is applied last and wins if clipDown exceeds clipUp.
        if (clip)
            t = _mm_min_epu8(_mm_max_epu8(t, lo), hi);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pDst + int64_t(y) * dstStep), t);
    }
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_A10_16s_C1(const int16_t* pSrc, int16_t* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    inv16<true>(pSrc, pDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_A10_16s_C1I(int16_t* pSrcDst)
{
    if (!pSrcDst)
        return StatusNullPointer;
    inv16<true>(pSrcDst, pSrcDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_2x2_16s_C1(const int16_t* pSrc, int16_t* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    // Reads four coefficients but writes a full 8x8 block, unlike the To2x2 form, which writes
    // four values.
    invCorner(pSrc, pDst, 2);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_2x2_16s_C1I(int16_t* pSrcDst)
{
    if (!pSrcDst)
        return StatusNullPointer;
    invCorner(pSrcDst, pSrcDst, 2);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_4x4_16s_C1(const int16_t* pSrc, int16_t* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    invCorner(pSrc, pDst, 4);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_4x4_16s_C1I(int16_t* pSrcDst)
{
    if (!pSrcDst)
        return StatusNullPointer;
    invCorner(pSrcDst, pSrcDst, 4);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8To2x2Inv_16s_C1(const int16_t* pSrc, int16_t* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    to2x2(pSrc, pDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8To2x2Inv_16s_C1I(int16_t* pSrcDst)
{
    if (!pSrcDst)
        return StatusNullPointer;
    // Overwrites the first four values; the other 60 keep their coefficients.
    to2x2(pSrcDst, pSrcDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8To4x4Inv_16s_C1(const int16_t* pSrc, int16_t* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    to4x4(pSrc, pDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8To4x4Inv_16s_C1I(int16_t* pSrcDst)
{
    if (!pSrcDst)
        return StatusNullPointer;
    // Overwrites the first 16 values as a packed 4x4 image; the other 48 keep their coefficients.
    to4x4(pSrcDst, pSrcDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_32f_C1(const float* pSrc, float* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    dctFloat<true>(pSrc, pDst);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDCT8x8Inv_32f_C1I(float* pSrcDst)
{
    if (!pSrcDst)
        return StatusNullPointer;
    dctFloat<true>(pSrcDst, pSrcDst);
    return StatusOk;
}

// ---- zigzag ----------------------------------------------------------------------

ZYLIMAGE_API StatusCode zyliZigzagFwd8x8_16s_C1(const int16_t* pSrc, int16_t* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    // Reading from a copy lets pSrc and pDst be the same array, here and in the inverse.
    int16_t blk[64];
    std::memcpy(blk, pSrc, sizeof blk);
    // Output 2 comes from position 8, the first value of the second row.
    for (int i = 0; i < 64; ++i)
        pDst[i] = blk[kZigzag[i]];
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliZigzagInv8x8_16s_C1(const int16_t* pSrc, int16_t* pDst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    int16_t blk[64];
    std::memcpy(blk, pSrc, sizeof blk);
    // Swaps the index to the other side: input 2 returns to position 8. The table is a
    // permutation, so all 64 positions are filled.
    for (int i = 0; i < 64; ++i)
        pDst[kZigzag[i]] = blk[i];
    return StatusOk;
}

}  // extern "C"
