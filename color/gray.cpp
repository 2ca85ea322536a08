// Colour to gray with fixed or caller weights, and gray back to RGB.
#include "zylcolor.h"

#include "color/c3_avx2.h"
#include "color/frame/pixel.h"

#include <cmath>

namespace {

using namespace cc;

// 0.299, 0.587 and 0.114 as the single-precision values every type uses
// (the 64f weights are these widened, not the decimals).
constexpr float kDefaultWeights[3] = {0.299f, 0.587f, 0.114f};

StatusCode ownCheckGray(const void* pSrc, const void* pDst, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// The weighted sum in floating point: w2 * G first, then w1 * R, then
// w3 * B, each added with one rounding.
template <class V>
V ownWeighted(const Px<V>& p, V w1, V w2, V w3)
{
    return std::fma(w3, p.c2, std::fma(w1, p.c0, w2 * p.c1));
}

template <class F>
struct GrayFloat {
    using V = F;
    F w1, w2, w3;
    Px<F> operator()(const Px<F>& p) const { return {ownWeighted(p, w1, w2, w3), 0, 0, 0}; }
};

// 16u, and 16s on values moved by 32768: the sum rounded in the caller's
// rounding mode and saturated to 0..65535 (a NaN sum from non-finite weights
// gives 0).
struct Gray16 {
    using V = float;
    float w1, w2, w3, bias;
    Px<float> operator()(const Px<float>& p) const
    {
        const Px<float> q{p.c0 + bias, p.c1 + bias, p.c2 + bias, 0};
        float r = std::nearbyint(ownWeighted(q, w1, w2, w3));
        r = !(r >= 0.0f) ? 0.0f : r > 65535.0f ? 65535.0f : r;
        return {r - bias, 0, 0, 0};
    }
};

// 8u on Q15 weights: the bulk drops the low byte of each product before the
// sum, the remainder rounds the exact sum once.
struct Gray8Block {
    using V = int32_t;
    int32_t w1, w2, w3;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t t = ((p.c0 * w1) >> 8) + ((p.c1 * w2) >> 8) + ((p.c2 * w3) >> 8);
        return {std::min(255, (t + 64) >> 7), 0, 0, 0};
    }
};

struct Gray8Exact {
    using V = int32_t;
    int32_t w1, w2, w3;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        return {std::min(255, (p.c0 * w1 + p.c1 * w2 + p.c2 * w3 + 16384) >> 15), 0, 0, 0};
    }
};

#if defined(__AVX2__)
// Gray8Block in 16-bit lanes: (v * w) >> 8 is the high half of (v << 8) * w.
// The sum and its rounding half stay inside 16 bits while the three weights
// add up to at most 65535.
struct Gray8Block16 {
    __m256i w1, w2, w3;
    Gray8Block16(int32_t a, int32_t b, int32_t c)
        : w1(_mm256_set1_epi16(int16_t(a))), w2(_mm256_set1_epi16(int16_t(b))), w3(_mm256_set1_epi16(int16_t(c)))
    {
    }
    void operator()(__m256i r, __m256i g, __m256i b, __m256i o[3]) const
    {
        const __m256i t = _mm256_add_epi16(_mm256_add_epi16(_mm256_mulhi_epu16(_mm256_slli_epi16(r, 8), w1),
                                                            _mm256_mulhi_epu16(_mm256_slli_epi16(g, 8), w2)),
                                           _mm256_mulhi_epu16(_mm256_slli_epi16(b, 8), w3));
        o[0] = _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_set1_epi16(64)), 7);
        o[1] = o[2] = o[0];
    }
};

