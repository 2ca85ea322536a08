// Shared by the convolution tests: the entries by type and layout, the
// buffer-size query, and one checked call on guarded images against a plain
// double-precision reference.
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace convtest {

using zyltest::GuardedImage;


// The low values select the method and kValid is a flag combined with them by OR; without it the
// full shape is computed.
inline constexpr int32_t kAuto = 0, kDirect = 1, kFft = 2, kValid = 0x10000;

// Any type other than uint8_t and int16_t gets 13, the float code here. A further pixel type needs
// its own branch both here and in conv, or it would be treated as float.
template <class T>
constexpr DataTypeCode typeCode = std::is_same_v<T, uint8_t> ? 1 : std::is_same_v<T, int16_t> ? 7 : 13;

// Picks the entry point from T and the channel count, so the tests can be written once for all
// types. A ch other than 1 or 3 selects the C4 form.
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
        // The float entries take no divisor, so their results are never scaled.
        auto f = ch == 1 ? zyliConv_32f_C1R : ch == 3 ? zyliConv_32f_C3R : zyliConv_32f_C4R;
        return f(a, as, asz, b, bs, bsz, d, ds, alg, buf);
    }
}

inline int32_t bufferSize(RoiSize a, RoiSize b, DataTypeCode t, int ch, int32_t alg)
{
    // EXPECT is used because ASSERT cannot return from a function with a value. If the query fails
    // without writing n, the -1 is returned and stopped by the positive-size assertion in check.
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
    // Only the two integer types get here; check compares float results by tolerance instead.
    const double lo = std::is_same_v<T, uint8_t> ? 0 : -32768, hi = std::is_same_v<T, uint8_t> ? 255 : 32767;
    // The arithmetic is in float on purpose of matching to the last bit, so the order of
    // operations matters. Trunc recovers the pixel as sum / k and multiplies it by the already
    // scaled kernel value: pixel 100, k = 3 and divisor 7 give about 42.86, hence 42, where Even
    // would give 43. A zero k is handled apart to avoid dividing by it.
    const float v = rule == Rule::Trunc ? (k == 0 ? 0.0f : float(sum / k) * (float(k) * r)) : float(sum) * r;
    double q;
    // HalfUp takes 2.5 to 3, while nearbyint takes it to 2 in the default rounding mode, which the
    // Even rule depends on.
    if (rule == Rule::HalfUp)
        q = v > 255.0f ? 255 : !(v > 0.0f) ? 0 : std::floor(double(v) + 0.5);
    else if (rule == Rule::Trunc)
        q = std::trunc(double(v));
    else
        q = std::nearbyint(double(v));
    // Clamping comes before the cast, because converting an out-of-range double to an integer type
    // is undefined.
    return T(std::min(std::max(q, lo), hi));
}

// The order carries no meaning: either operand may turn out to be the kernel, and check decides
// which.
struct Operands {
    RoiSize a, b;
};

