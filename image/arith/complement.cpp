// Image complement: signed elements recoded between two's complement and
// sign and magnitude. A non-negative element stays; a negative one becomes
// its magnitude with the sign bit set, and the most negative value, whose
// magnitude has no form of its own, stays as it is in every type and form,
// so that recoding twice gives every element back. Checks: pointers, then
// steps, then sizes.
#include "zylimage.h"

#include "image/arith/unary.h"

#include <immintrin.h>

#include <cstdint>
#include <type_traits>

namespace {

// Scalar form, run by ownComplementRow on the elements its vector steps leave over, so it must
// agree bit for bit with ownComplementVec. For int8_t, -5 is 0xFB: its magnitude 0x05 with the
// sign bit gives 0x85, which reads as -123. A second pass negates 0x85 to 0x7B and sets the bit
// again, giving 0xFB.
template <class T>
inline T ownComplementOne(T x)
{
    using U = std::make_unsigned_t<T>;
    // The work is done unsigned because negating the most negative int32_t as a signed value would
    // overflow, which is undefined.
    const U u = U(x);
    // Types narrower than int are promoted by the shift, so the outer cast brings the result back
    // to the element's width: 0x80 for int8_t.
    const U sign = U(U(1) << (8 * sizeof(T) - 1));
    const U mag = (u & sign) ? U(U(0) - u) : u; // the most negative value is its own negation
    // The sign comes from u, not from mag. A non-negative element therefore gains no bit, and
    // 0x80, whose magnitude is again 0x80, comes out unchanged.
    return T(U(mag | (u & sign)));
}

#if defined(__AVX2__)
// |x| (wrapping, so the most negative value stays) with x's sign bit.
template <class T>
inline __m256i ownComplementVec(__m256i x, __m256i sign)
{
    // sign must hold T's sign bit in every lane of T's width. The last branch takes any size other
    // than 1 and 2 as 32-bit lanes, so T has to be a 1, 2 or 4 byte type.
    if constexpr (sizeof(T) == 1)
        return _mm256_or_si256(_mm256_abs_epi8(x), _mm256_and_si256(x, sign));
    else if constexpr (sizeof(T) == 2)
        return _mm256_or_si256(_mm256_abs_epi16(x), _mm256_and_si256(x, sign));
    else
        return _mm256_or_si256(_mm256_abs_epi32(x), _mm256_and_si256(x, sign));
}

// Half-width overload, picked by the argument type. T cannot be deduced from a register, so
// callers name it explicitly.
template <class T>
inline __m128i ownComplementVec(__m128i x, __m128i sign)
{
    if constexpr (sizeof(T) == 1)
        return _mm_or_si128(_mm_abs_epi8(x), _mm_and_si128(x, sign));
    else if constexpr (sizeof(T) == 2)
        return _mm_or_si128(_mm_abs_epi16(x), _mm_and_si128(x, sign));
    else
        return _mm_or_si128(_mm_abs_epi32(x), _mm_and_si128(x, sign));
}
#endif

// One row of n elements; s may be d. Every load of a step comes before its
// stores, so in place works.
template <class T>
void ownComplementRow(const T* s, T* d, int64_t n)
{
    // i counts the elements already done and is carried through every step below, each taking up
    // where the last one stopped. Without AVX2 the scalar loop does the whole row.
    int64_t i = 0;
#if defined(__AVX2__)
    // Elements in one 256-bit register: 32, 16 or 8 for 1, 2 or 4 byte types.
    constexpr int64_t per = 32 / int64_t(sizeof(T));
    using U = std::make_unsigned_t<T>;
    const U signBit = U(U(1) << (8 * sizeof(T) - 1));
    __m256i sign;
    // The broadcast has to match the element width. A 32-bit broadcast of 0x80 would mark only one
    // byte in four.
    if constexpr (sizeof(T) == 1)
        sign = _mm256_set1_epi8(char(signBit));
    else if constexpr (sizeof(T) == 2)
        sign = _mm256_set1_epi16(short(signBit));
    else
        sign = _mm256_set1_epi32(int(signBit));
    // The bound is tested on the whole pass, so nothing is read or written past element n. With 60
    // int16_t elements (per is 16), this loop does 32, the single register 16 more, the half
    // register 8, and the scalar loop the last 4.
    for (; i + 2 * per <= n; i += 2 * per) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i + per));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), ownComplementVec<T>(a, sign));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + per), ownComplementVec<T>(b, sign));
    }
    // Fewer than 2 * per elements remain here, so one test is enough and no loop is needed.
    if (i + per <= n) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), ownComplementVec<T>(a, sign));
        i += per;
    }
    // Fewer than per elements remain, so at most one half register fits.
    if (i + per / 2 <= n) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // The low half of sign serves as the 128-bit mask, since every lane of it is the same.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), ownComplementVec<T>(a, _mm256_castsi256_si128(sign)));
        i += per / 2;
    }