// Gray8Block on four-channel pixels (R, G, B, then the unused fourth byte)
// with the channels left where a load puts them: each 128-bit half of a load
// holds four pixels, one shuffle lifts their R and G bytes into the high
// bytes of the low and high four 16-bit lanes, another their B into one half
// of a register shared with the next load's, so every product is the high
// half of (v << 8) * w as in Gray8Block16, and the terms of a pixel meet in
// one lane after a quadword unpack. The sums are those of Gray8Block16 in
// another order (exact: no sum leaves 16 bits).
//
// When no sum reaches 32768, every other group of 32 pixels takes a second
// form instead, which uses fewer byte moves and more multiplies, so that the
// two kinds of pipe share the work: each pixel's R and B (first and third
// bytes) shifted into the high bytes of its two 16-bit lanes, its G masked
// in place in the low lane, two products, and the lanes of a pixel summed by
// a multiply-add with ones (signed, hence the bound).
struct GrayC4Row {
    __m256i wRG, wB, wRB, wG;
    GrayC4Row(int32_t w1, int32_t w2, int32_t w3)
        : wRG(_mm256_setr_epi16(int16_t(w1), int16_t(w1), int16_t(w1), int16_t(w1), int16_t(w2), int16_t(w2),
                                int16_t(w2), int16_t(w2), int16_t(w1), int16_t(w1), int16_t(w1), int16_t(w1),
                                int16_t(w2), int16_t(w2), int16_t(w2), int16_t(w2))),
          wB(_mm256_set1_epi16(int16_t(w3))), wRB(_mm256_set1_epi32(int32_t(uint32_t(w1) | uint32_t(w3) << 16))),
          wG(_mm256_set1_epi32(w2))
    {
    }
    // The sums of terms of the eight pixels of x as 32-bit values in pixel
    // order (the second form).
    [[gnu::always_inline]] __m256i sums8(__m256i x) const
    {
        const __m256i rb = _mm256_mulhi_epu16(_mm256_slli_epi16(x, 8), wRB);
        const __m256i g = _mm256_mulhi_epu16(_mm256_and_si256(x, _mm256_set1_epi32(0xFF00)), wG);
        return _mm256_madd_epi16(_mm256_add_epi16(rb, g), _mm256_set1_epi16(1));
    }
    // The gray words of the eight pixels of a and of b: lane 0 holds a's
    // pixels 0..3 and b's 0..3, lane 1 their pixels 4..7.
    template <bool kSigned>
    [[gnu::always_inline]] __m256i pair(__m256i a, __m256i b) const
    {
        const __m256i mRG = _mm256_setr_epi8(-1, 0, -1, 4, -1, 8, -1, 12, -1, 1, -1, 5, -1, 9, -1, 13, -1, 0, -1, 4,
                                             -1, 8, -1, 12, -1, 1, -1, 5, -1, 9, -1, 13);
        const __m256i mB0 = _mm256_setr_epi8(-1, 2, -1, 6, -1, 10, -1, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, -1,
                                             6, -1, 10, -1, 14, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m256i mB1 = _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, 2, -1, 6, -1, 10, -1, 14, -1, -1, -1,
                                             -1, -1, -1, -1, -1, -1, 2, -1, 6, -1, 10, -1, 14);
        const __m256i ta = _mm256_mulhi_epu16(_mm256_shuffle_epi8(a, mRG), wRG);
        const __m256i tb = _mm256_mulhi_epu16(_mm256_shuffle_epi8(b, mRG), wRG);
        const __m256i tB = _mm256_mulhi_epu16(
            _mm256_or_si256(_mm256_shuffle_epi8(a, mB0), _mm256_shuffle_epi8(b, mB1)), wB);
        const __m256i t = _mm256_add_epi16(_mm256_add_epi16(_mm256_unpacklo_epi64(ta, tb), _mm256_unpackhi_epi64(ta, tb)),
                                           tB);
        // (t + 64) >> 7 by a multiply rather than a shift (the shuffles and
        // shifts share two pipes, the multiplies have two of their own):
        // the rounding high half of t * 256 when no sum reaches 32768, else
        // the high half of (t + 64) * 512.
        if constexpr (kSigned)
            return _mm256_mulhrs_epi16(t, _mm256_set1_epi16(256));
        else
            return _mm256_mulhi_epu16(_mm256_add_epi16(t, _mm256_set1_epi16(64)), _mm256_set1_epi16(512));
    }
    // Pixels [0, n) of a row, n a multiple of 32; kSigned when every sum
    // of terms stays below 32768.
    template <bool kSigned>
    void row(const uint8_t* s, uint8_t* d, int64_t n) const
    {
        int64_t x = 0;
        if constexpr (kSigned) {
            const __m256i k = _mm256_set1_epi16(256);
            for (; x + 64 <= n; x += 64, s += 256) {
                const __m256i* q = reinterpret_cast<const __m256i*>(s);
                const __m256i lo = pair<true>(_mm256_loadu_si256(q), _mm256_loadu_si256(q + 1));
                const __m256i hi = pair<true>(_mm256_loadu_si256(q + 2), _mm256_loadu_si256(q + 3));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), ownUngroup32(_mm256_packus_epi16(lo, hi)));
                // Words of pixels 32..35, 40..43 in lane 0 and 36..39,
                // 44..47 in lane 1 (and likewise from 48 on): the same order.
                const __m256i a = _mm256_packus_epi32(sums8(_mm256_loadu_si256(q + 4)), sums8(_mm256_loadu_si256(q + 5)));
                const __m256i b = _mm256_packus_epi32(sums8(_mm256_loadu_si256(q + 6)), sums8(_mm256_loadu_si256(q + 7)));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 32),
                                    ownUngroup32(_mm256_packus_epi16(_mm256_mulhrs_epi16(a, k), _mm256_mulhrs_epi16(b, k))));
            }
        }
        for (; x < n; x += 32, s += 128) {
            const __m256i* q = reinterpret_cast<const __m256i*>(s);
            const __m256i lo = pair<kSigned>(_mm256_loadu_si256(q), _mm256_loadu_si256(q + 1));
            const __m256i hi = pair<kSigned>(_mm256_loadu_si256(q + 2), _mm256_loadu_si256(q + 3));
            // Dwords of four pixels: 0, 8, 16, 24 in lane 0 and 4, 12, 20, 28
            // in lane 1, the grouped order; the saturation to 255 is
            // Gray8Block's minimum.
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), ownUngroup32(_mm256_packus_epi16(lo, hi)));
        }
    }
};
#endif

