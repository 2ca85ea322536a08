// Interleaved 4:2:2 resize from a source region: every path against a plain
// double-precision reference of its filter (taps clamped into the source,
// luma per pixel from the even pixel at or left of the region's origin,
// chroma per pair from the pair holding it), copies at equal sizes, the two
// roundings of frame and interior, the work buffer's size and the checks.
#include "zylimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <immintrin.h>

namespace {

struct Src422 {
    int W, H;
    std::vector<uint8_t> px; // rows of 2 W bytes
    int step() const { return 2 * W; }
    uint8_t at(int r, int byte) const { return px[size_t(r) * step() + byte]; }
};

Src422 random422(int W, int H, unsigned seed)
{
    std::mt19937 g(seed);
    Src422 s{W, H, std::vector<uint8_t>(size_t(2 * W) * H)};
    for (auto& b : s.px)
        b = uint8_t(g());
    return s;
}

double lanczos3(double d)
{
    d = std::fabs(d);
    if (d < 1e-12)
        return 1.0;
    if (d >= 3.0)
        return 0.0;
    const double pi = 3.14159265358979323846;
    return 3.0 * std::sin(pi * d) * std::sin(pi * d / 3.0) / (pi * pi * d * d);
}

double kernel(int interp, double d)
{
    d = std::fabs(d);
    switch (interp) {
    case 2:
        return d < 1 ? 1 - d : 0;
    case 4:
        return d < 1 ? 1 - d * d - d / 2 + d * d * d / 2 : d < 2 ? 1 - 11 * d / 6 + d * d - d * d * d / 6 : 0;
    case 6:
        return d < 1 ? 1 - 2.5 * d * d + 1.5 * d * d * d : d < 2 ? 2 - 4 * d + 2.5 * d * d - 0.5 * d * d * d : 0;
    default:
        return lanczos3(d);
    }
}

// Weights of the taps floor(x) - n + 1 .. floor(x) + n (Lanczos normalised).
std::vector<double> weights(int interp, double x, int* f0)
{
    const int n = interp == 2 ? 1 : interp == 16 ? 3 : 2;
    const int f = int(std::floor(x));
    *f0 = f - n + 1;
    std::vector<double> w(size_t(2 * n));
    double sum = 0;
    for (int k = 0; k < 2 * n; ++k)
        sum += w[size_t(k)] = kernel(interp, x - (f - n + 1 + k));
    if (interp == 16)
        for (double& v : w)
            v /= sum;
    return w;
}

// The destination of a reference resize; values as doubles (not rounded).
struct Ref {
    int W2, H;
    std::vector<double> v; // byte layout of the destination rows
};

Ref reference(const Src422& s, RoiRect roi, RoiSize dst, int interp)
{
    Ref r{dst.width & ~1, dst.height, std::vector<double>(size_t(dst.width & ~1) * 2 * dst.height)};
    const int Wh = dst.width >> 1, P = s.W >> 1;
    if (interp == 1) {
        for (int i = 0; i < dst.height; ++i) {
            const int sy = roi.y + int(double(roi.height) / dst.height * (i + 0.5) - 1e-10);
            for (int j = 0; j < r.W2; ++j) {
                const int sx = roi.x + int(double(roi.width) / dst.width * (j + 0.5) - 1e-10);
                r.v[size_t(i) * 2 * r.W2 + 2 * j] = s.at(sy, 2 * sx);
            }
            for (int k = 0; k < Wh; ++k) {
                const int p = std::min((roi.x >> 1) + int(double(roi.width) / dst.width * (k + 0.5) - 1e-10), P - 1);
                r.v[size_t(i) * 2 * r.W2 + 4 * k + 1] = s.at(sy, 4 * p + 1);
                r.v[size_t(i) * 2 * r.W2 + 4 * k + 3] = s.at(sy, 4 * p + 3);
            }
        }
        return r;
    }
    const double h = double(roi.width & ~1) / r.W2;
    const auto sample = [&](double y, double x, int lim, int stride, int off) {
        int fy, fx;
        const std::vector<double> wy = weights(interp, y, &fy), wx = weights(interp, x, &fx);
        double v = 0;
        for (size_t m = 0; m < wy.size(); ++m) {
            const int row = std::clamp(fy + int(m), 0, s.H - 1);
            double hs = 0;
            for (size_t k = 0; k < wx.size(); ++k)
                hs += wx[k] * s.at(row, stride * std::clamp(fx + int(k), 0, lim - 1) + off);
            v += wy[m] * hs;
        }
        return v;
    };
    for (int i = 0; i < dst.height; ++i) {
        const double y = (i + 0.5) * roi.height / dst.height - 0.5 + roi.y;
        for (int j = 0; j < r.W2; ++j)
            r.v[size_t(i) * 2 * r.W2 + 2 * j] = sample(y, (j + 0.5) * h - 0.5 + (roi.x & ~1), s.W, 2, 0);
        for (int k = 0; k < Wh; ++k) {
            const double x = (k + 0.5) * h - 0.5 + (roi.x >> 1);
            r.v[size_t(i) * 2 * r.W2 + 4 * k + 1] = sample(y, x, P, 4, 1);
            r.v[size_t(i) * 2 * r.W2 + 4 * k + 3] = sample(y, x, P, 4, 3);
        }
    }
    return r;
}

// Runs a resize with a work buffer of exactly the reported size (followed by
// a canary) and a destination pre-filled with 0x5A; dst rows are dstW*2+6
// bytes apart.
struct Out {
    StatusCode st;
    std::vector<uint8_t> d;
    int step;
};

Out run(const Src422& s, RoiRect roi, RoiSize dst, int interp, int srcStepSign = 1)
{
    int32_t n = 0;
    const StatusCode q = zyliResizeYCbCr422GetBufSize(roi, dst, interp, &n);
    EXPECT_TRUE(q == StatusOk || q == StatusWarnOddSize) << q;
    std::vector<uint8_t> buf(size_t(n) + 64, 0xAB);
    Out o{StatusOk, std::vector<uint8_t>(size_t(2 * dst.width + 6) * dst.height, 0x5A), 2 * dst.width + 6};
    // Rows padded with 0xFF past their 2 W bytes, the last row ending at the
    // end of the memory: a read beyond a row shows in the result (or to the
    // sanitizer). A negative step addresses the image from its last row up.
    const int pad = 6, step = s.step() + pad;
    std::vector<uint8_t> mem(size_t(step) * s.H - pad, 0xFF);
    for (int r = 0; r < s.H; ++r)
        std::copy_n(s.px.data() + size_t(r) * s.step(), s.step(), mem.data() + size_t(srcStepSign < 0 ? s.H - 1 - r : r) * step);
    const uint8_t* p = srcStepSign < 0 ? mem.data() + size_t(s.H - 1) * step : mem.data();
    o.st = zyliResizeYCbCr422_8u_C2R(p, {s.W, s.H}, srcStepSign < 0 ? -step : step, roi, o.d.data(), o.step, dst, interp, buf.data());
    for (size_t b = size_t(n); b < buf.size(); ++b)
        EXPECT_EQ(buf[b], 0xAB) << "work buffer overrun, interpolation " << interp;
    return o;
}

const int kPaths[] = {1, 2, 4, 6, 16};

struct Case {
    int W, H;
    RoiRect roi;
    RoiSize dst;
};
// Enlargement and reduction of whole images and inner regions, odd origins
// and widths, a region clipped at the right, a one-column region, the
// smallest sources, odd source and destination widths, a reduction that
// moves the filter window by more than its rows per destination row.
const Case kCases[] = {
    {16, 16, {0, 0, 16, 16}, {32, 32}}, {40, 30, {6, 4, 20, 12}, {14, 30}}, {40, 30, {3, 5, 21, 10}, {30, 20}},
    {21, 9, {9, 0, 12, 9}, {18, 7}},    {24, 12, {4, 2, 40, 40}, {11, 9}},  {24, 12, {23, 3, 4, 4}, {6, 5}},
    {2, 1, {0, 0, 2, 1}, {8, 3}},       {4, 4, {0, 0, 4, 4}, {8, 8}},      {64, 6, {0, 0, 64, 6}, {16, 20}},
    {30, 20, {0, 0, 30, 20}, {90, 7}},  {40, 90, {2, 0, 36, 90}, {12, 10}},
};

TEST(ResizeYCbCr422, PathsMatchReference)
{
    unsigned seed = 3;
    for (const Case& c : kCases) {
        const Src422 s = random422(c.W, c.H, seed++);
        RoiRect clip = c.roi;
        clip.width = std::min(clip.width, c.W - clip.x);
        clip.height = std::min(clip.height, c.H - clip.y);
        for (int interp : kPaths) {
            const Out o = run(s, c.roi, c.dst, interp);
            const bool odd = ((c.W | clip.x | clip.width | c.dst.width) & 1) != 0;
            EXPECT_EQ(o.st, odd ? StatusWarnOddSize : StatusOk);
            const Ref r = reference(s, clip, c.dst, interp);
            int bad = 0, worst = 0;
            for (int i = 0; i < c.dst.height; ++i) {
                for (int b = 0; b < 2 * r.W2; ++b) {
                    const double want = std::clamp(std::nearbyint(r.v[size_t(i) * 2 * r.W2 + b]), 0.0, 255.0);
                    const int diff = std::abs(int(o.d[size_t(i) * o.step + b]) - int(want));
                    worst = std::max(worst, diff);
                    bad += diff > (interp == 1 ? 0 : 1);
                }
                for (int b = 2 * r.W2; b < o.step; ++b)
                    bad += o.d[size_t(i) * o.step + b] != 0x5A;
            }
            EXPECT_EQ(bad, 0) << c.W << "x" << c.H << " roi " << c.roi.x << "," << c.roi.y << " " << c.roi.width << "x"
                              << c.roi.height << " to " << c.dst.width << "x" << c.dst.height << " interpolation " << interp
                              << " worst " << worst;
        }
    }
}

TEST(ResizeYCbCr422, EqualSizesCopyTheRegion)
{
    const Src422 s = random422(40, 20, 9);
    const RoiRect roi{6, 3, 16, 10};
    for (int interp : kPaths)
        for (int sign : {1, -1}) {
            const Out o = run(s, roi, {16, 10}, interp, sign);
            EXPECT_EQ(o.st, StatusOk);
            int bad = 0;
            for (int i = 0; i < 10; ++i)
                for (int b = 0; b < 32; ++b)
                    bad += o.d[size_t(i) * o.step + b] != s.at(roi.y + i, 2 * roi.x + b);
            EXPECT_EQ(bad, 0) << interp << " step sign " << sign;
        }
}

TEST(ResizeYCbCr422, NegativeStepGivesTheSameImage)
{
    const Src422 s = random422(26, 14, 4);
    for (int interp : kPaths) {
        const Out a = run(s, {3, 2, 19, 11}, {40, 31}, interp), b = run(s, {3, 2, 19, 11}, {40, 31}, interp, -1);
        EXPECT_EQ(a.d, b.d) << interp;
    }
}

TEST(ResizeYCbCr422, FrameRoundsHalfUpInteriorToEven)
{
    // A 2:1 reduction of luma 2, 3, 2, 3 ... averages to exactly 2.5; with
    // the height kept, the last row's taps reach past the bottom edge, so it
    // is a frame row: 3 there, 2 in the interior.
    Src422 s{16, 4, std::vector<uint8_t>(64 * 2, 100)};
    for (int r = 0; r < 4; ++r)
        for (int x = 0; x < 16; ++x)
            s.px[size_t(r) * 32 + 2 * x] = uint8_t(2 + (x & 1));
    const Out o = run(s, {0, 0, 16, 4}, {8, 4}, 2);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(o.d[size_t(i) * o.step + 2 * j], i == 3 ? 3 : 2) << i << "," << j;
}

TEST(ResizeYCbCr422, LinearKeepsTheCallersFloatingPointState)
{
    const Src422 s = random422(20, 10, 2);
    const unsigned saved = _mm_getcsr();
    _mm_setcsr((saved & ~0x800u) & ~0x3Fu); // underflow unmasked, flags clear
    const Out o = run(s, {1, 1, 17, 8}, {37, 23}, 2);
    const unsigned after = _mm_getcsr();
    _mm_setcsr(saved);
    EXPECT_EQ(o.st, StatusWarnOddSize);
    EXPECT_EQ(after & 0x800u, 0u) << "the underflow mask is the caller's again";
    EXPECT_EQ(after & 0x10u, 0u) << "no underflow flag reaches the caller";
}

TEST(ResizeYCbCr422, SizesAndChecks)
{
    int32_t n = 0;
    const int want[] = {640, 2368, 7104, 7104, 10432};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(zyliResizeYCbCr422GetBufSize({0, 0, 64, 48}, {64, 48}, kPaths[i], &n), StatusOk);
        EXPECT_EQ(n, want[i]) << kPaths[i];
    }
    for (int bad : {0, 3, 5, 8, 17, -1}) {
        EXPECT_EQ(zyliResizeYCbCr422GetBufSize({0, 0, 8, 8}, {8, 8}, bad, &n), StatusBadInterpolation) << bad;
    }
    EXPECT_EQ(zyliResizeYCbCr422GetBufSize({0, 0, 8, 8}, {1, 8}, 2, nullptr), StatusBadSize);
    EXPECT_EQ(zyliResizeYCbCr422GetBufSize({0, 0, 8, 0}, {8, 8}, 2, &n), StatusBadSize);
    EXPECT_EQ(zyliResizeYCbCr422GetBufSize({0, 0, 8, 8}, {8, 8}, 2, nullptr), StatusNullPointer);
    n = 0;
    EXPECT_EQ(zyliResizeYCbCr422GetBufSize({1, 0, 8, 8}, {8, 8}, 2, &n), StatusWarnOddSize);
    EXPECT_GT(n, 0);
    EXPECT_EQ(zyliResizeYCbCr422GetBufSize({0, 0, 8, 8}, {0x40000000, 0x40000000}, 16, &n), StatusSizeOverflow);

