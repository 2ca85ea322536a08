// Convolution of two images: argument checks, buffer sizes and the path
// choice they reveal, and every type, layout, shape and path against a
// plain double-precision reference on guarded images with buffers of
// exactly the reported size.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using zyltest::GuardedImage;

namespace {

constexpr int32_t kAuto = 0, kDirect = 1, kFft = 2, kValid = 0x10000;

template <class T>
constexpr DataTypeCode typeCode = std::is_same_v<T, uint8_t> ? 1 : std::is_same_v<T, int16_t> ? 7 : 13;

template <class T>
StatusCode conv(int ch, const T* a, int32_t as, RoiSize asz, const T* b, int32_t bs, RoiSize bsz, T* d, int32_t ds,
                int32_t div, int32_t alg, uint8_t* buf)
{
    if constexpr (std::is_same_v<T, uint8_t>) {
        auto f = ch == 1 ? zyliConv_8u_C1R : ch == 3 ? zyliConv_8u_C3R : zyliConv_8u_C4R;
        return f(a, as, asz, b, bs, bsz, d, ds, div, alg, buf);
    } else if constexpr (std::is_same_v<T, int16_t>) {
        auto f = ch == 1 ? zyliConv_16s_C1R : ch == 3 ? zyliConv_16s_C3R : zyliConv_16s_C4R;
        return f(a, as, asz, b, bs, bsz, d, ds, div, alg, buf);
    } else {
        (void)div;
        auto f = ch == 1 ? zyliConv_32f_C1R : ch == 3 ? zyliConv_32f_C3R : zyliConv_32f_C4R;
        return f(a, as, asz, b, bs, bsz, d, ds, alg, buf);
    }
}

int32_t bufferSize(RoiSize a, RoiSize b, DataTypeCode t, int ch, int32_t alg)
{
    int32_t n = -1;
    EXPECT_EQ(zyliConvGetBufferSize(a, b, t, ch, alg, &n), StatusOk);
    return n;
}

// How the integer forms turn the scaled sum into a pixel.
enum class Rule { Even, HalfUp, Trunc };

// k: the one kernel value under Rule::Trunc, which scales it first.
template <class T>
T convert(double sum, float r, Rule rule, double k)
{
    const double lo = std::is_same_v<T, uint8_t> ? 0 : -32768, hi = std::is_same_v<T, uint8_t> ? 255 : 32767;
    const float v = rule == Rule::Trunc ? (k == 0 ? 0.0f : float(sum / k) * (float(k) * r)) : float(sum) * r;
    double q;
    if (rule == Rule::HalfUp)
        q = v > 255.0f ? 255 : !(v > 0.0f) ? 0 : std::floor(double(v) + 0.5);
    else if (rule == Rule::Trunc)
        q = std::trunc(double(v));
    else
        q = std::nearbyint(double(v));
    return T(std::min(std::max(q, lo), hi));
}

struct Operands {
    RoiSize a, b;
};

// The reference: sums in double, by the definition of the two shapes.
template <class T>
std::vector<double> reference(const GuardedImage<T>& img, const GuardedImage<T>& ker, bool valid, int ch,
                              RoiSize* dstSize, double* maxAbs)
{
    const int W = img.width(), H = img.height(), kw = ker.width(), kh = ker.height();
    const int dw = valid ? W - kw + 1 : W + kw - 1, dh = valid ? H - kh + 1 : H + kh - 1;
    *dstSize = {dw, dh};
    std::vector<double> out(size_t(dw) * dh * ch);
    *maxAbs = 0;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < ch; ++c) {
                double s = 0, a = 0;
                for (int j = 0; j < kh; ++j)
                    for (int i = 0; i < kw; ++i) {
                        const int sx = valid ? x + kw - 1 - i : x - i, sy = valid ? y + kh - 1 - j : y - j;
                        if (sx < 0 || sy < 0 || sx >= W || sy >= H)
                            continue;
                        const double p = double(ker.at(i, j, c)) * double(img.at(sx, sy, c));
                        s += p;
                        a += std::fabs(p);
                    }
                out[(size_t(y) * dw + x) * ch + c] = s;
                *maxAbs = std::max(*maxAbs, a);
            }
    return out;
}

template <class T>
void fillRange(GuardedImage<T>& im, std::mt19937& rng, int lo, int hi)
{
    std::uniform_int_distribution<int> u(lo, hi);
    std::uniform_real_distribution<float> f(-1.0f, 1.0f);
    im.fill([&](int, int, int) { return std::is_same_v<T, float> ? T(f(rng)) : T(u(rng)); });
}

