// e^z of complex vectors: e^x (cos y + i sin y).
//
// Single precision: the middle slot (also the fastest one) takes e^x in
// single precision and the sine and cosine in double, rounds both and
// multiplies; the highest slot keeps everything in double and rounds each
// part once. Arguments outside the vector range go to a scalar routine with
// its own double-precision sine, cosine (long reductions included) and
// exponential.
//
// Double precision: the middle slot (also the fastest one) reduces y by
// multiples of pi/256 (exactly, from the bits of 1/(2 pi), when |y| is
// large) and evaluates in double with fused operations, handing huge or
// non-finite real parts and non-finite imaginary parts to a routine in x87
// extended precision; the highest slot computes in double-double without
// fused operations for |x|, |y| < 512 and hands every other element to the C
// library's complex exponential.
//
// The only warning is the overflow of a part from finite non-zero parts.
#include "zylvmath.h"

#include "vmath/exp/exp.h"
#include "vmath/exp/exp_internal.h"
#include "vmath/frame/driver.h"

#include <cmath>
#include <limits>

extern "C" __complex__ double cexp(__complex__ double);

namespace {

// ---- e^x in double precision (the scalar steps of the single-precision
// routine, not rounded to single) ---------------------------------------------

constexpr double kShifter52 = ownVmConstD(0x4338000000000000ull);

// ---- sine and cosine of a double ----------------------------------------------------

// Error-free sum.
inline void ownVmTwoSumD(double a, double b, double* s, double* e)
{
    *s = a + b;
    const double bv = *s - a;
    *e = (a - (*s - bv)) + (b - bv);
}

// Dekker's product without fused operations: hi + lo == a b exactly.
inline void ownVmTwoProdD(double a, double b, double* hi, double* lo)
{
    const double split = 134217729.0; // 2^27 + 1
    const double ca = split * a, cb = split * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    *hi = a * b;
    *lo = ((ah * bh - *hi) + ah * bl + al * bh) + al * bl;
}

// x = (q pi/2 + hi + lo) for |x| from 2^17 on; q mod 4 is what counts.
struct VmReduced {
    double hi, lo;
    int q;
};

// Cody-Waite by pi/4 for 2^17 <= |x| < 2^30: the leading parts of pi/4 end
// in zeros, so their products with the multiple are exact, and the rounding
// error of every subtraction is collected in the low word.
inline VmReduced ownVmReduceMedium(double ax)
{
    const double y = ax * ownVmConstD(0x3FF45F306DC9C883ull); // 4/pi
    int64_t f = int64_t(y);
    if (f & 1)
        ++f;
    const double m = double(f);
    static constexpr uint64_t kFour[4] = {0x3FE921FB54000000ull, 0x3E010B4612000000ull, 0xBC2676733C000000ull,
                                          0x3A61701B839A2520ull};
    static constexpr uint64_t kFive[5] = {0x3FE921FA00000000ull, 0x3EA5444300000000ull, 0xBD373DCA00000000ull,
                                          0xBBF3B39A00000000ull, 0x3A845C06E0E68948ull};
    const bool wide = ax >= 8388608.0;
    const uint64_t* parts = wide ? kFive : kFour;
    const int n = wide ? 5 : 4;
    double s = ax, lo = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const double p = m * ownVmConstD(parts[i]);
        double t, e;
        ownVmTwoSumD(s, -p, &t, &e);
        s = t;
        lo += e;
    }
    lo -= m * ownVmConstD(parts[n - 1]);
    const double hi = s + lo;
    return {hi, lo - (hi - s), int(f / 2)};
}

