// Complex thresholds and the thresholds with inverse: exact models where the
// result is exact (16sc, the Val forms, elements left alone, 64f
// reciprocals), error bounds where a refined processor estimate is used; the
// worked cases, NaNs, zeros, warnings and the caller's floating-point state.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

using zyltest::rng;

namespace {

// Compares representations, not values: 0.0 and -0.0 differ, and a NaN equals a NaN with the same
// bits. Operator == would give the opposite answer in both cases.
template <class C>
bool sameBits(C a, C b)
{
    return std::memcmp(&a, &b, sizeof(C)) == 0;
}

// ---- 16sc: exact ------------------------------------------------------------------------------

Zyl16sc model16sc(Zyl16sc z, int16_t level, bool gt)
{
    // Squares are summed in 64 bits because {-32768, -32768} gives 2^31, one more than a signed
    // 32-bit integer holds.
    const int64_t m = int64_t(z.re) * z.re + int64_t(z.im) * z.im, L = int64_t(level) * level;
    // At level zero GT moves each element to the origin, while LT changes nothing, since no
    // squared magnitude is below zero.
    if (level == 0)
        return gt ? Zyl16sc{0, 0} : z;
    // The comparison is strict both ways, so an element exactly on the circle stays as it is: {3,
    // 4} at level 5 has m = L = 25.
    if (gt ? !(m > L) : !(m < L))
        return z;
    // Zero has no phase to keep and would divide by zero below, so LT places it on the positive
    // real axis.
    if (!gt && m == 0)
        return Zyl16sc{level, z.im};
    const double k = std::sqrt(double(L) / double(m));
    // The offset added before truncation sets the rounding direction. GT rounds down, with a tiny
    // lift so that a product just under an integer still reaches it; LT rounds up. At level 5, {4,
    // 4} under GT gives 3.54 and so 3, while {1, 1} under LT gives 3.54 + almost 1 and so 4.
    const double c = gt ? 1.25e-11 : 0.9999999999582077;
    auto part = [&](int p) {
        // Works on the magnitude and puts the sign back afterwards, so negative and positive parts
        // round alike.
        const double t = std::trunc(std::fabs(double(p)) * k + c);
        const int v = t > 32767 ? 32767 : int(t);
        return int16_t(p < 0 ? -v : v);
    };
    return Zyl16sc{part(z.re), part(z.im)};
}

TEST(ThresholdComplex, Int16MatchesModel)
{
    for (int16_t level : {int16_t(0), int16_t(1), int16_t(5), int16_t(300), int16_t(32767)})
        for (int n : {1, 3, 8, 9, 40, 500}) {
            std::vector<Zyl16sc> src(static_cast<size_t>(n));
            for (auto& z : src) {
                // Three spreads: the whole 16-bit range, values from -(level + 1) to level + 1 so
                // that many elements fall near the circle, and -3 to 3 for very small ones.
                const int mode = int(rng()() % 3);
                const int span = mode == 0 ? 65536 : (mode == 1 ? 2 * level + 3 : 7);
                z.re = int16_t(int(rng()() % uint64_t(span)) - span / 2);
                z.im = int16_t(int(rng()() % uint64_t(span)) - span / 2);
            }
            // The one element whose squared magnitude reaches 2^31 is present at each length,
            // including n = 1.
            src[0] = Zyl16sc{-32768, -32768};
            for (bool gt : {true, false})
                for (bool inPlace : {false, true}) {
                    std::vector<Zyl16sc> dst = src;
                    StatusCode st;
                    // The four combinations go through four different entry points, so the named
                    // and the general forms are held to the same model. relOp 4 selects GT and 0
                    // selects LT.
                    if (inPlace)
                        st = gt ? zylsThreshold_GT_16sc_I(dst.data(), n, level)
                                : zylsThreshold_16sc_I(dst.data(), n, level, 0);
                    else
                        st = gt ? zylsThreshold_16sc(src.data(), dst.data(), n, level, 4)
                                : zylsThreshold_LT_16sc(src.data(), dst.data(), n, level);
                    ASSERT_EQ(st, StatusOk);
                    for (int i = 0; i < n; ++i) {
                        // The expected value comes from src, which stays untouched because the
                        // in-place calls work on the copy in dst.
                        const Zyl16sc want = model16sc(src[size_t(i)], level, gt);
                        ASSERT_TRUE(sameBits(dst[size_t(i)], want))
                            << "level " << level << " gt " << gt << " z " << src[size_t(i)].re << "," << src[size_t(i)].im;
                    }
                }
        }
}

TEST(ThresholdComplex, WorkedCases)
{
    // At level 5: {4, 4} scales to 3.54 and truncates to 3; {3, 4} lies on the circle and stays;
    // -30000 scales to -5; the corner element scales to -3.54 and becomes -3.
    Zyl16sc g[4] = {{4, 4}, {3, 4}, {-30000, 0}, {-32768, -32768}};
    ASSERT_EQ(zylsThreshold_GT_16sc_I(g, 4, 5), StatusOk);
    EXPECT_TRUE(sameBits(g[0], Zyl16sc{3, 3}));
    EXPECT_TRUE(sameBits(g[1], Zyl16sc{3, 4}));
    EXPECT_TRUE(sameBits(g[2], Zyl16sc{-5, 0}));
    EXPECT_TRUE(sameBits(g[3], Zyl16sc{-3, -3}));
    // LT rounds magnitudes up, so {1, 1} goes from 3.54 to 4. Zero becomes {5, 0}. In {0, -1} the
    // zero part stays zero, because the offset alone is below one.
    Zyl16sc l[4] = {{1, 1}, {0, 0}, {0, -1}, {3, 4}};
    ASSERT_EQ(zylsThreshold_LT_16sc_I(l, 4, 5), StatusOk);
    EXPECT_TRUE(sameBits(l[0], Zyl16sc{4, 4}));
    EXPECT_TRUE(sameBits(l[1], Zyl16sc{5, 0}));
    EXPECT_TRUE(sameBits(l[2], Zyl16sc{0, -5}));
    EXPECT_TRUE(sameBits(l[3], Zyl16sc{3, 4}));
    // GTVal and LTVal on the element with m = 2^31.
    const Zyl16sc big{-32768, -32768}, val{9, 9};
    Zyl16sc out;
    // 2^31 is above 32767 squared, 1073676289, so GTVal replaces the element and LTVal keeps it. A
    // squared magnitude wrapped to a negative 32-bit value would reverse both results.
    ASSERT_EQ(zylsThreshold_GTVal_16sc(&big, &out, 1, 32767, val), StatusOk);
    EXPECT_TRUE(sameBits(out, val));
    ASSERT_EQ(zylsThreshold_LTVal_16sc(&big, &out, 1, 32767, val), StatusOk);
    EXPECT_TRUE(sameBits(out, big));

    // {3, 4} has magnitude 5 and shrinks to {0.6, 0.8} at level 1; {0.5, 0.5} has m = 0.5 and must
    // keep its bits.
    Zyl32fc f[3] = {{3, 4}, {0.5f, 0.5f}, {0.0f, -0.0f}};
    ASSERT_EQ(zylsThreshold_GT_32fc_I(f, 3, 1.0f), StatusOk);
    EXPECT_NEAR(f[0].re, 0.6f, 1e-6f);
    EXPECT_NEAR(f[0].im, 0.8f, 1e-6f);
    EXPECT_TRUE(sameBits(f[1], Zyl32fc{0.5f, 0.5f}));
    // A zero element takes the level as its real part and keeps its imaginary part, sign of zero
    // included. The square of 1e-170 is 1e-340, below the smallest subnormal double, so that
    // element follows the same rule.
    Zyl64fc d[2] = {{0.0, -0.0}, {1e-170, 0}};
    ASSERT_EQ(zylsThreshold_LT_64fc_I(d, 2, 2.0), StatusOk);
    EXPECT_TRUE(sameBits(d[0], Zyl64fc{2.0, -0.0}));
    EXPECT_TRUE(sameBits(d[1], Zyl64fc{2.0, 0.0})); // m underflows to zero

    const Zyl32fc v9{9, 9};
    // {1, 0} is exactly at the level and stays. The NaN element is replaced, because GTVal keeps
    // only elements that compare as within the level.
    Zyl32fc gv[3] = {{1, 0}, {1, 1}, {NAN, 0}};
    ASSERT_EQ(zylsThreshold_GTVal_32fc_I(gv, 3, 1.0f, v9), StatusOk);
    EXPECT_TRUE(sameBits(gv[0], Zyl32fc{1, 0}));
    EXPECT_TRUE(sameBits(gv[1], v9));
    EXPECT_TRUE(sameBits(gv[2], v9));
    // LTVal treats NaN the other way: it is not below the level, so it is kept.
    Zyl32fc lv[2] = {{0.5f, 0}, {NAN, 0}};
    ASSERT_EQ(zylsThreshold_LTVal_32fc_I(lv, 2, 1.0f, v9), StatusOk);
    EXPECT_TRUE(sameBits(lv[0], v9));
    EXPECT_TRUE(std::isnan(lv[1].re));
}

// Float forms: elements within the level stay bit for bit, moved ones land
// on the circle with their phase (within the refined estimate for 32fc);
// NaNs follow each form's rule; level zero zeroes (GT) or copies (LT).
template <class C, class R>
void checkFloatCircle(StatusCode (*gen)(const C*, C*, int32_t, R, int32_t), double tol)
{
    for (R level : {R(0), R(1), R(2.5)})
        for (int rel : {0, 4})
            for (int n : {1, 2, 5, 9, 33, 100}) {
                std::vector<C> src(static_cast<size_t>(n));
                for (auto& z : src) {
                    // Radii run from e^-8 to e^7 and angles over nearly a full turn, so elements
                    // fall on both sides of the nonzero levels.
                    const double r = std::exp(double(int(rng()() % 16) - 8)), a = double(rng()() % 628) / 100;
                    z = C{R(r * std::cos(a)), R(r * std::sin(a))};
                }
                // The negative zero shows whether the LT rule for zero elements keeps the sign of
                // the imaginary part.
                src[0] = C{R(0), R(-0.0)};
                if (n > 3)
                    src[3] = C{R(NAN), R(1)};
                std::vector<C> dst(src.size());
                ASSERT_EQ(gen(src.data(), dst.data(), n, level, rel), StatusOk);
                const double L = double(level) * double(level);
                for (int i = 0; i < n; ++i) {
                    const C z = src[size_t(i)], y = dst[size_t(i)];
                    // Formed in R rather than in double, because an element close to the circle
                    // could be classed differently at another precision.
                    const R mr = z.re * z.re + z.im * z.im;
                    // Level zero is settled before the NaN rule: GT turns a NaN element into zero
                    // too, and LT copies it with its bits.
                    if (level == 0) {
                        ASSERT_TRUE(rel == 4 ? sameBits(y, C{0, 0}) : sameBits(y, z));
                        continue;
                    }
                    // Above level zero, GT leaves a NaN element untouched, while LT makes both
                    // parts NaN, although the source's imaginary part is 1.
                    if (std::isnan(z.re)) {
                        ASSERT_TRUE(rel == 4 ? sameBits(y, z) : (std::isnan(y.re) && std::isnan(y.im)));
                        continue;
                    }
                    const bool beyond = rel == 4 ? mr > R(L) : mr < R(L);
                    if (!beyond) {
                        ASSERT_TRUE(sameBits(y, z)) << i;
                    } else if (mr == 0) {
                        ASSERT_TRUE(sameBits(y, C{level, z.im}));
                    } else {
                        const double mag = std::hypot(double(y.re), double(y.im));
                        ASSERT_NEAR(mag, double(level), tol * double(level)) << z.re << " " << z.im;
                        // The two products differ by |y| |z| times the sine of the angle between
                        // result and source, so this bounds the sine by tol and checks the phase
                        // without calling atan2.
                        ASSERT_NEAR(double(y.re) * double(z.im), double(y.im) * double(z.re),
                                    tol * mag * std::hypot(double(z.re), double(z.im)));
                    }
                }
            }
}

TEST(ThresholdComplex, FloatsOnTheCircle)
{
    checkFloatCircle<Zyl32fc, float>(zylsThreshold_32fc, 1e-6);
    checkFloatCircle<Zyl64fc, double>(zylsThreshold_64fc, 1e-15);
    // Squared magnitudes below the normal range and beyond the largest
    // finite value still give points on the circle.
    Zyl32fc t[2] = {{3e-20f, 4e-20f}, {3e30f, 4e30f}};
    // Each call gets a length of one, so LT moves only the small element and GT only the large
    // one. In float the squared magnitudes would be 2.5e-39, which is subnormal, and 2.5e61, which
    // overflows.
    ASSERT_EQ(zylsThreshold_LT_32fc_I(t, 1, 1.0f), StatusOk);
    ASSERT_EQ(zylsThreshold_GT_32fc_I(t + 1, 1, 1.0f), StatusOk);
    EXPECT_NEAR(t[0].re, 0.6f, 1e-6f);
    EXPECT_NEAR(t[1].im, 0.8f, 1e-6f);
    // The same for double: the squared magnitudes are 2.5e-319, subnormal, and 2.5e401, beyond the
    // range.
    Zyl64fc u[2] = {{3e-160, 4e-160}, {3e200, 4e200}};
    ASSERT_EQ(zylsThreshold_LT_64fc_I(u, 1, 1.0), StatusOk);
    ASSERT_EQ(zylsThreshold_GT_64fc_I(u + 1, 1, 1.0), StatusOk);
    EXPECT_NEAR(u[0].re, 0.6, 1e-15);
    EXPECT_NEAR(u[1].im, 0.8, 1e-15);
}

TEST(ThresholdComplex, ArgumentChecks)
{
    Zyl32fc z[1] = {{1, 1}}, d[1] = {{7, 7}};
    const Zyl32fc v{0, 0};
    // The first calls carry more than one bad argument to fix the order of the checks: pointer
    // before relOp, size before relOp, and relOp before the sign of the level.
    EXPECT_EQ(zylsThreshold_32fc(nullptr, d, 1, 1, 7), StatusNullPointer);
    EXPECT_EQ(zylsThreshold_32fc(z, d, 0, 1, 7), StatusBadSize);
    for (int rel : {1, 2, 3, 5})
        EXPECT_EQ(zylsThreshold_32fc(z, d, 1, -1, rel), StatusBadArgument);
    EXPECT_EQ(zylsThreshold_32fc(z, d, 1, -1, 4), StatusNegativeLevel);
    EXPECT_EQ(zylsThreshold_GTVal_32fc(z, d, 1, -1, v), StatusNegativeLevel);
    // The cast only provides a non-null pointer of the right type; the call must be refused for
    // its level.
    EXPECT_EQ(zylsThreshold_LT_16sc_I(reinterpret_cast<Zyl16sc*>(z), 1, -1), StatusNegativeLevel);
    EXPECT_EQ(zylsThreshold_LTVal_64fc(reinterpret_cast<Zyl64fc*>(z), nullptr, 1, 1, Zyl64fc{0, 0}), StatusNullPointer);
    // The output still holds its initial 7, so none of the refused calls above wrote to it.
    EXPECT_EQ(d[0].re, 7.0f);
    EXPECT_EQ(zylsThreshold_GT_32fc(z, d, 1, -0.0f), StatusOk); // -0.0 is a level of zero
    EXPECT_TRUE(sameBits(d[0], Zyl32fc{0, 0}));
}

// Every named form of one element type: GT and LT (out of place and in
// place) and the in-place general form equal the general form with relOp 4
// and 0 bit for bit; GTVal and LTVal replace exactly the elements beyond the
// level, on vectors alternating between beyond and within.
template <class C, class R>
struct ComplexForms {
    // Filled by position from a braced list. Members such as gt and lt share a signature, so two
    // swapped entries would still compile; the lists in NamedFormsOfEveryType must follow this
    // order.
    StatusCode (*gen)(const C*, C*, int32_t, R, int32_t);
    StatusCode (*genI)(C*, int32_t, R, int32_t);
    StatusCode (*gt)(const C*, C*, int32_t, R);
    StatusCode (*gtI)(C*, int32_t, R);
    StatusCode (*lt)(const C*, C*, int32_t, R);
    StatusCode (*ltI)(C*, int32_t, R);
    StatusCode (*gtVal)(const C*, C*, int32_t, R, C);
    StatusCode (*gtValI)(C*, int32_t, R, C);
    StatusCode (*ltVal)(const C*, C*, int32_t, R, C);
    StatusCode (*ltValI)(C*, int32_t, R, C);
};

template <class C, class R>
void checkNamedForms(const ComplexForms<C, R>& f, R level, C value)
{
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 33, 100}) {
        SCOPED_TRACE(n);
        std::vector<C> src(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            // Odd elements have a radius near half the level and even ones near 1.75 times it. At
            // level 20 that is 10 to 12 against 35 to 37, so rounding the parts to integers can't
            // carry an element across the circle. Integer parts also keep the squared magnitudes
            // exact in float.
            const double r = double(level) * (i % 2 ? 0.5 : 1.75) + (i % 3), a = 0.7 * i;
            src[size_t(i)] = C{R(std::lround(r * std::cos(a))), R(std::lround(r * std::sin(a)))};
        }
        src[0] = C{R(0), R(0)};
        // Only the floating-point types can hold a NaN; for 16sc the assignment is not compiled.
        if constexpr (std::is_floating_point_v<R>)
            if (n > 4)
                src[4] = C{R(NAN), R(1)};
        for (int gt = 0; gt < 2; ++gt) {
            const int32_t rel = gt ? 4 : 0;
            // Each in-place call overwrites its input, so the general form and the named form get
            // separate copies of src.
            std::vector<C> want(src.size()), got(src.size()), io = src, ion = src;
            ASSERT_EQ(f.gen(src.data(), want.data(), n, level, rel), StatusOk);
            ASSERT_EQ(f.genI(io.data(), n, level, rel), StatusOk);
            // Compared with the general form's output rather than a model, so this shows agreement
            // between forms; checkFloatCircle and Int16MatchesModel check the general results
            // themselves.
            ASSERT_EQ((gt ? f.gt : f.lt)(src.data(), got.data(), n, level), StatusOk);
            ASSERT_EQ((gt ? f.gtI : f.ltI)(ion.data(), n, level), StatusOk);
            for (size_t i = 0; i < src.size(); ++i) {
                ASSERT_TRUE(sameBits(io[i], want[i])) << "gt " << gt << " i " << i;
                ASSERT_TRUE(sameBits(got[i], want[i])) << "gt " << gt << " i " << i;
                ASSERT_TRUE(sameBits(ion[i], want[i])) << "gt " << gt << " i " << i;
            }
            std::vector<C> val(src.size()), valI = src;
            ASSERT_EQ((gt ? f.gtVal : f.ltVal)(src.data(), val.data(), n, level, value), StatusOk);
            ASSERT_EQ((gt ? f.gtValI : f.ltValI)(valI.data(), n, level, value), StatusOk);
            int replaced = 0;
            for (size_t i = 0; i < src.size(); ++i) {
                const C z = src[i];
                bool beyond;
                if constexpr (std::is_floating_point_v<R>) {
                    const R m = z.re * z.re + z.im * z.im, L = level * level;
                    // The negated comparison counts a NaN as beyond for GT, while m < L is false
                    // for it, so GTVal replaces the NaN element and LTVal keeps it.
                    beyond = gt ? !(m <= L) : m < L;
                } else {
                    const int64_t m = int64_t(z.re) * z.re + int64_t(z.im) * z.im, L = int64_t(level) * level;
                    beyond = gt ? m > L : m < L;
                }
                replaced += beyond;
                ASSERT_TRUE(sameBits(val[i], beyond ? value : z)) << "gt " << gt << " i " << i;
                ASSERT_TRUE(sameBits(valI[i], val[i])) << "gt " << gt << " i " << i;
            }
            // Shows that the vector really mixes both cases. At n = 4 only element 2 is beyond, so
            // GTVal replaces one and LTVal three. With one or two elements all lie inside the
            // circle, and one of the bounds would fail.
            if (n > 3) {
                EXPECT_GT(replaced, 0);
                EXPECT_LT(replaced, n);
            }
        }
    }
}

