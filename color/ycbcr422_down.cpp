// RGB and BGR to studio-range 4:2:2 YCbCr, interleaved and planar: the
// chroma of a pair from the sums of its R, G and B, the vector blocks in
// truncated terms and the rest of a row in exact sums.
#include "zylcolor.h"

#include "color/frame/pixel.h"
#include "color/frame/repack.h"
#include "color/frame/subsample.h"
#include "color/ycbcr_trunc.h"

namespace {

using namespace cc;

using P = Px<int32_t>;

// Chroma rows of the full 2^16 set.
struct Tri {
    int32_t r, g, b;
};
constexpr Tri kCb{-9699, -19071, 28770};
constexpr Tri kCr{28770, -24117, -4653};
constexpr Tri kHdtvCbV{-3834, -12911, 16744};
constexpr Tri kHdtvCrV{16744, -15204, -1540};

inline int32_t ownDot(const Tri& c, int32_t r, int32_t g, int32_t b)
{
    return c.r * r + c.g * g + c.b * b;
}

// Each product rounded down on its own at 1/1024 (the pair sums are the
// values shifted left by 6 in 16-bit lanes).
inline int32_t ownTermSum(const Tri& c, int32_t r, int32_t g, int32_t b)
{
    return ((c.r * r) >> 10) + ((c.g * g) >> 10) + ((c.b * b) >> 10);
}

inline int32_t ownLumaTrunc(const P& p)
{
    return (((8422 * p.c0) >> 8) + ((16515 * p.c1) >> 8) + ((3212 * p.c2) >> 8) + 2112) >> 7;
}

inline int32_t ownLumaExact(const P& p)
{
    return (16843 * p.c0 + 33030 * p.c1 + 6423 * p.c2 + 1081344) >> 16;
}

struct PairTrunc {
    Pair operator()(const P& a, const P& b) const
    {
        const int32_t r = a.c0 + b.c0, g = a.c1 + b.c1, bl = a.c2 + b.c2;
        return {ownLumaTrunc(a), ownLumaTrunc(b), (ownTermSum(kCb, r, g, bl) + 16448) >> 7,
                (ownTermSum(kCr, r, g, bl) + 16448) >> 7};
    }
};

// Exact sums; k2 the rounding of the pair chroma (1/8 or 1/2 at 2^17).
struct PairExact {
    int32_t k2;
    Pair operator()(const P& a, const P& b) const
    {
        const int32_t r = a.c0 + b.c0, g = a.c1 + b.c1, bl = a.c2 + b.c2;
        return {ownLumaExact(a), ownLumaExact(b), (ownDot(kCb, r, g, bl) + 16777216 + k2) >> 17,
                (ownDot(kCr, r, g, bl) + 16777216 + k2) >> 17};
    }
};

// The last pixel of an odd row alone: exact luma and its own chroma with
// rounding k1 (1/8 or 1/2 at 2^16), or luma only (k1 negative).
struct OddExact {
    int32_t k1;
    Pair operator()(const P& p) const
    {
        if (k1 < 0)
            return {ownLumaExact(p), 0, -1, -1};
        return {ownLumaExact(p), 0, (ownDot(kCb, p.c0, p.c1, p.c2) + 8388608 + k1) >> 16,
                (ownDot(kCr, p.c0, p.c1, p.c2) + 8388608 + k1) >> 16};
    }
};

inline int32_t ownClamp1to254(int32_t v)
{
    return std::clamp(v, 1, 254);
}

struct PairHdtv {
    static int32_t luma(const P& p)
    {
        return ownClamp1to254((((6980 * p.c0) >> 8) + ((23429 * p.c1) >> 8) + ((2359 * p.c2) >> 8) + 64) >> 7);
    }
    Pair operator()(const P& a, const P& b) const
    {
        const int32_t r = a.c0 + b.c0, g = a.c1 + b.c1, bl = a.c2 + b.c2;
        return {luma(a), luma(b), ownClamp1to254((ownTermSum(kHdtvCbV, r, g, bl) + 8224) >> 6),
                ownClamp1to254((ownTermSum(kHdtvCrV, r, g, bl) + 8224) >> 6)};
    }
};

struct OddHdtv {
    Pair operator()(const P& p) const
    {
        return {ownClamp1to254((13959 * p.c0 + 46858 * p.c1 + 4719 * p.c2 + 32768) >> 16), 0,
                ownClamp1to254((-7668 * p.c0 - 25821 * p.c1 + 33489 * p.c2 + 8421376) >> 16), 0};
    }
};

using OutYCbCr = Out422Packed<0, 1, 2, 3>;
using OutYCrCb = Out422Packed<0, 3, 2, 1>;
using OutCbYCr = Out422Packed<1, 0, 3, 2>;

// The block part of the planar-source and three-channel planar members:
// 32-pixel blocks, one of 16 when bit 4 of the width is set, then a masked
// one of 8 (bit 3) or else of 4 (bit 2).
int64_t ownBlockPart(int64_t w)
{
    return 32 * (w / 32) + (w & 16) + ((w & 8) ? 8 : (w & 4));
}

// The destinations from pixel x on, and as the repack layouts whose span
// stores the vector pairs use.
template <int a, int b, int c, int d>
Out422Packed<a, b, c, d> ownFrom(const Out422Packed<a, b, c, d>& o, int64_t x)
{
    return {o.p + 2 * x, o.step};
}
inline Out422Planes ownFrom(const Out422Planes& o, int64_t x)
{
    return {o.py + x, o.pu + x / 2, o.pv + x / 2, o.sy, o.su, o.sv};
}
template <int a, int b, int c, int d>
C2<a, b, c, d> ownLayout(const Out422Packed<a, b, c, d>& o)
{
    return {o.p, o.step};
}
inline P3<2, 1> ownLayout(const Out422Planes& o)
{
    return {o.py, o.pu, o.pv, o.sy, o.su, o.sv};
}

#if defined(__AVX2__)
// PairTrunc over pixels [0, v) of every row, v a multiple of 32: the lumas
// in the floored terms of the 4:2:0 blocks, the chroma from pair sums. The
// source is taken by value so the stores leave its pointers in registers.
template <class S, class D>
void ownccPairsVec(const S src, const D& dst, int64_t v, int64_t h)
{
    const TruncPairs16 f({8422, 16515, 3212}, 2112, {kCb.r, kCb.g, kCb.b}, {kCr.r, kCr.g, kCr.b}, 16448);
    const __m256i ones = _mm256_set1_epi8(1);
    const auto l = ownLayout(dst);
    using L = std::remove_const_t<decltype(l)>;
    for (int64_t y = 0; y < h; ++y) {
        for (int64_t x = 0; x < v; x += 32) {
            __m256i c[3];
            VecIn<S>::load(src, y, x, c);
            const __m256i sum[3] = {_mm256_maddubs_epi16(c[0], ones), _mm256_maddubs_epi16(c[1], ones),
                                    _mm256_maddubs_epi16(c[2], ones)};
            const __m256i uv = f.chromaPair(sum);
            const Span32 sp{f.luma(c), _mm256_castsi256_si128(uv), _mm256_extracti128_si256(uv, 1)};
            if constexpr (kIsC2<L>) {
                SpanIO<L>::store(l, x, y, sp);
            } else {
                SpanIO<L>::storeLuma(l, x, y, sp.y);
                SpanIO<L>::storeChroma(l, x, y, sp.cb, sp.cr);
            }
        }
    }
}
#endif

// Pairs [0, bulkEnd) by `bulk`, the rest by `tail` and `odd`; a PairTrunc
// bulk from interleaved RGB goes 32 pixels at a time through the vector
// pairs, the walk taking each row from there on.
template <class S, class D, class Bulk, class Tail, class Odd>
void ownccPairs(const S& src, const D& dst, Roi64 roi, int64_t bulkEnd, const Bulk& bulk, const Tail& tail,
                const Odd& odd)
{
#if defined(__AVX2__)
    if constexpr (VecIn<S>::kOk && std::is_same_v<Bulk, PairTrunc>) {
        const int64_t v = bulkEnd / 32 * 32;
        if (v > 0) {
            ownccPairsVec(src, dst, v, roi.height);
            ownccConvertPairs(ownFrom(src, v), ownFrom(dst, v), Roi64{roi.width - v, roi.height}, bulkEnd - v, bulk,
                              tail, odd);
            return;
        }
    }
#endif
    ownccConvertPairs(src, dst, roi, bulkEnd, bulk, tail, odd);
}

template <class S, class D, class Bulk, class Tail, class Odd>
StatusCode ownccToYCbCr422(const void* pSrc, const S& src, uint8_t* pDst, const D& dst, RoiSize roi, int32_t minWidth,
                           int64_t bulkEnd, const Bulk& bulk, const Tail& tail, const Odd& odd)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < minWidth || roi.height < 1)
        return StatusBadSize;
    ownccPairs(src, dst, ownRoi(roi), bulkEnd, bulk, tail, odd);
    return StatusOk;
}

