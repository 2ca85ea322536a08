// Scalar square-root and hypotenuse algorithms of the root special routines.
#include "vmath/root/scalar.h"

#include "vmath/frame/fpbits.h"
#include "vmath/root/root_tables.h"

#include <cmath>

namespace {

// Dekker's split: hi has at most 26 significant bits, hi + lo == x.
inline void ownVmSplit27(double x, double& hi, double& lo)
{
    // The multiplier is 2^27 + 1. The three steps work only if evaluated exactly as written:
    // algebraic simplification would turn hi into x and lo into 0. x must leave room for the
    // product, as the scaled values and roots near 1 passed here do.
    const double w = x * 134217729.0;
    const double v = w - x;
    hi = w - v;
    lo = x - hi;
}

} // namespace

double ownVmSqrtSeeded_64f(double d, bool denormal)
{
    int adjust = 0;
    // The root of 2^200 is 2^100, which adjust takes back. The smallest float denormal, 2^-149,
    // becomes 2^51, so k = 25 and p = 1, and the final scale is 2^-75.
    if (denormal) {
        d = d * 0x1p200;
        adjust = -100;
    }
    const uint64_t bits = ownVmBits(d);
    const int e = int((bits >> 52) & 0x7FF) - 1023;
    // The shift and the mask agree for negative exponents too: e = -3 gives k = -2 and p = 1,
    // since 2^-3 = 2 * 2^-4.
    const int k = e >> 1; // floor(e / 2)
    const int p = e & 1;
    const double scale = ownVmPow2(k + adjust);
    const double m = ownVmDouble((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const double m2 = m * (p ? 2.0 : 1.0);
    const double s = vmSqrtSeedTable[p * 256 + int((bits >> 44) & 0xFF)];
    // g tends to sqrt(m2) and h to 1/(2 sqrt(m2)). Both take the same r, and each pass roughly
    // squares the relative error.
    double h = s * 0.5;
    double g = s * m2;
    for (int i = 0; i < 3; ++i) {
        const double r = std::fma(-g, h, 0.5);
        const double h1 = std::fma(h, r, h);
        const double g1 = std::fma(r, g, g);
        h = h1;
        g = g1;
    }
    double hi, lo;
    ownVmSplit27(g, hi, lo);
    // The residual m2 - (hi + lo)^2 is taken term by term, largest first. hi * hi is exact, so the
    // cancellation loses nothing. Multiplied by h, the residual becomes the correction to g.
    double t = std::fma(-hi, hi, m2);
    t = std::fma(hi * -2.0, lo, t);
    t = std::fma(-lo, lo, t);
    const double root = std::fma(t, h, g);
    return root * scale;
}

double ownVmSqrtScalar_64f(double x)
{
    const uint64_t bits = ownVmBits(x);
    if ((bits & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) {
        if (bits == 0xFFF0000000000000ull)
            return ownVmDouble(0x7FF8000000000000ull);
        return x + x;
    }
    // This has to come before the sign test, or -0 would return a NaN.
    if (x == 0.0)
        return x;
    if (bits >> 63)
        return ownVmDouble(0x7FF8000000000000ull);
    // Zero has already returned, so an exponent field of 0 means a denormal here.
    return ownVmSqrtSeeded_64f(x, (bits >> 52) == 0);
}

double ownVmHypotScaled_64f(double a, double b)
{
    const double X = a > b ? a : b;
    const double Y = a > b ? b : a;
    const int E = ownVmExpField(X);
    // For E >= 25 the larger part lands in [4, 8). Below that, 1025 - E could reach 2^1024, which
    // a double cannot hold, so the target drops by 23 binades; this branch also takes denormals.
    const int ce = E >= 25 ? 1025 - E : 1002 - E;
    const double c = ownVmPow2(ce);
    const double Xs = X * c;
    const double Ys = Y * c;
    double Xh, Xl, Yh, Yl;
    ownVmSplit27(Xs, Xh, Xl);
    // A much smaller Y is left unsplit: H is then exactly Xh * Xh, and the whole of Ys * Ys goes
    // into L.
    if (ownVmExpField(Xs) - ownVmExpField(Ys) > 6) {
        Yh = 0.0;
        Yl = Ys;
    } else {
        ownVmSplit27(Ys, Yh, Yl);
    }
    double H = Yh * Yh;
    H = std::fma(Xh, Xh, H);
    // L gathers what H leaves out: X^2 - Xh^2 = Xl (Xh + Xs) and Y^2 - Yh^2 = Yl (Ys + Yh).
    double L = Ys * Yl;
    L = std::fma(Xl, Xh + Xs, L);
    L = std::fma(Yh, Yl, L);
    // The rounded sum only picks the seed and drives the iteration; the residual below goes back
    // to H and L.
    const double s = H + L;

    const uint64_t sb = ownVmBits(s);
    const int k = int((sb >> 52) & 0x7FF) - 1023;
    const int p = k & 1;
    const double m = ownVmDouble((sb & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const double mp = m * (p ? 2.0 : 1.0);
    const double y0 = vmSqrtSeedTable[p * 256 + int((sb >> 44) & 0xFF)];
    double g = y0 * mp;
    double h = y0 * 0.5;
    for (int i = 0; i < 3; ++i) {
        const double r = std::fma(-g, h, 0.5);
        h = std::fma(r, h, h);
        g = std::fma(r, g, g);
    }
    double gh, gl;
    ownVmSplit27(g, gh, gl);
    // F brings H and L to the scale of mp. For 3 and 4, H = 25 and L = 0, so k = 4, p = 0, mp =
    // 1.5625 and g tends to 1.25; the root is 1.25 * 2^2 = 5.
    const double F = ownVmPow2(-(k - p));
    const double gg = gh * gh;
    double rho = std::fma(F, H, -gg);
    rho = std::fma(gl, -2.0 * gh, rho);
    rho = std::fma(-gl, gl, rho);
    rho = std::fma(F, L, rho);
    const double root = std::fma(rho, h, g);
    // k - p is even, so the halving is exact. Undoing ce last keeps the first product exact.
    return (root * ownVmPow2((k - p) / 2)) * ownVmPow2(-ce);
}

// ---- extended precision ---------------------------------------------------------------

// The x87 unit's own square root: correctly rounded to the 64-bit
// significand under the precision control the caller set, which is within
// the one unit in the last place this routine promises (a seed-and-series
// evaluation would be slower and less accurate).
void ownVmSqrtExtended(long double* result, const long double* x)
{
    *result = __builtin_sqrtl(*x);
}

// ---- reciprocal square root ---------------------------------------------------------------

double ownVmInvSqrtSeeded_64f(double x, int c)
{
    // These lie close to the series coefficients of (1 - rho)^(-1/2) from the second order on:
    // 3/8, 5/16, 35/128 and so forth.
    constexpr double kP6 = 0x1.91a80bfbf8b2ap-3; // 0.19612130511003417
    constexpr double kP5 = 0x1.ad28a9e3226dfp-3; // 0.20955021595391707
    constexpr double kP4 = 0x1.ce000c07a3b3ep-3; // 0.2255860271293048
    constexpr double kP3 = 0x1.f7fffec1426e4p-3; // 0.24609374072343038
    constexpr double kP2 = 0x1.17ffffffe2a26p-2; // 0.273437499993323
    constexpr double kP1 = 0x1.400000000138bp-2; // 0.3125000000002777
    constexpr double kP0 = 0x1.8000000000001p-2; // 0.37500000000000006
    const uint64_t bits = ownVmBits(x);
    const int E = int((bits >> 52) & 0x7FF) - 1023;
    const int p = E & 1;
    // x = 8 with c = 0 has E = 3, so p = 1, k = 1 and y = 2, giving 0.7071 * 2^-1 = 0.3536.
    const int k = (E >> 1) - c;
    const double m = ownVmDouble((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const double y = p ? m + m : m;
    // 32 (m - 1) to the nearest (ties to even), 0 to 32, from the low bits of
    // m + 2^47 + 1.
    const int j = int(ownVmBits(m + 140737488355329.0) & 0x3F);
    // The two halves share entry 32: m rounded up to 2 with p = 0 and m near 1 with p = 1 both
    // mean y near 2.
    const double t = vmInvSqrtTable_64f[32 * p + j];
    const double P1 = y * 0x1p27;
    const double Q1 = P1 - y;
    const double yHi = P1 - Q1;
    const double yLo = y - yHi;
    const double tau = t * t;
    const double a = std::fma(-tau, yHi, 1.0);
    const double b = tau * yLo;
    const double rho = a - b;
    double P = std::fma(kP6, rho, kP5);
    P = std::fma(P, rho, kP4);
    P = std::fma(P, rho, kP3);
    P = std::fma(P, rho, kP2);
    P = std::fma(P, rho, kP1);
    P = std::fma(P, rho, kP0);
    const double w = rho * (rho * P);
    const double A1 = a * 0x1p27;
    const double aHi = A1 - (A1 - a);
    // aLo and b are the parts of rho that v leaves out; z adds their halves to the higher-order
    // terms.
    const double aLo = a - aHi;
    const double v = (0.5 * t) * aHi;
    const double z = std::fma(b - aLo, -0.5, w);
    const double S = t + v;
    // Recovers the rounding error of S, which relies on t being larger than v in magnitude.
    const double err = v + (t - S);
    // Builds 2^-k in the exponent field. Unsigned wraparound covers negative k: k = -1 gives the
    // high word 0x40000000, which is 2.0.
    const double scale = ownVmDouble(uint64_t(uint32_t(0x3FF00000u - uint32_t(k) * 0x100000u)) << 32);
    return (S + ((t * z) + err)) * scale;
}

// ---- reciprocal cube root ------------------------------------------------------------------

double ownVmInvCbrtSeeded_64f(double a, int& qOut)
{
    constexpr double kHi = 0x1.5556p-2;               // 43691 / 2^17, 1/3 rounded up
    constexpr double kLo = -0x1.555555556eeb1p-19;    // kHi + kLo is 1/3 within 4.4e-17
    // kK[n] multiplies eps^n. The loop stops at n = 2 because order 0 is T itself and order 1 goes
    // through kHi and kLo.
    constexpr double kK[9] = {0,
                              0,
                              0x1.c71c71c71c7c6p-3,  // 0.22222222222222693
                              0x1.61f9add3d926ep-3,  // 0.17283950617560911
                              0x1.26fabb82a92c1p-3,  // 0.14403292171950535
                              0x1.ff4c2cad96dc0p-4,  // 0.1248285050618767
                              0x1.c67d1021abd48p-4,  // 0.11095911313417617
                              0x1.9b8dcfa1cbb4bp-4,  // 0.10047703844314275
                              0x1.76e1b29541c7ap-4}; // 0.09152383574483905
    const uint64_t bits = ownVmBits(a);
    const int e = int((bits >> 52) & 0x7FF) - 1023;
    // floor(e / 3) also for negative e.
    const int q = e >= 0 ? e / 3 : -((-e + 2) / 3);
    // rho is 0, 1 or 2. For a = 0.25, e = -2 gives q = -1, rho = 1 and y = 2, so the result is
    // 2^(-1/3) with q = -1, meaning 1.5874.
    const int rho = e - 3 * q;
    const double m = ownVmDouble((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const double y = m * double(1 << rho);
    const int jj = int(ownVmBits(m + 140737488355329.0) & 0x3F);
    // Indices run from 0 to 96; neighbouring values of rho share the entry where m rounds up to 2.
    const double T = vmInvCbrtSeedTable[32 * rho + jj];
    const double Y = y * 0x1p37;
    const double yHi = Y - (Y - y);
    const double yLo = y - yHi;
    const double T3 = T * (T * T);
    const double a0 = std::fma(-T3, yHi, 1.0);
    const double g = T3 * yLo;
    const double eps = a0 - g;
    double p = kK[8];
    for (int n = 7; n >= 2; --n)
        p = std::fma(p, eps, kK[n]);
    double w = eps * (eps * p);
    const double A = a0 * 0x1p37;
    const double aHi = A - (A - a0);
    const double aLo = a0 - aHi;
    // H below carries aHi * kHi; these three steps add the rest of eps/3, namely eps * kLo, -g *
    // kHi and aLo * kHi.
    w = std::fma(eps, kLo, w);
    w = std::fma(g, -kHi, w);
    w = std::fma(kHi, aLo, w);
    const double H = (T * aHi) * kHi;
    const double s = T + H;
    const double err = H + (T - s);
    qOut = q;
    // The small terms are summed first, so that s takes a single final rounding.
    return s + ((T * w) + err);
}
