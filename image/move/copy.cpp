// Plain copies of whole pixels and the AC4 copies that keep the
// destination's alpha, with 32- and 64-bit sizes, and the copy steps the
// other families call.
//
// A plain copy moves bytes only, so every export of one pixel size runs one
// body. The row byte width is formed in 64 bits everywhere: a 32-bit region
// whose rows hold more than 2^31 bytes (a C4 float row of 2^27 pixels) is
// still copied row by row, never taken for a narrow one.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/frame/roi.h"
#include "image/move/copy.h"
#include "signal/memory/memory.h"
#include "signal/memory/small.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>

namespace {

using u8 = uint8_t;
using ownsmem::load32;
using ownsmem::store32;
using ownsmem::storeAligned32;
using ownsmem::stream32;
using ownsmem::V32;

// The address as an integer, so that alignment and page offset can be taken with masks.
inline uintptr_t addr(const void* p)
{
    return reinterpret_cast<uintptr_t>(p);
}

// Both halves are loaded before either is stored, so a block that overlaps its own destination
// still writes the bytes the source held at the start. Neither pointer needs any alignment.
inline void copy64(const u8* s, u8* d)
{
    const V32 a = load32(s), b = load32(s + 32);
    store32(d, a);
    store32(d + 32, b);
}

// The destination must be a multiple of 32, as the aligned stores require; the source may lie
// anywhere. Callers establish this by testing the address or by first advancing to a 64-byte
// boundary.
inline void copy64Aligned(const u8* s, u8* d)
{
    const V32 a = load32(s), b = load32(s + 32);
    storeAligned32(d, a);
    storeAligned32(d + 32, b);
}

// Streaming stores need an aligned destination too and are weakly ordered. The fence that orders
// them is issued once, at the end of copyStreamPath, and not here.
inline void copy64Stream(const u8* s, u8* d)
{
    const V32 a = load32(s), b = load32(s + 32);
    stream32(d, a);
    stream32(d + 32, b);
}

// Rows of at most 511 bytes: one straight sequence of moves a row, the last
// block ending at the row end.
void copyNarrow(const u8* s, int64_t ss, u8* d, int64_t ds, int64_t w, int64_t h)
{
    // Up to 256 bytes the small-copy routine handles a row of any length, including those under 64
    // bytes, for which the overlapping tail block below would start before the row.
    if (w <= 256) {
        for (int64_t y = 0; y < h; ++y, s += ss, d += ds)
            ownsCopySmall(s, d, size_t(w));
        return;
    }
    // From 257 bytes on, whole 64-byte blocks are followed by one block that ends at the row end.
    // For w = 300, whole is 256, the blocks start at 0, 64, 128 and 192, and the tail starts at
    // 236, writing 20 bytes a second time.
    const int64_t whole = w & ~int64_t(63);
    for (int64_t y = 0; y < h; ++y, s += ss, d += ds) {
        for (int64_t o = 0; o < whole; o += 64)
            copy64(s + o, d + o);
        if (w != whole)
            copy64(s + w - 64, d + w - 64);
    }
}

// Destination, its step and the width multiples of 32.
void copyAligned(const u8* s, int64_t ss, u8* d, int64_t ds, int64_t w, int64_t h)
{
    // As w is a multiple of 32, what remains after the 64-byte blocks is either nothing or exactly
    // 32 bytes. For w = 544, whole is 512 and one 32-byte store at 512 finishes the row, so no
    // store overlaps another.
    const int64_t whole = w & ~int64_t(63);
    for (int64_t y = 0; y < h; ++y, s += ss, d += ds) {
        for (int64_t o = 0; o < whole; o += 64)
            copy64Aligned(s + o, d + o);
        if (w & 32)
            storeAligned32(d + whole, load32(s + whole));
    }
}

// Any alignment, rows of at least 64 bytes: the first 64 bytes unaligned,
// aligned 64-byte blocks from the first 64-byte boundary, the last 64 bytes
// of the row again unaligned.
void copyUnaligned(const u8* s, int64_t ss, u8* d, int64_t ds, int64_t w, int64_t h)
{
    for (int64_t y = 0; y < h; ++y, s += ss, d += ds) {
        // Distance from d to the next 64-byte boundary, 0 to 63. It is worked out anew for each
        // row, because the step need not keep the alignment. An address that is 16 past a boundary
        // gives 48.
        const int64_t head = int64_t((0 - addr(d)) & 63);
        if (head)
            copy64(s, d);
        // The unaligned first block has covered bytes 0 to 63, so starting at head leaves no gap.
        // With head = 48 and w = 600 the aligned blocks run from 48 to 560, and the tail block
        // covers 536 to 599.
        int64_t o = head;
        for (; o + 64 <= w; o += 64)
            copy64Aligned(s + o, d + o);
        if (o < w)
            copy64(s + w - 64, d + w - 64);
    }
}

// Aligned rows with equal steps whose destination lies just above the source
// within a page: rows last to first, each from its end, so that no load
// reads an address a store just made to the same page offset.
void copyBackward(const u8* s, u8* d, int64_t step, int64_t w, int64_t h)
{
    // Both the row order and the order within a row must run downwards; the stores then stay ahead
    // of the loads in page offset and the loads do not wait on them. One step serves both images,
    // so the distance between them is the same in each row.
    for (int64_t y = h - 1; y >= 0; --y) {
        const u8* sr = s + step * y;
        u8* dr = d + step * y;
        int64_t o = w;
        for (; o >= 64; o -= 64) {
            // Both loads come before the stores, and the upper half is stored first to keep the
            // downward order.
            const V32 hi = load32(sr + o - 32), lo = load32(sr + o - 64);
            storeAligned32(dr + o - 32, hi);
            storeAligned32(dr + o - 64, lo);
        }
        // The width is a multiple of 32, so the remainder is exactly the first 32 bytes of the
        // row. With w = 544 the loop takes eight blocks down to offset 32 and this store fills 0
        // to 31.
        if (o)
            storeAligned32(dr, load32(sr));
    }
}

// Streaming, destination and its step multiples of 64, width of 32.
void copyStreamAligned(const u8* s, int64_t ss, u8* d, int64_t ds, int64_t w, int64_t h)
{
    const int64_t whole = w & ~int64_t(63);
    for (int64_t y = 0; y < h; ++y, s += ss, d += ds) {
        for (int64_t o = 0; o < whole; o += 64)
            copy64Stream(s + o, d + o);
        // The odd 32 bytes use an ordinary aligned store, since they fill only half of a 64-byte
        // line.
        if (w & 32)
            storeAligned32(d + whole, load32(s + whole));
    }
}

// Streaming, any alignment and any width: ordinary stores up to the row's
// first 64-byte boundary, streaming 64-byte blocks, ordinary stores for the
// rest. A row that ends before that boundary is copied with ordinary stores
// only, so nothing past the row end is written.
void copyStream(const u8* s, int64_t ss, u8* d, int64_t ds, int64_t w, int64_t h)
{
    for (int64_t y = 0; y < h; ++y, s += ss, d += ds) {
        const u8* sr = s;
        u8* dr = d;
        int64_t n = w;
        // Narrow rows do get here when the region is very tall, so a row may be shorter than its
        // distance to the boundary. With 10 bytes left and an address 4 past a boundary, head is
        // 60 and the row goes through the ordinary small copy.
        const int64_t head = int64_t((0 - addr(dr)) & 63);
        if (head >= n) {
            ownsCopySmall(sr, dr, size_t(n));
            continue;
        }
        // After these 1 to 63 bytes dr is a multiple of 64, which the streaming loop relies on.
        // The pointers move on and n shrinks by the same amount, so the tail below counts only
        // what is left.
        if (head) {
            ownsCopyUpTo64(sr, dr, size_t(head));
            sr += head;
            dr += head;
            n -= head;
        }
        for (; n >= 64; n -= 64, sr += 64, dr += 64)
            copy64Stream(sr, dr);
        if (n)
            ownsCopyUpTo64(sr, dr, size_t(n));
    }
}

// Picks the streaming loop. The destination address and its step are tested together, because only
// then does each row start on a 64-byte boundary; a width that is a multiple of 32 leaves a tail
// the aligned loop can store in one move.
void copyStreamPath(const u8* s, int64_t ss, u8* d, int64_t ds, int64_t w, int64_t h)
{
    if ((addr(d) & 63) == 0 && (ds & 63) == 0 && (w & 31) == 0)
        copyStreamAligned(s, ss, d, ds, w, h);
    else
        copyStream(s, ss, d, ds, w, h);
    // Needed after either loop: without the fence, another thread could see a later store, such as
    // a ready flag, before the streamed pixels.
    _mm_sfence();
}

// ---- AC4 rows ----------------------------------------------------------------

// Channels 0-2 of n four-element pixels of E-byte elements; alpha goes back
// with the value read (8- and 16-bit) or is never touched (32-bit).
template <int E>
void copyRunAC4(const u8* s, u8* d, int64_t n)
{
    constexpr int64_t px = 4 * E;
    int64_t i = 0;
    // For small elements a vector holds several pixels, 8 of 8u or 4 of 16-bit, so reading alpha
    // and blending it back pays. A 32-bit pixel is 16 bytes, and its first 12 are moved on their
    // own.
    if constexpr (E <= 2) {
        constexpr int64_t perVec = 32 / px;
        if (n >= perVec) {
#if defined(__AVX2__)
            // The mask selects the last element of each little-endian pixel: byte 3 of 4 for 8u,
            // bytes 6 and 7 of 8 for 16-bit. The blend takes the destination byte where the mask
            // byte has its top bit set and the source byte elsewhere.
            const __m256i alpha = E == 1 ? _mm256_set1_epi32(int32_t(0xFF000000u))
                                         : _mm256_set1_epi64x(int64_t(0xFFFF000000000000ull));
            // Alpha is read from the destination and stored again, so nothing else may change the
            // alpha of these pixels while the run is being copied.
            const auto block = [&](int64_t p) {
                const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + p * px));
                __m256i* q = reinterpret_cast<__m256i*>(d + p * px);
                _mm256_storeu_si256(q, _mm256_blendv_epi8(x, _mm256_loadu_si256(q), alpha));
            };
            // For 11 pixels of 8u, the loop copies 0 to 7 and the closing block copies 3 to 10.
            // This needs at least one full vector of pixels, which the test on n guarantees.
            for (; i + perVec <= n; i += perVec)
                block(i);
            // The last block ends at the run's end; pixels it shares with the
            // one before get the same bytes again.
            if (i < n)
                block(n - perVec);
            return;
#endif
        }
        // Takes runs shorter than a vector, and every run when AVX2 is not compiled in. Three
        // elements are written per pixel, so here alpha is not even read.
        for (; i < n; ++i)
            std::memcpy(d + i * px, s + i * px, 3 * E);
    } else {
        // Twelve bytes are moved as 8 and 4, both loaded before either is stored. They travel as
        // integers, so float bit patterns, NaNs included, arrive unchanged and 32s can share the
        // code.
        for (; i < n; ++i) {
            uint64_t a;
            uint32_t b;
            std::memcpy(&a, s + i * px, 8);
            std::memcpy(&b, s + i * px + 8, 4);
            std::memcpy(d + i * px, &a, 8);
            std::memcpy(d + i * px + 8, &b, 4);
        }
    }
}

