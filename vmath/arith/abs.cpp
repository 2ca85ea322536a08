// Absolute values of real vectors and moduli of complex vectors.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/frame.h"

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

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordAbs_32f{
    {ownVmAbs_32f, ownVmAbs_32f, ownVmAbs_32f}, {0.134f, 0.134f, 0.134f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordAbs_64f{
    {ownVmAbs_64f, ownVmAbs_64f, ownVmAbs_64f_A26}, {0.201f, 0.201f, 0.201f}};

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

} // extern "C"
