// The kernels the library carries without calling them: sub-pixel copy
// rows and chamfer distance passes, against their rules written plainly.
#include "vision/uncalled/uncalled.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace zyltest;

namespace {

SubpixWeights floatWeights(float dx, float dy)
{
    SubpixWeights w{};
    for (int i = 0; i < 4; ++i) {
        w.f.w00[i] = (1 - dx) * (1 - dy);
        w.f.w01[i] = dx * (1 - dy);
        w.f.w10[i] = (1 - dx) * dy;
        w.f.w11[i] = dx * dy;
    }
    w.f.edgeTop = 1 - dy;
    w.f.edgeBottom = dy;
    return w;
}

// Fixed-point counterpart in which 16384 stands for 1.0. The left and right weight of a row lie
// next to each other, repeated four times, so a pair can be multiplied with two neighbouring
// pixels and summed in one step. A weight has to fit int16_t, so 16384 is fine and 32768 would not
// be.
SubpixWeights intWeights(int w00, int w01, int w10, int w11, int round, int64_t shift)
{
    SubpixWeights w{};
    for (int i = 0; i < 4; ++i) {
        w.i.pairs0[2 * i] = int16_t(w00), w.i.pairs0[2 * i + 1] = int16_t(w01);
        w.i.pairs1[2 * i] = int16_t(w10), w.i.pairs1[2 * i + 1] = int16_t(w11);
        w.i.round[i] = round;
    }
    w.i.shift = shift;
    return w;
}

// A source of (width + 1) x (height + 1) pixels with a padded step; every
// destination row w pixels inside a padded destination.
template <class S>
std::vector<S> source(int w, int h, int pad)
{
    // The extra column is the right neighbour of the last pixel, and row h the lower neighbour of
    // the last row. With h + 2 rows the buffer is not empty even for h = 0.
    std::vector<S> s(size_t(w + 1 + pad) * (h + 2));
    // The distribution runs on int because the standard does not allow it on 8-bit types; the
    // limits keep the later cast to S lossless.
    std::uniform_int_distribution<int> d(0, std::is_same_v<S, uint8_t> ? 255 : 65535);
    for (auto& v : s)
        v = S(d(rng()));
    return s;
}

// The reference for one pixel. The stride counts elements here, while the kernels take bytes. The
// brackets add each row's pair first and then the two rows; float addition is not associative, and
// callers compare for equality, so regrouping the terms could change the last bit and fail the
// tests.
template <class S>
float bilin(const S* s, int64_t stride, int64_t x, int64_t y, const SubpixWeights& w)
{
    const S* a = s + y * stride;
    const S* b = a + stride;
    return (w.f.w00[0] * float(a[x]) + w.f.w01[0] * float(a[x + 1])) + (w.f.w10[0] * float(b[x]) + w.f.w11[0] * float(b[x + 1]));
}

TEST(SubpixRows, FloatAndSixteenBitRowsEveryHeightAndWidth)
{
    // Neither 0.3 nor 0.7 is exact in binary, so a different order of operations has a chance to
    // show in the results.
    const SubpixWeights w = floatWeights(0.3f, 0.7f);
    // Height 0 must leave the destination as it was, and odd heights leave a single row over for
    // kernels that work on two at a time.
    for (int h : {0, 1, 2, 3, 5})
        for (int wd : {1, 3, 8, 9, 17}) {
            const int pad = 3, stride = wd + 1 + pad;
            auto s16 = source<uint16_t>(wd, h, pad);
            auto s8 = source<uint8_t>(wd, h, pad);
            // 16-bit values convert to float exactly, so the float and the 16-bit kernel work on
            // the same numbers.
            std::vector<float> s32(s16.begin(), s16.end());
            const int dstride = wd + 2;
            // One spare row and two spare columns hold a fill value that the loop below expects to
            // find unchanged, which catches writes past the width or the height.
            std::vector<float> d32(size_t(dstride) * (h + 1), -1.0f), d8f = d32;
            std::vector<uint16_t> d16(d32.size(), 7);
            // The advances lead from the end of one row to the start of the next, in elements: for
            // wd = 8 the stride is 12 and sa is 4. Each call multiplies them by its own element
            // size, since the kernels count in bytes.
            const int64_t sa = int64_t(stride - wd), da = int64_t(dstride - wd);
            ownCopySubpixRow_32f(s32.data(), d32.data(), &w, sa * 4, da * 4, h, wd, stride * 4);
            ownCopySubpixRowPair_8u32f(s8.data(), d8f.data(), &w, sa, da * 4, h, wd, stride, dstride * 4);
            ownCopySubpixRowPair_16u(s16.data(), d16.data(), &w, sa * 2, da * 2, h, wd, stride * 2, dstride * 2);
            for (int y = 0; y <= h; ++y)
                for (int x = 0; x < dstride; ++x) {
                    const size_t i = size_t(y) * dstride + x;
                    const bool in = y < h && x < wd;
                    ASSERT_EQ(d32[i], in ? bilin(s32.data(), stride, x, y, w) : -1.0f) << h << " " << wd;
                    ASSERT_EQ(d8f[i], in ? bilin(s8.data(), stride, x, y, w) : -1.0f) << h << " " << wd;
                    // lrint rounds halves to even in the default rounding mode, which is what the
                    // 16-bit kernel is held to.
                    ASSERT_EQ(d16[i], in ? uint16_t(std::lrint(bilin(s16.data(), stride, x, y, w))) : 7) << h << " " << wd;
                }
        }
}

// The 8-bit kernels: vector steps saturate, the tail keeps the low byte;
// the scaled form shifts without saturating and gives 0 from 31 on.
TEST(SubpixRows, IntegerRowsAndTheirTails)
{
    const uint8_t quarter[4] = {0, 255, 255, 0};  // rows 0 255 / 255 0 through a step of 2
    uint8_t d8[1];
    // 2 * 255 * 4096 + 8192 is 2097152, exactly 128 * 16384, so the rounding term of one half
    // lifts 127.5 to 128.
    SubpixWeights q = intWeights(4096, 4096, 4096, 4096, 8192, 0);
    ownCopySubpixRow_8u(quarter, d8, &q, 0, 0, 1, 1, 2);
    EXPECT_EQ(d8[0], 128);
    const SubpixWeights qf = floatWeights(0.5f, 0.5f);
    float f[1];
    // The temporary vector lives until the end of the full expression, so its pointer stays valid
    // during the call.
    ownCopySubpixRow_32f(std::vector<float>{0, 255, 255, 0}.data(), f, &qf, 0, 0, 1, 1, 2 * 4);
    EXPECT_EQ(f[0], 127.5f);
    const uint16_t q16[4] = {0, 255, 255, 0};
    uint16_t r16[1];
    ownCopySubpixRowPair_16u(q16, r16, &qf, 0, 0, 1, 1, 4, 2);
    EXPECT_EQ(r16[0], 128);  // 127.5 to even
    // Weights summing above 16384 overflow 255: the first eight pixels
    // saturate, the ninth keeps its low byte.
    std::vector<uint8_t> s(2 * 10, 200);
    uint8_t d[9];
    // Each pixel sums to 200 * 32768 = 6553600, which is 400 after division by 16384. The shift
    // field is 0 here, so the expected values rest on the kernel's own scaling.
    SubpixWeights big = intWeights(16384, 16384, 0, 0, 0, 0);
    ownCopySubpixRow_8u(s.data(), d, &big, 0, 0, 1, 9, 10);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d[i], 255);
    // 400 - 256 leaves 144.
    EXPECT_EQ(d[8], uint8_t(400));
    uint16_t u[9];
    for (int64_t shift : {0, 3, 30, 31, 40}) {
        SubpixWeights sc = intWeights(16384, 16384, 0, 0, 5, shift);
        ownCopySubpixRow_8u16u_Sfs(s.data(), u, &sc, 0, 0, 1, 9, 10);
        const int32_t sum = 16384 * 400 + 5;
        // The sum is 6553605. Shift 0 keeps its low 16 bits, which are 5; shift 3 gives 819200,
        // whose low 16 bits are 32768. The condition also keeps the test from shifting a 32-bit
        // value by 40, which is undefined.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(u[i], shift >= 31 ? 0 : uint16_t(sum >> shift)) << shift;
        uint16_t m[9];
        ownCopySubpixRowM_8u16u_Sfs(s.data(), m, &sc, 0, 0, 1, 9, 10);
        EXPECT_EQ(std::memcmp(m, u, sizeof u), 0);
    }
}

