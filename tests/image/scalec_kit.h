// Shared by the scale-with-constants tests: the function types, the
// references of the two precisions and the list of every export.
#pragma once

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

// Declared but not defined, so asking for Src or Dst of a function with any other signature fails
// to compile instead of yielding wrong element types.
template <class F>
struct ScaleCTypes;
// Matches the two-image signature only. An in-place export has a single pointer and step, so tests
// of those take the element type from the two-image export passed beside it.
template <class S, class D>
struct ScaleCTypes<StatusCode (*)(const S*, int32_t, double, double, D*, int32_t, RoiSize, HintAlgorithm)> {
    using Src = S;
    using Dst = D;
};

// Lower clamp bound applied before rounding. It is -2^31 for any signed destination, not just
// 32-bit ones: an int8_t result of -1000 passes this clamp and becomes -128 only in saturate.
template <class D>
constexpr double kLo = std::is_unsigned_v<D> ? 0.0 : -2147483648.0;

template <class D>
D saturate(int64_t v)
{
    // Both limits are widened to int64_t so the comparisons never mix signs: for uint8_t, 300
    // gives 255 and -5 gives 0. Integer destinations only, since min() of a floating type is its
    // smallest positive normal value.
    const int64_t lo = int64_t(std::numeric_limits<D>::min()), hi = int64_t(std::numeric_limits<D>::max());
    return static_cast<D>(v < lo ? lo : (v > hi ? hi : v));
}

// Hint 2: one fused multiply-add in double precision; integers clamped to
// [lo, 2^31 - 1] (NaN to lo) and rounded in the current mode.
template <class S, class D>
D refAccurate(S x, double m, double a)
{
    // A double holds any 8-, 16- or 32-bit integer and any float exactly, so the only rounding up
    // to here is the one at the end of the fma.
    const double r = std::fma(m, double(x), a);
    if constexpr (std::is_floating_point_v<D>) {
        // For a float destination this is a second rounding, after the one in the fma.
        return static_cast<D>(r);
    } else {
        // NaN must be caught first: std::max and std::min return their first argument when the
        // comparison is false, so a NaN would pass through both and reach llrint, whose result for
        // it is unspecified.
        const double c = std::isnan(r) ? kLo<D> : std::min(std::max(r, kLo<D>), 2147483647.0);
        return saturate<D>(std::llrint(c));
    }
}

// Other hints: everything in single precision; 2^31 and above give the
// maximum.
template <class S, class D>
D refFast(S x, double m, double a)
{
    // The source and both constants are rounded to float before the fma, so a source of 16777217
    // enters it as 16777216.
    const float r = std::fma(static_cast<float>(m), static_cast<float>(x), static_cast<float>(a));
    if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(r);
    } else {
        // The upper bound is 2^31 because 2^31 - 1 has no float representation; the lower bound
        // -2^31 is exact.
        const float c = std::isnan(r) ? float(kLo<D>) : std::min(std::max(r, float(kLo<D>)), 2147483648.0f);
        // The largest float below 2^31 is 2147483520, so in this path an int32_t result is either
        // at most that value or the maximum.
        if (c >= 2147483648.0f)
            return std::numeric_limits<D>::max();
        return saturate<D>(std::llrint(c));
    }
}

// Double to double ignores the hint and uses the accurate form. For other pairs any hint but 2,
// even an undefined one such as -1, selects the single-precision form.
template <class S, class D>
D refScaleC(S x, double m, double a, int hint)
{
    return hint == 2 || (std::is_same_v<S, double> && std::is_same_v<D, double>) ? refAccurate<S, D>(x, m, a)
                                                                                   : refFast<S, D>(x, m, a);
}

