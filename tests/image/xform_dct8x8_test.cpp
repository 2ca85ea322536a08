// 8x8 block cosine transforms: the fixed-point forms bit for bit against a
// plain scalar transcription of their integer arithmetic (random blocks in
// the designed range and over the whole 16-bit range, where saturation and
// wrap decide), worked values, IEEE 1180-style accuracy of the inverse, the
// single-precision forms against a double-precision DCT, zigzag order and
// the argument checks.
#include "zylimage.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>

using namespace zyltest;

namespace {

using Blk = std::array<int16_t, 64>;

// Clamps to the 16-bit range, so 40000 becomes 32767. The sum and difference helpers below widen
// to 32 bits first, which lets the clamp see the true result.
int16_t sat(int32_t v) { return int16_t(std::clamp(v, -32768, 32767)); }
int16_t sadd(int16_t a, int16_t b) { return sat(int32_t(a) + b); }
int16_t ssub(int16_t a, int16_t b) { return sat(int32_t(a) - b); }
// Bits shifted out are lost without saturation: 4096 shifted by 3 gives -32768. The detour through
// unsigned types keeps the shift of a negative value defined.
int16_t shl(int16_t a, int n) { return int16_t(uint16_t(uint32_t(uint16_t(a)) << n)); }
// Keeps the high half of the 32-bit product, which multiplies by c / 65536 and rounds toward minus
// infinity. With a = -1 and c = 23170 the result is -1, not 0.
int16_t mulhi(int16_t a, int c) { return int16_t((int32_t(a) * c) >> 16); }
// Forces the lowest bit on, so 4 becomes 5 and 5 stays 5. The bias is part of the arithmetic being
// matched; dropping it would break the bit-for-bit comparison.
int16_t o1(int16_t a) { return int16_t(a | 1); }
// Reduces a 64-bit sum modulo 2^32, so 2^31 turns into -2^31. Summing in 64 bits first avoids
// signed overflow, which C++ leaves undefined.
int32_t wrap(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }

// Maps a row to its coefficient table. Rows 1 and 7, 2 and 6, 3 and 5, and 0 and 4 share one,
// because the column pass leaves these pairs with the same scale factor.
const int kG[8] = {0, 1, 2, 3, 0, 3, 2, 1};

// Row coefficient for table g, frequency m and sample j, scaled by 16384 and rounded. tab(0, 0, j)
// is 16384 and tab(0, 1, 0) is 22725. Callers pass j from 0 to 3, since the cosine at 7 - j is the
// same for even m and negated for odd m.
int tab(int g, int m, int j)
{
    const double s = g == 0 ? 1.0 : std::sqrt(2.0) * std::cos(g * M_PI / 16);
    const double a = m == 0 ? 1 / std::sqrt(2.0) : 1.0;
    return int(std::lround(16384 * s * std::sqrt(2.0) * a * std::cos((2 * j + 1) * m * M_PI / 16)));
}

// Columns go first in saturating 16-bit steps, then rows in wrapping 32-bit sums. The order
// matters, because each pass rounds and overflows in its own way and swapping them would change
// the low bits.
Blk refFwd(const Blk& x)
{
    Blk t{};
    for (int c = 0; c < 8; ++c) {
        auto X = [&](int r) { return x[size_t(8 * r + c)]; };
        const int16_t s07 = sadd(X(0), X(7)), s16 = sadd(X(1), X(6)), s25 = sadd(X(2), X(5)), s34 = sadd(X(3), X(4));
        const int16_t t07 = ssub(X(0), X(7)), t16 = ssub(X(1), X(6)), t25 = ssub(X(2), X(5)), t34 = ssub(X(3), X(4));
        // T16 and T25 get one bit more than the others because they are next multiplied by 23170 /
        // 65536, about 0.354. Together, 16 * 0.354 equals 8 * 0.707, which brings them to the
        // scale of T07 and T34.
        const int16_t S07 = shl(s07, 3), S16 = shl(s16, 3), S25 = shl(s25, 3), S34 = shl(s34, 3), T07 = shl(t07, 3),
                      T34 = shl(t34, 3), T16 = shl(t16, 4), T25 = shl(t25, 4);
        // A column of zeros still gives p = 1 through o1, so some rows of t hold 1 or -1 for a
        // flat block. The rounding at the end of the row pass brings these back to 0.
        const int16_t p = o1(mulhi(sadd(T16, T25), 23170)), q = mulhi(ssub(T16, T25), 23170);
        const int16_t e0 = sadd(S07, S34), e1 = sadd(S16, S25), e2 = ssub(S07, S34), e3 = ssub(S16, S25);
        int16_t y[8];
        // The even outputs come from the sums and the odd ones from the differences. A flat column
        // of value c gives e0 = e1 = 32c and y[0] = 64c.
        y[0] = sadd(e0, e1);
        y[4] = ssub(e0, e1);
        y[2] = o1(sadd(e2, mulhi(e3, 27146)));
        y[6] = o1(ssub(mulhi(e2, 27146), e3));
        const int16_t z = sadd(T07, p), w = ssub(T07, p), u = sadd(T34, q), v = ssub(T34, q);
        y[1] = o1(sadd(z, mulhi(u, 13036)));
        y[7] = ssub(mulhi(z, 13036), u);
        // The factor 43790 / 65536, about 0.668, is too large for a signed 16-bit multiplier. It
        // is formed as the value plus its product with 43790 - 65536 = -21746.
        y[3] = ssub(w, sadd(v, mulhi(v, -21746)));
        y[5] = sadd(sadd(w, mulhi(w, -21746)), v);
        for (int r = 0; r < 8; ++r)
            t[size_t(8 * r + c)] = y[r];
    }
    Blk out{};
    for (int k = 0; k < 8; ++k) {
        // Folding the row about its middle leaves four products per output: even frequencies use
        // the sums in a, odd ones the differences in b. The folding saturates, which matters for
        // large inputs.
        int16_t a[4], b[4];
        for (int j = 0; j < 4; ++j) {
            a[j] = sadd(t[size_t(8 * k + j)], t[size_t(8 * k + 7 - j)]);
            b[j] = ssub(t[size_t(8 * k + j)], t[size_t(8 * k + 7 - j)]);
        }
        for (int m = 0; m < 8; ++m) {
            int32_t acc = 0;
            for (int j = 0; j < 4; ++j)
                acc = wrap(int64_t(acc) + int64_t(tab(kG[k], m, j)) * (m % 2 ? b[j] : a[j]));
            // Adding 2^19 before the shift by 20 rounds to nearest, with halves going up. The sum
            // wraps before the shift and saturation comes last, so an overflow flips the sign
            // instead of clamping.
            out[size_t(8 * k + m)] = sat(wrap(int64_t(acc) + 524288) >> 20);
        }
    }
    return out;
}

// Rows go first here and columns second, the reverse of refFwd. With a10 set, the intermediate
// keeps one bit less, which doubles the range it can hold before it saturates.
Blk refInv(const Blk& X, bool a10)
{
    // Rounding constants, one per row. Row 0 also carries the rounding of the final column shift:
    // 65536 >> 11 is 32, half of 2^6, and in the a10 form 65536 >> 12 is 16, half of 2^5. The
    // other a10 entries are doubled to match the extra bit of row shift.
    const int32_t rs[8] = {65536, 2901, 2260, 1704, 1024, 455, 512, 373};
    const int32_t ra[8] = {65536, 5802, 4520, 3408, 2048, 910, 1024, 746};
    // The two shifts add up to 17 in both forms, so they agree in scale and differ only in where
    // precision and headroom go.
    const int rowShift = a10 ? 12 : 11, colShift = a10 ? 5 : 6;
    Blk t{};
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 4; ++j) {
            // Even and odd frequencies are summed apart because sample j is E + O and its mirror 7
            // - j is E - O. The rounding constant joins E so that it enters both with the same
            // sign.
            int32_t E = 0, O = 0;
            for (int m = 0; m < 8; m += 2)
                E = wrap(int64_t(E) + int64_t(tab(kG[k], m, j)) * X[size_t(8 * k + m)]);
            for (int m = 1; m < 8; m += 2)
                O = wrap(int64_t(O) + int64_t(tab(kG[k], m, j)) * X[size_t(8 * k + m)]);
            const int32_t er = wrap(int64_t(E) + (a10 ? ra[k] : rs[k]));
            t[size_t(8 * k + j)] = sat(wrap(int64_t(er) + O) >> rowShift);
            t[size_t(8 * k + 7 - j)] = sat(wrap(int64_t(er) - O) >> rowShift);
        }
    Blk out{};
    for (int c = 0; c < 8; ++c) {
        auto R = [&](int r) { return t[size_t(8 * r + c)]; };
        // Rows 3 and 5 are scaled by 43790 / 65536 with the same value-plus-product form as in the
        // forward transform.
        const int16_t h3 = sadd(R(3), mulhi(R(3), -21746)), h5 = sadd(R(5), mulhi(R(5), -21746));
        const int16_t a = ssub(mulhi(R(1), 13036), R(7)), b = ssub(R(5), h3), cc = sadd(R(1), mulhi(R(7), 13036)),
                      d = sadd(h5, R(3));
        const int16_t e = ssub(a, b), f = ssub(cc, d), g1 = ssub(f, e), g2 = sadd(f, e);
        const int16_t s04 = sadd(R(0), R(4)), t04 = ssub(R(0), R(4)), h = ssub(mulhi(R(2), 27146), R(6)),
                      k = sadd(R(2), mulhi(R(6), 27146));
        const int16_t w1 = sadd(t04, h), w2 = ssub(t04, h), o = sadd(a, b), q0 = sadd(s04, k), q1 = ssub(s04, k),
                      r = sadd(cc, d);
        // In the same manner this scales by (65536 - 19195) / 65536, about 0.707.
        const int16_t m1 = sadd(g2, mulhi(g2, -19195)), m2 = sadd(g1, mulhi(g1, -19195));
        // Outputs y and 7 - y are the sum and difference of the same two terms. These sums
        // saturate, and the shift that follows adds no rounding of its own since row 0 already
        // brought it in.
        const int16_t res[8] = {sadd(q0, r), sadd(w1, m1), sadd(w2, m2), sadd(q1, o),
                                ssub(q1, o), ssub(w2, m2), ssub(w1, m1), ssub(q0, r)};
        for (int y = 0; y < 8; ++y)
            out[size_t(8 * y + c)] = int16_t(res[y] >> colShift);
    }
    return out;
}