#endif
    // After the vector steps at most per / 2 - 1 elements are left: 15, 7 or 3 by element size.
    for (; i < n; ++i)
        d[i] = ownComplementOne(s[i]);
}

// Stateless policy passed as a template argument to ownUnaryR and ownUnaryIR by every export
// below. It supplies the row work, the argument checks and the choice for AC4.
struct ComplementOp {
    template <class T>
    static StatusCode row(const T* s, T* d, int32_t n, int)
    {
        // n counts elements, not pixels. It widens to 64 bits here, so sums such as i + 2 * per
        // cannot overflow even for n near the int32_t limit.
        ownComplementRow(s, d, n);
        return StatusOk;
    }
    // Steps are tested before the size in this family.
    template <Layout L, class T>
    static StatusCode check(Roi64 roi, int, std::initializer_list<const void*> ptrs,
                            std::initializer_list<int64_t> steps)
    {
        // The order of the tests decides which code is returned when several arguments are bad: a
        // null pointer together with a zero step gives StatusNullPointer.
        for (const void* p : ptrs)
            if (!p)
                return StatusNullPointer;
        // Zero and negative steps are both refused, and this comes before the size, so a bad step
        // with an empty region gives StatusBadStep.
        for (int64_t s : steps)
            if (s < 1)
                return StatusBadStep;
        // An empty region is an error here, not a successful call that does nothing.
        if (roi.width < 1 || roi.height < 1)
            return StatusBadSize;
        return StatusOk;
    }
    // The answer is the same for every element type and ignores the flag.
    template <class T>
    static Ac4Way way(bool)
    {
        return Ac4Way::Merge;
    }
};

} // namespace

extern "C" {

// The layout is named and the element type follows from the pointers. The operation has no
// parameter to pass, hence the closing 0: row and check leave their int unnamed.
ZYLIMAGE_API StatusCode zyliComplement_8s_C1R(const int8_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
// One pointer and one step stand for both source and destination, which ownComplementRow allows
// because s may equal d.
ZYLIMAGE_API StatusCode zyliComplement_8s_C1IR(int8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
// Each element is recoded without regard to its channel, so the multi-channel forms differ from C1
// only in the layout argument.
ZYLIMAGE_API StatusCode zyliComplement_8s_C3R(const int8_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_8s_C3IR(int8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_8s_C4R(const int8_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::C4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_8s_C4IR(int8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::C4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_8s_AC4R(const int8_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_8s_AC4IR(int8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::C4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::C4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
// In 32 bits -1 becomes 0x80000001, which reads as -2147483647, while 0x80000000 stays as it is.
ZYLIMAGE_API StatusCode zyliComplement_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_32s_C1IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_32s_C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_32s_C3IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_32s_C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::C4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_32s_C4IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::C4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_32s_AC4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ComplementOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliComplement_32s_AC4IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ComplementOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}

} // extern "C"
