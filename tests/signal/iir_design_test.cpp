// IIR design: Butterworth and Chebyshev type I magnitudes at the band edges
// and at the centre of each band, all taps against the closed forms, the
// closed forms of orders 1 and 2, stability, and the argument checks (NaN
// cutoffs and ripples refused).
#include "zylsignal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

namespace {

using LD = long double;
constexpr LD kPi = 3.141592653589793238462643383279502884L;

LD magnitude(const std::vector<double>& t, int n, LD f)
{
    const std::complex<LD> z = std::polar<LD>(1, -2 * kPi * f);
    std::complex<LD> num = 0, den = 0, p = 1;
    for (int k = 0; k <= n; ++k) {
        num += LD(t[k]) * p;
        den += LD(t[n + 1 + k]) * p;
        p *= z;
    }
    return std::abs(num / den);
}

// Largest pole magnitude, by the roots of the denominator (Durand-Kerner).
LD poleRadius(const std::vector<double>& t, int n)
{
    std::vector<std::complex<LD>> r(n);
    for (int i = 0; i < n; ++i)
        r[i] = std::polar<LD>(0.9L, 0.4L + 2 * kPi * i / n);
    for (int it = 0; it < 500; ++it)
        for (int i = 0; i < n; ++i) {
            std::complex<LD> v = 1, d = 1;
            for (int k = 1; k <= n; ++k)
                v = v * r[i] + LD(t[n + 1 + k]);
            for (int j = 0; j < n; ++j)
                if (j != i)
                    d *= r[i] - r[j];
            r[i] -= v / d;
        }
    LD m = 0;
    for (auto& v : r)
        m = std::max(m, std::abs(v));
    return m;
}

TEST(IirDesign, ResponseAtTheBandEdges)
{
    std::vector<uint8_t> buf(16800);
    for (int kind : {0, 1})
        for (bool high : {false, true})
            for (int n = 1; n <= 12; ++n)
                for (double fc : {0.01, 0.13, 0.25, 0.4, 0.49})
                    for (double ripple : {0.1, 3.0, 29.0}) {
                        if (kind == 0 && ripple != 3.0)
                            continue;
                        // Near 0 or 0.5 the poles of high orders crowd so close
                        // to the unit circle that the expanded polynomial
                        // itself loses them: only low orders there.
                        if ((fc < 0.05 || fc > 0.45) && n > 4)
                            continue;
                        std::vector<double> t(2 * n + 2);
                        const StatusCode st = high ? zylsIIRGenHighpass_64f(fc, ripple, n, t.data(), kind, buf.data())
                                                   : zylsIIRGenLowpass_64f(fc, ripple, n, t.data(), kind, buf.data());
                        ASSERT_EQ(st, StatusOk);
                        EXPECT_EQ(t[n + 1], 1.0);
                        const LD edge = kind == 0 ? 1 / std::sqrt(2.0L) : std::pow(10.0L, -LD(ripple) / 20);
                        const LD passGain = (kind == 1 && n % 2 == 0) ? edge : 1;
                        // Chebyshev high-pass filters of high order and 29 dB crowd
                        // their poles next to z = -1; the eigenvalues of the
                        // transformed pole matrix are then only good to about 1e-8.
                        const bool crowded = kind == 1 && high && ripple == 29.0 && n >= 9;
                        const LD tol = crowded ? 1e-4L : 1e-8L * (kind == 1 ? 100 : 1);
                        EXPECT_NEAR(magnitude(t, n, fc), edge, tol * edge)
                            << (kind ? "cheby " : "butter ") << (high ? "high " : "low ") << n << " " << fc;
                        EXPECT_NEAR(magnitude(t, n, high ? 0.5 : 0.0), passGain, tol * passGain)
                            << (kind ? "cheby " : "butter ") << (high ? "high " : "low ") << n << " " << fc;
                        // The stop band: the other end of the axis is a zero of order n.
                        EXPECT_LT(magnitude(t, n, high ? 0.0 : 0.5), 1e-6L);
                        EXPECT_LT(poleRadius(t, n), 1.0L);
                    }
}

// The taps from the closed forms, in long double: the prototype poles, the
// bilinear map of each, the products of the root factors, and the gain
// normalised at the pass-band end.
std::vector<LD> referenceTaps(bool high, int kind, int n, LD fc, LD ripple)
{
    std::vector<std::complex<LD>> p;
    if (kind == 0) {
        for (int k = 0; k < n; ++k)
            p.push_back(std::polar<LD>(1, kPi / 2 + (2 * k + 1) * kPi / (2 * n)));
    } else {
        const LD eps = std::sqrt(std::pow(10.0L, ripple / 10) - 1), nu = std::asinh(1 / eps) / n;
        for (int k = 0; k < n; ++k) {
            const LD t = kPi / 2 + (2 * k + 1) * kPi / (2 * n);
            p.emplace_back(std::sinh(nu) * std::cos(t), std::cosh(nu) * std::sin(t));
        }
    }
    const LD wo = 4 * std::tan(kPi * fc);
    std::vector<std::complex<LD>> den(n + 1, 0);
    den[0] = 1;
    for (int j = 0; j < n; ++j) {
        const std::complex<LD> s = high ? wo / p[j] : wo * p[j];
        const std::complex<LD> z = (4.0L + s) / (4.0L - s);
        for (int i = j + 1; i >= 1; --i)
            den[i] -= z * den[i - 1];
    }
    std::vector<LD> t(2 * n + 2);
    LD sden = 0, snum = 0, c = 1;
    for (int k = 0; k <= n; ++k) {
        const LD w = (high && (k & 1)) ? -1 : 1;
        t[k] = c * w; // binomial(n, k), signs alternating for high-pass
        c = c * (n - k) / (k + 1);
        t[n + 1 + k] = den[k].real();
        sden += w * t[n + 1 + k];
        snum += w * t[k];
    }
    const LD g = (kind == 1 && n % 2 == 0) ? std::pow(10.0L, -ripple / 20) : 1;
    for (int k = 0; k <= n; ++k)
        t[k] *= sden * g / snum;
    return t;
}

TEST(IirDesign, TapsAgainstTheClosedForms)
{
    std::vector<uint8_t> buf(16800);
    for (int kind : {0, 1})
        for (bool high : {false, true})
            for (int n = 1; n <= 12; ++n)
                for (double fc : {0.02, 0.1, 0.25, 0.37, 0.48})
                    for (double ripple : {0.5, 3.0, 29.0}) {
                        if (kind == 0 && ripple != 3.0)
                            continue;
                        std::vector<double> t(2 * n + 2);
                        ASSERT_EQ(high ? zylsIIRGenHighpass_64f(fc, ripple, n, t.data(), kind, buf.data())
                                       : zylsIIRGenLowpass_64f(fc, ripple, n, t.data(), kind, buf.data()),
                                  StatusOk);
                        const std::vector<LD> want = referenceTaps(high, kind, n, fc, ripple);
                        LD bmax = 0, amax = 0, berr = 0, aerr = 0;
                        for (int k = 0; k <= n; ++k) {
                            bmax = std::max(bmax, std::fabs(want[k]));
                            amax = std::max(amax, std::fabs(want[n + 1 + k]));
                            berr = std::max(berr, std::fabs(t[k] - want[k]));
                            aerr = std::max(aerr, std::fabs(t[n + 1 + k] - want[n + 1 + k]));
                        }
                        const char* what = kind ? (high ? "cheby high" : "cheby low") : (high ? "butter high" : "butter low");
                        EXPECT_LT(aerr, 1e-9L * amax) << what << " " << n << " " << fc << " " << ripple;
                        // The gain is set through the sums of the taps at z = 1 or
                        // z = -1, which cancel almost completely next to 0 and 0.5
                        // at high orders: the numerator is compared where they do not.
                        if ((fc < 0.05 || fc > 0.45) && n > 4)
                            continue;
                        const bool crowded = kind == 1 && high && ripple == 29.0 && n >= 9;
                        EXPECT_LT(berr, (crowded ? 1e-5L : 1e-6L) * bmax)
                            << what << " " << n << " " << fc << " " << ripple;
                    }
}

TEST(IirDesign, ClosedFormsOfOrdersOneAndTwo)
{
    std::vector<uint8_t> buf(16800);
    for (double fc : {0.05, 0.2, 0.25, 0.45}) {
        const LD K = std::tan(kPi * fc);
        std::vector<double> t(4);
        ASSERT_EQ(zylsIIRGenLowpass_64f(fc, 0, 1, t.data(), 0, buf.data()), StatusOk);
        EXPECT_NEAR(t[0], K / (1 + K), 1e-14);
        EXPECT_NEAR(t[1], K / (1 + K), 1e-14);
        EXPECT_NEAR(t[3], (K - 1) / (K + 1), 1e-14);
        std::vector<double> u(6);
        ASSERT_EQ(zylsIIRGenLowpass_64f(fc, 0, 2, u.data(), 0, buf.data()), StatusOk);
        const LD r2 = std::sqrt(2.0L), d = 1 + r2 * K + K * K;
        EXPECT_NEAR(u[0], K * K / d, 1e-14);
        EXPECT_NEAR(u[1], 2 * K * K / d, 1e-14);
        EXPECT_NEAR(u[4], 2 * (K * K - 1) / d, 1e-14);
        EXPECT_NEAR(u[5], (1 - r2 * K + K * K) / d, 1e-14);
        ASSERT_EQ(zylsIIRGenHighpass_64f(fc, 0, 2, u.data(), 0, buf.data()), StatusOk);
        EXPECT_NEAR(u[0], 1 / d, 1e-14);
        EXPECT_NEAR(u[1], -2 / d, 1e-14);
        EXPECT_NEAR(u[4], 2 * (K * K - 1) / d, 1e-14);
    }
    // The published fourth-order Butterworth at a tenth of the sampling rate
    // (eight decimals).
    std::vector<double> t(10);
    ASSERT_EQ(zylsIIRGenLowpass_64f(0.1, 0, 4, t.data(), 0, buf.data()), StatusOk);
    const double want[10] = {0.00482434, 0.01929737, 0.02894606, 0.01929737, 0.00482434,
                             1.0,        -2.36951301, 2.31398841, -1.05466541, 0.18737949};
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(t[i], want[i], 6e-9) << i;
}

TEST(IirDesign, ArgumentChecks)
{
    std::vector<uint8_t> buf(16800);
    std::vector<double> t(26, 7.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    int32_t s = -1;
    EXPECT_EQ(zylsIIRGenGetBufferSize(0, &s), StatusBadIirGenOrder);
    EXPECT_EQ(zylsIIRGenGetBufferSize(13, &s), StatusBadIirGenOrder);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(zylsIIRGenGetBufferSize(5, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsIIRGenGetBufferSize(12, &s), StatusOk);
    EXPECT_EQ(s, 16800);
    struct Case {
        double fc, ripple;
        int order;
        int kind;
        bool nullTaps;
        StatusCode want;
    };
    const Case cases[] = {
        {0.6, 1, 4, 1, true, StatusNullPointer}, {0.5, 1, 4, 1, false, StatusBadCutoffFreq},
        {0.0, 1, 4, 1, false, StatusBadCutoffFreq}, {nan, 1, 4, 0, false, StatusBadCutoffFreq},
        {0.2, 1, 13, 1, false, StatusBadIirGenOrder}, {0.2, 0, 4, 1, false, StatusBadRipple},
        {0.2, 29.5, 4, 1, false, StatusBadRipple}, {0.2, nan, 4, 1, false, StatusBadRipple},
        {0.2, nan, 4, 0, false, StatusOk}, {0.2, -3, 4, 0, false, StatusOk},
        {0.2, 29, 4, 1, false, StatusOk}, {0.4999999, 1, 12, 1, false, StatusOk},
    };
    for (const Case& c : cases)
        for (bool high : {false, true}) {
            double* p = c.nullTaps ? nullptr : t.data();
            const StatusCode st = high ? zylsIIRGenHighpass_64f(c.fc, c.ripple, c.order, p, c.kind, buf.data())
                                       : zylsIIRGenLowpass_64f(c.fc, c.ripple, c.order, p, c.kind, buf.data());
            EXPECT_EQ(st, c.want) << c.fc << " " << c.ripple << " " << c.order;
        }
    EXPECT_EQ(zylsIIRGenLowpass_64f(0.2, 1, 4, t.data(), 0, nullptr), StatusNullPointer);
    // An unknown kind returns success and writes nothing.
    std::vector<double> u(10, 7.0);
    EXPECT_EQ(zylsIIRGenLowpass_64f(0.2, 1, 4, u.data(), 2, buf.data()), StatusOk);
    EXPECT_EQ(u, std::vector<double>(10, 7.0));
}

} // namespace
