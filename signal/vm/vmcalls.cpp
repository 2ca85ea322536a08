/*
 * Forwards each call through a function pointer held in a constant record, with the slot fixed by
 * the entry rather than chosen at run time. The name's suffix tells the slot: A21 and A50 use the
 * middle one, A24 and A53 the highest, A11 and A26 the fastest. Suffix and slot constant must
 * therefore change together. The records are constant-initialized, so an entry finds its pointer
 * in place even when called during static initialization. No state is kept between calls.
 */
#include "signal/vm/vmcalls.h"

#include "signal/vm/records.h"

StatusCode ownsVmCallAtan_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownsVmRecordAtan_32f.kernel[VmSlotMiddle](src, dst, len);
}

StatusCode ownsVmCallAtan_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordAtan_64f.kernel[VmSlotMiddle](src, dst, len);
}

StatusCode ownsVmCallCbrt_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownsVmRecordCbrt_32f.kernel[VmSlotMiddle](src, dst, len);
}

// The sine destination comes before the cosine one. Both are float pointers, so swapped arguments
// compile and exchange the results.
StatusCode ownsVmCallSinCos_32f_A11(const float* src, float* dstSin, float* dstCos, int32_t len)
{
    return ownsVmRecordSinCos_32f.kernel[VmSlotFastest](src, dstSin, dstCos, len);
}

StatusCode ownsVmCallExp_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownsVmRecordExp_32f.kernel[VmSlotMiddle](src, dst, len);
}

StatusCode ownsVmCallExp_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordExp_64f.kernel[VmSlotMiddle](src, dst, len);
}

// The exponent is a single value passed by copy, not an array like the source.
StatusCode ownsVmCallPowx_64f_A53(const double* src, double exponent, double* dst, int32_t len)
{
    return ownsVmRecordPowx_64f.kernel[VmSlotHighest](src, exponent, dst, len);
}

StatusCode ownsVmCallSqrt_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordSqrt_64f.kernel[VmSlotHighest](src, dst, len);
}

StatusCode ownsVmCallLn_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordLn_64f.kernel[VmSlotHighest](src, dst, len);
}

// When both results are needed at this accuracy, one call is cheaper than two by the record costs:
// 3.884 against 2.849 + 2.777 = 5.626.
StatusCode ownsVmCallSinCos_64f_A53(const double* src, double* dstSin, double* dstCos, int32_t len)
{
    return ownsVmRecordSinCos_64f.kernel[VmSlotHighest](src, dstSin, dstCos, len);
}

// Slot 1 is the only one with its own kernel in this record; slots 0 and 2 share the A50 kernel.
StatusCode ownsVmCallSinh_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordSinh_64f.kernel[VmSlotHighest](src, dst, len);
}

StatusCode ownsVmCallCosh_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordCosh_64f.kernel[VmSlotHighest](src, dst, len);
}

StatusCode ownsVmCallLn_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownsVmRecordLn_32f.kernel[VmSlotMiddle](src, dst, len);
}

StatusCode ownsVmCallLn_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordLn_64f.kernel[VmSlotMiddle](src, dst, len);
}

// The source is complex and the destination real, unlike the other entries, where both have the
// same element type.
StatusCode ownsVmCallAbs_64fc_A50(const Zyl64fc* src, double* dst, int32_t len)
{
    return ownsVmRecordAbs_64fc.kernel[VmSlotMiddle](src, dst, len);
}

StatusCode ownsVmCallSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int32_t len)
{
    return ownsVmRecordSinCos_32f.kernel[VmSlotMiddle](src, dstSin, dstCos, len);
}

StatusCode ownsVmCallSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int32_t len)
{
    return ownsVmRecordSinCos_64f.kernel[VmSlotMiddle](src, dstSin, dstCos, len);
}

// Order matters and the compiler cannot check it: y = 1, x = 0 gives pi/2, while the swapped pair
// gives 0.
StatusCode ownsVmCallAtan2_32f_A21(const float* y, const float* x, float* dst, int32_t len)
{
    return ownsVmRecordAtan2_32f.kernel[VmSlotMiddle](y, x, dst, len);
}

StatusCode ownsVmCallAtan2_64f_A50(const double* y, const double* x, double* dst, int32_t len)
{
    return ownsVmRecordAtan2_64f.kernel[VmSlotMiddle](y, x, dst, len);
}

// Despite the A26 suffix this runs the A50 kernel, which the record also holds in slot 2, so it
// computes the same as ownsVmCallCos_64f_A50.
StatusCode ownsVmCallCos_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordCos_64f.kernel[VmSlotFastest](src, dst, len);
}

StatusCode ownsVmCallSinCos_64f_A26(const double* src, double* dstSin, double* dstCos, int32_t len)
{
    return ownsVmRecordSinCos_64f.kernel[VmSlotFastest](src, dstSin, dstCos, len);
}

StatusCode ownsVmCallCos_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordCos_64f.kernel[VmSlotMiddle](src, dst, len);
}

StatusCode ownsVmCallCos_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordCos_64f.kernel[VmSlotHighest](src, dst, len);
}

StatusCode ownsVmCallSin_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownsVmRecordSin_32f.kernel[VmSlotMiddle](src, dst, len);
}

// Separate from ownsVmCallTwiddleSin_32f_A24, which goes through its own record and kernel. The
// highest slot costs 1.57 against 0.77 for the middle one.
StatusCode ownsVmCallSin_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownsVmRecordSin_32f.kernel[VmSlotHighest](src, dst, len);
}

StatusCode ownsVmCallSin_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordSin_64f.kernel[VmSlotMiddle](src, dst, len);
}

StatusCode ownsVmCallSin_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownsVmRecordSin_64f.kernel[VmSlotHighest](src, dst, len);
}

// Likewise separate from the twiddle cosine entry of the same accuracy.
StatusCode ownsVmCallCos_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownsVmRecordCos_32f.kernel[VmSlotHighest](src, dst, len);
}
