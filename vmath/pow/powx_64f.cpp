// x^c of a double-precision vector by one constant exponent. As in single
// precision, the exponent's bit pattern is looked at before any argument
// check; some exponents need no logarithm (powx_inline.h), some are handed
// with the call to another kernel (its checks, results and status are the
// kernel's), and every other one goes through the kernel's vector method
// (pow_methods.h) with ownVmPowxSpecial_64f for its special lanes.
//
// | exponent    | A50                   | A53              | A26                   |
// |-------------|-----------------------|------------------|-----------------------|
// | +-0, 1, 2   | 1, copy, x*x          | the same         | the same              |
// | 3 .. 9      | repeated products     | method           | repeated products     |
// | -1          | ownVmPowxInv_64f      | Inv A50          | Inv A26               |
// | -2, -3, -4  | products, reciprocal  | method           | products, reciprocal  |
// | 0.5, -0.5   | Sqrt, InvSqrt A50     | ... A53          | ... A26               |
// | 1.5         | Pow3o2 A50            | Pow3o2 A53       | Pow3o2 A26            |
// | +-1/3, 2/3  | method                | method           | Cbrt, InvCbrt, Pow2o3 |
// The double-double method of A50 and A53 keeps |y log2 x| below
// 1021.99951171875 on its vector path (the two-vector power stops at
// 1000).
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/driver.h"
#include "vmath/pow/pow.h"
#include "vmath/pow/pow_methods.h"
#include "vmath/pow/powx_inline.h"
#include "vmath/root/root.h"

namespace {

constexpr uint32_t kRangeA50 = 0x408FEFFFu; // |y log2 x| >= 1021.99951171875
constexpr uint32_t kRangeA26 = 0x4086232Bu; // |y ln x| >= 708.39599609375

template <int K>
double ownVmPowxWide_64f(double x)
{
    double r;
    ownVmPowxSpecial_64f(x, double(-K), &r);
    return r;
}

// The exponents every double kernel serves inline (0, 1, 2): true and the
// status when the exponent is one of them.
inline bool ownVmPowxCommon_64f(const double* src, double exponent, double* dst, int32_t len, StatusCode& s)
{
    switch (ownVmBits(exponent)) {
    case 0x0000000000000000ull:
    case 0x8000000000000000ull:
        s = ownVmPowxFill(src, dst, len);
        return true;
    case 0x3FF0000000000000ull:
        s = ownVmPowxCopy(src, dst, len);
        return true;
    case 0x4000000000000000ull:
        s = ownVmPowxInt<2>(src, dst, len);
        return true;
    default:
        return false;
    }
}

// The repeated products of A50 and A26, likewise.
inline bool ownVmPowxProducts_64f(const double* src, double exponent, double* dst, int32_t len,
                                  const int32_t* word, StatusCode& s)
{
    switch (ownVmBits(exponent)) {
    case 0x4008000000000000ull:
        s = ownVmPowxInt<3>(src, dst, len);
        return true;
    case 0x4010000000000000ull:
        s = ownVmPowxInt<4>(src, dst, len);
        return true;
    case 0x4014000000000000ull:
        s = ownVmPowxInt<5>(src, dst, len);
        return true;
    case 0x4018000000000000ull:
        s = ownVmPowxInt<6>(src, dst, len);
        return true;
    case 0x401C000000000000ull:
        s = ownVmPowxInt<7>(src, dst, len);
        return true;
    case 0x4020000000000000ull:
        s = ownVmPowxInt<8>(src, dst, len);
        return true;
    case 0x4022000000000000ull:
        s = ownVmPowxInt<9>(src, dst, len);
        return true;
    case 0xC000000000000000ull:
        s = ownVmPowxNegInt<2>(src, dst, len, word, ownVmPowxWide_64f<2>);
        return true;
    case 0xC008000000000000ull:
        s = ownVmPowxNegInt<3>(src, dst, len, word, ownVmPowxWide_64f<3>);
        return true;
    case 0xC010000000000000ull:
        s = ownVmPowxNegInt<4>(src, dst, len, word, ownVmPowxWide_64f<4>);
        return true;
    default:
        return false;
    }
}

} // namespace

