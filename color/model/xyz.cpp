// RGB to and from CIE XYZ: one matrix per direction, each element type with
// its own arithmetic (see the forms below).
#include "zylcolor.h"

#include "color/frame/pixel.h"
#include "color/model/hsv_hls_avx2.h"
#include "color/model/lab_luv_avx2.h"
#include "color/model/model.h"
#include "color/model/xyz.h"

#include <cmath>

namespace {

using namespace cc;

// Converts pixels between RGB and XYZ for 8-bit, 16-bit and float images. Each element type has a
// small function object that turns one pixel into another, and the exported calls pass it to
// shared row walkers together with a rule for the fourth channel. The float calls and two of the
// 8-bit paths also pass a vector kernel that handles 8 pixels at a time and has to give the same
// results as its per-pixel partner. A change to the arithmetic of one therefore belongs in the
// other as well. The forms hold no state.
float ownClamp16(float v)
{
    return ownSatF(v, 65535.0f);
}

// ---- forward ------------------------------------------------------------------

struct ToXyz32f {
    using V = float;
    // Only Z is limited to 0..1; X and Y leave just as the matrix gives them.
    Px<float> operator()(const Px<float>& p) const
    {
        const Px<float> o = ownXyzFwd(p.c0, p.c1, p.c2);
        float z = o.c2 > 0.0f ? o.c2 : 0.0f; // a NaN Z becomes 0
        z = z < 1.0f ? z : 1.0f;
        return {o.c0, o.c1, z, 0};
    }
};

struct ToXyz16u {
    using V = float;
    // The fraction is cut off with no half added, so 99.9 gives 99, unlike the signed form below,
    // which rounds. The clamp then holds all three results to 16 bits.
    Px<float> operator()(const Px<float>& p) const
    {
        const Px<float> o = ownXyzFwd(p.c0, p.c1, p.c2);
        return {ownClamp16(std::trunc(o.c0)), ownClamp16(std::trunc(o.c1)), ownClamp16(std::trunc(o.c2)), 0};
    }
};

// Excess-32768 samples, rounded half up: 0.5 plus the R, G and B terms.
struct ToXyz16s {
    using V = float;
    static float row(float r, float g, float b, float cr, float cg, float cb)
    {
        // Each fused step rounds once, starting from 0.5 and adding red, then green, then blue.
        // The order is part of the result.
        return std::fma(b, cb, std::fma(g, cg, std::fma(r, cr, 0.5f)));
    }
    Px<float> operator()(const Px<float>& p) const
    {
        // Moves -32768..32767 to 0..65535, so that the matrix works on nonnegative values; the
        // same offset is taken off again at the end.
        const float r = p.c0 + 32768.0f, g = p.c1 + 32768.0f, b = p.c2 + 32768.0f;
        const float x = std::trunc(row(r, g, b, kXyzFwd[0][0], kXyzFwd[0][1], kXyzFwd[0][2]));
        const float y = std::trunc(row(r, g, b, kXyzFwd[1][0], kXyzFwd[1][1], kXyzFwd[1][2]));
        const float z = std::trunc(row(r, g, b, kXyzFwd[2][0], kXyzFwd[2][1], kXyzFwd[2][2]));
        // Only Z is bounded before the offset comes off: a Z of 70000 is held at 65535 and leaves
        // as 32767.
        return {x - 32768.0f, y - 32768.0f, std::min(z, 65535.0f) - 32768.0f, 0};
    }
};

// 16 fraction bits, coefficients rounded down: Z alone can pass 255.
struct ToXyz8Q16 {
    using V = int32_t;
    // White (255, 255, 255) gives X 242 and Y 254, because the Y coefficients add up to 65534,
    // just short of 65536. Z would be 277 and is held at 255.
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t r = p.c0, g = p.c1, b = p.c2;
        return {(27030 * r + 23434 * g + 11824 * b) >> 16, (13937 * r + 46868 * g + 4729 * b) >> 16,
                std::min((1267 * r + 7811 * g + 62274 * b) >> 16, 255), 0};
    }
};