// The reference: sums in double, by the definition of the two shapes.
template <class T>
std::vector<double> reference(const GuardedImage<T>& img, const GuardedImage<T>& ker, bool valid, int ch,
                              RoiSize* dstSize, double* maxAbs)
{
    const int W = img.width(), H = img.height(), kw = ker.width(), kh = ker.height();
    // Full covers every overlap, valid only complete ones: 10x2 with 5x8 gives 14x9 in full, and
    // 20x20 with 5x5 gives 16x16 in valid. In valid mode the kernel must fit inside the image in
    // both directions, or a size drops to zero or below.
    const int dw = valid ? W - kw + 1 : W + kw - 1, dh = valid ? H - kh + 1 : H + kh - 1;
    *dstSize = {dw, dh};
    std::vector<double> out(size_t(dw) * dh * ch);
    *maxAbs = 0;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < ch; ++c) {
                // The sum of absolute products is kept beside the sum, since rounding error
                // follows the size of the terms and not a result that may have cancelled to near
                // zero.
                double s = 0, a = 0;
                for (int j = 0; j < kh; ++j)
                    for (int i = 0; i < kw; ++i) {
                        // The kernel is applied flipped. For kw = 5 and x = 0, valid reads columns
                        // 4 down to 0, while full reads column 0 and then negative ones, which the
                        // next test skips as if the image were surrounded by zeros.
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
    // Float images ignore lo and hi and draw from -1 to 1, which is why the float tests pass zeros
    // for the ranges.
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
    // The seed depends on sizes, channels and alg but not on the divisor, so a failure can be
    // repeated and runs that differ only in divisor see the same pixels.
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
    // The work area starts at index 1, so it is deliberately misaligned. With n = 100 it fills
    // indices 1 to 100 and the guard bytes are 101 to 163.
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
    // The bound is close to one float epsilon per product, plus 40 for fixed overhead, scaled by
    // the largest absolute sum in the image. A 15x15 kernel gives (225 + 40) * 1.2e-7, about
    // 3.2e-5 times maxAbs. Integer types do not use it.
    const double tol = 1.2e-7 * (kA + 40) * maxAbs;
    int bad = 0;
    for (int y = 0; y < ds.height && bad < 5; ++y)
        for (int x = 0; x < ds.width && bad < 5; ++x)
            for (int c = 0; c < ch && bad < 5; ++c) {
                const double s = want[(size_t(y) * ds.width + x) * ch + c];
                const T got = d.at(x, y, c);
                if constexpr (std::is_same_v<T, float>) {
                    // Written as a negated <= so that a NaN result counts as a failure.
                    if (!(std::fabs(double(got) - s) <= tol)) {
                        ADD_FAILURE() << "at (" << x << ", " << y << ", " << c << ") got " << got << " want " << s
                                      << " tol " << tol;
                        ++bad;
                    }
                } else {
                    // The kernel value matters only under Rule::Trunc, where the kernel is a
                    // single pixel with one channel.
                    const T w = convert<T>(s, r, rule, double((swapped ? a : b).at(0, 0, 0)));
                    if (got != w) {
                        ADD_FAILURE() << "at (" << x << ", " << y << ", " << c << ") got " << int(got) << " want "
                                      << int(w) << " (sum " << s << ")";
                        ++bad;
                    }
                }
            }
}

// Keep the 1x1 kernels and the images narrower than 4 when editing: they are what reaches the
// Trunc and HalfUp rules in directAndFft.
inline const Operands kFull[] = {
    {{10, 2}, {5, 8}},   // the kernel taller than the image
    {{1, 1}, {1, 1}},    {{7, 5}, {3, 3}},   {{3, 4}, {2, 6}}, {{37, 9}, {9, 4}}, {{4, 3}, {4, 3}},
    {{2, 2}, {5, 3}},    // the second operand is the image
    {{33, 17}, {17, 5}}, {{20, 3}, {1, 1}}, {{3, 2}, {2, 2}}, {{61, 3}, {12, 2}}, {{100, 4}, {7, 3}},
};
// In each pair one operand contains the other. 5x5 with 5x5 leaves a single result pixel, and 3x3
// with 9x9 has the image second.
inline const Operands kValidOps[] = {
    {{20, 20}, {5, 5}}, {{5, 5}, {5, 5}},  {{9, 7}, {2, 3}},   {{3, 3}, {9, 9}},
    {{40, 6}, {17, 4}}, {{21, 13}, {4, 1}}, {{35, 4}, {3, 2}}, {{1, 9}, {1, 1}}, {{90, 3}, {8, 2}},
};

// Runs the direct method with every divisor over lo..hi, and the transform over its own range,
// which callers keep small because integer results are compared exactly.
template <class T>
void directAndFft(int lo, int hi, const int32_t* divisors, int nDiv, int fftLo, int fftHi)
{
    for (int ch : {1, 3, 4}) {
        for (const Operands& op : kFull) {
            const int wImage = std::max(op.a.width, op.b.width);
            for (int k = 0; k < nDiv; ++k) {
                Rule rule = Rule::Even;
                // The two special rules cannot collide, as this one needs several channels and
                // Trunc needs one.
                if (std::is_same_v<T, uint8_t> && ch != 1 && wImage < 4)
                    rule = Rule::HalfUp;
                // Must choose the kernel by width exactly as check does for the full shape, or the
                // expected rule would belong to the other operand.
                const RoiSize kern = op.a.width < op.b.width ? op.a : op.b;
                if (ch == 1 && kern.width == 1 && kern.height == 1)
                    rule = Rule::Trunc;
                check<T>(ch, op, kDirect, divisors[k], lo, hi, rule,
                         "full direct ch " + std::to_string(ch) + " " + zyltest::sizeName(op.a) + " * "
                             + zyltest::sizeName(op.b) + " div " + std::to_string(divisors[k]));
            }
            // The transform expects Even for all sizes, including those where the direct method
            // rounds differently.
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
            // A negative divisor flips the sign: uint8_t sums are never negative, so every
            // expected pixel there is 0.
            check<T>(ch, op, kValid | kFft, -3, fftLo, fftHi, Rule::Even, "valid fft div -3");
        }
    }
}

}  // namespace convtest