// Exact orthonormal transforms in double precision.
std::array<double, 64> exactDct(const std::array<double, 64>& x, bool inverse)
{
    // Entry of the orthonormal DCT matrix for frequency k and position n. The inverse of such a
    // matrix is its transpose, which is why the loops below merely swap the two arguments.
    auto C = [](int k, int n) { return (k == 0 ? std::sqrt(0.125) : 0.5) * std::cos((2 * n + 1) * k * M_PI / 16); };
    std::array<double, 64> t{}, o{};
    // The first pass combines the rows of each column and the second works along each row. In
    // double precision the order has no bearing on the tests.
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b) {
            double s = 0;
            for (int n = 0; n < 8; ++n)
                s += (inverse ? C(n, a) : C(a, n)) * x[size_t(8 * n + b)];
            t[size_t(8 * a + b)] = s;
        }
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b) {
            double s = 0;
            for (int n = 0; n < 8; ++n)
                s += (inverse ? C(n, b) : C(b, n)) * t[size_t(8 * a + n)];
            o[size_t(8 * a + b)] = s;
        }
    return o;
}

// Both bounds are inclusive, so -32768 and 32767 together cover every 16-bit value.
Blk randomBlock(int lo, int hi)
{
    std::uniform_int_distribution<int> d(lo, hi);
    Blk b;
    for (auto& v : b)
        v = int16_t(d(rng()));
    return b;
}

} // namespace