StatusCode ownVmPowx_64f_A50(const double* src, double exponent, double* dst, int32_t len)
{
    if (StatusCode s; ownVmPowxCommon_64f(src, exponent, dst, len, s))
        return s;
    static constexpr int32_t kWordNeg = 0;
    if (StatusCode s; ownVmPowxProducts_64f(src, exponent, dst, len, &kWordNeg, s))
        return s;
    switch (ownVmBits(exponent)) {
    case 0xBFF0000000000000ull:
        return ownVmPowxInv_64f(src, dst, len);
    case 0x3FE0000000000000ull:
        return ownVmSqrt_64f_A50(src, dst, len);
    case 0xBFE0000000000000ull:
        return ownVmInvSqrt_64f_A50(src, dst, len);
    case 0x3FF8000000000000ull:
        return ownVmPow3o2_64f_A50(src, dst, len);
    default:
        break;
    }
    static constexpr int32_t kWord = 0;
    return ownVmPowxByMethod<4>(
        src, exponent, dst, len, &kWord, [](auto x, auto y) __attribute__((always_inline)) { return ownVmPowMethod_64f_A50<false, kRangeA50>(x, y); },
        ownVmPowxSpecial_64f);
}

StatusCode ownVmPowx_64f_A53(const double* src, double exponent, double* dst, int32_t len)
{
    if (StatusCode s; ownVmPowxCommon_64f(src, exponent, dst, len, s))
        return s;
    switch (ownVmBits(exponent)) {
    case 0xBFF0000000000000ull:
        return ownVmInv_64f_A50(src, dst, len);
    case 0x3FE0000000000000ull:
        return ownVmSqrt_64f_A53(src, dst, len);
    case 0xBFE0000000000000ull:
        return ownVmInvSqrt_64f_A53(src, dst, len);
    case 0x3FF8000000000000ull:
        return ownVmPow3o2_64f_A53(src, dst, len);
    default:
        break;
    }
    static constexpr int32_t kWord = 0;
    return ownVmPowxByMethod<4>(
        src, exponent, dst, len, &kWord, [](auto x, auto y) __attribute__((always_inline)) { return ownVmPowMethod_64f_A50<true, kRangeA50>(x, y); },
        ownVmPowxSpecial_64f);
}

StatusCode ownVmPowx_64f_A26(const double* src, double exponent, double* dst, int32_t len)
{
    if (StatusCode s; ownVmPowxCommon_64f(src, exponent, dst, len, s))
        return s;
    static constexpr int32_t kWordNeg = 0;
    if (StatusCode s; ownVmPowxProducts_64f(src, exponent, dst, len, &kWordNeg, s))
        return s;
    switch (ownVmBits(exponent)) {
    case 0xBFF0000000000000ull:
        return ownVmInv_64f_A26(src, dst, len);
    case 0x3FE0000000000000ull:
        return ownVmSqrt_64f_A26(src, dst, len);
    case 0xBFE0000000000000ull:
        return ownVmInvSqrt_64f_A26(src, dst, len);
    case 0x3FF8000000000000ull:
        return ownVmPow3o2_64f_A26(src, dst, len);
    case 0x3FD5555555555555ull:
        return ownVmCbrt_64f_A26(src, dst, len);
    case 0xBFD5555555555555ull:
        return ownVmInvCbrt_64f_A26(src, dst, len);
    case 0x3FE5555555555555ull:
        return ownVmPow2o3_64f_A26(src, dst, len);
    default:
        break;
    }
    static constexpr int32_t kWord = 0;
    return ownVmPowxByMethod<4>(
        src, exponent, dst, len, &kWord, [](auto x, auto y) __attribute__((always_inline)) { return ownVmPowMethod_64f_A26<kRangeA26>(x, y); },
        ownVmPowxSpecial_64f);
}

constexpr VmFunctionRecord<VmKernelPowx<double>> ownVmRecordPowx_64f{
    {ownVmPowx_64f_A50, ownVmPowx_64f_A53, ownVmPowx_64f_A26}, {7.751f, 9.029f, 4.217f}};

extern "C" {

ZYLVMATH_API StatusCode zylsPowx_64f_A50(const double* pSrc, double exponent, double* pDst, int32_t len)
{
    return ownVmRecordPowx_64f.kernel[VmSlotMiddle](pSrc, exponent, pDst, len);
}
ZYLVMATH_API StatusCode zylsPowx_64f_A53(const double* pSrc, double exponent, double* pDst, int32_t len)
{
    return ownVmRecordPowx_64f.kernel[VmSlotHighest](pSrc, exponent, pDst, len);
}
ZYLVMATH_API StatusCode zylsPowx_64f_A26(const double* pSrc, double exponent, double* pDst, int32_t len)
{
    return ownVmRecordPowx_64f.kernel[VmSlotFastest](pSrc, exponent, pDst, len);
}

} // extern "C"
