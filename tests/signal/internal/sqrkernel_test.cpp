// The complex square kernel: worked values, unfused real parts, every
// length and destination alignment of the head, main loop and tail, in
// place, and nothing written past the end.
#include "signal/fir/sqrkernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

TEST(SqrKernel, WorkedValues)
{
    // Pairs of real and imaginary part: (3 + 4i) squared is -7 + 24i. In the third pair 0 * -2 is
    // -0, and doubling keeps the sign.
    const float src[8] = {3, 4, 1, 1, 0, -2, 1.000244140625f, 1};
    float dst[8];
    ownsSqrKernel_32fc(src, dst, 4);
    EXPECT_EQ(dst[0], -7.0f);
    EXPECT_EQ(dst[1], 24.0f);
    EXPECT_EQ(dst[2], 0.0f);
    EXPECT_EQ(dst[3], 2.0f);
    EXPECT_EQ(dst[4], -4.0f);
    EXPECT_TRUE(dst[5] == 0.0f && std::signbit(dst[5]));
    // a is 1 + 2^-12, and a * a = 1 + 2^-11 + 2^-24 rounds to 1 + 2^-11. A fused operation would
    // keep the 2^-24.
    EXPECT_EQ(dst[6], 0.00048828125f); // a·a rounded before the difference
    EXPECT_EQ(dst[7], 2.00048828125f);
    const float inf[2] = {INFINITY, 0};
    ownsSqrKernel_32fc(inf, dst, 1);
    EXPECT_EQ(dst[0], INFINITY);
    EXPECT_TRUE(std::isnan(dst[1]));
}

TEST(SqrKernel, LengthsAlignmentsInPlace)
{
    alignas(64) float src[64], dst[80], ip[80];
    for (int k = 0; k < 64; ++k)
        src[k] = 0.37f * float(k) - 5.0f;
    for (int off = 0; off < 4; ++off)
        for (int32_t len = -1; len <= 13; ++len) {
            std::memset(dst, 0x7F, sizeof dst);
            // dst is 64-byte aligned and off counts complex values, so the starts lie 0, 8, 16 and
            // 24 bytes past the boundary.
            ownsSqrKernel_32fc(src, dst + 2 * off, len);
            for (int32_t e = 0; e < len; ++e) {
                const float a = src[2 * e], b = src[2 * e + 1];
                const float p = a * a, q = b * b, r = a * b;
                ASSERT_EQ(dst[2 * off + 2 * e], p - q) << off << " " << len << " " << e;
                ASSERT_EQ(dst[2 * off + 2 * e + 1], r + r);
            }
            uint32_t guard;
            std::memcpy(&guard, &dst[2 * off + 2 * (len > 0 ? len : 0)], 4);
            EXPECT_EQ(guard, 0x7F7F7F7Fu);
            // 26 floats are 13 complex values, the longest length tried.
            std::memcpy(ip + 2 * off, src, sizeof(float) * 26);
            ownsSqrKernel_32fc(ip + 2 * off, ip + 2 * off, len);
            if (len > 0) {
                EXPECT_EQ(std::memcmp(ip + 2 * off, dst + 2 * off, sizeof(float) * 2 * size_t(len)), 0);
            }
        }
}

} // namespace
