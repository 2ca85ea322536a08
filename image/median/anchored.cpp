// Medians of float and double images over any odd mask placed by an anchor,
// read wholly from memory: the six small masks by the networks every median
// shares, the others by selection (double: totalOrder keys; float: the
// exchange sort whose order a window holding NaN follows).
#include "zylimage.h"

#include "image/median/kernels.h"

#include <cstdint>

namespace {

using ownmed::Rows;
using ownmed::UA;

// Runs a row kernel over rows straight from memory; win: the first window's
// top-left pixel.
template <class T, class K>
void overRows(const T* win, int64_t srcStep, T* dst, int64_t dstStep, Roi64 size, int64_t mh, const K& k)
{
    constexpr int64_t kTab = 8;
    const UA<T>* tab[kTab];
    const uint8_t* s = reinterpret_cast<const uint8_t*>(win);
    for (int64_t y = 0; y < size.height; ++y) {
        for (int64_t i = 0; i < mh && i < kTab; ++i)
            tab[i] = reinterpret_cast<const UA<T>*>(s + (y + i) * srcStep);
        k.row(Rows<T>{mh <= kTab ? tab : nullptr, s + y * srcStep, srcStep, 0, mh},
              reinterpret_cast<UA<T>*>(reinterpret_cast<uint8_t*>(dst) + y * dstStep), size.width);
    }
}

// Runs the network of a small mask; false for any other mask.
template <class T, Layout L>
bool smallMask(const T* win, int64_t ss, T* dst, int64_t ds, Roi64 size, int64_t mw, int64_t mh)
{
    using namespace ownmed;
    if (mw == 1 && mh == 3)
        overRows(win, ss, dst, ds, size, mh, Net<T, L, 1, 3>{});
    else if (mw == 1 && mh == 5)
        overRows(win, ss, dst, ds, size, mh, Net<T, L, 1, 5>{});
    else if (mw == 3 && mh == 1)
        overRows(win, ss, dst, ds, size, mh, Net<T, L, 3, 1>{});
    else if (mw == 5 && mh == 1)
        overRows(win, ss, dst, ds, size, mh, Net<T, L, 5, 1>{});
    else if (mw == 3 && mh == 3)
        overRows(win, ss, dst, ds, size, mh, Net<T, L, 3, 3>{});
    else if (mw == 5 && mh == 5)
        overRows(win, ss, dst, ds, size, mh, Net<T, L, 5, 5>{});
    else
        return false;
    return true;
}

// The float general path: each window of each element gathered row by row
// and ordered by exchanges (a carried value swaps with every later element
// it is greater than); positions up to the middle are all the result needs.
template <Layout L>
struct Exchange {
    static constexpr int kRows = 0;
    static constexpr bool kSplit = false;
    static constexpr int64_t ch = kStored<L>;
    int64_t mw, mh;
    UA<float>* a; // the caller's buffer, at any alignment

    void row(const Rows<float>& r, UA<float>* out, int64_t w) const
    {
        const int64_t n = mw * mh, m = n / 2;
        for (int64_t e = 0; e < w * ch; ++e) {
            UA<float>* q = a;
            for (int64_t i = 0; i < mh; ++i) {
                const UA<float>* s = r(i) + e;
                for (int64_t k = 0; k < mw; ++k)
                    *q++ = s[k * ch];
            }
            for (int64_t i = 0; i <= m; ++i) {
                float v = a[i];
                for (int64_t j = i + 1; j < n; ++j)
                    if (v > a[j]) {
                        const float t = a[j];
                        a[j] = v;
                        v = t;
                    }
                a[i] = v;
            }
            out[e] = a[m];
        }
    }
};

StatusCode anchorChecks(const void* s, int32_t ss, const void* d, int32_t ds, RoiSize r, RoiSize m, ImagePoint a)
{
    if (r.width < 1 || r.height < 1)
        return StatusBadSize;
    if (ss < 1 || ds < 1)
        return StatusBadStep;
    if (m.width < 1 || m.height < 1 || !(m.width & 1) || !(m.height & 1))
        return StatusBadMaskSize;
    if (a.x < 0 || a.y < 0 || a.x >= m.width || a.y >= m.height)
        return StatusBadAnchor;
    (void)s;
    (void)d;
    return StatusOk;
}

template <Layout L>
StatusCode median32f(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roi, RoiSize mask,
                     ImagePoint anchor, uint8_t* pBuffer)
{
    constexpr int64_t nc = kStored<L>;
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (const StatusCode st = anchorChecks(pSrc, srcStep, pDst, dstStep, roi, mask, anchor))
        return st;
    if (int64_t(srcStep) < (int64_t(roi.width) + mask.width - 1) * 4 * nc)
        return StatusBadStep;
    if (mask.width == 1 && mask.height == 1)
        return L == Layout::C3 ? zyliCopy_32f_C3R(pSrc, srcStep, pDst, dstStep, roi)
                               : zyliCopy_32f_C4R(pSrc, srcStep, pDst, dstStep, roi);
    // Rows in whole floats of the step.
    const int64_t ss = srcStep / 4 * 4, ds = dstStep / 4 * 4;
    const float* win = reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(pSrc) - anchor.y * ss) -
                       anchor.x * nc;
    if (smallMask<float, L>(win, ss, pDst, ds, ownRoi(roi), mask.width, mask.height))
        return StatusOk;
    if (!pBuffer)
        return StatusNullPointer;
    overRows(win, ss, pDst, ds, ownRoi(roi), mask.height,
             Exchange<L>{mask.width, mask.height, reinterpret_cast<UA<float>*>(pBuffer)});
    return StatusOk;
}

