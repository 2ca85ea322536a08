// Integral and tilted integral images: every form against a plain reference
// (exact sums, and the single-precision order of additions bit for bit),
// wrapping, the added values, the argument checks, and that nothing outside
// the tables is written.
#include "vision/vision_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// The widths lie around multiples of eight, the block length of the reference scans: 1 to 7 are
// all tail, 8, 16 and 24 have none, 9, 17 and 33 leave one pixel and 15 leaves seven.
const int kWidths[] = {1, 3, 7, 8, 9, 15, 16, 17, 24, 33};

GuardedImage<uint8_t> source8u(int w, int h)
{
    GuardedImage<uint8_t> s(w, h, 1, 5);
    s.fillRandom();
    return s;
}

// Exact upright sums in 64 bits: element (y, x) over rows < y, columns < x.
std::vector<int64_t> exactSums(const GuardedImage<uint8_t>& s, bool sq)
{
    const int W = s.width(), H = s.height();
    std::vector<int64_t> t(size_t(W + 1) * (H + 1), 0);
    for (int y = 1; y <= H; ++y)
        for (int x = 1; x <= W; ++x) {
            const int64_t p = s.at(x - 1, y - 1);
            // The entries above and to the left both include the one diagonally above, so it is
            // taken off once. Row 0 and column 0 stay zero, so the first pixels need no special
            // case.
            t[size_t(y) * (W + 1) + x] =
                (sq ? p * p : p) + t[size_t(y - 1) * (W + 1) + x] + t[size_t(y) * (W + 1) + x - 1] -
                t[size_t(y - 1) * (W + 1) + x - 1];
        }
    return t;
}

// The single-precision table of an 8-bit source in its order of additions:
// exact prefixes of blocks of eight added to the carried value, the tail
// pixel by pixel, then the row above.
std::vector<float> floatTable8u(const GuardedImage<uint8_t>& s, float val)
{
    const int W = s.width(), H = s.height();
    // Filling the whole table with val sets row 0 and column 0. The running sum of a row starts at
    // 0, not val, so the added value reaches each entry once, through the row above.
    std::vector<float> t(size_t(W + 1) * (H + 1), val);
    for (int y = 1; y <= H; ++y) {
        float r = 0.0f;
        int x = 0;
        for (; x + 8 <= W; x += 8) {
            int p = 0;
            float last = r;
            for (int k = 0; k < 8; ++k) {
                p += s.at(x + k, y - 1);
                // p is an exact integer of at most 8 * 255 = 2040, so a prefix is rounded once
                // when it meets the carry. That differs from adding pixels singly: from 2^24, two
                // pixels of 1 added one at a time leave 2^24, while their prefix 2 gives 2^24 + 2.
                const float v = float(p) + r;
                t[size_t(y) * (W + 1) + x + k + 1] = v + t[size_t(y - 1) * (W + 1) + x + k + 1];
                last = v;
            }
            // The carry is the row's own sum without the row above; mixing that in would count
            // earlier rows again.
            r = last;
        }
        for (; x < W; ++x) {
            // In the tail each pixel is rounded into the carry on its own.
            r = r + float(s.at(x, y - 1));
            t[size_t(y) * (W + 1) + x + 1] = r + t[size_t(y - 1) * (W + 1) + x + 1];
        }
    }
    return t;
}

// want must use the table's own width as its row length, not the source's. Reporting stops after
// five mismatches, but the guards are still checked.
template <class T>
void expectTable(const GuardedImage<T>& got, const std::vector<T>& want, const std::string& what)
{
    const int W = got.width();
    int bad = 0;
    for (int y = 0; y < got.height() && bad < 5; ++y)
        for (int x = 0; x < W && bad < 5; ++x)
            if (!sameBits(got.at(x, y), want[size_t(y) * W + x])) {
                ADD_FAILURE() << what << " at (" << y << ", " << x << "): " << show(got.at(x, y)) << " want "
                              << show(want[size_t(y) * W + x]);
                ++bad;
            }
    got.expectGuards(what);
}

