// Scaled multiplication: d = floor(a x b / M) with M the largest element
// value (255, 65535), so that M acts as one. The product and the quotient
// never leave the element's double width, and nothing saturates:
//   8u   (p + (p >> 8) + 1) >> 8    p = a x b <= 65025
//   16u  (p + (p >> 16) + 1) >> 16  p = a x b <= 0xFFFE0001, the sum below 2^32
// Steps are tested, unlike the other two-image families.
#include "zylimage.h"

#include "image/arith/binary.h"

#include <immintrin.h>

#include <cstdint>

namespace {

template <class T>
inline T ownMulScaleOne(T a, T b)
{
    constexpr int k = 8 * sizeof(T);
    const uint32_t p = uint32_t(a) * uint32_t(b);
    return T((p + (p >> k) + 1) >> k);
}

#if defined(__AVX2__)
// 32 bytes of 8u: the even and the odd bytes are multiplied apart in 16-bit
// lanes and the odd results stay in the high bytes, so nothing is packed.
inline __m256i ownMulScaleVec(__m256i x, __m256i y, uint8_t)
{
    const __m256i low = _mm256_set1_epi16(0x00FF);
    const __m256i one = _mm256_set1_epi16(1);
    const __m256i pe = _mm256_mullo_epi16(_mm256_and_si256(x, low), _mm256_and_si256(y, low));
    const __m256i po = _mm256_mullo_epi16(_mm256_srli_epi16(x, 8), _mm256_srli_epi16(y, 8));
    const __m256i re = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(pe, _mm256_srli_epi16(pe, 8)), one), 8);
    const __m256i ro = _mm256_andnot_si256(low, _mm256_add_epi16(_mm256_add_epi16(po, _mm256_srli_epi16(po, 8)), one));
    return _mm256_or_si256(re, ro);
}

// 16 elements of 16u: with p = hi x 2^16 + lo, (p + hi + 1) >> 16 is hi plus
// the carry of lo + hi + 1, which is 1 exactly when lo + hi reaches 65535.
inline __m256i ownMulScaleVec(__m256i x, __m256i y, uint16_t)
{
    const __m256i lo = _mm256_mullo_epi16(x, y);
    const __m256i hi = _mm256_mulhi_epu16(x, y);
    const __m256i carry = _mm256_cmpeq_epi16(_mm256_adds_epu16(lo, hi), _mm256_set1_epi16(-1));
    return _mm256_sub_epi16(hi, carry);
}
#endif

// One run of n elements; d may be a or b. A run of at least one vector ends
// with a vector that finishes at its last element, computed before anything
// is stored so that an in-place run reads only original values; shorter runs
// of 8 to 31 bytes go through one vector from two overlapping halves. The
// elements written twice get the same value both times.
template <class T>
void ownMulScaleRow(const T* a, const T* b, T* d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__)
    constexpr int64_t per = 32 / int64_t(sizeof(T));
    const T tag = 0;
    const auto load = [](const T* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); };
    if (n >= per) {
        const int64_t last = n - per;
        const __m256i tail = ownMulScaleVec(load(a + last), load(b + last), tag);
        for (; i < last; i += per)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), ownMulScaleVec(load(a + i), load(b + i), tag));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + last), tail);
        return;
    }
    if (n >= per / 2) {
        const int64_t h = n - per / 2;
        const auto pair = [h](const T* p) {
            return _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(p + h), reinterpret_cast<const __m128i*>(p));
        };
        const __m256i r = ownMulScaleVec(pair(a), pair(b), tag);
        _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(d + h), reinterpret_cast<__m128i*>(d), r);
        return;
    }
    if (n >= per / 4) {
        const int64_t h = n - per / 4;
        const auto pair = [h](const T* p) {
            return _mm256_castsi128_si256(_mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + h))));
        };
        const __m128i r = _mm256_castsi256_si128(ownMulScaleVec(pair(a), pair(b), tag));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), r);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + h), _mm_unpackhi_epi64(r, r));
        return;
    }
#endif
    for (; i < n; ++i)
        d[i] = ownMulScaleOne(a[i], b[i]);
}

struct MulScaleOp {
    // Pointers, then steps below 1, then sizes; C3 and C4 test the sizes
    // first.
    template <Layout L, class T>
    static StatusCode check(Roi64 roi, int, std::initializer_list<const void*> ptrs,
                            std::initializer_list<int64_t> steps)
    {
        if constexpr (L == Layout::C3 || L == Layout::C4)
            if (roi.width < 1 || roi.height < 1)
                return StatusBadSize;
        for (const void* p : ptrs)
            if (!p)
                return StatusNullPointer;
        for (const int64_t s : steps)
            if (s < 1)
                return StatusBadStep;
        if (roi.width < 1 || roi.height < 1)
            return StatusBadSize;
        return StatusOk;
    }
    // AC4: whole pixels into a buffer, channels 0-2 merged back.
    template <class T>
    static Ac4Way way(bool)
    {
        return Ac4Way::Merge;
    }
    template <class T>
    static T neutral()
    {
        return T(0);
    }
    template <class T>
    static StatusCode row(const T* a, const T* b, T* d, int32_t n, int)
    {
        ownMulScaleRow(a, b, d, n);
        return StatusOk;
    }
};

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliMulScale_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<MulScaleOp, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulScaleOp, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<MulScaleOp, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulScaleOp, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<MulScaleOp, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulScaleOp, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<MulScaleOp, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulScaleOp, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<MulScaleOp, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulScaleOp, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<MulScaleOp, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulScaleOp, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<MulScaleOp, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulScaleOp, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<MulScaleOp, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMulScale_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulScaleOp, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}

} // extern "C"
