// Sparse FIR filter: against the sum written out in its fixed order (oldest
// tap first, fused multiply-adds) bit for bit, over calls of many sizes, for
// real and complex data; the history calls, the worked cases and the checks.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// y(m) = sum of t[k] x(m - p[k]), k from the largest position down.
float refStep(float acc, float t, float x) { return std::fma(t, x, acc); }
// The products with x.im are formed separately and the ones with x.re are fused into acc.
// Regrouping may change the last bits and break the exact comparison. With acc 0, t = 1+2i and x =
// 3+4i: bv = 8, av = 4, giving 3 - 8 = -5 and 6 + 4 = 10.
Zyl32fc refStep(Zyl32fc acc, Zyl32fc t, Zyl32fc x)
{
    const float bv = t.im * x.im, av = t.re * x.im;
    return Zyl32fc{std::fma(t.re, x.re, acc.re) - bv, std::fma(t.im, x.re, acc.im) + av};
}

// Real data takes a alone, since 0.0f * b adds nothing for a finite b. Both element types can
// therefore be built from the same kind of list of pairs.
template <class T> T fromFloat(float a, float b)
{
    if constexpr (std::is_same_v<T, float>)
        return a + 0.0f * b;
    else
        return T{a, b};
}
// Comparing bytes is stricter than ==: it tells -0.0 from 0.0.
template <class T> bool same(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// Maps an element type to its five exports, so that one test body serves both. The primary
// template has no definition, so any other type fails to compile.
template <class T> struct Api;
template <> struct Api<float> {
    static constexpr auto size = zylsFIRSparseGetStateSize_32f;
    static constexpr auto init = zylsFIRSparseInit_32f;
    static constexpr auto filter = zylsFIRSparse_32f;
    static constexpr auto getDly = zylsFIRSparseGetDlyLine_32f;
    static constexpr auto setDly = zylsFIRSparseSetDlyLine_32f;
};
template <> struct Api<Zyl32fc> {
    static constexpr auto size = zylsFIRSparseGetStateSize_32fc;
    static constexpr auto init = zylsFIRSparseInit_32fc;
    static constexpr auto filter = zylsFIRSparse_32fc;
    static constexpr auto getDly = zylsFIRSparseGetDlyLine_32fc;
    static constexpr auto setDly = zylsFIRSparseSetDlyLine_32fc;
};

template <class T> class Sparse : public ::testing::Test {};
using Types = ::testing::Types<float, Zyl32fc>;
TYPED_TEST_SUITE(Sparse, Types);

TYPED_TEST(Sparse, MatchesOrderedSumAcrossSplits)
{
    using T = TypeParam;
    using A = Api<T>;
    struct Filter {
        std::vector<int32_t> pos;
    };
    // Positions must rise strictly, which makes pos.back() the largest, P. The sets cover no
    // history (P = 0), a pure delay, adjacent taps, and wide gaps with P up to 250.
    const Filter filters[] = {{{0}}, {{3}}, {{0, 1, 2}}, {{1, 5, 17, 40}}, {{2, 3, 7, 8, 30, 31, 99, 250}}};
    for (const Filter& f : filters) {
        const int32_t n = int32_t(f.pos.size()), p = f.pos.back();
        const auto tv = zyltest::randomVector<float>(2 * n, 1.0);
        std::vector<T> taps(n);
        for (int32_t k = 0; k < n; ++k)
            taps[k] = fromFloat<T>(tv[2 * k], tv[2 * k + 1]);
        const int32_t total = 1000;
        // One element more than P keeps the vector non-empty when P is 0. The reference sum does
        // not read that extra element.
        const auto hv = zyltest::randomVector<float>(2 * (p + 1), 10.0);
        const auto xv = zyltest::randomVector<float>(2 * total, 10.0);
        std::vector<T> hist(p + 1), x(total);
        for (int32_t k = 0; k <= p; ++k)
            hist[k] = fromFloat<T>(hv[2 * k], hv[2 * k + 1]);
        for (int32_t k = 0; k < total; ++k)
            x[k] = fromFloat<T>(xv[2 * k], xv[2 * k + 1]);
        // Stream: hist[k] is x(-1-k).
        auto at = [&](int64_t m) { return m < 0 ? hist[size_t(-1 - m)] : x[size_t(m)]; };
        std::vector<T> want(total);
        // Early outputs reach into the history: for the single position 3, want[0] uses x(-3),
        // which is hist[2].
        for (int32_t m = 0; m < total; ++m) {
            T acc{};
            for (int32_t k = n - 1; k >= 0; --k)
                acc = refStep(acc, taps[k], at(int64_t(m) - f.pos[k]));
            want[m] = acc;
        }
        int32_t size = 0;
        // The size call rejects a largest position of 0, so a filter without history asks for 1.
        ASSERT_EQ(A::size(n, p < 1 ? 1 : p, &size), StatusOk);
        // Each split adds up to 1000. For P = 250 the pieces are shorter than, equal to and longer
        // than the history, and the output must not depend on where the stream is cut.
        for (const std::vector<int32_t>& split :
             {std::vector<int32_t>{total}, std::vector<int32_t>{1, 7, 500, 492}, std::vector<int32_t>{3, 250, 2, 745}}) {
            // The state starts 3 bytes into the buffer, so Init has to cope with an unaligned
            // start and still stay within the reported size.
            std::vector<uint8_t> buf(size_t(size) + 3);
            SparseFirState* st = nullptr;
            ASSERT_EQ(A::init(&st, taps.data(), f.pos.data(), n, hist.data(), buf.data() + 3), StatusOk);
            std::vector<T> got(total);
            int32_t off = 0;
            for (int32_t len : split) {
                ASSERT_EQ(A::filter(x.data() + off, got.data() + off, len, st), StatusOk);
                off += len;
                // The history is the last P samples, most recent first.
                std::vector<T> dly(p + 1);
                ASSERT_EQ(A::getDly(st, dly.data()), StatusOk);
                // A piece shorter than P must keep part of the older history. After a first piece
                // of 1 sample with P = 3 the line reads x(0), hist[0], hist[1].
                for (int32_t k = 0; k < p; ++k)
                    ASSERT_TRUE(same(dly[k], at(int64_t(off) - 1 - k))) << k;
            }
            for (int32_t m = 0; m < total; ++m)
                ASSERT_TRUE(same(got[m], want[m])) << "P " << p << " output " << m;
        }
    }
}

TYPED_TEST(Sparse, WorkedCasesAndChecks)
{
    using T = TypeParam;
    using A = Api<T>;
    const T taps[2] = {fromFloat<T>(1.0f, 0.0f), fromFloat<T>(0.5f, 0.0f)};
    const int32_t pos[2] = {0, 3};
    int32_t size = 0;
    ASSERT_EQ(A::size(2, 3, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    SparseFirState* st = nullptr;
    // A null history starts the filter from zeros, so the first three outputs are just x.
    ASSERT_EQ(A::init(&st, taps, pos, 2, nullptr, buf.data()), StatusOk);
    const T x[5] = {fromFloat<T>(1, 2), fromFloat<T>(3, 4), fromFloat<T>(5, 6), fromFloat<T>(7, 8), fromFloat<T>(9, 10)};
    T y[5];
    ASSERT_EQ(A::filter(x, y, 5, st), StatusOk);
    // The tap at position 3 comes in at the fourth output: 7 + 0.5 * 1 = 7.5, then 9 + 0.5 * 3 =
    // 10.5. The taps have no imaginary part, so the real parts agree for both types.
    const float wantRe[5] = {1, 3, 5, 7.5f, 10.5f};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(reinterpret_cast<const float*>(&y[k])[0], wantRe[k]);
    T dly[3];
    ASSERT_EQ(A::getDly(st, dly), StatusOk);
    EXPECT_TRUE(same(dly[0], x[4]) && same(dly[1], x[3]) && same(dly[2], x[2]));
    // Most recent first, so 300 is the sample three steps back, the one the second tap reads: 1 +
    // 0.5 * 300 = 151.
    const T abc[3] = {fromFloat<T>(100, 0), fromFloat<T>(200, 0), fromFloat<T>(300, 0)};
    ASSERT_EQ(A::setDly(st, abc), StatusOk);
    ASSERT_EQ(A::filter(x, y, 1, st), StatusOk);
    EXPECT_EQ(reinterpret_cast<const float*>(&y[0])[0], 151.0f); // x0 + 0.5 c
    // A null line is valid here and clears the history, whereas a null state is an error.
    ASSERT_EQ(A::setDly(st, nullptr), StatusOk);
    ASSERT_EQ(A::getDly(st, dly), StatusOk);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(reinterpret_cast<const float*>(&dly[k])[0], 0.0f);

    // One tap at position 0: no history; GetDlyLine writes nothing.
    const int32_t zero = 0;
    // The same buffer is initialised again, now with the 0.5 tap alone; the last output is 0.5 * 9
    // = 4.5.
    ASSERT_EQ(A::init(&st, taps + 1, &zero, 1, nullptr, buf.data()), StatusOk);
    ASSERT_EQ(A::filter(x, y, 5, st), StatusOk);
    EXPECT_EQ(reinterpret_cast<const float*>(&y[4])[0], 4.5f);
    T untouched = fromFloat<T>(-7, -7);
    ASSERT_EQ(A::getDly(st, &untouched), StatusOk);
    EXPECT_EQ(reinterpret_cast<const float*>(&untouched)[0], -7.0f);

    // Sizes.
    const int32_t sizes[3][4] = {{1, 1, 128, 336}, {3, 10, 224, 592}, {8, 1000, 8256, 16720}};
    for (const auto& s : sizes) {
        ASSERT_EQ(A::size(s[0], s[1], &size), StatusOk);
        EXPECT_EQ(size, (std::is_same_v<T, float> ? s[2] : s[3]));
    }
    size = -1;
    EXPECT_EQ(A::size(0, 5, &size), StatusBadTapsLength);
    EXPECT_EQ(A::size(5, 0, &size), StatusBadTapsLength);
    // The table's 8256 bytes for 1000 positions come to about 8 each. At that rate these positions
    // alone need 2147483640 bytes, 7 short of the int32 limit, before anything else in the state.
    EXPECT_EQ(A::size(1, INT32_MAX / 8, &size), StatusBadTapsLength); // size beyond the int32 range
    EXPECT_EQ(size, -1);
    EXPECT_EQ(A::size(0, 0, nullptr), StatusNullPointer);

    // Init checks, nothing written on failure.
    struct Bad {
        std::vector<int32_t> pos;
        int32_t n;
        StatusCode want;
    };
    // In order: a repeated position, a falling one, a negative one, no taps, and a position too
    // large. The last is reported as a bad position, while the size call answers
    // StatusBadTapsLength for the same kind of excess.
    const Bad bad[] = {{{2, 2}, 2, StatusBadSparsePosition},
                       {{5, 3}, 2, StatusBadSparsePosition},
                       {{-1, 4}, 2, StatusBadSparsePosition},
                       {{1, 2}, 0, StatusBadTapsLength},
                       {{0, INT32_MAX - 1}, 2, StatusBadSparsePosition}}; // state would not fit an int32
    for (const Bad& b : bad) {
        SparseFirState* out = nullptr;
        EXPECT_EQ(A::init(&out, taps, b.pos.data(), b.n, nullptr, buf.data()), b.want);
        EXPECT_EQ(out, nullptr);
    }
    SparseFirState* out = nullptr;
    // The count is 0 as well, so this also fixes the null check ahead of the count check.
    EXPECT_EQ(A::init(&out, taps, nullptr, 0, nullptr, buf.data()), StatusNullPointer);
    EXPECT_EQ(A::init(&out, nullptr, pos, 2, nullptr, buf.data()), StatusNullPointer);
    EXPECT_EQ(A::init(&out, taps, pos, 2, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(A::init(nullptr, taps, pos, 2, nullptr, buf.data()), StatusNullPointer);
    EXPECT_EQ(A::filter(nullptr, y, 5, st), StatusNullPointer);
    EXPECT_EQ(A::filter(x, nullptr, 5, st), StatusNullPointer);
    EXPECT_EQ(A::filter(x, y, 5, nullptr), StatusNullPointer);
    // An empty block is an error, not a call that does nothing.
    EXPECT_EQ(A::filter(x, y, 0, st), StatusBadSize);
    EXPECT_EQ(A::getDly(nullptr, dly), StatusNullPointer);
    EXPECT_EQ(A::getDly(st, nullptr), StatusNullPointer);
    EXPECT_EQ(A::setDly(nullptr, dly), StatusNullPointer);
}

} // namespace