TEST(ThresholdComplex, NamedFormsOfEveryType)
{
    checkNamedForms<Zyl16sc, int16_t>({zylsThreshold_16sc, zylsThreshold_16sc_I, zylsThreshold_GT_16sc, zylsThreshold_GT_16sc_I,
                                       zylsThreshold_LT_16sc, zylsThreshold_LT_16sc_I, zylsThreshold_GTVal_16sc,
                                       zylsThreshold_GTVal_16sc_I, zylsThreshold_LTVal_16sc, zylsThreshold_LTVal_16sc_I},
                                      int16_t(300), Zyl16sc{-7, 9});
    checkNamedForms<Zyl32fc, float>({zylsThreshold_32fc, zylsThreshold_32fc_I, zylsThreshold_GT_32fc, zylsThreshold_GT_32fc_I,
                                     zylsThreshold_LT_32fc, zylsThreshold_LT_32fc_I, zylsThreshold_GTVal_32fc,
                                     zylsThreshold_GTVal_32fc_I, zylsThreshold_LTVal_32fc, zylsThreshold_LTVal_32fc_I},
                                    20.0f, Zyl32fc{-7, 9});
    checkNamedForms<Zyl64fc, double>({zylsThreshold_64fc, zylsThreshold_64fc_I, zylsThreshold_GT_64fc, zylsThreshold_GT_64fc_I,
                                      zylsThreshold_LT_64fc, zylsThreshold_LT_64fc_I, zylsThreshold_GTVal_64fc,
                                      zylsThreshold_GTVal_64fc_I, zylsThreshold_LTVal_64fc, zylsThreshold_LTVal_64fc_I},
                                     20.0, Zyl64fc{-7, 9});
}

