// Sums of logarithms, maximum order, range count, nearest search and zero
// crossings.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

using zyltest::randomVector;

// Four variants are held against a long double sum of std::log on the same data, then against
// inputs whose logarithms are known by hand. The lengths bracket 16 and 512 on both sides (15, 16,
// 17 and 511, 512, 513), so full groups, a short tail and a step into the next block are covered.
TEST(SumLn, AgainstLongDouble)
{
    for (int len : {1, 2, 15, 16, 17, 511, 512, 513, 600, 1000, 5000}) {
        auto f = randomVector<float>(size_t(len), 1.0);
        auto d = randomVector<double>(size_t(len), 1.0);
        std::vector<int16_t> s(static_cast<size_t>(len));
        long double wf = 0, wd = 0, ws = 0;
        for (int i = 0; i < len; ++i) {
            // The 0.01 keeps the argument above zero, so a random 0 cannot turn the reference into
            // -Inf or bring a warning status. The exponent then runs from -30 to 29.
            f[i] = std::ldexp(std::fabs(f[i]) + 0.01f, i % 60 - 30); // wide magnitudes
            d[i] = std::ldexp(std::fabs(d[i]) + 0.01, i % 400 - 200);
            // The remainder is 0 to 32766, so the value stays within 1 to 32767 and fits int16_t
            // without becoming zero or negative. For i = 5, 39595 % 32767 is 6828 and the element
            // is 6829.
            s[i] = int16_t(1 + (i * 7919) % 32767);
            wf += std::log((long double)f[i]);
            wd += std::log((long double)d[i]);
            ws += std::log((long double)s[i]);
        }
        float rf = 0, rs = 0;
        double rfd = 0, rd = 0;
        ASSERT_EQ(zylsSumLn_32f(f.data(), len, &rf), StatusOk);
        ASSERT_EQ(zylsSumLn_32f64f(f.data(), len, &rfd), StatusOk);
        ASSERT_EQ(zylsSumLn_64f(d.data(), len, &rd), StatusOk);
        ASSERT_EQ(zylsSumLn_16s32f(s.data(), len, &rs), StatusOk);
        // Integer division rounds up to whole blocks before the conversion to long double: 512
        // elements give 1023 / 512 = 1 and 513 give 2. The double tolerances below grow with this
        // count.
        const long double blocks = (len + 511) / 512;
        // The tolerance has a relative part for the rounding to float, a part that grows by 1e-5
        // per 512 elements, and a floor of 1e-6 that keeps it positive where positive and negative
        // logarithms cancel.
        EXPECT_NEAR(rf, wf, std::fabs(wf) * 1e-7 + 1e-5 * len / 512 + 1e-6) << len;
        EXPECT_NEAR(rfd, wf, std::fabs(wf) * 1e-15 + 1e-12 * blocks) << len;
        EXPECT_NEAR(rd, wd, std::fabs(wd) * 1e-15 + 1e-12 * blocks) << len;
        // This tolerance is relative alone. At length 1 the element is 1 and its logarithm 0, so
        // the tolerance is 0 and the function must return exactly 0.
        EXPECT_NEAR(rs, ws, std::fabs(ws) * 2e-7) << len;
    }
    // The product 1 * 2 * 4 * 8 is 2^6, so the sum of the logarithms is 6 * ln 2, about 4.1589, in
    // the three element types.
    const float p2[] = {1, 2, 4, 8};
    const double p2d[] = {1, 2, 4, 8};
    const int16_t p2s[] = {1, 2, 4, 8};
    float r = 0;
    double rd = 0;
    zylsSumLn_32f(p2, 4, &r);
    EXPECT_NEAR(r, 6 * std::log(2.0), 1e-6);
    zylsSumLn_64f(p2d, 4, &rd);
    EXPECT_NEAR(rd, 6 * std::log(2.0), 1e-14);
    zylsSumLn_16s32f(p2s, 4, &r);
    EXPECT_NEAR(r, 6 * std::log(2.0), 1e-6);
    // This float lies slightly below e, so the true sum is about 3 - 9e-8. Floats near 3 are
    // 2.4e-7 apart, which makes 3.0f the nearest one and allows an exact comparison.
    const float e3[] = {2.7182817f, 2.7182817f, 2.7182817f};
    zylsSumLn_32f(e3, 3, &r);
    EXPECT_EQ(r, 3.0f);
    std::vector<int16_t> twos(600, 2);
    zylsSumLn_16s32f(twos.data(), 600, &r);
    EXPECT_NEAR(r, 600 * std::log(2.0), 1e-3);
}

