// Column filter pipelines: each destination row the weighted sum of the
// kernel-size source rows the row array names from it on, taps in stored
// order (tap 0 on the topmost row), converted to the destination type. The
// caller keeps the rows; nothing is built beyond them.
//
// Sums, by form:
// - 16s8s, 16s8u, 16s: single-precision weights (tap times the float
//   reciprocal of the divisor), the first product rounded and the others
//   fused in tap order; the three-tap 8-bit and float kernels start with
//   the second tap, the five-tap 16s8s and float kernels add two chains
//   (taps 1, 0, 4 and 3, 2); rounded in the current mode, saturated.
// - 16u: the raw taps in the same chain, the sum times the reciprocal,
//   clamped to 0 .. 65535, rounded in the current mode.
// - 32f: the float taps in the chain of its kernel size.
// - Low_16s: products and sum wrapping to 16 bits, times the integer part
//   of 16384 / divisor (single precision), shifted right by 14, saturated.
#include "vision/gauss/edges.h"

#include "zylvision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The order decides which products are rounded on their own and which are fused, so it can change
// the last bit of a sum. Swapped needs at least two taps and TwoChain exactly five; the callers
// ensure this by choosing them for sizes 3 and 5 alone. Chain works from one tap up.
enum class ColOrder { Chain, Swapped, TwoChain };

// Elements summed together in owncvColFloat. The accumulators for one block live on the stack, so
// the image width never sets how much memory is needed. A row of 150 elements is done as 64, 64
// and 22.
constexpr int64_t kColBlock = 64;

// Works through each destination row block by block, applying one tap to a whole block before the
// next tap, with the running sums in acc. The weights come prepared by the caller: already divided
// for the 16s forms, raw for 16u, which passes the reciprocal as post. Here n counts elements,
// channels included, and dstStep counts bytes. The arguments are not checked; the entry templates
// do that first.
template <class S, class D>
void owncvColFloat(const S* const* rows, D* dst, int64_t dstStep, int64_t n, int64_t height, const float* w,
                   int32_t k, ColOrder order, float post)
{
    for (int64_t y = 0; y < height; ++y) {
        // Moving the window down one row only shifts the pointer array: output row y uses rows[y]
        // to rows[y + k - 1], so neighbouring outputs share k - 1 source rows.
        const S* const* r = rows + y;
        D* d = reinterpret_cast<D*>(reinterpret_cast<uint8_t*>(dst) + y * dstStep);
        for (int64_t e0 = 0; e0 < n; e0 += kColBlock) {
            const int64_t m = std::min(kColBlock, n - e0);
            float acc[kColBlock];
            auto at = [&](int i, int64_t j) { return float(r[i][e0 + j]); };
            // The two partial sums meet in one rounded addition. Folding this case into the
            // general loop below would fuse that step and could change the low bits.
            if (order == ColOrder::TwoChain) {
                float b[kColBlock];
                for (int64_t j = 0; j < m; ++j) {
                    float a = std::fma(w[0], at(0, j), w[1] * at(1, j));
                    a = std::fma(w[4], at(4, j), a);
                    b[j] = std::fma(w[2], at(2, j), w[3] * at(3, j));
                    acc[j] = b[j] + a;
                }
            } else {
                // Index of the first tap the shared loop below still has to add. Swapped has used
                // up taps 0 and 1 by then, so it moves this to 2.
                int i = 1;
                if (order == ColOrder::Swapped) {
                    for (int64_t j = 0; j < m; ++j)
                        acc[j] = std::fma(w[0], at(0, j), w[1] * at(1, j));
                    i = 2;
                } else {
                    for (int64_t j = 0; j < m; ++j)
                        acc[j] = w[0] * at(0, j);
                }
                for (; i < k; ++i)
                    for (int64_t j = 0; j < m; ++j)
                        acc[j] = std::fma(w[i], at(i, j), acc[j]);
            }
            // A factor of one would leave the sums as they are, so the pass is skipped. That
            // covers the 16s and 32f callers, which pass 1.0f, and 16u with divisor 1.
            if (post != 1.0f)
                for (int64_t j = 0; j < m; ++j)
                    acc[j] *= post;
            // Conversion waits until all taps are in, so a partial sum may leave the range of D
            // and come back without being clipped on the way.
            for (int64_t j = 0; j < m; ++j)
                d[e0 + j] = owncvSatRound<D>(acc[j]);
        }
    }
}

