// Planar copies: interleaved three- and four-channel images split into
// planes (one row step for all planes) and planes joined into interleaved
// images. Bits only: 16u runs the 16s code, 32f the 32s code.
//
// Rows of both sides without padding are merged into one long row (the
// bounds of each kernel below). A row of at least one block goes in blocks
// of 32 bytes a channel, the last block ending at the row's end and sharing
// pixels with the one before it (they get the same bytes again); shorter
// rows pixel by pixel. Nothing outside the rows is read or written.
//
// Streaming: each kernel asks for the largest cache from its own size
// threshold on and streams when the data is large against it (the rules are
// in the plan functions below). Streaming stores go to 32-byte aligned
// destination vectors only: blocks before the first aligned one and the last
// block use ordinary stores, and a split whose planes do not share their
// offset within 32 bytes keeps ordinary stores. A store fence follows the
// last streaming store.
#include "zylimage.h"

#include "image/move/shuffle.h"

#include <immintrin.h>

#include <cstring>

namespace {

using u8 = uint8_t;

inline uintptr_t addr(const void* p)
{
    return reinterpret_cast<uintptr_t>(p);
}

// Number of bits needed to write v: 640 gives 10. Zero is handled apart because __builtin_clzll is
// undefined for it.
inline int bitLength(uint64_t v)
{
    return v ? 64 - __builtin_clzll(v) : 0;
}

// The cache size, 0 when the query fails.
inline int64_t cacheSize(bool& ok)
{
    // Starts at 0 so that a failing query that leaves it alone yields 0; planJoin relies on that
    // in its one branch that does not look at ok.
    int32_t size = 0;
    ok = zylGetMaxCacheSizeB(&size) == StatusOk;
    return size;
}

// Decided once per call. merged means the region is walked as one row; stream is only a request,
// which splitRow and joinRow drop for a row whose addresses cannot be aligned. The defaults, row
// by row with ordinary stores, are what an early return leaves.
struct Plan {
    bool merged = false;
    bool stream = false;
};

// ---- row kernels --------------------------------------------------------------

template <int K, int E>
inline void splitPixel(const u8* s, u8* const* p, int64_t x)
{
    // Channel c of pixel x is element x * K + c: with K of 3 and E of 2, channel 1 of pixel 5 goes
    // from byte 32 of the row to byte 10 of plane 1.
    for (int c = 0; c < K; ++c)
        std::memcpy(p[c] + x * E, s + (x * K + c) * E, E);
}

template <int K, int E>
inline void joinPixel(const u8* const* p, u8* d, int64_t x)
{
    for (int c = 0; c < K; ++c)
        std::memcpy(d + (x * K + c) * E, p[c] + x * E, E);
}

#if defined(__AVX2__)
// Reads 32 * K interleaved bytes from pixel x on and writes one 32-byte vector, or 32 / E pixels,
// to each plane. With NT set, p[c] + x * E must be 32-byte aligned for every c, which splitRow
// sees to.
template <int K, int E, bool NT>
inline void splitBlock(const u8* s, u8* const* p, int64_t x)
{
    using namespace ownshuf;
    const auto put = [&](int c, __m256i v) {
        if constexpr (NT)
            stnt(p[c] + x * E, v);
        else
            st(p[c] + x * E, v);
    };
    if constexpr (K == 3) {
        const Pieces3 pc = loadPieces3(s + 3 * x * E);
        put(0, gather3<E, 0>(pc));
        put(1, gather3<E, 1>(pc));
        put(2, gather3<E, 2>(pc));
    } else {
        __m256i c0, c1, c2, c3;
        split4<E>(s + 4 * x * E, c0, c1, c2, c3);
        put(0, c0);
        put(1, c1);
        put(2, c2);
        put(3, c3);
    }
}

// Reads one vector from each plane and writes K adjacent ones. With NT set it is enough that d + K
// * x * E is 32-byte aligned, since the other vectors follow 32 bytes apart.
template <int K, int E, bool NT>
inline void joinBlock(const u8* const* p, u8* d, int64_t x)
{
    using namespace ownshuf;
    if constexpr (K == 3)
        storePieces3<NT>(d + 3 * x * E, interleave3<E>(ld(p[0] + x * E), ld(p[1] + x * E), ld(p[2] + x * E)));
    else
        join4<E, NT>(d + 4 * x * E, ld(p[0] + x * E), ld(p[1] + x * E), ld(p[2] + x * E), ld(p[3] + x * E));
}
#endif

// One row of n pixels. With `stream`, blocks from the first pixel whose
// destination vectors are all 32-byte aligned use streaming stores.
template <int K, int E>
void splitRow(const u8* s, u8* const* planes, int64_t n, bool stream)
{
    // A local copy: the stores cannot change it, so the pointers stay in
    // registers.
    u8* p[K];
    for (int c = 0; c < K; ++c)
        p[c] = planes[c];
    int64_t x = 0;
#if defined(__AVX2__)
    constexpr int64_t b = 32 / E;
    if (n >= b) {
        if (stream) {
            const uintptr_t mis = addr(p[0]) & 31;
            // Whole pixels can reach a 32-byte boundary only if the offset is a multiple of E, and
            // one x serves all planes, so they must share the offset too.
            bool together = mis % E == 0;
            for (int c = 1; c < K; ++c)
                together = together && (addr(p[c]) & 31) == mis;
            if (together) {
                // Pixels up to the first boundary: an offset of 20 with E of 2 gives 12 / 2 = 6.
                // The mask turns 32 into 0 for planes already aligned.
                const int64_t head = int64_t((32 - mis) & 31) / E;
                if (head) {
                    // The head is shorter than a block, so one ordinary block at 0 covers it; the
                    // first streaming block starts inside it and writes the shared pixels again.
                    splitBlock<K, E, false>(s, p, 0);
                    x = head;
                }
                for (; x + b <= n; x += b)
                    splitBlock<K, E, true>(s, p, x);
            }
        }
        // Does the whole row when nothing was streamed; after streaming, fewer than b pixels are
        // left and it does not run.
        for (; x + b <= n; x += b)
            splitBlock<K, E, false>(s, p, x);
        // With n of 100 and b of 32 the blocks start at 0, 32 and 64, and this one at 68. The test
        // n >= b keeps its start inside the row.
        if (x < n)
            splitBlock<K, E, false>(s, p, n - b);
        return;
    }
#else
    (void)stream;
#endif
    // Reached by rows shorter than a block, and by all rows in a build without AVX2.
    for (; x < n; ++x)
        splitPixel<K, E>(s, p, x);
}

template <int K, int E>
void joinRow(const u8* const* planes, u8* d, int64_t n, bool stream)
{
    const u8* p[K];
    for (int c = 0; c < K; ++c)
        p[c] = planes[c];
    int64_t x = 0;
#if defined(__AVX2__)
    constexpr int64_t b = 32 / E;
    if (n >= b) {
        if (stream) {
            // The first pixel whose start is 32-byte aligned, if one is
            // reachable within a block.
            int64_t head = -1;
            // Only d matters, as the planes are just read. With K of 3, E of 1 and d at offset 8,
            // h is 8, since 8 + 24 = 32. Offsets repeat after b pixels, so a longer search finds
            // nothing new; 4-byte pixels at offset 2 fit no h and head stays -1.
            for (int64_t h = 0; h < b && h < n; ++h)
                if (((addr(d) + uint64_t(h) * K * E) & 31) == 0) {
                    head = h;
                    break;
                }
            if (head >= 0) {
                if (head) {
                    joinBlock<K, E, false>(p, d, 0);
                    x = head;
                }
                // A block advances d by 32 * K bytes, so the alignment found for the head holds
                // for each later block.
                for (; x + b <= n; x += b)
                    joinBlock<K, E, true>(p, d, x);
            }
        }
        for (; x + b <= n; x += b)
            joinBlock<K, E, false>(p, d, x);
        if (x < n)
            joinBlock<K, E, false>(p, d, n - b);
        return;
    }
#else
    (void)stream;
#endif
    for (; x < n; ++x)
        joinPixel<K, E>(p, d, x);
}

// ---- decisions ------------------------------------------------------------------
// Byte counts of whole regions are formed in 128 bits: width x height x 32
// does not fit 64.

template <int K, int E>
Plan planSplit(const u8* s, int64_t ss, u8* const* p, int64_t ds, int64_t w, int64_t h)
{
    Plan pl;
    if constexpr (E == 1) {
        // Both steps must be free of padding: with K of 3 and w of 640, that is 640 for the planes
        // and 1920 for the source.
        pl.merged = ds == w && ss == K * ds && w * h <= 0x7FFFFFFF;
        const int64_t px = w * h;
        // Both limits come to just over 3 MiB of interleaved data (1048576 * 3 and 786432 * 4
        // bytes). Below them the cache size is not asked for, and unmerged 8-bit splits do not
        // stream at all.
        if (pl.merged && px >= (K == 3 ? 0x100001 : 0xC0001)) {
            bool ok;
            const int64_t size = cacheSize(ok);
            bool together = K == 3 || (addr(p[0]) & 3) == 0;
            for (int c = 1; c < K; ++c)
                together = together && (addr(p[c]) & 63) == (addr(p[0]) & 63);
            // A pixel costs 2 * K bytes read and written, so total traffic is held against the
            // cache: K of 3 and 12 MiB stream above 2097152 pixels.
            pl.stream = ok && px > size / (2 * K) && together;
        }
    } else if constexpr (E == 2) {
        // Rows this narrow are not merged, so they go pixel by pixel whatever the height.
        if (w < 8)
            return pl;
        pl.merged = ds == 2 * w && ss == K * ds;
        const int64_t px = w * h;
        if (pl.merged && px >= (K == 3 ? 0x80001 : 0x60001)) {
            bool ok;
            const int64_t size = cacheSize(ok);
            // One OR gathers the low bits, so the test with 15 passes only if every address and
            // step is a multiple of 16. Planes at offsets 0 and 16 within 32 bytes pass too, and
            // splitRow then keeps ordinary stores.
            uint64_t bits = addr(s) | uint64_t(ss) | uint64_t(ds);
            for (int c = 0; c < K; ++c)
                bits |= addr(p[c]);
            pl.stream = ok && __int128(4 * K) * px > size && (bits & 15) == 0;
        }
    } else {
        // Source and plane bytes together: with K of 3 a pixel counts 24, and the query starts at
        // 21846 pixels. merged stays false for 32-bit elements, so each row finds its own head.
        const __int128 bytes = __int128(8 * K) * (w * h);
        if (bytes >= 0x80001) {
            bool ok;
            const int64_t size = cacheSize(ok);
            pl.stream = ok && bytes >= size;
        }
    }
    return pl;
}

template <int K, int E>
Plan planJoin(const u8* const* p, int64_t ss, const u8* d, int64_t ds, int64_t w, int64_t h, bool& plain)
{
    Plan pl;
    plain = false;
    const int64_t px = w * h;
    if constexpr (K == 3) {
        uint64_t bits = addr(d) | uint64_t(ss) | uint64_t(ds);
        for (int c = 0; c < K; ++c)
            bits |= addr(p[c]);
        // 16-bit data with an odd address or step, or 32-bit data off a multiple of 4, goes row by
        // row with ordinary stores.
        if ((E == 2 && (bits & 1)) || (E == 4 && (bits & 3))) {
            plain = true;
            return pl;
        }
        pl.merged = ss == E * w && ds == K * ss;
        // Factors of a and b bits multiply to at least 2^(a + b - 2), so such a region has 2^30
        // pixels or more and streams without a cache query. 65536 x 16384 has 17 + 15 = 32 bits
        // and qualifies.
        if (E <= 2 && bitLength(uint64_t(w)) + bitLength(uint64_t(h)) > 31) {
            pl.stream = true;
            return pl;
        }
        constexpr int64_t threshold = E == 1 ? 0x100001 : E == 2 ? 0x80001 : 0x40001;
        if (px >= threshold) {
            bool ok;
            const int64_t size = cacheSize(ok);
            pl.stream = ok && px >= size / (6 * E);
        }
    } else if constexpr (E <= 2) {
        pl.merged = ss == E * w && ds == K * ss;
        // The width tested is that of one image row, even when rows are merged, so a tall image
        // narrower than this does not stream.
        if (w >= 512) {
            bool ok;
            const int64_t size = cacheSize(ok); // the status is not consulted: a size of 0 never streams
            // Destination bytes against half the cache. With d off a multiple of the pixel size,
            // no pixel starts on a 32-byte boundary and joinRow would find no head. ds is not
            // tested, as joinRow searches each row anew.
            pl.stream = size != 0 && __int128(4 * E) * px > size / 2 && (addr(d) & (4 * E - 1)) == 0;
        }
    } else {
        pl.merged = ss == 4 * w && ds == K * ss;
        // 16 bytes read and 16 written a pixel, so the query starts at 16385 pixels.
        if (__int128(32) * px >= 0x80001) {
            bool ok;
            const int64_t size = cacheSize(ok);
            pl.stream = ok && __int128(32) * px >= size;
        }
    }
    return pl;
}

// ---- export bodies ----------------------------------------------------------------

template <int K, class T>
StatusCode ownCheckPlanar(const T* image, const T* const* planes, RoiSize roi)
{
    // image is the interleaved side in both directions. The pointer array is tested before its
    // entries are read, and a null pointer is reported ahead of a bad size.
    if (!image || !planes)
        return StatusNullPointer;
    for (int c = 0; c < K; ++c)
        if (!planes[c])
            return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

template <int K, int E, class T>
StatusCode ownSplit(const T* pSrc, int32_t ss, T* const* pDst, int32_t ds, RoiSize roi)
{
    // A nonzero status ends the call before anything is written, which relies on StatusOk being 0.
    if (const StatusCode st = ownCheckPlanar<K>(pSrc, pDst, roi))
        return st;
    const u8* s = reinterpret_cast<const u8*>(pSrc);
    u8* p[K];
    for (int c = 0; c < K; ++c)
        p[c] = reinterpret_cast<u8*>(pDst[c]);
    const Plan pl = planSplit<K, E>(s, ss, p, ds, roi.width, roi.height);
    if (pl.merged) {
        splitRow<K, E>(s, p, int64_t(roi.width) * roi.height, pl.stream);
    } else {
        for (int32_t y = 0; y < roi.height; ++y, s += ss) {
            splitRow<K, E>(s, p, roi.width, pl.stream);
            for (int c = 0; c < K; ++c)
                p[c] += ds;
        }
    }
    // Streaming stores are weakly ordered; without the fence another thread could see a later flag
    // before the pixels.
    if (pl.stream)
        _mm_sfence();
    return StatusOk;
}

template <int K, int E, class T>
StatusCode ownJoin(const T* const* pSrc, int32_t ss, T* pDst, int32_t ds, RoiSize roi)
{
    // The interleaved image is the destination here, hence the swapped arguments.
    if (const StatusCode st = ownCheckPlanar<K>(pDst, pSrc, roi))
        return st;
    const u8* p[K];
    for (int c = 0; c < K; ++c)
        p[c] = reinterpret_cast<const u8*>(pSrc[c]);
    u8* d = reinterpret_cast<u8*>(pDst);
    bool plain;
    const Plan pl = planJoin<K, E>(p, ss, d, ds, roi.width, roi.height, plain);
    if (pl.merged) {
        joinRow<K, E>(p, d, int64_t(roi.width) * roi.height, pl.stream);
    } else {
        for (int32_t y = 0; y < roi.height; ++y, d += ds) {
            joinRow<K, E>(p, d, roi.width, pl.stream);
            for (int c = 0; c < K; ++c)
                p[c] += ss;
        }
    }
    if (pl.stream)
        _mm_sfence();
    return StatusOk;
}

} // namespace

extern "C" {

// The template arguments are the channels and the bytes an element; one dstStep serves all planes.
ZYLIMAGE_API StatusCode zyliCopy_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownSplit<3, 1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C4P4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    return ownSplit<4, 1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownJoin<3, 1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_P4C4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownJoin<4, 1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C3P3R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownSplit<3, 2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C4P4R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    return ownSplit<4, 2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_P3C3R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownJoin<3, 2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_P4C4R(const int16_t* const pSrc[4], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownJoin<4, 2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The cast is on the pointer array itself, so the 16s code reads the plane pointers from the
// caller's own array.
ZYLIMAGE_API StatusCode zyliCopy_16u_C3P3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_C3P3R(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t* const*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C4P4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_C4P4R(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t* const*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_P3C3R(const uint16_t* const pSrc[3], int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_P3C3R(reinterpret_cast<const int16_t* const*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_P4C4R(const uint16_t* const pSrc[4], int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_P4C4R(reinterpret_cast<const int16_t* const*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C3P3R(const int32_t* pSrc, int32_t srcStep, int32_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownSplit<3, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C4P4R(const int32_t* pSrc, int32_t srcStep, int32_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    return ownSplit<4, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_P3C3R(const int32_t* const pSrc[3], int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownJoin<3, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_P4C4R(const int32_t* const pSrc[4], int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownJoin<4, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Floats are moved as 32-bit patterns, so NaN payloads survive.
ZYLIMAGE_API StatusCode zyliCopy_32f_C3P3R(const float* pSrc, int32_t srcStep, float* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_32s_C3P3R(reinterpret_cast<const int32_t*>(pSrc), srcStep, reinterpret_cast<int32_t* const*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C4P4R(const float* pSrc, int32_t srcStep, float* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_32s_C4P4R(reinterpret_cast<const int32_t*>(pSrc), srcStep, reinterpret_cast<int32_t* const*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_P3C3R(const float* const pSrc[3], int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_32s_P3C3R(reinterpret_cast<const int32_t* const*>(pSrc), srcStep, reinterpret_cast<int32_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_P4C4R(const float* const pSrc[4], int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_32s_P4C4R(reinterpret_cast<const int32_t* const*>(pSrc), srcStep, reinterpret_cast<int32_t*>(pDst), dstStep, roiSize);
}

} // extern "C"