// The source is multiplied by m, then a is added.
struct Constants {
    double m, a;
};
// The sets include ties (0.5 on odd integers), results far outside the narrow types (1e6), a NaN
// factor and an infinite offset. The exact pair 1, 0 is absent because refScaleC always computes,
// while the exports may convert or copy for that pair and then treat NaN differently.
const Constants kConstants[] = {{0.5, 0.0},   {-3.7, 100.25}, {1e6, 0.0},  {2.0, 0.5},
                                {1.0, 1e-16}, {0.999, -0.25}, {1e-3, -7.5}, {std::nan(""), 0.0},
                                {0.0, std::numeric_limits<double>::infinity()}};

// Binds the constants and the hint so that a scale export looks like a plain conversion and the
// checkers of the conversion kit can run on it. In the label std::to_string prints six decimals,
// so an offset of 1e-16 reads as 0.000000.
template <class Fn>
ConvCase<typename ScaleCTypes<Fn>::Src, typename ScaleCTypes<Fn>::Dst> scaleCCase(const char* name, Fn f, double m,
                                                                                  double a, int hint)
{
    using S = typename ScaleCTypes<Fn>::Src;
    using D = typename ScaleCTypes<Fn>::Dst;
    return convCase<S, D>(std::string(name) + " m " + std::to_string(m) + " a " + std::to_string(a) + " hint " +
                              std::to_string(hint),
                          Lay::C1, true, false, [f, m, a, hint](const S* s, int32_t ss, D* d, int32_t ds, RoiSize r) {
                              // The captures are copies, so the callable stays valid after
                              // scaleCCase has returned.
                              return f(s, ss, m, a, d, ds, r, hint);
                          });
}

// Every pair, in two halves by source type (each half's instantiations make
// one test unit).
template <class Run, class RunIR>
void forScaleCFromNarrow(Run run, RunIR runIR)
{
    // The callbacks must be generic, since the exports differ in their pointer types and each call
    // instantiates the callback for one of them.
    run("zyliScaleC_8u8s_C1R", zyliScaleC_8u8s_C1R);
    run("zyliScaleC_8u16u_C1R", zyliScaleC_8u16u_C1R);
    run("zyliScaleC_8u16s_C1R", zyliScaleC_8u16s_C1R);
    run("zyliScaleC_8u32s_C1R", zyliScaleC_8u32s_C1R);
    run("zyliScaleC_8u32f_C1R", zyliScaleC_8u32f_C1R);
    run("zyliScaleC_8u64f_C1R", zyliScaleC_8u64f_C1R);
    run("zyliScaleC_8u_C1R", zyliScaleC_8u_C1R);
    // The in-place export comes first and the two-image export of the same type second; callers
    // use the second for the element type and the expected pixels.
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
}

template <class Run, class RunIR>
void forScaleCFromWide(Run run, RunIR runIR)
{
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

// Instantiates the callbacks for both halves in one test unit, so it suits tests with small
// bodies.
template <class Run, class RunIR>
void forEveryScaleC(Run run, RunIR runIR)
{
    forScaleCFromNarrow(run, runIR);
    forScaleCFromWide(run, runIR);
}

} // namespace

namespace {

// Every hint and constant set against the reference, and the argument checks.
inline auto checkEveryHintAndConstant = [](const char* name, auto f) {
    using S = typename ScaleCTypes<decltype(f)>::Src;
    using D = typename ScaleCTypes<decltype(f)>::Dst;
    // Hints 0, 1 and -1 share one expected result, so this also checks that an unknown hint value
    // is accepted and works like the fast one. It makes 9 x 4 = 36 comparisons for one export.
    for (const Constants& k : kConstants)
        for (const int hint : {2, 0, 1, -1})
            checkConversion(scaleCCase(name, f, k.m, k.a, hint),
                            [k, hint](S x) { return refScaleC<S, D>(x, k.m, k.a, hint); });
    checkConversionArgs(scaleCCase(name, f, 2.0, 1.0, 2));
    // The identity runs the same checks.
    checkConversionArgs(scaleCCase(name, f, 1.0, 0.0, 0));
};
// Skips the in-place exports in walks that check only the two-image forms.
inline auto noInPlace = [](const char*, auto, auto) {};

} // namespace
