// Studio-range 4:2:2 YCbCr to RGB (interleaved and planar sources) and to
// gray. Each row's pixels below the lane boundary (the width rounded down
// to the block width) take the lane form, the rest the scalar form.
#include "zylcolor.h"

#include "color/c3_avx2.h"
#include "color/frame/pixel.h"
#include "color/frame/repack.h"
#include "color/ycbcr_forms.h"

#include <cstring>

namespace {

using namespace cc;

using YCbCr422In = In422<0, 1, 2, 3>;
using YCbCr422InOwn = In422<0, 1, 2, 3, true>;
using YCrCb422In = In422<0, 3, 2, 1>;
using CbYCr422In = In422<1, 0, 3, 2>;

const YcbcrRgb16 kLane12{kP12};
const YcbcrRgb16 kLane13{kP13};
const YcbcrRgb16 kLaneTrunc{kT};
const YcbcrRgb32 kScalar76282{ownWithK0(kSetB, 32768)};

StatusCode ownCheck422(const void* pSrc, const void* pDst, RoiSize roi, int32_t minWidth)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < minWidth || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

#if defined(__AVX2__)
// The byte positions of an interleaved 4:2:2 layout.
template <class S>
struct Layout422 {
    static constexpr bool kOk = false;
};
template <int kY0, int kCb, int kY1, int kCr, bool kOwn>
struct Layout422<In422<kY0, kCb, kY1, kCr, kOwn>> {
    static constexpr bool kOk = true;
    static constexpr int y0 = kY0, cb = kCb, y1 = kY1, cr = kCr;
};

// Shuffles of 16 bytes (8 pixels) to the 16-bit luma, Cb and Cr of each
// pixel (the pair's chroma for both its pixels).
template <class L>
struct Masks422 {
    alignas(16) std::array<int8_t, 16> y, cb, cr;
};
template <class L>
constexpr Masks422<L> ownMasks422()
{
    Masks422<L> m{};
    for (int p = 0; p < 8; ++p) {
        const int q = 4 * (p / 2);
        m.y[size_t(2 * p)] = int8_t(q + ((p & 1) ? L::y1 : L::y0));
        m.cb[size_t(2 * p)] = int8_t(q + L::cb);
        m.cr[size_t(2 * p)] = int8_t(q + L::cr);
        m.y[size_t(2 * p + 1)] = m.cb[size_t(2 * p + 1)] = m.cr[size_t(2 * p + 1)] = -128;
    }
    return m;
}
template <class L>
inline constexpr Masks422<L> kMasks422 = ownMasks422<L>();

// Pixels [0, n) of one row, n a multiple of 32: pixel x takes its own luma
// and its pair's chroma, as the layout's load does below its odd pixel;
// into kCh interleaved channels, or (kCh = 0) three planes at d, d1, d2.
template <class L, int kCh, int I0>
void ownccRow422(const uint8_t* s, uint8_t* d, int64_t n, const YcbcrRgb16x form, uint8_t alpha,
                 [[maybe_unused]] uint8_t* d1 = nullptr, [[maybe_unused]] uint8_t* d2 = nullptr)
{
    const __m256i my = ownMask2(kMasks422<L>.y), mcb = ownMask2(kMasks422<L>.cb), mcr = ownMask2(kMasks422<L>.cr);
    for (int64_t x = 0; x < n; x += 32, s += 64) {
        // Lanes of 8 pixels: a = pixels 0..7 and 16..23, b = 8..15 and 24..31,
        // the halves ownccFormStore16 takes.
        const __m256i a = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 32)), 1);
        const __m256i b = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 48)), 1);
        const __m256i lo[3] = {_mm256_shuffle_epi8(a, my), _mm256_shuffle_epi8(a, mcb), _mm256_shuffle_epi8(a, mcr)};
        const __m256i hi[3] = {_mm256_shuffle_epi8(b, my), _mm256_shuffle_epi8(b, mcb), _mm256_shuffle_epi8(b, mcr)};
        if constexpr (kCh == 0) {
            __m256i o[3];
            ownccFormPack16(lo, hi, form, o);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), o[0]);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d1 + x), o[1]);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d2 + x), o[2]);
        } else {
            ownccFormStore16<kCh, I0>(lo, hi, d + kCh * x, form, alpha);
        }
    }
}
#endif

