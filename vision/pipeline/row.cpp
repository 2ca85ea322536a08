// Row filter pipelines with border: every source row filtered with a
// kernel in stored order around its anchor tap, the pixels beyond the ends
// built by the border word (or read from memory next to the row), each
// result row written through the caller's row array. Only the ends of a row
// are assembled in the work buffer; the middle is read in place.
//
// Sums, by form:
// - 8u16s, 16s: the exact integer sum times the float reciprocal of the
//   divisor, rounded in the current mode, saturated to 16 bits.
// - 16u: taps and pixels in single precision, the first product rounded and
//   the others fused in tap order, times the reciprocal, clamped to
//   0 .. 65535, rounded in the current mode.
// - 32f: the same chain, no divisor.
// - Low_16s: products and sum wrapping to 16 bits, times the integer part
//   of 16384 / divisor (single precision), shifted right by 14, saturated.
#include "vision/gauss/edges.h"

#include "zylvision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Selects the arithmetic at compile time, and with it the tap type, the divisor rule and whether a
// work copy of the taps is made.
enum class RowKind { Int, Low, U16, F32 };

// Filters n consecutive elements, where s points at the source element under the anchor tap of the
// first result. The caller must make a pixels before s and k - 1 - a pixels after the last one
// readable. Only one of ti and tf is set, according to K.
template <RowKind K, class S, class D>
void owncvRowKernel(const S* s, D* d, int64_t n, const int16_t* ti, const float* tf, int32_t k, int32_t a, int ch,
                    float q, int32_t m, int32_t divisor)
{
    // Moves back to tap 0. Stepping by ch then keeps each sum within its channel: with three
    // channels, three taps and anchor 1, element e reads s[e - 3], s[e] and s[e + 3].
    const S* s0 = s - int64_t(a) * ch;
    for (int64_t e = 0; e < n; ++e) {
        const S* p = s0 + e;
        if constexpr (K == RowKind::Int) {
            // A 16-bit product can reach 2^30, so two of them could already overflow a signed
            // 32-bit sum.
            int64_t sum = 0;
            for (int32_t j = 0; j < k; ++j)
                sum += int64_t(ti[j]) * int64_t(p[j * ch]);
            // The exact sum is rounded to float once here and once more by the product with q, so
            // sums beyond 24 bits may lose low bits before the final rounding.
            d[e] = owncvSatRound<D>(float(sum) * q);
        } else if constexpr (K == RowKind::Low) {
            uint16_t sum = 0;
            for (int32_t j = 0; j < k; ++j)
                sum = uint16_t(sum + uint16_t(int32_t(ti[j]) * int32_t(p[j * ch])));
            const int32_t P = int16_t(sum);
            // Same scaling as owncvColLow: rounded down by the shift, with the clamp needed only
            // when divisor -1 meets a sum of -32768.
            d[e] = divisor == 1 ? D(P) : D(std::clamp((P * m) >> 14, -32768, 32767));
        } else {
            // Tap 0 starts the chain with a plain product; starting from zero and fusing it would
            // be the same value, but the order of the remaining taps must stay, since each fused
            // step rounds.
            float acc = tf[0] * float(p[0]);
            for (int32_t j = 1; j < k; ++j)
                acc = std::fma(tf[j], float(p[j * ch]), acc);
            d[e] = owncvSatRound<D>(K == RowKind::U16 ? acc * q : acc);
        }
    }
}

