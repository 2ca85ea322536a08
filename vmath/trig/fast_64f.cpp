// The fastest double-precision sine, sine-and-cosine and CIS: a two-part
// reduction by pi and one odd polynomial of degree 9 (on a remainder shifted
// by a quarter turn for the cosine). Arguments above the kernel's limit, NaNs
// and infinities go one by one to the scalar routine below, which computes
// them to about half a unit in the last place whatever their size.
#include "zylvmath.h"

#include "vmath/trig/lanes_64f.h"
#include "vmath/frame/driver.h"
#include "vmath/trig/trig.h"

#include <cstring>
#include <initializer_list>

namespace {

// Computes sine, cosine or both over arrays of doubles, with a slower scalar path for the elements
// that the block loop cannot handle. The three array functions at the end each hand a mapping
// template a fast lane method, a test on the argument and a scalar fallback. The fallbacks all go
// through ownVmScalarSinCos, which settles NaN and infinity, picks a reduction by exponent and
// passes the resulting VmScalarReduced to ownVmScalarEval. Both reductions must deliver the same
// form, a quarter-turn count and a signed remainder of at most about pi/4, because the evaluation
// is shared.
struct VmScalarReduced {
    double rHi;
    double rLo;
    int32_t q; // x = q pi/2 + r; only q mod 4 is used
};

// 2^23 < |x| < 2^30: multiples of pi/2 with pi/4 in five parts, error-free sums.
inline VmScalarReduced ownVmScalarReduceMedium(double a, double sigma)
{
    // B1 to B4 end in 32 zero bits, so each has at most 21 significant bits and its product with n
    // is exact. B5 carries the tail and may round.
    constexpr double B1 = ownVmConstD(0x3FE921FA00000000ull), B2 = ownVmConstD(0x3EA5444300000000ull),
                     B3 = ownVmConstD(0xBD373DCA00000000ull), B4 = ownVmConstD(0xBBF3B39A00000000ull),
                     B5 = ownVmConstD(0x3A845C06E0E68948ull);
    const double p = a * ownVmConstD(0x3FF45F306DC9C883ull);
    const int64_t k = int64_t(p); // floor: p is positive and below 2^31
    // An odd k is rounded up to even, so that n counts whole quarter turns in units of pi/4. With
    // k = 5, n = 6 and j = 3, leaving a remainder between -pi/4 and 0; with k = 4, n = 4 and j =
    // 2, leaving one between 0 and pi/4.
    const double n = double(k + (k & 1));
    const int32_t j = int32_t((k + 1) >> 1);
    const double t = a - n * B1;
    const double y = n * B2;
    const double u = t - y;
    double e = (t - u) - y;
    const double z = n * B3;
    const double w = u - z;
    e = e + ((u - w) - z);
    const double v = w + e;
    e = e + (w - v);
    const double c = n * B4;
    const double v2 = v - c;
    e = e + ((v - v2) - c);
    double rLo = sigma * (e - n * B5);
    double rHi = sigma * v2;
    // Renormalises the pair: what rounding drops from the sum h is kept in rLo.
    const double h = rHi + rLo;
    rLo = rLo + (rHi - h);
    rHi = h;
    return {rHi, rLo, sigma < 0 ? -j : j};
}

// |x| >= 2^30: x times 4/pi held in 25-bit chunks, the whole multiples of 8
// never formed, the rest summed without loss; the fraction in units of pi/4.
inline VmScalarReduced ownVmScalarReduceLarge(double a, uint32_t E, double sigma)
{
    // Taking 200 off the exponent field scales by 2^-200, which keeps the products below from
    // overflowing. E is at least 1053 here, so the field stays positive.
    const double X = ownVmDouble(ownVmBits(a) - (uint64_t(200) << 52));
    // Xh keeps 26 significant bits and Xl at most 27, so a product of either with a 25-bit chunk
    // fits a double exactly.
    const double Xh = ownVmDouble(ownVmBits(X) & ~uint64_t(0x7FFFFFF));
    const double Xl = X - Xh;
    // Roughly (E - 1052) / 25 rounded down: E = 1053 gives 0, 1078 gives 1 and the largest, 2046,
    // gives 39. The sums read up to c[8], so the table needs entries through index 47.
    const int32_t k0 = int32_t((int64_t(E) * 83886 - 88248072) >> 21);
    const double* c = &VmFourOverPiChunkTable[k0];
    double S = Xl * c[0];
    const double p1 = c[1] * Xh;
    double S2 = p1 + S;
    const double e = p1 + (S - S2);
    S = S2;
    // The mask brings the negative difference into 13 to 37; for E = 1053 and k0 = 0 it is -987,
    // which becomes 37.
    const int b = int((25 * int64_t(k0) - int64_t(E) + 66) & 63);
    const double t = ownVmDouble(ownVmBits(e + S) & ~((uint64_t(1) << b) - 1));
    // Subtracting t is valid only for whole multiples of 8, since 8 units of pi/4 make one full
    // turn.
    S = S - t;
    const double p2 = Xl * c[1];
    S2 = p2 + S;
    double err = e + (p2 + (S - S2));
    S = S2;
    const double p3 = c[2] * Xh;
    S2 = p3 + S;
    err = err + (p3 + (S - S2));
    S = S2;
    const double p4 = Xl * c[2];
    const double p5 = c[3] * Xh;
    const double V = p5 + (p4 + (err + S));
    const double T = std::trunc(V);
    const uint64_t M = uint64_t(T);
    S = S - T;
    S2 = err + S;
    err = err + (S - S2);
    // An odd M takes away one more unit, as in the medium reduction: M = 5 removes 6 and gives j =
    // 3.
    S = (M & 1) ? S2 - 1.0 : S2;
    const uint32_t j = uint32_t((M + 1) >> 1);
    // p4 and p5 have so far only helped to choose T. They join the sum after T is gone, when S is
    // small enough to keep their low bits.
    for (const double p : {p4, p5}) {
        S2 = p + S;
        err = err + (p + (S - S2));
        S = S2;
    }
    const double p6 = c[3] * Xl;
    S2 = p6 + S;
    const double e6 = p6 + (S - S2);
    S = S2;
    const double p7 = c[4] * Xh;
    S2 = p7 + S;
    err = err + e6;
    const double e7 = p7 + (S - S2);
    S = S2;
    const double p8 = Xl * c[4];
    S2 = p8 + S;
    err = err + e7;
    err = err + (p8 + (S - S2));
    S = S2;
    const double p9 = c[5] * Xh;
    S2 = p9 + S;
    err = err + (p9 + (S - S2));
    S = S2;
    const double p10 = std::fma(c[5], Xl, c[6] * Xh);
    S2 = p10 + S;
    err = err + (p10 + (S - S2));
    S = S2;
    const double p11 = std::fma(c[6], Xl, c[7] * Xh);
    S2 = p11 + S;
    const double e11 = p11 + (S - S2);
    S = S2;
    const double p12 = std::fma(c[7], Xl, Xh * c[8]);
    const double Sp = S;
    S = p12 + S;
    // Adding and subtracting w rounds S to about 27 bits. H1 has 23, so H1 * hi is exact, and lo
    // collects everything hi left out.
    const double w = S * 100663296.0;
    const double hi = (w + S) - w;
    err = err + e11;
    const double lo = err + (p12 + (Sp - hi));
    constexpr double H1 = ownVmConstD(0x3FE921FB40000000ull), H2 = ownVmConstD(0x3E64442D18469899ull);
    double rLo = std::fma(lo, H1, (lo + hi) * H2);
    double rHi = H1 * hi;
    const double h = rLo + rHi;
    rLo = rLo + (rHi - h);
    rHi = h;
    const int32_t q = int32_t(j);
    return {sigma * rHi, sigma * rLo, sigma < 0 ? -q : q};
}

// sin (and cos) of q pi/2 + rHi + rLo from the table of sin at i pi/32 and
// Taylor polynomials of the small remainder.
inline void ownVmScalarEval(const VmScalarReduced& rd, double& s, double* c)
{
    constexpr double R1 = ownVmConstD(0x3FB921FB54400000ull), R2 = ownVmConstD(0x3D90B4611A600000ull),
                     R3 = ownVmConstD(0x3B63198A2E037073ull);
    const double sp0 = rd.rHi * ownVmConstD(0x40245F306DC9C883ull);
    const double sh = sp0 + 6755399441055744.0;
    const double m = sh - 6755399441055744.0;
    // The low bits of sh hold the rounded count of pi/32 steps, and unsigned wraparound handles
    // negative values. For q = 1 and rHi = -0.2, m is -2, i is 14 and u is about -0.00365.
    const uint32_t i = (16u * (uint32_t(rd.q) & 3u) + uint32_t(ownVmBits(sh))) & 63u;
    const double u0 = rd.rHi - m * R1;
    const double u = u0 - m * R2;
    const double ul = rd.rLo + (((u0 - u) - m * R2) - m * R3);
    const double u2 = u * u;
    const double ps = std::fma(std::fma(std::fma(ownVmConstD(0x3EC71DE3A556C734ull), u2, ownVmConstD(0xBF2A01A01A01A01Aull)),
                                        u2, ownVmConstD(0x3F81111111111111ull)),
                               u2, ownVmConstD(0xBFC5555555555555ull));
    const double spv = u * (u2 * ps);
    const double pc = std::fma(std::fma(std::fma(ownVmConstD(0x3EFA01A01A01A01Aull), u2, ownVmConstD(0xBF56C16C16C16C17ull)),
                                        u2, ownVmConstD(0x3FA5555555555555ull)),
                               u2, -0.5);
    const double cm = u2 * pc;
    // Adds the table value, slope times u and the polynomial corrections. The two largest
    // additions keep their rounding errors in e1 and e2, and h is added last so that the small
    // terms are not lost one by one.
    const auto row = [&](uint32_t idx) {
        const VmPi32Row& w = VmSinCosPi32Table[idx & 63u];
        const double g = w.g0 + w.g1;
        const double A = w.g1 * u;
        const double B = w.g0 * u;
        const double h1 = w.fHi + A;
        const double h = B + h1;
        const double d = std::fma(-w.fHi, u, g);
        const double ww = std::fma(d, ul, w.fLo);
        const double e1 = A + (w.fHi - h1);
        const double e2 = B + (h1 - h);
        double t = e2 + (e1 + ww);
        t = t + g * spv;
        t = w.fHi * cm + t;
        return h + t;
    };
    s = row(i);
    // Cosine is sine a quarter turn on, which is 16 rows; the index mask wraps, so i = 60 reads
    // row 12.
    if (c)
        *c = row(i + 16u);
}

// The common body: special values, then the reduction by size, then the table.
inline int32_t ownVmScalarSinCos(double x, double& s, double* c)
{
    const uint32_t E = uint32_t((ownVmBits(x) >> 52) & 0x7FF);
    if (E == 2047) {
        const bool inf = ownVmIsInf(x);
        // Both products give NaN, but only an infinity returns the domain warning.
        const double v = inf ? x * 0.0 : x * x;
        s = v;
        if (c)
            *c = v;
        return inf ? StatusWarnDomain : StatusOk;
    }
    const double a = std::fabs(x);
    const double sigma = std::signbit(x) ? -1.0 : 1.0;
    const VmScalarReduced rd = E <= 1052 ? ownVmScalarReduceMedium(a, sigma) : ownVmScalarReduceLarge(a, E, sigma);
    ownVmScalarEval(rd, s, c);
    return StatusOk;
}

} // namespace

