// The tables of the power-of-two plans: the static sine tables against MPFR,
// the computed ones against long double, the bit-reversal table, the
// twiddle layouts at the places the kernels read them, the tile tables and
// the in-tile swap.
#include "transform/kernel/pow2.h"
#include "transform/kernel/roots.h"
#include "transform/pow2/kernels.h"
#include "transform/pow2/large.h"
#include "transform/pow2/tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef ZYL_HAVE_MPFR
#include <mpfr.h>
#endif

namespace {

long double twoPi()
{
    return 6.283185307179586476925286766559L;
}

int rev(int v, int bits)
{
    int r = 0;
    for (int b = 0; b < bits; ++b, v >>= 1)
        r = (r << 1) | (v & 1);
    return r;
}

#ifdef ZYL_HAVE_MPFR
TEST(FftTables, StaticSineTablesAreCorrectlyRounded)
{
    mpfr_t x;
    mpfr_init2(x, 200);
    for (int k = 0; k <= 256; ++k) {
        mpfr_const_pi(x, MPFR_RNDN);
        mpfr_mul_si(x, x, k, MPFR_RNDN);
        mpfr_div_si(x, x, 512, MPFR_RNDN);
        mpfr_sin(x, x, MPFR_RNDN);
        EXPECT_EQ(zylfft::FftBaseSinTable_32f[k], mpfr_get_flt(x, MPFR_RNDN)) << k;
        EXPECT_EQ(zylfft::FftSinTable10_64f[k], mpfr_get_d(x, MPFR_RNDN)) << k;
    }
    mpfr_clear(x);
}
#endif

// Computed tables: within an ulp or two of sin(2 pi k / Q) (the single ones
// from angles rounded to single precision first), S[Q/4] exactly 1.
TEST(FftTables, ComputedSineTables)
{
    for (int order : {11, 14, 17, 20}) {
        const int64_t q = int64_t(1) << order;
        std::vector<float> s32(static_cast<size_t>(q / 4 + 64));
        std::vector<double> s64(static_cast<size_t>(q / 4 + 64));
        float* end32 = ownsFftSinTable_32f(order, s32.data());
        double* end64 = ownsFftSinTable_64f(order, s64.data());
        EXPECT_EQ(end32, ownsAlign64(s32.data() + q / 4 + 1));
        EXPECT_EQ(end64, ownsAlign64(s64.data() + q / 4 + 1));
        EXPECT_EQ(s32[size_t(q / 4)], 1.0f);
        EXPECT_EQ(s64[size_t(q / 4)], 1.0);
        EXPECT_EQ(s32[0], 0.0f);
        for (int64_t k = 0; k <= q / 4; k += 1 + q / 4096) {
            const long double want = std::sin(twoPi() * k / q);
            EXPECT_NEAR(s32[size_t(k)], want, 1.5e-7) << order << " " << k;
            EXPECT_NEAR(s64[size_t(k)], want, 4e-16) << order << " " << k;
        }
    }
    // Up to order 10 every 2^(10 - order)-th entry of the static table.
    std::vector<float> s(80);
    ownsFftSinTable_32f(8, s.data());
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(s[size_t(k)], zylfft::FftBaseSinTable_32f[4 * k]);
    EXPECT_EQ(s[64], 1.0f);
}

TEST(FftTables, BitReversal)
{
    std::vector<int32_t> t(200, -1);
    int32_t* end = ownsFftBitRevTable(8, t.data());
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(t[size_t(k)], 2 * rev(k, 6)) << k;
    EXPECT_EQ(t[1], 64);
    EXPECT_EQ(t[2], 32);
    EXPECT_EQ(t[3], 96);
    EXPECT_EQ(t[64], 0);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(end), ownsAlign64(reinterpret_cast<uint8_t*>(t.data()) + 260));
    EXPECT_EQ(ownsFftBitRevTable(1, t.data()), t.data());
}

// cos and -sin of 2 pi m / d, for comparing table entries.
void expectRoot(float c, float t, long double m, long double d, const char* what)
{
    EXPECT_NEAR(c, std::cos(twoPi() * m / d), 2e-7) << what << " " << m << "/" << d;
    EXPECT_NEAR(t, -std::sin(twoPi() * m / d), 2e-7) << what << " " << m << "/" << d;
}

