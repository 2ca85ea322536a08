// Bartlett, Hann, Hamming, Blackman and Kaiser windows: every type and form
// against the window formula in long double (Kaiser against a series I0),
// the argument checks, and the exact rules at the ends and the centre.
#include "zylsignal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The L suffix keeps the digits that a double literal would drop, so the reference angle is not
// rounded before cosl sees it.
constexpr long double kPiL = 3.141592653589793238462643383279502884L;

using Formula = std::function<long double(int32_t k, int32_t n)>;

// The triangle is 2m/(n-1), with m the distance from k to the nearer end. For n = 5 the weights
// are 0, 0.5, 1, 0.5, 0. For n = 4 they are 0, 2/3, 2/3, 0, so an even length does not reach 1. n
// must be at least 2, since n - 1 is the divisor.
long double bartlettL(int32_t k, int32_t n)
{
    const int32_t m = k <= (n - 1) / 2 ? k : n - 1 - k;
    return 2.0L * m / (n - 1);
}
// Raised-cosine family a - b·cos(2πk/(n-1)): the ends weigh a - b and the centre of an odd length
// weighs a + b. The pair 0.5, 0.5 gives ends of 0, and 0.54, 0.46 gives ends of 0.08; both give a
// centre of 1.
Formula cosineL(long double a, long double b)
{
    // The capture is by value because the returned formula outlives the parameters a and b.
    return [=](int32_t k, int32_t n) { return a - b * cosl(2.0L * kPiL * k / (n - 1)); };
}
// With alpha = -0.16 the coefficients come out as 0.42, 0.5 and 0.08. For any alpha the end weight
// is (alpha+1)/2 - 1/2 - alpha/2 = 0, and the centre of an odd length is (alpha+1)/2 + 1/2 -
// alpha/2 = 1.
Formula blackmanL(long double alpha)
{
    return [=](int32_t k, int32_t n) {
        const long double t = 2.0L * kPiL * k / (n - 1);
        return (alpha + 1) / 2 - 0.5L * cosl(t) - alpha / 2 * cosl(2 * t);
    };
}
// Sums the power series of I0, whose k-th term is (x²/4)^k / (k!)². Each term comes from the one
// before by multiplying with q/k², so no factorial is formed. For x = 2, q is 1 and the sum runs 1
// + 1 + 0.25 + 0.0278 + ..., about 2.2796. No term is negative, so nothing cancels.
long double besselI0L(long double x)
{
    long double sum = 1, term = 1;
    const long double q = x * x / 4;
    // Terms grow while k is below |x|/2 and shrink after that. The largest argument used by these
    // tests is about 300, so the peak lies near k = 150, far below the cap of 2000.
    for (int k = 1; k < 2000; ++k) {
        term *= q / ((long double)k * k);
        sum += term;
        // The test is relative to the sum, so it cannot fire while the terms still grow. For x = 0
        // the first term is 0 and the loop ends at once with I0 = 1.
        if (term < sum * 1e-22L)
            break;
    }
    return sum;
}
// The weight is I0(|alpha|·sqrt(k(n-1-k))) / I0(|alpha|(n-1)/2). alpha is not normalised by the
// length, so the same alpha gives a narrower window as n grows. At the centre of an odd length
// both arguments agree and the weight is 1; at the ends the numerator is I0(0) = 1. For n = 5 and
// alpha = 1 the weights are about 0.439, 0.835, 1, 0.835, 0.439.
Formula kaiserL(long double alpha)
{
    return [=](int32_t k, int32_t n) {
        const long double a = fabsl(alpha);
        return besselI0L(a * sqrtl((long double)k * (n - 1 - k))) / besselI0L(a * (n - 1) / 2);
    };
}

// The six element types: input, and the weight read back from the output.
template <class E> E makeElem(int32_t k);
// Samples alternate in sign and size, so a weight applied to a neighbouring element shows up as a
// large error. The primary template has no body, so an element type without a specialisation here
// fails to link.
template <> int16_t makeElem<int16_t>(int32_t k) { return int16_t(k % 2 ? 16000 : -15000); }
// The imaginary part sits at full scale, so a weight above 1 drives it into saturation while the
// real part, at no more than 16000, has room left.
template <> Zyl16sc makeElem<Zyl16sc>(int32_t k) { return Zyl16sc{int16_t(k % 2 ? 16000 : -15000), 32767}; }
// Both values are exact in binary and neither is 0, which matters because windowError divides by
// the input.
template <> float makeElem<float>(int32_t k) { return k % 2 ? 1.5f : -0.75f; }
template <> Zyl32fc makeElem<Zyl32fc>(int32_t k) { return Zyl32fc{k % 2 ? 1.5f : -0.75f, 2.0f}; }
template <> double makeElem<double>(int32_t k) { return k % 2 ? 1.5 : -0.75; }
template <> Zyl64fc makeElem<Zyl64fc>(int32_t k) { return Zyl64fc{k % 2 ? 1.5 : -0.75, 2.0}; }

// Spreads an element into one or two long doubles, so that real and complex types share the
// comparison loops. p must have room for two values; np receives how many were written.
template <class E> void parts(const E& e, long double* p, int* np)
{
    // This has to be if constexpr: the branch not taken is discarded, otherwise e.re would not
    // compile for a plain number.
    if constexpr (std::is_arithmetic_v<E>) {
        p[0] = e;
        *np = 1;
    } else {
        p[0] = e.re;
        p[1] = e.im;
        *np = 2;
    }
}

