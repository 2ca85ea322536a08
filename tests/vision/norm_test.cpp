// Masked infinity, L1 and L2 norms of one image, of a difference and
// relative to a reference, against plain references; the float lane order
// through sums and folds that only that order gives.
#include "vision/vision_kit.h"

#include <cmath>
#include <limits>

using namespace zyltest;

namespace {

enum class Kind { Inf, L1, L2 };
enum class Form { Norm, Diff, Rel };

// Every norm export behind one shape: a, b (ignored by Norm), mask, size,
// channel of interest (ignored by C1 forms), result.
template <class T>
using NormCall = std::function<StatusCode(const T*, int32_t, const T*, int32_t, const uint8_t*, int32_t, RoiSize,
                                          int32_t, double*)>;

template <class T>
struct NormFn {
    const char* name;
    Kind kind;
    Form form;
    int channels;
    NormCall<T> call;
};

template <class T, class F>
NormCall<T> one(F f)
{
    return [f](const T* a, int32_t sa, const T*, int32_t, const uint8_t* m, int32_t ms, RoiSize r, int32_t,
               double* v) { return f(a, sa, m, ms, r, v); };
}
template <class T, class F>
NormCall<T> oneC(F f)
{
    return [f](const T* a, int32_t sa, const T*, int32_t, const uint8_t* m, int32_t ms, RoiSize r, int32_t c,
               double* v) { return f(a, sa, m, ms, r, c, v); };
}
template <class T, class F>
NormCall<T> two(F f)
{
    return [f](const T* a, int32_t sa, const T* b, int32_t sb, const uint8_t* m, int32_t ms, RoiSize r, int32_t,
               double* v) { return f(a, sa, b, sb, m, ms, r, v); };
}
template <class T, class F>
NormCall<T> twoC(F f)
{
    return [f](const T* a, int32_t sa, const T* b, int32_t sb, const uint8_t* m, int32_t ms, RoiSize r, int32_t c,
               double* v) { return f(a, sa, b, sb, m, ms, r, c, v); };
}

#define NORM_SET(K, T, t)                                                                              \
    {"zyliNorm_" #K "_" #t "_C1MR", Kind::K, Form::Norm, 1, one<T>(zyliNorm_##K##_##t##_C1MR)},            \
    {"zyliNorm_" #K "_" #t "_C3CMR", Kind::K, Form::Norm, 3, oneC<T>(zyliNorm_##K##_##t##_C3CMR)},         \
    {"zyliNormDiff_" #K "_" #t "_C1MR", Kind::K, Form::Diff, 1, two<T>(zyliNormDiff_##K##_##t##_C1MR)},    \
    {"zyliNormDiff_" #K "_" #t "_C3CMR", Kind::K, Form::Diff, 3, twoC<T>(zyliNormDiff_##K##_##t##_C3CMR)}, \
    {"zyliNormRel_" #K "_" #t "_C1MR", Kind::K, Form::Rel, 1, two<T>(zyliNormRel_##K##_##t##_C1MR)},       \
    {"zyliNormRel_" #K "_" #t "_C3CMR", Kind::K, Form::Rel, 3, twoC<T>(zyliNormRel_##K##_##t##_C3CMR)}

// (The test table pastes names; the library writes every export out.)
#define NORM_TYPE(T, t) NORM_SET(Inf, T, t), NORM_SET(L1, T, t), NORM_SET(L2, T, t)

template <class T>
std::vector<NormFn<T>> norms();
template <>
std::vector<NormFn<uint8_t>> norms()
{
    return {NORM_TYPE(uint8_t, 8u)};
}
template <>
std::vector<NormFn<uint16_t>> norms()
{
    return {NORM_TYPE(uint16_t, 16u)};
}
template <>
std::vector<NormFn<float>> norms()
{
    return {NORM_TYPE(float, 32f)};
}

// The plain definition, in long double: quantities of the selected pixels.
template <class T>
void reference(const NormFn<T>& f, const GuardedImage<T>& a, const GuardedImage<T>& b, const GuardedImage<uint8_t>& m,
               int coi, long double* n, long double* d)
{
    *n = *d = 0;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) {
            if (!m.at(x, y))
                continue;
            const int c = f.channels == 3 ? coi - 1 : 0;
            const long double va = a.at(x, y, c), vb = b.at(x, y, c);
            const long double q = std::fabs(f.form == Form::Norm ? va : va - vb), r = std::fabs(vb);
            switch (f.kind) {
            case Kind::Inf:
                *n = std::max(*n, q), *d = std::max(*d, r);
                break;
            case Kind::L1:
                *n += q, *d += r;
                break;
            case Kind::L2:
                *n += q * q, *d += r * r;
                break;
            }
        }
}

template <class T>
class MaskedNorm : public ::testing::Test {};
using NormTypes = ::testing::Types<uint8_t, uint16_t, float>;
TYPED_TEST_SUITE(MaskedNorm, NormTypes);

// Every form over edge and random sizes, a mask of about half the pixels,
// every channel of interest: integers exactly, floats within the rounding
// their single-precision lanes allow.
TYPED_TEST(MaskedNorm, MatchesPlainDefinition)
{
    using T = TypeParam;
    for (const auto& f : norms<T>())
        for (RoiSize roi : imageSizes<T>(f.channels)) {
            for (int extra : {0, 1}) {
                roi.height = roi.height + extra;  // more rows, to reach the sums across rows
                GuardedImage<T> a(roi.width, roi.height, f.channels, int(sizeof(T))),
                    b(roi.width, roi.height, f.channels, 0);
                a.fillRandom(100.0);
                b.fillRandom(100.0);
                const auto m = randomMask(roi, 55);
                for (int coi = 1; coi <= (f.channels == 3 ? 3 : 1); ++coi) {
                    long double n, d;
                    reference(f, a, b, m, coi, &n, &d);
                    double got = -1;
                    const StatusCode st = f.call(a.ptr(), a.step(), b.ptr(), b.step(), m.ptr(), m.step(), roi, coi, &got);
                    long double want = f.kind == Kind::L2 ? std::sqrt(n) : n;
                    if (f.form == Form::Rel)
                        want = f.kind == Kind::L2 ? std::sqrt(n / d) : n / d;
                    const std::string what = std::string(f.name) + " " + sizeName(roi) + " coi " + std::to_string(coi);
                    if (f.form == Form::Rel && d == 0) {
                        EXPECT_EQ(st, StatusWarnDivByZero) << what;
                        continue;
                    }
                    EXPECT_EQ(st, StatusOk) << what;
                    if (std::is_integral_v<T> && f.form != Form::Rel && f.kind != Kind::L2)
                        EXPECT_EQ(got, double(want)) << what;
                    else
                        EXPECT_NEAR(got, double(want), 2e-6 * std::fabs(double(want)) + 1e-300) << what;
                }
            }
        }
}

// Nothing selected: +0 for Norm and NormDiff, the default NaN and the
// warning for NormRel; a zero reference with a non-zero difference: +Inf.
TYPED_TEST(MaskedNorm, EmptyMaskAndZeroReference)
{
    using T = TypeParam;
    const RoiSize roi{37, 3};
    for (const auto& f : norms<T>()) {
        GuardedImage<T> a(roi.width, roi.height, f.channels), b(roi.width, roi.height, f.channels);
        a.fill([](int x, int, int) { return T(x % 5 + 1); });
        b.fill([](int, int, int) { return T(0); });
        GuardedImage<uint8_t> none(roi.width, roi.height, 1), all(roi.width, roi.height, 1);
        none.fill([](int, int, int) { return uint8_t(0); });
        all.fill([](int, int, int) { return uint8_t(1); });
        double v = -1;
        StatusCode st = f.call(a.ptr(), a.step(), b.ptr(), b.step(), none.ptr(), none.step(), roi, 2, &v);
        if (f.form == Form::Rel) {
            EXPECT_EQ(st, StatusWarnDivByZero) << f.name;
            EXPECT_EQ(bitsOf(v), kDefaultNaN64) << f.name;
            st = f.call(a.ptr(), a.step(), b.ptr(), b.step(), all.ptr(), all.step(), roi, 2, &v);
            EXPECT_EQ(st, StatusWarnDivByZero) << f.name;
            EXPECT_EQ(v, std::numeric_limits<double>::infinity()) << f.name;
        } else {
            EXPECT_EQ(st, StatusOk) << f.name;
            EXPECT_EQ(bitsOf(v), 0u) << f.name;
            // An image against itself.
            st = f.call(a.ptr(), a.step(), a.ptr(), a.step(), all.ptr(), all.step(), roi, 2, &v);
            EXPECT_EQ(st, StatusOk);
            if (f.form == Form::Diff) {
                EXPECT_EQ(bitsOf(v), 0u) << f.name;
            }
        }
    }
}

// The checks in their order: null pointers, size, source steps (and, for
// the one-image 16u and 32f forms, their alignment before the mask step),
// channel of interest last; nothing written on failure.
TYPED_TEST(MaskedNorm, ArgumentChecksInOrder)
{
    using T = TypeParam;
    constexpr int e = int(sizeof(T));
    const int w = 5;
    for (const auto& f : norms<T>()) {
        const int c = f.channels;
        std::vector<T> a(size_t(w * c * 4) + 8), b(a.size());
        std::vector<uint8_t> m(64);
        const int32_t ok = c * e * w;
        struct Case {
            const char* what;
            bool nullA, nullB, nullM, nullV;
            RoiSize roi;
            int32_t sa, sb, ms, coi;
            StatusCode want;
        };
        const bool two = f.form != Form::Norm;
        const StatusCode oddStepAndShortMask = e == 1 ? StatusBadStep : two ? StatusBadStep : StatusStepNotMultiple;
        std::vector<Case> cases = {
            {"null source", true, false, false, false, {w, 2}, ok, ok, w, 0, StatusNullPointer},
            {"null mask", false, false, true, false, {0, 2}, ok, ok, w, 0, StatusNullPointer},
            {"null result", false, false, false, true, {w, 2}, ok, ok, w, 0, StatusNullPointer},
            {"zero width", false, false, false, false, {0, 2}, 0, 0, 0, 0, StatusBadSize},
            {"zero height", false, false, false, false, {w, 0}, ok, ok, w, 0, StatusBadSize},
            {"short source step", false, false, false, false, {w, 2}, ok - 1, ok, w, 0, StatusBadStep},
            {"short mask step", false, false, false, false, {w, 2}, ok, ok, w - 1, 0, StatusBadStep},
            {"odd step, short mask", false, false, false, false, {w, 2}, ok + 1, ok + 1, w - 1, 0,
             oddStepAndShortMask},
            {"bad channel of interest", false, false, false, false, {w, 2}, ok, ok, w, 0,
             c == 3 ? StatusBadChannelOfInterest : StatusOk},
            {"channel of interest 4", false, false, false, false, {w, 2}, ok, ok, w, 4,
             c == 3 ? StatusBadChannelOfInterest : StatusOk},
            {"coi 0 loses to a short step", false, false, false, false, {w, 2}, ok - 1, ok, w, 0, StatusBadStep},
        };
        if (two) {
            cases.push_back({"null second source", false, true, false, false, {w, 2}, ok, ok, w, 1, StatusNullPointer});
            cases.push_back({"short second step", false, false, false, false, {w, 2}, ok, ok - 1, w, 1, StatusBadStep});
        }
        if (e > 1)
            cases.push_back({"unaligned step", false, false, false, false, {w, 2}, ok + 1, ok, w, 1,
                             StatusStepNotMultiple});
        for (const auto& k : cases) {
            double v = 12345.0;
            const StatusCode st = f.call(k.nullA ? nullptr : a.data(), k.sa, k.nullB ? nullptr : b.data(), k.sb,
                                         k.nullM ? nullptr : m.data(), k.ms, k.roi, k.coi, k.nullV ? nullptr : &v);
            if (k.want == StatusOk)
                EXPECT_GE(st, StatusOk) << f.name << ": " << k.what;  // a zero reference warns
            else
                EXPECT_EQ(st, k.want) << f.name << ": " << k.what;
            if (st < 0) {
                EXPECT_EQ(v, 12345.0) << f.name << ": " << k.what;
            }
        }
    }
}

// Worked values: integer examples and the single-precision lane order.
TEST(MaskedNormValues, WorkedExamples)
{
    const uint8_t ones[32] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                              1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double v;
    {
        const uint8_t a[2] = {10, 20}, b[2] = {40, 5};
        EXPECT_EQ(zyliNormRel_Inf_8u_C1MR(a, 2, b, 2, ones, 2, {2, 1}, &v), StatusOk);
        EXPECT_EQ(v, 0.75);
        const uint8_t c[2] = {1, 2}, d[2] = {3, 5};
        EXPECT_EQ(zyliNormRel_L1_8u_C1MR(c, 2, d, 2, ones, 2, {2, 1}, &v), StatusOk);
        EXPECT_EQ(v, 0.625);
        const uint8_t lo = 0, hi = 255;
        EXPECT_EQ(zyliNormDiff_L1_8u_C1MR(&lo, 1, &hi, 1, ones, 1, {1, 1}, &v), StatusOk);
        EXPECT_EQ(v, 255.0);
        EXPECT_EQ(zyliNormDiff_Inf_8u_C1MR(&hi, 1, &lo, 1, ones, 1, {1, 1}, &v), StatusOk);
        EXPECT_EQ(v, 255.0);
    }
    // L1: a 20-pixel row loses both ones in single precision when they meet
    // the big value in one lane; in separate lanes they survive. The
    // one-image form widens its 16-lane vector to double, and adds the
    // ones there.
    float big[20] = {}, zero[20] = {};
    big[0] = 16777216.0f;
    big[8] = big[16] = 1.0f;
    EXPECT_EQ(zyliNormDiff_L1_32f_C1MR(big, 80, zero, 80, ones, 20, {20, 1}, &v), StatusOk);
    EXPECT_EQ(v, 16777216.0);
    EXPECT_EQ(zyliNorm_L1_32f_C1MR(big, 80, ones, 20, {20, 1}, &v), StatusOk);
    EXPECT_EQ(v, 16777218.0);
    float big2[20] = {};
    big2[0] = 16777216.0f;
    big2[4] = big2[12] = 1.0f;
    EXPECT_EQ(zyliNormDiff_L1_32f_C1MR(big2, 80, zero, 80, ones, 20, {20, 1}, &v), StatusOk);
    EXPECT_EQ(v, 16777218.0);
    const float three[3] = {16777216.0f, 1.0f, 1.0f};
    EXPECT_EQ(zyliNorm_L1_32f_C1MR(three, 12, ones, 3, {3, 1}, &v), StatusOk);
    EXPECT_EQ(v, 16777216.0);
    // L2 of a row narrower than 8: one fused single-precision sum.
    const float l2row[5] = {4096.0f, 1.0f, 0.5f, 3.0f, 1e-3f};
    float t = 0.0f;
    for (float x : l2row)
        t = std::fma(x, x, t);
    EXPECT_EQ(zyliNorm_L2_32f_C1MR(l2row, 20, ones, 5, {5, 1}, &v), StatusOk);
    EXPECT_EQ(v, std::sqrt(double(t)));
}

// Where NaN and -0.0 land in the infinity norm's folds.
TEST(MaskedNormValues, InfinityNormFolds)
{
    const uint8_t ones[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    double v;
    const float negZero = -0.0f;
    EXPECT_EQ(zyliNorm_Inf_32f_C1MR(&negZero, 4, ones, 1, {1, 1}, &v), StatusOk);
    EXPECT_TRUE(v == 0.0 && std::signbit(v));
    const float a[3] = {5, nan, 1}, b[3] = {5, 1, nan};
    zyliNorm_Inf_32f_C1MR(a, 12, ones, 3, {3, 1}, &v);
    EXPECT_EQ(v, 1.0);
    zyliNorm_Inf_32f_C1MR(b, 12, ones, 3, {3, 1}, &v);
    EXPECT_TRUE(std::isnan(v));
    // 16 pixels: the NaN in lane 5 is replaced; at pixel 13 it takes lanes
    // 1, 5, 9 and 13 with it in the final folds.
    float row[16];
    for (int i = 0; i < 16; ++i)
        row[i] = float(i + 1);
    row[5] = nan;
    zyliNorm_Inf_32f_C1MR(row, 64, ones, 16, {16, 1}, &v);
    EXPECT_EQ(v, 16.0);
    for (int i = 0; i < 16; ++i)
        row[i] = float(i == 1 || i == 5 || i == 9 ? 100 + i : 1);
    row[13] = nan;
    zyliNorm_Inf_32f_C1MR(row, 64, ones, 16, {16, 1}, &v);
    EXPECT_EQ(v, 1.0);
    // No tail (width a multiple of 4): a selected NaN never reaches the
    // result.
    float four[4] = {2, nan, 3, 1};
    zyliNorm_Inf_32f_C1MR(four, 16, ones, 4, {4, 1}, &v);
    EXPECT_EQ(v, 3.0);
    // NormRel of one pixel: NaN over 0 is -Inf with the warning; over NaN,
    // NaN.
    const float zero = 0.0f;
    EXPECT_EQ(zyliNormRel_Inf_32f_C1MR(&nan, 4, &zero, 4, ones, 1, {1, 1}, &v), StatusWarnDivByZero);
    EXPECT_EQ(v, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(zyliNormRel_Inf_32f_C1MR(&zero, 4, &nan, 4, ones, 1, {1, 1}, &v), StatusOk);
    EXPECT_TRUE(std::isnan(v));
}

// A masked-out NaN or infinity changes no float sum; a selected NaN makes
// L1 NaN.
TEST(MaskedNormValues, UnselectedNonFiniteIsIgnored)
{
    const int w = 45;
    std::vector<float> a(w, 2.0f);
    std::vector<uint8_t> m(w, 1);
    a[7] = std::numeric_limits<float>::quiet_NaN();
    a[40] = std::numeric_limits<float>::infinity();
    m[7] = m[40] = 0;
    double l1, l2;
    EXPECT_EQ(zyliNorm_L1_32f_C1MR(a.data(), 4 * w, m.data(), w, {w, 1}, &l1), StatusOk);
    EXPECT_EQ(zyliNorm_L2_32f_C1MR(a.data(), 4 * w, m.data(), w, {w, 1}, &l2), StatusOk);
    EXPECT_EQ(l1, 2.0 * (w - 2));
    EXPECT_EQ(l2, std::sqrt(4.0 * (w - 2)));
    m[7] = 1;
    zyliNorm_L1_32f_C1MR(a.data(), 4 * w, m.data(), w, {w, 1}, &l1);
    EXPECT_TRUE(std::isnan(l1) && !std::signbit(l1));
}

// 16u sums whose 64-bit total passes 2^53 are rounded once.
TEST(MaskedNormValues, Wide16uSumOfSquares)
{
    const int w = 4096, h = 600;  // 65535^2 * w * h > 2^53
    double v;
    std::vector<uint16_t> img(size_t(w) * h, 65535);
    std::vector<uint8_t> mask(size_t(w) * h, 1);
    EXPECT_EQ(zyliNorm_L2_16u_C1MR(img.data(), 2 * w, mask.data(), w, {w, h}, &v), StatusOk);
    const unsigned __int128 total = (unsigned __int128)(65535u * 65535ull) * uint64_t(w) * h;
    EXPECT_EQ(v, std::sqrt(double(total)));
    EXPECT_EQ(zyliNorm_L1_16u_C1MR(img.data(), 2 * w, mask.data(), w, {w, h}, &v), StatusOk);
    EXPECT_EQ(v, 65535.0 * w * h);
}

}  // namespace
