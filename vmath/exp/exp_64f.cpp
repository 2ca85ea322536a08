// e^x of double-precision vectors. The vector path reduces x by multiples of
// ln2/8 (the multiple rounded down), takes 2^(j/8) from an 8-entry table and
// evaluates a polynomial of degree 7 (4 in the fastest slot); |x| >=
// 707.70327135170419 and the infinities go to the scalar routine, which
// also gives overflow, gradual underflow and their warnings.
#include "zylvmath.h"

#include "vmath/exp/exp.h"
#include "vmath/exp/exp_internal.h"
#include "vmath/frame/lanes.h"

#include <cmath>

namespace {

constexpr double kLog2e = ownVmConstD(0x3FF71547652B82FEull);
// 1.5 2^49 + 2046: last place worth 1/8.
constexpr uint64_t kShiftBits = 0x4308000000003FF0ull;
constexpr double kShift = ownVmConstD(kShiftBits);
constexpr double kLn2Hi = ownVmConstD(0x3FE62E42FEFA39EFull);
constexpr double kLn2Lo = ownVmConstD(0x3C7ABC9E3B39803Full);
constexpr double kSpecialBound = ownVmConstD(0x40861DA04CBAFE44ull); // 1021 ln2

constexpr double kC[7] = {ownVmConstD(0x3FF0000000000010ull), ownVmConstD(0x3FDFFFFFFFFFC27Cull),
                          ownVmConstD(0x3FC555555581ECF0ull), ownVmConstD(0x3FA5555535A28874ull),
                          ownVmConstD(0x3F81111D488F67BEull), ownVmConstD(0x3F56BC377AFAB2E0ull),
                          ownVmConstD(0x3F2B28056EA3D8B9ull)};
constexpr double kCFast[4] = {ownVmConstD(0x3FEFFFFFE7109A30ull), ownVmConstD(0x3FE000090EE70BF8ull),
                              ownVmConstD(0x3FC550BF0B8C5804ull), ownVmConstD(0x3FA646AE66C82C5Dull)};

enum class Variant { A50, A53, A26 };

template <Variant V, class F>
inline F ownVmExpLane(F x)
{
    using U = typename VmBitsOf<F>::type;
    // t = fma(x, log2e, S) rounded toward zero: the nearest, one place down
    // where it lies above the exact value (S - t is exact).
    const F t0 = vfma(x, kLog2e, kShift);
    const F below = vfma(x, kLog2e, F(kShift) - t0);
    const F t = vdouble(vbits(t0) + vlt(below, 0.0));
    const F n = t - kShift; // floor(8 x log2e) / 8
    const U tb = vbits(t);
    const U j = tb & 7u;
    // floor(n) in the exponent field: (8 n) << 49 with j's bits cleared
    const U m52 = vshl<49>(tb - kShiftBits) & 0xFFF0000000000000ull;
    F r = vfma(-n, kLn2Hi, x);
    if constexpr (V != Variant::A26)
        r = vfma(-n, kLn2Lo, r);
    r = vdouble(vbits(r) & 0xBFFFFFFFFFFFFFFFull);
    F q;
    if constexpr (V == Variant::A26) {
        q = kCFast[3];
        for (int i = 2; i >= 0; --i)
            q = vfma(q, r, kCFast[i]);
    } else {
        q = kC[6];
        for (int i = 5; i >= 0; --i)
            q = vfma(q, r, kC[i]);
    }
    const F T = vlookup8(ownVmExpTable8_64f, j);
    F y;
    if constexpr (V == Variant::A53) {
        const F p = vfma(q, r, vlookup8(ownVmExpTable8Lo_64f, j));
        y = vfma(p, T, T);
    } else {
        const F u = T * r;
        y = vfma(u, q, T);
    }
    // Times 2^floor(n), added to the exponent field: exact, as the result
    // of every lane of the vector path is normal.
    y = vdouble(vbits(y) + m52);
    // x - x is +0, or the input NaN made quiet, which the sum then returns.
    return y + (x - x);
}

template <class F>
inline auto ownVmExpSpecialLane(F x)
{
    return vge(vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull), kSpecialBound);
}

constexpr int32_t kWordA50 = 0;
constexpr int32_t kWordA53 = 0;
constexpr int32_t kWordA26 = 0;

constexpr double kShifter52 = ownVmConstD(0x4338000000000000ull); // 1.5 2^52

// Steps of the scalar routine from the reduction on: N the nearest integer
// to x 64/ln2, x = N ln2/64 + r, e^x = 2^(N/64) (1 + p(r)).
struct VmExpParts {
    int j;
    int m;
    double hi;
    double u; // hi (p + lo)
};