// Validates the arguments, prepares taps, factors and scratch once, then passes each source row to
// owncvEdgeRow with a callback into owncvRowKernel. The results go to separately allocated or
// overlapping-free rows named by dst, so there is no destination step to check.
template <RowKind K, class S, class D, class Tap, int Ch>
StatusCode owncvRowPipe(const S* src, int32_t srcStep, D** dst, RoiSize roi, const Tap* kernel, int32_t k,
                        int32_t anchor, int32_t border, const S* value, int32_t divisor, uint8_t* buffer,
                        bool borderFirst)
{
    if (!src || !dst || !kernel || !buffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Checked for all rows up front, so a null entry is refused before any output is written.
    for (int32_t y = 0; y < roi.height; ++y)
        if (!dst[y])
            return StatusNullPointer;
    // Needed for three channels whatever the border word says. The C1 entries pass the address of
    // their own by-value parameter, which is never null.
    if (Ch == 3 && !value)
        return StatusNullPointer;
    if (k < 1)
        return StatusBadSize;
    // The anchor must name one of the taps, which also keeps both reaches computed below from
    // going negative.
    if (anchor < 0 || anchor >= k)
        return StatusBadAnchor;
    if (int64_t(srcStep) < int64_t(roi.width) * Ch * int64_t(sizeof(S)))
        return StatusBadStep;
    if (sizeof(S) > 1 && srcStep % int32_t(sizeof(S)) != 0)
        return StatusStepNotMultiple;
    // The unsigned form refuses negative divisors as well as zero, the signed ones refuse zero
    // only, and 32f has no divisor to test.
    const bool badDivisor = K == RowKind::F32 ? false : K == RowKind::U16 ? divisor < 1 : divisor == 0;
    const int kind = border & 0xF;
    // The low four bits must be 1, 3 or 6, except in the word 0xF0, where they are 0. So 0x46
    // passes, while 0x40 and 0x02 are refused.
    const bool badBorder = border < 0 || border > 0xFF || (border != 0xF0 && kind != 1 && kind != 3 && kind != 6);
    // The entry points differ in which fault they report first. With divisor 0 and border 2, a
    // true flag returns StatusBadBorderType and a false one StatusBadArgument.
    if (borderFirst && badBorder)
        return StatusBadBorderType;
    if (badDivisor)
        return StatusBadArgument;
    if (badBorder)
        return StatusBadBorderType;

    // The taps: integer taps read as they are, float ones (16u converted
    // exactly) in a stack block for the common sizes, else in the buffer.
    const bool all = (border & 0xF0) == 0xF0;
    // Bit 0x40 stands for the left end and 0x80 for the right, each on its own: 0x41 is kind 1
    // with only the left flag set.
    const bool left = all || (border & 0x40), right = all || (border & 0x80);
    uint8_t* work = buffer;
    float tapsLocal[64];
    const float* tf = nullptr;
    const int16_t* ti = nullptr;
    if constexpr (K == RowKind::Int || K == RowKind::Low) {
        ti = kernel;
    } else {
        float* t = tapsLocal;
        if (k > 64) {
            // The buffer may start at any byte, so the address is rounded up to a multiple of 4
            // for float access: one ending in 1 moves to the next ending in 4.
            t = reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(buffer) + 3) & ~uintptr_t(3));
            // Scratch begins after the taps; sharing the space would let assembled row ends
            // overwrite weights that later rows still need.
            work = reinterpret_cast<uint8_t*>(t + k);
        }
        for (int32_t j = 0; j < k; ++j)
            t[j] = float(kernel[j]);
        tf = t;
    }
    // Rounds up to the element size, which works as a mask because sizeof(S) is a power of two.
    // For 8-bit sources the address does not move.
    S* scratch = reinterpret_cast<S*>((reinterpret_cast<uintptr_t>(work) + sizeof(S) - 1) & ~uintptr_t(sizeof(S) - 1));
    const float q = K == RowKind::F32 ? 1.0f : 1.0f / float(divisor);
    // Same truncated 14-bit reciprocal as owncvLowFactor; the two must stay equal for row and
    // column passes to scale alike.
    const int32_t m = K == RowKind::Low ? int32_t(std::trunc(16384.0f / float(divisor))) : 0;
    // Pixels needed to the left and right of each result, together k - 1: five taps with anchor 1
    // reach 1 to the left and 3 to the right.
    const int64_t a = anchor, b = k - 1 - anchor;
    // Turns a pixel count into the element count that owncvRowKernel expects, and carries the
    // prepared taps and factors along.
    auto kern = [&](const S* s, D* d, int64_t count) {
        owncvRowKernel<K, S, D>(s, d, count * Ch, ti, tf, k, anchor, Ch, q, m, divisor);
    };
    // Each row uses the same scratch, so rows can't be run in parallel on one buffer. The offset
    // is computed in 64 bits because y * srcStep can exceed 32.
    for (int32_t y = 0; y < roi.height; ++y) {
        const S* row = reinterpret_cast<const S*>(reinterpret_cast<const uint8_t*>(src) + int64_t(y) * srcStep);
        owncvEdgeRow<S, Ch, true>(row, roi.width, a, b, kind, left, right, value, scratch, dst[y], kern);
    }
    return StatusOk;
}

