// The double-precision routines of erfcinv and of the normal quantile: any
// double, the value in double-double arithmetic and one final rounding.
//
// erfinv(c) of c = 1 - x (with its exact error) by range of |c|: an odd
// polynomial of degree 17 below 1/8, a rational function of degree 10/10 in
// c^2 - 0.765625 up to 7/8, and beyond that, on m = min(x, 2 - x), t =
// sqrt(-ln m) (a table-driven logarithm and square root) and t N(t) / D(t)
// of degree 11/11, one coefficient set down to m = 2^-53 and one below. The
// quantile runs the same on 2p and multiplies by sqrt 2 before rounding.
//
// Every step is one IEEE double operation in the order written; fused
// multiply-adds appear only where std::fma is spelled out (the build forbids
// contraction; the double-double steps are exact only so).
#include "vmath/erfinv/erfinv.h"
#include "vmath/erfinv/erfinv_tables.h"
#include "vmath/frame/fpbits.h"

#include <cmath>
#include <cstdint>

namespace {

struct DD {
    double h, l;
};

// Dekker's split: a = head + tail exactly; 2^27 + 1 gives heads of at most
// 26 bits, 2^32 + 1 of at most 21.
template <bool k32 = false>
inline DD split(double a)
{
    const double c = (k32 ? 4294967297.0 : 134217729.0) * a;
    const double head = c - (c - a);
    return {head, a - head};
}
template <bool k32 = false>
inline double head(double a)
{
    return split<k32>(a).h;
}

// p = a b rounded and its exact error.
inline DD twoProd(double a, double b)
{
    const DD x = split(a), y = split(b);
    const double p = a * b;
    return {p, (((x.h * y.h - p) + x.l * y.h) + x.h * y.l) + x.l * y.l};
}

inline DD twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

inline DD fastTwoSum(double a, double b) // |a| >= |b|
{
    const double s = a + b;
    return {s, (a - s) + b};
}

// One Horner step: (h, l) v + c, the product of the low parts dropped.
inline DD hornerStep(DD run, DD v, const double (&c)[2])
{
    const DD p = twoProd(run.h, v.h);
    const DD s = twoSum(p.h, c[0]);
    return {s.h, s.l + ((p.l + (run.h * v.l + run.l * v.h)) + c[1])};
}

template <int N>
inline DD horner(const double (&c)[N][2], DD v)
{
    DD run{c[N - 1][0], c[N - 1][1]};
    for (int k = N - 2; k >= 0; --k)
        run = hornerStep(run, v, c[k]);
    return run;
}

// n / D as a double-double (the caller adds the two parts or keeps them).
inline DD quotient(DD n, DD D)
{
    const double R = 1.0 / D.h;
    const DD p = twoProd(D.h, R);
    const double eps = ((p.h - 1.0) + p.l) + D.l * R;
    const DD q = twoProd(n.h, R);
    return {q.h, q.l + (n.h * (-eps * R) + n.l * R)};
}

// Central coefficients a0..a8 (odd polynomial of degree 17 in c).
constexpr double kCentral[9][2] = {{0.886226925452758, -3.8332919812157375e-17},
                                   {0.2320136665346545, -1.2109724793986283e-18},
                                   {0.12755617530559818, 2.6932826951855787e-18},
                                   {0.0865521292414006, 5.3829105528752144e-18},
                                   {0.06495961779365295, 6.173933310229921e-20},
                                   {0.051731273083680945, -2.2242512320521565e-18},
                                   {0.04283768367207295, -3.2052209418105908e-18},
                                   {0.03640535287477883, -7.743440446784187e-19},
                                   {0.033731236049930925, -3.344281377853773e-18}};

constexpr double kLn2[2] = {0.6931471824645996, -1.904654299957768e-09};
constexpr double kTailSigns[2] = {1.0, -1.0};

// |c| < 1/8 (c exact): c A(c^2), as (c Ah rounded, the rest).
DD central(double c)
{
    const DD d = twoProd(c, c);
    const DD A = horner(kCentral, d);
    const DD p = twoProd(c, A.h);
    return {p.h, p.l + c * A.l};
}

// 1/8 <= |c + cl| < 7/8: (c + cl) P(d) / Q(d), d = c^2 - 0.765625.
DD middle(double c, double cl)
{
    const double M = c + 0.875, N = c - 0.875;
    const double eM = c + (0.875 - M), eN = c + (-N - 0.875);
    const DD mn = twoProd(M, N);
    const DD d{mn.h, mn.l + (M * (cl + eN) + N * (cl + eM))};
    const VmErfInvMiddleSet& set = ErfInvMiddleCoeffs_64f;
    const DD P = horner(set.num, d);
    const DD Q = horner(set.den, d);
    const DD np = twoProd(c, P.h);
    return quotient({np.h, np.l + (cl * P.h + c * P.l)}, Q);
}

// erfcinv(m) with the sign of index sign, 0 < m <= 0.12500000000000006.
DD tail(double m, unsigned sign)
{
    const uint64_t bm = ownVmBits(m);
    const int be = int(bm >> 52);
    const VmErfInvTailSet& set = ErfInvTailCoeffs_64f[be < 970 ? 1 : 0];
    // m = 2^e f, f in [1, 2); a denormal normalised first.
    double f;
    int e;
    if (be == 0) {
        const double g = ownVmDouble(bm | 0x3FF0000000000000ull) - 1.0;
        const uint64_t bg = ownVmBits(g);
        f = ownVmDouble((bg & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
        e = int(bg >> 52) - 1023 - 1022;
    } else {
        f = ownVmDouble((bm & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
        e = be - 1023;
    }

    // ln m = e ln 2 + ln(f T) - ln T, f T = 1 + r.
    const unsigned j = unsigned(ownVmBits(f) >> 44) & 0xFFu;
    const double T = ErfInvRecipTable_64f[j];
    const DD fs = split<true>(f);
    const double a = std::fma(fs.h, T, -1.0);
    const double b = fs.l * T;
    const double r = a + b;
    const double er = b + (a - r);
    const DD rs = split<true>(r);
    const double rTail = rs.l + er;
    const double inner = std::fma(std::fma(-0.16666739744959813, r, 0.20000075610333154), r, -0.24999999999898867);
    const double r2 = r * r;
    const double q = std::fma(inner, r2, std::fma(0.3333333333324441, r, -0.5));
    const double ed = double(e);
    const double Ah = std::fma(ed, kLn2[0], ErfInvLogTable_64f[j][0]);
    const double Al = std::fma(ed, kLn2[1], ErfInvLogTable_64f[j][1]);
    const double sh = Ah + rs.h;
    const double sl = ((Ah - sh) + rs.h) + (std::fma(q, r2, rTail) + Al);

    // t = sqrt(-ln m): W = w 2^-2k in [1, 4), W T = 1 + y, sqrt(1 + y) by a
    // polynomial, times the root of 1/T.
    const double wh = -sh, wl = -sl;
    const uint64_t bw = ownVmBits(wh);
    const int E = int(bw >> 52) - 1023;
    const int k = E >> 1;
    const double scale = ownVmDouble(uint64_t(1023 - 2 * k) << 52);
    const double Wh = wh * scale, Wl = wl * scale;
    const unsigned j2 = 256u * unsigned(E & 1) + (unsigned(bw >> 44) & 0xFFu);
    const double T2 = ErfInvRecipTable_64f[j2];
    const double W1 = head<true>(Wh + Wl);
    const DD Wr = split<true>(Wl + (Wh - W1));
    const double ya = std::fma(W1, T2, -1.0);
    const double yb = Wr.h * T2;
    const DD y = fastTwoSum(ya, yb);
    const double c3 = Wr.l * T2;
    const double ys = y.h + c3;
    const double y1 = head<true>(y.h);
    const double y2 = (y.l + c3) + (y.h - y1);
    const double zi = std::fma(std::fma(-0.020507932801727545, ys, 0.02734384119507581), ys, -0.03906249999966747);
    const double ysq = ys * ys;
    const double zp = std::fma(zi, ysq, std::fma(0.0624999999998801, ys, -0.125));
    const double p2k = ownVmDouble(uint64_t(1023 + k) << 52);
    const double p2k1 = ownVmDouble(uint64_t(1022 + k) << 52);
    const DD z = split<true>((ys * zp) * p2k);
    const DD s1 = fastTwoSum(p2k, y1 * p2k1);
    const DD u = fastTwoSum(s1.h, y1 * z.h);
    const double ul = u.l + (std::fma(y2, z.h, ys * z.l) + (y2 * p2k1 + s1.l));
    const double Rh = ErfInvRootTable_64f[j2][0], Rl = ErfInvRootTable_64f[j2][1];
    const double u1 = head<true>(u.h);
    const double hp = Rh * u1;
    const double lp = std::fma(Rh, ul + (u.h - u1), (u.h + ul) * Rl);
    const DD t = fastTwoSum(hp, lp);

    // t N(t) / D(t), signed.
    const DD Nt = horner(set.num, t);
    const DD Dt = horner(set.den, t);
    const DD tn = twoProd(t.h, Nt.h);
    const double sg = kTailSigns[sign];
    const DD num{tn.h * sg, (tn.l + (t.l * Nt.h + t.h * Nt.l)) * sg};
    return quotient(num, Dt);
}

} // namespace

// NaNs quiet; the infinities and everything outside [0, 2] the default NaN of
// 0/0 (0xFFF8000000000000); 0 and 2 the poles; 0 < x < 2 the value.
StatusCode ownVmErfcInvSpecial_64f(const double* px, double* r)
{
    const double x = *px;
    volatile double zero = 0.0; // run-time divisions: their flags and the default NaN
    if (ownVmIsNan(x)) {
        *r = x * x;
        return StatusOk;
    }
    if (ownVmIsInf(x)) {
        *r = zero / zero;
        return StatusWarnDomain;
    }
    if (!(0.0 < x && x < 2.0)) {
        if (x == 0.0 || x == 2.0) {
            *r = (1.0 - x) / zero;
            return StatusWarnSingularity;
        }
        *r = zero / zero;
        return StatusWarnDomain;
    }
    const double c = 1.0 - x;
    const double cl = (1.0 - c) - x;
    const double ac = std::fabs(c);
    if (ac >= 0.875) {
        const DD v = x < 1.0 ? tail(x, 0) : tail(2.0 - x, 1);
        *r = v.h + v.l;
    } else if (ac >= 0.125) {
        const DD v = middle(c, cl);
        *r = v.h + v.l;
    } else if (x == 1.0) {
        *r = 0.0;
    } else {
        const DD v = central(c);
        *r = v.h + v.l;
    }
    return StatusOk;
}

// Phi^-1(p) = sqrt 2 erfinv(2p - 1): the same ranges on s = 2p - 1, the
// double-double times sqrt 2 before the one rounding.
StatusCode ownVmCdfNormInvSpecial_64f(const double* pp, double* r)
{
    const double p = *pp;
    volatile double zero = 0.0;
    if (ownVmIsNan(p)) {
        *r = p * p;
        return StatusOk;
    }
    if (ownVmIsInf(p)) {
        *r = zero / zero;
        return StatusWarnDomain;
    }
    if (!(0.0 < p && p < 1.0)) {
        if (p == 0.0 || p == 1.0) {
            *r = (2.0 * p - 1.0) / zero;
            return StatusWarnSingularity;
        }
        *r = zero / zero;
        return StatusWarnDomain;
    }
    const double p2 = 2.0 * p;
    const double s = p2 - 1.0;
    const double sl = p2 - (s + 1.0);
    const double as = std::fabs(s);
    DD v;
    if (as >= 0.875) {
        v = p < 0.5 ? tail(p2, 1) : tail(2.0 - p2, 0);
    } else if (as >= 0.125) {
        v = middle(s, sl);
    } else if (p == 0.5) {
        *r = 0.0;
        return StatusOk;
    } else {
        v = central(s);
    }
    constexpr double kRoot2 = 1.4142135623730951, kRoot2Lo = -9.667293313452913e-17;
    constexpr double kRoot2Head = 1.4142135679721832, kRoot2Tail = -5.599088082064441e-09;
    const DD hs = split(v.h);
    const double P = v.h * kRoot2;
    const double e = (((hs.h * kRoot2Head - P) + hs.l * kRoot2Head) + hs.h * kRoot2Tail) + hs.l * kRoot2Tail;
    *r = P + (e + (v.l * kRoot2 + v.h * kRoot2Lo));
    return StatusOk;
}