// Every fixed-point forward form against the reference, in and out of the
// designed range, and with steps and in place.
TEST(ImageDct8x8, FixedForwardMatchesItsArithmetic)
{
    for (int it = 0; it < 3000; ++it) {
        // Two blocks in three stay in the designed pixel range, and the third spans all 16-bit
        // values to reach the saturating and wrapping steps.
        const bool wide = it % 3 == 2;
        const Blk x = wide ? randomBlock(-32768, 32767) : randomBlock(-256, 255);
        const Blk want = refFwd(x);
        Blk got{}, io = x;
        ASSERT_EQ(zyliDCT8x8Fwd_16s_C1(x.data(), got.data()), StatusOk);
        ASSERT_EQ(got, want) << "block " << it;
        ASSERT_EQ(zyliDCT8x8Fwd_16s_C1I(io.data()), StatusOk);
        ASSERT_EQ(io, want);
        // Rows are 13 samples wide, so the step is 26 bytes, and the 0x7777 filler between them
        // would spoil the result if the step were ignored.
        std::vector<int16_t> img(8 * 13, 0x7777);
        for (int y = 0; y < 8; ++y)
            std::memcpy(&img[size_t(13 * y)], &x[size_t(8 * y)], 16);
        ASSERT_EQ(zyliDCT8x8Fwd_16s_C1R(img.data(), 26, got.data()), StatusOk);
        ASSERT_EQ(got, want);
    }
    for (int it = 0; it < 500; ++it) {
        const Blk x = randomBlock(0, 255);
        std::vector<uint8_t> img(8 * 11);
        for (int y = 0; y < 8; ++y)
            for (int c = 0; c < 8; ++c)
                img[size_t(11 * y + c)] = uint8_t(x[size_t(8 * y + c)]);
        Blk got{}, shifted = x;
        ASSERT_EQ(zyliDCT8x8Fwd_8u16s_C1R(img.data(), 11, got.data()), StatusOk);
        ASSERT_EQ(got, refFwd(x));
        // Odd rounds use the customary shift of -128. Even rounds go up to 498 * 37 = 18426, far
        // enough beyond the designed range to make the sums inside the transform saturate.
        const int16_t add = int16_t(it % 2 ? -128 : it * 37);
        for (auto& v : shifted)
            v = int16_t(uint16_t(v + add));
        ASSERT_EQ(zyliDCT8x8FwdLS_8u16s_C1R(img.data(), 11, got.data(), add), StatusOk);
        ASSERT_EQ(got, refFwd(shifted)) << add;
    }
}