TEST(FftTables, MidLayoutOfOrderEight)
{
    std::vector<float> tw(2 * 256 + 32);
    float* end = ownsFftTwiddleInit_32fc(8, zylfft::FftBaseSinTable_32f, 10, tw.data());
    EXPECT_EQ(end, ownsAlign64(tw.data() + 512));
    EXPECT_EQ(tw[0], 1.0f);
    for (int k = 24; k < 32; ++k)
        EXPECT_EQ(tw[size_t(k)], 0.0f) << k;
    // Header: r = 1..3, four cosines then four negated sines of w(rj/16).
    for (int r = 1; r <= 3; ++r)
        for (int j = 0; j < 4; ++j)
            expectRoot(tw[size_t(8 * (r - 1) + j)], tw[size_t(8 * (r - 1) + 4 + j)], r * j, 16, "header");
    // Slots 16..63: the radix-4 pass of span 16; slots 64..255: span 64.
    for (int s : {16, 64}) {
        const float* p = tw.data() + 2 * s;
        for (int j0 = 0; j0 < s; j0 += 16)
            for (int r = 1; r < 4; ++r, p += 32)
                for (int g = 0; g < 16; ++g)
                    expectRoot(p[g], p[g + 16], r * (j0 + g), 4 * s, "mid");
        EXPECT_EQ(p, tw.data() + 8 * s);
    }
    // Every value is a signed copy of a table entry; the imaginary part of
    // position 0 is -0.
    EXPECT_TRUE(std::signbit(tw[32 + 16]));
}

// Every entry of every pass of the mid and big layouts, walked by the pass
// lists the kernels run: per group of G positions j and factor r, G
// cosines then G negated sines of 2 pi rj/(R s). The big layouts end 32
// bytes short of 8n bytes, the mid ones fill their 8n bytes.
template <class T>
void checkPasses(const T* tw, const zylfft::PassList& pl, int g, const char* what)
{
    for (int p = 0; p < pl.count; ++p) {
        const int r = pl.radix[p];
        const int64_t s = pl.span[p];
        const T* q = tw + pl.offset[p];
        for (int64_t j0 = 0; j0 < s; j0 += g)
            for (int f = 1; f < r; ++f, q += 2 * g)
                for (int k = 0; k < g; ++k) {
                    const long double a = twoPi() * f * (j0 + k) / (r * s);
                    ASSERT_NEAR(q[k], std::cos(a), sizeof(T) == 4 ? 2e-7 : 4e-16) << what << " pass " << p;
                    ASSERT_NEAR(q[k + g], -std::sin(a), sizeof(T) == 4 ? 2e-7 : 4e-16) << what << " pass " << p;
                }
    }
}

TEST(FftTables, MidAndBigLayoutsEntryByEntry)
{
    for (int order : {8, 9, 12, 15, 16, 17, 18}) {
        const int64_t n = int64_t(1) << order;
        std::vector<float> sin(static_cast<size_t>(n / 4 + 64));
        ownsFftSinTable_32f(order, sin.data());
        std::vector<float> tw(static_cast<size_t>(2 * n + 32), 12345.0f);
        if (order <= 16) {
            ownsFftTwiddleInit_32fc(order, sin.data(), order, tw.data());
            checkPasses(tw.data(), zylfft::passesMid(n, 16, 0), 16, "single mid");
            EXPECT_NE(tw[static_cast<size_t>(2 * n - 1)], 12345.0f) << order;
        }
        if (order >= 15) {
            std::fill(tw.begin(), tw.end(), 12345.0f);
            ownsFftTwiddleInitBig_32fc(order, sin.data(), order, tw.data());
            checkPasses(tw.data(), zylfft::passesBig32(order), 8, "single big");
            EXPECT_NE(tw[static_cast<size_t>(2 * n - 9)], 12345.0f) << order;
            for (int k = 1; k <= 8; ++k)
                EXPECT_EQ(tw[static_cast<size_t>(2 * n - k)], 12345.0f) << order << " " << k;
        }
        if (order <= 17) {
            const int o = order - 1; // double: one order lower
            const int64_t m = n / 2;
            std::vector<double> sd(static_cast<size_t>(m / 4 + 64));
            ownsFftSinTable_64f(o, sd.data());
            std::vector<double> td(static_cast<size_t>(2 * m + 16), 12345.0);
            if (o <= 15) {
                ownsFftTwiddleInit_64fc(o, sd.data(), o, td.data());
                checkPasses(td.data(), zylfft::passesMid(m, 8, 8), 8, "double mid");
            }
            if (o >= 14) {
                ownsFftTwiddleInitBig_64fc(o, sd.data(), o, td.data());
                checkPasses(td.data(), zylfft::passesBig64(o), 4, "double big");
            }
        }
    }
}