// Payne-Hanek for |x| >= 2^30: x 2^-200 split into 26 and 27 significant
// bits, each times the 25-bit chunks of 2/pi (scaled by 2^201, so the sum is
// x 4/pi in octants); every product is exact, and the whole turns (multiples
// of 8 octants) of each are dropped before the sum.
inline VmReduced ownVmReduceLarge(double ax)
{
    const double X = ax * ownVmConstD(0x3370000000000000ull); // 2^-200
    const double Xh = ownVmDouble(ownVmBits(X) & 0xFFFFFFFFF8000000ull);
    const double Xl = X - Xh;
    const int ex = ownVmExpField(ax) - 1023;
    // Products whose lowest bit is worth 8 or more are whole turns.
    auto first = [](int lowestOfChunk1) {
        // lowest bit of the product with chunk i is worth 2^(lowestOfChunk1 - 25 (i - 1))
        int i = 1;
        while (lowestOfChunk1 - 25 * (i - 1) >= 3)
            ++i;
        return i;
    };
    const int ih = first(ex - 49), il = first(ex - 76);
    double sum = 0, err = 0;
    auto add = [&](double term) {
        // the term's octants modulo 8, exactly
        term -= 8.0 * std::floor(term * 0.125);
        double s, e;
        ownVmTwoSumD(sum, term, &s, &e);
        sum = s;
        err += e;
    };
    for (int k = 5; k >= 0; --k) {
        if (il + k < 48)
            add(Xl * ownVmTwoOverPiTable_64f[il + k]);
        if (ih + k < 48)
            add(Xh * ownVmTwoOverPiTable_64f[ih + k]);
    }
    double s, e;
    ownVmTwoSumD(sum, err, &s, &e);
    // split off the octant, rounded down, modulo 8
    const double K = std::floor(s);
    double fh, fl;
    ownVmTwoSumD(s - K, e, &fh, &fl);
    int64_t k = int64_t(K);
    if (fh >= 1.0) {
        fh -= 1.0;
        ++k;
    } else if (fh < 0.0) {
        fh += 1.0;
        --k;
    }
    if (k & 1) {
        // the nearest even octant: fraction in [-1, 0)
        double d;
        ownVmTwoSumD(fh, -1.0, &fh, &d);
        fl += d;
        ++k;
    }
    k &= 7;
    // (fh + fl) pi/4, pi/4 as a head of 28 bits and the rest
    const double pih = ownVmConstD(0x3FE921FB40000000ull), pil = ownVmConstD(0x3E64442D18469899ull);
    double ph, pl;
    ownVmTwoProdD(fh, pih, &ph, &pl);
    pl += fh * pil + fl * pih;
    const double hi = ph + pl;
    return {hi, pl - (hi - ph), int(k / 2)};
}

// sin t - t and cos t - 1 for |t| <= pi/64.
inline void ownVmSinCosPoly(double t, double* ps, double* pc)
{
    const double z = t * t;
    *ps = z * t *
          ((((ownVmConstD(0x3EC71DE3A556C734ull) * z + ownVmConstD(0xBF2A01A01A01A01Aull)) * z +
             ownVmConstD(0x3F81111111111111ull)) *
                z) +
           ownVmConstD(0xBFC5555555555555ull));
    *pc = z * ((((ownVmConstD(0x3EFA01A01A01A01Aull) * z + ownVmConstD(0xBF56C16C16C16C17ull)) * z +
                 ownVmConstD(0x3FA5555555555555ull)) *
                    z) -
               0.5);
}

// sin(theta_i + t + tl) from entry i of the table (c = cos - A, s_hi, s_lo, A).
inline double ownVmSinAt(int i, double t, double tl, double ps, double pc)
{
    const double* e = ownVmExpSinCosTable_64f + 4 * i;
    const double c = e[0], shi = e[1], slo = e[2], A = e[3];
    double m1, e1, m2, e2;
    ownVmTwoSumD(shi, A * t, &m1, &e1);
    ownVmTwoSumD(m1, c * t, &m2, &e2);
    const double C = c + A;
    const double corr = std::fma(std::fma(-shi, t, C), tl, slo) + (e1 + e2) + ps * C + pc * shi;
    return m2 + corr;
}

} // namespace

// Every argument, denormal results included: the double-precision routine
// of the real exponential (its infinities and zeros are the squares of the
// largest and the least normal double).
double ownVmExpScalar_64f(double x)
{
    double r;
    ownVmExpSpecialCase_64f(x, &r);
    return r;
}

