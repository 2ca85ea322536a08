#include "signal/scalar/scalar.h"

#include "signal/fp/fpcontrol.h"
#include "vmath/frame/frame.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace {

#include "signal/scalar/scalar_tables.inc"

inline double ownsFromBits(uint64_t b)
{
    return std::bit_cast<double>(b);
}

// Constants of the table-driven kernels (exact bit patterns).
const double kInvPi = ownsFromBits(0x3fd45f306dc9c883);
const double kShifter = ownsFromBits(0x42d8000000000000); // 3 * 2^45, unit 1/64
const double kPiHi = ownsFromBits(0x400921fb54442d18);
const double kPiMid = ownsFromBits(0x3ca1a62633000000);
const double kPiLo = ownsFromBits(0x3aa45c06e0e68948);
const double kS2 = ownsFromBits(0xbfc5555555555550);
const double kS3 = ownsFromBits(0x3f8111111106125e);
const double kS4 = ownsFromBits(0xbf2a018395291dbb);
const double kC2 = ownsFromBits(0xbfdfffffffffffe8);
const double kC3 = ownsFromBits(0x3fa55555553c9847);
const double kC4 = ownsFromBits(0xbf56c14c01518711);

// Constants of the extended-precision routines; polynomial i holds the
// coefficient of t^(i+1) (sine, cosine) or t^i (tangent, cotangent).
const double kFourOverPi = ownsFromBits(0x3ff45f306dc9c883);
constexpr long double kPiOver4Ext = 7.85398163397448309628E-1L;
constexpr double kSignPair[2] = {1.0, -1.0};
constexpr long double kSinPoly[8] = {-1.66666666666666666671E-1L, 8.33333333333333333203E-3L,
                                     -1.98412698412698375773E-4L, 2.75573192239811014602E-6L,
                                     -2.50521083823907482267E-8L, 1.60590427812554795606E-10L,
                                     -7.64696137206991072030E-13L, 2.79124516859529918153E-15L};
constexpr long double kCosPoly[8] = {-0.5L,
                                     4.16666666666666666475E-2L,
                                     -1.38888888888888818793E-3L,
                                     2.48015873015782078796E-5L,
                                     -2.75573192181925455474E-7L,
                                     2.08767549834210237030E-9L,
                                     -1.14703613055861099094E-11L,
                                     4.74108864040949931669E-14L};
constexpr long double kTanNum[4] = {-3.87472363268635966698E-1L, 2.49237189032292297886E-2L,
                                    -2.84579878187113394685E-4L, 2.07683581115662955021E-8L};
constexpr long double kTanDen[4] = {-1.16241708980590789961E+0L, 5.39737992632050781426E-1L,
                                    -2.85480745283282727556E-2L, 2.97542587568336479381E-4L};
constexpr long double kCotSeries[12] = {
    -3.33333333333333333342E-1L, -2.22222222222222222826E-2L, -2.11640211640211175550E-3L,
    -2.11640211640351448886E-4L, -2.13777991534052235965E-5L, -2.16440430068889905410E-6L,
    -2.19259363307088192514E-7L, -2.22150472035103045053E-8L, -2.24967607451298711744E-9L,
    -2.29890390963151140793E-10L, -2.11984576086682248542E-11L, -3.43933817269704511642E-12L};

// The reduction of the table-driven kernels: x = q*pi + (r + rr) with
// q = k/64, k = round(64 x / pi), j = k mod 128.
struct Reduced64 {
    double r, rr;
    int j;
};

inline Reduced64 ownsReducePi64(double x)
{
    const double s = std::fma(x, kInvPi, kShifter);
    const double q = s - kShifter;
    const int j = int(std::bit_cast<uint64_t>(s) & 127);
    const double p = std::fma(-q, kPiHi, x);
    const double m = q * kPiMid;
    const double l = q * kPiLo;
    const double r1 = p - m;
    const double r = r1 - l;
    const double rr = ((p - r1) - m) + ((r1 - r) - l);
    return {r, rr, j};
}

inline unsigned ownsTop16(double x)
{
    return unsigned(std::bit_cast<uint64_t>(x) >> 48) & 0x7FFF;
}

// sum of c[i] t^i, evaluated as two Horner chains in t^2 (even and odd
// coefficients) joined at the end.
template <int N>
inline long double ownsPoly(const long double (&c)[N], long double t)
{
    static_assert(N % 2 == 0);
    const long double t2 = t * t;
    long double even = c[N - 2], odd = c[N - 1];
    for (int i = N - 4; i >= 0; i -= 2) {
        even = even * t2 + c[i];
        odd = odd * t2 + c[i + 1];
    }
    return even + t * odd;
}

// The reduction of the extended routines: a = |x| = k*pi/4 + r, k = n + 1
// rounded down to even.
inline int64_t ownsReduceExt(double a, long double& r)
{
    const unsigned ef = unsigned(std::bit_cast<uint64_t>(a) >> 52) & 0x7FF;
    int64_t n;
    if (ef < 0x41d) {
        const double y = a * kFourOverPi;
        n = int64_t(y); // floor: y >= 0
        const int64_t k = (n + 1) & ~int64_t(1);
        r = (long double)a + (long double)k * -kPiOver4Ext;
    } else {
        const long double ax = a;
        double red[2];
        n = ownsReduceArgPi4_80f(&ax, 0, red);
        r = (long double)red[0] + (long double)red[1];
    }
    return n;
}

