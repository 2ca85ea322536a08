// Convolution of two images: the nine entries, the buffer-size query and the
// plan both build. Small problems go to the direct paths, large ones through
// the tiled Fourier transform; the crossover is fixed per element type.
#include "image/convolve/conv.h"

#include <algorithm>
#include <climits>

namespace {

// Plans and starts a convolution of two images, either full (each overlap counts) or valid (the
// kernel lies wholly inside the image). An entry checks its arguments, fills a ConvPlan, lets
// ownConvMakePlan choose the operand order, path and buffer parts, and hands the plan to the
// runner of its element type. The buffer-size query builds its plan with the same function, so a
// buffer sized by it matches the entry's needs when sizes, their order, type, channels and algType
// agree. The thresholds below steer the choice of path.
struct ConvLimits {
    int64_t fullArea;     // full shape: result areas below this are always direct
    int64_t fullKernel;   // full shape, automatic: kernels below this area stay direct
    int64_t validKernel;  // valid shape, automatic: kernels below this area take the filter path
    int64_t validResult;  // valid shape, automatic: results below this area take the direct path
};

// The default case serves 32f. Both callers admit just the three known types, so no other code
// reaches it.
ConvLimits limitsOf(int32_t type)
{
    switch (type) {
    case ConvType8u: return {4897, 121, 361, 121};
    case ConvType16s: return {4425, 121, 400, 144};
    default: return {2961, 121, 225, 144};
    }
}

// Convolution is commutative, so exchanging the operands leaves the result unchanged. Size,
// pointer and step must move together, or a runner would read one image with the other's geometry;
// in the size query the pointers are null and merely trade places.
void swapOperands(ConvPlan* p)
{
    std::swap(p->imageSize, p->kernelSize);
    std::swap(p->pImage, p->pKernel);
    std::swap(p->imageStep, p->kernelStep);
}

// Filter sizes for a one-channel kernel over the valid result.
StatusCode filterSizes(RoiSize k, RoiSize d, int32_t type, int64_t* fs, int64_t* fb)
{
    // The query reports int32 sizes; they are widened so that the caller can add them without
    // overflow. On failure fs and fb stay unwritten.
    int32_t s = 0, b = 0;
    const StatusCode st = zyliFilterBorderGetSize(k, d, type, DataType32f, 1, &s, &b);
    if (st != StatusOk)
        return st;
    *fs = s;
    *fb = b;
    return StatusOk;
}

}  // namespace