void ownVmExpSinCos_64f(double x, double* sinx, double* cosx)
{
    const double ax = std::fabs(x);
    double hi = x, lo = 0;
    int q = 0;
    if (ax >= 131072.0) {
        const VmReduced r = ax < 1073741824.0 ? ownVmReduceMedium(ax) : ownVmReduceLarge(ax);
        hi = r.hi;
        lo = r.lo;
        q = r.q;
        if (x < 0) {
            hi = -hi;
            lo = -lo;
            q = -q;
        }
    }
    // hi = k pi/32 + t: pi/32 in three parts, the first two exact by k
    const double kd = (hi * ownVmConstD(0x40245F306DC9C883ull) + kShifter52) - kShifter52;
    const int64_t k = int64_t(kd);
    const double t1 = hi - kd * ownVmConstD(0x3FB921FB54400000ull);
    const double p2 = kd * ownVmConstD(0x3D90B4611A600000ull);
    const double t = t1 - p2;
    const double tl = (((t1 - t) - p2) - kd * ownVmConstD(0x3B63198A2E037073ull)) + lo;
    double ps, pc;
    ownVmSinCosPoly(t, &ps, &pc);
    const int i = int((k + 16 * int64_t(q)) & 63);
    *sinx = ownVmSinAt(i, t, tl, ps, pc);
    *cosx = ownVmSinAt((i + 16) & 63, t, tl, ps, pc);
}

namespace {

// ---- single precision -------------------------------------------------------------

// Sine and cosine of b for |b| <= 10000, in double from |b| reduced by the
// nearest multiple of pi (m odd flips both).
struct VmSinCos {
    double s, c;
};

inline VmSinCos ownVmSinCosNear(float b)
{
    const float ab = std::fabs(b);
    const float v = std::fma(ab, ownVmConstF(0x3EA2F983u), 12582912.0f);
    const uint32_t odd = ownVmBits(v) & 1u;
    const double M = double(v - 12582912.0f);
    double r = std::fma(-M, ownVmConstD(0x400921FB54440000ull), double(ab));
    r = std::fma(-M, ownVmConstD(0x3D968C234C4C6629ull), r);
    auto S = [](double t) {
        const double z = t * t;
        double q = std::fma(ownVmConstD(0x3EC5DBDF0E4C7DEEull), z, ownVmConstD(0xBF29F6FFEEA73463ull));
        q = std::fma(q, z, ownVmConstD(0x3F8110ED3804CA96ull));
        q = std::fma(q, z, ownVmConstD(0xBFC55554BC836587ull));
        return std::fma(z * q, t, t);
    };
    const double halfPi = ownVmCopySign(ownVmConstD(0x3FF921FB54442D18ull), r);
    const double sr = S(r);
    // cos r = -sign(r) sin(r - sign(r) pi/2)
    double cr = ownVmFlipSign(S(r - halfPi));
    if (ownVmBits(r) >> 63)
        cr = ownVmFlipSign(cr);
    const uint64_t flipS = uint64_t(odd ^ (ownVmBits(b) >> 31)) << 63;
    const uint64_t flipC = uint64_t(odd) << 63;
    return {ownVmDouble(ownVmBits(sr) ^ flipS), ownVmDouble(ownVmBits(cr) ^ flipC)};
}

inline Zyl32fc ownVmExpLane32fcA21(Zyl32fc z)
{
    const float a = z.re;
    const float u = std::fma(a, ownVmConstF(0x4338AA3Bu), 12582912.0f);
    const float N = u - 12582912.0f;
    const uint32_t ub = ownVmBits(u);
    const uint32_t j = ub & 127u;
    const float scale = ownVmFloat(((ub + 0x3F80u) << 16) & 0x7F800000u);
    float r = std::fma(N, ownVmConstF(0xBBB18000u), a);
    r = std::fma(N, ownVmConstF(0x35DE8083u), r);
    const float p = std::fma(r * r, 0.5f, r);
    const float hi = ownVmExpTable128_32f[2 * j], lo = ownVmExpTable128_32f[2 * j + 1];
    const float e = (hi + std::fma(p, hi, lo)) * scale;
    const VmSinCos sc = ownVmSinCosNear(z.im);
    return Zyl32fc{float(sc.c) * e, float(sc.s) * e};
}

inline Zyl32fc ownVmExpLane32fcA24(Zyl32fc z)
{
    const double d = z.re;
    const double u = std::fma(d, ownVmConstD(0x40971547652B82FEull), kShifter52);
    const double N = u - kShifter52;
    const uint64_t ub = ownVmBits(u);
    const uint64_t j = ub & 1023u;
    double r = std::fma(-N, ownVmConstD(0x3F462E42FEC00000ull), d);
    r = std::fma(-N, ownVmConstD(0x3D5D1CF79ABC9E3Bull), r);
    const double p = std::fma(std::fma(ownVmConstD(0x4008000002503ECDull) + r, r, ownVmConstD(0x4017FFFFFE3CA7B0ull)),
                              r, ownVmConstD(0x4017FFFFFE3CA7AFull));
    const double e = ownVmDouble(ownVmBits(ownVmExpTable1024_64f[j] * p) + ((ub & ~uint64_t(1023)) << 42));
    const VmSinCos sc = ownVmSinCosNear(z.im);
    return Zyl32fc{float(sc.c * e), float(sc.s * e)};
}

inline bool ownVmExpSpecial32fcA21(Zyl32fc z)
{
    return ownVmAbsBits(z.re) > 0x42AEAC4Fu || ownVmAbsBits(z.im) > 0x461C4000u;
}

inline bool ownVmExpSpecial32fcA24(Zyl32fc z)
{
    return ownVmHi(std::fabs(double(z.re))) > 0x4086232Au || ownVmAbsBits(z.im) > 0x461C4000u;
}

constexpr int32_t kWord32A21 = 0;
constexpr int32_t kWord32A24 = 0;

} // namespace