TEST(ImageDct8x8, FixedForwardWorkedValues)
{
    Blk x, y;
    // A flat block of value c must give exactly 8c. For c = 3 the column pass yields 192, the fold
    // 384, the row sum 4 * 384 * 16384 = 25165824, and the rounding shift by 20 leaves 24.
    for (int c : {-256, -1, 0, 3, 255}) {
        x.fill(int16_t(c));
        ASSERT_EQ(zyliDCT8x8Fwd_16s_C1(x.data(), y.data()), StatusOk);
        EXPECT_EQ(y[0], 8 * c);
        for (int i = 1; i < 64; ++i)
            EXPECT_EQ(y[size_t(i)], 0) << c << " at " << i;
    }
    // The ramp 0 to 63 has mean 31.5, so the first coefficient is 8 * 31.5 = 252. It climbs eight
    // times faster down than across, which is why y[8] is about eight times y[1].
    for (int i = 0; i < 64; ++i)
        x[size_t(i)] = int16_t(i);
    ASSERT_EQ(zyliDCT8x8Fwd_16s_C1(x.data(), y.data()), StatusOk);
    EXPECT_EQ(y[0], 252);
    EXPECT_EQ(y[1], -18);
    EXPECT_EQ(y[8], -146);
    // One past the usable range on purpose: the fold saturates at 32767, the row sum 2147418112
    // plus 524288 passes 2^31 and wraps, and the shift leaves -2048 instead of a large positive
    // value.
    x.fill(511);
    ASSERT_EQ(zyliDCT8x8Fwd_16s_C1(x.data(), y.data()), StatusOk);
    EXPECT_EQ(y[0], -2048);
}

// Every fixed-point inverse form against the reference; the 8-bit forms
// saturate (and level-shift, clip) the standard result; the corner forms
// read only their corner.
TEST(ImageDct8x8, FixedInverseMatchesItsArithmetic)
{
    for (int it = 0; it < 3000; ++it) {
        const bool wide = it % 3 == 2;
        // The forward reference supplies coefficients that real pixel blocks can produce; the wide
        // blocks again aim at overflow.
        Blk X = wide ? randomBlock(-32768, 32767) : refFwd(randomBlock(-256, 255));
        const Blk want = refInv(X, false), wantA = refInv(X, true);
        Blk got{}, io = X;
        ASSERT_EQ(zyliDCT8x8Inv_16s_C1(X.data(), got.data()), StatusOk);
        ASSERT_EQ(got, want) << "block " << it;
        ASSERT_EQ(zyliDCT8x8Inv_16s_C1I(io.data()), StatusOk);
        ASSERT_EQ(io, want);
        ASSERT_EQ(zyliDCT8x8Inv_A10_16s_C1(X.data(), got.data()), StatusOk);
        ASSERT_EQ(got, wantA);
        io = X;
        ASSERT_EQ(zyliDCT8x8Inv_A10_16s_C1I(io.data()), StatusOk);
        ASSERT_EQ(io, wantA);

        // Nine samples per row leave one spare column, which must still hold 0x5555 after the
        // call.
        std::vector<int16_t> img(8 * 9, 0x5555);
        ASSERT_EQ(zyliDCT8x8Inv_16s_C1R(X.data(), img.data(), 18), StatusOk);
        for (int y = 0; y < 8; ++y) {
            for (int c = 0; c < 8; ++c)
                ASSERT_EQ(img[size_t(9 * y + c)], want[size_t(8 * y + c)]);
            ASSERT_EQ(img[size_t(9 * y + 8)], 0x5555);
        }
        std::vector<uint8_t> px(8 * 10, 0xA5);
        ASSERT_EQ(zyliDCT8x8Inv_16s8u_C1R(X.data(), px.data(), 10), StatusOk);
        for (int y = 0; y < 8; ++y)
            for (int c = 0; c < 8; ++c)
                ASSERT_EQ(px[size_t(10 * y + c)], std::clamp<int>(want[size_t(8 * y + c)], 0, 255));
        // The offset is 128 in every fourth round and otherwise ranges widely over 16 bits, so the
        // wrap of the addition gets exercised.
        const int16_t add = int16_t(it % 4 == 0 ? 128 : (it * 977) % 65536 - 32768);
        // The limits are independent, so lo may exceed hi; the expected value below fixes what
        // happens then.
        const uint8_t lo = uint8_t(it % 5 == 0 ? 0 : it * 7), hi = uint8_t(it % 5 == 0 ? 255 : it * 13);
        ASSERT_EQ(zyliDCT8x8InvLSClip_16s8u_C1R(X.data(), px.data(), 10, add, lo, hi), StatusOk);
        for (int y = 0; y < 8; ++y)
            for (int c = 0; c < 8; ++c) {
                // The order is add with wrap, clamp to 0..255, then clip. A result of 1 with
                // offset 32767 wraps to -32768 and so ends as 0, not 255.
                int t = std::clamp<int>(int16_t(uint16_t(want[size_t(8 * y + c)] + add)), 0, 255);
                // The upper limit is applied last and therefore wins when lo is greater than hi.
                if (!(lo == 0 && hi == 255))
                    t = std::min<int>(std::max<int>(t, lo), hi);
                ASSERT_EQ(px[size_t(10 * y + c)], t) << add << " " << int(lo) << " " << int(hi);
            }
        for (int n : {2, 4}) {
            // The expected result treats coefficients outside the n x n corner as zero, while the
            // call receives the full block X. A match shows that the rest of the block has no
            // influence.
            Blk corner{};
            for (int v = 0; v < n; ++v)
                for (int u = 0; u < n; ++u)
                    corner[size_t(8 * v + u)] = X[size_t(8 * v + u)];
            const Blk wc = refInv(corner, false);
            io = X;
            ASSERT_EQ((n == 2 ? zyliDCT8x8Inv_2x2_16s_C1 : zyliDCT8x8Inv_4x4_16s_C1)(X.data(), got.data()), StatusOk);
            ASSERT_EQ(got, wc);
            ASSERT_EQ((n == 2 ? zyliDCT8x8Inv_2x2_16s_C1I : zyliDCT8x8Inv_4x4_16s_C1I)(io.data()), StatusOk);
            ASSERT_EQ(io, wc);
        }
    }
}