// 15 fraction bits, coefficients rounded to nearest, saturated.
struct ToXyz8Q15 {
    using V = int32_t;
    // The Y coefficients add up to exactly 32768, so white gives Y 255 here against 254 in the
    // 16-bit set. Z again reaches 277 before it is saturated. The two sets are therefore not
    // interchangeable.
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t r = p.c0, g = p.c1, b = p.c2;
        return {ownSat8((13515 * r + 11717 * g + 5912 * b) >> 15), ownSat8((6969 * r + 23434 * g + 2365 * b) >> 15),
                ownSat8((634 * r + 3906 * g + 31137 * b) >> 15), 0};
    }
};

// ---- inverse ------------------------------------------------------------------

struct FromXyz32f {
    using V = float;
    static float clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; } // NaN stays
    // All three channels are limited, unlike the forward form, since XYZ values can map to RGB
    // below 0 or above 1.
    Px<float> operator()(const Px<float>& p) const
    {
        const Px<float> o = ownXyzInv(p.c0, p.c1, p.c2);
        return {clamp01(o.c0), clamp01(o.c1), clamp01(o.c2), 0};
    }
};

// 0.5 plus the X, Y and Z terms, truncated; with kBias 32768 for 16s.
template <bool kSigned>
struct FromXyz16 {
    using V = float;
    // c points to one matrix row of three coefficients. The 0.5 turns the truncation that follows
    // into rounding to nearest for nonnegative sums.
    static float row(float x, float y, float z, const float* c)
    {
        return std::fma(z, c[2], std::fma(y, c[1], std::fma(x, c[0], 0.5f)));
    }
    Px<float> operator()(const Px<float>& p) const
    {
        // For 16u the bias is 0, so the same code serves both types and the additions and
        // subtractions change nothing.
        constexpr float kBias = kSigned ? 32768.0f : 0.0f;
        const float x = p.c0 + kBias, y = p.c1 + kBias, z = p.c2 + kBias;
        // The clamp runs on the unsigned scale, before the bias comes off, so signed results land
        // in -32768..32767.
        const float r = ownClamp16(std::trunc(row(x, y, z, kXyzInv[0])));
        const float g = ownClamp16(std::trunc(row(x, y, z, kXyzInv[1])));
        float b;
        if constexpr (kSigned) {
            b = ownClamp16(std::trunc(row(x, y, z, kXyzInv[2])));
        } else {
            // Blue's Z term in double precision.
            const double lo = double(std::fma(kXyzInv[2][0], x, -(0.204043f * y)));
            // The X and Y terms were summed in float and only then widened, while this part
            // carries the Z term and the rounding half in double. Using row() here instead could
            // move some results by one.
            const double hi = std::fma(1.057311, double(z), 0.5);
            const double s = std::trunc(lo + hi);
            // Clamps by hand in double and narrows to float last; whole numbers up to 65535 are
            // exact in float.
            b = s > 65535.0 ? 65535.0f : s > 0.0 ? float(s) : 0.0f;
        }
        return {r - kBias, g - kBias, b - kBias, 0};
    }
};

struct FromXyz8 {
    using V = int32_t;
    // Coefficients carry 16 fraction bits and some are negative, so both bounds are needed. XYZ
    // (242, 255, 255) gives 265, 254 and 231 after the shift, and the 265 is stored as 255.
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t x = p.c0, y = p.c1, z = p.c2;
        return {ownSat8((212368 * x - 100738 * y - 32671 * z) >> 16), ownSat8((-63521 * x + 122944 * y + 2723 * z) >> 16),
                ownSat8((3646 * x - 13372 * y + 69291 * z) >> 16), 0};
    }
};

#if defined(__AVX2__)
// 32-bit lanes holding, per pixel of a 3- or 4-byte block as ownLoad8u
// lays it out, its bytes c1 and c2 as two 16-bit halves (c2 < 0: zero).
constexpr Sel32 ownPairSel(int kCh, int c1, int c2)
{
    Sel32 s{};
    for (int k = 0; k < 32; ++k) {
        // lane is the 128-bit half, px the pixel inside it and at the byte inside the 32-bit
        // result.
        const int lane = k / 16, px = (k % 16) / 4, at = k % 4;
        // For 3-byte pixels the upper half is loaded from byte 8, while pixel 4 starts at byte 12,
        // hence the extra 4. Example: k = 18 with c2 = 1 gives 4 + 1 = 5, which is byte 13 of the
        // block, the second byte of pixel 4.
        const int first = kCh == 3 ? lane * 4 + 3 * px : 4 * px;
        const int c = at == 0 ? c1 : at == 2 ? c2 : -1;
        // An index with its top bit set makes the byte shuffle write zero, which widens each
        // sample to 16 bits.
        s.b[k] = int8_t(c < 0 ? 0x80 : first + c);
    }
    return s;
}

