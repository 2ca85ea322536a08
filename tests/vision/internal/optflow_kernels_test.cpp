// The tracker's window kernels: placement, weights and covered part of the
// next-image window copies, the Scharr window derivatives and the bilinear
// derivative window.
#include "vision/optflow/optflow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A repeating pattern of whole numbers below 200, which float and uint16_t both hold exactly.
// Images of either type are therefore equal pixel for pixel.
template <class T>
std::vector<T> ramp(int W, int H)
{
    std::vector<T> v(size_t(W * H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            v[size_t(y * W + x)] = T((x * 7 + y * 13) % 200);
    return v;
}

TEST(OptFlowInnerCopy, PlacementWeightsAndCoveredPart)
{
    const int W = 20, H = 16;
    const auto s32 = ramp<float>(W, H);
    const auto s16 = ramp<uint16_t>(W, H);
    // The window centre and the covered part expected for it, as inclusive window coordinates. A
    // maximum of -1 means that nothing is covered.
    struct {
        ImagePoint32f p;
        ImagePoint mn, mx;
    } cases[] = {
        {{10.0f, 10.0f}, {0, 0}, {4, 4}},     // starts at (8, 8), fx = 0
        {{18.3f, 5.5f}, {0, 0}, {2, 4}},      // past the right edge: 20 - 16 - 2
        {{-1.7f, 14.2f}, {4, 0}, {4, 2}},     // left (ix = -4) and bottom (16 - 12 - 2)
        {{30.0f, 5.0f}, {0, 0}, {-1, 4}},     // wholly beyond the right edge
        {{1e30f, NAN}, {0, 0}, {-1, -1}},     // cannot be placed
    };
    for (auto& c : cases)
        for (int form = 0; form < 2; ++form) {
            // The -9 marks window pixels the copy must leave alone, and the -5 bounds below would
            // show a call that never set them.
            std::vector<float> win(25, -9.0f);
            ImagePoint mn{-5, -5}, mx{-5, -5};
            const StatusCode st =
                form ? ownCopySubpixIntersectInner_16u32f_C1R(s16.data(), 2 * W, {W, H}, win.data(), 20, {5, 5}, c.p,
                                                              &mn, &mx)
                     : ownCopySubpixIntersectInner_32f_C1R(s32.data(), 4 * W, {W, H}, win.data(), 20, {5, 5}, c.p,
                                                           &mn, &mx);
            ASSERT_EQ(st, StatusOk);
            EXPECT_EQ(mn.x, c.mn.x);
            EXPECT_EQ(mn.y, c.mn.y);
            EXPECT_EQ(mx.x, c.mx.x);
            EXPECT_EQ(mx.y, c.mx.y);
            // The window's top-left corner: half of (5 - 1) back from the centre, so 18.3 starts
            // at 16.3.
            const float x0 = std::fma(-0.5f, 4.0f, c.p.x), y0 = std::fma(-0.5f, 4.0f, c.p.y);
            for (int j = 0; j < 5; ++j)
                for (int i = 0; i < 5; ++i) {
                    const float got = win[size_t(j * 5 + i)];
                    // Uncovered pixels must be untouched. Leaving here also keeps the 1e30 and NaN
                    // centres, whose range is empty, away from the conversions to int below, which
                    // are undefined for such values.
                    if (i < mn.x || i > mx.x || j < mn.y || j > mx.y) {
                        EXPECT_EQ(got, -9.0f) << i << "," << j;
                        continue;
                    }
                    const int ix = int(std::floor(x0)), iy = int(std::floor(y0));
                    const float fx = x0 - float(ix);
                    // The vertical fraction has a small floor that differs between the two forms,
                    // while fx has none. At the centre (10, 10) fy would be 0 and becomes 1e-6 or
                    // 1e-9, so the lower row keeps a tiny weight that the exact comparison has to
                    // include.
                    const float fy = std::max(y0 - float(iy), form ? 1e-9f : 1e-6f);
                    // The float image serves both forms, as the 16-bit one holds the same values.
                    auto s = [&](int x, int y) { return s32[size_t(y * W + x)]; };
                    const int cx = ix + i, cy = iy + j;
                    // Each source row is summed first and then the two rows together, since the
                    // result is compared exactly. The right and lower neighbours are read too, so
                    // the covered part stops one pixel short of the image's last column and row.
                    const float want = (s(cx, cy) * ((1 - fx) * (1 - fy)) + s(cx + 1, cy) * (fx * (1 - fy))) +
                                       (s(cx, cy + 1) * ((1 - fx) * fy) + s(cx + 1, cy + 1) * (fx * fy));
                    EXPECT_EQ(got, want) << i << "," << j;
                }
        }
    float win[4];
    ImagePoint mn, mx;
    // Refusals: a window step of 7 bytes does not divide into floats, a source height of 0 is a
    // bad size, and the bounds pointers are required.
    EXPECT_EQ(ownCopySubpixIntersectInner_32f_C1R(s32.data(), 4 * W, {W, H}, win, 7, {1, 1}, {5, 5}, &mn, &mx),
              StatusStepNotMultiple);
    EXPECT_EQ(ownCopySubpixIntersectInner_32f_C1R(s32.data(), 4 * W, {W, 0}, win, 8, {1, 1}, {5, 5}, &mn, &mx),
              StatusBadSize);
    EXPECT_EQ(ownCopySubpixIntersectInner_32f_C1R(s32.data(), 4 * W, {W, H}, win, 8, {1, 1}, {5, 5}, nullptr, &mx),
              StatusNullPointer);
}

TEST(OptFlowInnerCopy, FixedPointWeightsSumToOne)
{
    // fx = fy = 0.5: four weights of 4097 before the correction; a flat
    // image then gives exactly 128 times its value.
    const int W = 12, H = 12;
    std::vector<uint8_t> flat(size_t(W * H), 201);
    std::vector<uint16_t> win(16, 0);
    ImagePoint mn, mx;
    ASSERT_EQ(ownCopySubpixIntersectInner_8u16u_C1R_Sfs(flat.data(), W, {W, H}, win.data(), 8, {4, 4}, {5.0f, 5.0f},
                                                        &mn, &mx, -7),
              StatusOk);
    // The weights total 16384 and the shift by 7 leaves a factor of 128, so 201 becomes 25728,
    // which still fits 16 bits.
    for (uint16_t v : win)
        EXPECT_EQ(v, 201 * 128);
    // And a step: (sum of weight x pixel + 64) >> 7 with w00 = 4093.
    std::vector<uint8_t> img(size_t(W * H), 0);
    img[size_t(3 * W + 3)] = 255;  // the top-left source pixel of window pixel (0, 0)
    ASSERT_EQ(ownCopySubpixIntersectInner_8u16u_C1R_Sfs(img.data(), W, {W, H}, win.data(), 8, {4, 4}, {5.0f, 5.0f},
                                                        &mn, &mx, -7),
              StatusOk);
    // Gives 8154. An uncorrected weight of 4097, or an even 4096, would give a larger value, so
    // the result shows that the whole excess of 4 came off the first weight.
    EXPECT_EQ(win[0], (4093 * 255 + 64) >> 7);
}

// Wide windows (the vector steps and the tail) against the fixed-point
// formula: weights from q = (int)(f x 16384 + 0.5), each product >> 14 plus
// 1, the excess off the largest; (sum + 64) >> 7.
TEST(OptFlowInnerCopy, FixedPointWideWindows)
{
    const int W = 40, H = 12;
    std::vector<uint8_t> img(size_t(W * H));
    for (size_t i = 0; i < img.size(); ++i)
        img[i] = uint8_t((i * 37 + i / 7 * 11) % 256);
    // The first window lies inside the image, the second runs past the right edge (from column 20,
    // 18 is the last covered index) and the third starts at column -2.
    for (ImagePoint32f p : {ImagePoint32f{20.3f, 6.7f}, ImagePoint32f{30.9f, 5.2f}, ImagePoint32f{8.45f, 6.05f}}) {
        const int ww = 21, wh = 3;
        std::vector<uint16_t> win(size_t(ww * wh), 0xBEEF);
        ImagePoint mn, mx;
        ASSERT_EQ(ownCopySubpixIntersectInner_8u16u_C1R_Sfs(img.data(), W, {W, H}, win.data(), 2 * ww, {ww, wh}, p,
                                                            &mn, &mx, -7),
                  StatusOk);
        const float x0 = std::fma(-0.5f, float(ww - 1), p.x), y0 = std::fma(-0.5f, float(wh - 1), p.y);
        // Conversion to int truncates toward zero, so the window size is added first to make it a
        // floor for negative starts: -1.55 + 21 = 19.45 gives 19, and 19 - 21 = -2.
        const int ix = int(x0 + float(ww)) - ww, iy = int(y0 + float(wh)) - wh;
        const float fx = x0 - float(ix), fy = y0 - float(iy);
        const int qx = int(std::fma(fx, 16384.0f, 0.5f)), qy = int(std::fma(fy, 16384.0f, 0.5f));
        // In order: top left, top right, bottom left, bottom right. For the first centre qx = 4915
        // and qy = 11469 give 3441, 1475, 8029 and 3441, a total of 16386.
        int w[4] = {((16384 - qx) * (16384 - qy) >> 14) + 1, (qx * (16384 - qy) >> 14) + 1,
                    ((16384 - qx) * qy >> 14) + 1, (qx * qy >> 14) + 1};
        int big = 0;
        // The strict comparison makes a tie go to the earlier entry in this order, so bottom left
        // wins over top right and top left over both.
        for (int k : {0, 2, 1, 3})
            if (w[k] > w[big])
                big = k;
        // Brings the total to exactly 16384; in the example above the bottom left weight drops
        // from 8029 to 8027.
        w[big] -= w[0] + w[1] + w[2] + w[3] - 16384;
        for (int j = 0; j < wh; ++j)
            for (int i = 0; i < ww; ++i) {
                const uint16_t got = win[size_t(j * ww + i)];
                if (i < mn.x || i > mx.x || j < mn.y || j > mx.y) {
                    EXPECT_EQ(got, 0xBEEF);
                    continue;
                }
                auto s = [&](int x, int y) { return int(img[size_t(y * W + x)]); };
                const int c = ix + i, r = iy + j;
                const int v = w[0] * s(c, r) + w[1] * s(c + 1, r) + w[2] * s(c, r + 1) + w[3] * s(c + 1, r + 1);
                EXPECT_EQ(got, (v + 64) >> 7) << p.x << " " << i << "," << j;
            }
    }
}

TEST(OptFlowWindowDeriv, RampAndSizes)
{
    // A ramp rising by 1 per column and 2 per row: gx = 1, gy = 2.
    const int R = 5, C = 6;
    std::vector<float> w(size_t(R * C));
    std::vector<int16_t> w16(w.size());
    for (int y = 0; y < R; ++y)
        for (int x = 0; x < C; ++x) {
            w[size_t(y * C + x)] = float(x + 2 * y);
            // The same ramp times 128, so the 16-bit derivatives come out as 128 and 256.
            w16[size_t(y * C + x)] = int16_t(128 * (x + 2 * y));
        }
    std::vector<float> gx(size_t(R * C), -1), gy(size_t(R * C), -1), a(size_t(R * C)), b(size_t(R * C));
    ownOptFlowWindowDeriv_32f_C1R(w.data(), 4 * C, R, C, gx.data(), 4 * C, gy.data(), 4 * C, a.data(), b.data());
    for (int y = 0; y < R; ++y)
        for (int x = 0; x < C; ++x) {
            // A 3 x 3 neighbourhood fits at (R - 2) x (C - 2) = 3 x 4 places. Results are packed
            // from the top-left corner and the rest of the output keeps its -1.
            const bool out = y < R - 2 && x < C - 2;
            EXPECT_EQ(gx[size_t(y * C + x)], out ? 1.0f : -1.0f);
            EXPECT_EQ(gy[size_t(y * C + x)], out ? 2.0f : -1.0f);
        }
    std::vector<int16_t> hx(size_t(R * C), -1), hy(size_t(R * C), -1);
    ownOptFlowWindowDeriv_16s_C1R(w16.data(), 2 * C, R, C, hx.data(), 2 * C, hy.data(), 2 * C, a.data(), b.data());
    EXPECT_EQ(hx[0], 128);
    EXPECT_EQ(hy[0], 256);
    // Two rows: nothing.
    std::vector<float> none(4, -1);
    // No 3 x 3 neighbourhood fits in two rows, so neither output may be written.
    ownOptFlowWindowDeriv_32f_C1R(w.data(), 4 * C, 2, C, none.data(), 16, none.data(), 16, a.data(), b.data());
    EXPECT_EQ(none, std::vector<float>(4, -1));
}

TEST(OptFlowBilinear, RoundsAndSaturates)
{
    const int16_t src[6] = {32767, 32767, 32767, -32768, -32768, 100};  // 2 rows of 3
    // Four bilinear weights, each repeated four times.
    const float w[16] = {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f,
                         0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
    int16_t out[2] = {0, 0};
    ownOptFlowBilinear_16s_C1R(src, out, w, 1, 2, 6, 4);
    // The sum is 16383.5 - 16384 = -0.5, a tie that goes to the even 0. The next one, 16383.5 -
    // 8167 = 8216.5, goes to 8216.
    EXPECT_EQ(out[0], int16_t(std::nearbyint((0.25f * 32767 + 0.25f * 32767) + (0.25f * -32768 + 0.25f * -32768))));
    EXPECT_EQ(out[1], int16_t(std::nearbyint((0.25f * 32767 + 0.25f * 32767) + (0.25f * -32768 + 0.25f * 100))));
    // A single weight of 2 makes 2 * 32767 = 65534, beyond int16_t, so the result must clamp to
    // 32767 and not wrap.
    const float big[16] = {2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ownOptFlowBilinear_16s_C1R(src, out, big, 1, 2, 6, 4);
    EXPECT_EQ(out[0], 32767);
}

}  // namespace
