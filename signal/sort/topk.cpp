// Top-k selection: the caller's two lists (values in descending order, 64-bit
// stream positions, -1 for an empty slot) keep the largest values of a stream
// of source blocks. Each call works on the first k = min(dstLen, srcLen)
// entries and merges one block: on equal values destination entries come
// before source entries, and source entries in increasing position.
//
// Methods 0 and 1 collect candidates in stages of falling value and merge
// them with the lists; method 2 sorts the combined list with a three-pass
// radix sort whose key orders floats by bit pattern (+0 above -0, positive
// NaNs above +Inf).
#include "zylsignal.h"

#include "signal/sort/radix.h"
#include "signal/vector/copy.h"

#include <cstring>
#include <limits>

using ownradix::I64a;
using ownradix::U32a;

namespace {

// Element q of a block read at a byte stride.
template <class T>
inline T ownsTopKLoad(const uint8_t* x, int64_t s, int64_t q)
{
    return ownradix::loadAt<T>(x + q * s);
}

// Methods 0 and 1. Buffer: k candidate values, k candidate positions, then
// copies of the first k destination values and positions.
template <class T>
void ownsTopKSelect(const uint8_t* x, int64_t p0, int64_t s, int64_t n, T* dstVal, int64_t* dstIdx,
                    int64_t k, uint8_t* buffer)
{
    using TaLoose = ownradix::LooseT<T>;
    TaLoose* candVal = reinterpret_cast<TaLoose*>(buffer);
    I64a* candIdx = reinterpret_cast<I64a*>(buffer + 4 * k);
    TaLoose* oldVal = reinterpret_cast<TaLoose*>(buffer + 12 * k);
    I64a* oldIdx = reinterpret_cast<I64a*>(buffer + 16 * k);

    // Stages: the largest value below the previous stage's, then every
    // element equal to it in increasing position. A NaN is never a
    // considered value; when no considered value is left the candidates
    // stay fewer than k and the destination fills the rest.
    int64_t count = 0;
    bool first = true;
    T bound = T(0);
    while (count < k) {
        bool found = false;
        T J = T(0);
        if (s == int64_t(sizeof(T))) {
            const T* v = reinterpret_cast<const T*>(x);
            for (int64_t q = 0; q < n; ++q) {
                const T e = v[q];
                if ((first ? e == e : e < bound) && (!found || e > J)) {
                    J = e;
                    found = true;
                }
            }
        } else {
            for (int64_t q = 0; q < n; ++q) {
                const T e = ownsTopKLoad<T>(x, s, q);
                if ((first ? e == e : e < bound) && (!found || e > J)) {
                    J = e;
                    found = true;
                }
            }
        }
        if (!found)
            break;
        for (int64_t q = 0; q < n && count < k; ++q) {
            if (ownsTopKLoad<T>(x, s, q) == J) {
                candVal[count] = J;
                candIdx[count] = p0 + q;
                ++count;
            }
        }
        bound = J;
        first = false;
    }

    for (int64_t i = 0; i < k; ++i) {
        oldVal[i] = dstVal[i];
        oldIdx[i] = dstIdx[i];
    }
    int64_t c = 0, d = 0;
    for (int64_t i = 0; i < k; ++i) {
        if (c < count && (d >= k || T(candVal[c]) > T(oldVal[d]))) {
            dstVal[i] = candVal[c];
            dstIdx[i] = candIdx[c];
            ++c;
        } else {
            dstVal[i] = oldVal[d];
            dstIdx[i] = oldIdx[d];
            ++d;
        }
    }
}

// Sort key of method 2: ascending keys are descending values.
template <class T>
inline uint32_t ownsTopKKey(uint32_t bits)
{
    if constexpr (std::is_same_v<T, float>)
        return (bits & 0x80000000u) ? bits : bits ^ 0x7FFFFFFFu;
    else
        return bits ^ 0x7FFFFFFFu;
}

// Method 2. Buffer: the sorting area (k + n values, then k + n positions),
// the scatter area laid out alike, then 5120 32-bit counters (histograms of
// 2048, 2048 and 1024).
template <class T>
void ownsTopKRadix(const uint8_t* x, int64_t p0, int64_t s, int64_t n, T* dstVal, int64_t* dstIdx, int64_t k,
                   uint8_t* buffer)
{
    const int64_t total = k + n;
    U32a* sortVal = reinterpret_cast<U32a*>(buffer);
    I64a* sortIdx = reinterpret_cast<I64a*>(buffer + 4 * total);
    U32a* scatVal = reinterpret_cast<U32a*>(buffer + 12 * total);
    I64a* scatIdx = reinterpret_cast<I64a*>(buffer + 16 * total);
    U32a* hist = reinterpret_cast<U32a*>(buffer + 24 * total);

    ownsCopyBody(dstVal, sortVal, 4 * k);
    ownsCopyBody(dstIdx, sortIdx, 8 * k);
    if (s == 4)
        ownsCopyBody(x, sortVal + k, 4 * n);
    else
        for (int64_t q = 0; q < n; ++q)
            sortVal[k + q] = ownradix::loadAt<uint32_t>(x + q * s);
    for (int64_t q = 0; q < n; ++q)
        sortIdx[k + q] = p0 + q;

    std::memset(hist, 0, 5120 * sizeof(uint32_t));
    U32a* h[3] = {hist, hist + 2048, hist + 4096};
    const int shift[3] = {0, 11, 22};
    const int bits[3] = {11, 11, 10};
    for (int64_t i = 0; i < total; ++i) {
        const uint32_t key = ownsTopKKey<T>(sortVal[i]);
        sortVal[i] = key;
        ++h[0][key & 0x7FF];
        ++h[1][(key >> 11) & 0x7FF];
        ++h[2][key >> 22];
    }
    // Running sums from -1: incrementing before use gives the slot.
    for (int d = 0; d < 3; ++d) {
        uint32_t sum = uint32_t(-1);
        for (int v = 0; v < (1 << bits[d]); ++v) {
            const uint32_t c = h[d][v];
            h[d][v] = sum;
            sum += c;
        }
    }
    for (int d = 0; d < 3; ++d) {
        U32a* fv = d == 1 ? scatVal : sortVal;
        I64a* fi = d == 1 ? scatIdx : sortIdx;
        U32a* tv = d == 1 ? sortVal : scatVal;
        I64a* ti = d == 1 ? sortIdx : scatIdx;
        const uint32_t m = (1u << bits[d]) - 1;
        for (int64_t i = 0; i < total; ++i) {
            const uint32_t key = fv[i];
            const uint32_t slot = ++h[d][(key >> shift[d]) & m];
            tv[slot] = d == 2 ? ownsTopKKey<T>(key) : key;
            ti[slot] = fi[i];
        }
    }
    ownsCopyBody(scatVal, sortVal, 4 * total);
    ownsCopyBody(scatIdx, sortIdx, 8 * total);
    ownsCopyBody(sortVal, dstVal, 4 * k);
    ownsCopyBody(sortIdx, dstIdx, 8 * k);
}

// The 32-bit counters of method 2 hold slots of the combined list.
constexpr int64_t kTopKRadixLimit = int64_t(UINT32_MAX);

template <class T>
StatusCode ownsTopK(const T* x, int64_t p0, int64_t s, int64_t n, T* dstVal, int64_t* dstIdx, int64_t m,
                    int32_t method, uint8_t* buffer)
{
    if (!x || !dstVal || !dstIdx || !buffer)
        return StatusNullPointer;
    if (m < 1 || s < 1 || n < 1)
        return StatusBadSize;
    if (uint32_t(method) > 2)
        return StatusBadArgument;
    const int64_t k = m < n ? m : n;
    const uint8_t* xb = reinterpret_cast<const uint8_t*>(x);
    if (method == 2) {
        if (n > kTopKRadixLimit - k)
            return StatusBadSize;
        ownsTopKRadix(xb, p0, s, n, dstVal, dstIdx, k, buffer);
    } else {
        ownsTopKSelect(xb, p0, s, n, dstVal, dstIdx, k, buffer);
    }
    return StatusOk;
}

template <class T>
StatusCode ownsTopKInit(T* val, int64_t* idx, int64_t m, T empty)
{
    if (!val || !idx)
        return StatusNullPointer;
    if (m < 1)
        return StatusBadSize;
    for (int64_t i = 0; i < m; ++i) {
        val[i] = empty;
        idx[i] = -1;
    }
    return StatusOk;
}

} // namespace