// 256-bit accumulator (little-endian 64-bit limbs) of the long reduction.
struct Acc256 {
    uint64_t w[4] = {0, 0, 0, 0};

    // Adds p * 2^b modulo 2^256, bits below 2^0 dropped (b >= -128).
    void addShifted(unsigned __int128 p, int b)
    {
        if (b < 0) {
            p = -b >= 128 ? 0 : p >> -b;
            b = 0;
        }
        if (b >= 256 || p == 0)
            return;
        const int limb = b / 64, sh = b % 64;
        // p << sh spans up to three limbs.
        uint64_t part[3];
        part[0] = uint64_t(p) << sh;
        part[1] = sh ? uint64_t(p >> (64 - sh)) : uint64_t(p >> 64);
        part[2] = sh ? uint64_t((p >> 64) >> (64 - sh)) : 0;
        unsigned __int128 carry = 0;
        for (int i = limb, k = 0; i < 4; ++i, ++k) {
            const unsigned __int128 s = (unsigned __int128)w[i] + (k < 3 ? part[k] : 0) + carry;
            w[i] = uint64_t(s);
            carry = s >> 64;
        }
    }
};

} // namespace

// ---- square roots -----------------------------------------------------------------

// The hardware root is the whole rule: correctly rounded for +0, positive
// values and +Inf, -0 for -0, the quieted NaN for a NaN, the default NaN
// (raising invalid) for anything negative.
double ownsSqrtScalar_64f(double x)
{
    return std::sqrt(x);
}

float ownsSqrtScalar_32f(float x)
{
    return std::sqrt(x);
}

double ownsSqrtStub_64f(double x)
{
    return ownsSqrtScalar_64f(x);
}

float ownsSqrtStub_32f(float x)
{
    return ownsSqrtScalar_32f(x);
}

// ---- table-driven sine and cosine -----------------------------------------------------

namespace {

// What both kernels need of x: the reduced argument r + rr, t = r^2, the
// table entry of j and the two short polynomials.
struct TableTerms {
    double Cj, Sj, sinLo, cosLo, r, rr, t, Pc, Ps;
};

inline TableTerms ownsTableTerms(double x)
{
    const Reduced64 d = ownsReducePi64(x);
    const double* tb = kSinCosPi64[d.j];
    const double t = d.r * d.r;
    return {tb[0], tb[1], tb[2], tb[3], d.r, d.rr, t, std::fma(std::fma(kC4, t, kC3), t, kC2),
            std::fma(std::fma(kS4, t, kS3), t, kS2)};
}

// Outside the kernels' domain (|x| >= 2^20, Inf, NaN): the extended routine,
// NaN for non-finite arguments; mode 1 the cosine, 2 the sine.
inline double ownsOutsideDomain(double x, int mode)
{
    if (!std::isfinite(x))
        return x * -0.0;
    double out[2];
    ownsSinCosExt_64f(x, out, mode);
    return out[mode >> 1];
}

} // namespace

double ownsCosScalar_64f(double x)
{
    const unsigned e = ownsTop16(x);
    if (e < 0x3df0)
        return std::fma(-x, x, 1.0);
    if (e >= 0x4130)
        return ownsOutsideDomain(x, 1);
    const TableTerms k = ownsTableTerms(x);
    const double H = std::fma(-k.Sj, k.r, k.Cj);
    const double e1 = std::fma(k.Sj, k.r, H - k.Cj);
    double low = std::fma(-std::fma(k.Cj, k.r, k.Sj), k.rr, k.cosLo);
    low = std::fma(-k.r, k.sinLo, low) - e1;
    const double X = std::fma(k.r * k.Sj, k.Ps, -(k.Cj * k.Pc));
    return std::fma(-k.t, X, low) + H;
}

double ownsSinScalar_64f(double x)
{
    const unsigned e = ownsTop16(x);
    if (e < 0x3df0)
        return std::copysign(std::fma(-x, 0x1p-64, x), x);
    if (e >= 0x4130)
        return ownsOutsideDomain(x, 2);
    const TableTerms k = ownsTableTerms(x);
    const double H = std::fma(k.Cj, k.r, k.Sj);
    const double D = std::fma(-k.Sj, k.r, k.Cj);
    const double e1 = std::fma(k.Cj, k.r, k.Sj - H);
    double low = std::fma(D, k.rr, k.sinLo);
    low = std::fma(k.r, k.cosLo, low) + e1;
    const double Y = std::fma(k.Pc, k.Sj, (k.r * k.Cj) * k.Ps);
    return std::fma(k.t, Y, low) + H;
}

// |x| < 90112: the pattern with the sign and the low 49 bits cleared is
// below that of 90112.
inline bool ownsTablePath(double x)
{
    return (std::bit_cast<uint64_t>(x) & 0x7FFE000000000000ull) < 0x40f6000000000000ull;
}