// ToXyz8Q15 on 8 pixels: R with G and B alone as 16-bit pairs, so each row
// is two pair products in 32-bit lanes; the sums are not negative, so only
// the upper bound saturates.
template <int kCh>
void ownToXyz8Q15Row(const uint8_t* src, uint8_t* dst, int64_t n)
{
    static constexpr Sel32 kRG = ownPairSel(kCh, 0, 1), kB = ownPairSel(kCh, 2, -1);
    // Puts a in the low and b in the high half of each 32-bit lane, matching the byte order of
    // ownPairSel. The pair product takes signed 16-bit factors, so coefficients must stay below
    // 32768; the largest here is 31137.
    auto k = [](int a, int b) { return _mm256_set1_epi32(int32_t(uint32_t(a) | (uint32_t(b) << 16))); };
    // Every turn reads and writes 8 pixels, so n has to be a multiple of 8.
    for (int64_t x = 0; x < n; x += 8) {
        const uint8_t* p = src + kCh * x;
        // Eight 3-byte pixels are 24 bytes. Two overlapping 16-byte loads at 0 and 8 cover exactly
        // those, where one 32-byte load would read 8 bytes past the block.
        const __m256i v = kCh == 3 ? _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)), 1)
                                   : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i rg = _mm256_shuffle_epi8(v, ownSel(kRG)), b = _mm256_shuffle_epi8(v, ownSel(kB));
        auto row = [&](int cr, int cg, int cb) {
            const __m256i t = _mm256_add_epi32(_mm256_madd_epi16(rg, k(cr, cg)), _mm256_madd_epi16(b, k(cb, 0)));
            return _mm256_min_epi32(_mm256_srai_epi32(t, 15), _mm256_set1_epi32(255));
        };
        ownStore8uLanes<kCh>(dst + kCh * x, row(13515, 11717, 5912), row(6969, 23434, 2365), row(634, 3906, 31137));
    }
}

// ToXyz32f on 8 pixels: max(z, 0) is z > 0 ? z : 0 (0 for a NaN) and
// min(z, 1) is z < 1 ? z : 1.
template <int kCh>
void ownToXyz32fRow(const float* src, float* dst, int64_t n)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    for (int64_t x = 0; x < n; x += 8) {
        const V3 o = ownXyzFwd8(ownLoad32f<kCh>(src + kCh * x));
        // The operand order matters: on a NaN these instructions return the second operand, so the
        // maximum yields 0. Swapped, it would let the NaN through.
        ownStore32f<kCh>(dst + kCh * x, {o.c0, o.c1, _mm256_min_ps(_mm256_max_ps(o.c2, zero), one)});
    }
}

// FromXyz32f on 8 pixels: a negated fused sum is a negated multiply-subtract;
// max(0, v) is 0 > v ? 0 : v and min(1, v) is 1 < v ? 1 : v, so a NaN stays.
template <int kCh>
void ownFromXyz32fRow(const float* src, float* dst, int64_t n)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    auto k = [](float v) { return _mm256_set1_ps(v); };
    // Here v is the second operand on purpose, the reverse of the forward kernel, so that a NaN
    // comes out unchanged as it does from clamp01.
    auto c01 = [&](__m256 v) { return _mm256_min_ps(one, _mm256_max_ps(zero, v)); };
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad32f<kCh>(src + kCh * x);
        // The negated coefficient inside the negated multiply-subtract gives X times its
        // coefficient minus the Y product. That product is rounded first, then X and Z are fused
        // in.
        const __m256 r = _mm256_fmadd_ps(k(kXyzInv[0][2]), p.c2, _mm256_fnmsub_ps(k(-kXyzInv[0][0]), p.c0, _mm256_mul_ps(k(1.53715f), p.c1)));
        // Green starts from the rounded X product instead, then fuses in Y and Z.
        const __m256 g = _mm256_fmadd_ps(k(kXyzInv[1][2]), p.c2, _mm256_fnmsub_ps(k(-kXyzInv[1][1]), p.c1, _mm256_mul_ps(k(0.969256f), p.c0)));
        const __m256 b = _mm256_fmadd_ps(k(kXyzInv[2][2]), p.c2, _mm256_fmadd_ps(k(kXyzInv[2][0]), p.c0, _mm256_mul_ps(k(kXyzInv[2][1]), p.c1)));
        ownStore32f<kCh>(dst + kCh * x, {c01(r), c01(g), c01(b)});
    }
}

