// Reversing vectors (Flip) and the byte order of their elements (SwapBytes).
//
// Every export checks a null pointer (StatusNullPointer), then a length below
// 1 (StatusBadSize). Flip moves whole elements, so one kernel a size serves
// every type; the _L forms take their 64-bit length in one pass. Source and
// destination must be equal (in place) or separate.
#include "zylsignal.h"

#include "signal/logic/lanes.h"

#include <cstddef>
#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// ---- flip ------------------------------------------------------------------

// d[i] = s[n - 1 - i] over separate ranges.
template <size_t N>
void ownsFlipKernel(const void* src, void* dst, int64_t n)
{
    using L = typename ownsLane<N>::U;
    const L* __restrict s = static_cast<const L*>(src);
    L* __restrict d = static_cast<L*>(dst);
    for (int64_t i = 0; i < n; ++i)
        d[i] = s[n - 1 - i];
}

// Exchanges lo[i] with hi[h - 1 - i]: the two halves of a vector being
// reversed in place, which never overlap (the middle element of an odd
// length stays where it is).
template <size_t N>
void ownsExchangeReversed(typename ownsLane<N>::U* __restrict lo, typename ownsLane<N>::U* __restrict hi, int64_t h)
{
    for (int64_t i = 0; i < h; ++i) {
        const auto t = lo[i];
        lo[i] = hi[h - 1 - i];
        hi[h - 1 - i] = t;
    }
}

template <size_t N>
void ownsFlipKernel_I(void* p, int64_t n)
{
    using L = typename ownsLane<N>::U;
    L* v = static_cast<L*>(p);
    const int64_t h = n / 2;
    ownsExchangeReversed<N>(v, v + (n - h), h);
}

template <size_t N>
StatusCode ownsFlip(const void* src, void* dst, int64_t len)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (src == dst)
        ownsFlipKernel_I<N>(dst, len);
    else
        ownsFlipKernel<N>(src, dst, len);
    return StatusOk;
}

template <size_t N>
StatusCode ownsFlip_I(void* p, int64_t len)
{
    if (!p)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsFlipKernel_I<N>(p, len);
    return StatusOk;
}

// ---- byte swaps ------------------------------------------------------------

template <size_t N>
inline auto ownsByteReversed(typename ownsLane<N>::U v)
{
    if constexpr (N == 2)
        return __builtin_bswap16(v);
    else if constexpr (N == 4)
        return __builtin_bswap32(v);
    else
        return __builtin_bswap64(v);
}

// Each element is read whole before it is written, so s may equal d.
template <size_t N>
void ownsSwapBytesKernel(const void* src, void* dst, int64_t n)
{
    using L = typename ownsLane<N>::U;
    const L* s = static_cast<const L*>(src);
    L* d = static_cast<L*>(dst);
    for (int64_t i = 0; i < n; ++i)
        d[i] = ownsByteReversed<N>(s[i]);
}

// Packed triples: the first and third byte exchanged. Each triple is read
// whole before it is written, so s may equal d.
void ownsSwapBytesKernel_24u(const uint8_t* s, uint8_t* d, int64_t n)
{
    const int64_t bytes = 3 * n;
    int64_t i = 0;
#if defined(__AVX2__)
    // Five triples a step: 16 bytes are read and shuffled, the 16th passed
    // through unchanged and written again, correctly, by the next step (or
    // the scalar tail), so nothing outside the vectors is touched. Each step
    // loads the next 16 bytes before it stores: in place, a load that
    // overlapped the store just made would stall; the one byte they share
    // is stored unchanged, so reading it early gives the same value.
    const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
    if (bytes >= 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        for (; i + 31 <= bytes; i += 15) {
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 15));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_shuffle_epi8(v, order));
            v = next;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_shuffle_epi8(v, order));
        i += 15;
    }
#endif
    for (; i < bytes; i += 3) {
        const uint8_t b0 = s[i], b1 = s[i + 1], b2 = s[i + 2];
        d[i] = b2;
        d[i + 1] = b1;
        d[i + 2] = b0;
    }
}