// ---- thresholds with inverse ----------------------------------------------------------------

TEST(ThresholdInverse, RealAgainstExactQuotients)
{
    for (float level : {0.0f, 2.0f, 1e-3f})
        for (int n : {1, 7, 8, 9, 16, 17, 300}) {
            std::vector<float> x(static_cast<size_t>(n));
            // Integers from -1000 to 1000 divided by a power of two up to 2^19 are exact floats.
            // Zeros can occur, and magnitudes fall on both sides of the nonzero levels.
            for (auto& v : x)
                v = float(std::ldexp(double(int64_t(rng()() % 2001) - 1000), -int(rng()() % 20)));
            if (n > 5) {
                x[1] = -0.0f;
                x[2] = NAN;
                x[4] = -INFINITY;
            }
            std::vector<float> y(x.size());
            const StatusCode st = zylsThreshold_LTInv_32f(x.data(), y.data(), n, level);
            bool zero = false;
            for (int i = 0; i < n; ++i) {
                const float xi = x[size_t(i)];
                zero |= xi == 0;
                // Small values are raised to the level with their sign kept. A NaN fails the >=
                // test and so becomes plus or minus the level, which gives a finite reciprocal; at
                // level zero it passes through as NaN.
                const double t = level > 0 ? (std::fabs(xi) >= level ? xi : std::copysign(level, xi)) : xi;
                const double want = 1.0 / t;
                if (std::isnan(want) || std::isinf(want) || want == 0) {
                    // Infinities and zeros must match with their sign; for a NaN any payload will
                    // do.
                    ASSERT_TRUE(sameBits(y[size_t(i)], float(want)) || (std::isnan(want) && std::isnan(y[size_t(i)])))
                        << xi;
                } else {
                    // Ordinary quotients must equal a true single-precision division bit for bit,
                    // so a merely close reciprocal fails.
                    ASSERT_TRUE(sameBits(y[size_t(i)], 1.0f / float(t))) << xi;
                }
            }
            // The warning needs both a level of zero and a zero of either sign in the input; a
            // positive level lifts zeros before the division.
            EXPECT_EQ(st, level == 0 && zero ? StatusWarnInvZero : StatusOk);
            std::vector<double> xd(x.begin(), x.end()), yd(x.size());
            // Floats widen to double exactly, so the double form sees the same zeros and must
            // return the same status.
            ASSERT_EQ(zylsThreshold_LTInv_64f(xd.data(), yd.data(), n, double(level)), st);
            for (int i = 0; i < n; ++i) {
                const double xi = xd[size_t(i)];
                const double t = level > 0 ? (std::fabs(xi) >= level ? xi : std::copysign(double(level), xi)) : xi;
                ASSERT_TRUE(sameBits(yd[size_t(i)], 1.0 / t) || std::isnan(xi));
            }
        }
}