// FromXyz8 on 8 pixels in 32-bit lanes (the sums fit: |coefficients| x 255
// stays below 2^26).
template <int kCh>
void ownFromXyz8Row(const uint8_t* src, uint8_t* dst, int64_t n)
{
    static constexpr Sel32 kSel[3] = {ownGather3(0), ownGather3(1), ownGather3(2)};
    const __m256i zero = _mm256_setzero_si256(), hi = _mm256_set1_epi32(255), m = _mm256_set1_epi32(0xff);
    // These coefficients reach 212368 and do not fit the 16-bit pair products of the forward
    // kernel, so full 32-bit multiplications are used.
    auto k = [](int32_t c) { return _mm256_set1_epi32(c); };
    for (int64_t x0 = 0; x0 < n; x0 += 8) {
        const uint8_t* p = src + kCh * x0;
        __m256i x, y, z;
        if constexpr (kCh == 3) {
            const __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)), 1);
            x = _mm256_shuffle_epi8(v, ownSel(kSel[0]));
            y = _mm256_shuffle_epi8(v, ownSel(kSel[1]));
            z = _mm256_shuffle_epi8(v, ownSel(kSel[2]));
        } else {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            // A 4-byte pixel read as a little-endian 32-bit lane has its first channel in the low
            // byte; shifting and masking isolate each channel and drop the fourth.
            x = _mm256_and_si256(v, m);
            y = _mm256_and_si256(_mm256_srli_epi32(v, 8), m);
            z = _mm256_and_si256(_mm256_srli_epi32(v, 16), m);
        }
        auto row = [&](int32_t cx, int32_t cy, int32_t cz) {
            const __m256i t = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(x, k(cx)), _mm256_mullo_epi32(y, k(cy))),
                                               _mm256_mullo_epi32(z, k(cz)));
            // Negative coefficients can make a sum negative, so the lower bound is needed as well,
            // unlike in ownToXyz8Q15Row.
            return _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(t, 16), zero), hi);
        };
        ownStore8uLanes<kCh, true>(dst + kCh * x0, row(212368, -100738, -32671), row(-63521, 122944, 2723), row(3646, -13372, 69291));
    }
}
#else
// Without AVX2 these empty bodies only keep the kernel names defined for the calls below; they
// write no pixels.
template <int kCh>
void ownToXyz8Q15Row(const uint8_t*, uint8_t*, int64_t) {}
template <int kCh>
void ownFromXyz8Row(const uint8_t*, uint8_t*, int64_t) {}
template <int kCh>
void ownToXyz32fRow(const float*, float*, int64_t) {}
template <int kCh>
void ownFromXyz32fRow(const float*, float*, int64_t) {}
#endif

// A float conversion: whole 8-pixel blocks through the row kernel, the rest
// of each row through the per-pixel form (the same operations).
template <int kCh, class RowKernel, class Form>
StatusCode ownccXyz32f(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roi, const RowKernel& rowKernel,
                       const Form& form)
{
    // The row kernel and the form must be a matching pair, or pixels at the end of a row would
    // differ from the rest. The lambda receives the remaining part as r and uses the original
    // steps.
    return ownccModelRows<float, kCh>(pSrc, srcStep, pDst, dstStep, roi, rowKernel, [&](const float* s, float* d, RoiSize r) {
        return ownccModel<float, kCh, Alpha::Keep>(s, srcStep, d, dstStep, r, form);
    });
}