template <class T>
std::vector<T> withAdded(const std::vector<int64_t>& exact, T val)
{
    std::vector<T> t(exact.size());
    for (size_t i = 0; i < exact.size(); ++i) {
        // The unsigned sum wraps modulo 2^32, where a signed one would be undefined on overflow.
        // The other branch rounds once, which suits double; the float tables depend on the order
        // of additions and come from floatTable8u instead.
        if constexpr (std::is_same_v<T, int32_t>)
            t[i] = int32_t(uint32_t(val) + uint32_t(uint64_t(exact[i])));
        else
            t[i] = T(double(val) + double(exact[i]));
    }
    return t;
}

TEST(Integral, EightBitFormsMatchTheReference)
{
    for (int W : kWidths)
        for (int H : {1, 4}) {
            const std::string at = "W " + std::to_string(W) + " H " + std::to_string(H);
            const auto s = source8u(W, H);
            const auto sum = exactSums(s, false), sq = exactSums(s, true);
            // The tables are reused by the calls below with a different added value each time, so
            // entries left over from an earlier call cannot pass for new ones.
            GuardedImage<int32_t> d32(W + 1, H + 1, 1, 4), q32(W + 1, H + 1, 1, 8);
            GuardedImage<float> df(W + 1, H + 1, 1, 4);
            GuardedImage<double> q64(W + 1, H + 1, 1, 8);

            ASSERT_EQ(zyliIntegral_8u32s_C1R(s.ptr(), s.step(), d32.ptr(), d32.step(), s.roi(), -7), StatusOk);
            expectTable(d32, withAdded<int32_t>(sum, -7), "8u32s " + at);
            ASSERT_EQ(zyliIntegral_8u32f_C1R(s.ptr(), s.step(), df.ptr(), df.step(), s.roi(), 2.5f), StatusOk);
            expectTable(df, floatTable8u(s, 2.5f), "8u32f " + at);

            ASSERT_EQ(zyliSqrIntegral_8u32s_C1R(s.ptr(), s.step(), d32.ptr(), d32.step(), q32.ptr(), q32.step(),
                                                s.roi(), 3, -4),
                      StatusOk);
            expectTable(d32, withAdded<int32_t>(sum, 3), "sqr 8u32s sum " + at);
            expectTable(q32, withAdded<int32_t>(sq, -4), "sqr 8u32s squares " + at);
            ASSERT_EQ(zyliSqrIntegral_8u32s64f_C1R(s.ptr(), s.step(), d32.ptr(), d32.step(), q64.ptr(), q64.step(),
                                                   s.roi(), 0, 0.25),
                      StatusOk);
            expectTable(d32, withAdded<int32_t>(sum, 0), "sqr 8u32s64f sum " + at);
            expectTable(q64, withAdded<double>(sq, 0.25), "sqr 8u32s64f squares " + at);
            ASSERT_EQ(zyliSqrIntegral_8u32f64f_C1R(s.ptr(), s.step(), df.ptr(), df.step(), q64.ptr(), q64.step(),
                                                   s.roi(), -1.0f, 8.0),
                      StatusOk);
            expectTable(df, floatTable8u(s, -1.0f), "sqr 8u32f64f sum " + at);
            expectTable(q64, withAdded<double>(sq, 8.0), "sqr 8u32f64f squares " + at);
        }
}

// Rows long enough that the single-precision running sum passes 2^24, where
// the order of additions shows in the low bits; small sums are exact.
TEST(Integral, SinglePrecisionOrderOnLongBrightRows)
{
    // Pixels run from 251 to 255 and average 253, so a row sums to about 17.7 million, past 2^24 =
    // 16777216. The length is 8750 blocks of eight and one tail pixel.
    GuardedImage<uint8_t> s(70001, 2, 1);
    s.fill([](int x, int y, int) { return uint8_t(255 - (x * 7 + y) % 5); });
    GuardedImage<float> d(70002, 3, 1);
    ASSERT_EQ(zyliIntegral_8u32f_C1R(s.ptr(), s.step(), d.ptr(), d.step(), s.roi(), 0.0f), StatusOk);
    expectTable(d, floatTable8u(s, 0.0f), "long rows");
    // Index 9 + 70002 is row 1, column 9 of the exact table: the first nine pixels, whose sum of
    // 2278 a float holds exactly.
    EXPECT_EQ(d.at(9, 1), float(exactSums(s, false)[9 + 70002]));
}