template <class D>
StatusCode ownccPlanarToYCbCr422(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep,
                                 RoiSize roi, int32_t k1)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (!pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    const int64_t n = ownBlockPart(roi.width) & ~int64_t(1);
    ownccPairs(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep}, D{pDst, dstStep}, ownRoi(roi), n, PairTrunc{},
               PairExact{65536}, OddExact{k1});
    return StatusOk;
}

template <class S>
StatusCode ownccToYCbCr422_P3(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3],
                              RoiSize roi, int64_t bulkEnd)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (!pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 1)
        return StatusBadSize;
    // The step array is read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    ownccPairs(S{pSrc, srcStep}, Out422Planes{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]},
               ownRoi(roi), bulkEnd & ~int64_t(1), PairTrunc{}, PairExact{16384}, OddExact{-1});
    return StatusOk;
}

// ---- chroma filtered 1/4, 1/2, 1/4 over pixels 2k - 1, 2k, 2k + 1 --------

// v / 256 rounded half up (v is never negative).
inline int32_t ownR8(int32_t v)
{
    return (v + 128) >> 8;
}

// Half and quarter terms in 1/128 units from rounded products.
struct FilterTerms {
    int32_t hcb, qcb, hcr, qcr;
};
inline FilterTerms ownRoundedTerms(const uint8_t* p)
{
    const int32_t r = p[0], g = p[1], b = p[2];
    return {ownR8(7193 * b) - (ownR8(4768 * g) + ownR8(2425 * r)), ownR8(3596 * b) - (ownR8(2384 * g) + ownR8(1212 * r)),
            ownR8(7193 * r) - (ownR8(6029 * g) + ownR8(1163 * b)), ownR8(3596 * r) - (ownR8(3015 * g) + ownR8(582 * b))};
}

