// Channel copies: one channel out of or into three- and four-channel images,
// one channel between images of the same layout, and three-channel images to
// four-channel ones and back. The channel is chosen by the pointer, which
// addresses it in the first pixel.
//
// What is written: extractions (C3C1, C4C1) and AC4C3 write whole
// destination samples; C3AC4 writes channels 0-2 and keeps the fourth;
// insertions (C1C3, C1C4) and the same-layout copies (C3CR, C4CR) write the
// addressed channel only. The 8u C1C3 and the 8u and 16-bit C3AC4 kernels
// read destination vectors and write them back whole (the kept bytes with
// the values just read); every other insertion stores single elements, so
// the other channels are never written.
//
// A vector block of a kernel that reads or writes through a channel pointer
// spans the whole pixels of its samples, up to two or three elements past
// its last sample; it runs only while a further sample follows, so nothing
// beyond the run's last sample is touched. Runs of whole pixels end with a
// block that ends at the run's end and shares pixels with the one before it.
#include "zylimage.h"

#include "image/move/shuffle.h"

#include <cstring>

namespace {

using u8 = uint8_t;

template <int E>
inline void copyElem(const u8* s, u8* d)
{
    u8 t[E];
    std::memcpy(t, s, E);
    std::memcpy(d, t, E);
}

// Sample k of the run at k * SI elements from s into k * DI elements from d,
// one element load and one element store a sample (separate loads and
// stores keep the store ports busy better than unpacking a wide load).
template <int E, int SI, int DI>
void strided(const u8* s, u8* d, int64_t n)
{
    int64_t k = 0;
    for (; k + 4 <= n; k += 4) {
        copyElem<E>(s + k * SI * E, d + k * DI * E);
        copyElem<E>(s + (k + 1) * SI * E, d + (k + 1) * DI * E);
        copyElem<E>(s + (k + 2) * SI * E, d + (k + 2) * DI * E);
        copyElem<E>(s + (k + 3) * SI * E, d + (k + 3) * DI * E);
    }
    for (; k < n; ++k)
        copyElem<E>(s + k * SI * E, d + k * DI * E);
}

// C3C1: every third element.
template <int E>
void extract3(const u8* s, u8* d, int64_t n)
{
    int64_t x = 0;
#if defined(__AVX2__)
    constexpr int64_t b = 32 / E;
    for (; x + b < n; x += b)
        ownshuf::st(d + x * E, ownshuf::gather3<E, 0>(ownshuf::loadPieces3(s + 3 * x * E)));
    if (n > b && x < n - 1) {
        x = n - 1 - b;
        ownshuf::st(d + x * E, ownshuf::gather3<E, 0>(ownshuf::loadPieces3(s + 3 * x * E)));
        x = n - 1;
    }
#endif
    strided<E, 3, 1>(s + 3 * x * E, d + x * E, n - x);
}

// C4C1: every fourth element.
template <int E>
void extract4(const u8* s, u8* d, int64_t n)
{
    int64_t x = 0;
#if defined(__AVX2__)
    constexpr int64_t b = 32 / E;
    for (; x + b < n; x += b)
        ownshuf::st(d + x * E, ownshuf::gather4<E, 0>(s + 4 * x * E));
    if (n > b && x < n - 1) {
        x = n - 1 - b;
        ownshuf::st(d + x * E, ownshuf::gather4<E, 0>(s + 4 * x * E));
        x = n - 1;
    }
#endif
    strided<E, 4, 1>(s + 4 * x * E, d + x * E, n - x);
}

// 8u C1C3: the samples blended into every third byte.
void insert3_8u(const u8* s, u8* d, int64_t n)
{
    int64_t x = 0;
#if defined(__AVX2__)
    using namespace ownshuf;
    const auto block = [&](int64_t at) {
        const auto& t = Tables3<1>::k;
        Pieces3 p = loadPieces3(d + 3 * at);
        const __m256i q = spread3<1, 0>(ld(s + at));
        p.a = _mm256_blendv_epi8(p.a, q, tab(t.mask[0][0]));
        p.b = _mm256_blendv_epi8(p.b, q, tab(t.mask[1][0]));
        p.c = _mm256_blendv_epi8(p.c, q, tab(t.mask[2][0]));
        storePieces3(d + 3 * at, p);
    };
    for (; x + 32 < n; x += 32)
        block(x);
    if (n > 32 && x < n - 1) {
        block(n - 33);
        x = n - 1;
    }
#endif
    strided<1, 1, 3>(s + x, d + 3 * x, n - x);
}

// AC4C3: the first three elements of every pixel.
template <int E>
void dropAlpha(const u8* s, u8* d, int64_t n)
{
    int64_t x = 0;
#if defined(__AVX2__)
    constexpr int64_t b = 32 / E;
    const auto block = [&](int64_t at) {
        __m256i pv[4];
        ownshuf::loadPieces4(s + 4 * at * E, pv);
        ownshuf::storePieces3(d + 3 * at * E, ownshuf::dropFourth<E>(pv));
    };
    if (n >= b) {
        for (; x + b <= n; x += b)
            block(x);
        if (x < n)
            block(n - b);
        return;
    }
#endif
    for (; x < n; ++x) {
        u8 t[3 * E];
        std::memcpy(t, s + 4 * x * E, 3 * E);
        std::memcpy(d + 3 * x * E, t, 3 * E);
    }
}

// C3AC4: three elements into the first three of every pixel, the fourth
// kept (8u and 16-bit: read and written back; 32-bit: never written).
template <int E>
void addAlpha(const u8* s, u8* d, int64_t n)
{
    int64_t x = 0;
#if defined(__AVX2__)
    if constexpr (E <= 2) {
        constexpr int64_t b = 32 / E;
        const auto block = [&](int64_t at) {
            __m256i pv[4];
            ownshuf::loadPieces4(d + 4 * at * E, pv);
            ownshuf::addFourth<E>(ownshuf::loadPieces3(s + 3 * at * E), pv);
            ownshuf::storePieces4(d + 4 * at * E, pv);
        };
        if (n >= b) {
            for (; x + b <= n; x += b)
                block(x);
            if (x < n)
                block(n - b);
            return;
        }
    }
#endif
    for (; x < n; ++x) {
        u8 t[3 * E];
        std::memcpy(t, s + 3 * x * E, 3 * E);
        std::memcpy(d + 4 * x * E, t, 3 * E);
    }
}

// The frame: -8, -6, no step check; one run of width x height samples when
// `merged`, otherwise a run a row.
template <class Run>
StatusCode ownChannelCopy(const void* pSrc, int32_t ss, void* pDst, int32_t ds, RoiSize roi, bool merged, Run run)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const u8* s = static_cast<const u8*>(pSrc);
    u8* d = static_cast<u8*>(pDst);
    if (merged) {
        run(s, d, int64_t(roi.width) * roi.height);
        return StatusOk;
    }
    for (int32_t y = 0; y < roi.height; ++y, s += ss, d += ds)
        run(s, d, roi.width);
    return StatusOk;
}

