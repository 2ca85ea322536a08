// Complex conjugates: the sign bit of the imaginary part inverted, nothing
// else touched (NaN payloads, signalling NaNs and denormals pass bit for
// bit). No arithmetic happens, so the floating-point environment is left
// alone.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/frame.h"

StatusCode ownVmConj_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmMap1<16, VmEnvRule::None>(src, dst, len, nullptr,
                                          [](Zyl32fc x) { return Zyl32fc{x.re, ownVmFlipSign(x.im)}; });
}

StatusCode ownVmConj_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmMap1<8, VmEnvRule::None>(src, dst, len, nullptr,
                                         [](Zyl64fc x) { return Zyl64fc{x.re, ownVmFlipSign(x.im)}; });
}

constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordConj_32fc{
    {ownVmConj_32fc, ownVmConj_32fc, ownVmConj_32fc}, {0.201f, 0.201f, 0.201f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordConj_64fc{
    {ownVmConj_64fc, ownVmConj_64fc, ownVmConj_64fc}, {0.402f, 0.402f, 0.402f}};

extern "C" {

ZYLVMATH_API StatusCode zylsConj_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordConj_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsConj_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordConj_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
