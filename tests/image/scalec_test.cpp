#include "zylimage.h"

#include "image/convert_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

using namespace zyltest;

namespace {

template <class F>
struct ScaleCTypes;
template <class S, class D>
struct ScaleCTypes<StatusCode (*)(const S*, int32_t, double, double, D*, int32_t, RoiSize, HintAlgorithm)> {
    using Src = S;
    using Dst = D;
};

template <class D>
constexpr double kLo = std::is_unsigned_v<D> ? 0.0 : -2147483648.0;

template <class D>
D saturate(int64_t v)
{
    const int64_t lo = int64_t(std::numeric_limits<D>::min()), hi = int64_t(std::numeric_limits<D>::max());
    return static_cast<D>(v < lo ? lo : (v > hi ? hi : v));
}

// Hint 2: one fused multiply-add in double precision; integers clamped to
// [lo, 2^31 - 1] (NaN to lo) and rounded in the current mode.
template <class S, class D>
D refAccurate(S x, double m, double a)
{
    const double r = std::fma(m, double(x), a);
    if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(r);
    } else {
        const double c = std::isnan(r) ? kLo<D> : std::min(std::max(r, kLo<D>), 2147483647.0);
        return saturate<D>(std::llrint(c));
    }
}

// Other hints: everything in single precision; 2^31 and above give the
// maximum.
template <class S, class D>
D refFast(S x, double m, double a)
{
    const float r = std::fma(static_cast<float>(m), static_cast<float>(x), static_cast<float>(a));
    if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(r);
    } else {
        const float c = std::isnan(r) ? float(kLo<D>) : std::min(std::max(r, float(kLo<D>)), 2147483648.0f);
        if (c >= 2147483648.0f)
            return std::numeric_limits<D>::max();
        return saturate<D>(std::llrint(c));
    }
}

template <class S, class D>
D refScaleC(S x, double m, double a, int hint)
{
    return hint == 2 || (std::is_same_v<S, double> && std::is_same_v<D, double>) ? refAccurate<S, D>(x, m, a)
                                                                                   : refFast<S, D>(x, m, a);
}

struct Constants {
    double m, a;
};
const Constants kConstants[] = {{0.5, 0.0},   {-3.7, 100.25}, {1e6, 0.0},  {2.0, 0.5},
                                {1.0, 1e-16}, {0.999, -0.25}, {1e-3, -7.5}, {std::nan(""), 0.0},
                                {0.0, std::numeric_limits<double>::infinity()}};

template <class Fn>
ConvCase<typename ScaleCTypes<Fn>::Src, typename ScaleCTypes<Fn>::Dst> scaleCCase(const char* name, Fn f, double m,
                                                                                  double a, int hint)
{
    using S = typename ScaleCTypes<Fn>::Src;
    using D = typename ScaleCTypes<Fn>::Dst;
    return convCase<S, D>(std::string(name) + " m " + std::to_string(m) + " a " + std::to_string(a) + " hint " +
                              std::to_string(hint),
                          Lay::C1, true, false, [f, m, a, hint](const S* s, int32_t ss, D* d, int32_t ds, RoiSize r) {
                              return f(s, ss, m, a, d, ds, r, hint);
                          });
}