// Fixed-point reciprocal with 14 fraction bits, truncated towards zero: divisor 3 gives 5461 and
// -3 gives -5461. Any divisor beyond 16384 in magnitude gives 0, which makes every result 0.
// Divisor 0 has to be refused before this call.
int32_t owncvLowFactor(int32_t divisor)
{
    return int32_t(std::trunc(16384.0f / float(divisor)));
}

// Integer counterpart of owncvColFloat, finishing one element at a time. The truncated factor
// makes it approximate even where the division is exact: a sum of 3 with divisor 3 becomes 3 *
// 5461 = 16383, and the shift by 14 leaves 0.
void owncvColLow(const int16_t* const* rows, int16_t* dst, int64_t dstStep, int64_t n, int64_t height,
                 const int16_t* t, int32_t k, int32_t divisor)
{
    const int32_t m = owncvLowFactor(divisor);
    for (int64_t y = 0; y < height; ++y) {
        const int16_t* const* r = rows + y;
        int16_t* d = reinterpret_cast<int16_t*>(reinterpret_cast<uint8_t*>(dst) + y * dstStep);
        for (int64_t e = 0; e < n; ++e) {
            // Kept unsigned so that the wrap is well defined. Each product is formed in 32 bits,
            // where two 16-bit values always fit, and then cut to its low 16 bits.
            uint16_t p = 0;
            for (int i = 0; i < k; ++i)
                p = uint16_t(p + uint16_t(int32_t(t[i]) * int32_t(r[i][e])));
            // Reads the low 16 bits back as a signed value: one product 200 * 200 = 40000 becomes
            // -25536 here, before any division.
            const int32_t P = int16_t(p);
            // Divisor 1 needs no scaling, so the wrapped sum is stored directly.
            if (divisor == 1) {
                d[e] = int16_t(P);
                continue;
            }
            // P is at most 32768 and m at most 16384 in magnitude, so the product stays within
            // 2^29 and fits 32 bits. The shift rounds down, not towards zero: with divisor 3, a
            // sum of 100 gives 33 but -100 gives -34.
            const int32_t v = (P * m) >> 14;
            // The clamp matters for one case, divisor -1 with a sum of -32768, where the shifted
            // value is 32768 and becomes 32767.
            d[e] = int16_t(std::clamp(v, -32768, 32767));
        }
    }
}

// The last output row reaches k - 1 rows past its own, so height + k - 1 pointers must be set: six
// for four rows and three taps. The count is taken in 64 bits so that large arguments can't
// overflow it.
template <class T>
bool owncvNullRow(const T* const* rows, int32_t height, int32_t k)
{
    const int64_t n = int64_t(height) + k - 1;
    for (int64_t i = 0; i < n; ++i)
        if (!rows[i])
            return true;
    return false;
}