double ownsCosAnyArg_64f(double x)
{
    return ownsTablePath(x) ? ownsCosScalar_64f(x) : ownsOutsideDomain(x, 1);
}

double ownsSinAnyArg_64f(double x)
{
    return ownsTablePath(x) ? ownsSinScalar_64f(x) : ownsOutsideDomain(x, 2);
}

// ---- extended precision -----------------------------------------------------------------

void ownsSinCosExt_64f(double x, double* out, int mode)
{
    const FpuPrecisionGuard precision(kFpuPrecision64);
    const int sx = int(std::bit_cast<uint64_t>(x) >> 63);
    long double r;
    const int64_t n = ownsReduceExt(std::fabs(x), r);
    const long double t = r * r;
    const bool oddQuadrant = ((n + 1) >> 1) & 1;
    const long double sc = kSignPair[((n + 3) >> 2) & 1];
    const long double ss = kSignPair[(((n + 1) >> 2) & 1) ^ sx];
    // s*Cr = s + s*(t*Pc(t)), s*Sr = s*r + (s*r)*(t*Ps(t)).
    const auto cosPart = [&](long double s) { return s + s * t * ownsPoly(kCosPoly, t); };
    const auto sinPart = [&](long double s) {
        const long double sr = s * r;
        return sr + sr * t * ownsPoly(kSinPoly, t);
    };
    if (mode & 1)
        out[0] = double(oddQuadrant ? sinPart(sc) : cosPart(sc));
    if (mode & 2)
        out[1] = double(oddQuadrant ? cosPart(ss) : sinPart(ss));
}

void ownsTanCotExt_64f(double x, double* out, int mode)
{
    const FpuPrecisionGuard precision(kFpuPrecision64);
    const int sx = int(std::bit_cast<uint64_t>(x) >> 63);
    long double r;
    const int64_t n = ownsReduceExt(std::fabs(x), r);
    const long double t = r * r;
    const bool oddQuadrant = ((n + 1) >> 1) & 1;
    const long double a = ((kTanNum[3] * t + kTanNum[2]) * t + kTanNum[1]) * t + kTanNum[0];
    const long double b = ((kTanDen[3] * t + kTanDen[2]) * t + kTanDen[1]) * t + kTanDen[0];
    const long double tanR = r + r * t * a / b;
    const long double cotR = 1.0L / r + r * ownsPoly(kCotSeries, t);
    const long double s = kSignPair[oddQuadrant ? (sx ^ 1) : sx];
    if (mode & 2)
        out[0] = double(s * (oddQuadrant ? cotR : tanR));
    if (mode & 1)
        out[1] = double(s * (oddQuadrant ? tanR : cotR));
}

// ---- long reduction ---------------------------------------------------------------------

// x = M * 2^E with the 64-bit significand M. The terms M * W[i] * 2^(E - 31
// - 32 i) of x * 4/pi are summed as a fixed-point number with 192 fraction
// bits, modulo 8; terms at 2^3 and above only add multiples of 8 and are
// left out, terms below 2^-192 are negligible (the truncated bits put an
// error below 2^-186 on the fraction).
int32_t ownsReduceArgPi4_80f(const long double* x, int32_t offset, double* reduced)
{
    unsigned char raw[10];
    std::memcpy(raw, x, 10);
    uint64_t M;
    std::memcpy(&M, raw, 8);
    const int E = int((raw[8] | (raw[9] << 8)) & 0x7FFF) - 16383 - 63;
    Acc256 acc;
    for (int i = 0; i < 48; ++i) {
        const int shift = E - 31 - 32 * i;
        if (shift >= 3)
            continue;
        const int b = shift + 192;
        if (b + 96 <= 0)
            break;
        acc.addShifted((unsigned __int128)M * kFourOverPiWords[i], b);
    }
    const int n = int(acc.w[3] & 7);
    const unsigned __int128 frac = ((unsigned __int128)acc.w[2] << 64) | acc.w[1];
    long double g;
    if (((n + offset) & 1) == 0) {
        g = (long double)uint64_t(frac >> 64) * 0x1p-64L + (long double)uint64_t(frac) * 0x1p-128L;
    } else if (frac == 0) {
        g = -1.0L;
    } else {
        const unsigned __int128 neg = -frac; // 2^128 - frac
        g = -((long double)uint64_t(neg >> 64) * 0x1p-64L + (long double)uint64_t(neg) * 0x1p-128L);
    }
    const long double r = g * (long double)0.7853981633670628 + g * (long double)3.038550253253096e-11;
    reduced[0] = double(r);
    reduced[1] = double(r - (long double)reduced[0]);
    return n + offset;
}

// ---- two-argument arctangent -------------------------------------------------------------

int32_t ownsAtan2Scalar_32f(const float* y, const float* x, float* result)
{
    if (std::isnan(*y) || std::isnan(*x)) {
        *result = *y + *x;
        return 0;
    }
    // 64-bit significands and rounding to nearest for the work; the caller's
    // x87 environment comes back whole.
    const VmX87Guard<VmX87Rule::ExtendedNearest> x87;
    *result = float(std::atan2((long double)*y, (long double)*x));
    return 0;
}
