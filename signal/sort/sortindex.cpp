// Comparison sorts in place that carry an index array (quicksort.h): on
// return pDstIdx[r] is the position, before the call, of the value now at r.
// Equal keys are never exchanged by the pair and median steps, and the
// selection step moves the last occurrence of the extreme value.
#include "zylsignal.h"

#include "signal/sort/quicksort.h"

namespace {

// The identity permutation 0, 1, ..., len - 1.
void ownsIndexRamp_32s(int32_t* idx, int32_t len)
{
    for (int32_t i = 0; i < len; ++i)
        idx[i] = i;
}

template <bool Asc, class T>
StatusCode ownsSortIndex(T* v, int32_t* idx, int32_t len)
{
    if (!v || !idx)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsIndexRamp_32s(idx, len);
    if (len > 1)
        ownsort::sortAll<Asc>(ownsort::Arrays<T, true>{v, idx}, len);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsSortIndexAscend_8u_I(uint8_t* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<true>(pSrcDst, pDstIdx, len);
}
ZYLSIGNAL_API StatusCode zylsSortIndexAscend_16s_I(int16_t* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<true>(pSrcDst, pDstIdx, len);
}
ZYLSIGNAL_API StatusCode zylsSortIndexAscend_16u_I(uint16_t* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<true>(pSrcDst, pDstIdx, len);
}
ZYLSIGNAL_API StatusCode zylsSortIndexAscend_32s_I(int32_t* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<true>(pSrcDst, pDstIdx, len);
}
ZYLSIGNAL_API StatusCode zylsSortIndexAscend_32f_I(float* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<true>(pSrcDst, pDstIdx, len);
}
ZYLSIGNAL_API StatusCode zylsSortIndexAscend_64f_I(double* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<true>(pSrcDst, pDstIdx, len);
}
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_8u_I(uint8_t* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<false>(pSrcDst, pDstIdx, len);
}
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_16s_I(int16_t* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<false>(pSrcDst, pDstIdx, len);
}
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_16u_I(uint16_t* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<false>(pSrcDst, pDstIdx, len);
}
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_32s_I(int32_t* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<false>(pSrcDst, pDstIdx, len);
}
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_32f_I(float* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<false>(pSrcDst, pDstIdx, len);
}
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_64f_I(double* pSrcDst, int32_t* pDstIdx, int32_t len)
{
    return ownsSortIndex<false>(pSrcDst, pDstIdx, len);
}

} // extern "C"
