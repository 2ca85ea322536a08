// The special-case routines of the double-precision powers and of the
// single-precision power by a constant: the special values (pow_cases.h)
// and, for the ordinary powers the vector paths hand over, x^y in
// double-double arithmetic: log2 |x| by three table reductions (the
// reciprocals multiply exactly, the rounding error of the reduced argument
// is recovered by Veltkamp splits), the product with y split at 27 bits,
// and 2^w from the 128 pairs of 2^(j/128) and a degree-5 polynomial, with
// one rounding into the subnormal range.
//
// The three routines share this computation and differ in how a result
// below the normal range is finished:
//   - the power of two vectors adds the scaled parts first and rounds the
//     sum into the subnormal range by one product with 2^-200;
//   - the double power by a constant scales each part by 2^-200 and adds;
//   - the single power by a constant gives a zero of the result's sign (every
//     such double rounds to it in single precision).
#include "vmath/pow/pow.h"
#include "vmath/pow/pow_cases.h"
#include "vmath/pow/pow_tables.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kL = vmPowD(0x3FF7154740000000ull); // 1/ln 2 cut to 23 significant bits
constexpr double kShift45 = 52776558133248.0;         // 1.5 2^45: last place 2^-7
constexpr double kTiny2 = 0x1p-1022 * 0x1p-1022;      // +0 (an underflow on the way)

enum class VmPowTail { PairsThenScale, ScaleEachPart, ZeroForSingle };

struct VmSplit64 {
    double hi, lo;
};
// Veltkamp's split: hi keeps the leading 26 bits, hi + lo == v.
inline VmSplit64 ownVmSplit27(double v)
{
    const double g = v * 134217729.0;
    const double hi = g - (g - v);
    return {hi, v - hi};
}

inline double ownVmPow2i_64f(int k) { return ownVmDouble(uint64_t(int64_t(k) + 1023) << 52); }

