#include "signal/vm/vmcalls.h"

#include "vmath/arith/arith.h"
#include "vmath/invtrig/invtrig.h"
#include "vmath/trig/trig.h"

StatusCode ownsVmCallAbs_64fc_A50(const Zyl64fc* src, double* dst, int32_t len)
{
    return ownVmRecordAbs_64fc.kernel[VmSlotMiddle](src, dst, len);
}

StatusCode ownsVmCallSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int32_t len)
{
    return ownVmRecordSinCos_32f.kernel[VmSlotMiddle](src, dstSin, dstCos, len);
}

StatusCode ownsVmCallSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int32_t len)
{
    return ownVmRecordSinCos_64f.kernel[VmSlotMiddle](src, dstSin, dstCos, len);
}

StatusCode ownsVmCallAtan2_32f_A21(const float* y, const float* x, float* dst, int32_t len)
{
    return ownVmRecordAtan2_32f.kernel[VmSlotMiddle](y, x, dst, len);
}

StatusCode ownsVmCallAtan2_64f_A50(const double* y, const double* x, double* dst, int32_t len)
{
    return ownVmRecordAtan2_64f.kernel[VmSlotMiddle](y, x, dst, len);
}