template <class Run, class RunIR>
void forEveryScaleC(Run run, RunIR runIR)
{
    run("zyliScaleC_8u8s_C1R", zyliScaleC_8u8s_C1R);
    run("zyliScaleC_8u16u_C1R", zyliScaleC_8u16u_C1R);
    run("zyliScaleC_8u16s_C1R", zyliScaleC_8u16s_C1R);
    run("zyliScaleC_8u32s_C1R", zyliScaleC_8u32s_C1R);
    run("zyliScaleC_8u32f_C1R", zyliScaleC_8u32f_C1R);
    run("zyliScaleC_8u64f_C1R", zyliScaleC_8u64f_C1R);
    run("zyliScaleC_8u_C1R", zyliScaleC_8u_C1R);
    runIR("zyliScaleC_8u_C1IR", zyliScaleC_8u_C1IR, zyliScaleC_8u_C1R);
    run("zyliScaleC_8s8u_C1R", zyliScaleC_8s8u_C1R);
    run("zyliScaleC_8s16u_C1R", zyliScaleC_8s16u_C1R);
    run("zyliScaleC_8s16s_C1R", zyliScaleC_8s16s_C1R);
    run("zyliScaleC_8s32s_C1R", zyliScaleC_8s32s_C1R);
    run("zyliScaleC_8s32f_C1R", zyliScaleC_8s32f_C1R);
    run("zyliScaleC_8s64f_C1R", zyliScaleC_8s64f_C1R);
    run("zyliScaleC_8s_C1R", zyliScaleC_8s_C1R);
    runIR("zyliScaleC_8s_C1IR", zyliScaleC_8s_C1IR, zyliScaleC_8s_C1R);
    run("zyliScaleC_16u8u_C1R", zyliScaleC_16u8u_C1R);
    run("zyliScaleC_16u8s_C1R", zyliScaleC_16u8s_C1R);
    run("zyliScaleC_16u16s_C1R", zyliScaleC_16u16s_C1R);
    run("zyliScaleC_16u32s_C1R", zyliScaleC_16u32s_C1R);
    run("zyliScaleC_16u32f_C1R", zyliScaleC_16u32f_C1R);
    run("zyliScaleC_16u64f_C1R", zyliScaleC_16u64f_C1R);
    run("zyliScaleC_16u_C1R", zyliScaleC_16u_C1R);
    runIR("zyliScaleC_16u_C1IR", zyliScaleC_16u_C1IR, zyliScaleC_16u_C1R);
    run("zyliScaleC_16s8u_C1R", zyliScaleC_16s8u_C1R);
    run("zyliScaleC_16s8s_C1R", zyliScaleC_16s8s_C1R);
    run("zyliScaleC_16s16u_C1R", zyliScaleC_16s16u_C1R);
    run("zyliScaleC_16s32s_C1R", zyliScaleC_16s32s_C1R);
    run("zyliScaleC_16s32f_C1R", zyliScaleC_16s32f_C1R);
    run("zyliScaleC_16s64f_C1R", zyliScaleC_16s64f_C1R);
    run("zyliScaleC_16s_C1R", zyliScaleC_16s_C1R);
    runIR("zyliScaleC_16s_C1IR", zyliScaleC_16s_C1IR, zyliScaleC_16s_C1R);
    run("zyliScaleC_32s8u_C1R", zyliScaleC_32s8u_C1R);
    run("zyliScaleC_32s8s_C1R", zyliScaleC_32s8s_C1R);
    run("zyliScaleC_32s16u_C1R", zyliScaleC_32s16u_C1R);
    run("zyliScaleC_32s16s_C1R", zyliScaleC_32s16s_C1R);
    run("zyliScaleC_32s32f_C1R", zyliScaleC_32s32f_C1R);
    run("zyliScaleC_32s64f_C1R", zyliScaleC_32s64f_C1R);
    run("zyliScaleC_32s_C1R", zyliScaleC_32s_C1R);
    runIR("zyliScaleC_32s_C1IR", zyliScaleC_32s_C1IR, zyliScaleC_32s_C1R);
    run("zyliScaleC_32f8u_C1R", zyliScaleC_32f8u_C1R);
    run("zyliScaleC_32f8s_C1R", zyliScaleC_32f8s_C1R);
    run("zyliScaleC_32f16u_C1R", zyliScaleC_32f16u_C1R);
    run("zyliScaleC_32f16s_C1R", zyliScaleC_32f16s_C1R);
    run("zyliScaleC_32f32s_C1R", zyliScaleC_32f32s_C1R);
    run("zyliScaleC_32f64f_C1R", zyliScaleC_32f64f_C1R);
    run("zyliScaleC_32f_C1R", zyliScaleC_32f_C1R);
    runIR("zyliScaleC_32f_C1IR", zyliScaleC_32f_C1IR, zyliScaleC_32f_C1R);
    run("zyliScaleC_64f8u_C1R", zyliScaleC_64f8u_C1R);
    run("zyliScaleC_64f8s_C1R", zyliScaleC_64f8s_C1R);
    run("zyliScaleC_64f16u_C1R", zyliScaleC_64f16u_C1R);
    run("zyliScaleC_64f16s_C1R", zyliScaleC_64f16s_C1R);
    run("zyliScaleC_64f32s_C1R", zyliScaleC_64f32s_C1R);
    run("zyliScaleC_64f32f_C1R", zyliScaleC_64f32f_C1R);
    run("zyliScaleC_64f_C1R", zyliScaleC_64f_C1R);
    runIR("zyliScaleC_64f_C1IR", zyliScaleC_64f_C1IR, zyliScaleC_64f_C1R);
}

} // namespace

TEST(ImageScaleC, EveryPairHintAndConstants)
{
    forEveryScaleC(
        [](const char* name, auto f) {
            using S = typename ScaleCTypes<decltype(f)>::Src;
            using D = typename ScaleCTypes<decltype(f)>::Dst;
            for (const Constants& k : kConstants)
                for (const int hint : {2, 0, 1, -1})
                    checkConversion(scaleCCase(name, f, k.m, k.a, hint),
                                    [k, hint](S x) { return refScaleC<S, D>(x, k.m, k.a, hint); });
            checkConversionArgs(scaleCCase(name, f, 2.0, 1.0, 2));
            // The identity runs the same checks.
            checkConversionArgs(scaleCCase(name, f, 1.0, 0.0, 0));
        },
        [](const char*, auto, auto) {});
}