// One call on guarded images with a buffer of exactly the reported size
// followed by guard bytes; checks the result against the reference.
template <class T>
void check(int ch, Operands op, int32_t alg, int32_t divisor, int lo, int hi, Rule rule, const std::string& what)
{
    SCOPED_TRACE(what);
    std::mt19937 rng(uint32_t(op.a.width * 131 + op.a.height * 17 + op.b.width * 7 + op.b.height + ch + alg));
    GuardedImage<T> a(op.a.width, op.a.height, ch), b(op.b.width, op.b.height, ch);
    fillRange(a, rng, lo, hi);
    fillRange(b, rng, lo, hi);
    const bool valid = (alg & kValid) != 0;
    // The image is the wider operand (full) or the containing one (valid).
    const bool swapped = valid ? !(op.a.width >= op.b.width && op.a.height >= op.b.height) : op.a.width < op.b.width;
    RoiSize ds;
    double maxAbs;
    const std::vector<double> want = swapped ? reference(b, a, valid, ch, &ds, &maxAbs)
                                             : reference(a, b, valid, ch, &ds, &maxAbs);
    GuardedImage<T> d(ds.width, ds.height, ch);
    const auto before = d.snapshot();
    const int32_t n = bufferSize(op.a, op.b, typeCode<T>, ch, alg);
    ASSERT_GT(n, 0);
    std::vector<uint8_t> buf(size_t(n) + 64, 0x5C);
    ASSERT_EQ(conv<T>(ch, a.ptr(), a.step(), a.roi(), b.ptr(), b.step(), b.roi(), d.ptr(), d.step(), divisor, alg,
                      buf.data() + 1),
              StatusOk);
    d.expectOnlyRegion(before, 0, "destination");
    for (size_t i = size_t(n) + 1; i < buf.size(); ++i)
        ASSERT_EQ(buf[i], 0x5C) << "work buffer overrun at " << i - 1 << " of " << n;
    const float r = 1.0f / float(divisor);
    const int kA = op.a.width * op.a.height < op.b.width * op.b.height ? op.a.width * op.a.height
                                                                        : op.b.width * op.b.height;
    const double tol = 1.2e-7 * (kA + 40) * maxAbs;
    int bad = 0;
    for (int y = 0; y < ds.height && bad < 5; ++y)
        for (int x = 0; x < ds.width && bad < 5; ++x)
            for (int c = 0; c < ch && bad < 5; ++c) {
                const double s = want[(size_t(y) * ds.width + x) * ch + c];
                const T got = d.at(x, y, c);
                if constexpr (std::is_same_v<T, float>) {
                    if (!(std::fabs(double(got) - s) <= tol)) {
                        ADD_FAILURE() << "at (" << x << ", " << y << ", " << c << ") got " << got << " want " << s
                                      << " tol " << tol;
                        ++bad;
                    }
                } else {
                    const T w = convert<T>(s, r, rule, double((swapped ? a : b).at(0, 0, 0)));
                    if (got != w) {
                        ADD_FAILURE() << "at (" << x << ", " << y << ", " << c << ") got " << int(got) << " want "
                                      << int(w) << " (sum " << s << ")";
                        ++bad;
                    }
                }
            }
}

const Operands kFull[] = {
    {{10, 2}, {5, 8}},   // the kernel taller than the image
    {{1, 1}, {1, 1}},    {{7, 5}, {3, 3}},   {{3, 4}, {2, 6}}, {{37, 9}, {9, 4}}, {{4, 3}, {4, 3}},
    {{2, 2}, {5, 3}},    // the second operand is the image
    {{33, 17}, {17, 5}}, {{20, 3}, {1, 1}}, {{3, 2}, {2, 2}}, {{61, 3}, {12, 2}}, {{100, 4}, {7, 3}},
};
const Operands kValidOps[] = {
    {{20, 20}, {5, 5}}, {{5, 5}, {5, 5}},  {{9, 7}, {2, 3}},   {{3, 3}, {9, 9}},
    {{40, 6}, {17, 4}}, {{21, 13}, {4, 1}}, {{35, 4}, {3, 2}}, {{1, 9}, {1, 1}}, {{90, 3}, {8, 2}},
};