// A one-row or merged AC4 region.
template <int E>
void copyRegionAC4(const u8* s, int64_t ss, u8* d, int64_t ds, int64_t w, int64_t h)
{
    constexpr int64_t px = 4 * E;
    // When both steps equal the row's byte width there are no gaps, and the region is one run with
    // one tail instead of one a row. For 8u with w = 10, h = 5 and both steps 40, that is a single
    // run of 50 pixels.
    if (ss == ds && ss == w * px) {
        copyRunAC4<E>(s, d, w * h);
        return;
    }
    for (int64_t y = 0; y < h; ++y, s += ss, d += ds)
        copyRunAC4<E>(s, d, w);
}

// ---- export bodies -------------------------------------------------------------

StatusCode ownCopyPlain(const void* s, int32_t ss, void* d, int32_t ds, RoiSize roi, int64_t px)
{
    // Pointers are tested before the size, so a null pointer with an empty region reports the null
    // pointer. Steps are not tested; they are byte distances and are used as given.
    if (!s || !d)
        return StatusNullPointer;
    // The height test also protects ownCopy2DBytes, which divides by the height.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    ownCopy2DBytes(s, ss, d, ds, int64_t(roi.width) * px, roi.height);
    return StatusOk;
}

// E is the element size in bytes and not a type, so 16s and 16u share one instantiation, as do 32f
// and 32s. The checks and their order match ownCopyPlain.
template <int E>
StatusCode ownCopyAC4(const void* s, int32_t ss, void* d, int32_t ds, RoiSize roi)
{
    if (!s || !d)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    copyRegionAC4<E>(static_cast<const u8*>(s), ss, static_cast<u8*>(d), ds, roi.width, roi.height);
    return StatusOk;
}

