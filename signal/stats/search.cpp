// Counting the elements strictly between two bounds, and the nearest entry
// of a sorted 16-bit table to each value (a tie goes to the lower index).
#include "zylsignal.h"

#include <cstdint>

namespace {

// Index of the entry of t nearest to v: a bisection for t[i] <= v < t[i+1],
// then the nearer of the two, the lower one on a tie. Reads only t[0..n).
inline int32_t ownsNearestIndex(int32_t v, const uint16_t* t, int32_t n)
{
    if (n == 1 || v <= t[0])
        return 0;
    if (v >= t[n - 1])
        return n - 1;
    int32_t i = 0, w = n - 1;
    while (w > 1) {
        const int32_t h = w / 2;
        if (v < t[i + h]) {
            w = h;
        } else {
            i += h;
            w -= h;
        }
    }
    return v - int32_t(t[i]) <= int32_t(t[i + 1]) - v ? i : i + 1;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsCountInRange_32s(const int32_t* pSrc, int32_t len, int32_t* pCounts, int32_t lowerBound,
                                              int32_t upperBound)
{
    if (!pSrc || !pCounts)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    *pCounts = 0;
    int32_t c = 0;
    for (int32_t i = 0; i < len; ++i)
        c += (pSrc[i] > lowerBound) & (pSrc[i] < upperBound);
    *pCounts = c;
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsFindNearestOne_16u(uint16_t inpVal, uint16_t* pOutVal, int32_t* pOutIndex,
                                                const uint16_t* pTable, int32_t tblLen)
{
    if (!pOutVal || !pOutIndex || !pTable)
        return StatusNullPointer;
    if (tblLen < 1)
        return StatusBadSize;
    const int32_t k = ownsNearestIndex(inpVal, pTable, tblLen);
    *pOutVal = pTable[k];
    *pOutIndex = k;
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsFindNearest_16u(const uint16_t* pVals, uint16_t* pOutVals, int32_t* pOutIndexes,
                                             int32_t len, const uint16_t* pTable, int32_t tblLen)
{
    if (!pVals || !pOutVals || !pOutIndexes || !pTable)
        return StatusNullPointer;
    if (len < 1 || tblLen < 1)
        return StatusBadSize;
    if (tblLen == 1) { // the source is not read
        for (int32_t i = 0; i < len; ++i) {
            pOutVals[i] = pTable[0];
            pOutIndexes[i] = 0;
        }
        return StatusOk;
    }
    for (int32_t i = 0; i < len; ++i) {
        const int32_t k = ownsNearestIndex(pVals[i], pTable, tblLen);
        pOutVals[i] = pTable[k];
        pOutIndexes[i] = k;
    }
    return StatusOk;
}

} // extern "C"