// trunc(w * 32768 + 0.5) as an unsigned 16-bit word; weights whose word
// falls outside 0..65535 are held at the nearer end.
int32_t ownQ15(float w)
{
    const float q = std::trunc(w * 32768.0f + 0.5f);
    return !(q >= 0.0f) ? 0 : q > 65535.0f ? 65535 : int32_t(q);
}

template <int kCh>
StatusCode ownccColorToGray_8u(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi,
                               const float* pWeights)
{
    if (StatusCode s = ownCheckGray(pSrc, pDst, roi))
        return s;
    const float* w = pWeights ? pWeights : kDefaultWeights;
    const int32_t w1 = ownQ15(w[0]), w2 = ownQ15(w[1]), w3 = ownQ15(w[2]);
#if defined(__AVX2__)
    if (w1 + w2 + w3 <= 65535) {
        if constexpr (kCh == 3)
            ownccConvertC3<1>(pSrc, srcStep, pDst, dstStep, ownRoi(roi), 16, Gray8Block16{w1, w2, w3},
                              Gray8Block{w1, w2, w3}, Gray8Exact{w1, w2, w3});
        else {
            const int64_t v = (roi.width - roi.width % 16) / 32 * 32;
            const GrayC4Row g{w1, w2, w3};
            const bool sgn = (255 * w1 >> 8) + (255 * w2 >> 8) + (255 * w3 >> 8) <= 32767;
            for (int64_t y = 0; v > 0 && y < roi.height; ++y) {
                if (sgn)
                    g.row<true>(ownRowPtr(pSrc, srcStep, y), ownRowPtr(pDst, dstStep, y), v);
                else
                    g.row<false>(ownRowPtr(pSrc, srcStep, y), ownRowPtr(pDst, dstStep, y), v);
            }
            if (v < roi.width)
                ownccConvert(Packed<uint8_t, 4>{pSrc + 4 * v, srcStep}, PackedOut<uint8_t, 1>{pDst + v, dstStep},
                             Roi64{roi.width - v, roi.height}, 16, Gray8Block{w1, w2, w3}, Gray8Exact{w1, w2, w3});
        }
        return StatusOk;
    }
#endif
    ownccConvert(Packed<uint8_t, kCh>{pSrc, srcStep}, PackedOut<uint8_t, 1>{pDst, dstStep}, ownRoi(roi), 16,
                 Gray8Block{w1, w2, w3}, Gray8Exact{w1, w2, w3});
    return StatusOk;
}

template <class T, int kCh>
StatusCode ownccColorToGray_16(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi,
                               const float* pWeights)
{
    if (StatusCode s = ownCheckGray(pSrc, pDst, roi))
        return s;
    const float* w = pWeights ? pWeights : kDefaultWeights;
    const float bias = std::is_signed_v<T> ? 32768.0f : 0.0f;
    ownccConvert(Packed<T, kCh>{pSrc, srcStep}, PackedOut<T, 1>{pDst, dstStep}, ownRoi(roi),
                 Gray16{w[0], w[1], w[2], bias});
    return StatusOk;
}

template <class T, int kCh, class W>
StatusCode ownccColorToGray_F(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi,
                              const W* pWeights)
{
    if (StatusCode s = ownCheckGray(pSrc, pDst, roi))
        return s;
    const T w1 = pWeights ? T(pWeights[0]) : T(kDefaultWeights[0]);
    const T w2 = pWeights ? T(pWeights[1]) : T(kDefaultWeights[1]);
    const T w3 = pWeights ? T(pWeights[2]) : T(kDefaultWeights[2]);
    ownccConvert(Packed<T, kCh>{pSrc, srcStep}, PackedOut<T, 1>{pDst, dstStep}, ownRoi(roi),
                 GrayFloat<T>{w1, w2, w3});
    return StatusOk;
}

// Gray to colour copies the value bit for bit (a NaN keeps its payload).
template <class T>
struct Copy {
    using V = T;
    Px<T> operator()(const Px<T>& p) const { return p; }
};