inline VmExpParts ownVmExpReduce(double x)
{
    const double s = x * ownVmConstD(0x40571547652B82FEull) + kShifter52;
    const double nd = s - kShifter52;
    const int32_t n = int32_t(uint32_t(ownVmBits(s)));
    const double r = (x + nd * ownVmConstD(0xBF862E42FEFA0000ull)) + nd * ownVmConstD(0xBD1CF79ABC9E3B3Aull);
    double P = std::fma(ownVmConstD(0x3F56C16A1C2A3FFDull), r, ownVmConstD(0x3F8111123AAF20D3ull));
    P = std::fma(P, r, ownVmConstD(0x3FA5555555558FCCull));
    P = std::fma(P, r, ownVmConstD(0x3FC55555555548F8ull));
    P = std::fma(P, r, 0.5);
    const double rP = r * P;
    const double p = std::fma(rP, r, r);
    const int j = n & 63;
    const int m = n >> 6;
    const double hi = ownVmExpTable64_64f[2 * j];
    return {j, m, hi, hi * (p + ownVmExpTable64_64f[2 * j + 1])};
}

} // namespace

double ownVmExpCore_64f(double x)
{
    const VmExpParts e = ownVmExpReduce(x);
    const double y = e.hi + e.u;
    if (e.m == 1024) {
        const double z = y * ownVmConstD(0x7FE0000000000000ull);
        return z + z;
    }
    return y * ownVmPow2(e.m);
}

StatusCode ownVmExpSpecialCase_64f(double x, double* r)
{
    const uint64_t b = ownVmBits(x);
    const int e = int((b >> 52) & 0x7FF);
    if (e == 0x7FF) {
        *r = b == 0xFFF0000000000000ull ? 0.0 : x * x;
        return StatusOk;
    }
    if (e < 971) {
        *r = 1.0 + x;
        return StatusOk;
    }
    if (x > ownVmConstD(0x40862E42FEFA39EFull)) {
        *r = ownVmConstD(0x7FF0000000000000ull);
        return StatusWarnOverflow;
    }
    if (x < ownVmConstD(0xC0874910D52D3051ull)) {
        *r = 0.0;
        return StatusWarnUnderflow;
    }
    if (x >= ownVmConstD(0xC086232BDD7ABCD2ull)) {
        *r = ownVmExpCore_64f(x);
        return StatusOk;
    }
    // Denormal results: scaled up by 2^60 and split so that the final sum
    // rounds once into the denormal range.
    const VmExpParts p = ownVmExpReduce(x);
    const int eb = p.m + 1083;
    const double f = ownVmDouble(uint64_t(eb) << 52);
    const double A = p.hi * f;
    const double B = p.u * f;
    const double bsum = A + B;
    const double s60 = ownVmConstD(0x3C30000000000000ull);
    if (eb <= 50) {
        *r = bsum * s60;
    } else {
        const double g = bsum * ownVmConstD(0x41F8000000000000ull);
        const double bh = (bsum + g) - g;
        *r = bh * s60 + ((B + (A - bsum)) + (bsum - bh)) * s60;
    }
    return StatusWarnUnderflow;
}

StatusCode ownVmExp_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kWordA50,
        ownVmPackedLanes<double, 4>([](auto x) { return ownVmExpLane<Variant::A50>(x); },
                                    [](auto x, auto) { return ownVmExpSpecialLane(x); }),
        [](const double* x, double* r) { return ownVmExpSpecialCase_64f(*x, r); });
}

StatusCode ownVmExp_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kWordA53,
        ownVmPackedLanes<double, 4>([](auto x) { return ownVmExpLane<Variant::A53>(x); },
                                    [](auto x, auto) { return ownVmExpSpecialLane(x); }),
        [](const double* x, double* r) { return ownVmExpSpecialCase_64f(*x, r); });
}

StatusCode ownVmExp_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kWordA26,
        ownVmPackedLanes<double, 4>([](auto x) { return ownVmExpLane<Variant::A26>(x); },
                                    [](auto x, auto) { return ownVmExpSpecialLane(x); }),
        [](const double* x, double* r) { return ownVmExpSpecialCase_64f(*x, r); });
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordExp_64f{
    {ownVmExp_64f_A50, ownVmExp_64f_A53, ownVmExp_64f_A26}, {1.325f, 1.401f, 0.956f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsExp_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordExp_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExp_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordExp_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExp_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordExp_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
