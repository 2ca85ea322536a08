// Element-wise maxima and minima of two vectors. For floats the first
// operand a is written only when it is strictly greater (MaxEvery) or
// smaller (MinEvery) than the second operand b, so b is written for equal
// values and whenever either is NaN. Every length below 1 is StatusBadSize.
#include "zylsignal.h"

#include "signal/stats/statcommon.h"

#include <cstdint>

namespace {

// Used as a template argument, so the choice between maximum and minimum is made at compile time
// and the loops carry no branch for it.
enum class Every { Max, Min };

// Three-pointer form; d may be a or b (each element is read before it is
// written).
template <Every E, class T>
void ownsEvery(const T* a, const T* b, T* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        // Both operands are copied before the write, which is what lets d be the same vector as a
        // or b. The order of x and y matters for floats: for a maximum, x = NaN and y = 2 give 2,
        // while x = 2 and y = NaN give NaN.
        const T x = a[i], y = b[i];
        // Keep the comparisons strict with y as the fallback. This is also the rule of the x86
        // MAXPS and MINPS instructions, which return their second operand for a NaN or for two
        // zeros.
        if constexpr (E == Every::Max)
            d[i] = x > y ? x : y;
        else
            d[i] = x < y ? x : y;
    }
}

// In place: the second operand is the destination (one pointer, so the
// loop vectorises without a runtime overlap check failing on it).
template <Every E, class T>
void ownsEveryI(const T* a, T* bd, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        // The old destination value takes the role of y, so it survives ties and NaNs. A NaN in a
        // is ignored, while a NaN already in bd stays there.
        const T x = a[i], y = bd[i];
        // Gives the same values as the three-pointer form called with bd as both b and d. For
        // example, a = 5 and bd = 3 store 5 for the maximum and leave 3 for the minimum.
        if constexpr (E == Every::Max)
            bd[i] = x > y ? x : y;
        else
            bd[i] = x < y ? x : y;
    }
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsMaxEvery_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len)
{
    // All three pointers and the length are checked together, and a nonzero status is returned
    // before pDst is written.
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDst))
        return st;
    // Only the operation is named; the element type is deduced from the pointers. Bytes are
    // therefore compared as unsigned, and 200 beats 100.
    ownsEvery<Every::Max>(pSrc1, pSrc2, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxEvery_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDst))
        return st;
    ownsEvery<Every::Max>(pSrc1, pSrc2, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxEvery_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDst))
        return st;
    // pSrc1 must stay first: swapping the sources would change the result for NaNs and for zeros
    // of opposite sign. With +0 in pSrc1 and -0 in pSrc2 the output is -0.
    ownsEvery<Every::Max>(pSrc1, pSrc2, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxEvery_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDst))
        return st;
    ownsEvery<Every::Max>(pSrc1, pSrc2, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxEvery_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    ownsEveryI<Every::Max>(pSrc, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxEvery_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    ownsEveryI<Every::Max>(pSrc, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxEvery_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    // The signed element type makes -1 smaller than 0, whereas the same bits in the 16u form would
    // count as 65535.
    ownsEveryI<Every::Max>(pSrc, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxEvery_32s_I(const int32_t* pSrc, int32_t* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    // The values are compared directly and never subtracted, so INT32_MIN against INT32_MAX cannot
    // overflow.
    ownsEveryI<Every::Max>(pSrc, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxEvery_32f_I(const float* pSrc, float* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    // Repeated calls with one pSrcDst build a running maximum over several vectors. NaNs in the
    // inputs are skipped, but a NaN in the starting contents of pSrcDst is never replaced.
    ownsEveryI<Every::Max>(pSrc, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxEvery_64f_I(const double* pSrc, double* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    ownsEveryI<Every::Max>(pSrc, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinEvery_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDst))
        return st;
    // Differs from the maximum only in the template argument; the checks and the permitted overlap
    // of pDst with a source are the same.
    ownsEvery<Every::Min>(pSrc1, pSrc2, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinEvery_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDst))
        return st;
    ownsEvery<Every::Min>(pSrc1, pSrc2, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinEvery_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDst))
        return st;
    // With -0 in pSrc1 and +0 in pSrc2 neither is smaller, so +0 from pSrc2 is written.
    ownsEvery<Every::Min>(pSrc1, pSrc2, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinEvery_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDst))
        return st;
    ownsEvery<Every::Min>(pSrc1, pSrc2, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinEvery_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    ownsEveryI<Every::Min>(pSrc, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinEvery_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    ownsEveryI<Every::Min>(pSrc, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinEvery_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    // The result is one of the two inputs, so -32768 needs no saturation here, unlike in an
    // absolute value.
    ownsEveryI<Every::Min>(pSrc, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinEvery_32s_I(const int32_t* pSrc, int32_t* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    ownsEveryI<Every::Min>(pSrc, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinEvery_32f_I(const float* pSrc, float* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    // For a running minimum, start pSrcDst from real data or +infinity. Starting from NaN would
    // keep NaN, as no comparison with it succeeds.
    ownsEveryI<Every::Min>(pSrc, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinEvery_64f_I(const double* pSrc, double* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSrcDst))
        return st;
    // pSrc is only read; an element of pSrcDst changes only where the one in pSrc is strictly
    // smaller.
    ownsEveryI<Every::Min>(pSrc, pSrcDst, len);
    return StatusOk;
}

} // extern "C"