template <class T, int kCh>
StatusCode ownccGrayToRGB(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, T alpha)
{
    if (StatusCode s = ownCheckGray(pSrc, pDst, roi))
        return s;
    int64_t v = 0;
#if defined(__AVX2__)
    if constexpr (std::is_same_v<T, uint8_t> && kCh == 3) {
        // 32 gray bytes a step, each written to all three channels.
        using Out = PackedOut<uint8_t, 3, 0, 1, 2, Alpha::Value>;
        const Out d{pDst, dstStep, alpha};
        v = roi.width / 32 * 32;
        for (int64_t y = 0; v > 0 && y < roi.height; ++y) {
            const uint8_t* g = ownRowPtr(pSrc, srcStep, y);
            for (int64_t x = 0; x < v; x += 32) {
                const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + x));
                const __m256i o[3] = {c, c, c};
                VecOut<Out>::store(d, y, x, o);
            }
        }
    }
#endif
    if (v < roi.width)
        ownccConvert(Packed<T, 1>{pSrc + v, srcStep}, PackedOut<T, kCh, 0, 1, 2, Alpha::Value>{pDst + kCh * v, dstStep, alpha},
                     Roi64{roi.width - v, roi.height}, Copy<T>{});
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToGray_8u_C3C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccColorToGray_8u<3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}
ZYLCOLOR_API StatusCode zyliRGBToGray_8u_AC4C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccColorToGray_8u<4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}
ZYLCOLOR_API StatusCode zyliRGBToGray_16u_C3C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccColorToGray_16<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}
ZYLCOLOR_API StatusCode zyliRGBToGray_16u_AC4C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccColorToGray_16<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}
ZYLCOLOR_API StatusCode zyliRGBToGray_16s_C3C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccColorToGray_16<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}
ZYLCOLOR_API StatusCode zyliRGBToGray_16s_AC4C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccColorToGray_16<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}
ZYLCOLOR_API StatusCode zyliRGBToGray_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccColorToGray_F<float, 3, float>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}
ZYLCOLOR_API StatusCode zyliRGBToGray_32f_AC4C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccColorToGray_F<float, 4, float>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

ZYLCOLOR_API StatusCode zyliColorToGray_8u_C3C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights)
{
    return ownccColorToGray_8u<3>(pSrc, srcStep, pDst, dstStep, roiSize, pWeights);
}
ZYLCOLOR_API StatusCode zyliColorToGray_8u_AC4C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights)
{
    return ownccColorToGray_8u<4>(pSrc, srcStep, pDst, dstStep, roiSize, pWeights);
}
ZYLCOLOR_API StatusCode zyliColorToGray_16u_C3C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights)
{
    return ownccColorToGray_16<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pWeights);
}
ZYLCOLOR_API StatusCode zyliColorToGray_16u_AC4C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights)
{
    return ownccColorToGray_16<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pWeights);
}
ZYLCOLOR_API StatusCode zyliColorToGray_16s_C3C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights)
{
    return ownccColorToGray_16<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pWeights);
}
ZYLCOLOR_API StatusCode zyliColorToGray_16s_AC4C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights)
{
    return ownccColorToGray_16<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pWeights);
}
ZYLCOLOR_API StatusCode zyliColorToGray_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights)
{
    return ownccColorToGray_F<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pWeights);
}
ZYLCOLOR_API StatusCode zyliColorToGray_32f_AC4C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights)
{
    return ownccColorToGray_F<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pWeights);
}
ZYLCOLOR_API StatusCode zyliColorToGray_64f_C3C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, const double* pWeights)
{
    return ownccColorToGray_F<double, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pWeights);
}
ZYLCOLOR_API StatusCode zyliColorToGray_64f_AC4C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, const double* pWeights)
{
    return ownccColorToGray_F<double, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pWeights);
}

ZYLCOLOR_API StatusCode zyliGrayToRGB_8u_C1C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccGrayToRGB<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, 0);
}
ZYLCOLOR_API StatusCode zyliGrayToRGB_8u_C1C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccGrayToRGB<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, aval);
}
ZYLCOLOR_API StatusCode zyliGrayToRGB_16u_C1C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccGrayToRGB<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, 0);
}
ZYLCOLOR_API StatusCode zyliGrayToRGB_16u_C1C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t aval)
{
    return ownccGrayToRGB<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, aval);
}
ZYLCOLOR_API StatusCode zyliGrayToRGB_32f_C1C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccGrayToRGB<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, 0.0f);
}
ZYLCOLOR_API StatusCode zyliGrayToRGB_32f_C1C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float aval)
{
    return ownccGrayToRGB<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, aval);
}

} // extern "C"
