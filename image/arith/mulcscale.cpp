// Multiplication by per-channel constants taken as fractions of the largest
// element value M (255 for 8u, 65535 for 16u): floor(x * v / M), which
// needs no division and never saturates:
//   8u   p = x v (16 bits); (p + 1 + (p >> 8)) >> 8
//   16u  p = x v (32 bits); (p >> 16) + 1 where low 16 bits + (p >> 16) >= 65535
// Equal constants of C3 and C4 make the call a one-channel one over the
// whole row; AC4 rows are merged, so alpha keeps its value.
#include "zylimage.h"

#include "image/arith/pattern.h"
#include "image/arith/unary.h"

#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// The +1 makes exact multiples come out right. 255 * 255 gives p = 65025 and p >> 8 = 254, so the
// sum is 65280 and the result 255; without the 1 it would be 254. For 200 * 128, p = 25600 and the
// sum 25701 gives 100, the floor of 100.39.
inline uint8_t ownMulScaleOne(uint8_t x, uint8_t v)
{
    const uint32_t p = uint32_t(x) * v;
    return uint8_t((p + 1 + (p >> 8)) >> 8);
}

inline uint16_t ownMulScaleOne(uint16_t x, uint16_t v)
{
    // The cast keeps the product unsigned: two uint16_t values would be promoted to int, and 65535
    // * 65535 overflows that.
    const uint32_t p = uint32_t(x) * v;
    // p = h * 65536 + l equals h * 65535 + (h + l), so the quotient is h, plus 1 once h + l
    // reaches 65535. h is at most 65534, so h + l stays below 2 * 65535 and one step is enough.
    // With x = 40000 and v = 65535, h = 39999 and l = 25536 add up to 65535, giving 40000 back.
    const uint32_t h = p >> 16, l = p & 0xFFFF;
    return uint16_t(h + (l + h >= 65535 ? 1 : 0));
}

// Must give the same value for each element as ownMulScaleOne, so that results do not depend on
// whether the build has AVX2.
template <class T>
inline ownVec<T> ownMulScaleVec(ownVec<T> x, ownVec<T> v)
{
#if defined(__AVX2__)
    const __m256i a = __m256i(x), b = __m256i(v);
    __m256i r;
    if constexpr (sizeof(T) == 1) {
        // Even and odd bytes apart in 16-bit lanes; odd results stay high.
        const __m256i low = _mm256_set1_epi16(0x00FF), one = _mm256_set1_epi16(1);
        // Two bytes multiply to at most 65025, which fits an unsigned 16-bit lane, so the low half
        // of the product is the whole of it.
        const __m256i pe = _mm256_mullo_epi16(_mm256_and_si256(a, low), _mm256_and_si256(b, low));
        const __m256i po = _mm256_mullo_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8));
        // The sum peaks at 65280 and cannot wrap its lane. The shift brings the even result down
        // to the low byte.
        const __m256i re = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(pe, _mm256_srli_epi16(pe, 8)), one), 8);
        // Here the quotient already sits in the high byte, where an odd element belongs. Clearing
        // the low byte replaces the shift down and back up, and leaves room for the even results
        // in the OR.
        const __m256i ro = _mm256_andnot_si256(low, _mm256_add_epi16(_mm256_add_epi16(po, _mm256_srli_epi16(po, 8)), one));
        r = _mm256_or_si256(re, ro);
    } else {
        const __m256i lo = _mm256_mullo_epi16(a, b), hi = _mm256_mulhi_epu16(a, b);
        // AVX2 has no unsigned 16-bit compare. The saturating sum equals 65535 exactly when l + h
        // >= 65535, so a test for equality does the job.
        const __m256i carry = _mm256_cmpeq_epi16(_mm256_adds_epu16(lo, hi), _mm256_set1_epi16(-1));
        // The mask is -1 where the step is due, so subtracting it adds 1.
        r = _mm256_sub_epi16(hi, carry);
    }
    return ownVec<T>(r);
#else
    ownVec<T> r;
    // The casts to T select the 8-bit or 16-bit overload of ownMulScaleOne.
    for (int64_t j = 0; j < kVecElems<T>; ++j)
        r[j] = ownMulScaleOne(T(x[j]), T(v[j]));
    return r;
#endif
}

// c: the constant (C1) or a pointer to one a channel.
template <Layout L, class T>
StatusCode ownMulCScale(const T* ps, int32_t ss, const T* c, T* pd, int32_t sd, RoiSize size)
{
    const Roi64 roi = ownRoi(size);
    // The order of the checks decides the code when several arguments are bad: null pointer first,
    // then step, then size.
    if (!ps || !pd || !c)
        return StatusNullPointer;
    // Steps must be positive, so an image cannot be walked bottom-up with a negative step.
    if (ss < 1 || sd < 1)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    bool equal = L != Layout::AC4;
    for (int k = 1; k < kComputed<L>; ++k)
        equal = equal && c[k] == c[0];
    // AC4 counts as four elements because alpha still takes up a place in the row, even though it
    // gets no constant of its own.
    constexpr int C = L == Layout::C1 ? 1 : L == Layout::C3 ? 3 : 4;
    ChanValues<T, 1> v;
    // All four slots are filled, but c is not read at or beyond kComputed<L>. Slots without a
    // constant repeat c[0], which matters for C1, where c points at a single value.
    for (int k = 0; k < 4; ++k)
        v.v[0][k] = equal ? c[0] : c[k < kComputed<L> ? k : 0];
    // Equal constants: one phase serves the three-channel row too.
    const ChanPattern<T, C == 3 ? 1 : C, 1> one(v.v);
    // The general pattern, with one constant for each place in the pixel. For C3 with differing
    // constants it is the one used.
    const ChanPattern<T, C, 1> pat(v.v);
    const auto f = [](ownVec<T> x, const ownVec<T>* p) { return ownMulScaleVec<T>(x, p[0]); };
    // Row kernel handed to ownUnaryWalk. Both patterns run the same f and differ only in how the
    // constants line up with the elements. A row has no way to fail, hence the fixed StatusOk.
    const auto k = [&](const T* x, T* z, int32_t n) {
        if (C == 3 && equal)
            ownPatternRow(x, z, n, one, f);
        else
            ownPatternRow(x, z, n, pat, f);
        return StatusOk;
    };
    return ownUnaryWalk<L>(k, ownImg(ps, int64_t(ss)), ownImg(pd, int64_t(sd)), roi);
}

} // namespace

extern "C" {
// The constant arrives by value and its address is passed on, so the shared body sees a
// one-element array that lives until the call returns.
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
// The in-place forms take the constant first, unlike the two-image forms, where it follows the
// source step.
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// pValues must point to three constants; equal ones change the route taken, not the result.
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C3IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMulCScale_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMulCScale_8u_AC4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// A value of 32768 is just over half: 40000 * 32768 gives h = 20000 and l = 0, so 20000 is stored,
// the floor of 20000.3.
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C3IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// The fourth channel is scaled by pValues[3] like the others; use the AC4 form to keep it.
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMulCScale_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMulCScale_16u_AC4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownMulCScale<Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}

} // extern "C"
