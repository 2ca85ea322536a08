// Zero-run coding of move-to-front output into bzip2's 16-bit symbols: a run
// of n zero bytes becomes the digits RUNA (0) and RUNB (1) of n in bijective
// base 2, least significant first; a byte b becomes b + 1. The encoder
// counts every symbol it writes.
#include "zylcompress.h"

#include <cstdint>
#include <cstring>

namespace {

// Longest run that f digits can spell: 2^(f+1) - 2.
inline int64_t ownsRunLimit(int64_t f)
{
    return f >= 40 ? (int64_t(1) << 41) : (int64_t(1) << (f + 1)) - 2;
}

inline int ownsRunDigits(int64_t n)
{
    int d = 0;
    for (; n >= 1; n = (n - 1) >> 1)
        ++d;
    return d;
}

inline void ownsPutRun(int64_t n, uint16_t*& dst, int32_t* freq)
{
    for (; n >= 1; n = (n - 1) >> 1) {
        const uint16_t digit = static_cast<uint16_t>((n - 1) & 1);
        *dst++ = digit;
        ++freq[digit];
    }
}

} // namespace

// Every run is compared with the places left, also while more than 20 are
// free, so that no run longer than the room can spell is written.
extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeZ1Z2_BZ2_8u16u(uint8_t** ppSrc, int* pSrcLen, uint16_t* pDst,
                                                              int* pDstLen, int* pFreqTable)
{
    if (!ppSrc || !pDst || !pSrcLen || !pDstLen)
        return StatusNullPointer;
    if (!*ppSrc || !pFreqTable)
        return StatusNullPointer;
    if (*pSrcLen < 1 || *pDstLen < 1)
        return StatusBadSize;
    const uint8_t* src = *ppSrc;
    const uint8_t* const srcEnd = src + *pSrcLen;
    uint16_t* dst = pDst;
    uint16_t* const dstEnd = pDst + *pDstLen;
    int32_t* freq = pFreqTable;
    int64_t zeros = 0;
    StatusCode status = StatusOk;
    // Writes the pending run, cut to what the free places can spell; false
    // when it was cut (the uncovered zeros go back to the source).
    auto flushRun = [&]() {
        if (!zeros)
            return true;
        const int64_t limit = ownsRunLimit(dstEnd - dst);
        if (zeros > limit) {
            ownsPutRun(limit, dst, freq);
            src -= zeros - limit;
            zeros = 0;
            return false;
        }
        ownsPutRun(zeros, dst, freq);
        zeros = 0;
        return true;
    };
    while (src < srcEnd) {
        const uint8_t b = *src;
        if (b == 0) {
            ++zeros;
            ++src;
            continue;
        }
        if (!flushRun()) {
            status = StatusWarnDstFull;
            break;
        }
        if (dst == dstEnd) {
            status = StatusWarnDstFull;
            break;
        }
        *dst++ = static_cast<uint16_t>(b + 1);
        ++freq[b + 1];
        ++src;
    }
    if (status == StatusOk && !flushRun())
        status = StatusWarnDstFull;
    *pDstLen = static_cast<int>(dst - pDst);
    *pSrcLen = static_cast<int>(srcEnd - src);
    *ppSrc = const_cast<uint8_t*>(src);
    return src < srcEnd ? StatusWarnDstFull : StatusOk;
}

// Run lengths are summed in 64 bits and capped: a run longer than any room
// stays in the source like any run that does not fit.
extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeZ1Z2_BZ2_16u8u(uint16_t** ppSrc, int* pSrcLen, uint8_t* pDst,
                                                              int* pDstLen)
{
    if (!ppSrc || !pDst || !pSrcLen || !pDstLen)
        return StatusNullPointer;
    if (!*ppSrc)
        return StatusNullPointer;
    if (*pSrcLen < 1 || *pDstLen < 1)
        return StatusBadSize;
    const uint16_t* src = *ppSrc;
    const uint16_t* const srcEnd = src + *pSrcLen;
    uint8_t* dst = pDst;
    uint8_t* const dstEnd = pDst + *pDstLen;
    StatusCode status = StatusOk;
    while (src < srcEnd) {
        const uint16_t* j = src;
        while (j < srcEnd && *j < 2)
            ++j;
        int64_t run = 0;
        for (const uint16_t* k = j; k > src;) {
            --k;
            run = 2 * run + *k + 1;
            if (run > (int64_t(1) << 40))
                run = int64_t(1) << 40;
        }
        const int64_t room = dstEnd - dst;
        if (j == srcEnd) {
            if (run > room) {
                status = StatusWarnDstFull;
                break;
            }
            std::memset(dst, 0, size_t(run));
            dst += run;
            src = j;
            break;
        }
        if (run < room) {
            std::memset(dst, 0, size_t(run));
            dst += run;
            *dst++ = static_cast<uint8_t>((*j & 0xFF) - 1);
            src = j + 1;
            continue;
        }
        if (run == room && run > 0) {
            std::memset(dst, 0, size_t(run));
            dst += run;
            src = j;
        }
        status = StatusWarnDstFull;
        break;
    }
    *pDstLen = static_cast<int>(dst - pDst);
    *pSrcLen = static_cast<int>(srcEnd - src);
    *ppSrc = const_cast<uint16_t*>(src);
    return status;
}
