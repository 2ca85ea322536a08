// Absolute values of real vectors and moduli of complex vectors.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"

#include <cmath>
#include <limits>

// ---- real absolute value ------------------------------------------------------------

namespace {

// |x| by clearing the sign, then + 0 so that a signalling NaN comes out quiet.
template <class F>
inline F ownVmAbsLane(F x)
{
    if constexpr (sizeof(F) == 4)
        return ownVmFloat(ownVmBits(x) & 0x7FFFFFFFu) + 0.0f;
    else
        return ownVmDouble(ownVmBits(x) & 0x7FFFFFFFFFFFFFFFull) + 0.0;
}

} // namespace

StatusCode ownVmAbs_32f(const float* src, float* dst, int32_t len)
{
    return ownVmMap1<32>(src, dst, len, nullptr, [](float x) { return ownVmAbsLane(x); });
}

StatusCode ownVmAbs_64f(const double* src, double* dst, int32_t len)
{
    return ownVmMap1<32>(src, dst, len, nullptr, [](double x) { return ownVmAbsLane(x); });
}

// The fast slot of Abs 64f holds a second instance of the same kernel.
StatusCode ownVmAbs_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmMap1<32>(src, dst, len, nullptr, [](double x) { return ownVmAbsLane(x); });
}

// ---- complex modulus ------------------------------------------------------------------------

namespace {

// 1/sqrt(2^p (1 + i/256)) to the nearest multiple of 2^-11, p = 0, 1.
constexpr double ownVmRsqrtSeed(int index)
{
    const double x = (index >= 256 ? 2.0 : 1.0) * (1.0 + (index % 256) / 256.0);
    double y = 0.5; // below 1/sqrt(x) for x in [1, 4): Newton's steps rise to it
    for (int it = 0; it < 60; ++it)
        y = y * (1.5 - 0.5 * x * y * y);
    const double scaled = y * 2048.0 + 0.5;
    return double(int64_t(scaled)) / 2048.0;
}

struct VmSeedTable {
    double v[512];
};

constexpr VmSeedTable ownVmMakeSeedTable()
{
    VmSeedTable t{};
    for (int i = 0; i < 512; ++i)
        t.v[i] = ownVmRsqrtSeed(i);
    return t;
}

} // namespace

constexpr VmSeedTable kVmRsqrtSeedTable = ownVmMakeSeedTable();
const double* const VmRsqrtSeedTable = kVmRsqrtSeedTable.v;