// Checks of every form, in their order; E the destination element size.
template <class S, class D, class Tap>
StatusCode owncvColChecks(const S* const* rows, const D* dst, int32_t dstStep, RoiSize roi, const Tap* kernel,
                          int32_t k, int ch, const uint8_t* buffer, bool hasDivisor, int32_t divisor)
{
    // The order of the tests is part of the behaviour, since it decides which status a call with
    // several bad arguments returns.
    if (!rows || !dst || !kernel)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Needs rows and a valid height, hence its place after those tests. It runs before the test of
    // k, so a null row is reported ahead of a bad kernel size; a k below 1 merely shortens the
    // scan.
    if (owncvNullRow(rows, roi.height, k))
        return StatusNullPointer;
    if (k < 1)
        return StatusBadSize;
    // The smallest legal step is one packed row: 10 pixels of three 16-bit channels need 60 bytes.
    // Negative steps fail here too, and the 64-bit product can't overflow for wide images.
    if (int64_t(dstStep) < int64_t(roi.width) * ch * int64_t(sizeof(D)))
        return StatusBadStep;
    // Rows are reached by adding bytes to the destination pointer, so a step such as 101 would
    // misalign every second 16-bit row. One-byte types accept any step that is long enough.
    if (sizeof(D) > 1 && dstStep % int32_t(sizeof(D)) != 0)
        return StatusStepNotMultiple;
    if (!buffer)
        return StatusNullPointer;
    if (hasDivisor && divisor == 0)
        return StatusBadArgument;
    return StatusOk;
}

// Shared body of the 16s-source forms. Each tap is scaled by the reciprocal before the sum, unlike
// 16u, which scales the finished sum; moving the multiplication would change the rounding.
// Negative divisors are accepted and flip the sign of the result.
template <class D>
StatusCode owncvCol16s(const int16_t* const* rows, D* dst, int32_t dstStep, RoiSize roi, const int16_t* kernel,
                       int32_t k, int32_t divisor, uint8_t* buffer, int ch)
{
    const StatusCode st = owncvColChecks(rows, dst, dstStep, roi, kernel, k, ch, buffer, true, divisor);
    if (st != StatusOk)
        return st;
    const float q = 1.0f / float(divisor);
    ColOrder order = ColOrder::Chain;
    if (sizeof(D) == 1 && k == 3)
        order = ColOrder::Swapped;
    // Signed 8-bit output only: five taps to uint8_t stay with the plain chain, and 16-bit output
    // uses it for every size.
    if (std::is_same_v<D, int8_t> && k == 5)
        order = ColOrder::TwoChain;
    // The weights of kernels up to 64 taps on the stack; longer ones
    // compute each element's chain on its own.
    constexpr int kStack = 64;
    float local[kStack];
    if (k <= kStack) {
        for (int32_t i = 0; i < k; ++i)
            local[i] = float(kernel[i]) * q;
        owncvColFloat<int16_t, D>(rows, dst, dstStep, int64_t(roi.width) * ch, roi.height, local, k, order, 1.0f);
        return StatusOk;
    }
    // Sizes above 64 never select another order, so this loop needs only the plain chain. It
    // rounds in the same places as owncvColFloat, with each weight computed anew where it is used,
    // so both paths must be changed together.
    for (int64_t y = 0; y < roi.height; ++y) {
        D* d = reinterpret_cast<D*>(reinterpret_cast<uint8_t*>(dst) + y * int64_t(dstStep));
        for (int64_t e = 0; e < int64_t(roi.width) * ch; ++e) {
            float acc = (float(kernel[0]) * q) * float(rows[y][e]);
            for (int32_t i = 1; i < k; ++i)
                acc = std::fma(float(kernel[i]) * q, float(rows[y + i][e]), acc);
            d[e] = owncvSatRound<D>(acc);
        }
    }
    return StatusOk;
}