// Largest error of the output against weight·input: absolute for 16-bit
// (in units of the integer), relative to the input for floating types.
template <class E>
long double windowError(const std::vector<E>& in, const std::vector<E>& out, const Formula& w)
{
    // The length is taken from the input alone, so out must hold at least as many elements.
    const int32_t n = int32_t(in.size());
    long double worst = 0;
    for (int32_t k = 0; k < n; ++k) {
        long double a[2], b[2];
        int na, nb;
        parts(in[k], a, &na);
        parts(out[k], b, &nb);
        const long double wk = w(k, n);
        for (int j = 0; j < na; ++j) {
            long double ref = wk * a[j];
            // A weight above 1 can carry the exact product past the 16-bit range, so the reference
            // is clamped the way a saturating result would be. For example 1.289 · 32767 is about
            // 42200, and the expected output is 32767.
            if (std::is_same_v<E, int16_t> || std::is_same_v<E, Zyl16sc>)
                ref = std::min(32767.0L, std::max(-32768.0L, ref));
            // Floating-point error is divided by the input and not by the weighted value, because
            // the weight itself is 0 at the ends of several windows.
            const long double err = std::is_same_v<E, int16_t> || std::is_same_v<E, Zyl16sc>
                                        ? fabsl(b[j] - ref)
                                        : fabsl(b[j] - ref) / fabsl(a[j]);
            worst = std::max(worst, err);
        }
    }
    return worst;
}

// One signature for every window: functions with an extra alpha are wrapped in lambdas that
// capture it, so checkWindow sees only pointers and a length.
template <class E> using TwoPtr = std::function<StatusCode(const E*, E*, int32_t)>;
template <class E> using InPlace = std::function<StatusCode(E*, int32_t)>;

// Runs both forms on each length; checks the error bound and that the
// in-place result, and the two-pointer call with equal pointers, equal the
// two-pointer result bit for bit.
// Error bound base + lin·n + quad·n²: running sums and recurrences gather
// rounding errors along the vector.
struct Tol {
    // lin and quad default to 0, so Tol{1.0} is a fixed bound that does not grow with the length.
    double base, lin = 0, quad = 0;
};
// These are about 2^-24 and 2^-53, the largest relative error of one rounding to nearest in single
// and double precision.
constexpr double kEps32 = 5.96e-8, kEps64 = 1.11e-16;
// At n = 1000 kTol32 allows 2e-7 + 1000 · 5.96e-8, about 6e-5. At n = 12345 kTol64 allows about
// 1.06e-9, nearly all of it from the quadratic part. The 16-bit bound is one integer unit at any
// length.
const Tol kTol16{1.0}, kTol32{2e-7, kEps32}, kTol64{1e-12, 0, kEps64 / 16};

// formsDiffer: the two-pointer and in-place forms may differ (a weighed
// centre, or a pair the two-pointer form computes in double).
template <class E>
void checkWindow(const std::string& name, TwoPtr<E> two, InPlace<E> inplace, const Formula& w, Tol tolerance,
                 const std::vector<int32_t>& lengths, bool formsDiffer = false)
{
    // The ASSERT macros below return from checkWindow only, so after a fatal failure the remaining
    // lengths are skipped but the calling test goes on with its next type.
    for (int32_t n : lengths) {
        SCOPED_TRACE(name + " n=" + std::to_string(n));
        // Two extra elements leave one guard before and one after the n that are processed.
        std::vector<E> in(size_t(n) + 2), out(size_t(n) + 2), ip;
        for (int32_t k = 0; k < n + 2; ++k)
            in[k] = makeElem<E>(k);
        // A guard element beyond each end: nothing is written outside.
        std::memset(out.data(), 0x5A, out.size() * sizeof(E));
        // The call starts one element into both vectors, so the processed range is in[1] to in[n]
        // and the guards are out[0] and out[n + 1].
        ASSERT_EQ(two(in.data() + 1, out.data() + 1, n), StatusOk);
        // The expected guard is built from the same byte pattern and compared as bytes, which
        // works for the complex structs without an equality operator.
        std::vector<E> guard(1);
        std::memset(guard.data(), 0x5A, sizeof(E));
        EXPECT_EQ(std::memcmp(&out[0], guard.data(), sizeof(E)), 0);
        EXPECT_EQ(std::memcmp(&out[n + 1], guard.data(), sizeof(E)), 0);
        // From here on the guards are cut off, so index k in src and dst is the k the formula
        // expects.
        std::vector<E> src(in.begin() + 1, in.end() - 1), dst(out.begin() + 1, out.end() - 1);
        const double bound = tolerance.base + tolerance.lin * n + tolerance.quad * double(n) * n;
        EXPECT_LE(double(windowError(src, dst, w)), bound);
        ip = src;
        ASSERT_EQ(inplace(ip.data(), n), StatusOk);
        // Equal source and destination pointers must give the in-place result even when
        // formsDiffer is set; that flag relaxes only the comparison with the separate-buffer
        // result.
        std::vector<E> same = src;
        ASSERT_EQ(two(same.data(), same.data(), n), StatusOk);
        EXPECT_EQ(std::memcmp(same.data(), ip.data(), sizeof(E) * size_t(n)), 0);
        if (!formsDiffer) {
            EXPECT_EQ(std::memcmp(dst.data(), ip.data(), sizeof(E) * size_t(n)), 0);
        }
        // For odd n the index n / 2 is the centre, for example 2 when n = 5. An even length has no
        // such element.
        if (n % 2 == 1 && !formsDiffer) { // the in-place centre is the source's, bit for bit
            EXPECT_EQ(std::memcmp(&ip[n / 2], &src[n / 2], sizeof(E)), 0);
        }
    }
}

// The list starts at 3, the shortest length Bartlett, Hann and Hamming accept. It then takes each
// length up to 9 and both parities around 16, 64 and 1000, and ends with one long vector where
// accumulated rounding shows most.
const std::vector<int32_t> kLengths = {3, 4, 5, 6, 7, 8, 9, 16, 17, 31, 64, 65, 1000, 1001, 12345};
// The same lengths without 12345.
const std::vector<int32_t> kLengths16 = {3, 4, 5, 6, 7, 8, 9, 16, 17, 31, 64, 65, 1000, 1001};