// Rows of width pixels of px bytes, one byte copy per row (in pieces of at
// most 2^40 bytes, so that no byte count is formed that could wrap).
StatusCode ownCopyRowsL(const void* s, int64_t ss, void* d, int64_t ds, RoiSizeL roi, int64_t px)
{
    if (!s || !d)
        return StatusNullPointer;
    if (roi.width < 1)
        return StatusBadSize;
    if (roi.height < 1)
        return StatusBadSize;
    // The limit is counted in whole pixels so that a piece never splits one: for px = 3 it is
    // 366503875925 pixels, just under 2^40 bytes. Shorter rows take a single pass of the inner
    // loop.
    const int64_t piece = (int64_t(1) << 40) / px;
    const u8* sr = static_cast<const u8*>(s);
    u8* dr = static_cast<u8*>(d);
    for (int64_t y = 0; y < roi.height; ++y, sr += ss, dr += ds) {
        const u8* sp = sr;
        u8* dp = dr;
        // The row pointers sr and dr stay at the row start for the step arithmetic, while sp and
        // dp walk through the pieces.
        for (int64_t left = roi.width; left > 0;) {
            const int64_t n = std::min(left, piece);
            ownsCopyBytes(sp, dp, n * px);
            sp += n * px;
            dp += n * px;
            left -= n;
        }
    }
    return StatusOk;
}

