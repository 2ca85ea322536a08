// Butterworth and Chebyshev type I low-pass and high-pass design: analog
// prototype poles, frequency transformation, the bilinear map at a sample
// rate of 2 (s -> (4 + s)/(4 - s)), and expansion of the digital poles and
// of the zeros at z = -1 or z = 1 into the transfer function.
#include "zylsignal.h"

#include <cmath>
#include <complex>
#include <cstdint>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int32_t kGenBufferBytes = 16800;

// Scalar tangent and power of the design (arguments in (0, pi/2) and
// exponents in [-1.45, 0)); the standard library's are within one ulp.
double ownsTanAnyArg_64f(double x)
{
    return std::isfinite(x) ? std::tan(x) : x - x;
}
double ownsPowStub_64f(double x, double y)
{
    return std::pow(x, y);
}

using C = std::complex<double>;

int prototypePoles(int32_t kind, int n, double ripple, C* p)
{
    if (kind == 0) {
        int m = 0;
        for (int k = 0; k < n / 2; ++k) {
            const double t = std::fma((2 * k + 1) * kPi, 1.0 / (2 * n), kPi / 2);
            p[m++] = C(std::cos(t), std::sin(t));
            p[m++] = C(std::cos(t), -std::sin(t));
        }
        if (n & 1)
            p[m++] = C(-1.0, 0.0);
        return m;
    }
    const double eps = std::sqrt(ownsPowStub_64f(10.0, ripple * 0.1) - 1.0);
    const double u = 1.0 / eps;
    const double nu = std::log(u + std::sqrt(std::fma(u, u, 1.0))) / n;
    const double sh = std::sinh(nu), ch = std::cosh(nu);
    // Conjugate pairs side by side, the real pole of an odd order last.
    int m = 0;
    for (int i = 0; i < n / 2; ++i) {
        const double t = kPi / 2 + (2 * i + 1) * kPi / (2 * n);
        const double re = sh * std::cos(t), im = ch * std::sin(t);
        p[m++] = C(re, im);
        p[m++] = C(re, -im);
    }
    if (n & 1)
        p[m++] = C(-sh, 0.0);
    return m;
}

StatusCode design(bool high, double fc, double ripple, int32_t n, double* taps, int32_t kind, const uint8_t* buf)
{
    if (!taps || !buf)
        return StatusNullPointer;
    // Written so that a NaN cutoff or ripple fails the test.
    if (!(fc > 0.0 && fc < 0.5))
        return StatusBadCutoffFreq;
    if (n < 1 || n > 12)
        return StatusBadIirGenOrder;
    if (kind == 1 && !(ripple > 0.0 && ripple <= 29.0))
        return StatusBadRipple;
    if (kind != 0 && kind != 1)
        return StatusOk;

    C p[12];
    prototypePoles(kind, n, ripple, p);
    const double wo = 4.0 * ownsTanAnyArg_64f(kPi * fc);
    C r[12];
    for (int i = 0; i < n; ++i) {
        const C s = high ? wo / p[i] : wo * p[i];
        r[i] = (4.0 + s) / (4.0 - s);
    }
    // Denominator: product of (1 - r z^-1), complex, real parts kept.
    double dre[13] = {1.0}, dim[13] = {0.0};
    for (int j = 0; j < n; ++j) {
        double tre[13], tim[13];
        for (int i = 0; i <= j; ++i) {
            tre[i] = std::fma(dre[i], r[j].real(), -(dim[i] * r[j].imag()));
            tim[i] = std::fma(r[j].imag(), dre[i], r[j].real() * dim[i]);
        }
        for (int i = 0; i <= j; ++i) {
            dre[i + 1] -= tre[i];
            dim[i + 1] -= tim[i];
        }
    }
    // Numerator: zeros at -1 (low-pass) or +1 (high-pass).
    const double z0 = high ? 1.0 : -1.0;
    double num[13] = {1.0};
    for (int j = 0; j < n; ++j) {
        double t[13];
        for (int i = 0; i <= j; ++i)
            t[i] = z0 * num[i];
        for (int i = 0; i <= j; ++i)
            num[i + 1] -= t[i];
    }
    const double g = (kind == 1 && (n % 2) == 0) ? ownsPowStub_64f(10.0, ripple * -0.05) : 1.0;
    double sden = 0.0;
    for (int k = 0; k <= n; ++k)
        sden += ((high && (k & 1)) ? -1.0 : 1.0) * dre[k];
    double copy[13];
    for (int k = 0; k <= n; ++k)
        copy[k] = num[k];
    for (int k = 0; k <= n; ++k)
        num[k] *= sden * g;
    double snum = 0.0;
    for (int k = 0; k <= n; ++k)
        snum += ((high && (k & 1)) ? -1.0 : 1.0) * copy[k];
    const double inv = 1.0 / snum;
    for (int k = 0; k <= n; ++k)
        taps[k] = num[k] * inv;
    taps[n + 1] = 1.0;
    for (int k = 1; k <= n; ++k)
        taps[n + 1 + k] = dre[k];
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsIIRGenGetBufferSize(int32_t order, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (order < 1 || order > 12)
        return StatusBadIirGenOrder;
    *pBufferSize = kGenBufferBytes;
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsIIRGenLowpass_64f(double rFreq, double ripple, int32_t order, double* pTaps, int32_t kind,
                                               uint8_t* pBuffer)
{
    return design(false, rFreq, ripple, order, pTaps, kind, pBuffer);
}

ZYLSIGNAL_API StatusCode zylsIIRGenHighpass_64f(double rFreq, double ripple, int32_t order, double* pTaps,
                                                int32_t kind, uint8_t* pBuffer)
{
    return design(true, rFreq, ripple, order, pTaps, kind, pBuffer);
}

} // extern "C"