StatusCode ownVmExpSpecialCase_32fc(const Zyl32fc* x, Zyl32fc* r)
{
    const float a = x->re * 1.0f, b = x->im * 1.0f; // signalling NaNs made quiet
    if (ownVmIsNonFinite(b)) {
        if (!ownVmIsNonFinite(a))
            *r = {b - b, b - b};
        else if (ownVmIsNan(a))
            *r = {a + b, a + b};
        else if (a > 0)
            *r = {a, b - b};
        else
            *r = {0.0f, ownVmBits(b) == 0xFF800000u ? -0.0f : 0.0f};
        return StatusOk;
    }
    if (b == 0.0f) {
        *r = {float(ownVmExpScalar_64f(a)), b};
    } else {
        double s, c;
        ownVmExpSinCos_64f(b, &s, &c);
        double E;
        if (!ownVmIsNonFinite(a) && a != 0.0f && ownVmExpField(a) >= 136) {
            // |a| >= 512: e^a beyond double precision either way
            const double big = ownVmConstD(0x7FE0000000000000ull), tiny = ownVmConstD(0x0010000000000000ull);
            E = a > 0 ? big * big : tiny * tiny;
        } else {
            E = ownVmExpScalar_64f(a);
        }
        *r = {float(E * c), float(E * s)};
    }
    const bool eligible = !ownVmIsNonFinite(a) && a != 0.0f;
    return eligible && (ownVmIsInf(r->re) || ownVmIsInf(r->im)) ? StatusWarnOverflow : StatusOk;
}

StatusCode ownVmExp_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmMap1<32>(
        src, dst, len, &kWord32A21, [](Zyl32fc z) { return ownVmExpLane32fcA21(z); },
        [](Zyl32fc z, Zyl32fc) { return ownVmExpSpecial32fcA21(z); }, ownVmExpSpecialCase_32fc);
}

StatusCode ownVmExp_32fc_A24(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmMap1<32>(
        src, dst, len, &kWord32A24, [](Zyl32fc z) { return ownVmExpLane32fcA24(z); },
        [](Zyl32fc z, Zyl32fc) { return ownVmExpSpecial32fcA24(z); }, ownVmExpSpecialCase_32fc);
}

// ---- double precision ------------------------------------------------------------------