TEST(ThresholdInverse, WorkedCases)
{
    // At level 2: 0.5 is raised to 2, whose reciprocal is 0.5 again; 4 is kept and gives 0.25;
    // -0.0 becomes -2 and gives -0.5. The NaN is raised to the level with either sign, hence the
    // fabs below, and -infinity gives -0.0.
    float a[6] = {0.5f, -0.5f, 4, -0.0f, NAN, -INFINITY};
    ASSERT_EQ(zylsThreshold_LTInv_32f_I(a, 6, 2.0f), StatusOk);
    EXPECT_FLOAT_EQ(a[0], 0.5f);
    EXPECT_FLOAT_EQ(a[1], -0.5f);
    EXPECT_FLOAT_EQ(a[2], 0.25f);
    EXPECT_FLOAT_EQ(a[3], -0.5f);
    EXPECT_FLOAT_EQ(std::fabs(a[4]), 0.5f);
    EXPECT_TRUE(a[5] == 0 && std::signbit(a[5]));
    float b[3] = {2, -0.0f, 0.0f};
    // A level of -0.0 counts as zero, not as negative, so nothing is raised and each zero gives an
    // infinity of its own sign.
    ASSERT_EQ(zylsThreshold_LTInv_32f_I(b, 3, -0.0f), StatusWarnInvZero);
    EXPECT_FLOAT_EQ(b[0], 0.5f);
    EXPECT_EQ(b[1], -INFINITY);
    EXPECT_EQ(b[2], INFINITY);
    // Both values lie outside the range of float, so a reciprocal that started from an unscaled
    // single-precision estimate would fail here.
    std::vector<double> big(8, 1e100), tiny(8, 1e-100);
    ASSERT_EQ(zylsThreshold_LTInv_64f_I(big.data(), 8, 1.0), StatusOk);
    ASSERT_EQ(zylsThreshold_LTInv_64f_I(tiny.data(), 8, 0.0), StatusOk);
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(big[size_t(i)], 1e-100);
        EXPECT_DOUBLE_EQ(tiny[size_t(i)], 1e100);
    }

    for (float level : {0.0f, 5.0f}) {
        // {3, 4} has magnitude 5 and isn't below either level, so both runs expect its conjugate
        // over 25: {0.12, -0.16}.
        Zyl32fc z[2] = {{0, 0}, {3, 4}};
        const StatusCode st = zylsThreshold_LTInv_32fc_I(z, 2, level);
        EXPECT_NEAR(z[1].re, 0.12f, 1e-6f);
        EXPECT_NEAR(z[1].im, -0.16f, 1e-6f);
        // Without a level, zero gives an infinite real part and a negative zero imaginary part,
        // plus the warning. At level 5 it first becomes {5, 0}, whose reciprocal is 0.2.
        if (level == 0) {
            EXPECT_EQ(st, StatusWarnInvZero);
            EXPECT_EQ(z[0].re, INFINITY);
            EXPECT_TRUE(z[0].im == 0 && std::signbit(z[0].im));
        } else {
            EXPECT_EQ(st, StatusOk);
            EXPECT_NEAR(z[0].re, 0.2f, 1e-6f);
            EXPECT_EQ(z[0].im, 0.0f);
        }
        Zyl64fc w[3] = {{0, 0}, {3, 4}, {0.3, 0.4}};
        const StatusCode sw = zylsThreshold_LTInv_64fc_I(w, 3, double(level));
        EXPECT_EQ(sw, st);
        EXPECT_NEAR(w[1].re, 0.12, 1e-15);
        EXPECT_NEAR(w[1].im, -0.16, 1e-15);
        // {0.3, 0.4} is raised to {3, 4} at level 5 and so gives the same reciprocal as the
        // element before it.
        if (level > 0) {
            EXPECT_NEAR(w[2].re, 0.12, 1e-15);
            EXPECT_NEAR(w[2].im, -0.16, 1e-15);
            EXPECT_EQ(w[0].re, 0.2);
        } else {
            EXPECT_EQ(w[0].re, INFINITY);
        }
    }
    Zyl32fc r[1] = {{0.3f, 0.4f}};
    ASSERT_EQ(zylsThreshold_LTInv_32fc_I(r, 1, 5.0f), StatusOk);
    EXPECT_NEAR(r[0].re, 0.12f, 1e-6f);
    EXPECT_NEAR(r[0].im, -0.16f, 1e-6f);
    EXPECT_EQ(zylsThreshold_LTInv_32f_I(a, 1, -1.0f), StatusNegativeLevel);
    EXPECT_EQ(zylsThreshold_LTInv_64fc(nullptr, reinterpret_cast<Zyl64fc*>(a), 1, 1.0), StatusNullPointer);
    // Both the length and the level are bad; the length is reported.
    EXPECT_EQ(zylsThreshold_LTInv_32fc_I(r, 0, -1.0f), StatusBadSize);
}

