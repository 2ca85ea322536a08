// The 16-bit-output row filters that no export calls: each against its
// formula over random rows (vector blocks and single pixels alike), the
// saturation and rounding cases, and the low-precision image kernels.
#include "vision/uncalled/uncalled.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zyltest;

namespace {

// The clamp comes before the cast, so 195075 becomes 32767 instead of its low 16 bits. Taking long
// lets a std::lrint result arrive whole.
int16_t sat(long v)
{
    return int16_t(std::min(32767L, std::max(-32768L, v)));
}

// Builds a three-tap record with the taps laid out in two ways. pairsA holds k0, k1, k2, 0 in each
// group of four, and pairsB holds the same taps one place later, as 0, k0, k1, k2. The zero places
// are not written here: they come from the value-initialised record.
Coeffs3_16s coeffs3(int k0, int k1, int k2, float scale)
{
    Coeffs3_16s c{};
    c.k0[0] = int16_t(k0), c.k1[0] = int16_t(k1), c.k2[0] = int16_t(k2);
    for (int i = 0; i < 2; ++i) {
        c.pairsA[4 * i] = int16_t(k0), c.pairsA[4 * i + 1] = int16_t(k1), c.pairsA[4 * i + 2] = int16_t(k2);
        c.pairsB[4 * i + 1] = int16_t(k0), c.pairsB[4 * i + 2] = int16_t(k1), c.pairsB[4 * i + 3] = int16_t(k2);
    }
    for (float& s : c.scale)
        s = scale;
    return c;
}

// Each output x is checked against the window that starts at x, so a row of count outputs needs
// count + 2 source pixels. The counts sit below, at and just above 16 so that different row tails
// are run.
TEST(Rows16s, IntegerThreeTap)
{
    const auto c = coeffs3(-3, 7, 120, 0.37f);
    for (int count : {1, 7, 15, 16, 17, 40}) {
        auto s8 = randomVector<uint8_t>(size_t(count) + 2);
        auto s16 = randomVector<int16_t>(size_t(count) + 2);
        std::vector<int16_t> a(static_cast<size_t>(count)), b(a.size()), d(a.size());
        ownRowFilter3_8u16s(s8.data(), a.data(), &c, count);
        ownRowFilter3Scale_8u16s(s8.data(), b.data(), &c, count);
        ownRowFilter3Scale_16s(s16.data(), d.data(), &c, count);
        for (int x = 0; x < count; ++x) {
            // With these taps an 8-bit sum stays between -765 and 32385, so it never reaches the
            // saturation limits. The all-255 row further down covers that case. A 16-bit sum stays
            // below 2^24 in magnitude, so its conversion to float is exact.
            const int32_t v8 = -3 * s8[size_t(x)] + 7 * s8[size_t(x) + 1] + 120 * s8[size_t(x) + 2];
            const int32_t v16 = -3 * s16[size_t(x)] + 7 * s16[size_t(x) + 1] + 120 * s16[size_t(x) + 2];
            ASSERT_EQ(a[size_t(x)], sat(v8));
            ASSERT_EQ(b[size_t(x)], sat(std::lrint(float(v8) * 0.37f)));
            ASSERT_EQ(d[size_t(x)], sat(std::lrint(float(v16) * 0.37f)));
        }
    }
    const uint8_t full[3] = {255, 255, 255};
    int16_t out[1];
    // The sum is 3 * 255 * 255 = 195075, far above the 16-bit range, so the unscaled filter has to
    // saturate.
    const auto big = coeffs3(255, 255, 255, 1.0f);
    ownRowFilter3_8u16s(full, out, &big, 1);
    EXPECT_EQ(out[0], 32767);
    // The two sums, 3 and 5, are halved to 1.5 and 2.5. Only rounding halves to even gives 2 for
    // both: rounding halves up would give 3 for the second, and truncation 1 for the first.
    const auto half = coeffs3(1, 1, 1, 0.5f);
    const int16_t three[3] = {1, 1, 1}, five[3] = {1, 2, 2};
    ownRowFilter3Scale_16s(three, out, &half, 1);
    EXPECT_EQ(out[0], 2);  // 1.5 to even
    ownRowFilter3Scale_16s(five, out, &half, 1);
    EXPECT_EQ(out[0], 2);  // 2.5 to even
}

// N taps with a scale: eight-output blocks while 16 or more remain (groups
// of four taps summed exactly first), single pixels tap by tap after.
TEST(Rows16s, IntegerNTapBlocks)
{
    const int taps = 6;
    // The filter takes no scale argument: the scale lies 16 bytes before the first record. Adding
    // 31 and rounding down to a multiple of 16 puts rec on a 16-byte boundary at least 16 bytes
    // into raw, so that slot is inside the buffer. A start address ending in 8 gives an offset of
    // 24. The spare 64 bytes cover the shift at the other end.
    std::vector<uint8_t> raw(16 + sizeof(CoeffsN_16s) * taps + 64);
    auto* rec = reinterpret_cast<CoeffsN_16s*>((reinterpret_cast<uintptr_t>(raw.data()) + 31) & ~uintptr_t(15));
    reinterpret_cast<float*>(rec)[-4] = 0.001f;
    const int k[taps] = {30000, 30000, 1, -7, 3, 5};
    for (int t = 0; t < taps; ++t)
        for (auto& l : rec[t].k)
            l = int16_t(k[t]);
    // Twenty outputs run both paths: one block of eight while 20 remain, then twelve single
    // pixels, since 12 is below 16.
    const int count = 20;
    std::vector<int16_t> s(size_t(count) + taps, 0), d(count);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = int16_t(i % 2 ? 16384 : 1);
    ownRowFilterNScale_16s(s.data(), d.data(), rec, count, taps);
    for (int x = 0; x < count; ++x) {
        float acc = 0.0f;
        // The first eight outputs come from the block path, which adds four taps as integers and
        // rounds to float once; the rest round after every tap. The integer part fits in 32 bits,
        // as its largest product is 30000 * 16384 = 491520000.
        if (x < 8) {
            int32_t g = 0;
            for (int t = 0; t < 4; ++t)
                g += k[t] * s[size_t(x + t)];
            acc = float(g);
            for (int t = 4; t < taps; ++t)
                acc = acc + float(k[t] * s[size_t(x + t)]);
        } else {
            for (int t = 0; t < taps; ++t)
                acc = acc + float(k[t] * s[size_t(x + t)]);
        }
        ASSERT_EQ(d[size_t(x)], sat(std::lrint(acc * 0.001f))) << x;
    }
}

TEST(Rows16s, FloatKernels)
{
    Coeffs5_32f k5{};
    // These taps, and those of the two three-tap records below, are multiples of 0.25. With 16-bit
    // pixels the sums stay within 5.5 * 32768 = 180224, so float holds every partial sum exactly
    // and the expected values can be compared for equality.
    const float v5[5] = {0.25f, -1.5f, 2.0f, -1.5f, 0.25f};
    for (int i = 0; i < 5; ++i)
        for (auto& l : k5.k[i])
            l = v5[i];
    Coeffs3v_32f k3{};
    const float v3[3] = {0.5f, 3.25f, -0.75f};
    for (int i = 0; i < 3; ++i)
        for (auto& l : k3.k[i])
            l = v3[i];
    Coeffs3Sym_32f ks{};
    for (int i = 0; i < 4; ++i)
        ks.outer[i] = 0.75f, ks.centre[i] = -2.5f;
    // Limits the value while it is still a float, then rounds. Both limits are whole numbers, so
    // rounding cannot push the result back out of range and sat only narrows the type.
    auto clampRound = [](float v) { return sat(std::lrint(std::min(32767.0f, std::max(-32768.0f, v)))); };
    for (int count : {3, 8, 9, 13, 30}) {
        auto s = randomVector<int16_t>(size_t(count) + 4);
        std::vector<int16_t> a(static_cast<size_t>(count));
        auto f = [&](size_t i) { return float(s[i]); };
        ownRowFilter5Float_16s(s.data(), a.data(), &k5, count);
        for (size_t x = 0; x < size_t(count); ++x)
            ASSERT_EQ(a[x], clampRound(f(x) * v5[0] + f(x + 3) * v5[3] + f(x + 4) * v5[4] + (f(x + 1) * v5[1] + f(x + 2) * v5[2])));
        ownRowFilter3Float_16s(s.data(), a.data(), &k3, count);
        for (size_t x = 0; x < size_t(count); ++x)
            ASSERT_EQ(a[x], clampRound((f(x) * v3[0] + f(x + 2) * v3[2]) + f(x + 1) * v3[1]));
        ownRowFilter3FloatClamp_16s(s.data(), a.data(), &k3, count);
        for (size_t x = 0; x < size_t(count); ++x)
            ASSERT_EQ(a[x], clampRound((f(x) * v3[0] + f(x + 2) * v3[2]) + f(x + 1) * v3[1]));
        ownRowFilter3SymFloat_16s(s.data(), a.data(), &ks, count);
        for (size_t x = 0; x < size_t(count); ++x)
            ASSERT_EQ(a[x], clampRound(0.75f * (f(x) + f(x + 2)) + -2.5f * f(x + 1)));
        ownRowFilter3SymFloatClamp_16s(s.data(), a.data(), &ks, count);
        for (size_t x = 0; x < size_t(count); ++x)
            ASSERT_EQ(a[x], clampRound(0.75f * (f(x) + f(x + 2)) + -2.5f * f(x + 1)));
        // The symmetric five-tap kernel: its vector form in blocks, the
        // general form in single pixels; the same values for this record
        // up to rounding.
        std::vector<int16_t> b(a.size());
        // This kernel can take the general record because the taps mirror each other: the first
        // equals the fifth and the second equals the fourth.
        ownRowFilter5SymFloat_16s(s.data(), b.data(), &k5, count);
        // The three-tap checks above have overwritten a, so the general five-tap result must be
        // computed again before the comparison.
        ownRowFilter5Float_16s(s.data(), a.data(), &k5, count);
        for (size_t x = 0; x < size_t(count); ++x)
            ASSERT_LE(std::abs(a[x] - b[x]), 1);
    }
    // The clamp in float: a sum of 1e10 gives 32767; -1e10 gives -32768.
    Coeffs3v_32f huge{};
    // Only the centre tap is set, so each sum is 1e6 * 10000 = 1e10. That does not fit in a 32-bit
    // integer, so the limit has to be applied before any conversion to one.
    for (auto& l : huge.k[1])
        l = 1e6f;
    const int16_t s[4] = {10000, 10000, 10000, 10000};
    int16_t o[2];
    ownRowFilter3FloatClamp_16s(s, o, &huge, 2);
    EXPECT_EQ(o[0], 32767);
    std::vector<CoeffsN_32f> kn(3);
    for (auto& t : kn)
        for (auto& l : t.k)
            l = -1e6f / 3;
    // Three taps of -1e6 / 3 on pixels of 10000 add up to about -1e10, the same case at the
    // negative end. Nine outputs read eleven source pixels.
    std::vector<int16_t> sn(12, 10000), dn(9);
    ownRowFilterNFloat_16s(sn.data(), dn.data(), kn.data(), 9, 3);
    for (auto v : dn)
        EXPECT_EQ(v, -32768);
}

TEST(Rows16s, LowPrecisionImageKernels)
{
    // The taps are 1, 4, 6, 4, 1 and add up to 16. With pixels within 300 of zero, no sum exceeds
    // 4800 in magnitude, so it fits in 16 bits.
    CoeffsLow5_16s c{};
    const int16_t k0 = 1, k1 = 4, k2 = 6;
    c.pixel[0] = k0, c.pixel[1] = k1, c.pixel[2] = k2, c.pixel[3] = k1;
    for (int i = 0; i < 8; ++i)
        c.outer[i] = k0, c.inner[i] = k1, c.centre[i] = k2;
    for (int n : {3, 8, 13, 30}) {
        // The kernels take n, two less than the row's width, yet write all w outputs. The gap
        // between rows is three pixels, passed in bytes as (stride - w) * 2 = 6.
        const int w = n + 2, rows = 3, stride = w + 3;
        std::vector<int16_t> src(size_t(stride) * rows);
        std::uniform_int_distribution<int> d(-300, 300);
        for (auto& v : src)
            v = int16_t(d(rng()));
        std::vector<std::vector<int16_t>> out(rows + 1, std::vector<int16_t>(size_t(w), -1)), out2 = out;
        std::vector<int16_t*> ptrs, ptrs2;
        for (int y = 0; y < rows; ++y)
            ptrs.push_back(out[size_t(y)].data()), ptrs2.push_back(out2[size_t(y)].data());
        ptrs.push_back(nullptr);  // ends the walk before `rows + 1`
        ptrs2.push_back(nullptr);
        ownRowFilterLow5Div16_16s(src.data(), ptrs.data(), n, rows + 1, (stride - w) * 2, &c, 0);
        ownRowFilterLow5Scale_16s(src.data(), ptrs2.data(), n, rows + 1, (stride - w) * 2, &c, 0.5, 0.25);
        for (int y = 0; y < rows; ++y) {
            const int16_t* s = &src[size_t(y) * stride];
            // Positions outside the row repeat its nearest edge pixel.
            auto p = [&](int x) { return int(s[std::min(w - 1, std::max(0, x))]); };
            // The part of the row done in blocks of eight: 0 pixels for n = 3, 8 for n = 13 and 24
            // for n = 30.
            const int vec = n >= 8 ? n / 8 * 8 : 0;
            for (int x = 0; x < w; ++x) {
                const int sum = k0 * (p(x - 2) + p(x + 2)) + k1 * (p(x - 1) + p(x + 1)) + k2 * p(x);
                // The shift rounds towards minus infinity, so a sum of -1 gives -1 and not 0.
                ASSERT_EQ(out[size_t(y)][size_t(x)], int16_t(sum >> 4)) << n << " " << x;
                // The two scales differ so that a mix-up shows: inside the blocks odd pixels take
                // the second scale, and everything else takes the first. For n = 13, pixels 1, 3,
                // 5 and 7 use 0.25, and pixels 8 to 14 use 0.5.
                const double sc = x < vec && x % 2 ? 0.25 : 0.5;
                ASSERT_EQ(out2[size_t(y)][size_t(x)], sat(std::lrint(sum * sc))) << n << " " << x;
            }
        }
        // The row after the null pointer must keep its initial fill.
        EXPECT_EQ(out[size_t(rows)][0], -1);
    }
    // On a flat row the border changes nothing: 16 * 100 >> 4 is 100 at every pixel, edges
    // included.
    std::vector<int16_t> k100(20, 100), o(20);
    int16_t* po = o.data();
    ownRowFilterLow5Div16_16s(k100.data(), &po, 18, 1, 0, &c, 1);
    for (auto v : o)
        EXPECT_EQ(v, 100);
}

}  // namespace