// A subnormal element counts by its true value (fraction * 2^-149), not as
// a normal number with exponent field 0 (which would be off by up to 15).
TEST(SumLn, SubnormalsByTheirValue)
{
    // The bit patterns have exponent field 0 and a nonzero fraction. Pattern 1 is 2^-149 with
    // logarithm about -103.28, and 0x400000 is 2^-127. The subnormal sits between two normal
    // elements, so both kinds meet in one sum.
    for (uint32_t fb : {1u, 2u, 3u, 0x12345u, 0x400000u, 0x7FFFFFu}) {
        const float x = std::bit_cast<float>(fb);
        const float v[] = {1.5f, x, 3.0f};
        const long double want = std::log(1.5L) + std::log((long double)x) + std::log(3.0L);
        float r = 0;
        double rd = 0;
        ASSERT_EQ(zylsSumLn_32f(v, 3, &r), StatusOk);
        ASSERT_EQ(zylsSumLn_32f64f(v, 3, &rd), StatusOk);
        EXPECT_NEAR(r, want, 1e-4) << fb;
        EXPECT_NEAR(rd, want, 1e-12) << fb;
    }
    for (uint64_t db : {1ull, 7ull, 0x800000000ull, 0xFFFFFFFFFFFFFull}) {
        const double x = std::bit_cast<double>(db);
        const double v[] = {2.0, x};
        double r = 0;
        ASSERT_EQ(zylsSumLn_64f(v, 2, &r), StatusOk);
        EXPECT_NEAR(r, std::log(2.0L) + std::log((long double)x), 1e-12) << db;
    }
}

// Elements outside the domain of the logarithm set both the status and the value. A zero gives
// +Inf with a warning, a negative element or -Inf gives NaN with a warning, and a NaN or +Inf
// element gives NaN with StatusOk.
TEST(SumLn, SpecialElements)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::vector<float> v;
        StatusCode st;
        int what; // 0 +Inf, 1 NaN
    } cases[] = {
        {{1, 0, 2}, StatusWarnLnZeroArg, 0}, {{1, -1, 2}, StatusWarnLnNegArg, 1}, {{1, -0.0f}, StatusWarnLnNegArg, 1},
        {{1, std::nanf("")}, StatusOk, 1},   {{1, inf}, StatusOk, 1},             {{-inf, 2}, StatusWarnLnNegArg, 1},
    };
    for (const auto& c : cases) {
        float r = 0;
        double rd = 0, r64 = 0;
        // Widening float to double is exact and keeps NaN, infinities and the sign of zero, so one
        // table serves the float and the double forms.
        std::vector<double> dv(c.v.begin(), c.v.end());
        EXPECT_EQ(zylsSumLn_32f(c.v.data(), int32_t(c.v.size()), &r), c.st);
        EXPECT_EQ(zylsSumLn_32f64f(c.v.data(), int32_t(c.v.size()), &rd), c.st);
        if (c.what == 0) {
            EXPECT_EQ(r, inf);
            EXPECT_EQ(rd, double(inf));
        } else {
            EXPECT_TRUE(std::isnan(r));
            EXPECT_TRUE(std::isnan(rd));
        }
        const StatusCode s64 = zylsSumLn_64f(dv.data(), int32_t(dv.size()), &r64);
        // Comparing with 0.0f is true for both zeros, so the sign bit is needed to pick out {1,
        // -0.0f}. The float forms report that row as a negative argument, while the double form
        // reports a zero argument.
        if (c.v.size() == 2 && c.v[1] == 0.0f && std::signbit(c.v[1]))
            EXPECT_EQ(s64, StatusWarnLnZeroArg); // a double -0 compares as zero
        else
            EXPECT_EQ(s64, c.st);
    }
    // The first block with a special element decides: a zero in the 600th
    // element of 1000, a zero in a later block than a negative one.
    std::vector<float> v(1000, 1.5f);
    v[599] = 0;
    float r;
    EXPECT_EQ(zylsSumLn_32f(v.data(), 1000, &r), StatusWarnLnZeroArg);
    EXPECT_EQ(r, inf);
    // The zero at index 599 stays in place. Index 10 lies in the first 512 elements, so the
    // negative element is met a block earlier and now decides the status.
    v[10] = -2;
    EXPECT_EQ(zylsSumLn_32f(v.data(), 1000, &r), StatusWarnLnNegArg);
    // Here the zero stands before the negative element and its warning is the one returned.
    // Passing s + 2 leaves -2 alone, which shows the negative warning by itself.
    const int16_t s[] = {3, 0, -2};
    EXPECT_EQ(zylsSumLn_16s32f(s, 3, &r), StatusWarnLnZeroArg);
    EXPECT_EQ(zylsSumLn_16s32f(s + 2, 1, &r), StatusWarnLnNegArg);
    EXPECT_EQ(zylsSumLn_32f(nullptr, 1, &r), StatusNullPointer);
    // Pointers are checked before the length: with a null source and a length of 0 the null
    // pointer is reported.
    EXPECT_EQ(zylsSumLn_64f(nullptr, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsSumLn_32f(v.data(), 0, &r), StatusBadSize);
}