// Intersecting rows: edge values left and right, bilinear between.
TEST(SubpixRows, IntersectingRowsFillBothSides)
{
    const SubpixWeights w = floatWeights(0.25f, 0.5f);
    const int stride = 12;
    auto s16 = source<uint16_t>(11, 4, 0);
    std::vector<float> s32(s16.begin(), s16.end());
    // The four cases have columns on both sides, on neither, on the right alone and on the left
    // alone. With width 10, left 2 and last 6, columns 0 and 1 are left edge, 2 to 6 bilinear and
    // 7 to 9 right edge.
    for (auto [wd, left, last] : {std::tuple{10, 2, 6}, {10, 0, 9}, {5, 0, 2}, {7, 3, 6}}) {
        const int inner = last - left + 1;
        std::vector<float> a(size_t(wd) * 3, -1), b = a, c = a;
        // Each row reads `inner` source pixels; the advance takes it to the
        // next row's first column.
        ownCopySubpixIntersectRow_32f(s32.data(), a.data(), &w, (stride - inner) * 4, 0, 3, wd, stride * 4, left, last);
        ownCopySubpixIntersectRowB_32f(s32.data(), b.data(), &w, (stride - inner) * 4, 0, 3, wd, stride * 4, left, last);
        ownCopySubpixIntersectRowPair_16u32f(s16.data(), c.data(), &w, (stride - inner) * 2, 0, 3, wd, stride * 2,
                                             wd * 4, left, last);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < wd; ++x) {
                const float* r0 = &s32[size_t(y) * stride];
                const float* r1 = r0 + stride;
                // Source columns count from the first bilinear column, so destination column x
                // reads x - left. The right edge takes source column `inner`, the same one the
                // last bilinear pixel used as its right neighbour.
                float want;
                if (x < left)
                    want = w.f.edgeTop * r0[0] + w.f.edgeBottom * r1[0];
                else if (x <= last)
                    want = bilin(s32.data(), stride, x - left, y, w);
                else
                    want = w.f.edgeTop * r0[inner] + w.f.edgeBottom * r1[inner];
                const size_t i = size_t(y) * wd + x;
                ASSERT_EQ(a[i], want) << wd << " " << y << " " << x;
                ASSERT_EQ(b[i], want);
                ASSERT_EQ(c[i], want);
            }
    }
}