TEST(Integral, ThirtyTwoBitSumsWrap)
{
    GuardedImage<uint8_t> s(9, 2, 1);
    s.fill([](int, int, int) { return uint8_t(255); });
    GuardedImage<int32_t> d(10, 3, 1), q(10, 3, 1);
    // v is 255 below the largest int32_t. The 18 pixels add 4590 to the sums and 1170450 to the
    // squares, so both last entries pass the top and turn negative.
    const int32_t v = 0x7FFFFF00;
    ASSERT_EQ(zyliSqrIntegral_8u32s_C1R(s.ptr(), s.step(), d.ptr(), d.step(), q.ptr(), q.step(), s.roi(), v, v),
              StatusOk);
    EXPECT_EQ(d.at(9, 2), int32_t(uint32_t(v) + 18u * 255u));
    EXPECT_EQ(q.at(9, 2), int32_t(uint32_t(v) + 18u * 65025u));
    EXPECT_LT(d.at(9, 2), 0);
}

// The float scan of a row: neighbours within halves of four, two places
// within halves, the first half's total into the second, then the carried
// value; the tail one by one.
std::vector<float> floatTable32f(const GuardedImage<float>& s)
{
    const int W = s.width(), H = s.height();
    std::vector<float> t(size_t(W + 1) * (H + 1), 0.0f);
    for (int y = 1; y <= H; ++y) {
        float r = 0.0f;
        int x = 0;
        for (; x + 8 <= W; x += 8) {
            float b[8];
            for (int k = 0; k < 8; ++k)
                b[k] = s.at(x + k, y - 1);
            for (int h = 0; h < 8; h += 4) {
                // The old values are saved first because the next three lines overwrite them. A
                // half a, b, c, d becomes a, a + b, b + c, c + d, and then a, a + b, (b + c) + a,
                // (c + d) + (a + b). Regrouping these additions would change the rounding.
                const float a0 = b[h], a1 = b[h + 1], a2 = b[h + 2];
                b[h + 1] = b[h + 1] + a0;
                b[h + 2] = b[h + 2] + a1;
                b[h + 3] = b[h + 3] + a2;
                b[h + 2] = b[h + 2] + b[h];
                b[h + 3] = b[h + 3] + b[h + 1];
            }
            // b[3] is the total of the first half and is not changed by this loop, so all four
            // places of the second half get the same value.
            for (int k = 4; k < 8; ++k)
                b[k] = b[k] + b[3];
            for (int k = 0; k < 8; ++k) {
                // The carry is added after the scan within the block, and the row above last. The
                // next block carries b[7], which does not yet include that row.
                b[k] = b[k] + r;
                t[size_t(y) * (W + 1) + x + k + 1] = b[k] + t[size_t(y - 1) * (W + 1) + x + k + 1];
            }
            r = b[7];
        }
        for (; x < W; ++x) {
            r = r + s.at(x, y - 1);
            t[size_t(y) * (W + 1) + x + 1] = r + t[size_t(y - 1) * (W + 1) + x + 1];
        }
    }
    return t;
}

TEST(Integral, FloatSourceFollowsItsScanOrder)
{
    for (int W : kWidths) {
        GuardedImage<float> s(W, 3, 1, 4);
        s.fillRandom(1e6);
        // The carry starts at +0.0 and -0.0 + 0.0 is +0.0, so the reference has no negative zero
        // in entry (1, 1).
        s.at(0, 0) = -0.0f;
        GuardedImage<float> d(W + 1, 4, 1, 4);
        ASSERT_EQ(zyliIntegral_32f_C1R(s.ptr(), s.step(), d.ptr(), d.step(), s.roi()), StatusOk);
        expectTable(d, floatTable32f(s), "32f W " + std::to_string(W));
    }
}