// Interleaved 4:2:2 into interleaved RGB (I0 = 0) or BGR (I0 = 2), three
// elements or four with the caller's alpha.
template <class S, int kCh, int I0, class Lane, class Scalar>
StatusCode ownccYCbCr422ToRGB(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi,
                              uint8_t alpha, int32_t minWidth, int64_t block, const Lane& lane, const Scalar& scalar)
{
    if (StatusCode s = ownCheck422(pSrc, pDst, roi, minWidth))
        return s;
#if defined(__AVX2__)
    // Groups of 32 pixels below the boundary in vector lanes, then the rest of
    // each row through the walk's own runs (on the unshifted row, so the odd
    // last pixel still finds the pair before it).
    if constexpr (Layout422<S>::kOk && std::is_same_v<Lane, YcbcrRgb16>) {
        const int64_t w = roi.width, bulkEnd = w - w % block, v = bulkEnd / 32 * 32;
        if (v > 0) {
            const S src{pSrc, srcStep, w};
            const PackedOut<uint8_t, kCh, I0, 1, 2 - I0, Alpha::Value> dst{pDst, dstStep, alpha};
            const YcbcrRgb16x vec{lane.f};
            for (int64_t y = 0; y < roi.height; ++y) {
                ownccRow422<Layout422<S>, kCh, I0>(ownRowPtr(pSrc, srcStep, y), ownRowPtr(pDst, dstStep, y), v, vec,
                                                   alpha);
                const auto s = src.row(y);
                const auto d = dst.row(y);
                ownccRun<true, true, int32_t>(s, d, v, bulkEnd, lane);
                ownccRun<false, true, int32_t>(s, d, bulkEnd, w, scalar);
            }
            return StatusOk;
        }
    }
#endif
    ownccConvert(S{pSrc, srcStep, roi.width}, PackedOut<uint8_t, kCh, I0, 1, 2 - I0, Alpha::Value>{pDst, dstStep, alpha},
                 ownRoi(roi), block, lane, scalar);
    return StatusOk;
}