// The in-place forms give what the two-image forms give.
TEST(ImageScaleC, InPlace)
{
    forEveryScaleC([](const char*, auto) {},
                   [](const char* name, auto fir, auto f) {
                       using T = typename ScaleCTypes<decltype(f)>::Src;
                       for (const Constants& k : {Constants{2.0, 1.0}, Constants{-0.75, 3.5}, Constants{1.0, 0.0}})
                           for (const int hint : {0, 2}) {
                               GuardedImage<T> img(41, 3, 1);
                               fillSource(img, 1e4);
                               GuardedImage<T> want(41, 3, 1);
                               ASSERT_EQ(f(img.ptr(), img.step(), k.m, k.a, want.ptr(), want.step(), img.roi(), hint),
                                         StatusOk);
                               const auto before = img.snapshot();
                               ASSERT_EQ(fir(img.ptr(), img.step(), k.m, k.a, img.roi(), hint), StatusOk);
                               img.expectOnlyRegion(before, 0, name);
                               expectImage(img, 1, [&](int x, int y, int) { return want.at(x, y); }, name);
                           }
                       EXPECT_EQ(fir(nullptr, 4, 2.0, 0.0, RoiSize{1, 1}, 0), StatusNullPointer) << name;
                   });
}

// mVal exactly 1 and aVal exactly 0 give what the pair's conversion or copy
// gives (64f sources and destinations have no such shortcut and compute).
TEST(ImageScaleC, IdentityIsTheConversion)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float f[4] = {nan, 2.5f, -3.5f, 1e10f};
    int16_t s16[4];
    ASSERT_EQ(zyliScaleC_32f16s_C1R(f, 16, 1.0, 0.0, s16, 8, RoiSize{4, 1}, 0), StatusOk);
    EXPECT_EQ(s16[0], 32767); // the conversion's NaN, not the transform's minimum
    EXPECT_EQ(s16[1], 2);
    EXPECT_EQ(s16[2], -4);
    EXPECT_EQ(s16[3], 32767);
    ASSERT_EQ(zyliScaleC_32f16s_C1R(f, 16, 1.0, -0.0, s16, 8, RoiSize{4, 1}, 2), StatusOk);
    EXPECT_EQ(s16[0], 32767);
    ASSERT_EQ(zyliScaleC_32f16s_C1R(f, 16, 2.0, 0.0, s16, 8, RoiSize{4, 1}, 0), StatusOk);
    EXPECT_EQ(s16[0], -32768);
    // A float copy keeps negative zeros and NaN payloads.
    const uint32_t bits[2] = {0x80000000u, 0x7FC01234u};
    float in[2], out[2];
    std::memcpy(in, bits, 8);
    ASSERT_EQ(zyliScaleC_32f_C1R(in, 8, 1.0, 0.0, out, 8, RoiSize{2, 1}, 0), StatusOk);
    EXPECT_EQ(std::memcmp(in, out, 8), 0);
    // Any other constants compute, however close to the identity: a 0 source
    // plus 1e-16 is 1e-16 in a float destination.
    const uint8_t zero = 0;
    float g = -1.0f;
    ASSERT_EQ(zyliScaleC_8u32f_C1R(&zero, 1, 1.0, 1e-16, &g, 4, RoiSize{1, 1}, 0), StatusOk);
    EXPECT_EQ(g, 1e-16f);
    ASSERT_EQ(zyliScaleC_8u32f_C1R(&zero, 1, 1.0, 1e-16, &g, 4, RoiSize{1, 1}, 2), StatusOk);
    EXPECT_EQ(g, 1e-16f);
    // 64f: computed, 16777217 kept by hint 2 only.
    const double big = 16777217.0;
    int32_t i32 = 0;
    ASSERT_EQ(zyliScaleC_64f32s_C1R(&big, 8, 1.0, 0.0, &i32, 4, RoiSize{1, 1}, 2), StatusOk);
    EXPECT_EQ(i32, 16777217);
    ASSERT_EQ(zyliScaleC_64f32s_C1R(&big, 8, 1.0, 0.0, &i32, 4, RoiSize{1, 1}, 0), StatusOk);
    EXPECT_EQ(i32, 16777216);
}