TEST(Integral, ArgumentChecks)
{
    uint8_t src[64] = {};
    int32_t d[64], q[64];
    double q64[64];
    const RoiSize roi{3, 2};
    // For a 3 x 2 source the least steps are 3 bytes and 4 table entries of 4 bytes = 16. A step
    // of 15 is short and also not whole, and must be reported as short; 18 is long enough but not
    // a multiple of 4.
    struct Case {
        const char* what;
        const uint8_t* s;
        int32_t srcStep, dstStep, sqrStep;
        RoiSize roi;
        StatusCode want;
    } cases[] = {
        {"null source", nullptr, 3, 16, 16, roi, StatusNullPointer},
        {"zero width", src, 3, 16, 16, {0, 2}, StatusBadSize},
        {"zero height", src, 3, 16, 16, {3, 0}, StatusBadSize},
        {"short source step", src, 2, 16, 16, roi, StatusBadStep},
        {"short destination step", src, 3, 15, 16, roi, StatusBadStep},
        {"short squared step", src, 3, 16, 15, roi, StatusBadStep},
        {"step not whole", src, 3, 18, 16, roi, StatusStepNotMultiple},
        {"squared step not whole", src, 3, 16, 18, roi, StatusStepNotMultiple},
        {"exact steps", src, 3, 16, 16, roi, StatusOk},
    };
    for (const Case& c : cases) {
        std::memset(d, 0x5A, sizeof d);
        std::memset(q, 0x5A, sizeof q);
        EXPECT_EQ(zyliSqrIntegral_8u32s_C1R(c.s, c.srcStep, d, c.dstStep, q, c.sqrStep, c.roi, 0, 0), c.want)
            << c.what;
        // A rejected call must return before it writes, so the first sum still holds the fill
        // pattern.
        if (c.want != StatusOk) {
            EXPECT_EQ(d[0], 0x5A5A5A5A) << c.what;
        }
    }
    EXPECT_EQ(zyliSqrIntegral_8u32s_C1R(src, 3, d, 16, nullptr, 16, roi, 0, 0), StatusNullPointer);
    EXPECT_EQ(zyliIntegral_8u32s_C1R(src, 3, nullptr, 16, roi, 0), StatusNullPointer);
    // With doubles the squared row needs 4 * 8 = 32 bytes: 31 is short, and 36 is long enough but
    // not a multiple of 8.
    EXPECT_EQ(zyliSqrIntegral_8u32s64f_C1R(src, 3, d, 16, q64, 31, roi, 0, 0), StatusBadStep);
    EXPECT_EQ(zyliSqrIntegral_8u32s64f_C1R(src, 3, d, 16, q64, 36, roi, 0, 0), StatusStepNotMultiple);
    float f[64], fs[16] = {};
    // The float source needs 3 * 4 = 12 bytes a row, and its step is held to whole elements too.
    EXPECT_EQ(zyliIntegral_32f_C1R(fs, 11, f, 16, roi), StatusBadStep);
    EXPECT_EQ(zyliIntegral_32f_C1R(fs, 14, f, 16, roi), StatusStepNotMultiple);
    EXPECT_EQ(zyliIntegral_32f_C1R(fs, 12, f, 15, roi), StatusBadStep);
    EXPECT_EQ(zyliIntegral_32f_C1R(nullptr, 12, f, 16, roi), StatusNullPointer);
}

// ---- Tilted tables