namespace {

inline void ownVmSplit27(double x, double& hi, double& lo)
{
    const double c = x * 134217729.0;
    hi = c - (c - x);
    lo = x - hi;
}

// The modulus of one pair, scaled into range, squared exactly by splitting,
// and rooted by three coupled Newton steps from the seed table and a final
// correction. bothNanImag: two NaNs give the imaginary part's.
double ownVmAbsScalar(double re, double im, bool bothNanImag)
{
    if (ownVmIsInf(re) || ownVmIsInf(im))
        return std::numeric_limits<double>::infinity();
    if (ownVmIsNan(re) || ownVmIsNan(im)) {
        if (ownVmIsNan(re) && ownVmIsNan(im))
            return ownVmQuiet(bothNanImag ? im : re);
        return ownVmQuiet(ownVmIsNan(re) ? re : im);
    }
    if (ownVmIsZero(re) && ownVmIsZero(im))
        return 0.0;
    const double a = std::fabs(re), b = std::fabs(im);
    const double M = a > b ? a : b, m = a > b ? b : a;
    const int f = ownVmExpField(M);
    const int k = f >= 25 ? 1025 - f : 1002 - f;
    const double Mp = M * ownVmPow2(k), mp = m * ownVmPow2(k);
    double Mh, Ml, mh, ml;
    ownVmSplit27(Mp, Mh, Ml);
    if (ownVmExpField(Mp) - ownVmExpField(mp) > 6) {
        mh = 0;
        ml = mp;
    } else {
        ownVmSplit27(mp, mh, ml);
    }
    double t = mh * mh;
    t = std::fma(Mh, Mh, t);
    double c = mp * ml;
    c = std::fma(Ml, Mh + Mp, c);
    c = std::fma(mh, ml, c);
    const double u = t + c;
    const int E = ownVmExpField(u) - 1023;
    const int Ee = E & ~1;
    const double x = u * ownVmPow2(-Ee);
    const int index = 256 * (E & 1) + int((ownVmBits(u) >> 44) & 0xFF);
    const double y0 = VmRsqrtSeedTable[index];
    double g = y0 * x, h = 0.5 * y0;
    for (int i = 0; i < 3; ++i) {
        const double r = std::fma(-g, h, 0.5);
        h = std::fma(h, r, h);
        g = std::fma(g, r, g);
    }
    double gh, gl;
    ownVmSplit27(g, gh, gl);
    const double scale = ownVmPow2(-Ee);
    double d = t * scale - gh * gh;
    d = std::fma(gl, -2.0 * gh, d);
    d = std::fma(-gl, gl, d);
    d = std::fma(c, scale, d);
    const double root = std::fma(h, d, g);
    return (root * ownVmPow2(Ee / 2)) * ownVmPow2(-k);
}

// Window of sums of squares the vector paths handle: single precision by
// the pattern of s, double precision by its upper word.
inline bool ownVmAbsOutside32(float s)
{
    const int32_t b = int32_t(ownVmBits(s));
    return (b < 0x1E300000) | (b > 0x60A00000);
}

inline bool ownVmAbsOutside64(double s)
{
    const int32_t h = int32_t(ownVmHi(s));
    return (h < 0x3BC00000) | (h > 0x44100000);
}

inline float ownVmSumSquares(Zyl32fc z)
{
    return std::fma(z.re, z.re, z.im * z.im);
}

inline double ownVmSumSquares(Zyl64fc z)
{
    return std::fma(z.re, z.re, z.im * z.im);
}

// The sum of squares as sh + sl exactly (splitting the larger part and, when
// the parts are close, the smaller), then its root corrected by the residual.
inline double ownVmAbsCompensated(Zyl64fc z)
{
    const double a = std::fabs(z.re), b = std::fabs(z.im);
    const double M = ownVmSelect(a > b, a, b), m = ownVmSelect(a > b, b, a);
    constexpr uint64_t kMask = 0xFFFFC00000000000ull;
    const double Mh = ownVmDouble(ownVmBits(M) & kMask), Ml = M - Mh;
    const bool close = int32_t(ownVmHi(M) - ownVmHi(m)) <= 0x600000;
    const double mh = ownVmSelect(close, ownVmDouble(ownVmBits(m) & kMask), 0.0), ml = m - mh;
    double sh = Mh * Mh;
    sh = std::fma(mh, mh, sh);
    double sl = (M + Mh) * Ml;
    sl = std::fma(m, ml, sl);
    sl = std::fma(mh, ml, sl);
    const double s = sh + sl;
    const double r = std::sqrt(s);
    const double d = std::fma(-r, r, sh) + sl;
    return r + d / (r + r);
}

} // namespace

void ownVmAbsSpecial_32fc(const Zyl32fc* x, float* r)
{
    *r = float(ownVmAbsScalar(x->re, x->im, false));
}

void ownVmAbsSpecial_32fc_A11(const Zyl32fc* x, float* r)
{
    *r = float(ownVmAbsScalar(x->re, x->im, true));
}

void ownVmAbsSpecial_64fc(const Zyl64fc* x, double* r)
{
    *r = ownVmAbsScalar(x->re, x->im, false);
}

// Middle slots: the fused sum of squares and its correctly rounded root.
StatusCode ownVmAbs_32fc_A21(const Zyl32fc* src, float* dst, int32_t len)
{
    return ownVmMap1<32>(
        src, dst, len, nullptr, [](Zyl32fc z) { return std::sqrt(ownVmSumSquares(z)); },
        [](Zyl32fc z, float) { return ownVmAbsOutside32(ownVmSumSquares(z)); },
        [](const Zyl32fc* x, float* r) {
            ownVmAbsSpecial_32fc(x, r);
            return StatusOk;
        });
}