template <class T>
void directAndFft(int lo, int hi, const int32_t* divisors, int nDiv, int fftLo, int fftHi)
{
    for (int ch : {1, 3, 4}) {
        for (const Operands& op : kFull) {
            const int wImage = std::max(op.a.width, op.b.width);
            for (int k = 0; k < nDiv; ++k) {
                Rule rule = Rule::Even;
                if (std::is_same_v<T, uint8_t> && ch != 1 && wImage < 4)
                    rule = Rule::HalfUp;
                const RoiSize kern = op.a.width < op.b.width ? op.a : op.b;
                if (ch == 1 && kern.width == 1 && kern.height == 1)
                    rule = Rule::Trunc;
                check<T>(ch, op, kDirect, divisors[k], lo, hi, rule,
                         "full direct ch " + std::to_string(ch) + " " + zyltest::sizeName(op.a) + " * "
                             + zyltest::sizeName(op.b) + " div " + std::to_string(divisors[k]));
            }
            check<T>(ch, op, kFft, 1, fftLo, fftHi, Rule::Even, "full fft ch " + std::to_string(ch) + " "
                         + zyltest::sizeName(op.a) + " * " + zyltest::sizeName(op.b));
            check<T>(ch, op, kFft, 3, fftLo, fftHi, Rule::Even, "full fft div 3");
        }
        for (const Operands& op : kValidOps) {
            for (int k = 0; k < nDiv; ++k)
                check<T>(ch, op, kValid | kDirect, divisors[k], lo, hi, Rule::Even,
                         "valid direct ch " + std::to_string(ch) + " " + zyltest::sizeName(op.a) + " * "
                             + zyltest::sizeName(op.b) + " div " + std::to_string(divisors[k]));
            check<T>(ch, op, kValid | kFft, 1, fftLo, fftHi, Rule::Even, "valid fft ch " + std::to_string(ch)
                         + " " + zyltest::sizeName(op.a) + " * " + zyltest::sizeName(op.b));
            check<T>(ch, op, kValid | kFft, -3, fftLo, fftHi, Rule::Even, "valid fft div -3");
        }
    }
}

TEST(Conv, EightBitEveryPath)
{
    const int32_t div[] = {1, 2, 4, 3, 1000, -2};
    directAndFft<uint8_t>(0, 255, div, 6, 0, 15);
}

TEST(Conv, SixteenBitEveryPath)
{
    const int32_t div[] = {1, 2, 3, -1, 7};
    directAndFft<int16_t>(-300, 300, div, 5, -20, 20);
    // Saturation at both ends with full-range values.
    check<int16_t>(3, {{9, 5}, {3, 3}}, kDirect, 1, -32768, 32767, Rule::Even, "full saturated");
    check<int16_t>(4, {{9, 5}, {3, 3}}, kValid | kDirect, -1, -32768, 32767, Rule::Even, "valid saturated");
}

TEST(Conv, FloatEveryPath)
{
    const int32_t div[] = {1};
    directAndFft<float>(0, 0, div, 1, 0, 0);
}

// The automatic choice at large kernels: the valid direct path (large
// kernel, small result) and the transform.
TEST(Conv, AutomaticLargeKernels)
{
    for (int ch : {1, 3, 4}) {
        check<uint8_t>(ch, {{25, 25}, {19, 19}}, kValid | kAuto, 3, 0, 255, Rule::Even, "8u valid direct");
        check<uint8_t>(ch, {{40, 37}, {19, 19}}, kValid | kAuto, 1, 0, 15, Rule::Even, "8u valid fft");
        check<uint8_t>(ch, {{70, 80}, {12, 11}}, kAuto, 1, 0, 15, Rule::Even, "8u full fft tiled");
        check<int16_t>(ch, {{22, 22}, {20, 20}}, kValid | kAuto, 2, -300, 300, Rule::Even, "16s valid direct");
        check<int16_t>(ch, {{90, 70}, {11, 12}}, kAuto, 3, -20, 20, Rule::Even, "16s full fft tiled");
        check<float>(ch, {{20, 20}, {15, 15}}, kValid | kAuto, 1, 0, 0, Rule::Even, "32f valid direct");
        check<float>(ch, {{30, 50}, {16, 14}}, kValid | kAuto, 1, 0, 0, Rule::Even, "32f valid fft");
        check<float>(ch, {{100, 100}, {50, 50}}, kAuto, 1, 0, 0, Rule::Even, "32f full fft one tile");
    }
}