TEST(ImageDct8x8, FixedInverseWorkedValues)
{
    struct Case {
        int16_t dc;
        int16_t std, a10;
    };
    // For 8184 the standard row pass gives 65504, which saturates to 32767, and 32767 >> 6 is 511.
    // The A10 form gives 32752, which fits, and 32752 >> 5 is 1023. At 800 neither form saturates
    // and both return 100.
    for (Case c : {Case{800, 100, 100}, Case{8184, 511, 1023}, Case{-8192, -512, -1024}}) {
        Blk X{}, y{};
        X[0] = c.dc;
        ASSERT_EQ(zyliDCT8x8Inv_16s_C1(X.data(), y.data()), StatusOk);
        for (int16_t v : y)
            EXPECT_EQ(v, c.std) << c.dc;
        ASSERT_EQ(zyliDCT8x8Inv_A10_16s_C1(X.data(), y.data()), StatusOk);
        for (int16_t v : y)
            EXPECT_EQ(v, c.a10) << c.dc;
    }
    Blk X{};
    std::vector<uint8_t> px(64);
    X[0] = 800;
    // The limits are crossed: 100 is raised to the lower limit 200 and then cut to the upper limit
    // 100.
    ASSERT_EQ(zyliDCT8x8InvLSClip_16s8u_C1R(X.data(), px.data(), 8, 0, 200, 100), StatusOk);
    for (uint8_t v : px)
        EXPECT_EQ(v, 100);
}

