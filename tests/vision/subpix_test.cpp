// Sub-pixel copies, windows with intersection, and line sampling: the
// fixed-point and float weight rules against a plain reference, the
// rectangle of windows that meet the source partly or not at all, the line
// walk, and every argument check.
#include "zylvision.h"

#include "common/image_kit.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace zyltest;

namespace {

// ---- Reference weights -------------------------------------------------------

struct Fixed {
    // Weights of the four neighbours, top or bottom by left or right, in units of 1/16384, with
    // the fractions qx, qy and the complements ax, ay they come from.
    int32_t tl, tr, bl, br, ax, qx, ay, qy;
};

// Fraction of a displacement, from 0 up to and including 1: -0.3 gives 0.7, while -1e-10 + 1
// rounds to exactly 1.0f. The two forms add the 1 at different points, which can change the last
// bit, so each expression must stay as written for the exact comparisons to hold.
float frac(float d, bool fixedForm)
{
    float f = d - std::trunc(d);
    if (f < 0)
        f = fixedForm ? (d + 1.0f) - std::trunc(d) : f + 1.0f;
    return f;
}

Fixed fixedOf(float fx, float fy)
{
    Fixed w;
    // Rounds to the nearest 1/16384. A fraction near 1 reaches 16384 itself (0.99999 does),
    // leaving ax or ay at 0; the products below stay within 2^28 and fit int32.
    w.qx = int32_t(std::floor(std::fmaf(fx, 16384.0f, 0.5f)));
    w.qy = int32_t(std::floor(std::fmaf(fy, 16384.0f, 0.5f)));
    w.ax = 16384 - w.qx;
    w.ay = 16384 - w.qy;
    // The bias is a whole unit, not a half, so each weight is the floor of its product plus one,
    // and even a zero product gives 1. The floors lose 0 to 3 units in total, so the sum exceeds
    // 16384 by 1 to 4.
    int32_t v[4] = {(w.ax * w.ay + 16384) >> 14, (w.qx * w.ay + 16384) >> 14, (w.ax * w.qy + 16384) >> 14,
                    (w.qx * w.qy + 16384) >> 14};
    const int32_t ex = v[0] + v[1] + v[2] + v[3] - 16384;
    // The excess comes off the largest weight. The strict comparison and the order 2, 1, 3 settle
    // ties: tl wins first, then bl, tr, br. At fractions 0.5, 0.5 all four are 4097 and tl drops
    // to 4093.
    int big = 0;
    for (int i : {2, 1, 3})
        if (v[i] > v[big])
            big = i;
    v[big] -= ex;
    w.tl = v[0];
    w.tr = v[1];
    w.bl = v[2];
    w.br = v[3];
    return w;
}

TEST(CopySubpix, FixedWeightsSumExactly)
{
    const Fixed z = fixedOf(0, 0);
    // With zero fractions the raw weights are 16385, 1, 1, 1; their sum is 4 too high, and tl
    // gives that up.
    EXPECT_EQ(z.tl, 16381);
    EXPECT_EQ(z.tr + z.bl + z.br, 3);
    for (float fx : {0.0f, 0.1f, 0.25f, 0.5f, 0.73f, 0.99999f, 1.0f})
        for (float fy : {0.0f, 0.3f, 0.5f, 1.0f}) {
            const Fixed w = fixedOf(fx, fy);
            EXPECT_EQ(w.tl + w.tr + w.bl + w.br, 16384);
        }
}

// One expected pixel, blended from (x, y) to (x + 1, y + 1), so the source must hold one more
// column and row than the region. Only the fractions of dx and dy matter; their whole parts do not
// move the sample. ratio picks the second float formula, and minY is the least vertical fraction
// for float destinations.
template <class S, class D>
D refPixel(const GuardedImage<S>& s, int x, int y, float dx, float dy, int sf, bool ratio, float minY)
{
    constexpr bool fixedForm = std::is_same_v<S, uint8_t> && !std::is_same_v<D, float>;
    const float fx = frac(dx, fixedForm), fy = frac(dy, fixedForm);
    if constexpr (fixedForm) {
        const Fixed w = fixedOf(fx, fy);
        const int64_t v = int64_t(w.tl) * s.at(x, y) + int64_t(w.tr) * s.at(x + 1, y) + int64_t(w.bl) * s.at(x, y + 1) +
                          int64_t(w.br) * s.at(x + 1, y + 1);
        // Halves round up. For words the shift also takes in the scale: sf = -8 gives (v + 32) >>
        // 6. The shift counts are valid for sf from -13 on, so more negative factors need literal
        // expectations instead.
        if constexpr (std::is_same_v<D, uint8_t>)
            return D((v + 8192) >> 14);
        else
            return D((v + (int64_t(1) << (sf + 13))) >> (sf + 14));
    } else {
        float a = fx, b = fy;
        // Float destinations never use a zero fraction: a is at least 1e-6 and b at least minY,
        // which also keeps the division by b below defined.
        if constexpr (std::is_same_v<D, float>) {
            a = fx > 1e-6f ? fx : 1e-6f;
            b = fy > minY ? fy : minY;
        }
        const float w00 = (1 - b) * (1 - a), w10 = (1 - b) * a, w01 = b * (1 - a), w11 = b * a;
        float v;
        // Algebraically both branches agree: the top row summed with the bottom weights, times (1
        // - b) / b, has the weights w00 and w10. With b = 0.25 the factor is 3 and 0.25 * 3 =
        // 0.75. The float roundings differ, though, so an exact comparison has to follow the right
        // branch.
        if (ratio) {
            const float A = float(s.at(x, y)) * w01 + float(s.at(x + 1, y)) * w11;
            v = A * ((1 - b) / b) + (float(s.at(x, y + 1)) * w01 + float(s.at(x + 1, y + 1)) * w11);
        } else {
            v = (float(s.at(x, y)) * w00 + float(s.at(x + 1, y)) * w10) +
                (float(s.at(x, y + 1)) * w01 + float(s.at(x + 1, y + 1)) * w11);
        }
        if constexpr (std::is_same_v<D, uint16_t>)
            return D(std::nearbyint(v));
        else
            return v;
    }
}

// Runs fn over sizes and displacements and compares each result with refPixel. rule says for which
// sizes the rows are computed in pairs: 0 is never, and 1 to 3 are spelled out below.
template <class S, class D, class F>
void checkCopy(F fn, int rule, float minY, int sf = 0)
{
    // The sizes lie on both sides of the limits in the rules: widths 64/65 and 128/129, heights
    // 64/65 and 3/4.
    const RoiSize sizes[] = {{1, 1}, {1, 9}, {8, 1}, {7, 3}, {17, 5}, {64, 64}, {65, 64}, {64, 65}, {128, 3}, {128, 4},
                             {129, 2}, {33, 7}};
    const float ds[][2] = {{0.25f, 0.5f}, {-0.3f, 2.7f}, {0.0f, 0.0f}, {-1e-10f, 0.999f}, {3.125f, -0.0625f}};
    for (RoiSize r : sizes)
        for (const auto& d : ds) {
            GuardedImage<S> src(r.width + 1, r.height + 1, 1, 3 * int(sizeof(S)));
            src.fillRandom(1000.0);
            GuardedImage<D> dst(r.width, r.height, 1, 5 * int(sizeof(D)));
            const auto before = dst.snapshot();
            StatusCode st;
            if constexpr (std::is_same_v<S, uint8_t> && std::is_same_v<D, uint16_t>)
                st = fn(src.ptr(), src.step(), dst.ptr(), dst.step(), r, d[0], d[1], sf);
            else
                st = fn(src.ptr(), src.step(), dst.ptr(), dst.step(), r, d[0], d[1]);
            ASSERT_EQ(st, StatusOk);
            const std::string what = sizeName(r) + " d " + std::to_string(d[0]) + "," + std::to_string(d[1]);
            dst.expectOnlyRegion(before, 0, what);
            const int64_t w = r.width, h = r.height;
            // For 129 x 2, rule 2 pairs the rows and rule 3 does not; 65 x 64 is paired under both
            // but not under rule 1.
            bool pairs = false;
            if (rule == 1)
                pairs = w <= 64 && h <= 64;
            else if (rule == 2)
                pairs = (w > 128 && h >= 2) || (w <= 128 && h >= 4);
            else if (rule == 3)
                pairs = w <= 128 && h >= 4;
            // In a pair the first row takes the plain formula and the second the ratio. At height
            // 7, rows 1, 3 and 5 take the ratio, and row 6, without a partner, is plain.
            expectImage(dst, 1, [&](int x, int y, int) {
                const bool ratio = pairs && y % 2 == 1 && y < 2 * (h / 2);
                return refPixel<S, D>(src, x, y, d[0], d[1], sf, ratio, minY);
            }, what);
        }
}

TEST(CopySubpix, EveryTypeAgainstTheWeightRules)
{
    checkCopy<uint8_t, uint8_t>(zyliCopySubpix_8u_C1R, 0, 0);
    for (int sf : {-8, 0, 3, 17})
        checkCopy<uint8_t, uint16_t>(zyliCopySubpix_8u16u_C1R_Sfs, 0, 0, sf);
    checkCopy<uint16_t, uint16_t>(zyliCopySubpix_16u_C1R, 0, 0);
    checkCopy<float, float>(zyliCopySubpix_32f_C1R, 1, 1e-6f);
    checkCopy<uint8_t, float>(zyliCopySubpix_8u32f_C1R, 2, 1e-9f);
    checkCopy<uint16_t, float>(zyliCopySubpix_16u32f_C1R, 3, 1e-9f);
}

TEST(CopySubpix, WorkedValues)
{
    // Whole-pixel displacements: bytes and words come back exactly, the
    // float forms keep their minimum fractions.
    GuardedImage<uint8_t> s(5, 4, 1);
    s.fillRandom();
    GuardedImage<uint8_t> d(4, 3, 1);
    // The whole parts 2 and -1 are dropped, so d is compared with s at the same x and y. The three
    // leftover weights of 1 change the sum by at most 3 * 255 = 765, below the rounding half of
    // 8192.
    ASSERT_EQ(zyliCopySubpix_8u_C1R(s.ptr(), s.step(), d.ptr(), d.step(), d.roi(), 2.0f, -1.0f), StatusOk);
    expectImage(d, 1, [&](int x, int y, int) { return s.at(x, y); }, "whole");
    // dx = -0.25, 0.75 and 1.75 agree.
    GuardedImage<uint8_t> d2(4, 3, 1), d3(4, 3, 1);
    ASSERT_EQ(zyliCopySubpix_8u_C1R(s.ptr(), s.step(), d.ptr(), d.step(), d.roi(), -0.25f, 0.5f), StatusOk);
    ASSERT_EQ(zyliCopySubpix_8u_C1R(s.ptr(), s.step(), d2.ptr(), d2.step(), d.roi(), 0.75f, 0.5f), StatusOk);
    ASSERT_EQ(zyliCopySubpix_8u_C1R(s.ptr(), s.step(), d3.ptr(), d3.step(), d.roi(), 1.75f, 0.5f), StatusOk);
    expectImage(d2, 1, [&](int x, int y, int) { return d.at(x, y); }, "0.75");
    expectImage(d3, 1, [&](int x, int y, int) { return d.at(x, y); }, "1.75");
    // A pixel of 255 among zeros at scale -8, and a uniform 255.
    uint8_t one[4] = {255, 0, 0, 0};
    uint16_t out = 0;
    // 255 * 16381 = 4177155, and (4177155 + 32) >> 6 is 65268. The uniform image below has the
    // full weight: 255 * 16384 / 64 = 65280.
    ASSERT_EQ(zyliCopySubpix_8u16u_C1R_Sfs(one, 2, &out, 2, {1, 1}, 0, 0, -8), StatusOk);
    EXPECT_EQ(out, 65268);
    uint8_t white[4] = {255, 255, 255, 255};
    ASSERT_EQ(zyliCopySubpix_8u16u_C1R_Sfs(white, 2, &out, 2, {1, 1}, 0.3f, 0.6f, -8), StatusOk);
    EXPECT_EQ(out, 65280);
    // Out-of-range scale factors saturate instead of wrapping.
    ASSERT_EQ(zyliCopySubpix_8u16u_C1R_Sfs(white, 2, &out, 2, {1, 1}, 0.3f, 0.6f, -40), StatusOk);
    EXPECT_EQ(out, 65535);
    ASSERT_EQ(zyliCopySubpix_8u16u_C1R_Sfs(white, 2, &out, 2, {1, 1}, 0.3f, 0.6f, 1000), StatusOk);
    EXPECT_EQ(out, 0);
}

TEST(CopySubpix, ChecksInOrder)
{
    std::vector<uint16_t> a(64), b(64);
    auto f = zyliCopySubpix_16u_C1R;
    // Calls that break two rules fix the order: the null source comes with a zero size, and step 7
    // is both too short and odd yet must report StatusBadStep.
    EXPECT_EQ(f(nullptr, 8, b.data(), 8, {0, 0}, 0, 0), StatusNullPointer);
    EXPECT_EQ(f(a.data(), 8, b.data(), 8, {0, 2}, 0, 0), StatusBadSize);
    EXPECT_EQ(f(a.data(), -8, b.data(), 8, {4, 2}, 0, 0), StatusBadStep);
    EXPECT_EQ(f(a.data(), 8, b.data(), 7, {4, 2}, 0, 0), StatusBadStep);
    EXPECT_EQ(f(a.data(), 9, b.data(), 8, {4, 2}, 0, 0), StatusStepNotMultiple);
    std::vector<uint8_t> s8(64);
    std::vector<float> d32(64);
    EXPECT_EQ(zyliCopySubpix_8u32f_C1R(s8.data(), 5, d32.data(), 18, {4, 2}, 0, 0), StatusStepNotMultiple);
    EXPECT_EQ(zyliCopySubpix_8u32f_C1R(s8.data(), 5, d32.data(), 16, {4, 2}, 0, 0), StatusOk);
}

// ---- Windows with intersection -------------------------------------------------

struct Rect {
    // Both corners are inclusive and relative to the window. In the cases below an empty side has
    // hi = lo - 1.
    ImagePoint lo, hi;
};

template <class S, class D, class F>
Rect window(F fn, const GuardedImage<S>& src, GuardedImage<D>& dst, ImagePoint32f p, int sf = 0)
{
    Rect r{{-9, -9}, {-9, -9}};
    StatusCode st;
    if constexpr (std::is_same_v<S, uint8_t> && std::is_same_v<D, uint16_t>)
        st = fn(src.ptr(), src.step(), src.roi(), dst.ptr(), dst.step(), dst.roi(), p, &r.lo, &r.hi, sf);
    else
        st = fn(src.ptr(), src.step(), src.roi(), dst.ptr(), dst.step(), dst.roi(), p, &r.lo, &r.hi);
    EXPECT_EQ(st, StatusOk);
    return r;
}

TEST(CopySubpixIntersect, Rectangles)
{
    // p is the centre of the window, so its first column is p.x - (width - 1) / 2, and a pixel
    // belongs to the rectangle when it and its right and lower neighbours lie in the source. In
    // the third case 10.3 - 2 = 8.3 starts at column 8; column 10 is the last with a neighbour in
    // a width of 12, hence hi.x = 2.
    struct Case {
        RoiSize src, win;
        ImagePoint32f p;
        ImagePoint lo, hi;
    } cases[] = {
        {{20, 20}, {5, 5}, {10.0f, 10.0f}, {0, 0}, {4, 4}},      // inside
        {{14, 20}, {5, 3}, {10.0f, 5.5f}, {0, 0}, {4, 2}},       // ix = 8, pMax.x = 4
        {{12, 20}, {5, 3}, {10.3f, 5.5f}, {0, 0}, {2, 2}},       // straddles the right edge
        {{12, 20}, {5, 3}, {13.0f, 5.5f}, {0, 0}, {-1, 2}},      // starts at the last column
        {{12, 20}, {5, 3}, {-6.0f, -9.0f}, {5, 3}, {4, 2}},      // wholly left and above
        {{1, 20}, {5, 3}, {0.2f, 5.5f}, {2, 0}, {1, 2}},         // a one-pixel-wide source
        {{12, 20}, {4, 4}, {100.0f, -100.0f}, {0, 4}, {-1, 3}},  // far outside
    };
    for (const auto& c : cases) {
        GuardedImage<float> s(c.src.width, c.src.height, 1);
        s.fillRandom();
        GuardedImage<float> d(c.win.width, c.win.height, 1);
        const Rect r = window<float, float>(zyliCopySubpixIntersect_32f_C1R, s, d, c.p);
        EXPECT_EQ(r.lo.x, c.lo.x) << c.p.x;
        EXPECT_EQ(r.lo.y, c.lo.y) << c.p.y;
        EXPECT_EQ(r.hi.x, c.hi.x) << c.p.x;
        EXPECT_EQ(r.hi.y, c.hi.y) << c.p.y;
    }
}

// Every window pixel is the bilinear sample of the source extended by its
// edge pixels; inside the rectangle the 8-bit forms equal the plain copy.
template <class S, class D, class F>
void checkWindows(F fn, double absTol, double relTol, int sf = 0)
{
    GuardedImage<S> src(23, 17, 1, 6 * int(sizeof(S)));
    src.fillRandom(1000.0);
    const ImagePoint32f points[] = {{11.3f, 8.6f}, {0.2f, 0.7f}, {21.9f, 16.2f}, {-3.4f, 8.0f}, {30.0f, 40.5f},
                                    {5.5f, -2.25f}, {11.0f, 8.0f}};
    const RoiSize wins[] = {{5, 5}, {1, 1}, {8, 3}, {31, 4}, {40, 30}};
    for (RoiSize wsz : wins)
        for (ImagePoint32f p : points) {
            GuardedImage<D> dst(wsz.width, wsz.height, 1, 4 * int(sizeof(D)));
            const auto before = dst.snapshot();
            const Rect r = window<S, D>(fn, src, dst, p, sf);
            const std::string what = sizeName(wsz) + " at " + std::to_string(p.x) + "," + std::to_string(p.y);
            dst.expectOnlyRegion(before, 0, what);
            const float ax = std::fmaf(float(wsz.width - 1), -0.5f, p.x), ay = std::fmaf(float(wsz.height - 1), -0.5f, p.y);
            // Adding the width before the cast turns truncation into a floor: for p.x = 0.2 and
            // width 5, ax = -1.8, int(3.2) - 5 = -2 and fx = 0.2, where a direct cast would give
            // -1. If ax + width is negative, the window lies wholly left of the source, both
            // neighbours clamp to column 0, and the fraction has no effect.
            const int ix = int(ax + float(wsz.width)) - wsz.width, iy = int(ay + float(wsz.height)) - wsz.height;
            const float fx = ax - float(ix), fy = ay - float(iy);
            auto at = [&](int x, int y) {
                return double(src.at(std::min(std::max(x, 0), 22), std::min(std::max(y, 0), 16)));
            };
            for (int i = 0; i < wsz.height; ++i)
                for (int j = 0; j < wsz.width; ++j) {
                    const int x = ix + j, y = iy + i;
                    double v = (1 - fy) * ((1 - fx) * at(x, y) + fx * at(x + 1, y)) +
                               fy * ((1 - fx) * at(x, y + 1) + fx * at(x + 1, y + 1));
                    if (std::is_same_v<S, uint8_t> && std::is_same_v<D, uint16_t>)
                        v = std::ldexp(v, -sf);
                    const double g = double(dst.at(j, i));
                    EXPECT_NEAR(g, v, absTol + relTol * std::fabs(v)) << what << " pixel " << j << "," << i;
                    const bool inside = j >= r.lo.x && j <= r.hi.x && i >= r.lo.y && i <= r.hi.y;
                    EXPECT_EQ(inside, x >= 0 && x + 1 < 23 && y >= 0 && y + 1 < 17) << what << " pixel " << j << "," << i;
                }
            // Inside the rectangle the fixed-point forms are the plain copy.
            if constexpr (std::is_same_v<S, uint8_t> && !std::is_same_v<D, float>) {
                // An empty rectangle would make a zero size, which the plain copy refuses.
                if (r.hi.x >= r.lo.x && r.hi.y >= r.lo.y) {
                    const RoiSize in{r.hi.x - r.lo.x + 1, r.hi.y - r.lo.y + 1};
                    GuardedImage<D> plain(in.width, in.height, 1);
                    // The plain copy starts at the source pixel under the rectangle's first corner
                    // and gets the same fractions, so its output must equal the window there bit
                    // for bit.
                    const uint8_t* s0 = &src.at(ix + r.lo.x, iy + r.lo.y);
                    if constexpr (std::is_same_v<D, uint8_t>)
                        ASSERT_EQ(zyliCopySubpix_8u_C1R(s0, src.step(), plain.ptr(), plain.step(), in, fx, fy), StatusOk);
                    else
                        ASSERT_EQ(zyliCopySubpix_8u16u_C1R_Sfs(s0, src.step(), plain.ptr(), plain.step(), in, fx, fy, sf),
                                  StatusOk);
                    expectImage(plain, 1, [&](int x, int y, int) { return dst.at(x + r.lo.x, y + r.lo.y); }, what);
                }
            }
        }
}

TEST(CopySubpixIntersect, EveryTypeSamplesTheExtendedSource)
{
    // Fixed-point weights are within 4/16384 of the exact ones; bands of
    // words truncate.
    checkWindows<uint8_t, uint8_t>(zyliCopySubpixIntersect_8u_C1R, 0.6, 0);
    checkWindows<uint8_t, uint16_t>(zyliCopySubpixIntersect_8u16u_C1R_Sfs, 0.6, 0, 0);
    checkWindows<uint8_t, uint16_t>(zyliCopySubpixIntersect_8u16u_C1R_Sfs, 18, 0, -8);
    checkWindows<uint16_t, uint16_t>(zyliCopySubpixIntersect_16u_C1R, 1.0, 0);
    checkWindows<float, float>(zyliCopySubpixIntersect_32f_C1R, 1e-4, 1e-6);
    checkWindows<uint8_t, float>(zyliCopySubpixIntersect_8u32f_C1R, 1e-4, 1e-6);
    checkWindows<uint16_t, float>(zyliCopySubpixIntersect_16u32f_C1R, 1e-4, 1e-6);
}

TEST(CopySubpixIntersect, WordsTruncateInTheBandsAndRoundInside)
{
    // Source rows 0..1: columns of 100 and 101; 0.7 of the way between.
    uint16_t s[2][2] = {{100, 101}, {100, 101}};
    uint16_t d[3][1];
    ImagePoint lo, hi;
    // The window is centred on y = 0, so its three rows sit at source rows -1, 0 and 1. The blend
    // is 100.7 in each, which separates truncation (100) from rounding (101).
    ASSERT_EQ(zyliCopySubpixIntersect_16u_C1R(&s[0][0], 4, {2, 2}, &d[0][0], 2, {1, 3}, {0.7f, 0.0f}, &lo, &hi),
              StatusOk);
    EXPECT_EQ(d[0][0], 100); // band row above the source: truncated
    EXPECT_EQ(d[1][0], 101); // inside: rounded
}

// Points beyond the int32 range, or NaN, pin the window far outside the
// source: it holds the edge pixels, and the fractions no pixel uses are
// never converted out of range (the sanitizers check).
TEST(CopySubpixIntersect, PointsBeyondTheIntRange)
{
    std::vector<uint8_t> s(6 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            s[size_t(y) * 6 + x] = uint8_t(10 * y + x);
    // A y of 1 puts the 3 x 3 window at source rows 0 to 2. 1e30 and -3e9 leave the int32 range in
    // either direction and must give the last and the first column; NaN ends up at column 0, row
    // 0.
    struct Case {
        ImagePoint32f p;
        int edge;  // the source column every window column holds
        bool rows; // rows follow the source (else all hold row 0)
    } cases[] = {{{1e30f, 1.0f}, 5, true},
                 {{-3e9f, 1.0f}, 0, true},
                 {{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()}, 0, false}};
    for (const Case& c : cases) {
        uint8_t d8[9];
        uint16_t d16[9];
        float d32[9];
        ImagePoint lo, hi;
        ASSERT_EQ(zyliCopySubpixIntersect_8u_C1R(s.data(), 6, {6, 4}, d8, 3, {3, 3}, c.p, &lo, &hi), StatusOk);
        ASSERT_EQ(zyliCopySubpixIntersect_8u16u_C1R_Sfs(s.data(), 6, {6, 4}, d16, 6, {3, 3}, c.p, &lo, &hi, 0),
                  StatusOk);
        ASSERT_EQ(zyliCopySubpixIntersect_8u32f_C1R(s.data(), 6, {6, 4}, d32, 12, {3, 3}, c.p, &lo, &hi), StatusOk);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const int want = (c.rows ? 10 * i : 0) + c.edge;
                EXPECT_EQ(d8[3 * i + j], want) << c.p.x;
                EXPECT_EQ(d16[3 * i + j], want) << c.p.x;
                EXPECT_EQ(d32[3 * i + j], float(want)) << c.p.x;
            }
    }
}

TEST(CopySubpixIntersect, ChecksInOrderWriteNothing)
{
    std::vector<float> s(64), d(64);
    ImagePoint lo{-7, -7}, hi{-7, -7};
    auto f = zyliCopySubpixIntersect_32f_C1R;
    EXPECT_EQ(f(nullptr, 16, {4, 4}, d.data(), 16, {4, 4}, {1, 1}, &lo, &hi), StatusNullPointer);
    EXPECT_EQ(f(s.data(), 16, {4, 4}, d.data(), 16, {4, 4}, {1, 1}, &lo, nullptr), StatusNullPointer);
    EXPECT_EQ(f(s.data(), 16, {4, 0}, d.data(), 16, {4, 4}, {1, 1}, &lo, &hi), StatusBadSize);
    EXPECT_EQ(f(s.data(), 16, {4, 4}, d.data(), 16, {0, 4}, {1, 1}, &lo, &hi), StatusBadSize);
    EXPECT_EQ(f(s.data(), 15, {4, 4}, d.data(), 16, {4, 4}, {1, 1}, &lo, &hi), StatusBadStep);
    EXPECT_EQ(f(s.data(), 18, {4, 4}, d.data(), 16, {4, 4}, {1, 1}, &lo, &hi), StatusStepNotMultiple);
    // Still the start values, so none of the refused calls above wrote these corners.
    EXPECT_EQ(lo.x, -7);
    EXPECT_EQ(hi.y, -7);
}

// ---- Line sampling ------------------------------------------------------------

template <class T>
using SampleLineFn = StatusCode (*)(const T*, int32_t, RoiSize, T*, ImagePoint, ImagePoint);

// Every type and layout along lines of every octant; each pixel holds its
// own value, so a wrong position or channel shows.
template <class T, int C>
void checkSampleLine(SampleLineFn<T> fn)
{
    GuardedImage<T> img(8, 7, C);
    // Each element is distinct: 3 * x + c is at most 23, below the row factor 24. The largest is
    // 24 * 6 + 23 = 167, which fits a byte and stays clear of the fence 0xEF = 239.
    img.fill([](int x, int y, int c) { return T(24 * y + 3 * x + c); });
    // Both end points are included, giving max(|dx|, |dy|) + 1 pixels. When the line passes
    // exactly midway between two pixels, the one on the start's side is taken: (0,0) to (2,1)
    // visits (1,0) but the reverse visits (1,1), so the two directions are separate cases.
    struct Case {
        ImagePoint a, b;
        std::vector<ImagePoint> want;
    } cases[] = {
        {{3, 3}, {3, 3}, {{3, 3}}},
        {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {{6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}, {2, 5}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{0, 0}, {2, 1}, {{0, 0}, {1, 0}, {2, 1}}},
        {{2, 1}, {0, 0}, {{2, 1}, {1, 1}, {0, 0}}},
        {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {{7, 0}, {5, 6}, {{7, 0}, {7, 1}, {6, 2}, {6, 3}, {6, 4}, {5, 5}, {5, 6}}},
    };
    const T fence = T(0xEF);
    for (const auto& c : cases) {
        std::vector<T> out(C * c.want.size() + C, fence);
        ASSERT_EQ(fn(img.ptr(), img.step(), img.roi(), out.data(), c.a, c.b), StatusOk);
        for (size_t i = 0; i < c.want.size(); ++i)
            for (int ch = 0; ch < C; ++ch)
                EXPECT_EQ(out[C * i + size_t(ch)], img.at(c.want[i].x, c.want[i].y, ch))
                    << typeName<T>() << " C" << C << " pixel " << i;
        EXPECT_EQ(out[C * c.want.size()], fence);
    }
    // Float pixels are copied bit for bit.
    if constexpr (std::is_same_v<T, float>) {
        GuardedImage<float> f(4, 1, C);
        // A signalling NaN: arithmetic on it would set the quiet bit and change the pattern. Both
        // the store and the check go through memcpy and integers, since a NaN never compares equal
        // to itself.
        const uint32_t nanBits = 0x7FA00001u;
        std::memcpy(&f.at(1, 0, C - 1), &nanBits, 4);
        float o[2 * C];
        ASSERT_EQ(fn(f.ptr(), f.step(), f.roi(), o, {1, 0}, {2, 0}), StatusOk);
        uint32_t got;
        std::memcpy(&got, &o[C - 1], 4);
        EXPECT_EQ(got, nanBits);
    }
}

TEST(SampleLine, WalksTheDigitalLine)
{
    checkSampleLine<uint8_t, 1>(zyliSampleLine_8u_C1R);
    checkSampleLine<uint8_t, 3>(zyliSampleLine_8u_C3R);
    checkSampleLine<uint16_t, 1>(zyliSampleLine_16u_C1R);
    checkSampleLine<uint16_t, 3>(zyliSampleLine_16u_C3R);
    checkSampleLine<float, 1>(zyliSampleLine_32f_C1R);
    checkSampleLine<float, 3>(zyliSampleLine_32f_C3R);
}

TEST(SampleLine, ChecksInOrder)
{
    std::vector<uint8_t> s(64), d(64);
    std::vector<uint16_t> s16(64);
    // The point {9, 9} is out of range in the first four calls, so these show that pointer, size
    // and step are all checked before the line.
    EXPECT_EQ(zyliSampleLine_8u_C1R(nullptr, 8, {0, 8}, d.data(), {9, 9}, {0, 0}), StatusNullPointer);
    EXPECT_EQ(zyliSampleLine_8u_C1R(s.data(), 8, {0, 8}, d.data(), {9, 9}, {0, 0}), StatusBadSize);
    EXPECT_EQ(zyliSampleLine_8u_C3R(s.data(), 23, {8, 2}, d.data(), {9, 9}, {0, 0}), StatusBadStep);
    EXPECT_EQ(zyliSampleLine_16u_C1R(s16.data(), 17, {8, 2}, s16.data(), {9, 9}, {0, 0}), StatusStepNotMultiple);
    // Coordinates run from 0 to size - 1 for either end of the line: x = 8 and y = 2 are just past
    // the 8 x 2 region, and (7, 1) is its last valid pixel.
    EXPECT_EQ(zyliSampleLine_8u_C1R(s.data(), 9, {8, 2}, d.data(), {0, 0}, {8, 0}), StatusOutOfRange);
    EXPECT_EQ(zyliSampleLine_8u_C1R(s.data(), 9, {8, 2}, d.data(), {0, 2}, {0, 0}), StatusOutOfRange);
    EXPECT_EQ(zyliSampleLine_8u_C1R(s.data(), 9, {8, 2}, d.data(), {-1, 0}, {0, 0}), StatusOutOfRange);
    EXPECT_EQ(zyliSampleLine_8u_C1R(s.data(), 9, {8, 2}, d.data(), {7, 1}, {0, 0}), StatusOk);
}

} // namespace
