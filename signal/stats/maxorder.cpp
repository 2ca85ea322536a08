// The order of the largest magnitude of a vector: the bit length of the
// largest absolute value for integers (-32768 gives 16), floor(log2 m) + 1
// of the largest finite magnitude m for floats (0 for a zero maximum;
// denormal maxima by the exponent field rule). Infinite and NaN elements
// are left out of the maximum and reported by StatusWarnMaxOrderNaN.
//
// The floats are compared as bit patterns of their magnitudes (the same
// order), so the work raises no floating-point flag and never reads or
// changes the caller's register: the warning depends on the data alone.
#include "zylsignal.h"

#include <bit>
#include <cstdint>

namespace {

inline int32_t ownsBitLength(uint64_t v)
{
    return v == 0 ? 0 : 64 - std::countl_zero(v);
}

inline StatusCode ownsCheckOrder(int32_t len, const void* src, const void* order)
{
    if (len < 1)
        return StatusBadSize;
    if (!src || !order)
        return StatusNullPointer;
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsMaxOrder_16s(const int16_t* pSrc, int32_t len, int32_t* pOrder)
{
    if (const StatusCode st = ownsCheckOrder(len, pSrc, pOrder))
        return st;
    uint16_t m = 0;
    for (int32_t i = 0; i < len; ++i) {
        const uint16_t a = pSrc[i] < 0 ? uint16_t(0u - uint16_t(pSrc[i])) : uint16_t(pSrc[i]);
        m = m > a ? m : a;
    }
    *pOrder = ownsBitLength(m);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxOrder_32s(const int32_t* pSrc, int32_t len, int32_t* pOrder)
{
    if (const StatusCode st = ownsCheckOrder(len, pSrc, pOrder))
        return st;
    uint32_t m = 0;
    for (int32_t i = 0; i < len; ++i)
        m |= pSrc[i] < 0 ? 0u - uint32_t(pSrc[i]) : uint32_t(pSrc[i]);
    *pOrder = ownsBitLength(m);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxOrder_32f(const float* pSrc, int32_t len, int32_t* pOrder)
{
    if (const StatusCode st = ownsCheckOrder(len, pSrc, pOrder))
        return st;
    uint32_t m = 0, special = 0;
    for (int32_t i = 0; i < len; ++i) {
        const uint32_t a = std::bit_cast<uint32_t>(pSrc[i]) & 0x7FFFFFFFu;
        const bool finite = a < 0x7F800000u;
        special |= !finite;
        const uint32_t v = finite ? a : 0u;
        m = m > v ? m : v;
    }
    *pOrder = m == 0 ? 0 : ((m >> 23) == 0 ? -126 : int32_t(m >> 23) - 126);
    return special ? StatusWarnMaxOrderNaN : StatusOk;
}

// A maximum whose upper 32 bits are zero (a denormal below 2^-1042) gives 0.
ZYLSIGNAL_API StatusCode zylsMaxOrder_64f(const double* pSrc, int32_t len, int32_t* pOrder)
{
    if (const StatusCode st = ownsCheckOrder(len, pSrc, pOrder))
        return st;
    uint64_t m = 0, special = 0;
    for (int32_t i = 0; i < len; ++i) {
        const uint64_t a = std::bit_cast<uint64_t>(pSrc[i]) & 0x7FFFFFFFFFFFFFFFull;
        const bool finite = a < 0x7FF0000000000000ull;
        special |= !finite;
        const uint64_t v = finite ? a : 0u;
        m = m > v ? m : v;
    }
    *pOrder = (m >> 32) == 0 ? 0 : ((m >> 52) == 0 ? -1022 : int32_t(m >> 52) - 1022);
    return special ? StatusWarnMaxOrderNaN : StatusOk;
}

} // extern "C"