template <int E>
StatusCode ownCopyC3C1(const void* s, int32_t ss, void* d, int32_t ds, RoiSize r)
{
    const bool merged = E == 1 && ss == 3 * int64_t(r.width) && ds == r.width;
    return ownChannelCopy(s, ss, d, ds, r, merged, extract3<E>);
}

template <int E>
StatusCode ownCopyC4C1(const void* s, int32_t ss, void* d, int32_t ds, RoiSize r)
{
    const bool merged = ds == int64_t(E) * r.width && ss == 4 * int64_t(ds);
    return ownChannelCopy(s, ss, d, ds, r, merged, extract4<E>);
}

template <int E>
StatusCode ownCopyC1C3(const void* s, int32_t ss, void* d, int32_t ds, RoiSize r)
{
    if constexpr (E == 1) {
        const bool merged = ss == r.width && ds == 3 * int64_t(r.width);
        return ownChannelCopy(s, ss, d, ds, r, merged, insert3_8u);
    } else {
        return ownChannelCopy(s, ss, d, ds, r, false,
                              [](const u8* a, u8* b, int64_t n) { strided<E, 1, 3>(a, b, n); });
    }
}

template <int E>
StatusCode ownCopyC1C4(const void* s, int32_t ss, void* d, int32_t ds, RoiSize r)
{
    const bool merged = ss == int64_t(E) * r.width && ds == 4 * int64_t(ss);
    return ownChannelCopy(s, ss, d, ds, r, merged, [](const u8* a, u8* b, int64_t n) { strided<E, 1, 4>(a, b, n); });
}

template <int E, int K>
StatusCode ownCopyCR(const void* s, int32_t ss, void* d, int32_t ds, RoiSize r)
{
    return ownChannelCopy(s, ss, d, ds, r, false, [](const u8* a, u8* b, int64_t n) { strided<E, K, K>(a, b, n); });
}

template <int E>
StatusCode ownCopyAC4C3(const void* s, int32_t ss, void* d, int32_t ds, RoiSize r)
{
    const bool merged = ss == 4 * int64_t(E) * r.width && ds == 3 * int64_t(E) * r.width && r.width < 32768 &&
                        r.height < 32768;
    return ownChannelCopy(s, ss, d, ds, r, merged, dropAlpha<E>);
}

template <int E>
StatusCode ownCopyC3AC4(const void* s, int32_t ss, void* d, int32_t ds, RoiSize r)
{
    const bool merged = E <= 2 && ss == 3 * int64_t(E) * r.width && ds == 4 * int64_t(E) * r.width;
    return ownChannelCopy(s, ss, d, ds, r, merged, addAlpha<E>);
}

} // namespace

extern "C" {

// ---- 8u ----
ZYLIMAGE_API StatusCode zyliCopy_8u_C3C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC3C1<1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C4C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC4C1<1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C1C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC1C3<1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C1C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC1C4<1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C3CR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyCR<1, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C4CR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyCR<1, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_AC4C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyAC4C3<1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C3AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC3AC4<1>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// ---- 16s, and 16u through it ----
ZYLIMAGE_API StatusCode zyliCopy_16s_C3C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC3C1<2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C4C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC4C1<2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C1C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC1C3<2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C1C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC1C4<2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C3CR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyCR<2, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C4CR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyCR<2, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_AC4C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyAC4C3<2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C3AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC3AC4<2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C3C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_C3C1R(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C4C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_C4C1R(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C1C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_C1C3R(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C1C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_C1C4R(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C3CR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_C3CR(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C4CR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_C4CR(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_AC4C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_AC4C3R(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C3AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return zyliCopy_16s_C3AC4R(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}

// ---- 32f and 32s: one body each ----
ZYLIMAGE_API StatusCode zyliCopy_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC3C1<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C4C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC4C1<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C1C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC1C3<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C1C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC1C4<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C3CR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyCR<4, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C4CR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyCR<4, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_AC4C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyAC4C3<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C3AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC3AC4<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C3C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC3C1<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C4C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC4C1<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C1C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC1C3<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C1C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC1C4<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C3CR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyCR<4, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C4CR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyCR<4, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_AC4C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyAC4C3<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C3AC4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownCopyC3AC4<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

} // extern "C"