// Expects imageSize, kernelSize and channels to be set and the low byte of algType to be checked
// already. It may swap the operands, so callers must afterwards read images and steps from the
// plan. On failure pTotal is not written, though the plan may be partly changed.
StatusCode ownConvMakePlan(ConvPlan* p, int32_t type, int32_t algType, int64_t* pTotal)
{
    // 0 chooses automatically, 1 asks for a direct or filter path, 2 for the Fourier path; the
    // callers have rejected 3.
    const int32_t a = algType & 3;
    const int32_t shape = algType & 0xFF0000;
    if (shape != 0 && shape != 0x10000)
        return StatusBadAlgType;
    const ConvLimits lim = limitsOf(type);
    const int64_t ch = p->channels;
    const bool full = shape == 0;

    if (full) {
        // Widths alone decide here, so the kernel can still be the taller one: 5x9 with 8x3 makes
        // 8x3 the image.
        if (p->imageSize.width < p->kernelSize.width)
            swapOperands(p);
    } else {
        // The valid shape needs one operand to contain the other in both directions. If the first
        // does not, the roles are exchanged and tested again; 10x4 with 4x10 fails both ways and
        // gives StatusBadSize.
        const bool firstHolds = p->imageSize.width >= p->kernelSize.width && p->imageSize.height >= p->kernelSize.height;
        if (!firstHolds)
            swapOperands(p);
        if (p->imageSize.width < p->kernelSize.width || p->imageSize.height < p->kernelSize.height)
            return StatusBadSize;
    }
    // The sides are widened to 64 bits because the sums and areas below can pass the int32 range.
    const int64_t wi = p->imageSize.width, hi = p->imageSize.height;
    const int64_t wk = p->kernelSize.width, hk = p->kernelSize.height;
    const int64_t kA = wk * hk;
    // An image 10 wide and a kernel 3 wide give 12 columns in the full shape and 8 in the valid
    // one.
    const int64_t dw = full ? wi + wk - 1 : wi - wk + 1;
    const int64_t dh = full ? hi + hk - 1 : hi - hk + 1;
    // A full result beyond the int32 range has no destination step to hold it.
    if (dw > INT32_MAX || dh > INT32_MAX)
        return StatusBadSize;
    p->dstSize = {int32_t(dw), int32_t(dh)};
    const int64_t area = dw * dh;

    int32_t path;
    if (full) {
        // For 8u, a 60x60 image with an 11x11 kernel gives 70x70 = 4900, not below 4897, and a
        // kernel area of 121, not below 121, so automatic choice takes the Fourier path. Under
        // fullArea, only an explicit 2 does.
        if (area < lim.fullArea)
            path = a == 2 ? ConvPathFullFft : ConvPathFullDirect;
        else
            path = (a == 1 || (a == 0 && kA < lim.fullKernel)) ? ConvPathFullDirect : ConvPathFullFft;
    } else {
        // Kernel area is tested before result area. For 8u, a 19x19 kernel (361) is past the
        // filter limit; a 28x28 image then leaves 10x10 = 100 results and goes direct, while 29x29
        // leaves 121 and goes to the Fourier path.
        if (a == 1 || (a == 0 && kA < lim.validKernel))
            path = ConvPathValidFilter;
        else if (a == 0 && area < lim.validResult)
            path = ConvPathValidDirect;
        else
            path = ConvPathValidFft;
    }
    p->pathCode = path;
    // Paths without a transform keep these at zero, so their total is aux plus the fixed 64 bytes.
    p->specBytes = p->initBytes = p->workBytes = 0;

    int64_t aux = 0;
    if (path == ConvPathFullFft || path == ConvPathValidFft) {
        int32_t ox, oy;
        // A full problem whose image area is at most seven kernel areas is done as one transform
        // sized from the whole result; otherwise tiles are sized from twice the kernel.
        if (full && uint64_t(wi * hi) <= uint64_t(7 * kA)) {
            ox = ownConvOrder(dw);
            oy = ownConvOrder(dh);
        } else {
            ox = ownConvOrder(2 * wk);
            oy = ownConvOrder(2 * hk);
            // A tile side under 256 that does not span the result is doubled once, not until it
            // fits: order 6 with dw = 200 becomes 7, a side of 128.
            if (ox < 8 && (int64_t(1) << ox) < dw)
                ++ox;
            if (oy < 8 && (int64_t(1) << oy) < dh)
                ++oy;
        }
        // 2^31 would not fit the int32 tile sizes.
        if (ox > 30 || oy > 30)
            return StatusSizeOverflow;
        const int64_t tw = int64_t(1) << ox, th = int64_t(1) << oy;
        // Must stay the same condition as the one that chose the orders, since tileStep depends on
        // it.
        const bool single = full && uint64_t(wi * hi) <= uint64_t(7 * kA);
        p->orderX = ox;
        p->orderY = oy;
        p->tileSize[0] = int32_t(tw);
        p->tileSize[1] = int32_t(th);
        // Neighbouring tiles advance by the part of a tile free of wrap-around: side 128 with a
        // kernel 20 wide steps 109. A single tile steps over the whole result.
        p->tileStep[0] = single ? int32_t(dw) : int32_t(tw - wk + 1);
        p->tileStep[1] = single ? int32_t(dh) : int32_t(th - hk + 1);
        int32_t s = 0, i = 0, w = 0;
        const StatusCode st = zyliFFTGetSize_R_32f(ox, oy, 2, 0, &s, &i, &w);
        if (st != StatusOk)
            return st;
        p->specBytes = int32_t(ownRound64(s));
        p->initBytes = int32_t(ownRound64(i));
        p->workBytes = int32_t(ownRound64(w));
        // Eight bytes per tile point and channel: a 64x64 tile with one channel needs 32768.
        aux = ownRound64(tw * th * ch * 8);
    } else if (path == ConvPathFullDirect) {
        // Integer types need one result row of four-byte values per channel, 1200 bytes before
        // rounding for three channels and dw = 100; float needs none.
        aux = type == ConvType32f ? 0 : ownRound64(4 * ch * dw);
    } else if (ch != 1) {
        aux = type == ConvType32f ? 0 : ownRound64(4 * ch * dw);
    } else if (path == ConvPathValidFilter) {
        if (type == ConvType8u) {
            // Four bytes for each result column and sixteen for each kernel element: dw = 100 with
            // a 5x5 kernel takes 800.
            aux = (dw + 4 * kA) * 4;
        } else {
            int64_t fs, fb;
            const StatusCode st = filterSizes(p->kernelSize, p->dstSize, type, &fs, &fb);
            if (st != StatusOk)
                return st;
            // Four bytes per kernel element, four per kernel column, then the two sizes reported
            // by the filter.
            aux = ownRound64(4 * kA) + 4 * wk + fs + fb;
        }
    } else {
        if (type != ConvType32f) {
            aux = ownRound64(4 * dw);
        } else {
            // The driver filters one kernel row at a time; reserve the larger
            // of the row's and the whole kernel's filter sizes.
            int64_t fs, fb, fs1, fb1;
            // The second query runs only if the first succeeded, so the sizes are read below just
            // when both calls have filled them.
            StatusCode st = filterSizes(p->kernelSize, p->dstSize, type, &fs, &fb);
            if (st == StatusOk)
                st = filterSizes(RoiSize{p->kernelSize.width, 1}, p->dstSize, type, &fs1, &fb1);
            if (st != StatusOk)
                return st;
            // Unlike the integer case, which reserves one row, this reserves a row for each of the
            // dh result rows.
            aux = ownRound64(4 * dw) * dh + 4 * wk + std::max(fs, fs1) + std::max(fb, fb1);
        }
    }
    // The sum is formed in 64 bits and tested before aux is narrowed; the query reports the total
    // as int32 too.
    const int64_t total = int64_t(p->specBytes) + p->initBytes + p->workBytes + aux + 64;
    if (aux > INT32_MAX || total > INT32_MAX)
        return StatusSizeOverflow;
    p->auxBytes = int32_t(aux);
    *pTotal = total;
    return StatusOk;
}

