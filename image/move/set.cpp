// Filling regions with one pixel value: the set exports and the region fill
// every family uses.
//
// A row is written as a copy from the pattern repeated over a small buffer
// on the stack: aligned 64-byte blocks in the middle (streaming stores on
// the streaming path), the head up to the first 64-byte boundary and the
// tail as short moves from the buffer at the phase the row has reached. The
// destination is never read and nothing outside the row is written.
//
// Streaming decision, per kernel (the unit, threshold and shift of each are
// in kernelFor): with a the row's length in units and h the height, when
// the bit lengths of a and h add up to 32 or more the rows are filled one by
// one with streaming stores at once; otherwise rows whose byte count equals
// the step are merged into one, and from a·h of at least the threshold the
// largest cache is asked for and the fill streams when a·h is at least the
// cache size in units. A 16-bit kernel whose pointer or step is odd, and the
// 32-bit three-channel kernel at a pointer or step not a multiple of 4, fill
// row by row with ordinary stores, without merging or asking.
#include "zylimage.h"

#include "image/move/fill.h"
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

inline uintptr_t addr(const void* p)
{
    return reinterpret_cast<uintptr_t>(p);
}

// The pattern of a pixel of P bytes repeated from phase 0 over its period
// (the least common multiple of P and 32) plus 256 bytes, so that any move
// of up to 256 bytes starting at a phase below the period reads inside it.
struct Pattern {
    alignas(32) u8 bytes[192 + 256];
    int32_t period; // 32, 64, 96 or 192; 0 when the pixel has no such period
};

constexpr int32_t periodOf(int32_t p)
{
    for (int32_t l : {32, 64, 96, 192})
        if (l % p == 0)
            return l;
    return 0;
}

inline void buildPattern(Pattern& pat, const void* pixel, int32_t p)
{
    pat.period = periodOf(p);
    const int32_t total = pat.period + 256;
    for (int32_t i = 0; i < total; i += p)
        std::memcpy(pat.bytes + i, pixel, size_t(std::min(p, total - i)));
}

// Fills n bytes at d from the pattern, d lying at phase 0.
template <int32_t L>
void fillRow(const Pattern& pat, u8* d, int64_t n, bool nt)
{
    const u8* b = pat.bytes;
    if (n <= 256) {
        ownsCopySmall(b, d, size_t(n));
        return;
    }
    const int64_t head = int64_t((0 - addr(d)) & 63);
    if (head)
        ownsCopyUpTo64(b, d, size_t(head));
    int64_t o = head;
    int32_t ph = int32_t(head % L);
    // The vectors of one period from the current phase: a 64-byte block
    // takes two of them, and the period is 32, 64, 96 or 192 bytes long.
    constexpr int32_t nv = L / 32;
    V32 v[nv];
    for (int32_t j = 0; j < nv; ++j)
        v[j] = load32(b + (ph + 32 * j) % L);
    int32_t j = 0;
    if (nt) {
        for (; o + 64 <= n; o += 64) {
            stream32(d + o, v[j]);
            stream32(d + o + 32, v[(j + 1) % nv]);
            j = (j + 2) % nv;
        }
    } else if constexpr (nv == 1) {
        for (; o + 128 <= n; o += 128) {
            storeAligned32(d + o, v[0]);
            storeAligned32(d + o + 32, v[0]);
            storeAligned32(d + o + 64, v[0]);
            storeAligned32(d + o + 96, v[0]);
        }
    } else if constexpr (nv == 3) {
        for (; o + 192 <= n; o += 192) {
            storeAligned32(d + o, v[0]);
            storeAligned32(d + o + 32, v[1]);
            storeAligned32(d + o + 64, v[2]);
            storeAligned32(d + o + 96, v[0]);
            storeAligned32(d + o + 128, v[1]);
            storeAligned32(d + o + 160, v[2]);
        }
    }
    for (; o + 32 <= n; o += 32) {
        storeAligned32(d + o, v[j]);
        j = (j + 1) % nv;
    }
    if (o < n)
        ownsCopyUpTo64(b + o % L, d + o, size_t(n - o));
}

// A pixel of no period in 192 bytes: pixel by pixel.
void fillRowPixels(const void* pixel, int32_t p, u8* d, int64_t width)
{
    for (int64_t x = 0; x < width; ++x)
        std::memcpy(d + x * p, pixel, size_t(p));
}