// For integers the order is the bit width of the largest magnitude: 5 is 101 in binary and gives
// 3, -4 gives 3, -32768 gives 16, and all zeros give 0. For floating point it is the smallest e
// with |x| < 2^e, so 0.75 gives 0, 1.0 gives 1 and 0.25 gives -1.
TEST(MaxOrder, Values)
{
    struct C16 {
        std::vector<int16_t> v;
        int32_t want;
    } c16[] = {{{0, 0}, 0}, {{-32768}, 16}, {{32767}, 15}, {{-1, 0}, 1}, {{-4, 3}, 3}, {{5}, 3}, {{1}, 1}};
    for (const auto& c : c16) {
        int32_t o = -99;
        ASSERT_EQ(zylsMaxOrder_16s(c.v.data(), int32_t(c.v.size()), &o), StatusOk);
        EXPECT_EQ(o, c.want);
    }
    const int32_t m32[] = {INT32_MIN}, z32[] = {0, 0}, p32[] = {7, -8};
    int32_t o;
    zylsMaxOrder_32s(m32, 1, &o);
    EXPECT_EQ(o, 32);
    zylsMaxOrder_32s(z32, 2, &o);
    EXPECT_EQ(o, 0);
    zylsMaxOrder_32s(p32, 2, &o);
    EXPECT_EQ(o, 4);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    // NaN and infinite elements raise the warning but leave the order to the finite ones: {NaN, 8}
    // gives 4, and a lone infinity gives 0. The smallest subnormal float is expected at -126, not
    // at an order taken from its value 2^-149.
    struct CF {
        std::vector<float> v;
        int32_t want;
        StatusCode st;
    } cf[] = {{{0.5f}, 0, StatusOk},           {{-3, 2}, 2, StatusOk},   {{0.25f}, -1, StatusOk},
              {{1.0f}, 1, StatusOk},           {{0.75f}, 0, StatusOk},   {{std::bit_cast<float>(1u)}, -126, StatusOk},
              {{1.0f, inf}, 1, StatusWarnMaxOrderNaN}, {{nan, 8.0f}, 4, StatusWarnMaxOrderNaN}, {{inf}, 0, StatusWarnMaxOrderNaN},
              {{0, -0.0f}, 0, StatusOk}};
    for (const auto& c : cf) {
        std::vector<double> d(c.v.begin(), c.v.end());
        int32_t of = -99, od = -99;
        EXPECT_EQ(zylsMaxOrder_32f(c.v.data(), int32_t(c.v.size()), &of), c.st);
        EXPECT_EQ(zylsMaxOrder_64f(d.data(), int32_t(d.size()), &od), c.st);
        EXPECT_EQ(of, c.want);
        // As a double, 2^-149 is a normal number with its own exponent, so the float answer -126
        // does not carry over. The status is still compared for that row.
        if (c.want != -126) {
            EXPECT_EQ(od, c.want);
        }
    }
    // The first value has fraction bits in its upper 32 bits and is expected at -1022. The second
    // has bits in the lower half alone and is expected to give 0, as a zero would.
    const double tiny[] = {std::bit_cast<double>(0x000FFFFF00000000ull)}, tinier[] = {std::bit_cast<double>(5ull)};
    zylsMaxOrder_64f(tiny, 1, &o);
    EXPECT_EQ(o, -1022);
    zylsMaxOrder_64f(tinier, 1, &o);
    EXPECT_EQ(o, 0);
    EXPECT_EQ(zylsMaxOrder_32f(nullptr, 0, &o), StatusBadSize); // the length first
    EXPECT_EQ(zylsMaxOrder_16s(nullptr, 1, &o), StatusNullPointer);
}

