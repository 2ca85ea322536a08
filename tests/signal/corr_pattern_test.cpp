// Pattern matching: Hamming distances against a population-count reference
// for the contiguous 32- and 64-byte entries and the general case, saturated
// counts of long entries, the buffer size and the argument checks.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <vector>

using zyltest::rng;

namespace {

// Distances are stored pattern by pattern: source s against pattern p lands at p * sl + s, the
// order the library's output is compared in. Steps ss and ps are in bytes, and a step larger than
// size skips padding.
std::vector<uint16_t> refMatch(const uint8_t* src, int ss, int sl, const uint8_t* pat, int ps, int pl, int size)
{
    std::vector<uint16_t> d(size_t(sl) * size_t(pl));
    for (int p = 0; p < pl; ++p)
        for (int s = 0; s < sl; ++s) {
            // The sum is kept wider than the result so that clamping sees the true count: 9000
            // differing bytes give 72000, which a 16-bit sum would already have wrapped to 6464.
            long c = 0;
            for (int i = 0; i < size; ++i)
                c += __builtin_popcount(unsigned(src[size_t(s) * ss + i] ^ pat[size_t(p) * ps + i]));
            d[size_t(p) * sl + s] = uint16_t(c > 65535 ? 65535 : c);
        }
    return d;
}

TEST(PatternMatch, MatchesReference)
{
    struct Case {
        int size, srcStep, patStep, srcLen, patLen, method;
    };
    // Besides packed entries, the table has padding after the source entries only (32 in steps of
    // 48), after the patterns only (33 in steps of 40) and after both. Methods 0 to 2 are the
    // accepted values; Checks shows 3 being refused.
    const Case cases[] = {{32, 32, 32, 16, 3, 0}, {32, 32, 32, 17, 5, 0}, {64, 64, 64, 1, 4, 0}, {64, 64, 64, 33, 2, 2},
                          {32, 48, 32, 20, 2, 1}, {33, 33, 40, 9, 3, 0},  {5, 5, 5, 70, 1, 0},   {1, 3, 2, 10, 10, 2},
                          {200, 201, 200, 7, 3, 0}, {8, 8, 8, 31, 6, 1}};
    for (const Case& c : cases) {
        // The 8 spare bytes and the padding between entries get random values too, so counting any
        // of them shows up as a wrong distance.
        std::vector<uint8_t> src(size_t(c.srcStep) * c.srcLen + 8), pat(size_t(c.patStep) * c.patLen + 8);
        for (auto& b : src)
            b = uint8_t(rng()());
        for (auto& b : pat)
            b = uint8_t(rng()());
        // Identical and complementary entries.
        for (int i = 0; i < c.size; ++i) {
            // Pattern 0 becomes a copy of source 0, then source 1 the complement of pattern 0.
            // That fixes dst[0] at 0 and dst[1] at 8 * size, independently of refMatch.
            pat[size_t(i)] = src[size_t(i)];
            // With a single source entry there is no second one to fill, and the write would run
            // past the vector.
            if (c.srcLen > 1)
                src[size_t(c.srcStep) + i] = uint8_t(~pat[size_t(i)]);
        }
        int32_t bs = 0;
        ASSERT_EQ(zylsPatternMatchGetBufferSize(c.srcLen, c.patLen, c.size, c.method, &bs), StatusOk);
        std::vector<uint8_t> buf(static_cast<size_t>(bs));
        // One element more than the result needs holds a sentinel, checked below to catch a write
        // past the end.
        std::vector<uint16_t> dst(size_t(c.srcLen) * c.patLen + 1, 0xBEEF);
        ASSERT_EQ(zylsPatternMatch_8u16u(src.data(), c.srcStep, c.srcLen, pat.data(), c.patStep, c.patLen, c.size, dst.data(), c.method,
                                         buf.data()),
                  StatusOk);
        const std::vector<uint16_t> ref = refMatch(src.data(), c.srcStep, c.srcLen, pat.data(), c.patStep, c.patLen, c.size);
        for (size_t i = 0; i < ref.size(); ++i)
            ASSERT_EQ(dst[i], ref[i]) << "size " << c.size << " i " << i;
        EXPECT_EQ(dst[ref.size()], 0xBEEF);
        EXPECT_EQ(dst[0], 0);
        if (c.srcLen > 1) {
            // The longest entry here has 200 bytes, so the largest expected value is 1600 and
            // saturation plays no part.
            EXPECT_EQ(dst[1], 8 * c.size);
        }
    }
}

// 8192 bytes against their complement differ in 65536 bits: the count
// saturates instead of wrapping to "identical".
TEST(PatternMatch, LongEntriesSaturate)
{
    const int size = 9000;
    std::vector<uint8_t> a(size, 0x00), b(size, 0xFF);
    int32_t bs = 0;
    ASSERT_EQ(zylsPatternMatchGetBufferSize(1, 1, size, 0, &bs), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(bs));
    uint16_t d = 0;
    ASSERT_EQ(zylsPatternMatch_8u16u(a.data(), size, 1, b.data(), size, 1, size, &d, 0, buf.data()), StatusOk);
    EXPECT_EQ(d, 65535);
}

TEST(PatternMatch, Checks)
{
    int32_t s = 0;
    EXPECT_EQ(zylsPatternMatchGetBufferSize(1, 1, 1, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsPatternMatchGetBufferSize(0, 1, 1, 0, &s), StatusBadSize);
    EXPECT_EQ(zylsPatternMatchGetBufferSize(1, 1, 65536, 0, &s), StatusBadSize);
    EXPECT_EQ(zylsPatternMatchGetBufferSize(1, 1, 65535, 3, &s), StatusBadArgument);
    EXPECT_EQ(zylsPatternMatchGetBufferSize(1, 1, 65535, 0, &s), StatusOk);
    // The expected size is rounded up to a multiple of 64: 65535 * 97 = 6356895 becomes 6356928.
    EXPECT_EQ(s, (65535 * (1 + 32 + 64) + 63) / 64 * 64);
    // A product beyond the int32 answer is refused instead of wrapping.
    EXPECT_EQ(zylsPatternMatchGetBufferSize(100000, 1000, 65535, 0, &s), StatusSizeOverflow);
    uint8_t v[64] = {}, buf[64];
    uint16_t d[4];
    EXPECT_EQ(zylsPatternMatch_8u16u(v, 32, 1, v, 32, 1, 32, d, 0, nullptr), StatusNullPointer);
    // Step and length are both zero here, and the step error wins; the next call has a valid step
    // and so reaches the length error.
    EXPECT_EQ(zylsPatternMatch_8u16u(v, 0, 0, v, 32, 1, 32, d, 0, buf), StatusBadStep);
    EXPECT_EQ(zylsPatternMatch_8u16u(v, 32, 0, v, 32, 1, 32, d, 0, buf), StatusBadSize);
    EXPECT_EQ(zylsPatternMatch_8u16u(v, 32, 1, v, 32, 1, 65536, d, 0, buf), StatusBadSize);
    EXPECT_EQ(zylsPatternMatch_8u16u(v, 32, 1, v, 32, 1, 32, d, 3, buf), StatusBadArgument);
}

} // namespace
