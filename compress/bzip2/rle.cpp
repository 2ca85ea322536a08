// The initial run-length stage of bzip2 blocks: four equal bytes are
// followed by a count byte (0 to 255) of further copies. Encoder and decoder
// stream through a 264-byte caller state; the encoder also marks every byte
// value it writes in the state's in-use table.
#include "zylcompress.h"

#include <cstdint>
#include <cstring>

namespace {

// The encoder and the decoder use runCount differently, so a state must not pass from one to the
// other without a fresh init. In the encoder it is the length of the open run, 0 to 259; in the
// decoder it is the number of copies of lastByte still owed to the output.
struct Bz2RleState {
    uint8_t inUse[256];
    int32_t lastByte;
    int32_t runCount;
};
static_assert(sizeof(Bz2RleState) == 264);

inline Bz2RleState* ownsRle(uint8_t* p)
{
    return reinterpret_cast<Bz2RleState*>(p);
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsRLEGetSize_BZ2_8u(int* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    *pSize = static_cast<int>(sizeof(Bz2RleState));
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeRLEInit_BZ2_8u(uint8_t* pState)
{
    if (!pState)
        return StatusNullPointer;
    Bz2RleState* s = ownsRle(pState);
    std::memset(s->inUse, 0, 256);
    // No byte value equals -1, so the first byte of the stream starts a run of 1.
    s->lastByte = -1;
    s->runCount = 0;
    return StatusOk;
}

// On return *pDstLen holds the bytes written, while *ppSrc and *pSrcLen describe the unread
// source. An open run is carried in the state, so the stream needs zylsEncodeRLEFlush_BZ2_8u after
// its last call.
extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeRLE_BZ2_8u(uint8_t** ppSrc, int* pSrcLen, uint8_t* pDst, int* pDstLen,
                                                          uint8_t* pState)
{
    if (!ppSrc || !pSrcLen || !pDst || !pDstLen)
        return StatusNullPointer;
    if (!*ppSrc || !pState)
        return StatusNullPointer;
    if (*pSrcLen < 1 || *pDstLen < 1)
        return StatusBadSize;
    Bz2RleState* st = ownsRle(pState);
    const uint8_t* src = *ppSrc;
    const uint8_t* const srcEnd = src + *pSrcLen;
    uint8_t* dst = pDst;
    uint8_t* const dstEnd = pDst + *pDstLen;
    int32_t last = st->lastByte;
    int32_t run = st->runCount;
    for (;;) {
        while (run < 4 && src < srcEnd && dst < dstEnd) {
            const uint8_t t = *src++;
            st->inUse[t] = 1;
            run = t == last ? run + 1 : 1;
            last = t;
            *dst++ = t;
        }
        // With four equal bytes written but no room for their count, run stays 4 and the next call
        // resumes at the count.
        if (run < 4 || dst == dstEnd)
            break;
        // A group of four: take further equal bytes up to 259 in all.
        while (run < 259 && src < srcEnd && *src == last) {
            ++src;
            ++run;
        }
        if (src == srcEnd)
            break; // the run stays open for the next call or the flush
        // Seven equal bytes give run 7 and count 3; the cap of 259 gives 255, the largest count a
        // byte holds.
        const uint8_t k = static_cast<uint8_t>(run - 4);
        *dst++ = k;
        st->inUse[k] = 1;
        // last keeps its value: if the same byte follows, it starts a new group at run 1.
        run = 0;
    }
    st->lastByte = last;
    st->runCount = run;
    *pDstLen = static_cast<int>(dst - pDst);
    *pSrcLen = static_cast<int>(srcEnd - src);
    *ppSrc = const_cast<uint8_t*>(src);
    // StatusOk means only that the source is used up; a run of four or more may still lack its
    // count byte.
    return src < srcEnd ? StatusWarnDstFull : StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeRLEFlush_BZ2_8u(uint8_t* pDst, int* pDstLen, uint8_t* pState)
{
    if (!pDst || !pDstLen || !pState)
        return StatusNullPointer;
    if (*pDstLen < 1)
        return StatusBadSize;
    Bz2RleState* st = ownsRle(pState);
    *pDstLen = 0;
    // Shorter runs already stand in the output in full and need no count.
    if (st->runCount >= 4) {
        const uint8_t k = static_cast<uint8_t>(st->runCount - 4);
        pDst[0] = k;
        st->inUse[k] = 1;
        st->runCount = 0;
        *pDstLen = 1;
    }
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsRLEGetInUseTable_8u(uint8_t* pInUse, const uint8_t* pState)
{
    if (!pInUse || !pState)
        return StatusNullPointer;
    // The copy relies on inUse being the first member. Take the table after the flush, which may
    // mark one more value.
    std::memmove(pInUse, pState, 256);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeRLEStateInit_BZ2_8u(uint8_t* pState)
{
    if (!pState)
        return StatusNullPointer;
    // The decoder does not use inUse, so it is left as it is.
    Bz2RleState* s = ownsRle(pState);
    s->lastByte = -1;
    s->runCount = 0;
    return StatusOk;
}

// A group is four equal bytes and the count byte after them; a source that
// ends inside a group is decoded as if its end were the end of the data, so
// nothing past the source is read.
extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeRLEState_BZ2_8u(uint8_t** ppSrc, int* pSrcLen, uint8_t** ppDst,
                                                               int* pDstLen, uint8_t* pState)
{
    if (!ppSrc || !pSrcLen || !ppDst || !pDstLen)
        return StatusNullPointer;
    if (!*ppSrc)
        return StatusNullPointer;
    if (!*ppDst || !pState)
        return StatusNullPointer;
    if (*pSrcLen < 1 || *pDstLen < 1)
        return StatusBadSize;
    Bz2RleState* st = ownsRle(pState);
    const uint8_t* src = *ppSrc;
    const uint8_t* const srcEnd = src + *pSrcLen;
    uint8_t* dst = *ppDst;
    uint8_t* const dstEnd = dst + *pDstLen;
    StatusCode status = StatusOk;
    // Every exit after the size checks goes through here. Unlike in the encoder, *ppDst advances
    // and *pDstLen becomes the room left.
    auto finish = [&](StatusCode s) {
        *ppSrc = const_cast<uint8_t*>(src);
        *pSrcLen = static_cast<int>(srcEnd - src);
        *ppDst = dst;
        *pDstLen = static_cast<int>(dstEnd - dst);
        return s;
    };
    // Copies owed from an earlier call come before any new source byte, or the output would be out
    // of order.
    if (st->runCount > 0) {
        const int64_t room = dstEnd - dst;
        if (st->runCount > room) {
            std::memset(dst, st->lastByte, size_t(room));
            dst += room;
            st->runCount -= static_cast<int32_t>(room);
            return finish(StatusWarnDstFull);
        }
        std::memset(dst, st->lastByte, size_t(st->runCount));
        dst += st->runCount;
        st->lastByte = -1;
        st->runCount = 0;
    }
    // Decides the status when the output is full with five or more source bytes left: StatusOk
    // after a completed run, StatusWarnDstFull after a single byte. It starts true for a carried
    // run that fills the output exactly.
    bool lastWasRun = true;
    // Five bytes are needed so that the count at src[4] can be read.
    while (srcEnd - src >= 5) {
        if (dst == dstEnd) {
            status = lastWasRun ? StatusOk : StatusWarnDstFull;
            return finish(status);
        }
        const uint8_t b = src[0];
        if (src[1] == b && src[2] == b && src[3] == b) {
            const int32_t run = 4 + src[4];
            // The group is consumed even if its run does not fit. With run 10 and room 6, six
            // copies are written and the state keeps the other four.
            src += 5;
            const int64_t room = dstEnd - dst;
            if (run > room) {
                std::memset(dst, b, size_t(room));
                dst += room;
                st->lastByte = b;
                st->runCount = run - static_cast<int32_t>(room);
                return finish(StatusWarnDstFull);
            }
            std::memset(dst, b, size_t(run));
            dst += run;
            lastWasRun = true;
        } else {
            *dst++ = b;
            ++src;
            lastWasRun = false;
        }
    }
    // Fewer than five bytes left: no whole group; copied as they are.
    while (src < srcEnd && dst < dstEnd)
        *dst++ = *src++;
    return finish(StatusOk);
}

// Can be repeated with new room until it returns StatusOk; a length of zero or less writes
// nothing.
extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeRLEStateFlush_BZ2_8u(uint8_t* pState, uint8_t** ppDst, int* pDstLen)
{
    if (!pState || !ppDst || !pDstLen || !*ppDst)
        return StatusNullPointer;
    Bz2RleState* st = ownsRle(pState);
    const int32_t room = *pDstLen > 0 ? *pDstLen : 0;
    const int32_t n = st->runCount < room ? st->runCount : room;
    if (n > 0) {
        std::memset(*ppDst, st->lastByte, size_t(n));
        *ppDst += n;
        *pDstLen -= n;
        st->runCount -= n;
    }
    if (st->runCount > 0)
        return StatusWarnDstFull;
    st->lastByte = -1;
    return StatusOk;
}