StatusCode sizeChecks(RoiSize roi, RoiSize mask, int32_t channels, int32_t* p)
{
    if (!p)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (mask.width < 1 || mask.height < 1 || !(mask.width & 1) || !(mask.height & 1))
        return StatusBadMaskSize;
    if (channels != 1 && channels != 3 && channels != 4)
        return StatusBadChannelCount;
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliFilterMedian_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize dstRoi, RoiSize maskSize, ImagePoint anchor, uint8_t* pBuffer)
{
    return median32f<Layout::C3>(pSrc, srcStep, pDst, dstStep, dstRoi, maskSize, anchor, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMedian_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize dstRoi, RoiSize maskSize, ImagePoint anchor, uint8_t* pBuffer)
{
    return median32f<Layout::C4>(pSrc, srcStep, pDst, dstStep, dstRoi, maskSize, anchor, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMedianGetBufferSize_32f(RoiSize dstRoi, RoiSize maskSize, int32_t nChannels, int32_t* pBufferSize)
{
    if (const StatusCode st = sizeChecks(dstRoi, maskSize, nChannels, pBufferSize))
        return st;
    // Masks whose window cannot be described in int32 bytes are refused.
    const int64_t n = int64_t(maskSize.width) * maskSize.height * 4;
    if (n > 0x7FFFFFFF) {
        *pBufferSize = 0;
        return StatusSizeOverflow;
    }
    *pBufferSize = int32_t(n);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliFilterMedian_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize dstRoi, RoiSize maskSize, ImagePoint anchor, uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (const StatusCode st = anchorChecks(pSrc, srcStep, pDst, dstStep, dstRoi, maskSize, anchor))
        return st;
    const int64_t ss = srcStep / 8 * 8, ds = dstStep / 8 * 8;
    const double* win =
        reinterpret_cast<const double*>(reinterpret_cast<const uint8_t*>(pSrc) - anchor.y * ss) - anchor.x;
    if (smallMask<double, Layout::C1>(win, ss, pDst, ds, ownRoi(dstRoi), maskSize.width, maskSize.height))
        return StatusOk;
    // The keys from the buffer's first 8-byte boundary: the reported size
    // leaves far more room than the window's keys take.
    uint8_t* const keys = pBuffer + ((0 - reinterpret_cast<uintptr_t>(pBuffer)) & 7);
    overRows(win, ss, pDst, ds, ownRoi(dstRoi), maskSize.height,
             ownmed::Select<double, Layout::C1>{maskSize.width, maskSize.height, reinterpret_cast<uint64_t*>(keys)});
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliFilterMedianGetBufferSize_64f(RoiSize dstRoi, RoiSize maskSize, int32_t nChannels, int32_t* pBufferSize)
{
    if (const StatusCode st = sizeChecks(dstRoi, maskSize, nChannels, pBufferSize))
        return st;
    const int64_t n = int64_t(maskSize.width) * maskSize.height;
    const int64_t bytes = 136 * n / 16 * 16 + 208;
    if (bytes > 0x7FFFFFFF) {
        *pBufferSize = 0;
        return StatusSizeOverflow;
    }
    *pBufferSize = int32_t(bytes);
    return StatusOk;
}

} // extern "C"
