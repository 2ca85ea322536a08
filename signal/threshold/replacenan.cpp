// NaN replacement in place: every element whose exponent field is all ones
// and whose fraction is not zero (any NaN, quiet or signalling, of either
// sign) receives the bits of the given value. The test is on the bit
// pattern with integer operations, so no floating-point flag is raised; only
// replaced elements are stored.
#include "zylsignal.h"

#include <cstring>

namespace {

template <class F, class U>
StatusCode ownsReplaceNaN(F* v, int32_t len, F value)
{
    if (!v)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    constexpr U magMask = U(~U(0)) >> 1;
    constexpr U expMask = sizeof(U) == 4 ? U(0x7F800000u) : U(0x7FF0000000000000ull);
    U bits;
    std::memcpy(&bits, &value, sizeof(U));
    U* p = reinterpret_cast<U*>(v);
    for (int32_t i = 0; i < len; ++i)
        if ((p[i] & magMask) > expMask)
            p[i] = bits;
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsReplaceNAN_32f_I(float* pSrcDst, int32_t len, float value)
{
    return ownsReplaceNaN<float, uint32_t>(pSrcDst, len, value);
}
ZYLSIGNAL_API StatusCode zylsReplaceNAN_64f_I(double* pSrcDst, int32_t len, double value)
{
    return ownsReplaceNaN<double, uint64_t>(pSrcDst, len, value);
}

} // extern "C"