// AC4 rows with 64-bit sizes: rows of more than 0x10000000 pixels in pieces
// of that many, each copied as a one-row region of the 32-bit body.
template <int E>
StatusCode ownCopyAC4L(const void* s, int64_t ss, void* d, int64_t ds, RoiSizeL roi)
{
    if (!s || !d)
        return StatusNullPointer;
    if (roi.width < 1)
        return StatusBadSize;
    if (roi.height < 1)
        return StatusBadSize;
    // The piece length counts pixels, not bytes. A row of 300000000 pixels is copied as 268435456
    // and then 31564544. Rows are not merged here, even when the steps leave no gaps between them.
    constexpr int64_t piece = 0x10000000;
    constexpr int64_t px = 4 * E;
    const u8* sr = static_cast<const u8*>(s);
    u8* dr = static_cast<u8*>(d);
    for (int64_t y = 0; y < roi.height; ++y, sr += ss, dr += ds) {
        const u8* sp = sr;
        u8* dp = dr;
        for (int64_t left = roi.width; left > 0;) {
            const int64_t n = std::min(left, piece);
            copyRunAC4<E>(sp, dp, n);
            sp += n * px;
            dp += n * px;
            left -= n;
        }
    }
    return StatusOk;
}

} // namespace

// ---- steps other families call -----------------------------------------------------