// Complex reciprocals against std::complex, tiny and huge elements too.
TEST(ThresholdInverse, ComplexAgainstStd)
{
    for (double level : {0.0, 0.75, 3.0})
        for (int n : {1, 4, 5, 50}) {
            std::vector<Zyl64fc> z(static_cast<size_t>(n));
            for (auto& c : z) {
                const double r = std::exp(double(int(rng()() % 20) - 10)), a = double(rng()() % 628) / 100;
                c = Zyl64fc{r * std::cos(a), r * std::sin(a)};
            }
            z[0] = Zyl64fc{3e-160, -4e-160}; // m subnormal, not zero
            std::vector<Zyl32fc> zf(z.size());
            for (size_t i = 0; i < z.size(); ++i)
                zf[i] = Zyl32fc{float(z[i].re), float(z[i].im)};
            // Set separately because 3e-160 would become zero as a float. The squared magnitude
            // here, 2.5e-41, is subnormal in float just as z[0]'s is in double.
            zf[0] = Zyl32fc{3e-21f, -4e-21f};
            std::vector<Zyl64fc> y(z.size());
            std::vector<Zyl32fc> yf(z.size());
            // Success is expected at level zero as well: the smallest elements are tiny but not
            // zero, so no warning is due.
            ASSERT_EQ(zylsThreshold_LTInv_64fc(z.data(), y.data(), n, level), StatusOk);
            ASSERT_EQ(zylsThreshold_LTInv_32fc(zf.data(), yf.data(), n, float(level)), StatusOk);
            for (size_t i = 0; i < z.size(); ++i) {
                for (int prec = 0; prec < 2; ++prec) {
                    std::complex<double> c = prec ? std::complex<double>(zf[i].re, zf[i].im)
                                                  : std::complex<double>(z[i].re, z[i].im);
                    // Raises the element to the circle with its phase kept before inverting. The
                    // result is continuous across the circle, so an element on its edge needs no
                    // special case.
                    if (std::abs(c) < level)
                        c *= level / std::abs(c);
                    const std::complex<double> want = 1.0 / c;
                    const std::complex<double> got = prec ? std::complex<double>(yf[i].re, yf[i].im)
                                                          : std::complex<double>(y[i].re, y[i].im);
                    // The error is relative because the expected magnitudes range from below one
                    // to about 2e159.
                    ASSERT_LE(std::abs(got - want) / std::abs(want), prec ? 3e-7 : 1e-15)
                        << "level " << level << " i " << i << " prec " << prec;
                }
            }
        }
}