// The parameters are generic, so their types are settled only when the lambda is turned into a
// TwoPtr or InPlace for one element type. That lets one macro wrap all six functions of a window.
#define WIN2(f) [](const auto* s, auto* d, int32_t n) { return f(s, d, n); }
#define WINI(f) [](auto* p, int32_t n) { return f(p, n); }

TEST(Window, BartlettAllTypes)
{
    // The element type must be spelled out, because it cannot be deduced from a lambda that still
    // has to be converted to std::function.
    checkWindow<int16_t>("16s", WIN2(zylsWinBartlett_16s), WINI(zylsWinBartlett_16s_I), bartlettL, kTol16, kLengths16);
    checkWindow<Zyl16sc>("16sc", WIN2(zylsWinBartlett_16sc), WINI(zylsWinBartlett_16sc_I), bartlettL, kTol16, kLengths16);
    checkWindow<float>("32f", WIN2(zylsWinBartlett_32f), WINI(zylsWinBartlett_32f_I), bartlettL, kTol32, kLengths);
    checkWindow<Zyl32fc>("32fc", WIN2(zylsWinBartlett_32fc), WINI(zylsWinBartlett_32fc_I), bartlettL, kTol32, kLengths);
    checkWindow<double>("64f", WIN2(zylsWinBartlett_64f), WINI(zylsWinBartlett_64f_I), bartlettL, kTol64, kLengths);
    // The complex double step is the single-precision 2/(n-1).
    checkWindow<Zyl64fc>("64fc", WIN2(zylsWinBartlett_64fc), WINI(zylsWinBartlett_64fc_I), bartlettL, kTol32, kLengths);
}

TEST(Window, HannHammingAllTypes)
{
    for (int ham = 0; ham < 2; ++ham) {
        // Only the two coefficients separate Hamming from Hann; the branches below exist because
        // the functions under test have different names.
        const Formula w = ham ? cosineL(0.54L, 0.46L) : cosineL(0.5L, 0.5L);
        if (ham) {
            // The 16-bit Hamming ends truncate (at most one unit off the rounded value).
            checkWindow<int16_t>("Hamming16s", WIN2(zylsWinHamming_16s), WINI(zylsWinHamming_16s_I), w, kTol16, kLengths16);
            // The imaginary input 32767 at an end gives 32767 · 0.08 = 2621.36. Truncation leaves
            // 2621, an error of 0.36, which is inside the bound of one unit.
            checkWindow<Zyl16sc>("Hamming16sc", WIN2(zylsWinHamming_16sc), WINI(zylsWinHamming_16sc_I), w, kTol16, kLengths16);
            checkWindow<float>("Hamming32f", WIN2(zylsWinHamming_32f), WINI(zylsWinHamming_32f_I), w, kTol32, kLengths);
            checkWindow<Zyl32fc>("Hamming32fc", WIN2(zylsWinHamming_32fc), WINI(zylsWinHamming_32fc_I), w, kTol32, kLengths);
            checkWindow<double>("Hamming64f", WIN2(zylsWinHamming_64f), WINI(zylsWinHamming_64f_I), w, kTol64, kLengths);
            checkWindow<Zyl64fc>("Hamming64fc", WIN2(zylsWinHamming_64fc), WINI(zylsWinHamming_64fc_I), w, kTol64, kLengths);
        } else {
            checkWindow<int16_t>("Hann16s", WIN2(zylsWinHann_16s), WINI(zylsWinHann_16s_I), w, kTol16, kLengths16);
            checkWindow<Zyl16sc>("Hann16sc", WIN2(zylsWinHann_16sc), WINI(zylsWinHann_16sc_I), w, kTol16, kLengths16);
            checkWindow<float>("Hann32f", WIN2(zylsWinHann_32f), WINI(zylsWinHann_32f_I), w, kTol32, kLengths);
            checkWindow<Zyl32fc>("Hann32fc", WIN2(zylsWinHann_32fc), WINI(zylsWinHann_32fc_I), w, kTol32, kLengths);
            checkWindow<double>("Hann64f", WIN2(zylsWinHann_64f), WINI(zylsWinHann_64f_I), w, kTol64, kLengths);
            checkWindow<Zyl64fc>("Hann64fc", WIN2(zylsWinHann_64fc), WINI(zylsWinHann_64fc_I), w, kTol64, kLengths);
        }
    }
}