// The warning follows the data alone, and the caller's register is left
// exactly as it was: a flag already raised stays raised, none is added.
TEST(MaxOrder, CallersFlagsKept)
{
    // The low six bits of this register are sticky exception flags, bit 0 being the invalid flag.
    // The saved value goes back before the first EXPECT, so the checks run in the original state.
    const unsigned saved = _mm_getcsr();
    const double one[] = {1.0}, withNan[] = {1.0, std::nan("")};
    const float onef[] = {1.0f}, withNanf[] = {std::nanf(""), 2.0f};
    int32_t o;
    _mm_setcsr((saved & ~0x3Fu) | 0x01u); // invalid flag raised by the caller
    const StatusCode a = zylsMaxOrder_64f(one, 1, &o);
    const StatusCode b = zylsMaxOrder_32f(onef, 1, &o);
    const unsigned afterSet = _mm_getcsr();
    // Now the flags start clear while the data hold a NaN. The functions must warn and still leave
    // no flag behind, which is why the register is read before it is restored.
    _mm_setcsr(saved & ~0x3Fu);
    const StatusCode c = zylsMaxOrder_64f(withNan, 2, &o);
    const StatusCode d = zylsMaxOrder_32f(withNanf, 2, &o);
    const unsigned afterClean = _mm_getcsr();
    _mm_setcsr(saved);
    EXPECT_EQ(a, StatusOk);
    EXPECT_EQ(b, StatusOk);
    EXPECT_EQ(afterSet & 0x3Fu, 0x01u);
    EXPECT_EQ(c, StatusWarnMaxOrderNaN);
    EXPECT_EQ(d, StatusWarnMaxOrderNaN);
    EXPECT_EQ(afterClean & 0x3Fu, 0u);
}

TEST(CountInRange, Values)
{
    const int32_t v[] = {1, 2, 3, 4, 5};
    int32_t c = -1;
    // Both bounds are exclusive: of 1 to 5 with bounds 2 and 4 only the 3 counts. Reversed bounds
    // describe an empty range and give 0 with StatusOk.
    ASSERT_EQ(zylsCountInRange_32s(v, 5, &c, 2, 4), StatusOk);
    EXPECT_EQ(c, 1);
    ASSERT_EQ(zylsCountInRange_32s(v, 5, &c, 4, 2), StatusOk);
    EXPECT_EQ(c, 0);
    // With the widest bounds the elements equal to INT32_MIN or INT32_MAX still fall out, which
    // leaves 0 and 7.
    const int32_t w[] = {INT32_MIN, 0, INT32_MAX, 7, INT32_MIN};
    zylsCountInRange_32s(w, 5, &c, INT32_MIN, INT32_MAX);
    EXPECT_EQ(c, 2);
    auto r = randomVector<int32_t>(1000);
    int64_t want = 0;
    for (auto x : r)
        want += x > -1000000000 && x < 5;
    zylsCountInRange_32s(r.data(), 1000, &c, -1000000000, 5);
    EXPECT_EQ(c, want);
    EXPECT_EQ(zylsCountInRange_32s(nullptr, 0, &c, 0, 1), StatusNullPointer);
    EXPECT_EQ(zylsCountInRange_32s(v, 0, &c, 0, 1), StatusBadSize);
}

