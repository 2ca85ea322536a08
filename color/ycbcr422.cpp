// Studio-range 4:2:2 YCbCr to RGB (interleaved and planar sources) and to
// gray. Each row's pixels below the lane boundary (the width rounded down
// to the block width) take the lane form, the rest the scalar form.
#include "zylcolor.h"

#include "color/c3_avx2.h"
#include "color/frame/pixel.h"
#include "color/frame/repack.h"
#include "color/ycbcr_forms.h"

#include <algorithm>
#include <cstdlib>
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

// The same pixels into four interleaved channels (the caller's alpha last),
// computed as YcbcrRgb16x computes them in another order. Each 16-bit word
// of the source holds one luma and one chroma byte, so a shift and a mask
// lift either out without shuffles; the chroma terms are taken once per
// pair (the two pixels of a pair share them) and spread to both, the offset
// d folded in before (16-bit sums wrap alike in any order). A quadword
// permute of each load puts pixels 0..3 and 8..11 in lane 0, 4..7 and
// 12..15 in lane 1, so that the byte interleave at the end leaves 8 whole
// pixels per register. With kHalf the chroma terms are taken likewise of
// (C - 128) * 64 and twice the factors (which the caller has checked fit 16
// bits).
template <class L, int I0, bool kHalf>
void ownccRow422C4(const uint8_t* s, uint8_t* d, int64_t n, const Form16& f, uint8_t alpha)
{
    // Luma in the low bytes of the words (chroma in the high) or the reverse.
    constexpr bool kLumaHigh = (L::y0 & 1) != 0;
    constexpr bool kCbFirst = L::cb < L::cr;
    // The luma term as the high half of (Y - 16) * 64 times twice the
    // factor: the same product as (Y - 16) * 128 times the factor, and the
    // byte times 64 is one byte-pair product.
    const __m256i cY = _mm256_set1_epi16(int16_t(2 * f.cY));
    const __m256i lumaW = kLumaHigh ? _mm256_set1_epi16(0x4000) : _mm256_set1_epi16(0x0040);
    const int32_t m = kHalf ? 2 : 1;
    const int16_t cb = int16_t(m * f.cB), cr = int16_t(m * f.cR);
    const int16_t gb = int16_t(m * (f.negatedGreen ? -f.cGb : f.cGb)),
                  gr = int16_t(m * (f.negatedGreen ? -f.cGr : f.cGr));
    const __m256i chromaW = kLumaHigh ? _mm256_set1_epi16(0x0040) : _mm256_set1_epi16(0x4000);
    const __m256i cBR = kCbFirst ? _mm256_setr_epi16(cb, cr, cb, cr, cb, cr, cb, cr, cb, cr, cb, cr, cb, cr, cb, cr)
                                 : _mm256_setr_epi16(cr, cb, cr, cb, cr, cb, cr, cb, cr, cb, cr, cb, cr, cb, cr, cb);
    const __m256i cG = kCbFirst ? _mm256_setr_epi16(gb, gr, gb, gr, gb, gr, gb, gr, gb, gr, gb, gr, gb, gr, gb, gr)
                                : _mm256_setr_epi16(gr, gb, gr, gb, gr, gb, gr, gb, gr, gb, gr, gb, gr, gb, gr, gb);
    const __m256i dd = _mm256_set1_epi16(int16_t(f.d));
    const __m128i shift = _mm_cvtsi32_si128(f.s);
    // Word pairs: the first word of each pair twice, the second twice, the
    // two exchanged.
    const __m256i first = _mm256_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13, 0, 1, 0, 1, 4, 5, 4, 5,
                                           8, 9, 8, 9, 12, 13, 12, 13);
    const __m256i second = _mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15, 2, 3, 2, 3, 6, 7,
                                            6, 7, 10, 11, 10, 11, 14, 15, 14, 15);
    const __m256i swap = _mm256_setr_epi8(2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13, 2, 3, 0, 1, 6, 7, 4, 5,
                                          10, 11, 8, 9, 14, 15, 12, 13);
    // The chroma byte of each word at 2^7.
    const __m256i at7Mask = _mm256_set1_epi16(0x7F80);
    auto at7 = [&](__m256i w, bool high) {
        return _mm256_and_si256(high ? _mm256_srli_epi16(w, 1) : _mm256_slli_epi16(w, 7), at7Mask);
    };
    // The R, G, B words (channel order of YcbcrRgb16x) of the 16 pixels of w.
    auto rgb = [&](__m256i w, __m256i o[3]) {
        const __m256i y = _mm256_sub_epi16(_mm256_maddubs_epi16(w, lumaW), _mm256_set1_epi16(16 << 6));
        const __m256i c = kHalf ? _mm256_sub_epi16(_mm256_maddubs_epi16(w, chromaW), _mm256_set1_epi16(128 << 6))
                                : _mm256_sub_epi16(at7(w, !kLumaHigh), _mm256_set1_epi16(128 << 7));
        const __m256i l = _mm256_mulhi_epi16(y, cY);
        const __m256i br = _mm256_add_epi16(_mm256_mulhi_epi16(c, cBR), dd);
        const __m256i gm = _mm256_mulhi_epi16(c, cG);
        const __m256i gs = _mm256_add_epi16(gm, _mm256_shuffle_epi8(gm, swap));
        const __m256i g = f.negatedGreen ? _mm256_add_epi16(dd, gs) : _mm256_sub_epi16(dd, gs);
        const __m256i tb = _mm256_shuffle_epi8(br, kCbFirst ? first : second);
        const __m256i tr = _mm256_shuffle_epi8(br, kCbFirst ? second : first);
        o[0] = _mm256_sra_epi16(_mm256_add_epi16(l, tr), shift);
        o[1] = _mm256_sra_epi16(_mm256_add_epi16(l, g), shift);
        o[2] = _mm256_sra_epi16(_mm256_add_epi16(l, tb), shift);
    };
    const __m256i a = _mm256_set1_epi8(char(alpha));
    for (int64_t x = 0; x < n; x += 32, s += 64, d += 128) {
        __m256i lo[3], hi[3];
        rgb(_mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)), 0xD8), lo);
        rgb(_mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 32)), 0xD8), hi);
        const __m256i c0 = _mm256_packus_epi16(lo[I0], hi[I0]), c1 = _mm256_packus_epi16(lo[1], hi[1]),
                      c2 = _mm256_packus_epi16(lo[2 - I0], hi[2 - I0]);
        const __m256i p01 = _mm256_unpacklo_epi8(c0, c1), q01 = _mm256_unpackhi_epi8(c0, c1);
        const __m256i p2a = _mm256_unpacklo_epi8(c2, a), q2a = _mm256_unpackhi_epi8(c2, a);
        __m256i* q = reinterpret_cast<__m256i*>(d);
        _mm256_storeu_si256(q, _mm256_unpacklo_epi16(p01, p2a));
        _mm256_storeu_si256(q + 1, _mm256_unpackhi_epi16(p01, p2a));
        _mm256_storeu_si256(q + 2, _mm256_unpacklo_epi16(q01, q2a));
        _mm256_storeu_si256(q + 3, _mm256_unpackhi_epi16(q01, q2a));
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
            // Which factors may be doubled inside 16 bits.
            const Form16& f = lane.f;
            const bool halfLuma = 2 * f.cY <= 32767;
            const bool halfChroma = 2 * std::max({std::abs(f.cR), std::abs(f.cGb), std::abs(f.cGr), std::abs(f.cB)}) <= 32767;
            for (int64_t y = 0; y < roi.height; ++y) {
                if (kCh == 4 && halfLuma && halfChroma)
                    ownccRow422C4<Layout422<S>, I0, true>(ownRowPtr(pSrc, srcStep, y), ownRowPtr(pDst, dstStep, y),
                                                          v, f, alpha);
                else if (kCh == 4 && halfLuma)
                    ownccRow422C4<Layout422<S>, I0, false>(ownRowPtr(pSrc, srcStep, y), ownRowPtr(pDst, dstStep, y),
                                                           v, f, alpha);
                else
                    ownccRow422<Layout422<S>, kCh, I0>(ownRowPtr(pSrc, srcStep, y), ownRowPtr(pDst, dstStep, y), v,
                                                       vec, alpha);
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
