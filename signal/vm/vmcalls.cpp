#include "signal/vm/vmcalls.h"

#include "vmath/arith/arith.h"

StatusCode ownsVmCallAbs_64fc_A50(const Zyl64fc* src, double* dst, int32_t len)
{
    return ownVmRecordAbs_64fc.kernel[VmSlotMiddle](src, dst, len);
}
