// The second interface's any-length kernels: the chirp-z multiplies and the
// inverse radix-6 twiddle pass, against their formulas.
#include "transform/alt/dft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <vector>

namespace {

using C = Zyl32fc;

// The generator is seeded by the caller, so a failing case gives the same values on every run. The
// braces fix the order of the two draws: the real part comes first.
std::vector<C> randomData(size_t n, uint32_t seed)
{
    std::mt19937 g(seed);
    std::uniform_real_distribution<float> u(-2.0f, 2.0f);
    std::vector<C> x(n);
    for (auto& v : x)
        v = {u(g), u(g)};
    return x;
}

// One product is rounded on its own and the other is fused into the sum, so the result depends on
// which pair is which. For (1, 2)(3, 4), 2*4 = 8 is formed first, then re = 1*3 - 8 = -5; likewise
// im = 1*4 + 6 = 10. Swapping a and b can change the last bit of im.
C product(C a, C b)
{
    return {std::fma(a.re, b.re, -(a.im * b.im)), std::fma(a.re, b.im, a.im * b.re)};
}

TEST(AltChirpMul, StatusesWriteNothing)
{
    C a[2] = {{1, 2}, {3, 4}}, b[2] = {{5, 6}, {7, 8}}, d[2] = {{9, 9}, {9, 9}};
    // A null pointer combined with a length of 0 must report the pointer, which fixes the order of
    // the checks: pointers first, then size.
    EXPECT_EQ(ownFftAltChirpMulA_32fc(nullptr, b, d, 0), StatusNullPointer);
    EXPECT_EQ(ownFftAltChirpMulA_32fc(a, nullptr, d, 2), StatusNullPointer);
    EXPECT_EQ(ownFftAltChirpMulA_32fc(a, b, nullptr, 2), StatusNullPointer);
    EXPECT_EQ(ownFftAltChirpMulA_32fc(a, b, d, 0), StatusBadSize);
    EXPECT_EQ(ownFftAltChirpMulA_32fc(a, b, d, -3), StatusBadSize);
    EXPECT_EQ(ownFftAltChirpMulB_32fc(nullptr, d, 2), StatusNullPointer);
    EXPECT_EQ(ownFftAltChirpMulB_32fc(a, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(ownFftAltChirpMulB_32fc(a, d, 0), StatusBadSize);
    // These two look only at the multiplies above; the conjugate and zero calls come later and are
    // judged by status alone.
    EXPECT_EQ(d[0].re, 9.0f);
    EXPECT_EQ(d[1].im, 9.0f);
    EXPECT_EQ(ownFftAltConj_32fc(a, nullptr, 2), StatusNullPointer);
    EXPECT_EQ(ownFftAltConj_32fc(a, d, 0), StatusBadSize);
    EXPECT_EQ(ownFftAltZero_32fc(nullptr, 2), StatusNullPointer);
    EXPECT_EQ(ownFftAltZero_32fc(d, -1), StatusBadSize);
}

// Every element by the fused product form, nothing written at len or
// beyond, and the same values with the destination one of the sources.
TEST(AltChirpMul, ProductsTailsAndAliasing)
{
    // The lengths sit on and around multiples of 8, so full groups, the remainders beside them and
    // inputs shorter than a group all occur.
    for (int32_t len : {1, 3, 7, 8, 9, 15, 16, 17, 31, 32, 33}) {
        const std::vector<C> a = randomData(size_t(len), 1), b = randomData(size_t(len), 2);
        // Four guard elements follow the data; a tail written as a whole vector would overwrite
        // their sevens.
        std::vector<C> d(size_t(len) + 4, C{7, 7});
        ASSERT_EQ(ownFftAltChirpMulA_32fc(a.data(), b.data(), d.data(), len), StatusOk);
        for (int32_t k = 0; k < len; ++k) {
            const C w = product(a[size_t(k)], b[size_t(k)]);
            // Comparing bytes rather than values also tells -0 from +0 and allows no rounding
            // difference.
            EXPECT_EQ(std::memcmp(&d[size_t(k)], &w, sizeof w), 0) << len << " " << k;
        }
        for (size_t k = size_t(len); k < d.size(); ++k)
            EXPECT_EQ(d[k].re, 7.0f) << len;
        // The copy gets the same guard values as d, so the comparison below can span the guards as
        // well, both parts of each.
        std::vector<C> inPlace(b);
        inPlace.resize(size_t(len) + 4, C{7, 7});
        ASSERT_EQ(ownFftAltChirpMulA_32fc(a.data(), inPlace.data(), inPlace.data(), len), StatusOk);
        EXPECT_EQ(std::memcmp(inPlace.data(), d.data(), d.size() * sizeof(C)), 0) << len;
        std::vector<C> m(b);
        m.resize(size_t(len) + 4, C{7, 7});
        // The B form has no separate destination: its second argument is both factor and result,
        // so m must start as b.
        ASSERT_EQ(ownFftAltChirpMulB_32fc(a.data(), m.data(), len), StatusOk);
        EXPECT_EQ(std::memcmp(m.data(), d.data(), d.size() * sizeof(C)), 0) << len;
    }
}

// The pass against a long-double evaluation of its definition: inputs
// multiplied by the conjugated factors of the grouped table, then
// y_q = sum_k a_k e^(+2 pi i kq/6); in place the same bits, nothing written
// past the blocks.
TEST(AltRadix6TwiddleInv, AgainstItsDefinition)
{
    for (int32_t count : {1, 3, 4, 7, 8, 9, 12, 15, 16, 17, 40}) {
        for (int32_t blocks : {1, 3}) {
            const size_t n = size_t(6 * count * blocks);
            // Rounds up to whole groups of eight positions: count 8 gives 1, count 9 gives 2.
            const int64_t groups = (count + 7) / 8;
            // The stage table of radix 6, count `count`, span 1 (48 (groups)
            // entries, the last line of each group's six unused).
            std::vector<uint8_t> rootMem(size_t(48 * count) + 64);
            // The builder returns the end of the table, so its start is found by stepping back by
            // the entry count. The 64 spare bytes leave room for aligning the start.
            const C* root = ownFftAltRootTable_32fc(6 * count, rootMem.data()) - 6 * count;
            // Room for six lines of eight per group, although the groups are packed five lines (40
            // entries) apart; with count 9 the second group starts at 40 and the spare 16 entries
            // close the table.
            std::vector<C> tw(size_t(groups * 48));
            ASSERT_EQ(ownFftAltStageTable_32fc(6, count, 1, root, reinterpret_cast<uint8_t*>(tw.data())),
                      64 * 6 * groups);
            const std::vector<C> x = randomData(n, uint32_t(count * 10 + blocks));
            std::vector<C> y(n + 8, C{5, 5}), z(x);
            ownFftAltRadix6TwiddleInv_32fc(x.data(), y.data(), count, blocks, tw.data());
            ownFftAltRadix6TwiddleInv_32fc(z.data(), z.data(), count, blocks, tw.data());
            EXPECT_EQ(std::memcmp(y.data(), z.data(), n * sizeof(C)), 0) << count << " " << blocks;
            for (size_t k = n; k < y.size(); ++k)
                EXPECT_EQ(y[k].re, 5.0f);
            const long double pi = 3.14159265358979323846264338327950288L;
            double worst = 0;
            for (int32_t b = 0; b < blocks; ++b)
                for (int32_t q = 0; q < count; ++q) {
                    std::complex<long double> in[6];
                    for (int k = 0; k < 6; ++k) {
                        // Leg k of a butterfly lies k * count after leg 0, inside a block of 6 *
                        // count. With count 9, block 1, leg 2 and position 8 the index is 54 + 18
                        // + 8 = 80.
                        const C v = x[size_t(b * 6 * count + k * count + q)];
                        std::complex<long double> t = 1;
                        if (k > 0) {
                            // Leg 0 has factor 1 and no line in the table, hence k - 1. Position 8
                            // with k = 5 reads 40 + 32 + 0 = 72.
                            const C w = tw[size_t(40 * (q / 8) + 8 * (k - 1) + q % 8)];
                            // The table holds forward roots, with negative angles, so the inverse
                            // direction needs their conjugates.
                            t = std::conj(std::complex<long double>(w.re, w.im));
                        }
                        in[k] = std::complex<long double>(v.re, v.im) * t;
                    }
                    for (int o = 0; o < 6; ++o) {
                        std::complex<long double> s = 0;
                        // Reducing k * o modulo 6 keeps the angle within one turn: 5 * 5 = 25
                        // becomes 1, an angle of pi/3.
                        for (int k = 0; k < 6; ++k)
                            s += in[k] * std::polar(1.0L, 2 * pi * ((k * o) % 6) / 6);
                        const C g = y[size_t(b * 6 * count + o * count + q)];
                        worst = std::max(worst, double(std::abs(std::complex<long double>(g.re, g.im) - s)));
                    }
                }
            EXPECT_LE(worst, 4e-6) << count << " " << blocks;
        }
    }
    // Nothing to do for a count or block count of 0.
    C buf[6] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    C tw[40] = {};
    ownFftAltRadix6TwiddleInv_32fc(buf, buf, 0, 1, tw);
    ownFftAltRadix6TwiddleInv_32fc(buf, buf, 1, 0, tw);
    EXPECT_EQ(buf[0].re, 1.0f);
}

// The root table: the computed entries are the floats of the double cosine
// and sine, the others exact copies (N = 12: root[3] = (0, -1), root[6] =
// (-1, 0)).
TEST(AltTables, RootTable)
{
    // The sizes cover a multiple of 4, an odd number and an even number that 4 does not divide,
    // which differ in which quarter and half turns fall on an entry.
    for (int32_t N : {12, 17, 18, 1000}) {
        // The extra 3 bytes pay for the deliberately offset start below, the 64 for rounding it up
        // to a 64-byte boundary.
        std::vector<uint8_t> mem(size_t(8 * N) + 64 + 3);
        const C* end = ownFftAltRootTable_32fc(N, mem.data() + 3);
        const C* t = end - N;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(t) % 64, 0u);
        for (int32_t k = 0; k < N; ++k) {
            const double a = 6.283185307179586 / N * k;
            EXPECT_NEAR(t[k].re, std::cos(a), 1e-7) << N << " " << k;
            EXPECT_NEAR(t[k].im, -std::sin(a), 1e-7) << N << " " << k;
        }
        if (N == 12) {
            // Exact equality is wanted here: the double cosine of a rounded pi/2 is a tiny nonzero
            // number, so a computed entry would fail where a copied one passes.
            EXPECT_EQ(t[3].re, 0.0f);
            EXPECT_EQ(t[3].im, -1.0f);
            EXPECT_EQ(t[6].re, -1.0f);
            EXPECT_EQ(t[6].im, 0.0f);
            // Entry 11 = 12 - 1 must mirror entry 1 exactly, as its conjugate.
            EXPECT_EQ(t[11].re, t[1].re);
            EXPECT_EQ(t[11].im, -t[1].im);
        }
    }
}

// The radix table: roots from the root table, the offsets twice, the matrix
// from (2 pi (jk)) (1/r) in double.
TEST(AltTables, RadixTable)
{
    for (int32_t r : {5, 15, 17, 53}) {
        const int32_t N = 4 * r;
        std::vector<uint8_t> rootMem(size_t(8 * N) + 64), mem(size_t(ownFftAltRadixTableSize(r)) + 64 + 5);
        const C* root = ownFftAltRootTable_32fc(N, rootMem.data()) - N;
        uint8_t* end = ownFftAltRadixTable_32fc(r, root, N, mem.data() + 5);
        // The contents are r roots, 2r offsets of 4 bytes and r * r matrix entries, that is 8r +
        // 8r + 8r * r bytes. For r = 5 that is 280, while the reported size rounds up to 320; the
        // returned end is that of the contents, not of the padding.
        const uint8_t* at = end - 8 * r * (r + 2);
        ASSERT_EQ(reinterpret_cast<uintptr_t>(at) % 64, 0u);
        EXPECT_EQ(ownFftAltRadixTableSize(r), (8 * r * (r + 2) + 63) / 64 * 64);
        const C* roots = reinterpret_cast<const C*>(at);
        const int32_t* off = reinterpret_cast<const int32_t*>(roots + r);
        const C* m = reinterpret_cast<const C*>(off + 2 * r);
        for (int32_t k = 0; k < r; ++k) {
            // The root table has N = 4r entries, so every fourth one is an r-th root of unity.
            EXPECT_EQ(std::memcmp(&roots[k], &root[4 * k], sizeof(C)), 0) << r;
            EXPECT_EQ(off[k], 2 * k);
            EXPECT_EQ(off[r + k], 2 * k);
        }
        for (int32_t i = 0; i < r; ++i)
            for (int32_t j = 0; j < r; ++j) {
                // The angle is not reduced modulo r: for r = 53 and i = j = 52 the product 2704
                // stands for 51 full turns and 1/53.
                const double a = (6.283185307179586 * double(i * j)) * (1.0 / r);
                EXPECT_NEAR(m[i * r + j].re, std::cos(a), 1.2e-7 * std::max(1.0, std::fabs(std::cos(a)))) << r;
                EXPECT_NEAR(m[i * r + j].im, -std::sin(a), 1.2e-7) << r;
            }
    }
}

// Stage twiddles: the grouped layout of radices up to 16 (zero slots where
// no position is) and the row layout above.
TEST(AltTables, StageTableLayouts)
{
    const struct {
        int32_t r, c;
        int64_t s;
    } cases[] = {{3, 5, 1}, {6, 16, 1}, {8, 13, 3}, {16, 9, 2}, {17, 4, 3}};
    for (const auto& cs : cases) {
        // With N = r * c * s the entry root[j * k * s] is e^(-2 pi i jk/(r c)), and the index
        // stays below N because j < c and k < r.
        const int32_t N = int32_t(cs.r * cs.c * cs.s);
        std::vector<uint8_t> rootMem(size_t(8 * N) + 64);
        const C* root = ownFftAltRootTable_32fc(N, rootMem.data()) - N;
        const int64_t groups = (cs.c + 7) / 8;
        // The nines show up slots the builder leaves untouched. The grouped form has r lines per
        // group though only r - 1 carry factors; the row form has exactly r * c entries.
        std::vector<C> t(size_t(cs.r > 16 ? cs.r * cs.c : 8 * cs.r * groups), C{9, 9});
        const int64_t bytes = ownFftAltStageTable_32fc(cs.r, cs.c, cs.s, root, reinterpret_cast<uint8_t*>(t.data()));
        EXPECT_EQ(bytes, int64_t(t.size() * sizeof(C))) << cs.r;
        std::vector<bool> used(t.size());
        for (int64_t j = 0; j < cs.c; ++j)
            for (int64_t k = cs.r > 16 ? 0 : 1; k < cs.r; ++k) {
                // Rows store the factor 1 of k = 0 too, groups leave it out. For r = 16, position
                // 8 and k = 1 the grouped index is 8 * 15 = 120, the start of the second group.
                const int64_t at = cs.r > 16 ? j * cs.r + k : 8 * ((j / 8) * (cs.r - 1) + k - 1) + j % 8;
                EXPECT_EQ(std::memcmp(&t[size_t(at)], &root[j * k * cs.s], sizeof(C)), 0) << cs.r << " " << j;
                used[size_t(at)] = true;
            }
        // For r = 3, c = 5 ten of the 24 slots hold factors, and the other 14 must be zero. The
        // row form has no free slot.
        for (size_t i = 0; i < t.size(); ++i) {
            if (!used[i]) {
                EXPECT_TRUE(t[i].re == 0.0f && t[i].im == 0.0f) << cs.r << " slot " << i;
            }
        }
    }
}

} // namespace