template <size_t N>
StatusCode ownsSwapBytes(const void* src, void* dst, int32_t len)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if constexpr (N == 3)
        ownsSwapBytesKernel_24u(static_cast<const uint8_t*>(src), static_cast<uint8_t*>(dst), len);
    else
        ownsSwapBytesKernel<N>(src, dst, len);
    return StatusOk;
}

} // namespace

extern "C" {

// ---- flip ------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsFlip_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len)
{
    return ownsFlip<1>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_8u_I(uint8_t* pSrcDst, int32_t len)
{
    return ownsFlip_I<1>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_16u(const uint16_t* pSrc, uint16_t* pDst, int32_t len)
{
    return ownsFlip<2>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_16u_I(uint16_t* pSrcDst, int32_t len)
{
    return ownsFlip_I<2>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_32f(const float* pSrc, float* pDst, int32_t len)
{
    return ownsFlip<4>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_32f_I(float* pSrcDst, int32_t len)
{
    return ownsFlip_I<4>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownsFlip<8>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_32fc_I(Zyl32fc* pSrcDst, int32_t len)
{
    return ownsFlip_I<8>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_64f(const double* pSrc, double* pDst, int32_t len)
{
    return ownsFlip<8>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_64f_I(double* pSrcDst, int32_t len)
{
    return ownsFlip_I<8>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownsFlip<16>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_64fc_I(Zyl64fc* pSrcDst, int32_t len)
{
    return ownsFlip_I<16>(pSrcDst, len);
}

// The 64-bit lengths check the pointers first, as the 32-bit forms do, and
// need no chunks: the kernels count in 64 bits.

ZYLSIGNAL_API StatusCode zylsFlip_32f_L(const float* pSrc, float* pDst, int64_t len)
{
    return ownsFlip<4>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_32f_I_L(float* pSrcDst, int64_t len)
{
    return ownsFlip_I<4>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_32fc_L(const Zyl32fc* pSrc, Zyl32fc* pDst, int64_t len)
{
    return ownsFlip<8>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_32fc_I_L(Zyl32fc* pSrcDst, int64_t len)
{
    return ownsFlip_I<8>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_64f_L(const double* pSrc, double* pDst, int64_t len)
{
    return ownsFlip<8>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_64f_I_L(double* pSrcDst, int64_t len)
{
    return ownsFlip_I<8>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_64fc_L(const Zyl64fc* pSrc, Zyl64fc* pDst, int64_t len)
{
    return ownsFlip<16>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsFlip_64fc_I_L(Zyl64fc* pSrcDst, int64_t len)
{
    return ownsFlip_I<16>(pSrcDst, len);
}

// ---- byte swaps ------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSwapBytes_16u(const uint16_t* pSrc, uint16_t* pDst, int32_t len)
{
    return ownsSwapBytes<2>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSwapBytes_16u_I(uint16_t* pSrcDst, int32_t len)
{
    return ownsSwapBytes<2>(pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSwapBytes_24u(const uint8_t* pSrc, uint8_t* pDst, int32_t len)
{
    return ownsSwapBytes<3>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSwapBytes_24u_I(uint8_t* pSrcDst, int32_t len)
{
    return ownsSwapBytes<3>(pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSwapBytes_32u(const uint32_t* pSrc, uint32_t* pDst, int32_t len)
{
    return ownsSwapBytes<4>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSwapBytes_32u_I(uint32_t* pSrcDst, int32_t len)
{
    return ownsSwapBytes<4>(pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSwapBytes_64u(const uint64_t* pSrc, uint64_t* pDst, int32_t len)
{
    return ownsSwapBytes<8>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSwapBytes_64u_I(uint64_t* pSrcDst, int32_t len)
{
    return ownsSwapBytes<8>(pSrcDst, pSrcDst, len);
}

} // extern "C"