inline int32_t ownLumaRounded(const uint8_t* p)
{
    return (ownR8(4211 * p[0]) + ownR8(8258 * p[1]) + ownR8(1606 * p[2]) + 1056) >> 6;
}

inline int32_t ownLumaExactBytes(const uint8_t* p)
{
    return (16843 * p[0] + 33030 * p[1] + 6423 * p[2] + 1081344) >> 16;
}

// One row: the block part in rounded terms, the pairs after it in exact
// terms at 2^16 (the first of them taking the block's last quarter term
// scaled by 512), a last odd pixel alone.
void ownRGBToCbYCr422Row(const uint8_t* s, uint8_t* d, int64_t w)
{
    const int64_t pairs = w / 2, blocked = 16 * (w / 32) + ((w & 16) ? 8 : 0);
    FilterTerms prev{0, 0, 0, 0}; // quarter terms of pixel 2k - 1 (0 before the row)
    for (int64_t k = 0; k < std::min(blocked, pairs); ++k) {
        const uint8_t* p0 = s + 6 * k;
        const FilterTerms t0 = ownRoundedTerms(p0), t1 = ownRoundedTerms(p0 + 3);
        d[4 * k] = uint8_t((prev.qcb + t0.hcb + t1.qcb + 16448) >> 7);
        d[4 * k + 1] = uint8_t(ownLumaRounded(p0));
        d[4 * k + 2] = uint8_t((prev.qcr + t0.hcr + t1.qcr + 16448) >> 7);
        d[4 * k + 3] = uint8_t(ownLumaRounded(p0 + 3));
        prev = t1;
    }
    auto full = [](const Tri& c, const uint8_t* p) { return ownDot(c, p[0], p[1], p[2]); };
    for (int64_t k = std::min(blocked, pairs); k < pairs; ++k) {
        const uint8_t* p0 = s + 6 * k;
        int32_t lb = 0, lr = 0;
        if (k > 0 && k == blocked) {
            lb = 512 * prev.qcb;
            lr = 512 * prev.qcr;
        } else if (k > 0) {
            lb = full(kCb, p0 - 3) >> 2;
            lr = full(kCr, p0 - 3) >> 2;
        }
        d[4 * k] = uint8_t((lb + (full(kCb, p0) >> 1) + (full(kCb, p0 + 3) >> 2) + 8421375) >> 16);
        d[4 * k + 1] = uint8_t(ownLumaExactBytes(p0));
        d[4 * k + 2] = uint8_t((lr + (full(kCr, p0) >> 1) + (full(kCr, p0 + 3) >> 2) + 8421375) >> 16);
        d[4 * k + 3] = uint8_t(ownLumaExactBytes(p0 + 3));
    }
    if (w & 1) {
        const uint8_t* p = s + 3 * (w - 1);
        d[2 * w - 2] = uint8_t((full(kCb, p) + 8388608 + 32768) >> 16);
        d[2 * w - 1] = uint8_t(ownLumaExactBytes(p));
    }
}