int32_t ownVmSinScalar_64f(const double* x, double* y)
{
    double s;
    const int32_t st = ownVmScalarSinCos(*x, s, nullptr);
    *y = s;
    return st;
}

// The argument is read by value and both results are held in locals before the first store, so s
// or c may point at x.
int32_t ownVmSinCosScalar_64f(const double* x, double* s, double* c)
{
    double sv, cv;
    const int32_t st = ownVmScalarSinCos(*x, sv, &cv);
    *s = sv;
    *c = cv;
    return st;
}

void ownVmCISScalar_64fc(const double* x, double* z)
{
    double sv, cv;
    ownVmScalarSinCos(*x, sv, &cv);
    z[0] = cv;
    z[1] = sv;
}

StatusCode ownVmSin_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    // The test is a negated <= so that a NaN, which fails every comparison, also goes to the
    // scalar routine. The limit is 2^24 here and 2^23 in the two functions below.
    return ownVmMap1<32>(
        src, dst, len, &kContext, [](double x) { return ownVmSinMain_64f_A26(x); },
        [](double x, double) { return !(std::fabs(x) <= 16777216.0); }, ownVmSinScalar_64f);
}

StatusCode ownVmSinCos_64f_A26(const double* src, double* dstSin, double* dstCos, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmMap1x2<32>(
        src, dstSin, dstCos, len, &kContext, [](double x, double& s, double& c) { ownVmSinCosMain_64f_A26(x, s, c); },
        [](double x, double, double) { return !(std::fabs(x) <= 8388608.0); }, ownVmSinCosScalar_64f);
}

StatusCode ownVmCIS_64fc_A26(const double* src, Zyl64fc* dst, int32_t len)
{
    return ownVmMap1<32>(
        src, dst, len, nullptr,
        [](double x) {
            double s, c;
            ownVmSinCosMain_64f_A26(x, s, c);
            return Zyl64fc{c, s};
        },
        [](double x, Zyl64fc) { return !(std::fabs(x) <= 8388608.0); },
        [](const double* x, Zyl64fc* z) {
            // The cast relies on Zyl64fc being laid out as two doubles, real part (cosine) first.
            // The scalar status is dropped, so an infinity yields a NaN pair with StatusOk, unlike
            // in the sine functions above.
            ownVmCISScalar_64fc(x, reinterpret_cast<double*>(z));
            return StatusOk;
        });
}