// The static twiddle tables of the interleaved fixed mid kernels hold the
// plan tables' entries (same bits, signs of zero included) with every block
// of W positions in the lane order of the interleaving store.
template <class T, int O, int S0, int First, int G>
void checkLaneTable()
{
    using V = zylfft::Vec<T, 32 / sizeof(T)>;
    constexpr int W = V::W;
    const int64_t n = int64_t(1) << O;
    std::vector<T> tw(static_cast<size_t>(2 * n + 32));
    if constexpr (sizeof(T) == 4)
        ownsFftTwiddleInit_32fc(O, zylfft::staticSinTable10<float>(), 10, tw.data());
    else
        ownsFftTwiddleInit_64fc(O, zylfft::staticSinTable10<double>(), 10, tw.data());
    const T* lanes = zylfft::kMidLaneRoots<T, O, S0, First, G, W, V>.v;
    const zylfft::PassList pl = zylfft::passesMid(n, S0, First);
    int bad = 0;
    for (int p = 0; p < pl.count; ++p)
        for (int64_t e = pl.offset[p]; e < pl.offset[p] + 2 * pl.span[p] * (pl.radix[p] - 1); ++e) {
            const int64_t k = e % G; // slot in its run of G cosines or G sines
            const int64_t from = e - k + W * (k / W) + V::lane(int(k % W));
            bad += std::memcmp(&lanes[e], &tw[static_cast<size_t>(from)], sizeof(T)) != 0;
        }
    EXPECT_EQ(bad, 0) << "order " << O << (sizeof(T) == 4 ? " single" : " double");
}

TEST(FftTables, LaneOrderedMidTablesArePlanTablesReordered)
{
    checkLaneTable<float, 8, 16, 0, 16>();
    checkLaneTable<float, 9, 16, 0, 16>();
    checkLaneTable<float, 10, 16, 0, 16>();
    checkLaneTable<double, 7, 8, 8, 8>();
    checkLaneTable<double, 8, 8, 8, 8>();
    checkLaneTable<double, 9, 8, 8, 8>();
    checkLaneTable<double, 10, 8, 8, 8>();
}

// The pass lists behind the layouts: radix 4, with one radix-2 pass first
// when the number of bits left is odd; whatever the radices, the double mid
// tables hold N - 8 complex values (120 at order 7, 32760 at order 15) and
// the big ones N - 4.
TEST(FftTables, PassLists)
{
    auto count = [](const zylfft::PassList& pl) {
        int64_t c = 0;
        for (int i = 0; i < pl.count; ++i)
            c += pl.span[i] * (pl.radix[i] - 1);
        return c;
    };
    EXPECT_EQ(count(zylfft::passesMid(128, 8, 8)), 120);
    EXPECT_EQ(count(zylfft::passesMid(32768, 8, 8)), 32760);
    EXPECT_EQ(count(zylfft::passesBig64(16)), 65532);
    EXPECT_EQ(count(zylfft::passesBig64(17)), 131068);
    for (int order = 8; order <= 16; ++order) {
        const zylfft::PassList pl = zylfft::passesMid(int64_t(1) << order, 16, 0);
        int64_t s = 16;
        for (int i = 0; i < pl.count; ++i) {
            EXPECT_EQ(pl.span[i], s);
            EXPECT_EQ(pl.radix[i], (i == 0 && (order & 1)) ? 2 : 4) << order << " " << i;
            EXPECT_EQ(pl.offset[i], 2 * s);
            s *= pl.radix[i];
        }
        EXPECT_EQ(s, int64_t(1) << order);
    }
    const zylfft::PassList b17 = zylfft::passesBig32(17);
    EXPECT_EQ(b17.offset[0], 24);
    EXPECT_EQ(b17.radix[0], 2);
    EXPECT_EQ(b17.offset[1], 24 + 2 * 16);
}