// ---- the BT.709 transfer function as a byte table, built at compile time --

constexpr double ownLn(double x) // x > 0
{
    int k = 0;
    while (x >= 2.0) {
        x /= 2.0;
        ++k;
    }
    while (x < 1.0) {
        x *= 2.0;
        --k;
    }
    const double z = (x - 1.0) / (x + 1.0), z2 = z * z;
    double term = z, sum = 0.0;
    for (int n = 1; n < 80; n += 2) {
        sum += term / n;
        term *= z2;
    }
    return 2.0 * sum + k * 0.69314718055994530942;
}

constexpr double ownExp(double y)
{
    // Taylor series on y / 2^12, then squared back up.
    const double r = y / 4096.0;
    double term = 1.0, sum = 1.0;
    for (int n = 1; n < 20; ++n) {
        term *= r / n;
        sum += term;
    }
    for (int i = 0; i < 12; ++i)
        sum *= sum;
    return sum;
}

// Nearest integer, ties to even.
constexpr int ownRoundEven(double v)
{
    const double f = double(int64_t(v));
    const double d = v - f;
    int64_t i = int64_t(f);
    if (d > 0.5 || (d == 0.5 && (i & 1)))
        ++i;
    return int(i);
}

struct GammaTable {
    uint8_t t[256];
};

constexpr GammaTable ownGammaTable()
{
    GammaTable g{};
    for (int v = 0; v < 256; ++v) {
        const double x = v / 255.0;
        const double e = x < 0.018 ? 4.5 * x : 1.099 * ownExp(0.45 * ownLn(x)) - 0.099;
        g.t[v] = uint8_t(ownRoundEven(255.0 * e));
    }
    return g;
}

constexpr GammaTable kGamma = ownGammaTable();
static_assert(kGamma.t[1] == 4 && kGamma.t[3] == 14 && kGamma.t[16] == 55 && kGamma.t[64] == 125 &&
              kGamma.t[128] == 180 && kGamma.t[192] == 221 && kGamma.t[250] == 253 && kGamma.t[252] == 254 &&
              kGamma.t[254] == 255);

// The gamma-corrected row: every pair in the gamma form (2^15 weights), a
// last odd pixel in exact sums of its corrected values.
void ownRGBToCbYCr422GammaRow(const uint8_t* s, uint8_t* d, int64_t w)
{
    constexpr Tri hCb{-2426, -4769, 7193}, qCb{-1213, -2385, 3596}, hCr{7193, -6030, -1164}, qCr{3596, -3015, -582};
    auto at = [&](int64_t x, int c) { return int32_t(kGamma.t[s[3 * x + c]]); };
    auto dot = [&](const Tri& c, int64_t x) { return ownDot(c, at(x, 0), at(x, 1), at(x, 2)); };
    auto luma = [&](int64_t x) { return (8422 * at(x, 0) + 16515 * at(x, 1) + 3212 * at(x, 2) + 540672) >> 15; };
    const int64_t pairs = w / 2;
    for (int64_t k = 0; k < pairs; ++k) {
        const int64_t x = 2 * k;
        const int32_t mb = k ? dot(qCb, x - 1) : 0, mr = k ? dot(qCr, x - 1) : 0;
        d[4 * k] = uint8_t((mb + dot(hCb, x) + dot(qCb, x + 1) + 4210687) >> 15);
        d[4 * k + 1] = uint8_t(luma(x));
        d[4 * k + 2] = uint8_t((mr + dot(hCr, x) + dot(qCr, x + 1) + 4210687) >> 15);
        d[4 * k + 3] = uint8_t(luma(x + 1));
    }
    if (w & 1) {
        const int64_t x = w - 1;
        d[2 * w - 2] = uint8_t((ownDot(kCb, at(x, 0), at(x, 1), at(x, 2)) + 8388608 + 32768) >> 16);
        d[2 * w - 1] = uint8_t((16843 * at(x, 0) + 33030 * at(x, 1) + 6423 * at(x, 2) + 1081344) >> 16);
    }
}