// Exact values where the path's rounding rule shows.
TEST(Conv, RoundingRules)
{
    // One-pixel kernel (16s, one channel): products truncated; a 1 x 2
    // kernel rounds to nearest even.
    const int16_t seven[2] = {7, 0}, row[3] = {1, 2, 3};
    uint8_t buf[4096];
    int16_t d[2][3] = {};
    ASSERT_EQ(zyliConv_16s_C1R(seven, 2, {1, 1}, row, 6, {3, 1}, d[0], 6, 2, kDirect, buf), StatusOk);
    EXPECT_EQ(d[0][0], 3);
    EXPECT_EQ(d[0][1], 7);
    EXPECT_EQ(d[0][2], 10);
    ASSERT_EQ(zyliConv_16s_C1R(seven, 2, {1, 2}, row, 6, {3, 1}, &d[0][0], 6, 2, kDirect, buf), StatusOk);
    EXPECT_EQ(d[0][0], 4);
    EXPECT_EQ(d[0][1], 7);
    EXPECT_EQ(d[0][2], 10);
    EXPECT_EQ(d[1][0], 0);
    // 8u three channels: an image 3 pixels wide rounds halves up, 4 wide to even.
    uint8_t img[4 * 3], one[3] = {1, 1, 1}, out[4 * 3];
    std::fill(img, img + 12, uint8_t(5));
    ASSERT_EQ(zyliConv_8u_C3R(img, 9, {3, 1}, one, 3, {1, 1}, out, 9, 2, kDirect, buf), StatusOk);
    EXPECT_EQ(out[0], 3);
    ASSERT_EQ(zyliConv_8u_C3R(img, 12, {4, 1}, one, 3, {1, 1}, out, 12, 2, kDirect, buf), StatusOk);
    EXPECT_EQ(out[0], 2);
}