// IEEE 1180-style measures on random blocks: coefficients of the exact
// transform rounded to integers, the fixed-point inverse against the exact
// inverse rounded to integers: peak error 1, per-pixel and overall mean
// square and mean errors within the usual bounds. Forward then inverse
// returns every pixel within 1 of where it started, except in rare blocks
// (about 1 in 180,000) where the fixed-point forward transform rounds two
// or more coefficients away from their nearest integers and one pixel comes
// back 2 away.
TEST(ImageDct8x8, FixedInverseAccuracy)
{
    struct Range {
        int lo, hi;
    };
    // Small, normal and slightly oversized pixel ranges; the last one skips the round trip further
    // down.
    for (Range r : {Range{-256, 255}, Range{-5, 5}, Range{-300, 300}}) {
        const int n = 10000;
        // Squared and signed errors are kept per pixel position, so a bias at one position cannot
        // hide in the average of the block.
        std::array<double, 64> se{}, me{};
        int peak = 0, roundTripOff2 = 0;
        for (int it = 0; it < n; ++it) {
            std::array<double, 64> x{};
            const Blk px = randomBlock(r.lo, r.hi);
            for (int i = 0; i < 64; ++i)
                x[size_t(i)] = px[size_t(i)];
            const auto F = exactDct(x, false);
            Blk X;
            std::array<double, 64> Fi{};
            for (int i = 0; i < 64; ++i) {
                // Coefficients are limited to 12 bits and, further down, both results to 9 bits,
                // so that the comparison covers rounding and not range.
                X[size_t(i)] = int16_t(std::clamp<long>(std::lround(F[size_t(i)]), -2048, 2047));
                Fi[size_t(i)] = X[size_t(i)];
            }
            // The exact inverse starts from the rounded coefficients in Fi, not from F, so the
            // rounding of the coefficients is not charged to the fixed-point inverse.
            const auto ref = exactDct(Fi, true);
            Blk got;
            ASSERT_EQ(zyliDCT8x8Inv_16s_C1(X.data(), got.data()), StatusOk);
            for (int i = 0; i < 64; ++i) {
                const int want = int(std::clamp<long>(std::lround(ref[size_t(i)]), -256, 255));
                const int e = std::clamp<int>(got[size_t(i)], -256, 255) - want;
                peak = std::max(peak, std::abs(e));
                se[size_t(i)] += e * e;
                me[size_t(i)] += e;
            }
            if (r.hi > 255)
                continue;  // the round trip is designed for pixels in [-256, 255]
            Blk coef, back;
            ASSERT_EQ(zyliDCT8x8Fwd_16s_C1(px.data(), coef.data()), StatusOk);
            ASSERT_EQ(zyliDCT8x8Inv_16s_C1(coef.data(), back.data()), StatusOk);
            int off = 0;
            for (int i = 0; i < 64; ++i)
                off = std::max(off, std::abs(back[size_t(i)] - px[size_t(i)]));
            ASSERT_LE(off, 2) << "round trip";
            // Counts blocks, not pixels: a block whose worst pixel is 2 away adds one, and at most
            // 2 of the 10000 blocks may do so.
            roundTripOff2 += off == 2;
        }
        double tse = 0, tme = 0;
        for (int i = 0; i < 64; ++i) {
            EXPECT_LE(se[size_t(i)] / n, 0.06) << "pixel " << i << " range " << r.lo;
            EXPECT_LE(std::abs(me[size_t(i)]) / n, 0.015) << "pixel " << i << " range " << r.lo;
            tse += se[size_t(i)];
            // Signed errors of opposite sign cancel here, so the overall limit of 0.0015 catches a
            // common bias and can be ten times tighter than the per-pixel one.
            tme += me[size_t(i)];
        }
        EXPECT_LE(peak, 1) << r.lo;
        EXPECT_LE(roundTripOff2, 2) << r.lo;
        EXPECT_LE(tse / (64.0 * n), 0.02) << r.lo;
        EXPECT_LE(std::abs(tme) / (64.0 * n), 0.0015) << r.lo;
    }
}

// Single precision: against the exact double transform within float
// rounding, in place equals out of place, and the inverse undoes the forward.
TEST(ImageDct8x8, FloatMatchesExactTransform)
{
    for (int it = 0; it < 500; ++it) {
        // Values of two very different magnitudes alternate, and because the error is relative,
        // one bound fits both. The same numbers serve as pixels for the forward and as
        // coefficients for the inverse transform.
        const auto v = randomVector<float>(64, it % 2 ? 1.0 : 300.0);
        std::array<double, 64> x{};
        for (int i = 0; i < 64; ++i)
            x[size_t(i)] = v[size_t(i)];
        for (bool inv : {false, true}) {
            const auto want = exactDct(x, inv);
            std::array<float, 64> got{}, io{};
            std::memcpy(io.data(), v.data(), 256);
            ASSERT_EQ((inv ? zyliDCT8x8Inv_32f_C1 : zyliDCT8x8Fwd_32f_C1)(v.data(), got.data()), StatusOk);
            ASSERT_EQ((inv ? zyliDCT8x8Inv_32f_C1I : zyliDCT8x8Fwd_32f_C1I)(io.data()), StatusOk);
            double num = 0, den = 0;
            for (int i = 0; i < 64; ++i) {
                num += (got[size_t(i)] - want[size_t(i)]) * (got[size_t(i)] - want[size_t(i)]);
                den += want[size_t(i)] * want[size_t(i)];
            }
            EXPECT_LE(std::sqrt(num / den), 8 * std::numeric_limits<float>::epsilon());
            // The 256 bytes are the 64 floats, so in-place and out-of-place results must agree to
            // the last bit.
            EXPECT_EQ(std::memcmp(got.data(), io.data(), 256), 0);
        }
    }
    std::array<float, 64> ones, y;
    ones.fill(1.0f);
    ASSERT_EQ(zyliDCT8x8Fwd_32f_C1(ones.data(), y.data()), StatusOk);
    EXPECT_NEAR(y[0], 8.0f, 1e-5f);
    for (int i = 1; i < 64; ++i)
        EXPECT_NEAR(y[size_t(i)], 0.0f, 1e-6f);
}