template <class S>
StatusCode ownccYCbCr422ToRGB_P3(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep,
                                 RoiSize roi)
{
    if (StatusCode s = ownCheck422(pSrc, pDst, roi, 1))
        return s;
    if (!pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    const PlanarOut<uint8_t> dst{pDst[0], pDst[1], pDst[2], nullptr, dstStep};
#if defined(__AVX2__)
    // Groups of 32 pixels below the boundary in vector lanes, the rest of
    // each row through the walk's own runs, as for interleaved RGB.
    const int64_t w = roi.width, bulkEnd = w - w % 4, v = bulkEnd / 32 * 32;
    if (v > 0) {
        const S src{pSrc, srcStep, w};
        const YcbcrRgb16x vec{kLaneTrunc.f};
        for (int64_t y = 0; y < roi.height; ++y) {
            ownccRow422<Layout422<S>, 0, 0>(ownRowPtr(pSrc, srcStep, y), ownRowPtr(pDst[0], dstStep, y), v, vec, 0,
                                            ownRowPtr(pDst[1], dstStep, y), ownRowPtr(pDst[2], dstStep, y));
            const auto s = src.row(y);
            const auto d = dst.row(y);
            ownccRun<true, true, int32_t>(s, d, v, bulkEnd, kLaneTrunc);
            ownccRun<false, true, int32_t>(s, d, bulkEnd, w, YcbcrRgbTrunc32{});
        }
        return StatusOk;
    }
#endif
    ownccConvert(S{pSrc, srcStep, roi.width}, dst, ownRoi(roi), 4, kLaneTrunc, YcbcrRgbTrunc32{});
    return StatusOk;
}

// Planar 4:2:2: whole pairs only, a last odd column left as it was.
template <int I0>
StatusCode ownccYCbCr422PlanarToRGB(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst,
                                    int32_t dstStep, RoiSize roi, int64_t block)
{
    if (!pSrc)
        return StatusNullPointer;
    if (!pSrc[0] || !pDst)
        return StatusNullPointer;
    if (!pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 1)
        return StatusBadSize;
    // The step array is read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    const int64_t w = roi.width & ~int64_t(1);
    int64_t v = 0;
#if defined(__AVX2__)
    // Groups of 32 pixels below the lane boundary in vector lanes, the rest
    // of each row through the walk from v on (v a multiple of the block).
    v = (w - w % block) / 32 * 32;
    if (v > 0) {
        const uint8_t *pb = pSrc[1], *pr = pSrc[2];
        const int64_t sb = srcStep[1], sr = srcStep[2];
        ownccRowsYC<3, I0>(
            pSrc[0], srcStep[0], pDst, dstStep, v, roi.height,
            [=](int64_t y, int64_t x, __m256i cb[2], __m256i cr[2]) {
                ownChromaUp16(ownRowPtr(pb, sb, y) + x / 2, cb[0], cb[1]);
                ownChromaUp16(ownRowPtr(pr, sr, y) + x / 2, cr[0], cr[1]);
            },
            ownVecForm(kLane12));
    }
#endif
    ownccConvert(SubPlanar<1>{pSrc[0] + v, pSrc[1] + v / 2, pSrc[2] + v / 2, srcStep[0], srcStep[1], srcStep[2]},
                 PackedOut<uint8_t, 3, I0, 1, 2 - I0>{pDst + 3 * v, dstStep}, Roi64{w - v, roi.height}, block, kLane12,
                 YcbcrRgbTrunc32{});
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliYCbCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCbCr422ToRGB<YCbCr422In, 3, 0>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 1, 16, kLane12, kScalar76282);
}
ZYLCOLOR_API StatusCode zyliYCbCr422ToBGR_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCbCr422ToRGB<YCbCr422In, 3, 2>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 2, 16, kLane12, kScalar76282);
}
ZYLCOLOR_API StatusCode zyliYCrCb422ToRGB_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCbCr422ToRGB<YCrCb422In, 3, 0>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 1, 16, kLane12, kScalar76282);
}
ZYLCOLOR_API StatusCode zyliYCrCb422ToBGR_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCbCr422ToRGB<YCrCb422In, 3, 2>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 1, 16, kLane12, kScalar76282);
}
ZYLCOLOR_API StatusCode zyliCbYCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCbCr422ToRGB<CbYCr422In, 3, 0>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 1, 32, kLane12, kScalar76282);
}
ZYLCOLOR_API StatusCode zyliCbYCr422ToBGR_709HDTV_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCbCr422ToRGB<CbYCr422In, 3, 2>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 1, 8, HdtvRgb16{}, HdtvRgb32{});
}
ZYLCOLOR_API StatusCode zyliCbYCr422ToBGR_709HDTV_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccYCbCr422ToRGB<CbYCr422In, 4, 2>(pSrc, srcStep, pDst, dstStep, roiSize, aval, 1, 8, HdtvRgb16{}, HdtvRgb32{});
}
ZYLCOLOR_API StatusCode zyliCbYCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccYCbCr422ToRGB<CbYCr422In, 4, 2>(pSrc, srcStep, pDst, dstStep, roiSize, aval, 1, 8, kLane13, kScalar76282);
}
ZYLCOLOR_API StatusCode zyliYCbCr422ToRGB_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccYCbCr422ToRGB<YCbCr422InOwn, 4, 0>(pSrc, srcStep, pDst, dstStep, roiSize, aval, 1, 16, kLane12, kScalar76282);
}
ZYLCOLOR_API StatusCode zyliYCbCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccYCbCr422ToRGB<YCbCr422InOwn, 4, 2>(pSrc, srcStep, pDst, dstStep, roiSize, aval, 1, 16, kLane12, kScalar76282);
}
ZYLCOLOR_API StatusCode zyliYCrCb422ToRGB_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccYCbCr422ToRGB<YCrCb422In, 4, 0>(pSrc, srcStep, pDst, dstStep, roiSize, aval, 1, 16, kLane12, kScalar76282);
}
ZYLCOLOR_API StatusCode zyliYCrCb422ToBGR_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccYCbCr422ToRGB<YCrCb422In, 4, 2>(pSrc, srcStep, pDst, dstStep, roiSize, aval, 1, 16, kLane12, kScalar76282);
}
ZYLCOLOR_API StatusCode zyliYCbCr422ToRGB_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccYCbCr422ToRGB_P3<YCbCr422In>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLCOLOR_API StatusCode zyliYCrCb422ToRGB_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccYCbCr422ToRGB_P3<YCrCb422In>(pSrc, srcStep, pDst, dstStep, roiSize);
}

ZYLCOLOR_API StatusCode zyliYCbCr422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCbCr422PlanarToRGB<0>(pSrc, srcStep, pDst, dstStep, roiSize, 32);
}
ZYLCOLOR_API StatusCode zyliYCbCr422ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCbCr422PlanarToRGB<2>(pSrc, srcStep, pDst, dstStep, roiSize, 16);
}

ZYLCOLOR_API StatusCode zyliYCbCr422ToGray_8u_C2C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheck422(pSrc, pDst, roiSize, 1))
        return s;
    // The luma byte of every pixel, unchanged: 32 at a time through the
    // repacking's luma split, the rest byte by byte.
    const int64_t w = roiSize.width;
    for (int64_t y = 0; y < roiSize.height; ++y) {
        const uint8_t* s = ownRowPtr(pSrc, srcStep, y);
        uint8_t* d = ownRowPtr(pDst, dstStep, y);
        int64_t x = 0;
#if defined(__AVX2__)
        const YCbCr422C2 row{const_cast<uint8_t*>(s), 0};
        for (; x + 32 <= w; x += 32)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), SpanIO<YCbCr422C2>::loadLuma(row, x, 0));
#endif
        for (; x < w; ++x)
            d[x] = s[2 * x];
    }
    return StatusOk;
}

} // extern "C"