TEST(Conv, ArgumentChecks)
{
    uint8_t a[64] = {}, b[64] = {}, d[256] = {}, buf[4096];
    const RoiSize s{4, 4}, k{2, 2};
    struct Case {
        const uint8_t *a, *b;
        uint8_t* d;
        RoiSize as, bs;
        int32_t step, div, alg;
        uint8_t* buf;
        StatusCode want;
    } cases[] = {
        {nullptr, b, d, s, k, 8, 1, 0, buf, StatusNullPointer},
        {a, nullptr, d, s, k, 8, 1, 0, buf, StatusNullPointer},
        {a, b, nullptr, s, k, 8, 1, 0, buf, StatusNullPointer},
        {a, b, d, {0, 4}, k, 8, 1, 0, buf, StatusBadSize},
        {a, b, d, s, {2, 0}, 8, 1, 0, buf, StatusBadSize},
        {a, b, d, s, k, 0, 1, 0, nullptr, StatusBadStep},
        {a, b, d, s, k, 8, 0, 3, nullptr, StatusNullPointer},
        {a, b, d, s, k, 8, 0, 3, buf, StatusBadDivisor},
        {a, b, d, s, k, 8, 1, 3, buf, StatusBadAlgType},
        {a, b, d, s, k, 8, 1, 0x20000, buf, StatusBadAlgType},
        {a, b, d, {5, 3}, {3, 5}, 8, 1, kValid, buf, StatusBadSize},
    };
    for (const Case& c : cases) {
        std::fill(d, d + 256, uint8_t(0xEE));
        EXPECT_EQ(zyliConv_8u_C1R(c.a, c.step, c.as, c.b, c.step, c.bs, c.d, c.step, c.div, c.alg, c.buf), c.want);
        EXPECT_EQ(d[0], 0xEE);
    }
    // A top byte and bits 8-15 are not read.
    EXPECT_EQ(zyliConv_8u_C1R(a, 8, s, b, 8, k, d, 8, 1, 0x7F00FF00 | kDirect, buf), StatusOk);

    int32_t n = 77;
    EXPECT_EQ(zyliConvGetBufferSize(s, k, 1, 1, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliConvGetBufferSize({0, 1}, k, 1, 1, 0, &n), StatusBadSize);
    EXPECT_EQ(zyliConvGetBufferSize(s, k, 1, 1, 3, &n), StatusBadAlgType);
    EXPECT_EQ(zyliConvGetBufferSize(s, k, 1, 2, 0, &n), StatusBadChannelCount);
    EXPECT_EQ(n, 77);
    EXPECT_EQ(zyliConvGetBufferSize(s, k, 1, 1, 0x20000, &n), StatusBadAlgType);
    EXPECT_EQ(n, 0);
    n = 77;
    EXPECT_EQ(zyliConvGetBufferSize(s, k, 5, 1, 0, &n), StatusBadDataType);
    EXPECT_EQ(n, 0);
    n = 77;
    EXPECT_EQ(zyliConvGetBufferSize({5, 3}, {3, 5}, 1, 1, kValid, &n), StatusBadSize);
    EXPECT_EQ(n, 0);
    // Sizes that do not fit an int32 are refused, not wrapped.
    EXPECT_EQ(zyliConvGetBufferSize({30000, 30000}, {20000, 20000}, 13, 4, kFft, &n), StatusSizeOverflow);
}

int32_t fftSize(int ox, int oy, int ch)
{
    int32_t s = 0, i = 0, w = 0;
    EXPECT_EQ(zyliFFTGetSize_R_32f(ox, oy, 2, 0, &s, &i, &w), StatusOk);
    auto up = [](int64_t v) { return int32_t((v + 63) / 64 * 64); };
    return up(s) + up(i) + up(w) + up((int64_t(1) << (ox + oy)) * ch * 8) + 64;
}

// The sizes tell the path and the tile: the direct paths have sizes of
// their own, the transform paths the sum of the transform's parts and two
// tiles.
TEST(Conv, BufferSizesAndPathChoice)
{
    EXPECT_EQ(bufferSize({9, 9}, {3, 3}, 13, 1, kAuto), 64);
    EXPECT_EQ(bufferSize({10, 10}, {3, 3}, 1, 3, kAuto), 256);
    EXPECT_EQ(bufferSize({20, 20}, {5, 5}, 1, 1, kValid | kDirect), 528);
    // 32f full: a result of 2960 pixels is direct; at 2961 a kernel of 120
    // pixels stays direct and one of 121 goes through the transform.
    EXPECT_EQ(bufferSize({27, 70}, {11, 11}, 13, 1, kAuto), 64);
    EXPECT_EQ(bufferSize({36, 54}, {12, 10}, 13, 1, kAuto), 64);
    EXPECT_EQ(bufferSize({37, 53}, {11, 11}, 13, 1, kAuto), bufferSize({37, 53}, {11, 11}, 13, 1, kFft));
    EXPECT_EQ(bufferSize({37, 53}, {11, 11}, 13, 1, kAuto), fftSize(6, 6, 1));
    // The tiles: one tile over the whole result, tiles of twice the kernel
    // raised once, and no raise from order 8 on.
    EXPECT_EQ(bufferSize({100, 100}, {50, 50}, 13, 1, kFft), fftSize(8, 8, 1));
    EXPECT_EQ(bufferSize({1000, 1000}, {3, 3}, 1, 3, kFft), fftSize(4, 4, 3));
    EXPECT_EQ(bufferSize({1000, 1000}, {200, 200}, 7, 4, kFft), fftSize(9, 9, 4));
    EXPECT_EQ(bufferSize({1, 1}, {1, 1}, 13, 1, kFft), fftSize(1, 1, 1));
    EXPECT_EQ(bufferSize({300, 40}, {5, 5}, 13, 1, kValid | kFft), fftSize(5, 5, 1));
    EXPECT_EQ(bufferSize({300, 16}, {5, 5}, 13, 1, kValid | kFft), fftSize(5, 4, 1));
    // Valid, automatic: 32f kernel of 224 pixels filters, 225 with a result
    // under 144 pixels goes direct, else through the transform.
    EXPECT_EQ(bufferSize({40, 40}, {14, 16}, 13, 1, kValid), bufferSize({40, 40}, {14, 16}, 13, 1, kValid | kDirect));
    const int32_t v4 = bufferSize({20, 20}, {15, 15}, 13, 1, kValid);
    EXPECT_NE(v4, bufferSize({20, 20}, {15, 15}, 13, 1, kValid | kDirect));
    EXPECT_NE(v4, bufferSize({20, 20}, {15, 15}, 13, 1, kValid | kFft));
    EXPECT_EQ(bufferSize({27, 27}, {15, 15}, 13, 1, kValid), bufferSize({27, 27}, {15, 15}, 13, 1, kValid | kFft));
    // 8u: a valid area of 120 with a 361-pixel kernel is direct, 121 not.
    EXPECT_EQ(bufferSize({28, 30}, {19, 19}, 1, 1, kValid), 128);
    EXPECT_EQ(bufferSize({29, 29}, {19, 19}, 1, 1, kValid), bufferSize({29, 29}, {19, 19}, 1, 1, kValid | kFft));
    // The image is the wider operand for the full shape, whichever is first.
    EXPECT_EQ(bufferSize({5, 8}, {10, 2}, 1, 4, kDirect), bufferSize({10, 2}, {5, 8}, 1, 4, kDirect));
}

}  // namespace