template <VmPowTail Tail>
double ownVmPowGeneral_64f(double ax, double y, double sg)
{
    double a = ax;
    int lower = 0;
    if (ownVmExpField(a) == 0) {
        a = a * 0x1p200;
        lower = 200;
    }
    const uint32_t ha = ownVmHi(a);
    const int32_t n = (int32_t((ha & 0x7FFFC000u) - 0x3FE7C000u) >> 20) - lower;
    const double m = ownVmDouble((ownVmBits(a) & 0x800FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const uint32_t i1 = ((ha & 0x000FC000u) + 0x4000u) >> 15;
    const double z1 = vmPowLog2Step1Rcp_64f[i1] * m;
    const uint32_t i2 = ((ownVmHi(z1) & 0xFC00u) + 0x400u) >> 11;
    const double z2 = z1 * vmPowLog2Step2Rcp_64f[i2];
    const uint32_t i3 = ((ownVmHi(z2) & 0xFF0u) + 0x10u) >> 5;
    const double z3 = z2 * vmPowLog2Step3Rcp_64f[i3];
    const VmPowPair_64f& A = vmPowLog2Step1_64f[i1];
    const VmPowPair_64f& B = vmPowLog2Step2_64f[i2];
    const VmPowPair_64f& C = vmPowLog2Step3_64f[i3];

    const double K = ((double(n) + A.hi) + B.hi) + C.hi; // exact: all on the grid of 2^-42
    const double lo = (B.lo + C.lo) + A.lo;
    const double v = z3 - kL; // exact
    const double V = (vmPowLog2Step1Rcp_64f[i1] * vmPowLog2Step2Rcp_64f[i2]) * vmPowLog2Step3Rcp_64f[i3]; // exact
    const VmSplit64 ms = ownVmSplit27(m), Vs = ownVmSplit27(V);
    const double e = (((ms.hi * Vs.hi - z3) + ms.lo * Vs.hi) + ms.hi * Vs.lo) + ms.lo * Vs.lo; // m V - z3
    const double s = K + v;
    const double sl = v + (K - s);

    const int ez = ownVmExpField(y) + ownVmExpField(s);
    if (ez > 0x808) // |y log2 x| beyond 2^11
        return std::signbit(y) == std::signbit(s) ? sg * (0x1p1023 * 0x1p1023) : sg * kTiny2;
    if (ez < 0x7C1) // below 2^-60
        return sg * (1.0 + 0x1p-1022);

    const double w = v + e;
    double p = std::fma(vmPowD(0xBFB550472A9012D8ull), w, vmPowD(0x3FC47FD462B6DEE1ull));
    p = std::fma(p, w, vmPowD(0xBFD62E4346694107ull));
    p = std::fma(p, w, vmPowD(0x3E79C3A6966457E8ull));
    const double poly = w * p; // log2(1 + w/L) - w

    const double th = s + poly;
    const double tl = poly + (s - th);
    const double l2 = lo + (e + sl);
    const double u = l2 + th;
    const double ul = l2 + (th - u);
    const double U = tl + ul; // u + U = log2 |x|

    const VmSplit64 us = ownVmSplit27(u), ys = ownVmSplit27(y);
    const double Ph = us.hi * ys.hi;
    const double Pl = std::fma(ys.lo, us.hi, std::fma(ys.hi, us.lo, us.lo * ys.lo));
    const double N = Ph + kShift45;
    const int32_t nk = int32_t(uint32_t(ownVmBits(N))); // 128 Ph rounded
    const double r = (y * U + Pl) + (Ph - (N + (-kShift45)));
    const int32_t j = nk & 0x7F, kk = nk >> 7;
    double q = std::fma(vmPowD(0x3F55D87FE78A6731ull), r, vmPowD(0x3F83B2AB6FBA4E77ull));
    q = std::fma(q, r, vmPowD(0x3FAC6B08D704A0C0ull));
    q = std::fma(q, r, vmPowD(0x3FCEBFBDFF82C58Full));
    q = std::fma(q, r, vmPowD(0x3FE62E42FEFA39EFull));
    q = r * q;
    const VmPowPair_64f& t = vmPowExp2Table_64f[j];
    const double Zt = t.hi * q + t.lo;
    const double Z = t.hi + Zt;

    const int g = ownVmExpField(Z) + kk;
    if (g > 0x7FE)
        return sg * (0x1p1023 * 0x1p1023);
    if (g >= 1)
        return sg * ownVmDouble((ownVmBits(Z) & 0x800FFFFFFFFFFFFFull) | (uint64_t(g) << 52));
    if constexpr (Tail == VmPowTail::ZeroForSingle) {
        return sg * 0.0;
    } else {
        const double P2 = ownVmPow2i_64f(kk + 200);
        if (g >= -9) {
            const double Zl = Zt + (t.hi - Z);
            const VmSplit64 zs = ownVmSplit27(Z);
            if constexpr (Tail == VmPowTail::PairsThenScale) {
                return (sg * 0x1p-200) * (zs.hi * P2 + (Zl + zs.lo) * P2) + kTiny2;
            } else {
                const double gs = sg * 0x1p-200;
                return (gs * (P2 * zs.hi) + gs * ((Zl + zs.lo) * P2)) + kTiny2;
            }
        }
        // Subtracting the zero keeps the sign of a result that rounds to -0.
        if (g >= -61)
            return (sg * 0x1p-200) * (Z * P2) - kTiny2;
        return sg * kTiny2;
    }
}

} // namespace

StatusCode ownVmPowSpecial_64f(double x, double y, double* r)
{
    return ownVmPowCases(x, y, r, ownVmPowGeneral_64f<VmPowTail::PairsThenScale>);
}

StatusCode ownVmPowxSpecial_64f(double x, double y, double* r)
{
    return ownVmPowCases(x, y, r, ownVmPowGeneral_64f<VmPowTail::ScaleEachPart>);
}

StatusCode ownVmPowxSpecial_32f(float x, float y, float* r)
{
    return ownVmPowCases(x, y, r, [](float a, float b, float sg) {
        return float(ownVmPowGeneral_64f<VmPowTail::ZeroForSingle>(double(a), double(b), double(sg)));
    });
}