// Highest slot: exact squares and their sum in double precision, one root,
// one rounding to single.
StatusCode ownVmAbs_32fc_A24(const Zyl32fc* src, float* dst, int32_t len)
{
    return ownVmMap1<32>(
        src, dst, len, nullptr,
        [](Zyl32fc z) {
            const double re = z.re, im = z.im;
            return float(std::sqrt(std::fma(re, re, im * im)));
        },
        [](Zyl32fc z, float) { return ownVmAbsOutside32(ownVmSumSquares(z)); },
        [](const Zyl32fc* x, float* r) {
            ownVmAbsSpecial_32fc(x, r);
            return StatusOk;
        });
}

// Fast slot: the root of the fused sum of squares; zero, denormal, infinite
// and NaN sums go to the routine.
StatusCode ownVmAbs_32fc_A11(const Zyl32fc* src, float* dst, int32_t len)
{
    return ownVmMap1<16>(
        src, dst, len, nullptr, [](Zyl32fc z) { return std::sqrt(ownVmSumSquares(z)); },
        [](Zyl32fc z, float) {
            const int f = ownVmExpField(ownVmSumSquares(z));
            return (f == 0) | (f == 0xFF);
        },
        [](const Zyl32fc* x, float* r) {
            ownVmAbsSpecial_32fc_A11(x, r);
            return StatusOk;
        });
}

StatusCode ownVmAbs_64fc_A50(const Zyl64fc* src, double* dst, int32_t len)
{
    return ownVmMap1<32>(
        src, dst, len, nullptr, [](Zyl64fc z) { return std::sqrt(ownVmSumSquares(z)); },
        [](Zyl64fc z, double) { return ownVmAbsOutside64(ownVmSumSquares(z)); },
        [](const Zyl64fc* x, double* r) {
            ownVmAbsSpecial_64fc(x, r);
            return StatusOk;
        });
}

StatusCode ownVmAbs_64fc_A53(const Zyl64fc* src, double* dst, int32_t len)
{
    return ownVmMap1<32>(
        src, dst, len, nullptr, [](Zyl64fc z) { return ownVmAbsCompensated(z); },
        [](Zyl64fc z, double) { return ownVmAbsOutside64(ownVmSumSquares(z)); },
        [](const Zyl64fc* x, double* r) {
            ownVmAbsSpecial_64fc(x, r);
            return StatusOk;
        });
}

StatusCode ownVmAbs_64fc_A26(const Zyl64fc* src, double* dst, int32_t len)
{
    return ownVmMap1<16>(
        src, dst, len, nullptr, [](Zyl64fc z) { return std::sqrt(ownVmSumSquares(z)); },
        [](Zyl64fc z, double) { return ownVmAbsOutside64(ownVmSumSquares(z)); },
        [](const Zyl64fc* x, double* r) {
            ownVmAbsSpecial_64fc(x, r);
            return StatusOk;
        });
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordAbs_32f{
    {ownVmAbs_32f, ownVmAbs_32f, ownVmAbs_32f}, {0.134f, 0.134f, 0.134f}};
constexpr VmFunctionRecord<VmKernel1<Zyl32fc, float>> ownVmRecordAbs_32fc{
    {ownVmAbs_32fc_A21, ownVmAbs_32fc_A24, ownVmAbs_32fc_A11}, {1.086f, 1.546f, 0.754f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordAbs_64f{
    {ownVmAbs_64f, ownVmAbs_64f, ownVmAbs_64f_A26}, {0.201f, 0.201f, 0.201f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc, double>> ownVmRecordAbs_64fc{
    {ownVmAbs_64fc_A50, ownVmAbs_64fc_A53, ownVmAbs_64fc_A26}, {2.172f, 3.092f, 1.508f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAbs_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAbs_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAbs_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAbs_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAbs_32fc_A21(const Zyl32fc* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAbs_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsAbs_32fc_A24(const Zyl32fc* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAbs_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsAbs_32fc_A11(const Zyl32fc* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAbs_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsAbs_64fc_A50(const Zyl64fc* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAbs_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsAbs_64fc_A53(const Zyl64fc* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAbs_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsAbs_64fc_A26(const Zyl64fc* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAbs_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