extern "C" {

// Method 2 sorts with 32-bit counters, so it serves combined lists of fewer
// than 2^32 entries; longer ones are refused (StatusBadSize), as are sizes
// beyond an int64 (StatusLimitReached).
ZYLSIGNAL_API StatusCode zylsTopKGetBufferSize(int64_t srcLen, int64_t dstLen, DataTypeCode dataType, int32_t method, int64_t* pBufSize)
{
    if (srcLen < 1)
        return StatusBadSize;
    if (!pBufSize)
        return StatusNullPointer;
    if (dstLen < 1)
        return StatusBadSize;
    if (dataType != DataType32f && dataType != DataType32s)
        return StatusBadDataType;
    if (uint32_t(method) > 2)
        return StatusBadArgument;
    const int64_t k = dstLen < srcLen ? dstLen : srcLen;
    if (method == 2) {
        if (srcLen > kTopKRadixLimit - k)
            return StatusBadSize;
        *pBufSize = 24 * (k + srcLen) + 20480;
    } else {
        if (k > (INT64_MAX - 768) / 24)
            return StatusLimitReached;
        *pBufSize = 24 * k + 768;
    }
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsTopKInit_32f(float* pDstValue, int64_t* pDstIndex, int64_t dstLen)
{
    return ownsTopKInit(pDstValue, pDstIndex, dstLen, -std::numeric_limits<float>::max());
}
ZYLSIGNAL_API StatusCode zylsTopKInit_32s(int32_t* pDstValue, int64_t* pDstIndex, int64_t dstLen)
{
    return ownsTopKInit(pDstValue, pDstIndex, dstLen, std::numeric_limits<int32_t>::min());
}

ZYLSIGNAL_API StatusCode zylsTopK_32f(const float* pSrc, int64_t srcIndex, int64_t srcStride, int64_t srcLen, float* pDstValue, int64_t* pDstIndex, int64_t dstLen, int32_t method, uint8_t* pBuffer)
{
    return ownsTopK(pSrc, srcIndex, srcStride, srcLen, pDstValue, pDstIndex, dstLen, method, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsTopK_32s(const int32_t* pSrc, int64_t srcIndex, int64_t srcStride, int64_t srcLen, int32_t* pDstValue, int64_t* pDstIndex, int64_t dstLen, int32_t method, uint8_t* pBuffer)
{
    return ownsTopK(pSrc, srcIndex, srcStride, srcLen, pDstValue, pDstIndex, dstLen, method, pBuffer);
}

} // extern "C"