TEST(ImageDct8x8, Zigzag)
{
    // Entry i is the row-major index of the coefficient at zigzag position i, so position 2 takes
    // index 8, the first value of the second row.
    const int z[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
                       41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
                       30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    Blk nat, zz, back;
    // With each value equal to its own index, the output of the forward reordering is the
    // permutation itself and can be compared directly with z.
    for (int i = 0; i < 64; ++i)
        nat[size_t(i)] = int16_t(i);
    ASSERT_EQ(zyliZigzagFwd8x8_16s_C1(nat.data(), zz.data()), StatusOk);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(zz[size_t(i)], z[i]);
    const Blk r = randomBlock(-32768, 32767);
    ASSERT_EQ(zyliZigzagFwd8x8_16s_C1(r.data(), zz.data()), StatusOk);
    ASSERT_EQ(zyliZigzagInv8x8_16s_C1(zz.data(), back.data()), StatusOk);
    EXPECT_EQ(back, r);
}

TEST(ImageDct8x8, ArgumentChecks)
{
    Blk a{}, b{};
    // The value 7 marks the shared output block; the comparison at the end shows that none of the
    // rejected calls wrote to it.
    b.fill(7);
    const Blk before = b;
    std::array<uint8_t, 64> p{};
    float f[64] = {};
    EXPECT_EQ(zyliDCT8x8Fwd_16s_C1(nullptr, b.data()), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Fwd_16s_C1(a.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Fwd_16s_C1I(nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Fwd_16s_C1R(a.data(), 0, b.data()), StatusBadStep);
    EXPECT_EQ(zyliDCT8x8Fwd_16s_C1R(a.data(), 16, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Fwd_8u16s_C1R(p.data(), -1, b.data()), StatusBadStep);
    // A null source together with step 0 must report the pointer, so pointers are tested before
    // the step. The strided inverse below has the same pairing.
    EXPECT_EQ(zyliDCT8x8Fwd_8u16s_C1R(nullptr, 0, b.data()), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8FwdLS_8u16s_C1R(p.data(), 0, b.data(), -128), StatusBadStep);
    EXPECT_EQ(zyliDCT8x8Fwd_32f_C1(nullptr, f), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Fwd_32f_C1I(nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Inv_16s_C1(a.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Inv_16s_C1R(a.data(), b.data(), 0), StatusBadStep);
    EXPECT_EQ(zyliDCT8x8Inv_16s_C1R(nullptr, b.data(), 0), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Inv_16s8u_C1R(a.data(), p.data(), 0), StatusBadStep);
    EXPECT_EQ(zyliDCT8x8InvLSClip_16s8u_C1R(a.data(), p.data(), -8, 128, 0, 255), StatusBadStep);
    EXPECT_EQ(zyliDCT8x8InvLSClip_16s8u_C1R(a.data(), nullptr, 8, 128, 0, 255), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Inv_A10_16s_C1(nullptr, b.data()), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Inv_A10_16s_C1I(nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Inv_2x2_16s_C1(nullptr, b.data()), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Inv_2x2_16s_C1I(nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Inv_4x4_16s_C1(a.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Inv_4x4_16s_C1I(nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8To2x2Inv_16s_C1(nullptr, b.data()), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8To2x2Inv_16s_C1I(nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8To4x4Inv_16s_C1(a.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8To4x4Inv_16s_C1I(nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Inv_32f_C1(f, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDCT8x8Inv_32f_C1I(nullptr), StatusNullPointer);
    EXPECT_EQ(zyliZigzagFwd8x8_16s_C1(nullptr, b.data()), StatusNullPointer);
    EXPECT_EQ(zyliZigzagInv8x8_16s_C1(a.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(b, before);
}

// Reduced images: worked values at the range limits and for single
// coefficients, the coefficients that average out are ignored, and for
// coefficients of pixels in [-256, 255] every result lies within 0.6 of the
// exact quadrant or sub-block mean of those coefficients' image (the
// fixed-point rounding of up to twenty terms).
TEST(ImageDct8x8, ReducedInverses)
{
    struct Lim {
        int16_t dc, r2, r4;
    };
    // The flat image of 8184 has the value 1023, beyond both limits: the 2x2 results stop at 255
    // and the 4x4 ones at 511. The negative case stops at -256 and -512.
    for (Lim l : {Lim{8184, 255, 511}, Lim{-8192, -256, -512}}) {
        Blk X{};
        X[0] = l.dc;
        int16_t o2[4], o4[16];
        ASSERT_EQ(zyliDCT8x8To2x2Inv_16s_C1(X.data(), o2), StatusOk);
        for (int16_t v : o2)
            EXPECT_EQ(v, l.r2);
        ASSERT_EQ(zyliDCT8x8To4x4Inv_16s_C1(X.data(), o4), StatusOk);
        for (int16_t v : o4)
            EXPECT_EQ(v, l.r4);
    }
    {
        Blk X{};
        int16_t o2[4];
        // A single horizontal coefficient of 200 has a mean of about 22.65 over the left half and
        // the opposite over the right, hence 23 and -23. Moving it to X[8] turns the same pattern
        // by a quarter.
        X[1] = 200;
        ASSERT_EQ(zyliDCT8x8To2x2Inv_16s_C1(X.data(), o2), StatusOk);
        EXPECT_EQ(std::vector<int16_t>(o2, o2 + 4), (std::vector<int16_t>{23, -23, 23, -23}));
        X[1] = 0;
        X[8] = 200;
        ASSERT_EQ(zyliDCT8x8To2x2Inv_16s_C1(X.data(), o2), StatusOk);
        EXPECT_EQ(std::vector<int16_t>(o2, o2 + 4), (std::vector<int16_t>{23, 23, -23, -23}));
    }
    // Rows and columns 2, 4, 6 leave the 2x2 means unchanged, row and column
    // 4 the 4x4 ones, whatever their values.
    for (int it = 0; it < 200; ++it) {
        Blk X = refFwd(randomBlock(-256, 255)), Y = X;
        // The cosine of frequency 4 has opposite values at the two samples of a pair, so it
        // cancels in a mean over two. Frequencies 2 and 6 cancel only over four samples, so they
        // are altered later, for the 2x2 form.
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u)
                if (v == 4 || u == 4)
                    Y[size_t(8 * v + u)] = int16_t(rng()());
        int16_t a[16], b[16];
        ASSERT_EQ(zyliDCT8x8To4x4Inv_16s_C1(X.data(), a), StatusOk);
        ASSERT_EQ(zyliDCT8x8To4x4Inv_16s_C1(Y.data(), b), StatusOk);
        ASSERT_EQ(std::memcmp(a, b, sizeof a), 0);
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u)
                if ((v % 2 == 0 && v > 0) || (u % 2 == 0 && u > 0))
                    Y[size_t(8 * v + u)] = int16_t(rng()());
        ASSERT_EQ(zyliDCT8x8To2x2Inv_16s_C1(X.data(), a), StatusOk);
        ASSERT_EQ(zyliDCT8x8To2x2Inv_16s_C1(Y.data(), b), StatusOk);
        // Four 16-bit results take 8 bytes; the rest of a and b still holds the earlier 4x4
        // output.
        ASSERT_EQ(std::memcmp(a, b, 8), 0);
    }
    double worst2 = 0, worst4 = 0;
    for (int it = 0; it < 5000; ++it) {
        const Blk px = randomBlock(-256, 255);
        Blk X;
        ASSERT_EQ(zyliDCT8x8Fwd_16s_C1(px.data(), X.data()), StatusOk);
        std::array<double, 64> Xd{};
        for (int i = 0; i < 64; ++i)
            Xd[size_t(i)] = X[size_t(i)];
        const auto f = exactDct(Xd, true);  // the exact image of these coefficients
        int16_t o2[4], o4[16];
        Blk io2 = X, io4 = X;
        ASSERT_EQ(zyliDCT8x8To2x2Inv_16s_C1(X.data(), o2), StatusOk);
        ASSERT_EQ(zyliDCT8x8To4x4Inv_16s_C1(X.data(), o4), StatusOk);
        ASSERT_EQ(zyliDCT8x8To2x2Inv_16s_C1I(io2.data()), StatusOk);
        ASSERT_EQ(zyliDCT8x8To4x4Inv_16s_C1I(io4.data()), StatusOk);
        ASSERT_EQ(std::memcmp(io2.data(), o2, sizeof o2), 0);
        ASSERT_EQ(std::memcmp(io4.data(), o4, sizeof o4), 0);
        // The in-place 2x2 form stores its results in the first four entries and must leave the
        // remaining 60 coefficients alone.
        ASSERT_TRUE(std::equal(io2.begin() + 4, io2.end(), X.begin() + 4)) << "beyond the 4 results";
        for (int n : {2, 4}) {
            // A result covers 4x4 pixels when n is 2 and 2x2 pixels when n is 4, and the mean is
            // divided by that area.
            const int span = 8 / n;
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) {
                    double mean = 0;
                    for (int y = span * r; y < span * (r + 1); ++y)
                        for (int x = span * c; x < span * (c + 1); ++x)
                            mean += f[size_t(8 * y + x)];
                    mean /= span * span;
                    const double e = std::abs((n == 2 ? o2[2 * r + c] : o4[4 * r + c]) - mean);
                    (n == 2 ? worst2 : worst4) = std::max(n == 2 ? worst2 : worst4, e);
                }
        }
    }
    // Rounding to an integer alone can cost 0.5, which leaves 0.1 for the fixed-point products.
    EXPECT_LE(worst2, 0.6);
    EXPECT_LE(worst4, 0.6);
}