namespace {

// W(e) = floor(2^(e-883) / (2 pi)) mod 2^192 for every biased exponent e of a
// double, three words a row, most significant first: the bits of 1/(2 pi) of
// weights 2^(883-e) .. 2^(1074-e), taken from ownVmInv2PiWords_64f.
struct VmInv2PiRows {
    uint64_t w[2048][3];
};

constexpr uint64_t ownVmInv2PiBits64(long first)
{
    // 64 bits of the fraction of 1/(2 pi) from bit `first` (bit 1 is worth
    // 1/2); bits before bit 1 are zero.
    uint64_t r = 0;
    for (long i = 0; i < 64; ++i) {
        const long b = first + i;
        uint64_t bit = 0;
        if (b >= 1 && b <= 64 * 20)
            bit = (ownVmInv2PiWords_64f[(b - 1) / 64] >> (63 - (b - 1) % 64)) & 1u;
        r = (r << 1) | bit;
    }
    return r;
}

constexpr VmInv2PiRows ownVmMakeInv2PiBits()
{
    VmInv2PiRows t{};
    for (long e = 0; e < 2048; ++e) {
        const long last = e - 883; // bit of 1/(2 pi) that is the integer's lowest
        const long first = last - 191;
        t.w[e][0] = ownVmInv2PiBits64(first);
        t.w[e][1] = ownVmInv2PiBits64(first + 64);
        t.w[e][2] = ownVmInv2PiBits64(first + 128);
    }
    return t;
}

constexpr VmInv2PiRows ownVmInv2PiBits_64f = ownVmMakeInv2PiBits();

constexpr double kShort = ownVmConstD(0x40F000000E4DB24Cull); // 65536.00349206588

// a = j pi/256 + rhi + rlo (mod 2 pi), |rhi| about pi/512 at most.
struct VmAngle {
    uint32_t j;
    double rhi, rlo;
};

inline VmAngle ownVmReduceShort(double a)
{
    const double t = std::fma(a, ownVmConstD(0x40545F306DC9C883ull), kShifter52);
    const uint32_t j = uint32_t(ownVmBits(t)) & 511u;
    const double nf = t - kShifter52;
    const double P1 = ownVmConstD(0x3F8921FB54400000ull), P2 = ownVmConstD(0x3D60B4611A600000ull),
                 P3 = ownVmConstD(0x3B33198A2E037073ull);
    const double r1 = std::fma(-nf, P1, a);
    const double p2 = nf * P2;
    const double rhi = r1 - p2;
    const double rlo = std::fma(-nf, P3, (r1 - rhi) - p2);
    return {j, rhi, rlo};
}

// Exact reduction for large finite a: the fraction of a/(2 pi) from the
// bits of 1/(2 pi) that matter for a's exponent.
inline VmAngle ownVmReduceLong(double a)
{
    const uint64_t b = ownVmBits(a);
    const int e = int(b >> 52);
    const uint64_t M = (b & 0x000FFFFFFFFFFFFFull) | 0x0010000000000000ull;
    const uint64_t* W = ownVmInv2PiBits_64f.w[e];
    using u128 = unsigned __int128;
    const u128 p2 = u128(M) * W[2], p1 = u128(M) * W[1], p0 = u128(M) * W[0];
    const uint64_t l1 = uint64_t(p1), h2 = uint64_t(p2 >> 64);
    const uint64_t mid = h2 + l1;
    const uint64_t carry = mid < h2 ? 1u : 0u;
    const uint64_t top = uint64_t(p1 >> 64) + uint64_t(p0) + carry; // fraction bits 1..64
    // bits 1..52, 53..104 and 105..128 as three exact doubles
    const double f1 = ownVmDouble(0x3FF0000000000000ull | (top >> 12));
    const uint64_t b2 = ((top & 0xFFFu) << 40) | (mid >> 24);
    const double f2 = ownVmDouble((uint64_t(1023 - 52) << 52) | b2) - ownVmConstD(uint64_t(1023 - 52) << 52);
    const uint64_t b3 = (mid & 0xFFFFFFu) << 28;
    const double f3 = ownVmDouble((uint64_t(1023 - 104) << 52) | b3) - ownVmConstD(uint64_t(1023 - 104) << 52);
    const double shift = ownVmConstD(0x42A8000000000000ull); // 3 2^42: rounds f1 to 1/512
    const double bb = f1 + shift;
    const uint32_t j = uint32_t(ownVmBits(bb)) & 511u;
    const double g1 = f1 - (bb - shift);
    const double ghi = g1 + f2;
    const double glo = f3 + (f2 + (g1 - ghi));
    const double H = ownVmConstD(0x401921FB54442D18ull), L = ownVmConstD(0x3CB1A62633145C07ull);
    const double rhi = ghi * H;
    const double rlo = std::fma(H, glo, std::fma(L, ghi, std::fma(ghi, H, -rhi)));
    return {j, rhi, rlo};
}

struct VmSinCosD {
    double s, c;
};

// sin a and cos a from the reduced angle, with the 512-entry table.
inline VmSinCosD ownVmSinCos512(const VmAngle& g)
{
    const double rhi = g.rhi, rlo = g.rlo;
    const double r2 = rhi * rhi;
    const double ps = rhi * (r2 * std::fma(r2, ownVmConstD(0x3F81110FABB3551Cull), ownVmConstD(0xBFC5555555554448ull)));
    const double pc =
        r2 * std::fma(r2, std::fma(r2, ownVmConstD(0xBF56C16AB163B2D7ull), ownVmConstD(0x3FA5555555554CCFull)), -0.5);
    const double* e = ownVmSinCosTable512_64fc + 4 * g.j;
    const double Cr = e[0], Ch = e[1], Sh = e[2], Sl = e[3];
    const double Cs = Cr + Ch;
    const double u1 = ps * Cs;
    const double u2 = std::fma(rlo, std::fma(-rhi, Sh, Cs), Sl);
    const double p = rhi * Ch;
    const double d3 = Sh + p;
    const double d5 = rhi * Cr;
    const double d8 = d5 + d3;
    const double e1 = (d3 - d8) + d5;
    const double e2 = (Sh - d3) + p;
    const double s = d8 + std::fma(pc, Sh, ((u1 + u2) + e1) + e2);
    const double* f = ownVmSinCosTable512_64fc + 4 * ((g.j + 128) & 511);
    const double Crc = f[0], Chc = f[1], Shc = f[2], Slc = f[3];
    const double Cc = Crc + Chc;
    const double v = std::fma(ps, Cc, std::fma(rlo, std::fma(-rhi, Shc, Cc), Slc));
    const double h1 = std::fma(rhi, Chc, Shc);
    const double h2 = std::fma(rhi, Crc, h1);
    const double w1 = std::fma(rhi, Crc, h1 - h2);
    const double w2 = std::fma(Shc, pc, v + w1);
    const double w3 = std::fma(rhi, Chc, Shc - h1);
    return {s, h2 + (w2 + w3)};
}

// e^x for |x| < 708.39599609375, normal.
inline double ownVmExp64A50(double x)
{
    const double t = std::fma(x, ownVmConstD(0x40571547652B82FEull), kShifter52);
    const int32_t k = int32_t(uint32_t(ownVmBits(t)));
    const double kf = t - kShifter52;
    double r = std::fma(-kf, ownVmConstD(0x3F862E42FEFA0000ull), x);
    r = std::fma(-kf, ownVmConstD(0x3D1CF79ABC9E3B3Aull), r);
    const double q = std::fma(
        std::fma(std::fma(std::fma(r, ownVmConstD(0x3F8111112D9F549Bull), ownVmConstD(0x3FA555573F218B93ull)), r,
                          ownVmConstD(0x3FC555555555653Eull)),
                 r, ownVmConstD(0x3FDFFFFFFFFFDB3Bull)),
        r * r, r);
    const int je = k & 63;
    const double Th = ownVmExpTable64HiLo_64f[2 * je], Tl = ownVmExpTable64HiLo_64f[2 * je + 1];
    const double m = Th + std::fma(q, Th, Tl);
    return ownVmDouble(ownVmBits(m) + (uint64_t(int64_t(k >> 6)) << 52));
}

template <bool Long>
inline Zyl64fc ownVmExpLane64fcA50(Zyl64fc z)
{
    const double E = ownVmExp64A50(z.re);
    const double a = std::fabs(z.im);
    const VmSinCosD sc = ownVmSinCos512(Long ? ownVmReduceLong(a) : ownVmReduceShort(a));
    const double sn = ownVmDouble(ownVmBits(sc.s) ^ (ownVmBits(z.im) & 0x8000000000000000ull));
    return Zyl64fc{E * sc.c, E * sn};
}

inline bool ownVmExpSpecial64fcA50(Zyl64fc z) { return ownVmHi(std::fabs(z.re)) > 0x4086232Au || ownVmIsNonFinite(z.im); }

// e^z with x87 extended precision for the elements the vector path leaves.
StatusCode ownVmExpSpecial64fcA50(const Zyl64fc* z, Zyl64fc* r)
{
    const double x = z->re, y = z->im;
    const bool xFinite = !ownVmIsNonFinite(x), yFinite = !ownVmIsNonFinite(y);
    const bool xZero = ownVmIsZero(x), yZero = ownVmIsZero(y);
    VmX87Guard<VmX87Rule::ExtendedNearest> x87;
    if (yFinite && !yZero) {
        long double s, c;
        ownVmExpSinCosExtended_64fc(y, &s, &c);
        long double E;
        if (xFinite && !xZero && std::fabs(x) >= 2048) {
            volatile long double big = 0x1p16383L, tiny = 0x1p-16382L; // overflow / underflow on purpose
            E = x > 0 ? big * big : tiny * tiny;
        } else {
            E = ownVmExpExtended_64fc(x);
        }
        *r = Zyl64fc{double(E * c), double(E * s)};
        const bool eligible = xFinite && !xZero;
        return eligible && (ownVmIsInf(r->re) || ownVmIsInf(r->im)) ? StatusWarnOverflow : StatusOk;
    }
    if (yZero) {
        *r = Zyl64fc{double(ownVmExpExtended_64fc(x)), y};
        return StatusOk;
    }
    // y infinite or NaN
    if (xFinite)
        *r = Zyl64fc{y * -0.0, y * -0.0};
    else if (ownVmIsNan(x))
        *r = Zyl64fc{x * x, x * x};
    else if (x < 0)
        *r = Zyl64fc{0.0, ownVmBits(y) == 0xFFF0000000000000ull ? -0.0 : 0.0};
    else
        *r = Zyl64fc{x, y - y};
    return StatusOk;
}

// ---- double-double path of the highest slot ---------------------------------------------

inline Zyl64fc ownVmExpLane64fcA53(Zyl64fc z)
{
    const double x = z.re, y = z.im;
    // e^x = 2^(k/64) (1 + q), the table value and the product kept in two parts
    const double t = x * ownVmConstD(0x40571547652B82FEull) + kShifter52;
    const int32_t k = int32_t(uint32_t(ownVmBits(t)));
    const double kf = t - kShifter52;
    const int je = k & 63;
    const double r = (x - kf * ownVmConstD(0x3F862E42FEFA0000ull)) - kf * ownVmConstD(0x3D1CF79ABC9E3B3Aull);
    const double q =
        r + r * (r * (0.5 + r * (ownVmConstD(0x3FC55555555548F8ull) +
                                 r * (ownVmConstD(0x3FA5555555558FCCull) +
                                      r * (ownVmConstD(0x3F8111123AAF20D3ull) + r * ownVmConstD(0x3F56C16A1C2A3FFDull))))));
    const double Th = ownVmExpTable64_64f[2 * je], Trel = ownVmExpTable64_64f[2 * je + 1];
    const double v = (q + Trel) * Th;
    const double w = Th + v;
    const double Ehi = ownVmDouble(ownVmBits(w) & 0xFFFFFFFFF8000000ull);
    const double Elo = (v - (w - Th)) + (w - Ehi);
    const double s = ownVmPow2(k >> 6);
    // y = j pi/32 + rhi + rlo
    const double ty = y * ownVmConstD(0x40245F306DC9C883ull) + kShifter52;
    const uint32_t j = uint32_t(ownVmBits(ty)) & 63u;
    const double kfy = ty - kShifter52;
    const double Q1 = ownVmConstD(0x3FB921FB54400000ull), Q2 = ownVmConstD(0x3D90B4611A600000ull),
                 Q3 = ownVmConstD(0x3B63198A2E037073ull);
    const double a1 = y - kfy * Q1;
    const double rhi = a1 - kfy * Q2;
    const double rlo = ((a1 - rhi) - kfy * Q2) - kfy * Q3;
    const double r2 = rhi * rhi;
    const double ps = rhi * (r2 * (ownVmConstD(0xBFC5555555555555ull) +
                                   r2 * (ownVmConstD(0x3F81111111111111ull) +
                                         r2 * (ownVmConstD(0xBF2A01A01A01A01Aull) + r2 * ownVmConstD(0x3EC71DE3A556C734ull)))));
    const double pc = r2 * (-0.5 + r2 * (ownVmConstD(0x3FA5555555555555ull) +
                                         r2 * (ownVmConstD(0xBF56C16C16C16C17ull) + r2 * ownVmConstD(0x3EFA01A01A01A01Aull))));
    // one entry (C_rest, S_hi, S_lo, C_hi) to a head and tail of sin(theta + r),
    // the sine scaled by 2^100 so that tiny products keep their bits
    auto part = [&](uint32_t idx, bool sine, double* fhi, double* flo) {
        const double* e = ownVmSinCosTable64_64fc + 4 * idx;
        const double Cr = e[0], Sh = e[1], Sl = e[2], Ch = e[3];
        const double Cx = Cr + Ch;
        const double p = rhi * Ch;
        const double d3 = Sh + p;
        const double d5 = rhi * Cr;
        const double d8 = d5 + d3;
        const double e2 = p + (Sh - d3);
        const double e1 = d5 + (d3 - d8);
        const double u2 = Sl + rlo * (Cx - rhi * Sh);
        const double low = (((e2 + u2) + e1) + ps * Cx) + pc * Sh;
        const double scale = sine ? ownVmConstD(0x4630000000000000ull) : 1.0;
        const double dd = scale * d8, ll = scale * low;
        const double f = dd + ll;
        *fhi = ownVmDouble(ownVmBits(f) & 0xFFFFFFFFF8000000ull);
        *flo = (ll - (f - dd)) + (f - *fhi);
    };
    double chi, clo, shi, slo;
    part((j + 16) & 63u, false, &chi, &clo);
    part(j, true, &shi, &slo);
    const double re = s * (Ehi * chi + (clo * Ehi + (Elo * clo + Elo * chi)));
    const double P = Ehi * shi;
    const double Phi = ownVmDouble(ownVmBits(P) & 0xFFFFFFFF00000000ull);
    const double s2 = s * ownVmConstD(0x39B0000000000000ull); // s 2^-100
    double im = s2 * Phi + s2 * ((slo * Ehi + (Elo * shi + Elo * slo)) + (P - Phi));
    // e^x sin(+-0) is +-0 exactly; the sums above would lose the sign of -0
    if (y == 0)
        im = y;
    return Zyl64fc{re, im};
}

inline bool ownVmExpSpecial64fcA53(Zyl64fc z)
{
    return !(std::fabs(z.re) < 512.0 && std::fabs(z.im) < 512.0);
}

constexpr int32_t kWord64A50 = 0;
constexpr int32_t kWord64A53 = 0;

} // namespace