namespace {

// Shared body of the nine entries. The buffer's size is not passed in, so it cannot be checked
// here; the caller must supply at least what zyliConvGetBufferSize returns for the same arguments.
template <int32_t Type>
StatusCode convEntry(const void* pSrc1, int32_t src1Step, RoiSize src1Size, const void* pSrc2, int32_t src2Step,
                     RoiSize src2Size, void* pDst, int32_t dstStep, bool hasDivisor, int32_t divisor,
                     int32_t algType, uint8_t* pBuffer, int32_t channels)
{
    // The order of the tests fixes which status wins: a null buffer together with a zero step
    // reports StatusBadStep.
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    if (src1Size.width < 1 || src1Size.height < 1 || src2Size.width < 1 || src2Size.height < 1)
        return StatusBadSize;
    if (src1Step < 1 || src2Step < 1 || dstStep < 1)
        return StatusBadStep;
    if (!pBuffer)
        return StatusNullPointer;
    if (hasDivisor && divisor == 0)
        return StatusBadDivisor;
    if (uint32_t(algType & 0xFF) > 2)
        return StatusBadAlgType;
    ConvPlan plan{};
    plan.imageSize = src1Size;
    plan.kernelSize = src2Size;
    plan.pImage = pSrc1;
    plan.pKernel = pSrc2;
    plan.pDst = pDst;
    plan.pBuffer = pBuffer;
    plan.imageStep = src1Step;
    plan.kernelStep = src2Step;
    plan.dstStep = dstStep;
    plan.channels = channels;
    // The division becomes one single-precision factor, 0.25 for a divisor of 4; without a divisor
    // it is 1.
    plan.invDivisor = hasDivisor ? 1.0f / float(divisor) : 1.0f;
    int64_t total = 0;
    // The total is not used here; the call is made for the fields it fills in the plan.
    const StatusCode st = ownConvMakePlan(&plan, Type, algType, &total);
    if (st != StatusOk)
        return st;
    if constexpr (Type == ConvType8u)
        return ownConvRun_8u(&plan);
    else if constexpr (Type == ConvType16s)
        return ownConvRun_16s(&plan);
    else
        return ownConvRun_32f(&plan);
}

}  // namespace