TEST(FindNearest, Values)
{
    const uint16_t t[] = {10, 20, 30};
    // A tie goes to the smaller table value: 15 is 5 away from both 10 and 20 and gives 10. Values
    // outside the table take the nearer end, as 5 and 40 show.
    struct C {
        uint16_t v, val;
        int32_t idx;
    } cases[] = {{15, 10, 0}, {16, 20, 1}, {5, 10, 0}, {10, 10, 0}, {30, 30, 2}, {40, 30, 2}, {25, 20, 1}};
    for (const auto& c : cases) {
        uint16_t val = 0;
        int32_t idx = -1;
        ASSERT_EQ(zylsFindNearestOne_16u(c.v, &val, &idx, t, 3), StatusOk);
        EXPECT_EQ(val, c.val) << c.v;
        EXPECT_EQ(idx, c.idx) << c.v;
    }
    // Where the table repeats the matching value, the last index is expected: the 3 stands at 1, 2
    // and 3, and the answer is 3.
    const uint16_t rep[] = {1, 3, 3, 3, 9};
    uint16_t val;
    int32_t idx;
    zylsFindNearestOne_16u(3, &val, &idx, rep, 5);
    EXPECT_EQ(idx, 3);
    zylsFindNearestOne_16u(1, &val, &idx, rep, 5);
    EXPECT_EQ(idx, 0);
    // Against a linear scan over a sorted random table, every value.
    auto tb = randomVector<uint16_t>(300);
    std::sort(tb.begin(), tb.end());
    // The source holds each 16-bit value at the index equal to it, so ov[v] and oi[v] are the
    // answers for v.
    std::vector<uint16_t> vals(65536), ov(65536);
    std::vector<int32_t> oi(65536);
    for (int i = 0; i < 65536; ++i)
        vals[i] = uint16_t(i);
    ASSERT_EQ(zylsFindNearest_16u(vals.data(), ov.data(), oi.data(), 65536, tb.data(), 300), StatusOk);
    for (int v = 0; v < 65536; v += 7) {
        // The strict comparison keeps the earlier entry on equal distance. In an ascending table
        // that is the smaller value, which matches the tie rule of the search.
        int best = 0;
        for (int k = 1; k < 300; ++k)
            if (std::abs(int(tb[k]) - v) < std::abs(int(tb[best]) - v))
                best = k;
        ASSERT_EQ(ov[v], tb[best]) << v;
        // Random tables may repeat a value, and then several indices are right. The index is
        // therefore judged by its distance and by the value it points to, not by equality with
        // best.
        ASSERT_EQ(std::abs(int(tb[oi[v]]) - v), std::abs(int(tb[best]) - v));
        ASSERT_EQ(ov[v], tb[oi[v]]);
    }
    const uint16_t one[] = {42};
    uint16_t o2[2];
    int32_t i2[2] = {5, 5};
    ASSERT_EQ(zylsFindNearest_16u(reinterpret_cast<const uint16_t*>(one), o2, i2, 2, one, 1), StatusOk);
    EXPECT_EQ(o2[1], 42);
    EXPECT_EQ(i2[1], 0);
    EXPECT_EQ(zylsFindNearestOne_16u(1, &val, &idx, t, 0), StatusBadSize);
    EXPECT_EQ(zylsFindNearestOne_16u(1, &val, &idx, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsFindNearest_16u(vals.data(), ov.data(), oi.data(), 0, t, 3), StatusBadSize);
}

TEST(ZeroCrossing, Kinds)
{
    // For {1, 0, -1} the products are zeros, so the product kind finds nothing; the sign bit
    // changes once; the sign steps 1 and 1 halve to 1. For {1, 0} the single step gives 0.5 in
    // float and 0 in the 16-bit form. The product of the 1e-30 pair underflows to a zero in float.
    struct C {
        std::vector<float> v;
        float want[3]; // float: product, sign bit, sign difference
        float want16[3];
    } cases[] = {
        {{1, -1, 1, -1}, {3, 3, 3}, {3, 3, 3}},
        {{1, 0, -1}, {0, 1, 1}, {0, 1, 1}},
        {{1, 0, 1}, {0, 0, 1}, {0, 0, 1}},
        {{1, 0}, {0, 0, 0.5f}, {0, 0, 0}},
        {{0.0f, -0.0f}, {0, 1, 0}, {0, 0, 0}},
        {{1e-30f, -1e-30f}, {0, 1, 1}, {0, 0, 0}},
        {{5}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<int16_t> s;
        for (float x : c.v)
            s.push_back(int16_t(x));
        for (int k = 0; k < 3; ++k) {
            float r = -1, r16 = -1;
            ASSERT_EQ(zylsZeroCrossing_32f(c.v.data(), int32_t(c.v.size()), &r, k), StatusOk);
            ASSERT_EQ(zylsZeroCrossing_16s32f(s.data(), int32_t(s.size()), &r16, k), StatusOk);
            EXPECT_EQ(r, c.want[k]) << "kind " << k << " first " << c.v[0];
            EXPECT_EQ(r16, c.want16[k]) << "kind " << k << " first " << c.v[0];
        }
    }
    // The product is -1073709056, far outside 16 bits, so it must be formed in a wider type to
    // keep its sign.
    const int16_t ext[] = {-32768, 32767};
    float r;
    zylsZeroCrossing_16s32f(ext, 2, &r, ZcProduct);
    EXPECT_EQ(r, 1.0f);
    // Against a plain count on random data at several alignments.
    const auto v = randomVector<float>(1003, 1.0);
    for (int off = 0; off < 3; ++off) {
        int64_t p = 0, b = 0, d = 0;
        for (int i = off; i + 1 < 1003; ++i) {
            p += v[i] * v[i + 1] < 0;
            b += std::signbit(v[i]) != std::signbit(v[i + 1]);
            // The expression is the absolute difference of the two signs, where a sign is 1, 0 or
            // -1. A full crossing adds 2 and a step to or from zero adds 1, hence the factor 0.5
            // in the comparison.
            d += std::abs((v[i + 1] > 0) - (v[i + 1] < 0) - (v[i] > 0) + (v[i] < 0));
        }
        zylsZeroCrossing_32f(v.data() + off, 1003 - off, &r, ZcProduct);
        EXPECT_EQ(r, float(p));
        zylsZeroCrossing_32f(v.data() + off, 1003 - off, &r, ZcSignBit);
        EXPECT_EQ(r, float(b));
        zylsZeroCrossing_32f(v.data() + off, 1003 - off, &r, ZcSignDiff);
        EXPECT_EQ(r, float(d) * 0.5f);
    }
    const float one[] = {1};
    EXPECT_EQ(zylsZeroCrossing_32f(one, 0, &r, ZcProduct), StatusBadSize);
    EXPECT_EQ(zylsZeroCrossing_32f(one, -3, &r, ZcProduct), StatusBadSize); // never a signal without pairs
    // The length is checked before the kind: with both wrong the size error is returned, and kind
    // 3 gives StatusBadRange once the length is valid. A null pointer comes before either.
    EXPECT_EQ(zylsZeroCrossing_32f(one, 0, &r, 3), StatusBadSize);
    EXPECT_EQ(zylsZeroCrossing_32f(one, 1, &r, 3), StatusBadRange);
    EXPECT_EQ(zylsZeroCrossing_16s32f(nullptr, 0, &r, 0), StatusNullPointer);
}