// The 3x3 backward passes from a seed in the last rows; zeros stay zeros.
TEST(DistPasses, Backward3x3)
{
    const int n = 9, h = 6;
    ChamferWeights3x3_32f w{{1, 1, 1, 1}, {1.5f, 1.5f, 1.5f, 1.5f}};
    std::vector<float> map(size_t(n) * h, 1000.0f);
    map[size_t(h - 1) * n + 4] = 0.0f;  // seed in the last row, which is only read
    // The copy must be taken before the pass, which changes the map in place.
    auto ref = map;
    ownDistPass3x3Back_32f(map.data(), &w, n * 4, n - 2, h - 2);
    // Rows go upwards and columns from right to left, because a pixel builds on the finished
    // values of its right neighbour and of the row below. The loop covers all n columns, although
    // the kernel is given n - 2.
    for (int y = h - 2; y >= 0; --y)
        for (int x = n - 1; x >= 0; --x) {
            float& v = ref[size_t(y) * n + x];
            const float* b = &ref[size_t(y + 1) * n];
            if (x + 1 < n)
                v = std::min({v, ref[size_t(y) * n + x + 1] + 1.0f, b[x + 1] + 1.5f});
            v = std::min(v, b[x] + 1.0f);
            if (x > 0)
                v = std::min(v, b[x - 1] + 1.5f);
        }
    // Exact comparison works because sums of 1 and 1.5 are exact in float.
    EXPECT_EQ(map, ref);
    EXPECT_EQ(map[size_t(h - 2) * n + 4], 1.0f);
    EXPECT_EQ(map[size_t(h - 2) * n + 3], 1.5f);
    std::vector<float> one(size_t(n) * h, 1000.0f);
    one[size_t(h - 1) * n + 8] = 0.0f;
    ownDistPass3x3BackOne_32f(one.data(), &w, n * 4, n - 2, h - 2);
    EXPECT_EQ(one[size_t(h - 2) * n + 8], 1.5f);
    // From the seed, one diagonal move and seven moves along the row lead to column 0. The
    // expected 12 charges 1.5 for each of the eight; at 1 per row move it would be 8.5.
    EXPECT_EQ(one[size_t(h - 2) * n + 0], 1.5f * 8);  // along the row through the right-hand chain
    std::vector<float> zeros(size_t(n) * h, 0.0f);
    ownDistPass3x3Back_32f(zeros.data(), &w, n * 4, n - 2, h - 2);
    for (float v : zeros)
        EXPECT_EQ(v, 0.0f);
}