// Row counterpart of owncvColSize. The width is validated but enters none of the row formulas,
// since only row ends are assembled in the buffer.
StatusCode owncvRowSize(RoiSize roi, int32_t kernelSize, int32_t* size, int64_t bytes)
{
    if (!size)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1 || kernelSize < 1)
        return StatusBadSize;
    if (bytes > std::numeric_limits<int32_t>::max())
        return StatusBadSize;
    *size = int32_t(bytes);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_8u16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    const int64_t kk = kernelSize;
    // The quarter is an integer division: five taps give 32 * (5 + 1) + 10 + 66 = 268 bytes.
    return owncvRowSize(roiSize, kernelSize, pBufferSize, 32 * (kk + kk / 4) + 2 * kk + 66);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, uint8_t borderValue, int32_t divisor, uint8_t* pBuffer)
{
    // The address of the by-value border pixel stays valid for the whole call, which is as long as
    // owncvRowPipe uses it. The final flag is true here but false in the C3 form, so the two
    // differ in which status wins.
    return owncvRowPipe<RowKind::Int, uint8_t, int16_t, int16_t, 1>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, &borderValue, divisor, pBuffer, true);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_8u16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    const int64_t kk = kernelSize;
    return owncvRowSize(roiSize, kernelSize, pBufferSize, 60 * kk + 144);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_8u16s_C3R(const uint8_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const uint8_t* borderValue, int32_t divisor, uint8_t* pBuffer)
{
    return owncvRowPipe<RowKind::Int, uint8_t, int16_t, int16_t, 3>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, borderValue, divisor, pBuffer, false);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    const int64_t kk = kernelSize;
    return owncvRowSize(roiSize, kernelSize, pBufferSize, 48 * kk + 112);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, int16_t borderValue, int32_t divisor, uint8_t* pBuffer)
{
    return owncvRowPipe<RowKind::Int, int16_t, int16_t, int16_t, 1>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, &borderValue, divisor, pBuffer, false);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    const int64_t kk = kernelSize;
    return owncvRowSize(roiSize, kernelSize, pBufferSize, 40 * kk + 96);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const int16_t* borderValue, int32_t divisor, uint8_t* pBuffer)
{
    // The flag is the reverse of the 8u16s pair: here C3 tests the border before the divisor and
    // C1 does the opposite.
    return owncvRowPipe<RowKind::Int, int16_t, int16_t, int16_t, 3>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, borderValue, divisor, pBuffer, true);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_Low_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    const int64_t kk = kernelSize;
    return owncvRowSize(roiSize, kernelSize, pBufferSize, 24 * kk + 96);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_Low_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, int16_t borderValue, int32_t divisor, uint8_t* pBuffer)
{
    return owncvRowPipe<RowKind::Low, int16_t, int16_t, int16_t, 1>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, &borderValue, divisor, pBuffer, false);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_Low_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    const int64_t kk = kernelSize;
    return owncvRowSize(roiSize, kernelSize, pBufferSize, 208 * kk + 96);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_Low_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const int16_t* borderValue, int32_t divisor, uint8_t* pBuffer)
{
    return owncvRowPipe<RowKind::Low, int16_t, int16_t, int16_t, 3>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, borderValue, divisor, pBuffer, false);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16u_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    const int64_t kk = kernelSize;
    // For more than 64 taps this space also holds the float copy: 65 taps give 4256 bytes, of
    // which the taps take 260 plus alignment.
    return owncvRowSize(roiSize, kernelSize, pBufferSize, 64 * kk + 96);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t** ppDst, RoiSize roiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, uint16_t borderValue, int32_t divisor, uint8_t* pBuffer)
{
    return owncvRowPipe<RowKind::U16, uint16_t, uint16_t, uint16_t, 1>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, &borderValue, divisor, pBuffer, false);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16u_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    const int64_t kk = kernelSize;
    return owncvRowSize(roiSize, kernelSize, pBufferSize, 128 * kk + 96);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t** ppDst, RoiSize roiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const uint16_t* borderValue, int32_t divisor, uint8_t* pBuffer)
{
    return owncvRowPipe<RowKind::U16, uint16_t, uint16_t, uint16_t, 3>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, borderValue, divisor, pBuffer, false);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_32f_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    const int64_t kk = kernelSize;
    return owncvRowSize(roiSize, kernelSize, pBufferSize, 96 * kk + 96);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_32f_C1R(const float* pSrc, int32_t srcStep, float** ppDst, RoiSize roiSize, const float* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    // The divisor of 1 is neither tested nor applied for F32, so the order flag has no effect on
    // the returned status.
    return owncvRowPipe<RowKind::F32, float, float, float, 1>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, &borderValue, 1, pBuffer, true);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_32f_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    const int64_t kk = kernelSize;
    // The steepest formula of the row queries: 7456540 taps still fit an int32_t, and one more
    // makes owncvRowSize return StatusBadSize.
    return owncvRowSize(roiSize, kernelSize, pBufferSize, 288 * kk + 96);
}
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_32f_C3R(const float* pSrc, int32_t srcStep, float** ppDst, RoiSize roiSize, const float* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return owncvRowPipe<RowKind::F32, float, float, float, 3>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, borderValue, 1, pBuffer, true);
}
} // extern "C"