// Kernel parameters: the unit a row is counted in, the threshold from which
// the cache is asked (in units), the shift of the cache size to units, and
// the address bits that send a fill to the plain row-by-row path.
struct Kernel {
    int32_t unit;
    int64_t threshold;
    int32_t shift;
    uint64_t plainMask;
};

constexpr Kernel kernelFor(int32_t p)
{
    switch (p) {
    case 1: // 8u C1
    case 3: // 8u C3
        return {1, 0x600001, 0, 0};
    case 2: // 16-bit C1
    case 6: // 16-bit C3
        return {2, 0x300001, 1, 1};
    case 8: // 16-bit C4
        return {8, 0xC0001, 3, 1};
    case 4: // 32-bit C1, 8u C4
        return {4, 0x180001, 2, 0};
    case 12: // 32-bit C3
        return {4, 0x180001, 2, 3};
    case 16: // 32-bit C4: bytes
        return {1, 0x80001, 0, 0};
    default:
        return {1, 0x600001, 0, 0};
    }
}

inline int bitLength(uint64_t v)
{
    return v ? 64 - __builtin_clzll(v) : 0;
}

template <int32_t L>
void fillRows(const Pattern& pat, u8* d, int64_t step, int64_t rowBytes, int64_t height, bool nt)
{
    for (int64_t y = 0; y < height; ++y, d += step)
        fillRow<L>(pat, d, rowBytes, nt);
}

void fillRowsAny(const Pattern& pat, u8* d, int64_t step, int64_t rowBytes, int64_t height, bool nt)
{
    switch (pat.period) {
    case 32:
        fillRows<32>(pat, d, step, rowBytes, height, nt);
        break;
    case 64:
        fillRows<64>(pat, d, step, rowBytes, height, nt);
        break;
    case 96:
        fillRows<96>(pat, d, step, rowBytes, height, nt);
        break;
    default:
        fillRows<192>(pat, d, step, rowBytes, height, nt);
        break;
    }
}

// Rows of more than kRowPiece bytes are filled in pieces of whole pixels
// (each starting at phase 0), so that no byte count is formed that could
// wrap.
constexpr int64_t kRowPiece = int64_t(1) << 40;

} // namespace

void ownSetRegion(const void* pixel, int32_t p, void* pDst, int64_t step, int64_t width, int64_t height)
{
    u8* d = static_cast<u8*>(pDst);
    Pattern pat;
    buildPattern(pat, pixel, p);
    if (pat.period == 0) {
        for (int64_t y = 0; y < height; ++y, d += step)
            fillRowPixels(pat.bytes, p, d, width);
        return;
    }
    if (width > kRowPiece / p) {
        const int64_t piece = kRowPiece / p;
        for (int64_t y = 0; y < height; ++y, d += step) {
            u8* q = d;
            for (int64_t left = width; left > 0;) {
                const int64_t n = std::min(left, piece);
                fillRowsAny(pat, q, 0, n * p, 1, true);
                q += n * p;
                left -= n;
            }
        }
        _mm_sfence();
        return;
    }
    const Kernel k = kernelFor(p);
    const int64_t rowBytes = width * p;
    if ((addr(d) | uint64_t(step)) & k.plainMask) {
        fillRowsAny(pat, d, step, rowBytes, height, false);
        return;
    }
    const int64_t a = rowBytes / k.unit;
    bool nt = false;
    int64_t bytes = rowBytes, rows = height;
    if (bitLength(uint64_t(a)) + bitLength(uint64_t(height)) >= 32) {
        nt = true;
    } else {
        const int64_t units = a * height;
        if (rowBytes == step) {
            bytes = rowBytes * height;
            rows = 1;
        }
        if (units >= k.threshold) {
            int32_t size = 0;
            if (zylGetMaxCacheSizeB(&size) == StatusOk && units >= int64_t(size >> k.shift))
                nt = true;
        }
    }
    fillRowsAny(pat, d, step, bytes, rows, nt);
    if (nt)
        _mm_sfence();
}

namespace {

// Channels 0-2 of every pixel as two stores (channels 0-1, then channel 2);
// the fourth element is never written, neither with a new value nor with
// its old one.
template <int E>
void setRowsAC4(const u8* value3, u8* d, int64_t step, int64_t width, int64_t height)
{
    u8 first[2 * E], third[E];
    std::memcpy(first, value3, 2 * E);
    std::memcpy(third, value3 + 2 * E, E);
    for (int64_t y = 0; y < height; ++y, d += step) {
        u8* q = d;
        for (int64_t x = 0; x < width; ++x, q += 4 * E) {
            std::memcpy(q, first, 2 * E);
            std::memcpy(q + 2 * E, third, E);
        }
    }
}

} // namespace

