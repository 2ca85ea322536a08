// x^c of a single-precision vector by one constant exponent. The exponent's
// bit pattern is looked at first, before any argument check: some
// exponents need no logarithm (powx_inline.h), some are handed with the
// call to another kernel, whose checks, results and status are the
// kernel's, and every other one goes through the kernel's own vector
// method (the one of the two-vector power, pow_methods.h) with
// ownVmPowxSpecial_32f for its special lanes. A NaN exponent never matches
// a pattern.
//
// | exponent       | A21 (serves A24 too)  | A11                      |
// |----------------|-----------------------|--------------------------|
// | +-0            | 1                     | 1                        |
// | 1              | copy                  | copy                     |
// | 2              | x*x                   | x*x                      |
// | 3 .. 9         | method                | repeated products        |
// | -1             | reciprocal (Inv A21)  | ownVmPowxInv_32f         |
// | -2, -3, -4     | method                | products, reciprocal     |
// | 0.5, -0.5      | Sqrt, InvSqrt A24     | Sqrt, InvSqrt A11        |
// | 1.5            | Pow3o2 A24            | Pow3o2 A11               |
// | +-1/3, 2/3     | method                | Cbrt, InvCbrt, Pow2o3 A11|
// The handed-over exponents keep their callee's special values: a negative
// base under 0.5 or 1.5 gives the NaN with the sign clear, -0 under 0.5
// gives -0, +-0 under -1 or -0.5 give infinities with
// StatusWarnSingularity, the cube roots of negative bases are real, and
// |x|^(2/3) carries no sign.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/driver.h"
#include "vmath/pow/pow.h"
#include "vmath/pow/pow_methods.h"
#include "vmath/pow/powx_inline.h"
#include "vmath/root/root.h"

namespace {

// x^-K for the elements whose single-precision power left the range: the
// power and its reciprocal in double precision (in range there, within a
// few units of its last place), rounded once to single.
template <int K>
float ownVmPowxWide_32f(float x)
{
    return float(1.0 / ownVmPowxProduct<K>(double(x)));
}

} // namespace

StatusCode ownVmPowx_32f_A21(const float* src, float exponent, float* dst, int32_t len)
{
    switch (ownVmBits(exponent)) {
    case 0x00000000u:
    case 0x80000000u:
        return ownVmPowxFill(src, dst, len);
    case 0x3F800000u:
        return ownVmPowxCopy(src, dst, len);
    case 0x40000000u:
        return ownVmPowxInt<2>(src, dst, len);
    case 0xBF800000u:
        return ownVmInv_32f_A21(src, dst, len);
    case 0x3F000000u:
        return ownVmSqrt_32f_A24(src, dst, len);
    case 0xBF000000u:
        return ownVmInvSqrt_32f_A24(src, dst, len);
    case 0x3FC00000u:
        return ownVmPow3o2_32f_A24(src, dst, len);
    default:
        break;
    }
    static constexpr int32_t kWord = 0;
    return ownVmPowxByMethod<2>(
        src, exponent, dst, len, &kWord, [](auto x, auto y) __attribute__((always_inline)) { return ownVmPowMethod_32f_A24(x, y); },
        ownVmPowxSpecial_32f);
}

StatusCode ownVmPowx_32f_A11(const float* src, float exponent, float* dst, int32_t len)
{
    static constexpr int32_t kWordNeg = 0;
    const auto neg = [&](auto k) {
        constexpr int K = decltype(k)::value;
        return ownVmPowxNegInt<K>(src, dst, len, &kWordNeg, ownVmPowxWide_32f<K>);
    };
    switch (ownVmBits(exponent)) {
    case 0x00000000u:
    case 0x80000000u:
        return ownVmPowxFill(src, dst, len);
    case 0x3F800000u:
        return ownVmPowxCopy(src, dst, len);
    case 0x40000000u:
        return ownVmPowxInt<2>(src, dst, len);
    case 0x40400000u:
        return ownVmPowxInt<3>(src, dst, len);
    case 0x40800000u:
        return ownVmPowxInt<4>(src, dst, len);
    case 0x40A00000u:
        return ownVmPowxInt<5>(src, dst, len);
    case 0x40C00000u:
        return ownVmPowxInt<6>(src, dst, len);
    case 0x40E00000u:
        return ownVmPowxInt<7>(src, dst, len);
    case 0x41000000u:
        return ownVmPowxInt<8>(src, dst, len);
    case 0x41100000u:
        return ownVmPowxInt<9>(src, dst, len);
    case 0xBF800000u:
        return ownVmPowxInv_32f(src, dst, len);
    case 0xC0000000u:
        return neg(std::integral_constant<int, 2>{});
    case 0xC0400000u:
        return neg(std::integral_constant<int, 3>{});
    case 0xC0800000u:
        return neg(std::integral_constant<int, 4>{});
    case 0x3F000000u:
        return ownVmSqrt_32f_A11(src, dst, len);
    case 0xBF000000u:
        return ownVmInvSqrt_32f_A11(src, dst, len);
    case 0x3FC00000u:
        return ownVmPow3o2_32f_A11(src, dst, len);
    case 0x3EAAAAABu:
        return ownVmCbrt_32f_A11(src, dst, len);
    case 0xBEAAAAABu:
        return ownVmInvCbrt_32f_A11(src, dst, len);
    case 0x3F2AAAABu:
        return ownVmPow2o3_32f_A11(src, dst, len);
    default:
        break;
    }
    static constexpr int32_t kWord = 0;
    return ownVmPowxByMethod<4>(
        src, exponent, dst, len, &kWord, [](auto x, auto y) __attribute__((always_inline)) { return ownVmPowxMethod_32f_A11(x, y); },
        ownVmPowxSpecial_32f);
}

constexpr VmFunctionRecord<VmKernelPowx<float>> ownVmRecordPowx_32f{
    {ownVmPowx_32f_A21, ownVmPowx_32f_A21, ownVmPowx_32f_A11}, {4.589f, 4.589f, 1.542f}};

extern "C" {

ZYLVMATH_API StatusCode zylsPowx_32f_A21(const float* pSrc, float exponent, float* pDst, int32_t len)
{
    return ownVmRecordPowx_32f.kernel[VmSlotMiddle](pSrc, exponent, pDst, len);
}
ZYLVMATH_API StatusCode zylsPowx_32f_A24(const float* pSrc, float exponent, float* pDst, int32_t len)
{
    return ownVmRecordPowx_32f.kernel[VmSlotHighest](pSrc, exponent, pDst, len);
}
ZYLVMATH_API StatusCode zylsPowx_32f_A11(const float* pSrc, float exponent, float* pDst, int32_t len)
{
    return ownVmRecordPowx_32f.kernel[VmSlotFastest](pSrc, exponent, pDst, len);
}

} // extern "C"