TEST(ImageScaleC, ExactValues)
{
    const int16_t h[4] = {1, 3, 5, -5};
    int16_t d[4];
    for (const int hint : {0, 2}) {
        ASSERT_EQ(zyliScaleC_16s_C1R(h, 8, 0.5, 0.0, d, 8, RoiSize{4, 1}, hint), StatusOk);
        EXPECT_EQ(d[0], 0);
        EXPECT_EQ(d[1], 2);
        EXPECT_EQ(d[2], 2);
        EXPECT_EQ(d[3], -2);
    }
    const int32_t p = 16777217;
    int32_t q = 0;
    ASSERT_EQ(zyliScaleC_32s_C1R(&p, 4, 1.0, 0.5, &q, 4, RoiSize{1, 1}, 2), StatusOk);
    EXPECT_EQ(q, 16777218);
    ASSERT_EQ(zyliScaleC_32s_C1R(&p, 4, 1.0, 0.5, &q, 4, RoiSize{1, 1}, 1), StatusOk);
    EXPECT_EQ(q, 16777216);
    const int32_t mx = INT32_MAX;
    for (const int hint : {0, 2}) {
        ASSERT_EQ(zyliScaleC_32s_C1R(&mx, 4, 2.0, 0.0, &q, 4, RoiSize{1, 1}, hint), StatusOk);
        EXPECT_EQ(q, INT32_MAX);
    }
    const float f3e9 = 3e9f;
    uint8_t u8 = 0;
    uint16_t u16 = 0;
    for (const int hint : {0, 2}) {
        ASSERT_EQ(zyliScaleC_32f8u_C1R(&f3e9, 4, 1.0, 1.0, &u8, 1, RoiSize{1, 1}, hint), StatusOk);
        ASSERT_EQ(zyliScaleC_32f16u_C1R(&f3e9, 4, 1.0, 1.0, &u16, 2, RoiSize{1, 1}, hint), StatusOk);
        EXPECT_EQ(u8, 255);
        EXPECT_EQ(u16, 65535);
    }
    const double huge = 1e300;
    float r = 0;
    ASSERT_EQ(zyliScaleC_64f32f_C1R(&huge, 8, 0.0, 5.0, &r, 4, RoiSize{1, 1}, 2), StatusOk);
    EXPECT_EQ(r, 5.0f);
    ASSERT_EQ(zyliScaleC_64f32f_C1R(&huge, 8, 0.0, 5.0, &r, 4, RoiSize{1, 1}, 0), StatusOk);
    EXPECT_TRUE(std::isnan(r));
    uint8_t px[2] = {100, 200};
    ASSERT_EQ(zyliScaleC_8u_C1IR(px, 2, 2.0, 1.0, RoiSize{2, 1}, 0), StatusOk);
    EXPECT_EQ(px[0], 201);
    EXPECT_EQ(px[1], 255);
}

// Every rounding is in the caller's rounding mode, which the call leaves
// as it was; with every exception unmasked the results are the same and
// nothing traps.
TEST(ImageScaleC, CallersRoundingMode)
{
    forEveryScaleC(
        [](const char* name, auto f) {
            using S = typename ScaleCTypes<decltype(f)>::Src;
            using D = typename ScaleCTypes<decltype(f)>::Dst;
            GuardedImage<S> src(37, 2, 1);
            fillSource(src, 1e5);
            // Opaque constants: the reference must round them at run time,
            // in the mode under test, as the kernels do.
            volatile double mv = -1.7, av = 0.3;
            const double m = mv, a = av;
            for (const uint32_t field : {0x0000u, 0x2000u, 0x4000u, 0x6000u})
                for (const int hint : {0, 2}) {
                    GuardedImage<D> got(37, 2, 1), quiet(37, 2, 1);
                    std::vector<D> want;
                    StatusCode st = -1;
                    runUnderMxcsr(field | 0x1F80u, [&] {
                        st = f(src.ptr(), src.step(), m, a, got.ptr(), got.step(), src.roi(), hint);
                        for (int y = 0; y < 2; ++y)
                            for (int x = 0; x < 37; ++x)
                                want.push_back(refScaleC<S, D>(src.at(x, y), m, a, hint));
                    });
                    ASSERT_EQ(st, StatusOk);
                    expectImage(got, 1, [&](int x, int y, int) { return want[size_t(y) * 37 + x]; },
                                std::string(name) + " field " + std::to_string(field));
                    const uint32_t after = runUnderMxcsr(field, [&] {
                        st = f(src.ptr(), src.step(), m, a, quiet.ptr(), quiet.step(), src.roi(), hint);
                    });
                    ASSERT_EQ(st, StatusOk);
                    EXPECT_EQ(after & kMxcsrControl, field) << name;
                    expectImage(quiet, 1, [&](int x, int y, int) { return got.at(x, y); },
                                std::string(name) + " unmasked");
                }
        },
        [](const char*, auto, auto) {});
}
