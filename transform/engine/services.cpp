#include "transform/engine/services.h"

#include "vmath/trig/trig.h"

#include <cmath>

// The kernels run in place and report only statuses for special arguments,
// which the finite angles of a sine table never are.
void ownsVmCallSin_32f_A24(const float* src, float* dst, int32_t len)
{
    ownVmRecordSin_32f.kernel[VmSlotHighest](src, dst, len);
}

void ownsVmCallCos_32f_A24(const float* src, float* dst, int32_t len)
{
    ownVmRecordCos_32f.kernel[VmSlotHighest](src, dst, len);
}

void ownsVmCallSin_64f_A53(const double* src, double* dst, int32_t len)
{
    ownVmRecordSin_64f.kernel[VmSlotHighest](src, dst, len);
}

void ownsVmCallCos_64f_A53(const double* src, double* dst, int32_t len)
{
    ownVmRecordCos_64f.kernel[VmSlotHighest](src, dst, len);
}

double ownsSqrtScalar_64f(double x)
{
    return std::sqrt(x);
}
