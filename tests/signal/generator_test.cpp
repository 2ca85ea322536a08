// Tone, triangle, Jaehne and slope generators: the worked values, the
// returned phases, the argument checks, and every sample against the
// formula in long double within bounds that allow for the recurrences.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using zyltest::rng;

namespace {

// The triangle and Jaehne references take pi in long double, while the tone references use the
// double kTwoPi below so that their step w is rounded as a double product.
constexpr long double kPiL = 3.141592653589793238462643383279502884L;
constexpr double kTwoPi = 6.283185307179586476925286766559;

// ---- tone ----------------------------------------------------------------------------------

template <class T>
double part(const T& v, int k)
{
    // The test must be made at compile time: a plain if would also compile v.re for float or
    // int16_t and fail.
    if constexpr (std::is_arithmetic_v<T>) {
        (void)k;
        return double(v);
    } else {
        return k == 0 ? double(v.re) : double(v.im);
    }
}

// Largest |x[n] - magn cos(w n + phi)| (and sin for complex forms) over the
// vector, w as the library forms it.
template <class T, class R, class F>
double toneError(F fn, int32_t len, R magn, R rFreq, R phi, int hint, bool cplx)
{
    // The status is checked with EXPECT because gtest's ASSERT macros return without a value,
    // which a function returning double cannot do.
    std::vector<T> v(static_cast<size_t>(len));
    // The generator writes the next phase through this pointer, so it gets a copy and phi keeps
    // the starting phase for the reference.
    R ph = phi;
    EXPECT_EQ(fn(v.data(), len, magn, rFreq, &ph, hint), StatusOk);
    // The product is rounded to double before it is widened. A more exact w would differ slightly
    // from the step under test, and n would multiply that difference along the vector.
    const long double w = (long double)(double(rFreq) * kTwoPi);
    double worst = 0;
    for (int32_t n = 0; n < len; ++n) {
        // Each angle is computed afresh from n, so the reference carries no error over from one
        // sample to the next.
        const long double a = w * n + (long double)double(phi);
        worst = std::max(worst, std::fabs(part(v[size_t(n)], 0) - double((long double)magn * std::cos(a))));
        // Real forms must pass cplx as false: part ignores k for them, so the cosine sample would
        // be compared with the sine.
        if (cplx)
            worst = std::max(worst, std::fabs(part(v[size_t(n)], 1) - double((long double)magn * std::sin(a))));
    }
    return worst;
}

// Bounds relative to the magnitude. They follow the methods: the stride-2
// chains lose accuracy near w = pi, the fast method's single-precision
// recurrence grows within its blocks, and the 16-bit complex forms take
// their sines and cosines from the fastest slot.
TEST(Tone, SamplesFollowTheCosine)
{
    // The 16-bit forms take an int16_t magnitude but a float frequency and phase. These lambdas
    // give them the single type R that toneError expects; 1000 and 30000 survive the cast exactly.
    auto t16s = [](int16_t* d, int32_t n, float m, float r, float* p, int h) { return zylsTone_16s(d, n, int16_t(m), r, p, h); };
    auto t16sc = [](Zyl16sc* d, int32_t n, float m, float r, float* p, int h) { return zylsTone_16sc(d, n, int16_t(m), r, p, h); };
    for (int hint : {0, 1})
        for (double f : {0.001, 0.07, 0.1234, 0.25, 0.31, 0.4999, 0.73})
            for (double phi : {0.0, 1.0, 6.0}) {
                // The real forms refuse frequencies from 0.5 upward, so 0.73 goes to the complex
                // forms alone.
                if (f < 0.5) {
                    // Dividing by the magnitude makes the error relative. The extra parentheses
                    // keep the macro from splitting its arguments at the comma inside the template
                    // list.
                    EXPECT_LT((toneError<float, float>(zylsTone_32f, 3000, 2.0f, float(f), float(phi), hint, false)) / 2,
                              hint ? 5e-4 : 1e-7) << f;
                    EXPECT_LT((toneError<double, double>(zylsTone_64f, 5000, 2.0, f, phi, hint, false)) / 2, 2e-9) << f;
                    // Not divided by the magnitude: the limit is one integer unit at amplitude
                    // 1000.
                    EXPECT_LE((toneError<int16_t, float>(t16s, 3000, 1000.0f, float(f), float(phi), hint, false)), 1.0) << f;
                }
                EXPECT_LT((toneError<Zyl32fc, float>(zylsTone_32fc, 3000, 1.5f, float(f), float(phi), hint, true)) / 1.5,
                          hint ? 1e-3 : 1e-7) << f;
                EXPECT_LT((toneError<Zyl64fc, double>(zylsTone_64fc, 5000, 1.5, f, phi, hint, true)) / 1.5, 2e-9) << f;
                // Relative again: 3e-3 of 30000 allows a deviation of 90 units.
                EXPECT_LE((toneError<Zyl16sc, float>(t16sc, 3000, 30000.0f, float(f), float(phi), hint, true)) / 30000,
                          3e-3) << f;
            }
}

TEST(Tone, WorkedCasesAndPhase)
{
    float v[4], ph = 0.0f;
    // A quarter turn per sample gives the cosines of 0, pi/2, pi and 3pi/2. Four steps add up to 2
    // pi, which must come back as a phase of exactly 0.
    ASSERT_EQ(zylsTone_32f(v, 4, 1.0f, 0.25f, &ph, 0), StatusOk);
    EXPECT_NEAR(v[0], 1, 1e-7);
    EXPECT_NEAR(v[1], 0, 1e-7);
    EXPECT_NEAR(v[2], -1, 1e-7);
    EXPECT_NEAR(v[3], 0, 1e-7);
    EXPECT_EQ(ph, 0.0f);
    // One sample: the phase moves on by w.
    double d, p = 1.0;
    // w is 0.7854, so the phase goes from 1 to 1.7854 and needs no reduction by 2 pi.
    ASSERT_EQ(zylsTone_64f(&d, 1, 3.0, 0.125, &p, 1), StatusOk);
    EXPECT_DOUBLE_EQ(d, 3.0 * std::cos(1.0));
    EXPECT_DOUBLE_EQ(p, 1.0 + 0.125 * kTwoPi);
    // Frequency 0: every sample is magn cos(phase); the phase stays.
    std::vector<double> z(50);
    p = 2.0;
    ASSERT_EQ(zylsTone_64f(z.data(), 50, 1.0, 0.0, &p, 0), StatusOk);
    for (double x : z)
        EXPECT_DOUBLE_EQ(x, std::cos(2.0));
    EXPECT_EQ(p, 2.0);
    // Both methods start exactly at sample 0.
    std::vector<float> a(2000), b(2000);
    float pa = 0.5f, pb = 0.5f;
    // The two calls differ in the hint alone, so the comparisons below also require the returned
    // phase to be bit for bit the same for both methods.
    zylsTone_32f(a.data(), 2000, 1.0f, 0.01f, &pa, 0);
    zylsTone_32f(b.data(), 2000, 1.0f, 0.01f, &pb, 1);
    EXPECT_EQ(a[0], b[0]);
    EXPECT_EQ(pa, pb);
    // A signal split over calls with the returned phase continues the tone.
    std::vector<double> whole(300), split(300);
    double p1 = 0.3, p2 = 0.3;
    zylsTone_64f(whole.data(), 300, 1.0, 0.0123, &p1, 0);
    zylsTone_64f(split.data(), 100, 1.0, 0.0123, &p2, 0);
    // This call must follow the previous one, since it starts from the phase left in p2: 0.3 + 100
    // w is 8.028, reduced by 2 pi to 1.745. Without the reduction the phase would be out of range
    // and refused.
    zylsTone_64f(split.data() + 100, 200, 1.0, 0.0123, &p2, 0);
    for (int i = 0; i < 300; ++i)
        EXPECT_NEAR(split[size_t(i)], whole[size_t(i)], 1e-12);
    EXPECT_NEAR(p1, p2, 1e-12);
}

TEST(Tone, FastBlocksRestart)
{
    // 1040 samples: a block of 1024 and a tail of 16 from the double
    // recurrence; the 17th sample of a longer tail comes from the float one.
    for (int len : {1024, 1040, 1041, 2100}) {
        std::vector<float> v(static_cast<size_t>(len));
        float ph = 0.2f;
        ASSERT_EQ(zylsTone_32f(v.data(), len, 1.0f, 0.0371f, &ph, 1), StatusOk);
        const double w = double(0.0371f) * kTwoPi;
        // The first samples of every block are exact cosines.
        for (int s = 0; s < len; s += 1024) {
            // fma forms the angle with a single rounding. The phase is double(0.2f), not 0.2,
            // because the generator received the float value.
            EXPECT_FLOAT_EQ(v[size_t(s)], float(std::cos(std::fma(w, double(s), double(0.2f)))));
            // Guards a tail of a single sample, as a length of 1025 would leave.
            if (s + 1 < len) {
                EXPECT_FLOAT_EQ(v[size_t(s + 1)], float(std::cos(std::fma(w, double(s + 1), double(0.2f)))));
            }
        }
        // Between the block starts only a loose bound holds, as the recurrence drifts until the
        // next restart.
        for (int n = 0; n < len; ++n)
            ASSERT_NEAR(v[size_t(n)], std::cos(w * n + double(0.2f)), 1e-4) << n;
    }
}

TEST(Tone, ArgumentChecks)
{
    float v[2] = {7, 7}, ph = 1.0f;
    // Length, magnitude and frequency are wrong here too, so this fixes that null pointers are
    // reported first.
    EXPECT_EQ(zylsTone_32f(nullptr, 0, -1.0f, 0.7f, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsTone_32f(v, 2, 0.0f, 0.1f, &ph, 0), StatusBadToneMagn);
    EXPECT_EQ(zylsTone_16s(reinterpret_cast<int16_t*>(v), 2, 0, 0.1f, &ph, 0), StatusBadToneMagn);
    // The limit of 0.5 is exclusive for the real forms, while the complex form below accepts 0.5.
    EXPECT_EQ(zylsTone_32f(v, 2, 1.0f, 0.5f, &ph, 0), StatusBadToneFreq);
    EXPECT_EQ(zylsTone_32f(v, 2, 1.0f, -0.1f, &ph, 0), StatusBadToneFreq);
    EXPECT_EQ(zylsTone_32fc(reinterpret_cast<Zyl32fc*>(v), 1, 1.0f, 0.5f, &ph, 0), StatusOk);
    EXPECT_EQ(zylsTone_64fc(reinterpret_cast<Zyl64fc*>(v), 0, 1.0, 1.0, reinterpret_cast<double*>(&ph), 0), StatusBadToneFreq);
    ph = -0.1f;
    EXPECT_EQ(zylsTone_32f(v, 2, 1.0f, 0.1f, &ph, 0), StatusBadTonePhase);
    // 2 pi is about 6.283185, so this float lies just above the permitted range.
    ph = 6.2832f;
    EXPECT_EQ(zylsTone_32f(v, 2, 1.0f, 0.1f, &ph, 0), StatusBadTonePhase);
    // A refused call must leave the caller's phase as it was.
    EXPECT_EQ(ph, 6.2832f);
    ph = 1.0f;
    EXPECT_EQ(zylsTone_32f(nullptr, 2, 1.0f, 0.1f, &ph, 0), StatusNullPointer);
    EXPECT_EQ(zylsTone_32f(v, 0, 1.0f, 0.1f, &ph, 0), StatusBadSize);
    EXPECT_EQ(ph, 1.0f);
    v[0] = 7;
    EXPECT_EQ(zylsTone_32f(v, 1, NAN, 0.1f, &ph, 0), StatusOk); // NaN passes the ordered checks
}

// ---- triangle ------------------------------------------------------------------------------

long double triangleT(long double psi, long double asym)
{
    // The wave falls from 1 to -1 over t and rises back over u, and the two add up to 2 pi. With
    // asym 1 the trough sits at pi + 1. At asym -pi t is 0, but then no psi from 0 up takes the
    // branch that divides by it.
    const long double t = kPiL + asym, u = kPiL - asym;
    return psi < t ? 1 - 2 * psi / t : 2 * (psi - t) / u - 1;
}

// Returns the largest absolute deviation, not scaled by the magnitude, so the callers' limits are
// in output units.
template <class T, class R, class F>
double triangleError(F fn, int32_t len, R magn, R rFreq, R asym, R phi, bool cplx)
{
    std::vector<T> v(static_cast<size_t>(len));
    R ph = phi;
    EXPECT_EQ(fn(v.data(), len, magn, rFreq, asym, &ph), StatusOk);
    const long double w = (long double)double(rFreq) * 2 * kPiL;
    double worst = 0;
    for (int32_t n = 0; n < len; ++n) {
        // The sum is reduced once, from n directly, which puts psi in the range from 0 up to 2 pi
        // that triangleT needs.
        const long double psi = std::fmod((long double)double(phi) + n * w, 2 * kPiL);
        worst = std::max(worst, std::fabs(part(v[size_t(n)], 0) - double(magn * triangleT(psi, (long double)double(asym)))));
        if (cplx) {
            // Here pi is the phase of the imaginary part, not the constant. The shift puts it at
            // the middle of the rise when the real part is at its peak: with psi 0 and asym 0 it
            // is 1.5 pi, where the wave is 2 * 0.5 - 1 = 0. The asym / 2 term keeps this true for
            // uneven slopes.
            const long double pi = std::fmod(psi + 1.5L * kPiL + (long double)double(asym) / 2, 2 * kPiL);
            worst = std::max(worst, std::fabs(part(v[size_t(n)], 1) - double(magn * triangleT(pi, (long double)double(asym)))));
        }
    }
    return worst;
}

TEST(Triangle, SamplesFollowTheWave)
{
    for (double f : {0.003, 0.05, 0.109, 0.11, 0.1399, 0.14, 0.3, 0.49})
        for (double asym : {0.0, 1.0, -2.5})
            for (double phi : {0.0, 2.0, 5.5}) {
                EXPECT_LT((triangleError<float, float>(zylsTriangle_32f, 2000, 1.0f, float(f), float(asym), float(phi), false)), 1e-4);
                EXPECT_LT((triangleError<Zyl32fc, float>(zylsTriangle_32fc, 2000, 1.0f, float(f), float(asym), float(phi), true)), 1e-4);
                EXPECT_LT((triangleError<double, double>(zylsTriangle_64f, 2000, 2.0, f, asym, phi, false)), 1e-9);
                EXPECT_LT((triangleError<Zyl64fc, double>(zylsTriangle_64fc, 2000, 2.0, f, asym, phi, true)), 1e-9);
                // The limit of 0.6 is half a unit for rounding plus 0.1 for the error of the wave
                // itself.
                EXPECT_LE((triangleError<int16_t, float>([](int16_t* d, int32_t n, float m, float r, float a, float* p) {
                              return zylsTriangle_16s(d, n, int16_t(m), r, a, p);
                          }, 2000, 1000.0f, float(f), float(asym), float(phi), false)), 0.6);
                EXPECT_LE((triangleError<Zyl16sc, float>([](Zyl16sc* d, int32_t n, float m, float r, float a, float* p) {
                              return zylsTriangle_16sc(d, n, int16_t(m), r, a, p);
                          }, 2000, 1000.0f, float(f), float(asym), float(phi), true)), 0.6);
            }
}

TEST(Triangle, WorkedCases)
{
    float v[9], ph = 0.0f;
    // The step is pi/4 and both slopes last pi, so each sample moves by 0.5. Eight samples make
    // one period and bring the phase back to exactly 0.
    ASSERT_EQ(zylsTriangle_32f(v, 8, 1.0f, 0.125f, 0.0f, &ph), StatusOk);
    const float want[8] = {1, 0.5f, 0, -0.5f, -1, -0.5f, 0, 0.5f};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(v[i], want[i], 1e-6) << i;
    EXPECT_EQ(ph, 0.0f);
    // Starting at the trough, on the rising side.
    double d[2], p = kTwoPi / 2 + 1.0;
    // With asym 1 the fall lasts pi + 1, which is the starting phase; the sample must be the
    // trough itself.
    ASSERT_EQ(zylsTriangle_64f(d, 2, 3.0, 0.01, 1.0, &p), StatusOk);
    EXPECT_DOUBLE_EQ(d[0], -3.0);
    // The imaginary part lags by a quarter period.
    Zyl32fc c[1];
    ph = 0.0f;
    ASSERT_EQ(zylsTriangle_32fc(c, 1, 1.0f, 0.1f, 0.0f, &ph), StatusOk);
    EXPECT_FLOAT_EQ(c[0].re, 1.0f);
    EXPECT_NEAR(c[0].im, 0.0f, 1e-7);
    // +-0.5 rounds away from zero.
    int16_t s[8];
    ph = 0.0f;
    // At magnitude 1 the samples of the first case are the integers' inputs, so s[1] comes from
    // 0.5 and s[3] from -0.5.
    ASSERT_EQ(zylsTriangle_16s(s, 8, 1, 0.125f, 0.0f, &ph), StatusOk);
    EXPECT_EQ(s[1], 1);
    EXPECT_EQ(s[3], -1);
}

TEST(Triangle, ArgumentChecks)
{
    float v[2], ph = 1.0f;
    // Every argument is bad here, and the null pointers take precedence.
    EXPECT_EQ(zylsTriangle_32f(nullptr, 0, 0, 2, 9, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsTriangle_32f(v, 2, 0, 0.1f, 0, &ph), StatusBadTriangleMagn);
    EXPECT_EQ(zylsTriangle_32f(v, 2, 1, 0.5f, 0, &ph), StatusBadTriangleFreq);
    // Unlike the complex tone, the complex triangle also excludes 0.5.
    EXPECT_EQ(zylsTriangle_32fc(reinterpret_cast<Zyl32fc*>(v), 1, 1, 0.5f, 0, &ph), StatusBadTriangleFreq);
    EXPECT_EQ(zylsTriangle_32f(v, 2, 1, 0.1f, 3.1416f, &ph), StatusBadTriangleAsym);
    // The float nearest -pi lies below -pi.
    EXPECT_EQ(zylsTriangle_32f(v, 2, 1, 0.1f, -3.14159265f, &ph), StatusBadTriangleAsym);
    double dv[4], dp = 1.0;
    // In double, -pi itself is accepted, so the lower limit is inclusive.
    EXPECT_EQ(zylsTriangle_64f(dv, 4, 1, 0.1, -kTwoPi / 2, &dp), StatusOk);
    ph = 7.0f;
    EXPECT_EQ(zylsTriangle_32f(v, 2, 1, 0.1f, 0, &ph), StatusBadTrianglePhase);
    ph = 1.0f;
    EXPECT_EQ(zylsTriangle_32f(nullptr, 2, 1, 0.1f, 0, &ph), StatusNullPointer);
    EXPECT_EQ(zylsTriangle_32f(v, 0, 1, 0.1f, 0, &ph), StatusBadSize);
    EXPECT_EQ(ph, 1.0f);
}

// ---- Jaehne ----------------------------------------------------------------------------------

TEST(Jaehne, Values)
{
    for (int len : {2, 5, 255, 256, 257, 1000}) {
        std::vector<float> f(static_cast<size_t>(len));
        std::vector<double> d(static_cast<size_t>(len));
        ASSERT_EQ(zylsVectorJaehne_32f(f.data(), len, 2.0f), StatusOk);
        ASSERT_EQ(zylsVectorJaehne_64f(d.data(), len, 2.0), StatusOk);
        // The float and the 8- and 16-bit forms are compared at an argument rounded in float. At
        // length 1000 it reaches about 1568, where neighbouring floats are 1.2e-4 apart, far more
        // than the 2e-6 allowed, so an exact argument would not do as a reference.
        const float c = float(1.5707963267948966 / len);
        for (int n = 0; n < len; ++n) {
            // Squaring comes first and is exact: 999 squared is 998001, below 2^24. Another order
            // of the products could round differently.
            const float arg = (float(n) * float(n)) * c;
            ASSERT_NEAR(f[size_t(n)], 2.0 * std::sin(double(arg)), 2e-6) << n;
            // The product runs from left to right in long double, with no rounding to float as
            // above.
            ASSERT_NEAR(d[size_t(n)], double(2.0L * std::sin(kPiL * n * n / (2.0L * len))), 1e-12) << n;
        }
        std::vector<int16_t> s(static_cast<size_t>(len));
        std::vector<int32_t> i32(static_cast<size_t>(len));
        std::vector<uint16_t> u(static_cast<size_t>(len));
        std::vector<uint8_t> b(static_cast<size_t>(len));
        ASSERT_EQ(zylsVectorJaehne_16s(s.data(), len, 30000), StatusOk);
        ASSERT_EQ(zylsVectorJaehne_32s(i32.data(), len, 2000000000), StatusOk);
        ASSERT_EQ(zylsVectorJaehne_16u(u.data(), len, 30000), StatusOk);
        ASSERT_EQ(zylsVectorJaehne_8u(b.data(), len, 200), StatusOk);
        for (int n = 0; n < len; ++n) {
            const double sf = std::sin(double((float(n) * float(n)) * c));
            ASSERT_NEAR(s[size_t(n)], 30000 * sf, 1.01);
            // The unsigned forms are lifted by the magnitude and span 0 to twice its value: 60000
            // still fits 16 bits, but 200 gives up to 400, hence the cap at 255 below.
            ASSERT_NEAR(u[size_t(n)], 30000 * (1 + sf), 1.01);
            ASSERT_NEAR(b[size_t(n)], std::min(255.0, 200 * (1 + sf)), 1.01);
            // The 32-bit form is held to one unit in 2e9, so its reference is the long double
            // sine.
            ASSERT_NEAR(double(i32[size_t(n)]), 2e9 * double(std::sin(kPiL * n * n / (2.0L * len))), 1.01);
        }
    }
    float f[4];
    // At length 4 the arguments are pi/8 times n squared: 0, pi/8, pi/2 and 9 pi/8.
    ASSERT_EQ(zylsVectorJaehne_32f(f, 4, 1.0f), StatusOk);
    EXPECT_EQ(f[0], 0.0f);
    EXPECT_NEAR(f[1], std::sin(kPiL / 8), 1e-7);
    EXPECT_NEAR(f[2], 1.0, 1e-7);
    EXPECT_NEAR(f[3], std::sin(9 * kPiL / 8), 1e-7);
    uint16_t one;
    // Length 1 has only the sample at argument 0: the unsigned form gives its offset 100, the
    // signed one 0.
    ASSERT_EQ(zylsVectorJaehne_16u(&one, 1, 100), StatusOk);
    EXPECT_EQ(one, 100);
    // Starts nonzero so that a call that writes nothing is noticed.
    int16_t zero = 5;
    ASSERT_EQ(zylsVectorJaehne_16s(&zero, 1, 100), StatusOk);
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(zylsVectorJaehne_32f(f, 4, -1.0f), StatusBadJaehneArg);
    EXPECT_EQ(zylsVectorJaehne_32s(nullptr, 4, -1), StatusNullPointer);
    EXPECT_EQ(zylsVectorJaehne_8u(&one == nullptr ? nullptr : reinterpret_cast<uint8_t*>(&one), 0, 1), StatusBadSize);
}

// ---- slope -----------------------------------------------------------------------------------

template <class T, class F>
void checkRamp(StatusCode (*fn)(T*, int32_t, F, F), F offset, F slope, int len, double tol)
{
    // The shift moves the start by up to three elements to vary the alignment; the eight spare
    // elements leave room for it.
    for (size_t shift : {0, 1, 2, 3}) {
        std::vector<T> buf(static_cast<size_t>(len) + 8);
        T* d = buf.data() + shift;
        ASSERT_EQ(fn(d, len, offset, slope), StatusOk);
        // For floating types min() would be the smallest positive value, so lowest() is used.
        const double lo = double(std::numeric_limits<T>::lowest()), hi = double(std::numeric_limits<T>::max());
        for (int i = 0; i < len; ++i) {
            // Multiplied rather than accumulated, and clamped for integer types only.
            double want = double(offset) + double(slope) * i;
            if (std::is_integral_v<T>)
                want = std::min(hi, std::max(lo, want));
            ASSERT_NEAR(double(d[i]), want, tol) << "i " << i << " shift " << shift;
        }
    }
}

TEST(Slope, RampsAndSaturation)
{
    for (int len : {1, 3, 15, 16, 17, 40, 1000}) {
        checkRamp<float, float>(zylsVectorSlope_32f, -3.5f, 0.25f, len, 1e-4);
        checkRamp<double, double>(zylsVectorSlope_64f, 1e3, -0.7, len, 1e-9);
        // Reaches 32767 from element 103 on, so only the length 1000 saturates.
        checkRamp<int16_t, float>(zylsVectorSlope_16s, 32000.0f, 7.5f, len, 0.51);
        checkRamp<int16_t, float>(zylsVectorSlope_16s, -200.0f, -40.0f, len, 0.51);
        // The first two values, -100 and -10, clamp to 0; from element 730 on the ramp stays at
        // 65535.
        checkRamp<uint16_t, float>(zylsVectorSlope_16u, -100.0f, 90.0f, len, 0.51);
        // Starts above the range, leaves 255 after element 30 and is down at 0 from element 200
        // on.
        checkRamp<uint8_t, float>(zylsVectorSlope_8u, 300.0f, -1.5f, len, 0.51);
        checkRamp<int32_t, double>(zylsVectorSlope_32s, 2147483000.0, 13.25, len, 0.51);
        checkRamp<uint32_t, double>(zylsVectorSlope_32u, -5000.0, 1e7, len, 0.51);
    }
}

TEST(Slope, WorkedCases)
{
    int16_t s[20];
    // With slope 0 every element is the rounded offset: halves go away from zero, 0.49 drops to 0
    // and 40000 saturates.
    for (auto c : {std::pair<float, int16_t>{0.5f, 1}, {-0.5f, -1}, {40000.0f, 32767}, {0.49f, 0}}) {
        ASSERT_EQ(zylsVectorSlope_16s(s, 20, c.first, 0.0f), StatusOk);
        for (int16_t x : s)
            EXPECT_EQ(x, c.second) << c.first;
    }
    // Element 7 is 32700 and element 8 would be 32800, past the limit.
    ASSERT_EQ(zylsVectorSlope_16s(s, 20, 32000.0f, 100.0f), StatusOk);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s[i], 32000 + 100 * i);
    for (int i = 8; i < 20; ++i)
        EXPECT_EQ(s[i], 32767);
    std::vector<uint8_t> b(300);
    // Element 10 is exactly 0 and element 265 exactly 255, so both ends are reached by the ramp
    // before clamping matters.
    ASSERT_EQ(zylsVectorSlope_8u(b.data(), 300, -10.0f, 1.0f), StatusOk);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(b[size_t(i)], 0);
    for (int i = 11; i < 266; ++i)
        EXPECT_EQ(b[size_t(i)], i - 10);
    for (int i = 266; i < 300; ++i)
        EXPECT_EQ(b[size_t(i)], 255);
    float f[40], g[41];
    ASSERT_EQ(zylsVectorSlope_32f(f, 40, 0.1f, 0.3f), StatusOk);
    // The same ramp one float further on: the values may differ slightly with the position, but
    // not beyond the tolerance.
    ASSERT_EQ(zylsVectorSlope_32f(g + 1, 40, 0.1f, 0.3f), StatusOk);
    for (int i = 0; i < 40; ++i)
        EXPECT_NEAR(f[i], g[i + 1], 1e-5);
    EXPECT_EQ(zylsVectorSlope_32u(nullptr, 0, 0, 0), StatusNullPointer);
    EXPECT_EQ(zylsVectorSlope_64f(reinterpret_cast<double*>(f), 0, 0, 0), StatusBadSize);
}

// The boundaries of the 32-bit forms in double: with slope 100 element
// 21474836 (2147483600) is inside the range and comes from the ramp, the
// next one saturates.
TEST(Slope, LargeIndexBoundaries)
{
    // Leaves three elements past the last one in range. Each of the two vectors takes about 86 MB.
    const int32_t len = 21474840;
    std::vector<int32_t> v(static_cast<size_t>(len));
    ASSERT_EQ(zylsVectorSlope_32s(v.data(), len, 0.0, 100.0), StatusOk);
    EXPECT_NEAR(double(v[21474836]), 2147483600.0, 1.0);
    EXPECT_EQ(v[21474837], INT32_MAX);
    EXPECT_NEAR(double(v[21474830]), 2147483000.0, 1.0);
    std::vector<uint32_t> u(static_cast<size_t>(len));
    // The falling ramp meets its limit at the same index: 4294967295 - 200 * 21474836 is 95, and
    // the next value, -105, clamps to 0.
    ASSERT_EQ(zylsVectorSlope_32u(u.data(), len, 4294967295.0, -200.0), StatusOk);
    EXPECT_NEAR(double(u[21474836]), 95.0, 1.0);
    EXPECT_EQ(u[21474837], 0u);
    EXPECT_EQ(u[len - 1], 0u);
}

} // namespace