// The large layout of order 19: the column table of level 0 starts with
// the cosines and negated sines of 2 pi k / (4 2^15), and the final pass of
// each group begins 1536 bytes into the group's stretch with 2 pi k / (16 2^15).
TEST(FftTables, LargeColumnsOfOrderNineteen)
{
    int32_t s, i, w;
    ASSERT_EQ(ownsFftPlanGetSize_32fc(19, 8, 0, &s, &i, &w), StatusOk);
    std::vector<uint8_t> spec(static_cast<size_t>(s)), init(static_cast<size_t>(i));
    DftPlanPow2* p = nullptr;
    ASSERT_EQ(ownsFftPlanInit_32fc(&p, 19, 8, 0, spec.data(), init.data()), StatusOk);
    EXPECT_EQ(p->workBytes, 262144);
    const float* col = static_cast<const float*>(p->column[0]);
    for (int k = 0; k < 8; ++k)
        expectRoot(col[k], col[8 + k], k, 4 << 15, "first pass");
    const float* fin = col + 1536 / 4;
    for (int k = 0; k < 8; ++k)
        expectRoot(fin[k], fin[8 + k], k, 16 << 15, "final pass");
    // The tile table: 64 rev_7(q) for q < 128, then the swap list.
    for (int q = 0; q < 128; ++q)
        EXPECT_EQ(p->bitrev[q], 64 * rev(q, 7)) << q;
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(p->twiddle),
              reinterpret_cast<const uint8_t*>(ownsAlign64(p->bitrev + 128 + 1025)));
}

// The swap list of a 2^b tile and the permutation it drives.
template <class E>
void checkTile(int bits)
{
    const int side = 1 << bits, count = side * side;
    std::vector<int32_t> list(static_cast<size_t>(count / 4 + 64));
    int32_t* end = ownsFftBitRevSwapList(2 * bits, list.data());
    EXPECT_EQ(end, ownsAlign64(list.data() + count / 4 + 1));
    EXPECT_EQ(list[size_t(count / 4)], 0);
    std::vector<E> t(static_cast<size_t>(count));
    for (int v = 0; v < count; ++v)
        t[size_t(v)] = E(v);
    zylfft::tileSwap(t.data(), count, list.data());
    for (int a = 0; a < side; ++a)
        for (int b = 0; b < side; ++b)
            ASSERT_EQ(t[size_t(side * rev(b, bits) + rev(a, bits))], E(side * a + b)) << a << " " << b;
    zylfft::tileSwap(t.data(), count, list.data());
    for (int v = 0; v < count; ++v)
        ASSERT_EQ(t[size_t(v)], E(v));
}

TEST(FftTables, TileSwapListsReverseTheIndex)
{
    checkTile<uint32_t>(6);
    checkTile<uint64_t>(5);
    std::vector<int32_t> l(300);
    ownsFftBitRevSwapList(10, l.data());
    EXPECT_EQ(l[256], 0);
}

// The tiled bit reversal of whole arrays: the element at i moves to
// rev(i); applied twice it restores the array; in place and tile copy agree.
TEST(FftTables, TiledBitReversal)
{
    for (int order : {12, 19, 20}) {
        const int64_t n = int64_t(1) << order;
        std::vector<int32_t> tables(static_cast<size_t>((n >> 12) + 1100));
        ownsFftLargeBitRevTables(order, 6, tables.data());
        std::vector<uint64_t> a(static_cast<size_t>(n)), b(static_cast<size_t>(n)), work(2 * 4096);
        for (int64_t v = 0; v < n; ++v)
            a[size_t(v)] = uint64_t(v);
        using E = zylfft::Raw<8>;
        zylfft::bitRevTiles<E, 6>(reinterpret_cast<const E*>(a.data()), reinterpret_cast<E*>(b.data()), n, order, 23,
                                  tables.data(), reinterpret_cast<E*>(work.data()));
        for (int64_t v = 0; v < n; v += 1 + n / 5000)
            ASSERT_EQ(b[size_t(v)], uint64_t(rev(int(v), order))) << order << " " << v;
        ownsFftBitRevTilesInPlace_32fc(reinterpret_cast<Zyl32fc*>(a.data()), int32_t(n), tables.data(),
                                       reinterpret_cast<Zyl32fc*>(work.data()));
        EXPECT_EQ(a, b) << order;
        ownsFftBitRevTilesInPlace_32fc(reinterpret_cast<Zyl32fc*>(a.data()), int32_t(n), tables.data(),
                                       reinterpret_cast<Zyl32fc*>(work.data()));
        for (int64_t v = 0; v < n; ++v)
            ASSERT_EQ(a[size_t(v)], uint64_t(v));
    }
    // Below 4096 values nothing moves.
    std::vector<float> small(2048, 1.5f), w(8192);
    int32_t none[2] = {0, 0};
    ownsFftBitRevTilesInPlace_32f(small.data(), 2048, none, w.data());
    EXPECT_EQ(small[1], 1.5f);
}

} // namespace