TEST(Window, BlackmanAllTypes)
{
    // alpha = 0 removes the second cosine and leaves the Hann shape. alpha = 0.7 lifts the weight
    // to about 1.289 where cos(t) is near -0.357, so the full-scale 16-bit parts have to saturate.
    for (double alpha : {-0.16, -0.25, 0.0, 0.7}) {
        const float af = float(alpha);
        // -0.16 and 0.7 are not exact in single precision, so functions that take a float alpha
        // are compared with the formula at the rounded value and the double functions at the
        // double one.
        const Formula wf = blackmanL(af), wd = blackmanL(alpha);
        checkWindow<int16_t>("16s", [&](const int16_t* s, int16_t* d, int32_t n) { return zylsWinBlackman_16s(s, d, n, af); },
                             [&](int16_t* p, int32_t n) { return zylsWinBlackman_16s_I(p, n, af); }, wf, kTol16, kLengths16);
        checkWindow<Zyl16sc>("16sc", [&](const Zyl16sc* s, Zyl16sc* d, int32_t n) { return zylsWinBlackman_16sc(s, d, n, af); },
                             [&](Zyl16sc* p, int32_t n) { return zylsWinBlackman_16sc_I(p, n, af); }, wf, kTol16, kLengths16);
        // The single-precision types get twice the usual base tolerance, and their two forms are
        // not required to agree bit for bit.
        checkWindow<float>("32f", [&](const float* s, float* d, int32_t n) { return zylsWinBlackman_32f(s, d, n, af); },
                           [&](float* p, int32_t n) { return zylsWinBlackman_32f_I(p, n, af); }, wf, Tol{4e-7, kEps32}, kLengths, true);
        checkWindow<Zyl32fc>("32fc", [&](const Zyl32fc* s, Zyl32fc* d, int32_t n) { return zylsWinBlackman_32fc(s, d, n, af); },
                             [&](Zyl32fc* p, int32_t n) { return zylsWinBlackman_32fc_I(p, n, af); }, wf, Tol{4e-7, kEps32}, kLengths, true);
        // The double types go back to the common tolerance and must again give the same bits from
        // both forms.
        checkWindow<double>("64f", [&](const double* s, double* d, int32_t n) { return zylsWinBlackman_64f(s, d, n, alpha); },
                            [&](double* p, int32_t n) { return zylsWinBlackman_64f_I(p, n, alpha); }, wd, kTol64, kLengths);
        checkWindow<Zyl64fc>("64fc", [&](const Zyl64fc* s, Zyl64fc* d, int32_t n) { return zylsWinBlackman_64fc(s, d, n, alpha); },
                             [&](Zyl64fc* p, int32_t n) { return zylsWinBlackman_64fc_I(p, n, alpha); }, wd, kTol64, kLengths);
    }
}

// Std and Opt of one type and form against Blackman of the same type and
// form: Std at -0.16 bit for bit; Opt at -(0.5/cos(pi/(n-1)))^2, bit for bit
// where alpha is single precision (one rounding hides the cosine's last bit),
// within a few units of the last place for the double types.
template <class E, class A>
void checkStdOpt(const char* name, StatusCode (*blk)(const E*, E*, int32_t, A), StatusCode (*blkI)(E*, int32_t, A),
                 StatusCode (*std2)(const E*, E*, int32_t), StatusCode (*stdI)(E*, int32_t),
                 StatusCode (*opt2)(const E*, E*, int32_t), StatusCode (*optI)(E*, int32_t))
{
    // 4 is the shortest length Opt accepts. At n = 3 the cosine in q would be that of π/2, which
    // leaves nothing usable to divide by.
    for (int32_t n : {4, 5, 9, 64, 1001}) {
        SCOPED_TRACE(std::string(name) + " n=" + std::to_string(n));
        std::vector<E> src(n);
        // k * 7 / 3 runs 0, 2, 4, 7, 9, 11, 14, so the parity, and with it the sign of the sample,
        // changes in runs of three instead of at each element.
        for (int32_t k = 0; k < n; ++k)
            src[k] = makeElem<E>(k * 7 / 3);
        const double q = 0.5 / std::cos(3.141592653589793 / (n - 1));
        // The value is formed in double and then rounded once to A. For n = 4 the cosine is 0.5,
        // so q = 1 and alpha = -1; for n = 5 alpha is -0.5.
        const A opt = A(-(q * q));
        for (int variant = 0; variant < 2; ++variant) {
            const A alpha = variant == 0 ? A(-0.16) : opt;
            // The in-place buffers start as copies of src, since each call overwrites its input.
            std::vector<E> want(n), got(n), wantI = src, gotI = src;
            ASSERT_EQ(blk(src.data(), want.data(), n, alpha), StatusOk);
            ASSERT_EQ(blkI(wantI.data(), n, alpha), StatusOk);
            ASSERT_EQ((variant == 0 ? std2 : opt2)(src.data(), got.data(), n), StatusOk);
            ASSERT_EQ((variant == 0 ? stdI : optI)(gotI.data(), n), StatusOk);
            // Std is compared exactly for every type, Opt only where alpha is a float. The loop
            // below is therefore reached just for Opt on the double types.
            if (variant == 0 || std::is_same_v<A, float>) {
                EXPECT_EQ(std::memcmp(want.data(), got.data(), sizeof(E) * size_t(n)), 0) << "variant " << variant;
                EXPECT_EQ(std::memcmp(wantI.data(), gotI.data(), sizeof(E) * size_t(n)), 0) << "variant " << variant;
                continue;
            }
            for (int32_t k = 0; k < n; ++k) {
                long double a[2], b[2], c[2], d[2];
                // One count serves all four calls, because the four elements have the same type.
                int np;
                parts(want[k], a, &np);
                parts(got[k], b, &np);
                parts(wantI[k], c, &np);
                parts(gotI[k], d, &np);
                for (int j = 0; j < np; ++j) {
                    // The 1 + |value| factor makes the bound absolute near 0 and relative for
                    // large values, so weights that vanish do not demand an impossible match.
                    EXPECT_NEAR(double(b[j]), double(a[j]), 1e-14 * (1 + fabsl(a[j]))) << k;
                    EXPECT_NEAR(double(d[j]), double(c[j]), 1e-14 * (1 + fabsl(c[j]))) << k;
                }
            }
        }
    }
}