// The recurrence in wide arithmetic; T is the table type, the evaluation
// rounds once per element as the single-precision tables do.
template <class T>
std::vector<T> tiltedRef(const GuardedImage<uint8_t>& s, T val, bool sq)
{
    // Rows 0 and 1 hold only val, and table row y takes in pixel row y - 2. Each computed entry
    // adds two earlier ones and subtracts a third, so val comes through exactly once.
    const int W = s.width(), H = s.height(), C = W + 2;
    std::vector<T> t(size_t(C) * (H + 2), val);
    auto p = [&](int y, int x) -> int64_t {
        const int64_t v = s.at(x, y);
        return sq ? v * v : v;
    };
    // Integers wrap modulo 2^32 as the tables do. For float the terms are combined in double and
    // rounded to T only on return; rounding after each step could give other low bits.
    auto ev = [](T a, T b, T c, int64_t pix) -> T {
        if constexpr (std::is_same_v<T, int32_t>)
            return int32_t(uint32_t(a) - uint32_t(b) + uint32_t(c) + uint32_t(pix));
        else
            return T(((double(a) - double(b)) + double(c)) + double(pix));
    };
    for (int y = 2; y < H + 2; ++y) {
        T* r = &t[size_t(y) * C];
        const T* r1 = r - C;
        const T* r2 = r - 2 * C;
        // Column 0 has no left neighbour, so it copies the entry up and to the right; column W + 1
        // mirrors this. At W = 1 the loop is empty and only these two and column W are set.
        r[0] = r1[1];
        for (int c = 1; c < W; ++c)
            r[c] = ev(r1[c - 1], r2[c], r1[c + 1], p(y - 2, c - 1) + p(y - 2, c));
        // Column W has a pixel on its left side only, so one pixel is added instead of two.
        r[W] = ev(r1[W - 1], r2[W], r1[W + 1], p(y - 2, W - 1));
        r[W + 1] = r1[W];
    }
    return t;
}

TEST(TiltedIntegral, EveryFormMatchesTheRecurrence)
{
    // The inner loop of the recurrence covers W - 1 columns, so these widths give it 0, 1, 4, 7,
    // 8, 11, 12 and 30.
    for (int W : {1, 2, 5, 8, 9, 12, 13, 31})
        for (int H : {1, 2, 6}) {
            const std::string at = "W " + std::to_string(W) + " H " + std::to_string(H);
            const auto s = source8u(W, H);
            GuardedImage<int32_t> d32(W + 2, H + 2, 1, 4), q32(W + 2, H + 2, 1, 8);
            GuardedImage<float> df(W + 2, H + 2, 1, 4);
            GuardedImage<double> q64(W + 2, H + 2, 1, 8);
            ASSERT_EQ(zyliTiltedIntegral_8u32s_C1R(s.ptr(), s.step(), d32.ptr(), d32.step(), s.roi(), 11), StatusOk);
            expectTable(d32, tiltedRef<int32_t>(s, 11, false), "8u32s " + at);
            ASSERT_EQ(zyliTiltedIntegral_8u32f_C1R(s.ptr(), s.step(), df.ptr(), df.step(), s.roi(), 0.5f), StatusOk);
            expectTable(df, tiltedRef<float>(s, 0.5f, false), "8u32f " + at);
            // The squares start 15 below the largest int32_t, so a few pixels are enough to make
            // them wrap.
            ASSERT_EQ(zyliTiltedSqrIntegral_8u32s_C1R(s.ptr(), s.step(), d32.ptr(), d32.step(), q32.ptr(), q32.step(),
                                                      s.roi(), -2, 0x7FFFFFF0),
                      StatusOk);
            expectTable(d32, tiltedRef<int32_t>(s, -2, false), "sqr 8u32s sum " + at);
            expectTable(q32, tiltedRef<int32_t>(s, 0x7FFFFFF0, true), "sqr 8u32s squares " + at);
            ASSERT_EQ(zyliTiltedSqrIntegral_8u32s64f_C1R(s.ptr(), s.step(), d32.ptr(), d32.step(), q64.ptr(),
                                                         q64.step(), s.roi(), 0, 1.5),
                      StatusOk);
            expectTable(q64, tiltedRef<double>(s, 1.5, true), "sqr 8u32s64f squares " + at);
            ASSERT_EQ(zyliTiltedSqrIntegral_8u32f64f_C1R(s.ptr(), s.step(), df.ptr(), df.step(), q64.ptr(),
                                                         q64.step(), s.roi(), 3.0f, -1.0),
                      StatusOk);
            expectTable(df, tiltedRef<float>(s, 3.0f, false), "sqr 8u32f64f sum " + at);
            expectTable(q64, tiltedRef<double>(s, -1.0, true), "sqr 8u32f64f squares " + at);
        }
}