// The real forms give the caller's control and status register back as it
// was, also after dividing zeros.
TEST(ThresholdInverse, KeepsTheCallersFloatingPointState)
{
    const unsigned saved = _mm_getcsr();
    // Clears the six sticky exception flags. If one were already set, a call that raised it again
    // would go unnoticed in the comparison.
    _mm_setcsr(saved & ~0x3Fu);
    const unsigned before = _mm_getcsr();
    float v[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The leading zero forces a division by zero. The checks are EXPECT rather than ASSERT, so a
    // failure doesn't leave the test before the register is restored.
    EXPECT_EQ(zylsThreshold_LTInv_32f_I(v, 9, 0.0f), StatusWarnInvZero);
    EXPECT_EQ(_mm_getcsr(), before);
    // 1e-310 is subnormal and its reciprocal overflows, which gives the call more exceptions to
    // hide than the zeros alone.
    double w[5] = {0, -0.0, 3, 1e-310, 7};
    EXPECT_EQ(zylsThreshold_LTInv_64f_I(w, 5, 0.0), StatusWarnInvZero);
    EXPECT_EQ(_mm_getcsr(), before);
    EXPECT_EQ(w[1], -INFINITY);
    // Puts back the flags cleared above, so later tests on this thread start from the state they
    // would have had.
    _mm_setcsr(saved);
}

} // namespace