void ownSetRegionAC4(const void* value3, int32_t e, void* pDst, int64_t step, int64_t width, int64_t height)
{
    u8 v[3 * 16];
    const u8* src = static_cast<const u8*>(value3);
    u8* d = static_cast<u8*>(pDst);
    switch (e) {
    case 1:
        std::memcpy(v, src, 3);
        setRowsAC4<1>(v, d, step, width, height);
        return;
    case 2:
        std::memcpy(v, src, 6);
        setRowsAC4<2>(v, d, step, width, height);
        return;
    case 4:
        std::memcpy(v, src, 12);
        setRowsAC4<4>(v, d, step, width, height);
        return;
    case 8:
        std::memcpy(v, src, 24);
        setRowsAC4<8>(v, d, step, width, height);
        return;
    default:
        std::memcpy(v, src, 3 * size_t(e));
        for (int64_t y = 0; y < height; ++y, d += step)
            for (int64_t x = 0; x < width; ++x)
                std::memcpy(d + x * 4 * e, v, 3 * size_t(e));
        return;
    }
}

// ---- the kernels under their own names ---------------------------------------------

void ownSet_8u_C1R(uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    ownSetRegion(&value, 1, pDst, dstStep, roiSize.width, roiSize.height);
}
void ownSet_16s_C1R(int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    ownSetRegion(&value, 2, pDst, dstStep, roiSize.width, roiSize.height);
}
void ownSet_8u_C3R(const uint8_t* value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    ownSetRegion(value, 3, pDst, dstStep, roiSize.width, roiSize.height);
}
void ownSet_16s_C3R(const int16_t* value, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    ownSetRegion(value, 6, pDst, dstStep, roiSize.width, roiSize.height);
}
void ownSet_16s_C4R(const int16_t* value, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    ownSetRegion(value, 8, pDst, dstStep, roiSize.width, roiSize.height);
}
void ownSet_32s_C3R(const int32_t* value, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    ownSetRegion(value, 12, pDst, dstStep, roiSize.width, roiSize.height);
}
void ownSet_32s_C1R(const void* pixel, void* pDst, int32_t dstStep, RoiSize roiSize)
{
    ownSetRegion(pixel, 4, pDst, dstStep, roiSize.width, roiSize.height);
}

void ownSetRowPattern16(const void* pattern32, void* row, uint32_t byteCount, uint32_t nonTemporal)
{
    Pattern pat;
    buildPattern(pat, pattern32, 16);
    fillRow<32>(pat, static_cast<u8*>(row), byteCount, nonTemporal != 0);
    if (nonTemporal)
        _mm_sfence();
}

// ---- exports ---------------------------------------------------------------------------

namespace {

// C1R forms: the value itself; C3R, C4R and AC4R forms: a pointer to it,
// tested with the destination. Then the size; steps are not checked.
template <Layout L, class T>
StatusCode ownSetValue(T value, T* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    ownFillRegion<L>(&value, ownImg(pDst, dstStep), ownRoi(roi));
    return StatusOk;
}

template <Layout L, class T>
StatusCode ownSetPixel(const T* value, T* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pDst || !value)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    ownFillRegion<L>(value, ownImg(pDst, dstStep), ownRoi(roi));
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliSet_8u_C1R(uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetValue<Layout::C1>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_8u_C3R(const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::C3>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_8u_C4R(const uint8_t value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::C4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_8u_AC4R(const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::AC4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16s_C1R(int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetValue<Layout::C1>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16s_C3R(const int16_t value[3], int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::C3>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16s_C4R(const int16_t value[4], int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::C4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16s_AC4R(const int16_t value[3], int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::AC4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16u_C1R(uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetValue<Layout::C1>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16u_C3R(const uint16_t value[3], uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::C3>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16u_C4R(const uint16_t value[4], uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::C4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16u_AC4R(const uint16_t value[3], uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::AC4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32s_C1R(int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetValue<Layout::C1>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32s_C3R(const int32_t value[3], int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::C3>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32s_C4R(const int32_t value[4], int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::C4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32s_AC4R(const int32_t value[3], int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::AC4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32f_C1R(float value, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetValue<Layout::C1>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32f_C3R(const float value[3], float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::C3>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32f_C4R(const float value[4], float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::C4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32f_AC4R(const float value[3], float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetPixel<Layout::AC4>(value, pDst, dstStep, roiSize);
}

} // extern "C"