long double ownVmExpExtended_64fc(long double v)
{
    return std::exp(v);
}

void ownVmExpSinCosExtended_64fc(long double v, long double* s, long double* c)
{
    *s = std::sin(v);
    *c = std::cos(v);
}

StatusCode ownVmExpSpecialCase_64fc_A50(const Zyl64fc* z, Zyl64fc* r)
{
    // Lanes the vector test flags go to extended precision; lanes left only
    // because |y| needs the exact long reduction are recomputed by it.
    if (ownVmExpSpecial64fcA50(*z))
        return ownVmExpSpecial64fcA50(z, r);
    *r = ownVmExpLane64fcA50<true>(*z);
    return StatusOk;
}

StatusCode ownVmExpSpecialCase_64fc_A53(const Zyl64fc* z, Zyl64fc* r)
{
    const double x = z->re, y = z->im;
    const bool eligible = !ownVmIsNonFinite(x) && !ownVmIsZero(x) && !ownVmIsNonFinite(y) && !ownVmIsZero(y);
    __complex__ double w;
    __real__ w = x;
    __imag__ w = y;
    VmX87Guard<VmX87Rule::ExtendedNearest> x87;
    const __complex__ double e = cexp(w);
    *r = Zyl64fc{__real__ e, __imag__ e};
    return eligible && (ownVmIsInf(r->re) || ownVmIsInf(r->im)) ? StatusWarnOverflow : StatusOk;
}