using Rgb = Packed<uint8_t, 3>;
using Bgr = Packed<uint8_t, 3, 2, 1, 0>;
using Bgra = Packed<uint8_t, 4, 2, 1, 0>;

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccToYCbCr422(pSrc, Rgb{pSrc, srcStep}, pDst, OutYCbCr{pDst, dstStep}, roiSize, 1, roiSize.width & ~1,
                           PairTrunc{}, PairTrunc{}, OddExact{8192});
}
ZYLCOLOR_API StatusCode zyliRGBToYCrCb422_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccToYCbCr422(pSrc, Rgb{pSrc, srcStep}, pDst, OutYCrCb{pDst, dstStep}, roiSize, 1, roiSize.width & ~1,
                           PairTrunc{}, PairTrunc{}, OddExact{8192});
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccToYCbCr422(pSrc, Bgr{pSrc, srcStep}, pDst, OutYCbCr{pDst, dstStep}, roiSize, 2, roiSize.width & ~1,
                           PairTrunc{}, PairTrunc{}, OddExact{8192});
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr422_8u_AC4C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccToYCbCr422(pSrc, Bgra{pSrc, srcStep}, pDst, OutYCbCr{pDst, dstStep}, roiSize, 2, roiSize.width & ~1,
                           PairTrunc{}, PairTrunc{}, OddExact{32768});
}
ZYLCOLOR_API StatusCode zyliBGRToCbYCr422_8u_AC4C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccToYCbCr422(pSrc, Bgra{pSrc, srcStep}, pDst, OutCbYCr{pDst, dstStep}, roiSize, 1, roiSize.width & ~1,
                           PairTrunc{}, PairTrunc{}, OddExact{32768});
}
ZYLCOLOR_API StatusCode zyliRGBToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccPlanarToYCbCr422<OutYCbCr>(pSrc, srcStep, pDst, dstStep, roiSize, 32768);
}
ZYLCOLOR_API StatusCode zyliRGBToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccPlanarToYCbCr422<OutYCrCb>(pSrc, srcStep, pDst, dstStep, roiSize, 32768);
}
ZYLCOLOR_API StatusCode zyliBGRToCbYCr422_709HDTV_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccToYCbCr422(pSrc, Bgr{pSrc, srcStep}, pDst, OutCbYCr{pDst, dstStep}, roiSize, 1, roiSize.width & ~1,
                           PairHdtv{}, PairHdtv{}, OddHdtv{});
}
ZYLCOLOR_API StatusCode zyliBGRToCbYCr422_709HDTV_8u_AC4C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // Asked before the checks; either answer writes the same bytes.
    (void)ownGetFeature(FeatureDotBytes);
    return ownccToYCbCr422(pSrc, Bgra{pSrc, srcStep}, pDst, OutCbYCr{pDst, dstStep}, roiSize, 1, roiSize.width & ~1,
                           PairHdtv{}, PairHdtv{}, OddHdtv{});
}

ZYLCOLOR_API StatusCode zyliRGBToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccToYCbCr422_P3<Rgb>(pSrc, srcStep, pDst, dstStep, roiSize, ownBlockPart(roiSize.width));
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccToYCbCr422_P3<Bgr>(pSrc, srcStep, pDst, dstStep, roiSize, ownBlockPart(roiSize.width));
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr422_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccToYCbCr422_P3<Bgra>(pSrc, srcStep, pDst, dstStep, roiSize, 16 * (int64_t(roiSize.width) / 16));
}

ZYLCOLOR_API StatusCode zyliRGBToCbYCr422_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    for (int64_t y = 0; y < roiSize.height; ++y)
        ownRGBToCbYCr422Row(ownRowPtr(pSrc, srcStep, y), ownRowPtr(pDst, dstStep, y), roiSize.width);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliRGBToCbYCr422Gamma_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    for (int64_t y = 0; y < roiSize.height; ++y)
        ownRGBToCbYCr422GammaRow(ownRowPtr(pSrc, srcStep, y), ownRowPtr(pDst, dstStep, y), roiSize.width);
    return StatusOk;
}

} // extern "C"