// Float taps: the 16u raw taps (then the reciprocal) or the 32f taps.
template <class S, class Tap>
StatusCode owncvColF(const S* const* rows, S* dst, int32_t dstStep, RoiSize roi, const Tap* kernel, int32_t k,
                     int32_t divisor, uint8_t* buffer, int ch)
{
    // One flag separates the two forms: 16u has a divisor to check and apply, while 32f skips that
    // check and ignores the argument.
    constexpr bool is16u = std::is_same_v<S, uint16_t>;
    const StatusCode st = owncvColChecks(rows, dst, dstStep, roi, kernel, k, ch, buffer, is16u, divisor);
    if (st != StatusOk)
        return st;
    // Applied once to the finished sum. For taps 1, 2, 1 over pixels 10, 20, 30 with divisor 4,
    // the sum 80 times 0.25 gives 20.
    const float post = is16u ? 1.0f / float(divisor) : 1.0f;
    ColOrder order = ColOrder::Chain;
    if (!is16u && k == 3)
        order = ColOrder::Swapped;
    if (!is16u && k == 5)
        order = ColOrder::TwoChain;
    const int64_t n = int64_t(roi.width) * ch;
    constexpr int kStack = 64;
    if (k <= kStack) {
        float w[kStack];
        // 16-bit taps convert to float exactly, so no rounding enters before the products.
        for (int32_t i = 0; i < k; ++i)
            w[i] = float(kernel[i]);
        owncvColFloat<S, S>(rows, dst, dstStep, n, roi.height, w, k, order, post);
        return StatusOk;
    }
    // Long kernels follow the same chain without a weight table, converting each tap as it is
    // used.
    for (int64_t y = 0; y < roi.height; ++y) {
        S* d = reinterpret_cast<S*>(reinterpret_cast<uint8_t*>(dst) + y * int64_t(dstStep));
        for (int64_t e = 0; e < n; ++e) {
            float acc = float(kernel[0]) * float(rows[y][e]);
            for (int32_t i = 1; i < k; ++i)
                acc = std::fma(float(kernel[i]), float(rows[y + i][e]), acc);
            d[e] = owncvSatRound<S>(is16u ? acc * post : acc);
        }
    }
    return StatusOk;
}

// Runs the shared checks before owncvColLow, whose reciprocal relies on the divisor being nonzero.
StatusCode owncvColLowEntry(const int16_t* const* rows, int16_t* dst, int32_t dstStep, RoiSize roi,
                            const int16_t* kernel, int32_t k, int32_t divisor, uint8_t* buffer, int ch)
{
    const StatusCode st = owncvColChecks(rows, dst, dstStep, roi, kernel, k, ch, buffer, true, divisor);
    if (st != StatusOk)
        return st;
    owncvColLow(rows, dst, dstStep, int64_t(roi.width) * ch, roi.height, kernel, k, divisor);
    return StatusOk;
}

// Common end of the size queries. The byte count arrives in 64 bits, so a size too large for
// int32_t is seen and refused instead of wrapping. The output is left untouched on failure.
StatusCode owncvColSize(RoiSize roi, int32_t k, int32_t* size, int64_t bytes)
{
    if (!size)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1 || k < 1)
        return StatusBadSize;
    if (bytes > std::numeric_limits<int32_t>::max())
        return StatusBadSize;
    *size = int32_t(bytes);
    return StatusOk;
}