// Std is Blackman at -0.16 bit for bit; Opt is Blackman at -(0.5/cos(pi/(n-1)))^2.
TEST(Window, BlackmanStdAndOpt)
{
    // The second template argument is the type of alpha: float for the 16-bit and single-precision
    // functions, double for the double ones.
    checkStdOpt<int16_t, float>("16s", zylsWinBlackman_16s, zylsWinBlackman_16s_I, zylsWinBlackmanStd_16s,
                                zylsWinBlackmanStd_16s_I, zylsWinBlackmanOpt_16s, zylsWinBlackmanOpt_16s_I);
    checkStdOpt<Zyl16sc, float>("16sc", zylsWinBlackman_16sc, zylsWinBlackman_16sc_I, zylsWinBlackmanStd_16sc,
                                zylsWinBlackmanStd_16sc_I, zylsWinBlackmanOpt_16sc, zylsWinBlackmanOpt_16sc_I);
    checkStdOpt<float, float>("32f", zylsWinBlackman_32f, zylsWinBlackman_32f_I, zylsWinBlackmanStd_32f,
                              zylsWinBlackmanStd_32f_I, zylsWinBlackmanOpt_32f, zylsWinBlackmanOpt_32f_I);
    checkStdOpt<Zyl32fc, float>("32fc", zylsWinBlackman_32fc, zylsWinBlackman_32fc_I, zylsWinBlackmanStd_32fc,
                                zylsWinBlackmanStd_32fc_I, zylsWinBlackmanOpt_32fc, zylsWinBlackmanOpt_32fc_I);
    checkStdOpt<double, double>("64f", zylsWinBlackman_64f, zylsWinBlackman_64f_I, zylsWinBlackmanStd_64f,
                                zylsWinBlackmanStd_64f_I, zylsWinBlackmanOpt_64f, zylsWinBlackmanOpt_64f_I);
    checkStdOpt<Zyl64fc, double>("64fc", zylsWinBlackman_64fc, zylsWinBlackman_64fc_I, zylsWinBlackmanStd_64fc,
                                 zylsWinBlackmanStd_64fc_I, zylsWinBlackmanOpt_64fc, zylsWinBlackmanOpt_64fc_I);
    // This second pass uses a ramp instead of alternating samples and compares Opt with the long
    // double formula, where checkStdOpt compares it only with the library's own Blackman.
    for (int32_t n : {4, 5, 9, 64, 1001}) {
        SCOPED_TRACE(n);
        std::vector<double> src(n), a(n), b(n);
        std::vector<float> sf(n), af(n), bf(n);
        std::vector<int16_t> s16(n), a16(n), b16(n);
        for (int32_t k = 0; k < n; ++k) {
            src[k] = 1.0 + k;
            sf[k] = 1.0f + float(k);
            // The ramp falls from 30000 to 23000 at k = 1000, so it stays inside the 16-bit range.
            s16[k] = int16_t(30000 - 7 * k);
        }
        ASSERT_EQ(zylsWinBlackmanStd_64f(src.data(), a.data(), n), StatusOk);
        ASSERT_EQ(zylsWinBlackman_64f(src.data(), b.data(), n, -0.16), StatusOk);
        EXPECT_EQ(a, b);
        ASSERT_EQ(zylsWinBlackmanStd_32f(sf.data(), af.data(), n), StatusOk);
        ASSERT_EQ(zylsWinBlackman_32f(sf.data(), bf.data(), n, -0.16f), StatusOk);
        EXPECT_EQ(af, bf);
        ASSERT_EQ(zylsWinBlackmanStd_16s(s16.data(), a16.data(), n), StatusOk);
        ASSERT_EQ(zylsWinBlackman_16s(s16.data(), b16.data(), n, -0.16f), StatusOk);
        EXPECT_EQ(a16, b16);
        // q is recomputed in long double here, so the reference does not share the rounding of a
        // double cosine.
        const long double q = 0.5L / cosl(kPiL / (n - 1));
        const long double alpha = -(q * q);
        // The tolerance below grows with 1 + k because the input is 1 + k, which makes it a
        // relative bound on the sample.
        ASSERT_EQ(zylsWinBlackmanOpt_64f(src.data(), a.data(), n), StatusOk);
        for (int32_t k = 0; k < n; ++k)
            EXPECT_NEAR(a[k], double(blackmanL(alpha)(k, n) * src[k]), 1e-12 * (1 + k)) << k;
        b = src;
        ASSERT_EQ(zylsWinBlackmanOpt_64f_I(b.data(), n), StatusOk);
        EXPECT_EQ(a, b);
        ASSERT_EQ(zylsWinBlackmanOpt_32f(sf.data(), af.data(), n), StatusOk);
        for (int32_t k = 0; k < n; ++k)
            EXPECT_NEAR(af[k], double(blackmanL(alpha)(k, n) * sf[k]), 1e-6 * (1 + k)) << k;
    }
    // n = 4: alpha = -1 and every weight vanishes up to rounding.
    double v[4] = {1, 1, 1, 1};
    // At k = 1 the angle is 120 degrees, and with alpha = -1 the weight is 0 - 0.5 · (-0.5) + 0.5
    // · (-0.5) = 0. The result is not exactly 0 in double, hence the small tolerance.
    ASSERT_EQ(zylsWinBlackmanOpt_64f_I(v, 4), StatusOk);
    for (double x : v)
        EXPECT_NEAR(x, 0.0, 1e-15);
}