TEST(DistPasses, Backward5x5KeepsPixelsBelowThreshold)
{
    const int n = 10, h = 5;
    ChamferWeights5x5_32f w{{2.2f, 1.4f, 1.0f, 1.4f, 2.2f}, 0.5f, 1.0f};
    std::vector<float> map(size_t(n) * h, 100.0f);
    map[size_t(h - 1) * n + 5] = 0.0f;
    map[size_t(h - 3) * n + 7] = 0.25f;  // below the threshold: kept, and seen by its left neighbour
    // The pointer stands at column 5, two to the left of column 7, yet the checks expect column 7
    // of the row above to change as well.
    float* bottomRight = &map[size_t(h - 3) * n + (n - 5)];
    ownDistPass5x5Back_32f(bottomRight, &w, n * 4, n - 4, h - 2);
    EXPECT_EQ(map[size_t(h - 3) * n + 7], 0.25f);
    EXPECT_EQ(map[size_t(h - 3) * n + 6], 1.25f);
    // Two steps of 1.0 from the 0.25 at column 7. The seed lies straight below, two rows down, and
    // the row between still holds 100, so it offers no shorter way.
    EXPECT_EQ(map[size_t(h - 3) * n + 5], 2.25f);
    EXPECT_EQ(map[size_t(h - 3) * n + 4], 2.2f);  // a knight step from two rows below
    EXPECT_EQ(map[size_t(h - 4) * n + 7], 1.25f);
}

TEST(DistPasses, Forward5x5EightBit)
{
    const int n = 12, step = n + 4;
    ChamferWeights5x5_8u w{};
    for (int i = 0; i < 8; ++i)
        w.knight[i] = 11, w.diagonal[i] = 7, w.orthogonal[i] = 5;
    std::vector<uint8_t> dist(size_t(step) * 3, 250), src(size_t(step) * 3, 1);
    // The pixel starts two rows down and two columns in, so the neighbours a 5x5 mask reaches
    // above and to the left lie inside the buffer.
    uint8_t* d = &dist[size_t(2) * step + 2];
    const uint8_t* s = &src[size_t(2) * step + 2];
    // The result is the number of pixels left undone: of 6, four are processed and 2 remain, which
    // is why d[4] keeps its 250 below.
    EXPECT_EQ(ownDistPass5x5Fwd_8u(s, d, &w, step, 6), 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d[i], 255) << i;  // saturated, not wrapped
    EXPECT_EQ(d[4], 250);
    src[size_t(2) * step + 2 + 1] = 0;
    EXPECT_EQ(ownDistPass5x5Fwd_8u(s, d, &w, step, 8), 0);
    // A zero source pixel gets distance 0, and its right neighbours then count up from it by the
    // orthogonal weight of 5, within the same group of pixels.
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 5);
    EXPECT_EQ(d[3], 10);
}

}  // namespace