// The 8u forward form by processor: with byte dot products every pixel takes
// the 16-bit set; without, whole groups of 8 (C3) or 4 (AC4) pixels take the
// 15-bit set (8-pixel blocks of them as vectors) and the rest of the row the
// 16-bit set. Destination alpha is left as it was on both.
template <int kCh>
StatusCode ownccRGBToXYZ_8u(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    // The test is made at run time, so the same image can differ slightly between processors:
    // white has Y 254 on this path and 255 in whole groups on the other.
    if (ownGetFeature(FeatureDotBytes))
        return ownccModel<uint8_t, kCh, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roi, ToXyz8Q16{});
    return ownccModelRows<uint8_t, kCh>(pSrc, srcStep, pDst, dstStep, roi, ownToXyz8Q15Row<kCh>, [&](const uint8_t* s, uint8_t* d, RoiSize r) {
        // With a width of 13, a C3 row takes 8 pixels in the 15-bit set and 5 in the 16-bit set;
        // an AC4 row takes 12 and 1. Since 8 is a multiple of both group sizes, removing vector
        // blocks first does not shift the groups.
        return ownccModel<uint8_t, kCh, Alpha::Keep>(s, srcStep, d, dstStep, r, kCh == 3 ? 8 : 4, ToXyz8Q15{}, ToXyz8Q16{});
    });
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToXYZ_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccRGBToXYZ_8u<3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLCOLOR_API StatusCode zyliRGBToXYZ_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccRGBToXYZ_8u<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLCOLOR_API StatusCode zyliRGBToXYZ_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ToXyz16u{});
}
ZYLCOLOR_API StatusCode zyliRGBToXYZ_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ToXyz16u{});
}
ZYLCOLOR_API StatusCode zyliRGBToXYZ_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<int16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ToXyz16s{});
}
ZYLCOLOR_API StatusCode zyliRGBToXYZ_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // This is the one forward call that passes Alpha::Zero; the other AC4 conversions to XYZ keep
    // the destination alpha.
    return ownccModel<int16_t, 4, Alpha::Zero>(pSrc, srcStep, pDst, dstStep, roiSize, ToXyz16s{});
}
ZYLCOLOR_API StatusCode zyliRGBToXYZ_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccXyz32f<3>(pSrc, srcStep, pDst, dstStep, roiSize, ownToXyz32fRow<3>, ToXyz32f{});
}
ZYLCOLOR_API StatusCode zyliRGBToXYZ_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccXyz32f<4>(pSrc, srcStep, pDst, dstStep, roiSize, ownToXyz32fRow<4>, ToXyz32f{});
}

ZYLCOLOR_API StatusCode zyliXYZToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel8<3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ownFromXyz8Row<3>, FromXyz8{});
}
ZYLCOLOR_API StatusCode zyliXYZToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The inverse integer AC4 calls pass Alpha::Zero, so an in-place style use does not preserve
    // the fourth channel as the 8u forward call does.
    return ownccModel8<4, Alpha::Zero>(pSrc, srcStep, pDst, dstStep, roiSize, ownFromXyz8Row<4>, FromXyz8{});
}
ZYLCOLOR_API StatusCode zyliXYZToRGB_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, FromXyz16<false>{});
}
ZYLCOLOR_API StatusCode zyliXYZToRGB_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 4, Alpha::Zero>(pSrc, srcStep, pDst, dstStep, roiSize, FromXyz16<false>{});
}
ZYLCOLOR_API StatusCode zyliXYZToRGB_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The true argument selects the 32768 bias and the all-float blue row; the 16u calls pass
    // false and get the double-precision one.
    return ownccModel<int16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, FromXyz16<true>{});
}
ZYLCOLOR_API StatusCode zyliXYZToRGB_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<int16_t, 4, Alpha::Zero>(pSrc, srcStep, pDst, dstStep, roiSize, FromXyz16<true>{});
}
ZYLCOLOR_API StatusCode zyliXYZToRGB_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccXyz32f<3>(pSrc, srcStep, pDst, dstStep, roiSize, ownFromXyz32fRow<3>, FromXyz32f{});
}
ZYLCOLOR_API StatusCode zyliXYZToRGB_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    // Alpha is kept here, because ownccXyz32f fixes that rule for both directions, in contrast to
    // the integer inverse calls.
    return ownccXyz32f<4>(pSrc, srcStep, pDst, dstStep, roiSize, ownFromXyz32fRow<4>, FromXyz32f{});
}

} // extern "C"
