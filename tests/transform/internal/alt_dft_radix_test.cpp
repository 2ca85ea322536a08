// The second interface's interleaved radix passes against long-double
// evaluations of their definitions, path against path bit for bit, and
// the mixed-radix drivers that run them.
#include "transform/alt/dft.h"
#include "transform/alt/radix.h"
#include "transform/anylen/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <vector>

namespace {

using C = Zyl32fc;
using LC = std::complex<long double>;
// The references are summed in long double so that their own rounding stays small beside the float
// errors being measured.
const long double kPi = 3.14159265358979323846264338327950288L;

std::vector<C> randomData(size_t n, uint32_t seed)
{
    std::mt19937 g(seed);
    std::uniform_real_distribution<float> u(-2.0f, 2.0f);
    std::vector<C> x(n);
    for (auto& v : x)
        v = {u(g), u(g)};
    return x;
}

// A byte comparison: -0 and +0 differ, and NaNs match only with identical bits.
bool sameBits(const C* a, const C* b, size_t n)
{
    return std::memcmp(a, b, n * sizeof(C)) == 0;
}

LC ld(C v)
{
    // Widening a float is exact, so the reference starts from precisely the values the pass reads.
    return {v.re, v.im};
}

// e^(sign 2 pi i a/b), sign +1 inverse.
LC root(int64_t a, int64_t b, int sign)
{
    // The remainder is taken in integers before the angle is formed, so large products lose no
    // accuracy. root(10, 8, -1) uses 10 % 8 = 2, an angle of -pi/2, and gives -i.
    return std::polar(1.0L, sign * 2 * kPi * (a % b) / b);
}

using FirstFn = void (*)(const C*, int32_t, C*, int32_t, int32_t, const int32_t*);
using TwFn = void (*)(const C*, C*, int32_t, int32_t, const C*);

// Both arrays are indexed by the tests' dir, 0 forward and 1 inverse. A null first entry means the
// radix has only twiddle passes here, and the first-pass test skips it.
struct Named {
    int r;
    FirstFn first[2]; // forward, inverse
    TwFn twiddle[2];
};

const Named kNamed[] = {
    {2, {nullptr, nullptr}, {ownFftAltRadix2TwiddleFwd_32fc, ownFftAltRadix2TwiddleInv_32fc}},
    {3, {ownFftAltRadix3FirstFwd_32fc, ownFftAltRadix3FirstInv_32fc}, {ownFftAltRadix3TwiddleFwd_32fc, ownFftAltRadix3TwiddleInv_32fc}},
    {4, {nullptr, nullptr}, {ownFftAltRadix4TwiddleFwd_32fc, ownFftAltRadix4TwiddleInv_32fc}},
    {5, {ownFftAltRadix5FirstFwd_32fc, ownFftAltRadix5FirstInv_32fc}, {ownFftAltRadix5TwiddleFwd_32fc, ownFftAltRadix5TwiddleInv_32fc}},
    {6, {ownFftAltRadix6FirstFwd_32fc, ownFftAltRadix6FirstInv_32fc}, {ownFftAltRadix6TwiddleFwd_32fc, ownFftAltRadix6TwiddleInv_32fc}},
    {7, {ownFftAltRadix7FirstFwd_32fc, ownFftAltRadix7FirstInv_32fc}, {ownFftAltRadix7TwiddleFwd_32fc, ownFftAltRadix7TwiddleInv_32fc}},
    {8, {ownFftAltRadix8FirstFwd_32fc, ownFftAltRadix8FirstInv_32fc}, {ownFftAltRadix8TwiddleFwd_32fc, ownFftAltRadix8TwiddleInv_32fc}},
    {9, {ownFftAltRadix9FirstFwd_32fc, ownFftAltRadix9FirstInv_32fc}, {ownFftAltRadix9TwiddleFwd_32fc, ownFftAltRadix9TwiddleInv_32fc}},
    {10, {nullptr, nullptr}, {ownFftAltRadix10TwiddleFwd_32fc, ownFftAltRadix10TwiddleInv_32fc}},
    {11, {ownFftAltRadix11FirstFwd_32fc, ownFftAltRadix11FirstInv_32fc}, {ownFftAltRadix11TwiddleFwd_32fc, ownFftAltRadix11TwiddleInv_32fc}},
    {12, {ownFftAltRadix12FirstFwd_32fc, ownFftAltRadix12FirstInv_32fc}, {ownFftAltRadix12TwiddleFwd_32fc, ownFftAltRadix12TwiddleInv_32fc}},
    {13, {ownFftAltRadix13FirstFwd_32fc, ownFftAltRadix13FirstInv_32fc}, {ownFftAltRadix13TwiddleFwd_32fc, ownFftAltRadix13TwiddleInv_32fc}},
    {14, {ownFftAltRadix14FirstFwd_32fc, ownFftAltRadix14FirstInv_32fc}, {ownFftAltRadix14TwiddleFwd_32fc, ownFftAltRadix14TwiddleInv_32fc}},
    {15, {nullptr, nullptr}, {ownFftAltRadix15TwiddleFwd_32fc, ownFftAltRadix15TwiddleInv_32fc}},
    {16, {ownFftAltRadix16FirstFwd_32fc, ownFftAltRadix16FirstInv_32fc}, {ownFftAltRadix16TwiddleFwd_32fc, ownFftAltRadix16TwiddleInv_32fc}},
};

// A permutation of 0 .. blocks-1 (reversal with a rotation).
std::vector<int32_t> permutation(int32_t blocks)
{
    // For 5 blocks the entries are 1, 0, 4, 3, 2, and for one block the modulus makes it 0. The
    // order is neither the identity nor a plain reversal, so mixing up j and perm[j] shows. Eight
    // zeros follow the permutation.
    std::vector<int32_t> p(size_t(blocks) + 8, 0);
    for (int32_t j = 0; j < blocks; ++j)
        p[size_t(j)] = (blocks - 1 - j + 2) % blocks;
    return p;
}

// The source of a first pass at stride s holding value v(j, p, m) at
// perm[j] + p s + m count s: the same values whatever the stride.
std::vector<C> firstSource(int r, int32_t count, int32_t blocks, int32_t s, const std::vector<int32_t>& perm)
{
    // The huge filler marks the gaps: a pass that reads one produces an error far beyond the
    // bound. The stride must be at least blocks, or the slots of neighbouring positions would
    // overlap.
    std::vector<C> x(size_t(int64_t(r) * count * s + s + 8), C{1e30f, 1e30f});
    // The seed leaves out the stride, which is what makes two sources with different strides
    // comparable bit for bit.
    const std::vector<C> v = randomData(size_t(r) * count * blocks, uint32_t(r * 131 + count * 7 + blocks));
    for (int32_t j = 0; j < blocks; ++j)
        for (int32_t p = 0; p < count; ++p)
            for (int m = 0; m < r; ++m)
                x[size_t(perm[size_t(j)] + int64_t(p) * s + int64_t(m) * count * s)] =
                    v[size_t((int64_t(j) * count + p) * r + m)];
    return x;
}

// Largest error of a first pass's output against its definition.
double firstError(const std::vector<C>& x, const C* y, int r, int32_t count, int32_t blocks, int32_t s,
                  const int32_t* perm, int sign)
{
    double worst = 0;
    for (int32_t j = 0; j < blocks; ++j)
        for (int32_t p = 0; p < count; ++p)
            for (int k = 0; k < r; ++k) {
                LC acc = 0;
                for (int m = 0; m < r; ++m)
                    acc += ld(x[size_t(perm[j] + int64_t(p) * s + int64_t(m) * count * s)]) * root(m * k, r, sign);
                // The r outputs of one butterfly lie side by side here, whereas its inputs are
                // count * s apart. With r = 3, count 2, block 1, position 1 and output 2 the index
                // is 6 + 3 + 2 = 11.
                worst = std::max(worst, double(std::abs(ld(y[(int64_t(j) * r + 0) * count + int64_t(p) * r + k]) - acc)));
            }
    return worst;
}

// In each case slotStride equals blocks, so the source has no gaps between its values, and
// gatherStride is larger, so it has.
struct FirstCase {
    int32_t count, blocks, slotStride, gatherStride;
};
// One block (contiguous), slot with blocks 2 .. 17 and the gather path for
// the same values; counts not a multiple of 4 or 8.
const FirstCase kFirstCases[] = {{1, 1, 1, 3}, {5, 1, 1, 2}, {13, 1, 1, 4}, {3, 2, 2, 5},
                                 {2, 5, 5, 9}, {3, 8, 8, 11}, {1, 9, 9, 10}, {2, 17, 17, 20}};

TEST(AltRadixFirst, DefinitionAndPathsBitForBit)
{
    for (const Named& nk : kNamed) {
        if (!nk.first[0])
            continue;
        const int r = nk.r;
        for (int dir = 0; dir < 2; ++dir) {
            const int sign = dir ? 1 : -1;
            for (const FirstCase& c : kFirstCases) {
                const std::vector<int32_t> perm = permutation(c.blocks);
                const size_t n = size_t(r) * c.count * c.blocks;
                const std::vector<C> xs = firstSource(r, c.count, c.blocks, c.slotStride, perm);
                const std::vector<C> xg = firstSource(r, c.count, c.blocks, c.gatherStride, perm);
                std::vector<C> ys(n + 8, C{5, 5}), yg(n + 8, C{6, 6});
                // Both sources carry the same values at different strides, so the two outputs must
                // agree in every bit even though they are read along different paths.
                nk.first[dir](xs.data(), c.slotStride, ys.data(), c.count, c.blocks, perm.data());
                nk.first[dir](xg.data(), c.gatherStride, yg.data(), c.count, c.blocks, perm.data());
                // Only the first n elements are compared, because the guards behind them are
                // filled differently, 5 in one and 6 in the other.
                EXPECT_TRUE(sameBits(ys.data(), yg.data(), n)) << r << " " << c.count << " " << c.blocks;
                for (size_t k = n; k < ys.size(); ++k) {
                    EXPECT_EQ(ys[k].re, 5.0f) << r;
                    EXPECT_EQ(yg[k].re, 6.0f) << r;
                }
                // Measuring ys is enough, since yg was just required to have the same bits. The
                // bound grows with the radix because each output sums r terms: 5.2e-5 for radix
                // 13.
                EXPECT_LE(firstError(xs, ys.data(), r, c.count, c.blocks, c.slotStride, perm.data(), sign), 4e-6 * r)
                    << r << " " << dir << " " << c.count << " " << c.blocks;
            }
        }
        // Nothing for a count or block count of 0.
        C src[16] = {}, dst[1] = {{3, 3}};
        const int32_t p0[8] = {};
        // The source is all zeros, so a butterfly that ran after all would replace the 3 with a 0.
        nk.first[0](src, 1, dst, 0, 1, p0);
        nk.first[1](src, 1, dst, 1, 0, p0);
        EXPECT_EQ(dst[0].re, 3.0f);
    }
}

// The grouped table of a stage: w(k, j) = e^(-2 pi i jk/(r count)) rounded
// to float, the slots past count NaN (their lanes are discarded).
std::vector<C> groupedTable(int r, int32_t count)
{
    // Positions go in groups of eight, rounded up. Count 9 takes two groups, and lanes 1 to 7 of
    // the second keep their NaN.
    const int32_t groups = (count + 7) / 8;
    std::vector<C> t(size_t(groups) * 8 * (r - 1) + 1, C{NAN, NAN});
    for (int32_t k = 0; k < count; ++k)
        for (int j = 1; j < r; ++j) {
            const LC w = root(int64_t(j) * k, int64_t(r) * count, -1);
            // Within a group the lines follow j = 1 .. r - 1, one lane per position. For r = 5, k
            // = 9, j = 2 the slot is 32 + 8 + 1 = 41.
            t[size_t((r - 1) * 8 * (k / 8) + 8 * (j - 1) + k % 8)] = {float(w.real()), float(w.imag())};
        }
    // Drops the one extra element of the allocation, leaving exactly 8 * (r - 1) entries per
    // group.
    t.pop_back();
    return t;
}

// Largest error of a twiddle pass against its definition, the factors w
// given by index (k, j).
template <class W>
double twiddleError(const std::vector<C>& x, const C* y, int r, int32_t count, int32_t blocks, int sign, W w)
{
    double worst = 0;
    for (int32_t b = 0; b < blocks; ++b)
        for (int32_t k = 0; k < count; ++k) {
            std::vector<LC> a(static_cast<size_t>(r));
            for (int j = 0; j < r; ++j) {
                const LC v = ld(x[size_t((int64_t(b) * r + j) * count + k)]);
                // Leg 0 must not ask w for a factor: the grouped layout stores none, and j - 1
                // would point in front of the group.
                const LC f = j ? ld(w(k, j)) : LC(1);
                // The factors are stored for the forward direction, so the inverse conjugates
                // them, just as root flips its sign below.
                a[size_t(j)] = v * (sign > 0 ? std::conj(f) : f);
            }
            for (int q = 0; q < r; ++q) {
                LC acc = 0;
                for (int j = 0; j < r; ++j)
                    acc += a[size_t(j)] * root(j * q, r, sign);
                // Output q sits where input leg q was, which is what lets a twiddle pass run in
                // place. A first pass orders its outputs differently, so the two error functions
                // are not interchangeable.
                worst = std::max(worst, double(std::abs(ld(y[(int64_t(b) * r + q) * count + k]) - acc)));
            }
        }
    return worst;
}

TEST(AltRadixTwiddle, DefinitionInPlaceAndBlocks)
{
    for (const Named& nk : kNamed) {
        const int r = nk.r;
        for (int dir = 0; dir < 2; ++dir) {
            const int sign = dir ? 1 : -1;
            // Counts below one group of eight, exactly one, and one or two groups with a single
            // position left over.
            for (int32_t count : {1, 3, 8, 9, 17}) {
                const std::vector<C> tw = groupedTable(r, count);
                // Reads back through the same index that groupedTable writes with; a change to one
                // has to be made in the other. Valid for j from 1 upwards.
                auto w = [&](int32_t k, int j) { return tw[size_t((r - 1) * 8 * (k / 8) + 8 * (j - 1) + k % 8)]; };
                // Radix 2 serves one block only.
                for (int32_t blocks : {1, 3}) {
                    if (r == 2 && blocks > 1)
                        continue;
                    const size_t n = size_t(r) * count * blocks;
                    const std::vector<C> x = randomData(n, uint32_t(r * 17 + count + blocks));
                    // y has guards and starts with filler, while z is a copy of the input that
                    // gets overwritten, so x stays intact for the error check.
                    std::vector<C> y(n + 8, C{5, 5}), z(x);
                    nk.twiddle[dir](x.data(), y.data(), count, blocks, tw.data());
                    nk.twiddle[dir](z.data(), z.data(), count, blocks, tw.data());
                    EXPECT_TRUE(sameBits(y.data(), z.data(), n)) << r << " " << count << " " << blocks;
                    for (size_t k = n; k < y.size(); ++k)
                        EXPECT_EQ(y[k].re, 5.0f) << r;
                    EXPECT_LE(twiddleError(x, y.data(), r, count, blocks, sign, w), 6e-6 * r)
                        << r << " " << dir << " " << count << " " << blocks;
                    // Block b alone (one block) gives the bits of the pass over all.
                    if (blocks > 1) {
                        // Takes block 1, elements r * count up to 2 * r * count; for r = 3 and
                        // count 8 that is 24 .. 47. The factors depend on position and leg but not
                        // on the block, so the same table serves it alone.
                        std::vector<C> one(x.begin() + r * count, x.begin() + 2 * r * count);
                        nk.twiddle[dir](one.data(), one.data(), count, 1, tw.data());
                        EXPECT_TRUE(sameBits(one.data(), y.data() + r * count, size_t(r) * count)) << r;
                    }
                }
            }
        }
    }
}

// The generic passes: radices above 16 from the radix table, one block; the
// twiddle pass reading the row layout, the first pass gathered (stride > 1)
// or contiguous; small radices through them take their own butterflies.
TEST(AltRadixGeneric, DefinitionBothDirections)
{
    // 4 and 10 are small radices sent through the generic entry points; 17, 23 and 53 are above
    // 16.
    for (int r : {4, 10, 17, 23, 53}) {
        std::vector<uint8_t> rootMem(size_t(8 * r) + 64), tab(size_t(ownFftAltRadixTableSize(r)) + 64);
        const C* rt = ownFftAltRootTable_32fc(r, rootMem.data()) - r;
        const uint8_t* end = ownFftAltRadixTable_32fc(r, rt, r, tab.data());
        // The builder returns the end of the contents, 8 * r * (r + 2) bytes past their start. The
        // pointer refers into tab, which must therefore outlive the calls below.
        const void* table = end - 8 * int64_t(r) * (r + 2);
        for (int dir = 0; dir < 2; ++dir) {
            const int sign = dir ? 1 : -1;
            auto first = dir ? ownFftAltRadixAnyFirstInv_32fc : ownFftAltRadixAnyFirstFwd_32fc;
            auto twid = dir ? ownFftAltRadixAnyTwiddleInv_32fc : ownFftAltRadixAnyTwiddleFwd_32fc;
            for (int32_t count : {1, 3, 9}) {
                // The generic first pass takes no permutation and handles one block; the zeros
                // only let firstSource and firstError address block 0.
                const std::vector<int32_t> perm(8, 0);
                const size_t n = size_t(r) * count;
                const std::vector<C> x1 = firstSource(r, count, 1, 1, perm), x3 = firstSource(r, count, 1, 3, perm);
                std::vector<C> y1(n + 4, C{5, 5}), y3(n + 4, C{5, 5});
                first(x1.data(), 1, y1.data(), r, count, table);
                first(x3.data(), 3, y3.data(), r, count, table);
                // Both outputs were filled with 5, so the comparison includes the four guards as
                // well.
                EXPECT_TRUE(sameBits(y1.data(), y3.data(), n + 4)) << r << " " << count;
                EXPECT_LE(firstError(x1, y1.data(), r, count, 1, 1, perm.data(), sign), 4e-6 * r) << r << " " << count;
                // Row layout: w(k, j) at k r + j.
                std::vector<C> rows(n);
                // One row per position with all r factors, including the 1 at j = 0, so no j - 1
                // shift and no padding to eights occurs. For r = 17, k = 2, j = 3 the index is 37.
                for (int32_t k = 0; k < count; ++k)
                    for (int j = 0; j < r; ++j) {
                        const LC w = root(int64_t(j) * k, int64_t(r) * count, -1);
                        rows[size_t(k * r + j)] = {float(w.real()), float(w.imag())};
                    }
                const std::vector<C> x = randomData(n, uint32_t(r + count));
                std::vector<C> y(n + 4, C{5, 5}), z(x);
                twid(x.data(), y.data(), r, count, table, rows.data(), nullptr);
                // The in-place run must match the separate destination, so results may not
                // overwrite legs that are still to be read.
                twid(z.data(), z.data(), r, count, table, rows.data(), nullptr);
                EXPECT_TRUE(sameBits(y.data(), z.data(), n)) << r;
                EXPECT_EQ(y[n].re, 5.0f);
                auto w = [&](int32_t k, int j) { return rows[size_t(k * r + j)]; };
                EXPECT_LE(twiddleError(x, y.data(), r, count, 1, sign, w), 6e-6 * r) << r << " " << count;
            }
        }
    }
}

// The portable vector gives the bits of the 256-bit one.
template <int R, int Dir>
void portableCase()
{
    using P = zylfft::PVec<float, 8>;
    using A = zylfft::alt::V8;
    // Both pointers are null, so the passes get no table through g; the radices instantiated below
    // are all 16 or less.
    const zylfft::OddRoots<float> g{R, nullptr, nullptr};
    for (int32_t count : {3, 9}) {
        for (int32_t blocks : {1, 5}) {
            // The first stride packs the source without gaps, the second leaves two filler
            // elements after each run of blocks.
            for (int32_t s : {blocks, blocks + 2}) {
                const std::vector<int32_t> perm = permutation(blocks);
                const std::vector<C> x = firstSource(R, count, blocks, s, perm);
                const size_t n = size_t(R) * count * blocks;
                std::vector<C> a(n), b(n);
                zylfft::alt::firstPass<A, R, Dir>(x.data(), s, a.data(), count, blocks, perm.data(), g);
                zylfft::alt::firstPass<P, R, Dir>(x.data(), s, b.data(), count, blocks, perm.data(), g);
                EXPECT_TRUE(sameBits(a.data(), b.data(), n)) << R << " first " << count << " " << blocks;
                const std::vector<C> tw = groupedTable(R, count);
                // The factors are viewed as plain floats, real and imaginary parts alternating.
                // Both vector types read the same table, so a difference cannot come from the
                // factors.
                const zylfft::alt::GroupedFactors<A> fa{reinterpret_cast<const float*>(tw.data()), R};
                const zylfft::alt::GroupedFactors<P> fp{reinterpret_cast<const float*>(tw.data()), R};
                // The twiddle pass works in place on the first pass's output. If the check above
                // held, a and b enter it with equal bits, and a mismatch afterwards belongs to
                // this pass.
                zylfft::alt::twiddlePass<A, R, Dir>(a.data(), a.data(), count, blocks, fa, g);
                zylfft::alt::twiddlePass<P, R, Dir>(b.data(), b.data(), count, blocks, fp, g);
                EXPECT_TRUE(sameBits(a.data(), b.data(), n)) << R << " twiddle " << count << " " << blocks;
            }
        }
    }
}

// Two odd radices run forward and two powers of two run inverse, so each direction is covered by
// two instantiations rather than every pairing.
TEST(AltRadixPortable, SameBitsAsTheVectorPath)
{
    portableCase<5, -1>();
    portableCase<8, 1>();
    portableCase<13, -1>();
    portableCase<16, 1>();
}

// 64-byte aligned bytes.
struct Aligned {
    // mem owns the storage and p points into it, so an object is meant to be used where it was
    // built: a copy would carry a pointer into the other object's storage.
    std::vector<uint8_t> mem;
    uint8_t* p = nullptr;
    explicit Aligned(int64_t n) : mem(size_t(n) + 64)
    {
        // The padding is 0 to 63 bytes, which the 64 extra bytes always cover. An address that is
        // 16 past a boundary gets 48; the outer remainder turns 64 into 0 for one already aligned.
        p = mem.data() + (64 - reinterpret_cast<uintptr_t>(mem.data()) % 64) % 64;
    }
};

// The drivers over the interleaved passes: every factor plan's radices are
// served; out of place, in place and the blocked twin at depth 0 (the whole
// transform) give the same bits, and those of the first engine's driver
// (same butterflies, same factors). A plan with a radix no pass serves
// falls back to that driver.
TEST(AltMixed, DriversAndTheirFallback)
{
    // 51 = 3 * 17 and 212 = 4 * 53 contain primes above 16, which bring in the generic passes; the
    // other lengths have only small prime factors.
    for (int32_t n : {18, 51, 60, 100, 212, 1000, 1500, 2016, 4000, 6000, 10000}) {
        int32_t sz[3];
        ASSERT_EQ(ownFftAltDftGetSize_32fc(n, 8, 0, &sz[0], &sz[1], &sz[2]), StatusOk) << n;
        // The sizes must be asked for first, as they set these buffers. init is passed to the
        // initialisation alone, while spec and work are used by each transform.
        Aligned spec(sz[0]), init(sz[1]), work(sz[2]);
        ASSERT_EQ(ownFftAltDftInit_32fc(n, 8, 0, reinterpret_cast<AltDftSpec_32fc*>(spec.p), init.p), StatusOk);
        const AltDftSpec_32fc* s = reinterpret_cast<const AltDftSpec_32fc*>(spec.p);
        // The drivers below work from the plan's factors, so a length planned in another way would
        // make the comparisons meaningless; the assertion stops there.
        ASSERT_TRUE(s->factored) << n;
        EXPECT_TRUE(ownFftAltMixedServed(s)) << n;
        const std::vector<C> x = randomData(size_t(n), uint32_t(n));
        for (int dir = 0; dir < 2; ++dir) {
            auto mixed = dir ? ownFftAltMixedInv_32fc : ownFftAltMixedFwd_32fc;
            auto shared = dir ? ownsDftFactorInv_32fc : ownsDftFactorFwd_32fc;
            auto twin = dir ? ownFftAltMixedBlockInv_32fc : ownFftAltMixedBlockFwd_32fc;
            const size_t un = static_cast<size_t>(n);
            std::vector<C> y(un), z(x), f(un), t(un);
            // The four calls share one work buffer, one after another, so none of them may rely on
            // what an earlier call left in it.
            mixed(s, x.data(), y.data(), work.p);
            mixed(s, z.data(), z.data(), work.p);
            shared(s, x.data(), f.data(), work.p);
            twin(s, x.data(), t.data(), 0, work.p);
            EXPECT_TRUE(sameBits(y.data(), z.data(), size_t(n))) << n << " in place";
            // Bit equality with the other driver is a stronger demand than an error bound: the
            // same operations have to be done in the same order.
            EXPECT_TRUE(sameBits(y.data(), f.data(), size_t(n))) << n << " first engine";
            EXPECT_TRUE(sameBits(y.data(), t.data(), size_t(n))) << n << " blocked twin";
        }
        // The change is made to a byte copy of the structure, so the initialised plan keeps its
        // own factors.
        AltDftSpec_32fc odd;
        std::memcpy(&odd, s, sizeof odd);
        odd.factors[odd.lastStage + 1].radix = 18;
        // A single unserved radix must be enough to refuse the plan. Only the answer of the query
        // is checked; no transform runs on the altered copy.
        EXPECT_FALSE(ownFftAltMixedServed(&odd));
    }
}

} // namespace