    const Src422 s = random422(12, 6, 1);
    std::vector<uint8_t> d(200, 0x5A), buf(20000);
    const std::vector<uint8_t> d0 = d;
    const auto call = [&](RoiSize src, RoiRect roi, RoiSize dst, int interp, const uint8_t* p = nullptr) {
        return zyliResizeYCbCr422_8u_C2R(p ? p : s.px.data(), src, 24, roi, d.data(), 20, dst, interp, buf.data());
    };
    EXPECT_EQ(zyliResizeYCbCr422_8u_C2R(s.px.data(), {12, 6}, 24, {0, 0, 4, 4}, d.data(), 20, {4, 4}, 2, nullptr), StatusNullPointer);
    EXPECT_EQ(call({1, 6}, {0, 0, 4, 4}, {4, 4}, 2), StatusBadSize);
    EXPECT_EQ(call({12, 6}, {0, 0, 4, 4}, {1, 4}, 2), StatusBadSize);
    EXPECT_EQ(call({12, 0}, {0, 0, 4, 4}, {4, 4}, 2), StatusBadSize);
    EXPECT_EQ(call({12, 6}, {0, 0, 4, 4}, {4, 0}, 2), StatusBadSize);
    EXPECT_EQ(call({12, 6}, {0, 0, 4, 4}, {4, 4}, 8), StatusBadInterpolation);
    const RoiRect outside[] = {{12, 0, 4, 4}, {-4, 0, 4, 4}, {0, 6, 4, 4}, {0, -4, 4, 4}};
    for (const RoiRect& r : outside)
        EXPECT_EQ(call({12, 6}, r, {4, 4}, 2), StatusWarnRoiOutsideSource) << r.x << "," << r.y;
    EXPECT_EQ(d, d0) << "refused calls write nothing";

    // A region reaching past the right edge is processed as its clipped part.
    const Out a = run(s, {4, 0, 10, 6}, {10, 6}, 16), b = run(s, {4, 0, 8, 6}, {10, 6}, 16);
    EXPECT_EQ(a.st, StatusOk);
    EXPECT_EQ(a.d, b.d);
    // A one-row source with a one-row region is accepted.
    EXPECT_EQ(run(random422(8, 1, 2), {0, 0, 8, 1}, {6, 3}, 6).st, StatusOk);
    // A region starting before the image is moved onto it, shortened alike.
    const Out c = run(s, {-2, -1, 10, 5}, {10, 6}, 4), e = run(s, {0, 0, 8, 4}, {10, 6}, 4);
    EXPECT_EQ(c.st, StatusOk);
    EXPECT_EQ(c.d, e.d);
}

} // namespace