TEST(Window, ArgumentChecks)
{
    // d and e are passed to many refused calls and compared at the end of the test: d must still
    // equal before, and e must still be all zero.
    double d[8] = {1, 2, 3, 4, 5, 6, 7, 8}, e[8] = {};
    const double before[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(zylsWinBartlett_64f(nullptr, e, 5), StatusNullPointer);
    EXPECT_EQ(zylsWinBartlett_64f(d, nullptr, 5), StatusNullPointer);
    // Both arguments are bad here, a null pointer and a length below 3, so the status shows that
    // the pointer is tested first.
    EXPECT_EQ(zylsWinHann_32f_I(nullptr, 2), StatusNullPointer);
    EXPECT_EQ(zylsWinHamming_16s_I(nullptr, 2), StatusNullPointer);
    for (int32_t n : {2, 1, 0, -5}) {
        EXPECT_EQ(zylsWinBartlett_64f(d, e, n), StatusBadSize);
        EXPECT_EQ(zylsWinHann_64f_I(d, n), StatusBadSize);
        EXPECT_EQ(zylsWinHamming_64fc_I(reinterpret_cast<Zyl64fc*>(d), n), StatusBadSize);
        EXPECT_EQ(zylsWinBlackman_64f_I(d, n, 0.3), StatusBadSize);
        EXPECT_EQ(zylsWinBlackmanStd_64f_I(d, n), StatusBadSize);
    }
    // Std: pointers first, then n < 3; Opt: n < 4 before the pointers; every
    // type and form alike.
    const struct {
        // Each row hides its element type behind void*, so twelve functions of different
        // signatures fit one table. The lambdas capture nothing, which is what allows them to
        // convert to plain function pointers.
        const char* name;
        StatusCode (*two)(void*, void*, int32_t);
        StatusCode (*inplace)(void*, int32_t);
        bool opt;
    } forms[] = {
        {"Std16s", [](void* s, void* d, int32_t n) { return zylsWinBlackmanStd_16s(static_cast<int16_t*>(s), static_cast<int16_t*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanStd_16s_I(static_cast<int16_t*>(p), n); }, false},
        {"Std16sc", [](void* s, void* d, int32_t n) { return zylsWinBlackmanStd_16sc(static_cast<Zyl16sc*>(s), static_cast<Zyl16sc*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanStd_16sc_I(static_cast<Zyl16sc*>(p), n); }, false},
        {"Std32f", [](void* s, void* d, int32_t n) { return zylsWinBlackmanStd_32f(static_cast<float*>(s), static_cast<float*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanStd_32f_I(static_cast<float*>(p), n); }, false},
        {"Std32fc", [](void* s, void* d, int32_t n) { return zylsWinBlackmanStd_32fc(static_cast<Zyl32fc*>(s), static_cast<Zyl32fc*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanStd_32fc_I(static_cast<Zyl32fc*>(p), n); }, false},
        {"Std64f", [](void* s, void* d, int32_t n) { return zylsWinBlackmanStd_64f(static_cast<double*>(s), static_cast<double*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanStd_64f_I(static_cast<double*>(p), n); }, false},
        {"Std64fc", [](void* s, void* d, int32_t n) { return zylsWinBlackmanStd_64fc(static_cast<Zyl64fc*>(s), static_cast<Zyl64fc*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanStd_64fc_I(static_cast<Zyl64fc*>(p), n); }, false},
        {"Opt16s", [](void* s, void* d, int32_t n) { return zylsWinBlackmanOpt_16s(static_cast<int16_t*>(s), static_cast<int16_t*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanOpt_16s_I(static_cast<int16_t*>(p), n); }, true},
        {"Opt16sc", [](void* s, void* d, int32_t n) { return zylsWinBlackmanOpt_16sc(static_cast<Zyl16sc*>(s), static_cast<Zyl16sc*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanOpt_16sc_I(static_cast<Zyl16sc*>(p), n); }, true},
        {"Opt32f", [](void* s, void* d, int32_t n) { return zylsWinBlackmanOpt_32f(static_cast<float*>(s), static_cast<float*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanOpt_32f_I(static_cast<float*>(p), n); }, true},
        {"Opt32fc", [](void* s, void* d, int32_t n) { return zylsWinBlackmanOpt_32fc(static_cast<Zyl32fc*>(s), static_cast<Zyl32fc*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanOpt_32fc_I(static_cast<Zyl32fc*>(p), n); }, true},
        {"Opt64f", [](void* s, void* d, int32_t n) { return zylsWinBlackmanOpt_64f(static_cast<double*>(s), static_cast<double*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanOpt_64f_I(static_cast<double*>(p), n); }, true},
        {"Opt64fc", [](void* s, void* d, int32_t n) { return zylsWinBlackmanOpt_64fc(static_cast<Zyl64fc*>(s), static_cast<Zyl64fc*>(d), n); },
         [](void* p, int32_t n) { return zylsWinBlackmanOpt_64fc_I(static_cast<Zyl64fc*>(p), n); }, true},
    };
    for (const auto& f : forms) {
        // 64 bytes hold four elements of two doubles each, the largest type at the longest of the
        // shortest lengths.
        alignas(16) uint8_t buf[64] = {}, out[64] = {};
        const int32_t shortest = f.opt ? 4 : 3;
        // Null and too short at once: which status comes back reveals the order of the two tests,
        // and the order differs between Opt and Std.
        EXPECT_EQ(f.two(nullptr, out, shortest - 1), f.opt ? StatusBadSize : StatusNullPointer) << f.name;
        EXPECT_EQ(f.inplace(nullptr, shortest - 1), f.opt ? StatusBadSize : StatusNullPointer) << f.name;
        // The length is valid here, so both families must report the pointer.
        EXPECT_EQ(f.two(buf, nullptr, shortest), StatusNullPointer) << f.name;
        EXPECT_EQ(f.inplace(nullptr, shortest), StatusNullPointer) << f.name;
        // With valid pointers and a length one too small, both families must report the size. The
        // loop at the end confirms that nothing was written to out.
        EXPECT_EQ(f.two(buf, out, shortest - 1), StatusBadSize) << f.name;
        EXPECT_EQ(f.inplace(buf, 0), StatusBadSize) << f.name;
        for (uint8_t b : out)
            ASSERT_EQ(b, 0) << f.name;
    }
    // BlackmanOpt tests the length first and refuses n = 3.
    EXPECT_EQ(zylsWinBlackmanOpt_64f_I(d, 3), StatusBadSize);
    EXPECT_EQ(zylsWinBlackmanOpt_64f_I(nullptr, 3), StatusBadSize);
    EXPECT_EQ(zylsWinBlackmanOpt_16s(nullptr, nullptr, 4), StatusNullPointer);
    // Kaiser: pointers, length, then the alpha limit (strictly greater fails).
    EXPECT_EQ(zylsWinKaiser_32f(nullptr, nullptr, 0, 1.0f), StatusNullPointer);
    EXPECT_EQ(zylsWinKaiser_64f_I(d, 0, 1.0), StatusBadSize);
    std::vector<float> f(700, 1.0f);
    std::vector<double> g(700, 1.0);
    // The limit applies to |alpha|·(n-1)/2: with alpha = 1, length 77 gives 38 and passes, while
    // 78 gives 38.5 and fails. The complex call with alpha = -1 fails as well, so the sign does
    // not matter.
    EXPECT_EQ(zylsWinKaiser_32f_I(f.data(), 77, 1.0f), StatusOk);
    EXPECT_EQ(zylsWinKaiser_32f_I(f.data(), 78, 1.0f), StatusBadKaiserAlpha);
    EXPECT_EQ(zylsWinKaiser_32fc_I(reinterpret_cast<Zyl32fc*>(f.data()), 78, -1.0f), StatusBadKaiserAlpha);
    // The double functions allow far more: length 617 gives 308 and passes, 618 gives 308.5 and
    // fails.
    EXPECT_EQ(zylsWinKaiser_64f_I(g.data(), 617, 1.0), StatusOk);
    EXPECT_EQ(zylsWinKaiser_64f_I(g.data(), 618, 1.0), StatusBadKaiserAlpha);
    EXPECT_EQ(zylsWinKaiser_16sc(nullptr, nullptr, 5, 1.0f), StatusNullPointer);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(d[k], before[k]);
    for (double x : e)
        EXPECT_EQ(x, 0.0);
}

TEST(Window, EndsAndCentres)
{
    // n = 3 keeps the centre and zeroes the ends for Bartlett and Hann.
    const double three[3] = {5, -7, 9};
    double o[3];
    ASSERT_EQ(zylsWinBartlett_64f(three, o, 3), StatusOk);
    EXPECT_EQ(o[0], 0.0);
    EXPECT_EQ(o[1], -7.0);
    EXPECT_EQ(o[2], 0.0);
    const float threef[3] = {5, -7, 9};
    float of[3];
    ASSERT_EQ(zylsWinHann_32f(threef, of, 3), StatusOk);
    EXPECT_EQ(of[0], 0.0f);
    EXPECT_EQ(of[1], -7.0f);
    // The 16-bit Hamming ends truncate with the factor 0.54f - 0.46f.
    int16_t h16[3] = {100, 1234, -99};
    ASSERT_EQ(zylsWinHamming_16s_I(h16, 3), StatusOk);
    // 100 · 0.08 is 8, while -99 · 0.08 is -7.92, which truncates toward zero to -7 where rounding
    // would give -8.
    EXPECT_EQ(h16[0], 8);
    EXPECT_EQ(h16[1], 1234);
    EXPECT_EQ(h16[2], -7);
    int16_t t16[3] = {12, 1, 12};
    ASSERT_EQ(zylsWinHamming_16s_I(t16, 3), StatusOk);
    // 12 · 0.08 = 0.96 truncates to 0; a rounding version would give 1.
    EXPECT_EQ(t16[0], 0);
    // Hann double: the end weight is exactly 0, so -1 gives -0.
    double hd[6] = {-1, 1, 1, 1, 1, -1};
    ASSERT_EQ(zylsWinHann_64f_I(hd, 6), StatusOk);
    // -0.0 compares equal to 0.0, so the sign has to be read with signbit.
    EXPECT_TRUE(std::signbit(hd[0]) && hd[0] == 0.0);
    // The centre is copied bit for bit, NaN included.
    double c5[5] = {1, 1, std::numeric_limits<double>::quiet_NaN(), 1, 1}, c5o[5];
    ASSERT_EQ(zylsWinBartlett_64f(c5, c5o, 5), StatusOk);
    // A NaN is unequal to itself, so only a byte comparison can show that it was copied.
    EXPECT_EQ(std::memcmp(&c5[2], &c5o[2], 8), 0);
    EXPECT_EQ(c5o[1], 0.5);
    // Bartlett 64fc: multiples of the single-precision 2/7.
    Zyl64fc z[8];
    for (auto& v : z)
        v = Zyl64fc{1.0, 1.0};
    ASSERT_EQ(zylsWinBartlett_64fc_I(z, 8), StatusOk);
    // The division is done in float and only then widened. Dividing in double would give a
    // different value, and the exact comparisons below would fail.
    const double s = double(2.0f / 7.0f);
    EXPECT_EQ(z[1].re, s);
    EXPECT_EQ(z[2].im, s + s);
    // 16-bit saturation: a weight carried above 1 never wraps.
    std::vector<int16_t> big(4001, 32767), neg(4001, -32768);
    // With alpha = 3 and k = 1000 the angle is π/2 and the weight is 2 + 1.5 = 3.5. The product,
    // about 114684, must stop at 32767; a wrapped value could change sign, which the loop looks
    // for.
    ASSERT_EQ(zylsWinBlackman_16s_I(big.data(), 4001, 3.0f), StatusOk);
    ASSERT_EQ(zylsWinBlackman_16s_I(neg.data(), 4001, 3.0f), StatusOk);
    // The two ends are left out, since their weight is 0 up to rounding.
    for (int32_t k = 1; k < 4000; ++k) {
        ASSERT_GE(big[k], 0);
        ASSERT_LE(neg[k], 0);
    }
    EXPECT_EQ(big[1000], 32767);
}

TEST(Window, KaiserAllTypes)
{
    // Kaiser accepts length 2, unlike the other windows. The list stops at 77 because alpha = -1.0
    // reaches the single-precision limit of 38 there.
    const std::vector<int32_t> lens = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 31, 64, 77};
    // alpha = 0 makes every weight 1, and -1.0 must act like 1.0, since the reference takes the
    // absolute value.
    for (double alpha : {0.0, 0.3, -1.0, 0.9}) {
        SCOPED_TRACE(alpha);
        const float af = float(alpha);
        const Formula wf = kaiserL(af), wd = kaiserL(alpha);
        checkWindow<int16_t>("16s", [&](const int16_t* s, int16_t* d, int32_t n) { return zylsWinKaiser_16s(s, d, n, af); },
                             [&](int16_t* p, int32_t n) { return zylsWinKaiser_16s_I(p, n, af); }, wf, kTol16, lens, true);
        checkWindow<Zyl16sc>("16sc", [&](const Zyl16sc* s, Zyl16sc* d, int32_t n) { return zylsWinKaiser_16sc(s, d, n, af); },
                             [&](Zyl16sc* p, int32_t n) { return zylsWinKaiser_16sc_I(p, n, af); }, wf, kTol16, lens, true);
        // The bound has no part that grows with the length: each reference weight comes straight
        // from k and not from a running sum.
        checkWindow<float>("32f", [&](const float* s, float* d, int32_t n) { return zylsWinKaiser_32f(s, d, n, af); },
                           [&](float* p, int32_t n) { return zylsWinKaiser_32f_I(p, n, af); }, wf, Tol{6e-6}, lens);
        checkWindow<Zyl32fc>("32fc", [&](const Zyl32fc* s, Zyl32fc* d, int32_t n) { return zylsWinKaiser_32fc(s, d, n, af); },
                             [&](Zyl32fc* p, int32_t n) { return zylsWinKaiser_32fc_I(p, n, af); }, wf, Tol{6e-6}, lens, true);
        // The double types' I0 fit is good to about 6e-6 (relative).
        checkWindow<double>("64f", [&](const double* s, double* d, int32_t n) { return zylsWinKaiser_64f(s, d, n, alpha); },
                            [&](double* p, int32_t n) { return zylsWinKaiser_64f_I(p, n, alpha); }, wd, Tol{1.2e-5}, lens);
        checkWindow<Zyl64fc>("64fc", [&](const Zyl64fc* s, Zyl64fc* d, int32_t n) { return zylsWinKaiser_64fc(s, d, n, alpha); },
                             [&](Zyl64fc* p, int32_t n) { return zylsWinKaiser_64fc_I(p, n, alpha); }, wd, Tol{1.2e-5}, lens);
    }
    // Wide windows up to the limits, relative error of the weights.
    for (int32_t n : {40, 200, 617}) {
        std::vector<double> v(n, 1.0);
        // This choice gives alpha·(n-1)/2 = 300 at every length, just under the double limit of
        // 308. The end weights are then around 1e-129, so the comparison must be relative to each
        // weight.
        const double alpha = 600.0 / (n - 1);
        ASSERT_EQ(zylsWinKaiser_64f_I(v.data(), n, alpha), StatusOk);
        for (int32_t k = 0; k < n; ++k)
            ASSERT_NEAR(v[k], double(kaiserL(alpha)(k, n)), 1.2e-5 * double(kaiserL(alpha)(k, n))) << n << " " << k;
    }
    for (int32_t n : {20, 77}) {
        std::vector<float> v(n, 1.0f);
        // Here alpha·(n-1)/2 is 37.5, just under the single-precision limit of 38.
        const float alpha = 75.0f / float(n - 1);
        ASSERT_EQ(zylsWinKaiser_32f_I(v.data(), n, alpha), StatusOk);
        for (int32_t k = 0; k < n; ++k) {
            const double ref = double(kaiserL(alpha)(k, n));
            ASSERT_NEAR(v[k], ref, 6e-6 * ref + 1e-44) << n << " " << k;
        }
    }
}

// Large 16-bit shapes (beta up to 300): the weights stay finite and right
// where single precision would run out of range.
TEST(Window, KaiserWide16Bit)
{
    for (int32_t n : {101, 2001}) {
        // alpha·(n-1)/2 is again 300, a shape the single-precision functions would refuse but the
        // 16-bit ones must accept.
        const float alpha = 600.0f / float(n - 1);
        std::vector<int16_t> v(n, 32767);
        ASSERT_EQ(zylsWinKaiser_16s_I(v.data(), n, alpha), StatusOk);
        // The two parts sit at opposite ends of the 16-bit range, so the checks cover the upper
        // and the lower clamp.
        std::vector<Zyl16sc> c(n, Zyl16sc{32767, -32768});
        ASSERT_EQ(zylsWinKaiser_16sc_I(c.data(), n, alpha), StatusOk);
        for (int32_t k = 0; k < n; ++k) {
            const long double w = kaiserL(alpha)(k, n);
            ASSERT_NEAR(v[k], double(std::min(32767.0L, w * 32767)), 1.0) << k;
            ASSERT_NEAR(c[k].im, double(std::max(-32768.0L, -w * 32768)), 1.0) << k;
        }
    }
    // len = 1 copies whatever alpha is; alpha = 0 leaves the data unchanged.
    int16_t one = 123, out = 0;
    // With n - 1 = 0 an infinite alpha would turn the product of the two into NaN, so getting 123
    // back shows that no such weight reached the element.
    EXPECT_EQ(zylsWinKaiser_16s(&one, &out, 1, std::numeric_limits<float>::infinity()), StatusOk);
    EXPECT_EQ(out, 123);
}

} // namespace