// Rounds up to a multiple of 4, so 5 becomes 8 and 8 stays 8. Taking 64-bit values keeps the size
// formulas from overflowing.
int64_t r4(int64_t v)
{
    return (v + 3) / 4 * 4;
}
int64_t r8(int64_t v)
{
    return (v + 7) / 8 * 8;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    // The kernel size is validated but adds no bytes: width 5 gives 12 * 8 + 64 = 160 for any
    // valid kernel.
    return owncvColSize(roiSize, kernelSize, pBufferSize, 12 * r4(roiSize.width) + 64);
}
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8u_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    return zyliFilterColumnPipelineGetBufferSize_16s_C1R(roiSize, kernelSize, pBufferSize);
}
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    return zyliFilterColumnPipelineGetBufferSize_16s_C1R(roiSize, kernelSize, pBufferSize);
}
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    // Three times the per-pixel share of the C1 form, with the width rounded before the tripling:
    // width 5 gives 36 * 8 + 64 = 352.
    return owncvColSize(roiSize, kernelSize, pBufferSize, 36 * r4(roiSize.width) + 64);
}
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8u_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    return zyliFilterColumnPipelineGetBufferSize_16s_C3R(roiSize, kernelSize, pBufferSize);
}
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    return zyliFilterColumnPipelineGetBufferSize_16s_C3R(roiSize, kernelSize, pBufferSize);
}
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16u_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    // Grows with the kernel as well: width 5 and three taps give 64 + 96 + 64 = 224.
    return owncvColSize(roiSize, kernelSize, pBufferSize, 8 * r4(roiSize.width) + 32 * int64_t(kernelSize) + 64);
}
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16u_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    // Here the rounding is applied to the element count, not the pixel count: width 5 makes 15
    // elements, rounded to 16, so three taps give 128 + 96 + 64 = 288.
    return owncvColSize(roiSize, kernelSize, pBufferSize, 8 * r4(3 * int64_t(roiSize.width)) + 32 * int64_t(kernelSize) + 64);
}
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_32f_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    // Depends on the kernel alone, which is why the C3 query can forward to it: five taps give 192
    // at any width.
    return owncvColSize(roiSize, kernelSize, pBufferSize, 32 * int64_t(kernelSize) + 32);
}
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_32f_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    return zyliFilterColumnPipelineGetBufferSize_32f_C1R(roiSize, kernelSize, pBufferSize);
}
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_Low_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    // Rounds the width to 8 instead of 4: width 9 counts as 16 and gives 12 * 16 + 64 = 256.
    return owncvColSize(roiSize, kernelSize, pBufferSize, 12 * r8(roiSize.width) + 64);
}
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_Low_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize)
{
    return owncvColSize(roiSize, kernelSize, pBufferSize, 36 * r8(roiSize.width) + 64);
}

ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8s_C1R(const int16_t** ppSrc, int8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer)
{
    // The last argument is the channel count. A column sum never mixes channels, so C3 images are
    // handled as rows of three times as many independent elements.
    return owncvCol16s<int8_t>(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, divisor, pBuffer, 1);
}
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8s_C3R(const int16_t** ppSrc, int8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer)
{
    return owncvCol16s<int8_t>(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, divisor, pBuffer, 3);
}
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8u_C1R(const int16_t** ppSrc, uint8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer)
{
    return owncvCol16s<uint8_t>(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, divisor, pBuffer, 1);
}
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8u_C3R(const int16_t** ppSrc, uint8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer)
{
    return owncvCol16s<uint8_t>(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, divisor, pBuffer, 3);
}
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s_C1R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer)
{
    return owncvCol16s<int16_t>(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, divisor, pBuffer, 1);
}
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s_C3R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer)
{
    return owncvCol16s<int16_t>(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, divisor, pBuffer, 3);
}
ZYLVISION_API StatusCode zyliFilterColumnPipeline_Low_16s_C1R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer)
{
    return owncvColLowEntry(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, divisor, pBuffer, 1);
}
ZYLVISION_API StatusCode zyliFilterColumnPipeline_Low_16s_C3R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer)
{
    return owncvColLowEntry(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, divisor, pBuffer, 3);
}
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16u_C1R(const uint16_t** ppSrc, uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer)
{
    return owncvColF<uint16_t>(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, divisor, pBuffer, 1);
}
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16u_C3R(const uint16_t** ppSrc, uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer)
{
    return owncvColF<uint16_t>(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, divisor, pBuffer, 3);
}
ZYLVISION_API StatusCode zyliFilterColumnPipeline_32f_C1R(const float** ppSrc, float* pDst, int32_t dstStep, RoiSize dstRoiSize, const float* pKernel, int32_t kernelSize, uint8_t* pBuffer)
{
    // The divisor of 1 only fills the parameter; the float form has none.
    return owncvColF<float>(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, 1, pBuffer, 1);
}
ZYLVISION_API StatusCode zyliFilterColumnPipeline_32f_C3R(const float** ppSrc, float* pDst, int32_t dstStep, RoiSize dstRoiSize, const float* pKernel, int32_t kernelSize, uint8_t* pBuffer)
{
    return owncvColF<float>(ppSrc, pDst, dstStep, dstRoiSize, pKernel, kernelSize, 1, pBuffer, 3);
}

} // extern "C"
