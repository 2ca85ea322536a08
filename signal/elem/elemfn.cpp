// The float elementary functions of the signal library: thin layers over
// its copies of the vector-math kernels, reached through the entry points
// of signal/vm/vmcalls.h. The exports check their pointers and then the
// length themselves, so the kernels' own checks never decide their status.
//
// Logarithms: the status follows the last non-positive element
// (StatusWarnLnZeroArg when the kernel's last special element was a zero),
// unlike the integer logarithms, which follow the first.
#include "zylsignal.h"

#include "signal/stats/statcommon.h"
#include "signal/vm/vmcalls.h"

#include <cstdint>

namespace {

// A kernel status of singularity means that the last special element was a
// zero; otherwise a negative element found by the scan gives the negative
// warning. The scan runs before the kernel (in place it overwrites).
template <class T>
bool ownsHasNegative(const T* src, int32_t len)
{
    for (int32_t i = 0; i < len; ++i)
        if (src[i] < T(0))
            return true;
    return false;
}

inline StatusCode ownsLnStatus(StatusCode kernel, bool negative)
{
    if (kernel == StatusWarnSingularity)
        return StatusWarnLnZeroArg;
    return negative ? StatusWarnLnNegArg : StatusOk;
}

constexpr int kCubrtBlock = 256;

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsExp_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    return ownsVmCallExp_32f_A21(pSrc, pDst, len);
}

ZYLSIGNAL_API StatusCode zylsExp_32f_I(float* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    return ownsVmCallExp_32f_A21(pSrcDst, pSrcDst, len);
}

ZYLSIGNAL_API StatusCode zylsExp_64f(const double* pSrc, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    return ownsVmCallExp_64f_A50(pSrc, pDst, len);
}

ZYLSIGNAL_API StatusCode zylsExp_64f_I(double* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    return ownsVmCallExp_64f_A50(pSrcDst, pSrcDst, len);
}

ZYLSIGNAL_API StatusCode zylsArctan_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    return ownsVmCallAtan_32f_A21(pSrc, pDst, len);
}

ZYLSIGNAL_API StatusCode zylsArctan_32f_I(float* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    return ownsVmCallAtan_32f_A21(pSrcDst, pSrcDst, len);
}

ZYLSIGNAL_API StatusCode zylsArctan_64f(const double* pSrc, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    return ownsVmCallAtan_64f_A50(pSrc, pDst, len);
}

ZYLSIGNAL_API StatusCode zylsArctan_64f_I(double* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    return ownsVmCallAtan_64f_A50(pSrcDst, pSrcDst, len);
}

ZYLSIGNAL_API StatusCode zylsLn_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    const bool negative = ownsHasNegative(pSrc, len);
    return ownsLnStatus(ownsVmCallLn_32f_A21(pSrc, pDst, len), negative);
}

ZYLSIGNAL_API StatusCode zylsLn_32f_I(float* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    const bool negative = ownsHasNegative(pSrcDst, len);
    return ownsLnStatus(ownsVmCallLn_32f_A21(pSrcDst, pSrcDst, len), negative);
}

ZYLSIGNAL_API StatusCode zylsLn_64f(const double* pSrc, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    const bool negative = ownsHasNegative(pSrc, len);
    return ownsLnStatus(ownsVmCallLn_64f_A50(pSrc, pDst, len), negative);
}

ZYLSIGNAL_API StatusCode zylsLn_64f_I(double* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    const bool negative = ownsHasNegative(pSrcDst, len);
    return ownsLnStatus(ownsVmCallLn_64f_A50(pSrcDst, pSrcDst, len), negative);
}

ZYLSIGNAL_API StatusCode zylsCubrt_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    return ownsVmCallCbrt_32f_A21(pSrc, pDst, len);
}

// Blocks of 256 through a stack buffer: the conversion to float (exact up
// to 2^24), the cube root in place, and the conversion to 16 bits rounding
// to nearest with ties to even with the scale factor.
ZYLSIGNAL_API StatusCode zylsCubrt_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    float buf[kCubrtBlock];
    for (int32_t off = 0; off < len; off += kCubrtBlock) {
        const int32_t n = len - off < kCubrtBlock ? len - off : kCubrtBlock;
        zylsConvert_32s32f(pSrc + off, buf, n);
        ownsVmCallCbrt_32f_A21(buf, buf, n);
        zylsConvert_32f16s_Sfs(buf, pDst + off, n, RoundNear, scaleFactor);
    }
    return StatusOk;
}

} // extern "C"