void ownCopy2DBytes(const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep, int64_t w, int64_t h)
{
    const u8* s = static_cast<const u8*>(pSrc);
    u8* d = static_cast<u8*>(pDst);
    constexpr int64_t kOneCall = 0x7FFFFFFF;
    // total = w * h above 0x7FFFFFFF, tested without forming the product.
    if (w > kOneCall / h) {
        copyStreamPath(s, srcStep, d, dstStep, w, h);
        return;
    }
    const int64_t total = w * h;
    // Without gaps between rows the region is one block of bytes, and the byte copy takes it
    // whole.
    if (srcStep == w && dstStep == w) {
        ownsCopyBytes(s, d, total);
        return;
    }
    // Tested before the streaming choice, so rows this short stay with ordinary stores up to the
    // 2^31 limit above. It also means the loops further down get at least 512 bytes a row, which
    // their overlapping 64-byte end blocks need.
    if (w <= 511) {
        copyNarrow(s, srcStep, d, dstStep, w, h);
        return;
    }
    // Regions of 3 MiB or less never ask for the cache size. Above that, streaming starts at half
    // of the reported size: with 8 MiB reported, from 4194304 bytes on. If the query fails, the
    // copy goes on with ordinary stores.
    if (total >= 0x300001) {
        int32_t size = 0;
        if (zylGetMaxCacheSizeB(&size) == StatusOk && total >= int64_t(size >> 1)) {
            copyStreamPath(s, srcStep, d, dstStep, w, h);
            return;
        }
    }
    // Or-ing the three values tests them at once: one low bit set in the address, the step or the
    // width sends the region to the unaligned loop. The source is left out because it is read with
    // unaligned loads.
    if (((addr(d) | uint64_t(dstStep) | uint64_t(w)) & 31) != 0) {
        copyUnaligned(s, srcStep, d, dstStep, w, h);
        return;
    }
    // The difference of page offsets is unsigned, so a destination offset below the source's wraps
    // to a huge value and fails the test. Offsets 4000 and 4064 give 64 and the backward copy; 100
    // and 64 give 4294967260 and the forward one.
    const uint32_t pageDiff = uint32_t((addr(d) & 4095) - (addr(s) & 4095));
    if (srcStep == dstStep && pageDiff < 160)
        copyBackward(s, d, srcStep, w, h);
    else
        copyAligned(s, srcStep, d, dstStep, w, h);
}

// An unchecked entry for 32-bit callers that already hold a byte width; the height must be at
// least 1 here too.
void ownCopy2D_8u(const void* pSrc, int32_t srcStep, void* pDst, int32_t dstStep, int32_t widthBytes, int32_t height)
{
    ownCopy2DBytes(pSrc, srcStep, pDst, dstStep, widthBytes, height);
}

// The last argument in this group is the pixel size in bytes, channels times element size: 3 * 2 =
// 6 for 16s C3, 4 * 4 = 16 for 32f C4. It has to match the type in the name, because the body sees
// only void pointers.
StatusCode ownCopy_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyRowsL(pSrc, srcStep, pDst, dstStep, roiSize, 1);
}
StatusCode ownCopy_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyRowsL(pSrc, srcStep, pDst, dstStep, roiSize, 3);
}
StatusCode ownCopy_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyRowsL(pSrc, srcStep, pDst, dstStep, roiSize, 4);
}
StatusCode ownCopy_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyRowsL(pSrc, srcStep, pDst, dstStep, roiSize, 2);
}
StatusCode ownCopy_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyRowsL(pSrc, srcStep, pDst, dstStep, roiSize, 6);
}
StatusCode ownCopy_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyRowsL(pSrc, srcStep, pDst, dstStep, roiSize, 8);
}
StatusCode ownCopy_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyRowsL(pSrc, srcStep, pDst, dstStep, roiSize, 4);
}
StatusCode ownCopy_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyRowsL(pSrc, srcStep, pDst, dstStep, roiSize, 12);
}
StatusCode ownCopy_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyRowsL(pSrc, srcStep, pDst, dstStep, roiSize, 16);
}
// The AC4 forms pass the element size as a template argument, not the pixel size, because the
// position of alpha depends on it.
StatusCode ownCopy_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyAC4L<1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
StatusCode ownCopy_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyAC4L<2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
StatusCode ownCopy_32f_AC4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopyAC4L<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The count is in elements, so it is divided by 4 to get pixels and a remainder is dropped: 10
// elements copy 2 pixels, and fewer than 4 copy nothing. The pointers are not checked.
void ownCopyRowAC4_8u(const uint8_t* pSrc, uint8_t* pDst, uint32_t count)
{
    copyRunAC4<1>(pSrc, pDst, int64_t(count / 4));
}

// Here too the count is in elements and not in bytes, so the division by 4 is the same as for 8u.
void ownCopyRowAC4_16u(const uint16_t* pSrc, uint16_t* pDst, uint32_t count)
{
    copyRunAC4<2>(reinterpret_cast<const u8*>(pSrc), reinterpret_cast<u8*>(pDst), int64_t(count / 4));
}

