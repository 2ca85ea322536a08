// Move-to-front coding of bytes with a 256-byte caller state, and the
// reduction of a block's byte values to the dense range of those in use and
// back.
//
// The forward state holds the rank of each byte value, the inverse state the
// list itself; both coders work on the list internally (a vector search for
// the byte, then a move of the entries before it).
#include "zylcompress.h"

#include "compress/bzip2/mtf.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace {

// Position of v in the 256-entry list.
inline int ownsFind(const uint8_t* list, uint8_t v)
{
#if defined(__AVX2__)
    // Compares 32 entries at a time; the lowest set bit of the mask is the first match. Position
    // 255 as the fallback keeps the later move inside the 256 entries.
    const __m256i key = _mm256_set1_epi8(static_cast<char>(v));
    for (int i = 0; i < 256; i += 32) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(list + i));
        const uint32_t m = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, key)));
        if (m)
            return i + __builtin_ctz(m);
    }
    return 255;
#else
    int i = 0;
    while (i < 255 && list[i] != v)
        ++i;
    return i;
#endif
}

} // namespace

// From a list 0, 1, 2 and so on, the input 2, 2, 0 gives ranks 2, 0, 1: the first 2 moves to the
// front, so its repeat costs 0 and pushes the value 0 back to place 1. The test of list[0] spares
// repeats the search.
void ownsMtfFwdList(const uint8_t* src, uint8_t* dst, int64_t len, uint8_t* list)
{
    for (int64_t i = 0; i < len; ++i) {
        const uint8_t v = src[i];
        const int r = list[0] == v ? 0 : ownsFind(list, v);
        std::memmove(list + 1, list, size_t(r));
        list[0] = v;
        dst[i] = static_cast<uint8_t>(r);
    }
}

// Exact mirror of the forward coder: the ranks 2, 0, 1 give back 2, 2, 0. Each rank is read before
// its place is written, so src and dst may be the same array, as the selector reader uses it.
void ownsMtfInvList(const uint8_t* src, uint8_t* dst, int64_t len, uint8_t* list)
{
    for (int64_t i = 0; i < len; ++i) {
        const int r = src[i];
        const uint8_t v = list[r];
        std::memmove(list + 1, list, size_t(r));
        list[0] = v;
        dst[i] = v;
    }
}

extern "C" ZYLCOMPRESS_API StatusCode zylsMTFGetSize_8u(int* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    *pSize = 256;
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsMTFInit_8u(uint8_t* pState)
{
    if (!pState)
        return StatusNullPointer;
    // The identity order reads the same as a table of ranks and as a list, so this one start
    // serves both directions. After coding the two forms differ, and a state must stay with its
    // direction.
    for (int i = 0; i < 256; ++i)
        pState[i] = static_cast<uint8_t>(i);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsMTFFwd_8u(const uint8_t* pSrc, uint8_t* pDst, int len, uint8_t* pState)
{
    if (!pSrc || !pDst || !pState)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    alignas(32) uint8_t list[256] = {};
    // Turns ranks by value into values by rank; the loop after coding does the reverse, so the
    // next call continues with the same order.
    for (int v = 0; v < 256; ++v)
        list[pState[v]] = static_cast<uint8_t>(v);
    ownsMtfFwdList(pSrc, pDst, len, list);
    for (int r = 0; r < 256; ++r)
        pState[list[r]] = static_cast<uint8_t>(r);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsMTFInv_8u(const uint8_t* pSrc, uint8_t* pDst, int len, uint8_t* pState)
{
    if (!pSrc || !pDst || !pState)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    alignas(32) uint8_t list[256];
    // The inverse state is already the list, so a plain copy in and out is enough.
    std::memcpy(list, pState, 256);
    ownsMtfInvList(pSrc, pDst, len, list);
    std::memcpy(pState, list, 256);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsReduceDictionary_8u_I(const uint8_t* pInUse, uint8_t* pSrcDst, int len,
                                                               int* pSize)
{
    if (!pInUse || !pSrcDst || !pSize)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    uint8_t map[256];
    uint32_t s = 0;
    // Each value maps to the number of used values below it, which requires flags of exactly 0 or
    // 1. With 10, 65 and 200 in use they become 0, 1 and 2, and *pSize is 3.
    for (int v = 0; v < 256; ++v) {
        map[v] = static_cast<uint8_t>(s);
        s += pInUse[v];
    }
    *pSize = static_cast<int>(s);
    for (int i = 0; i < len; ++i)
        pSrcDst[i] = map[pSrcDst[i]];
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsExpandDictionary_8u_I(const uint8_t* pInUse, uint8_t* pSrcDst, int len,
                                                               int usedCount)
{
    if (!pInUse || !pSrcDst)
        return StatusNullPointer;
    if (len < 1 || usedCount < 1)
        return StatusBadSize;
    uint8_t map[256] = {};
    uint32_t s = 0;
    // Slot s is overwritten until a used value advances s, so it ends up holding that value. With
    // 10, 65 and 200 in use, slot 0 takes 0 to 10 and keeps 10, slot 1 keeps 65 and slot 2 keeps
    // 200.
    for (int v = 0; v < 256; ++v) {
        map[s & 0xFF] = static_cast<uint8_t>(v);
        s += pInUse[v];
    }
    // Checked before the data is rewritten, so a wrong count leaves pSrcDst unchanged.
    if (s != static_cast<uint32_t>(usedCount))
        return StatusFailed;
    for (int i = 0; i < len; ++i)
        pSrcDst[i] = map[pSrcDst[i]];
    return StatusOk;
}