// Away from the copied edge columns an element is the added value plus the
// pixels inside the upward right angle with apex at (y - 1, c).
TEST(TiltedIntegral, InteriorIsTheSumOverTheRightAngle)
{
    const int W = 12, H = 5;
    const auto s = source8u(W, H);
    GuardedImage<int32_t> d(W + 2, H + 2, 1);
    ASSERT_EQ(zyliTiltedIntegral_8u32s_C1R(s.ptr(), s.step(), d.ptr(), d.step(), s.roi(), 100), StatusOk);
    for (int y = 2; y < H + 2; ++y)
        for (int c = y; c + y <= W; ++c) {
            int64_t sum = 100;
            for (int i = 0; i <= y - 2; ++i)
                for (int j = 0; j < W; ++j)
                    if (std::abs(2 * j + 1 - 2 * c) <= 2 * (y - i) - 3)
                        sum += s.at(j, i);
            EXPECT_EQ(d.at(c, y), sum) << y << ", " << c;
        }
}

TEST(TiltedIntegral, ArgumentChecks)
{
    uint8_t src[16] = {};
    int32_t d[64], q[64];
    const RoiSize roi{3, 2};
    EXPECT_EQ(zyliTiltedSqrIntegral_8u32s_C1R(src, 3, d, 20, nullptr, 20, roi, 0, 0), StatusNullPointer);
    EXPECT_EQ(zyliTiltedIntegral_8u32s_C1R(src, 3, d, 20, {3, 0}, 0), StatusBadSize);
    EXPECT_EQ(zyliTiltedIntegral_8u32s_C1R(src, 2, d, 20, roi, 0), StatusBadStep);
    // 16 bytes would do for the upright table of this source, but the tilted one has 3 + 2 = 5
    // columns and needs 20.
    EXPECT_EQ(zyliTiltedIntegral_8u32s_C1R(src, 3, d, 16, roi, 0), StatusBadStep);
    EXPECT_EQ(zyliTiltedSqrIntegral_8u32s_C1R(src, 3, d, 20, q, 19, roi, 0, 0), StatusBadStep);
    EXPECT_EQ(zyliTiltedIntegral_8u32s_C1R(src, 3, d, 22, roi, 0), StatusStepNotMultiple);
    double q64[64];
    // Five doubles need 40 bytes, so 44 is long enough but not whole, and 32 is short.
    EXPECT_EQ(zyliTiltedSqrIntegral_8u32s64f_C1R(src, 3, d, 20, q64, 44, roi, 0, 0), StatusStepNotMultiple);
    EXPECT_EQ(zyliTiltedSqrIntegral_8u32s64f_C1R(src, 3, d, 20, q64, 32, roi, 0, 0), StatusBadStep);
    EXPECT_EQ(zyliTiltedIntegral_8u32s_C1R(src, 3, d, 20, roi, 0), StatusOk);
    // For a single pixel the table is 3 x 3. Only entry (2, 1) adds it; both ends of the last row
    // are copied from row 1, which holds the added value 0.
    const uint8_t five = 5;
    int32_t t[9];
    ASSERT_EQ(zyliTiltedIntegral_8u32s_C1R(&five, 1, t, 12, {1, 1}, 0), StatusOk);
    EXPECT_EQ(std::vector<int32_t>(t, t + 9), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 5, 0}));
}

}  // namespace
