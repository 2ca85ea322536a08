/*
 * Gives each trigonometric kernel a plain function that can be called by name. Every function
 * picks a fixed slot of a record from vmath, calls the kernel there with its arguments unchanged
 * and returns the kernel's status. Lengths and pointers are not checked on the way.
 */
#include "signal/gen/genvm.h"

#include "vmath/trig/trig.h"

namespace owngen {

StatusCode ownsVmCallCos_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmRecordCos_64f.kernel[VmSlotFastest](src, dst, len);
}
StatusCode ownsVmCallCos_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmRecordCos_64f.kernel[VmSlotMiddle](src, dst, len);
}
StatusCode ownsVmCallCos_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmRecordCos_64f.kernel[VmSlotHighest](src, dst, len);
}
// Sines come before cosines in the argument list, and both outputs are filled by one kernel call.
StatusCode ownsVmCallSinCos_64f_A26(const double* src, double* sines, double* cosines, int32_t len)
{
    return ownVmRecordSinCos_64f.kernel[VmSlotFastest](src, sines, cosines, len);
}
StatusCode ownsVmCallSinCos_64f_A50(const double* src, double* sines, double* cosines, int32_t len)
{
    return ownVmRecordSinCos_64f.kernel[VmSlotMiddle](src, sines, cosines, len);
}
StatusCode ownsVmCallSinCos_64f_A53(const double* src, double* sines, double* cosines, int32_t len)
{
    return ownVmRecordSinCos_64f.kernel[VmSlotHighest](src, sines, cosines, len);
}
// The suffix maps to a slot per element type: A21 is the middle slot for float, while double uses
// A50 for it.
StatusCode ownsVmCallSin_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmRecordSin_32f.kernel[VmSlotMiddle](src, dst, len);
}
StatusCode ownsVmCallSin_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmRecordSin_32f.kernel[VmSlotHighest](src, dst, len);
}
StatusCode ownsVmCallSin_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmRecordSin_64f.kernel[VmSlotMiddle](src, dst, len);
}
StatusCode ownsVmCallSin_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmRecordSin_64f.kernel[VmSlotHighest](src, dst, len);
}

} // namespace owngen