StatusCode ownVmExp_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmMap1<16>(
        src, dst, len, &kWord64A50, [](Zyl64fc z) { return ownVmExpLane64fcA50<false>(z); },
        [](Zyl64fc z, Zyl64fc) { return ownVmExpSpecial64fcA50(z) || !(std::fabs(z.im) <= kShort); },
        ownVmExpSpecialCase_64fc_A50);
}

StatusCode ownVmExp_64fc_A53(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmMap1<8>(
        src, dst, len, &kWord64A53, [](Zyl64fc z) { return ownVmExpLane64fcA53(z); },
        [](Zyl64fc z, Zyl64fc) { return ownVmExpSpecial64fcA53(z); }, ownVmExpSpecialCase_64fc_A53);
}

constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordExp_32fc{
    {ownVmExp_32fc_A21, ownVmExp_32fc_A24, ownVmExp_32fc_A21}, {5.322f, 6.46f, 5.322f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordExp_64fc{
    {ownVmExp_64fc_A50, ownVmExp_64fc_A53, ownVmExp_64fc_A50}, {8.365f, 39.379f, 8.365f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsExp_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordExp_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExp_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordExp_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExp_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordExp_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExp_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordExp_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExp_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordExp_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExp_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordExp_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