// Pieces of 0x7FFFFFE0 bytes through the vector byte copy.
template <class T>
static StatusCode ownsCopyPieces(const T* pSrc, T* pDst, int32_t n)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    constexpr int32_t pieceBytes = 0x7FFFFFE0;
    // For floats a piece is 536870904 elements and the limit is 536870912, the first count whose
    // byte size no longer fits int32. A piece is a multiple of 32 bytes, so the alignment of both
    // pointers is the same after each one.
    constexpr int32_t pieceElems = pieceBytes / int32_t(sizeof(T));
    constexpr int32_t limit = int32_t(0x80000000u / sizeof(T));
    const uint8_t* s = reinterpret_cast<const uint8_t*>(pSrc);
    uint8_t* d = reinterpret_cast<uint8_t*>(pDst);
    // The limit exceeds a piece by 8 floats or 16 shorts, so something is always left for the
    // final call. With n = 536870912 floats, one piece is copied and 8 elements, 32 bytes, remain.
    while (n >= limit) {
        zylsCopy_8u(s, d, pieceBytes);
        s += pieceBytes;
        d += pieceBytes;
        n -= pieceElems;
    }
    // Now n is below the limit, so the product fits int32.
    zylsCopy_8u(s, d, n * int32_t(sizeof(T)));
    return StatusOk;
}

StatusCode ownsCopy_32f(const float* pSrc, float* pDst, int32_t n)
{
    return ownsCopyPieces(pSrc, pDst, n);
}

StatusCode ownsCopy_16s(const int16_t* pSrc, int16_t* pDst, int32_t n)
{
    return ownsCopyPieces(pSrc, pDst, n);
}

// ---- exports ---------------------------------------------------------------------

extern "C" {

ZYLIMAGE_API StatusCode zyliCopy_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 1);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 3);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 4);
}
// The AC4 exports do not go through ownCopyPlain, because a byte copy of whole rows would
// overwrite the destination's alpha.
ZYLIMAGE_API StatusCode zyliCopy_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyAC4<1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 2);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 6);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 8);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyAC4<2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// With 32-bit sizes the 16u exports call the shared body directly, since it takes void pointers
// and needs no cast.
ZYLIMAGE_API StatusCode zyliCopy_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 2);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 6);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 8);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyAC4<2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 4);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 12);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 16);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyAC4<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 4);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 12);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyPlain(pSrc, srcStep, pDst, dstStep, roiSize, 16);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_AC4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyAC4<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The 64-bit exports add no checks of their own; the null and size tests sit in the row bodies
// behind the functions they call.
ZYLIMAGE_API StatusCode zyliCopy_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_8u_C1R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_8u_C3R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_8u_C4R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_8u_AC4R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_16s_C1R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_16s_C3R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_16s_C4R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_16s_AC4R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The 16u forms reuse the 16s exports through pointer casts. Only bytes are moved, so the sign of
// the element type has no effect.
ZYLIMAGE_API StatusCode zyliCopy_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return zyliCopy_16s_C1R_L(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return zyliCopy_16s_C3R_L(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return zyliCopy_16s_C4R_L(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_AC4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return zyliCopy_16s_AC4R_L(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_32f_C1R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_32f_C3R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_32f_C4R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_AC4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownCopy_32f_AC4R_L(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The 32s forms go through the 32f exports. No float arithmetic or conversion happens on the way,
// so integers whose bits would form a NaN are copied exactly.
ZYLIMAGE_API StatusCode zyliCopy_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return zyliCopy_32f_C1R_L(reinterpret_cast<const float*>(pSrc), srcStep, reinterpret_cast<float*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C3R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return zyliCopy_32f_C3R_L(reinterpret_cast<const float*>(pSrc), srcStep, reinterpret_cast<float*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C4R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return zyliCopy_32f_C4R_L(reinterpret_cast<const float*>(pSrc), srcStep, reinterpret_cast<float*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_AC4R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return zyliCopy_32f_AC4R_L(reinterpret_cast<const float*>(pSrc), srcStep, reinterpret_cast<float*>(pDst), dstStep, roiSize);
}

} // extern "C"
