// Image mirroring about the horizontal axis (code 0: row order reversed),
// the vertical axis (1: pixel order of every row reversed), both (2), and,
// for one-channel images out of place, the main diagonal (3: the
// transposition) and the anti-diagonal (4). Pixels are bit patterns: one
// body per pixel size, 16s on the 16u code and 32f on the 32s code. AC4
// forms move the colour channels only: the destination's fourth channel
// keeps its value (in place, every pixel keeps its own).
//
// Codes 0-2 check no steps and no overlap; an R call with equal pointers and
// equal steps is the in-place one. Codes 3 and 4 check their steps and
// refuse regions that the corner test finds overlapping.
#include "zylimage.h"

#include "image/frame/roi.h"
#include "image/geometry/reverse.h"
#include "image/geometry/transpose.h"

#include <algorithm>
#include <cstdint>

namespace {

using geo::RByte;

inline const RByte* bytes(const void* p)
{
    return static_cast<const RByte*>(p);
}
inline RByte* bytes(void* p)
{
    return static_cast<RByte*>(p);
}

// ---- codes 0 to 2 -----------------------------------------------------------

template <int P, bool A>
void mirrorInPlace(RByte* p, int64_t step, int64_t w, int64_t h, int32_t flip)
{
    auto row = [&](int64_t y) { return p + y * step; };
    if (flip == 0) {
        for (int64_t i = 0; i < h / 2; ++i)
            geo::swapPixels<P, A>(row(i), row(h - 1 - i), w);
        return;
    }
    // The two halves of a row; the middle pixel of an odd width stays.
    auto reverseRow = [&](int64_t y) { geo::reverseSwap<P, A>(row(y), row(y) + (w - w / 2) * P, w / 2); };
    if (flip == 1) {
        for (int64_t y = 0; y < h; ++y)
            reverseRow(y);
        return;
    }
    for (int64_t i = 0; i < h / 2; ++i)
        geo::reverseSwap<P, A>(row(i), row(h - 1 - i), w);
    if (h % 2)
        reverseRow(h / 2);
}

template <int P, bool A>
StatusCode mirrorIR(void* p, int32_t step, RoiSize roi, int32_t flip)
{
    if (!p)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (uint32_t(flip) >= 3)
        return StatusBadAxis;
    mirrorInPlace<P, A>(bytes(p), step, roi.width, roi.height, flip);
    return StatusOk;
}

template <int P, bool A>
void mirrorRows(const RByte* s, int64_t ss, RByte* d, int64_t ds, int64_t w, int64_t h, int32_t flip,
                bool streaming = false)
{
    // Destination row of source row i: i, or h - 1 - i for codes 0 and 2.
    RByte* d0 = flip == 1 ? d : d + (h - 1) * ds;
    const int64_t dstep = flip == 1 ? ds : -ds;
#if defined(__AVX2__)
    if constexpr (!A) {
        if (streaming) {
            for (int64_t i = 0; i < h; ++i) {
                if (flip == 0)
                    geo::copyBytesStreaming(s + i * ss, d0 + i * dstep, w * P);
                else
                    geo::reversePixelsStreaming<P>(s + i * ss, d0 + i * dstep, w);
            }
            _mm_sfence();
            return;
        }
    }
#endif
    for (int64_t i = 0; i < h; ++i) {
        const RByte* sr = s + i * ss;
        RByte* dr = d0 + i * dstep;
        if (flip == 0)
            geo::copyPixels<P, A>(sr, dr, w);
        else
            geo::reversePixels<P, A>(sr, dr, w);
    }
}

// When the out-of-place forms write with streaming stores (the result is
// the same either way).
//
// Four channels: source and destination together above 1 MiB and at least
// the largest cache, when its size is known.
inline bool streamsFourChannels(int64_t w, int64_t h, int64_t P)
{
    const int64_t bytes = 2 * P * w * h;
    if (bytes < 0x100001)
        return false;
    int32_t cache = 0;
    return zylGetMaxCacheSizeB(&cache) == StatusOk && bytes >= cache;
}

// The other layouts, by the rule of each.
template <int P, bool A>
bool streamsOther(const void* s, int32_t ss, const void* d, int32_t ds, int64_t w, int64_t h, int32_t flip)
{
    if constexpr (A || P == 3) {
        return false;
    } else if constexpr (P == 6 || P == 12) {
        if (flip == 0)
            return w * h * P >= 0x200001;
        const uintptr_t end = reinterpret_cast<uintptr_t>(d) + uintptr_t(w * P) + uintptr_t(flip == 2 ? (h - 1) * ds : 0);
        return reinterpret_cast<uintptr_t>(s) % 16 == 0 && ss % 16 == 0 && ds % 16 == 0 && end % 16 == 0 &&
               (int64_t(ss) + ds) * h > 0x100000;
    } else if constexpr (P == 1) {
        if (flip == 0)
            return false;
        const uintptr_t end = reinterpret_cast<uintptr_t>(d) + uintptr_t(w) + uintptr_t(flip == 2 ? (h - 1) * ds : 0);
        return reinterpret_cast<uintptr_t>(s) % 32 == 0 && ss % 32 == 0 && ds % 32 == 0 && end % 32 == 0 &&
               (int64_t(ss) + ds) * h > 0x100000;
    } else if constexpr (P == 2 || P == 4) {
        // One channel of 16 or 32 bits, codes 1 and 2, on whole 32-byte
        // blocks: the element count against 15/16 of the largest cache
        // (source and destination together), or beyond 2^31.
        if (flip == 0)
            return false;
        const uintptr_t end = reinterpret_cast<uintptr_t>(d) + uintptr_t(w * P) + uintptr_t(flip == 2 ? (h - 1) * ds : 0);
        if (end % 32 != 0 || ds % 32 != 0 || w % (32 / P) != 0)
            return false;
        const int64_t n = w * h;
        if (n > 0x7FFFFFFF)
            return true;
        if (n < (P == 2 ? 0x100001 : 0x80001))
            return false;
        int32_t cache = 0;
        if (zylGetMaxCacheSizeB(&cache) != StatusOk)
            return false;
        return 15 * ((int64_t(cache) / (2 * P)) / 16) <= n;
    } else {
        (void)flip;
        return streamsFourChannels(w, h, P);
    }
}

template <int P, bool A>
StatusCode mirrorR(const void* s, int32_t ss, void* d, int32_t ds, RoiSize roi, int32_t flip)
{
    if (s == d && ss == ds)
        return mirrorIR<P, A>(d, ds, roi, flip);
    if (!s || !d)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (uint32_t(flip) >= 3)
        return StatusBadAxis;
    const bool streaming = streamsOther<P, A>(s, ss, d, ds, roi.width, roi.height, flip);
    mirrorRows<P, A>(bytes(s), ss, bytes(d), ds, roi.width, roi.height, flip, streaming);
    return StatusOk;
}

// ---- codes 3 and 4 ----------------------------------------------------------

// Whether a corner pixel of region B starts inside a row span of region A
// (first byte of its first pixel to first byte of its last pixel), A's rows
// tested from the top. Element size by data type code: 1, 5, 7 and 11 give
// 1, 2, 2 and 4 bytes, even codes and codes above 11 none.
int32_t ownRegionsOverlap(int32_t typeCode, const void* pA, int32_t stepA, RoiSize sizeA, const void* pB,
                          int32_t stepB, RoiSize sizeB)
{
    static constexpr int64_t kSizes[6] = {1, 0, 2, 2, 0, 4};
    const int64_t e = typeCode >= 1 && typeCode <= 11 && typeCode % 2 == 1 ? kSizes[(typeCode - 1) / 2] : 0;
    if (sizeA.height < 1)
        return 0;
    const uintptr_t b = reinterpret_cast<uintptr_t>(pB);
    const uintptr_t lastRow = b + uintptr_t(int64_t(sizeB.height - 1) * stepB);
    const uintptr_t lastPixel = uintptr_t(int64_t(sizeB.width - 1) * e);
    const uintptr_t corners[4] = {b, b + lastPixel, lastRow, lastRow + lastPixel};
    const uintptr_t a = reinterpret_cast<uintptr_t>(pA);
    const uintptr_t span = uintptr_t(int64_t(sizeA.width - 1) * e);
    for (int64_t i = 0; i < sizeA.height; ++i) {
        const uintptr_t lo = a + uintptr_t(i * stepA);
        for (uintptr_t x : corners)
            if (lo <= x && x <= lo + span)
                return 1;
    }
    return 0;
}

// Destination row r, pixel c = source row Hs - 1 - c, pixel Ws - 1 - r: tile
// by tile, each source tile turned a half turn into a buffer and transposed
// from there.
template <int P>
void ownMirrorAntiDiag(const RByte* s, int64_t ss, RByte* d, int64_t ds, int64_t Ws, int64_t Hs)
{
    constexpr int64_t T = 64;
    alignas(32) RByte buf[T * T * P];
    for (int64_t r0 = 0; r0 < Ws; r0 += T) {
        const int64_t tr = std::min(T, Ws - r0); // destination rows = source pixels
        for (int64_t c0 = 0; c0 < Hs; c0 += T) {
            const int64_t tc = std::min(T, Hs - c0); // destination pixels = source rows
            // Source rows Hs - c0 - tc .. Hs - c0 - 1, pixels Ws - r0 - tr ..
            // Ws - r0 - 1, stored turned: buffer row k = source row
            // Hs - 1 - c0 - k reversed.
            const RByte* sp = s + (Ws - r0 - tr) * P;
            for (int64_t k = 0; k < tc; ++k)
                geo::reversePixels<P, false>(sp + (Hs - 1 - c0 - k) * ss, buf + k * tr * P, tr);
            geo::transposeRect<P>(buf, tr * P, d + r0 * ds + c0 * P, ds, tr, tc);
        }
    }
}

template <int P>
StatusCode mirrorDiagonal(const void* s, int32_t ss, void* d, int32_t ds, RoiSize roi, int32_t flip)
{
    if (!s || !d)
        return StatusNullPointer;
    if (ss < 1 || ds < 1 || ss % P != 0 || ds % P != 0)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int32_t type = P == 1 ? DataType8u : P == 2 ? DataType16u : DataType32s;
    const RoiSize srcSize{roi.height, roi.width};
    if (ownRegionsOverlap(type, s, ss, srcSize, d, ds, roi) || ownRegionsOverlap(type, d, ds, roi, s, ss, srcSize))
        return StatusBadMode;
    if (flip == 3) {
        // The transposition's own checks cannot fail here.
        if constexpr (P == 1)
            zyliTranspose_8u_C1R(static_cast<const uint8_t*>(s), ss, static_cast<uint8_t*>(d), ds, srcSize);
        else if constexpr (P == 2)
            zyliTranspose_16u_C1R(static_cast<const uint16_t*>(s), ss, static_cast<uint16_t*>(d), ds, srcSize);
        else
            zyliTranspose_32s_C1R(static_cast<const int32_t*>(s), ss, static_cast<int32_t*>(d), ds, srcSize);
    } else {
        ownMirrorAntiDiag<P>(bytes(s), ss, bytes(d), ds, srcSize.width, srcSize.height);
    }
    return StatusOk;
}

template <int P>
StatusCode mirrorC1R(const void* s, int32_t ss, void* d, int32_t ds, RoiSize roi, int32_t flip)
{
    if (flip == 3 || flip == 4)
        return mirrorDiagonal<P>(s, ss, d, ds, roi, flip);
    return mirrorR<P, false>(s, ss, d, ds, roi, flip);
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliMirror_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorC1R<1>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<3, false>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    if (pSrc == pDst && srcStep == dstStep)
        return zyliMirror_8u_C4IR(pDst, dstStep, roiSize, flip);
    // A four-byte pixel reversed is a 32-bit element reversed.
    if (flip == 1 || flip == 2)
        return zyliMirror_32s_C1R(reinterpret_cast<const int32_t*>(pSrc), srcStep, reinterpret_cast<int32_t*>(pDst), dstStep, roiSize, flip);
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (flip != 0)
        return StatusBadAxis;
    mirrorRows<4, false>(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height, 0,
                         streamsFourChannels(roiSize.width, roiSize.height, 4));
    return StatusOk;
}
ZYLIMAGE_API StatusCode zyliMirror_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<4, true>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<1, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<3, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<4, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<4, true>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorC1R<2>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<6, false>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<8, false>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<8, true>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<2, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<6, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<8, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<8, true>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorC1R<2>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<6, false>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<8, false>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<8, true>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<2, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<6, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<8, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<8, true>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorC1R<4>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32s_C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<12, false>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32s_C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<16, false>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32s_AC4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<16, true>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32s_C1IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<4, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32s_C3IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<12, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32s_C4IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<16, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32s_AC4IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<16, true>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorC1R<4>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<12, false>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<16, false>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorR<16, true>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<4, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<12, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<16, false>(pSrcDst, srcDstStep, roiSize, flip);
}
ZYLIMAGE_API StatusCode zyliMirror_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip)
{
    return mirrorIR<16, true>(pSrcDst, srcDstStep, roiSize, flip);
}

} // extern "C"
