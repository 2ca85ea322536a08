// The Roberts cross filters with border: each pixel minus its upper-left
// (down) or upper-right (up) neighbour, the row above the region and the
// column beside it by the derivative border model, and the buffer-size
// query.
//
// Rows go from the top: before row y is written, the entry values of row y
// shifted by one column (the neighbours row y + 1 subtracts) are saved, so a
// destination equal to the source is safe. The 16s and 32f forms save whole
// rows in the caller's buffer; the 8u forms, which cannot work in place,
// take strips of columns with the rows on the stack.
#include "zylimage.h"

#include "image/fixed/deriv_checks.h"
#include "image/fixed/deriv_engine.h"

#include <algorithm>
#include <type_traits>

namespace {

template <class S, class D>
class RobertsRun {
public:
    RobertsRun(bool up, const S* src, int64_t srcStep, D* dst, int64_t dstStep, int64_t w, int64_t h, int word,
               S value)
        : src_(src), srcStep_(srcStep), dst_(dst), dstStep_(dstStep), w_(w), h_(h), kind_(word & 0xF),
          top_(word & 0x10), bottom_(word & 0x20), left_(word & 0x40), right_(word & 0x80), dx_(up ? 1 : -1),
          value_(value)
    {
    }

    // Columns x0 .. x1 - 1, two saved rows of x1 - x0 elements.
    void run(int64_t x0, int64_t x1, S* a, S* b) const
    {
        shifted(ownDerivIndex(kind_, top_, bottom_, -1, h_), a, x0, x1);
        for (int64_t y = 0; y < h_; ++y) {
            if (y + 1 < h_)
                shifted(y, b, x0, x1);
            const S* p = row(y) + x0;
            D* d = reinterpret_cast<D*>(reinterpret_cast<uint8_t*>(dst_) + y * dstStep_) + x0;
            const int64_t n = x1 - x0;
            for (int64_t i = 0; i < n; ++i)
                d[i] = diff(p[i], a[i]);
            std::swap(a, b);
        }
    }

private:
    const S* row(int64_t m) const
    {
        return reinterpret_cast<const S*>(reinterpret_cast<const uint8_t*>(src_) + m * srcStep_);
    }

    static D diff(S p, S q)
    {
        if constexpr (std::is_same_v<S, float>)
            return p - q;
        else if constexpr (std::is_same_v<S, uint8_t>)
            return D(int(p) - int(q));
        else
            return D(std::clamp(int32_t(p) - int32_t(q), int32_t(-32768), int32_t(32767)));
    }

    // out[x - x0] = pixel (x + dx, m) of the extended image.
    void shifted(int64_t m, S* out, int64_t x0, int64_t x1) const
    {
        if (m == kDerivConst) {
            std::fill(out, out + (x1 - x0), value_);
            return;
        }
        const S* p = row(m);
        const int64_t a = std::max(x0, dx_ < 0 && !left_ ? int64_t(1) : int64_t(0));
        const int64_t b = std::min(x1, dx_ > 0 && !right_ ? w_ - 1 : w_);
        for (int64_t x = x0; x < x1; ++x) {
            if (x == a && a < b) {
                std::copy(p + a + dx_, p + b + dx_, out + (a - x0));
                x = b - 1;
                continue;
            }
            const int64_t c = ownDerivIndex(kind_, left_, right_, x + dx_, w_);
            out[x - x0] = c == kDerivConst ? value_ : p[c];
        }
    }

    const S* src_;
    int64_t srcStep_;
    D* dst_;
    int64_t dstStep_;
    int64_t w_, h_;
    int kind_;
    bool top_, bottom_, left_, right_;
    int64_t dx_;
    S value_;
};

template <class S, class D>
StatusCode ownRoberts(bool up, const S* pSrc, int32_t srcStep, D* pDst, int32_t dstStep, RoiSize roi, int32_t mask,
                      int32_t border, S value, uint8_t* pBuffer)
{
    const StatusCode st = ownDerivFilterCheck(pSrc, srcStep, pDst, dstStep, roi, mask, border, pBuffer,
                                              std::is_same_v<S, uint8_t> ? 1 : int(sizeof(S)), int(sizeof(D)),
                                              false, true);
    if (st != StatusOk)
        return st;
    const RobertsRun<S, D> run(up, pSrc, srcStep, pDst, dstStep, roi.width, roi.height, border, value);
    if constexpr (std::is_same_v<S, uint8_t>) {
        constexpr int64_t kStrip = 2048;
        uint8_t a[kStrip], b[kStrip];
        for (int64_t x = 0; x < roi.width; x += kStrip)
            run.run(x, std::min<int64_t>(roi.width, x + kStrip), a, b);
    } else {
        // Two rows of the width rounded up to 16 elements; the 64 bytes the
        // size adds cover aligning their start.
        S* a = reinterpret_cast<S*>((reinterpret_cast<uintptr_t>(pBuffer) + 31) & ~uintptr_t(31));
        const int64_t stride = (int64_t(roi.width) + 15) & ~int64_t(15);
        run.run(0, roi.width, a, a + stride);
    }
    return StatusOk;
}

StatusCode ownRobertsSize(RoiSize roi, int32_t mask, int32_t srcType, int32_t dstType, int32_t channels, int32_t* size)
{
    if (!size)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (mask != MaskSize3x3)
        return StatusBadMaskSize;
    const StatusCode st = ownDerivPairCheck(srcType, dstType, channels);
    if (st != StatusOk)
        return st;
    const int64_t r = (int64_t(roi.width) + 15) & ~int64_t(15);
    const int64_t bytes = srcType == DataType8u ? 64 : (srcType == DataType16s ? 4 : 8) * r + 64;
    if (bytes > INT32_MAX)
        return StatusSizeOverflow;
    *size = int32_t(bytes);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliFilterRobertsDownBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownRoberts(false, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterRobertsUpBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownRoberts(true, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterRobertsDownBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownRoberts(false, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterRobertsUpBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownRoberts(true, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterRobertsDownBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownRoberts(false, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterRobertsUpBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownRoberts(true, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterRobertsDownBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownRobertsSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliFilterRobertsUpBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownRobertsSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}
} // extern "C"
