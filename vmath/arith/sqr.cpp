// Squares: one rounded product per element; overflow gives +infinity
// silently.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/driver.h"

// Multiplies each element by itself through the one-source map, with one kernel per precision
// filling all three slots of its record. The exports go through those records.
StatusCode ownVmSqr_32f_A24(const float* src, float* dst, int32_t len)
{
    // Neither a status word nor a special routine is passed, so 1e20f simply becomes +infinity, as
    // 1e40 exceeds the float range.
    return ownVmMap1<32>(src, dst, len, nullptr, [](float x) { return x * x; });
}

StatusCode ownVmSqr_64f_A53(const double* src, double* dst, int32_t len)
{
    // Doubles overflow later but in the same way: 1e200 squared gives +infinity.
    return ownVmMap1<32>(src, dst, len, nullptr, [](double x) { return x * x; });
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordSqr_32f{
    {ownVmSqr_32f_A24, ownVmSqr_32f_A24, ownVmSqr_32f_A24}, {0.113f, 0.113f, 0.113f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordSqr_64f{
    {ownVmSqr_64f_A53, ownVmSqr_64f_A53, ownVmSqr_64f_A53}, {0.186f, 0.186f, 0.186f}};

extern "C" {

ZYLVMATH_API StatusCode zylsSqr_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordSqr_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSqr_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSqr_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