// Pass the sizes in the same order as to the convolution. In the full shape equal widths are not
// swapped, so 20x5 with 20x40 and the reverse have different kernel areas and may need different
// buffers.
ZYLIMAGE_API StatusCode zyliConvGetBufferSize(RoiSize src1Size, RoiSize src2Size, DataTypeCode dataType,
                                              int32_t numChannels, int32_t algType, int32_t* pBufferSize)
{
    // Failures up to the channel test leave pBufferSize untouched; the later ones set it to 0.
    if (!pBufferSize)
        return StatusNullPointer;
    if (src1Size.width < 1 || src1Size.height < 1 || src2Size.width < 1 || src2Size.height < 1)
        return StatusBadSize;
    if (uint32_t(algType & 0xFF) > 2)
        return StatusBadAlgType;
    if (numChannels != 1 && numChannels != 3 && numChannels != 4)
        return StatusBadChannelCount;
    const int32_t shape = algType & 0xFF0000;
    if (shape != 0 && shape != 0x10000) {
        *pBufferSize = 0;
        return StatusBadAlgType;
    }
    // This test is needed because limitsOf would treat an unknown type as 32f.
    if (dataType != ConvType8u && dataType != ConvType16s && dataType != ConvType32f) {
        *pBufferSize = 0;
        return StatusBadDataType;
    }
    // Pointers and steps stay zero, since planning depends on sizes, channels, type and algType
    // alone.
    ConvPlan plan{};
    plan.imageSize = src1Size;
    plan.kernelSize = src2Size;
    plan.channels = numChannels;
    int64_t total = 0;
    const StatusCode st = ownConvMakePlan(&plan, dataType, algType, &total);
    if (st != StatusOk) {
        *pBufferSize = 0;
        return st;
    }
    *pBufferSize = int32_t(total);
    return StatusOk;
}

// Float takes no divisor: false makes the factor 1, and the 1 after it goes unused.
ZYLIMAGE_API StatusCode zyliConv_32f_C1R(const float* pSrc1, int32_t src1Step, RoiSize src1Size, const float* pSrc2,
                                         int32_t src2Step, RoiSize src2Size, float* pDst, int32_t dstStep,
                                         int32_t algType, uint8_t* pBuffer)
{
    return convEntry<ConvType32f>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, false, 1,
                                  algType, pBuffer, 1);
}

ZYLIMAGE_API StatusCode zyliConv_32f_C3R(const float* pSrc1, int32_t src1Step, RoiSize src1Size, const float* pSrc2,
                                         int32_t src2Step, RoiSize src2Size, float* pDst, int32_t dstStep,
                                         int32_t algType, uint8_t* pBuffer)
{
    return convEntry<ConvType32f>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, false, 1,
                                  algType, pBuffer, 3);
}

ZYLIMAGE_API StatusCode zyliConv_32f_C4R(const float* pSrc1, int32_t src1Step, RoiSize src1Size, const float* pSrc2,
                                         int32_t src2Step, RoiSize src2Size, float* pDst, int32_t dstStep,
                                         int32_t algType, uint8_t* pBuffer)
{
    return convEntry<ConvType32f>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, false, 1,
                                  algType, pBuffer, 4);
}

// The divisor may be negative; zero is refused with StatusBadDivisor.
ZYLIMAGE_API StatusCode zyliConv_16s_C1R(const int16_t* pSrc1, int32_t src1Step, RoiSize src1Size,
                                         const int16_t* pSrc2, int32_t src2Step, RoiSize src2Size, int16_t* pDst,
                                         int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer)
{
    return convEntry<ConvType16s>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, true,
                                  divisor, algType, pBuffer, 1);
}

ZYLIMAGE_API StatusCode zyliConv_16s_C3R(const int16_t* pSrc1, int32_t src1Step, RoiSize src1Size,
                                         const int16_t* pSrc2, int32_t src2Step, RoiSize src2Size, int16_t* pDst,
                                         int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer)
{
    return convEntry<ConvType16s>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, true,
                                  divisor, algType, pBuffer, 3);
}

ZYLIMAGE_API StatusCode zyliConv_16s_C4R(const int16_t* pSrc1, int32_t src1Step, RoiSize src1Size,
                                         const int16_t* pSrc2, int32_t src2Step, RoiSize src2Size, int16_t* pDst,
                                         int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer)
{
    return convEntry<ConvType16s>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, true,
                                  divisor, algType, pBuffer, 4);
}

ZYLIMAGE_API StatusCode zyliConv_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, RoiSize src1Size,
                                        const uint8_t* pSrc2, int32_t src2Step, RoiSize src2Size, uint8_t* pDst,
                                        int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer)
{
    return convEntry<ConvType8u>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, true, divisor,
                                 algType, pBuffer, 1);
}

ZYLIMAGE_API StatusCode zyliConv_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, RoiSize src1Size,
                                        const uint8_t* pSrc2, int32_t src2Step, RoiSize src2Size, uint8_t* pDst,
                                        int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer)
{
    return convEntry<ConvType8u>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, true, divisor,
                                 algType, pBuffer, 3);
}

ZYLIMAGE_API StatusCode zyliConv_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, RoiSize src1Size,
                                        const uint8_t* pSrc2, int32_t src2Step, RoiSize src2Size, uint8_t* pDst,
                                        int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer)
{
    return convEntry<ConvType8u>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, true, divisor,
                                 algType, pBuffer, 4);
}
