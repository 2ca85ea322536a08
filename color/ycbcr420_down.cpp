// RGB and BGR to studio-range 4:2:0 (BT.601 and BT.709) and 4:1:1: the
// chroma of a 2x2 block (or a quad of one row) from the sums of its four R,
// G and B values. The leading blocks of a row pair take the member's block
// form, the last few (from the column boundary on) its exact form.
#include "zylcolor.h"

#include "color/c3_avx2.h"
#include "color/ycbcr_trunc.h"
#include "color/frame/pixel.h"
#include "color/frame/subsample.h"

namespace {

using namespace cc;

using P = Px<int32_t>;

struct Tri {
    int32_t r, g, b;
};

// How the products of a form are rounded before they are summed.
enum class Terms {
    Exact,      // one sum, one shift
    Floor,      // each product rounded down on its own
    Subtracted, // negative coefficients as subtracted products of their magnitudes, rounded down
    Rounded,    // each product of a magnitude rounded half up, negatives subtracted
};

// A term of one coefficient c and value v at `unit` (log2 of the divisor).
inline int32_t ownTerm(Terms t, int32_t c, int32_t v, int unit)
{
    switch (t) {
    case Terms::Floor:
        return (c * v) >> unit;
    case Terms::Subtracted:
        return c >= 0 ? (c * v) >> unit : -((-c * v) >> unit);
    case Terms::Rounded: {
        const int32_t half = 1 << (unit - 1);
        return c >= 0 ? (c * v + half) >> unit : -((-c * v + half) >> unit);
    }
    default:
        return c * v;
    }
}

// One output of a form: coefficients, term rounding, offset k and shift,
// and the 1..254 clamp of the HDTV forms.
struct Lin {
    Terms terms;
    Tri c;
    int unit; // terms only: the divisor 2^unit of each product
    int32_t k;
    int shift;
    bool clamp = false;
    int32_t operator()(int32_t r, int32_t g, int32_t b) const
    {
        const int32_t s = ownTerm(terms, c.r, r, unit) + ownTerm(terms, c.g, g, unit) + ownTerm(terms, c.b, b, unit);
        const int32_t v = (s + k) >> shift;
        return clamp ? std::clamp(v, 1, 254) : v;
    }
};

// Four lumas from their own pixels, chroma from the sums of the four.
struct SumForm {
    Lin y, cb, cr;
    Quad operator()(const P& a, const P& b, const P& c, const P& d) const
    {
        const int32_t sr = a.c0 + b.c0 + c.c0 + d.c0, sg = a.c1 + b.c1 + c.c1 + d.c1, sb = a.c2 + b.c2 + c.c2 + d.c2;
        return {y(a.c0, a.c1, a.c2), y(b.c0, b.c1, b.c2), y(c.c0, c.c1, c.c2), y(d.c0, d.c1, d.c2), cb(sr, sg, sb),
                cr(sr, sg, sb)};
    }
};

// BT.601.
constexpr Tri kCb601{-9699, -19071, 28770}, kCr601{28770, -24117, -4653};
const SumForm kExact601{{Terms::Exact, {16843, 33030, 6423}, 0, 1081344, 16},
                        {Terms::Exact, kCb601, 0, 33587200, 18},
                        {Terms::Exact, kCr601, 0, 33587200, 18}};
const SumForm kTrunc601{{Terms::Floor, {8422, 16515, 3212}, 8, 2112, 7},
                        {Terms::Floor, kCb601, 11, 16448, 7},
                        {Terms::Floor, kCr601, 11, 16448, 7}};
const SumForm kRounded601{{Terms::Rounded, {4211, 8258, 1606}, 8, 1026, 6},
                          {Terms::Rounded, {-2425, -4768, 7193}, 10, 8194, 6},
                          {Terms::Rounded, {7193, -6029, -1163}, 10, 8194, 6}};
const SumForm kPlain601{{Terms::Exact, {4211, 8258, 1606}, 0, 262144, 14},
                        {Terms::Exact, {-2425, -4768, 7193}, 0, 8388608, 16},
                        {Terms::Exact, {7193, -6029, -1163}, 0, 8388608, 16}};

// BT.709 studio range.
constexpr Tri kCbCsc{-6619, -22151, 28770}, kCrCsc{28770, -26149, -2621};
constexpr Lin kLumaCscTrunc{Terms::Floor, {5997, 20120, 2032}, 8, 2112, 7};
const SumForm kExactCsc{{Terms::Exact, {11993, 40239, 4063}, 0, 1081344, 16},
                        {Terms::Exact, kCbCsc, 0, 33587200, 18},
                        {Terms::Exact, kCrCsc, 0, 33587200, 18}};
const SumForm kTruncCsc{kLumaCscTrunc, {Terms::Floor, kCbCsc, 11, 16448, 7}, {Terms::Floor, kCrCsc, 11, 16448, 7}};
SumForm ownSubtractedCsc(int32_t k)
{
    return {kLumaCscTrunc, {Terms::Subtracted, kCbCsc, 11, k, 7}, {Terms::Subtracted, kCrCsc, 11, k, 7}};
}

// HDTV, every byte clamped to 1..254.
const SumForm kTruncHdtv{{Terms::Floor, {6980, 23429, 2359}, 8, 64, 7, true},
                         {Terms::Floor, {-3834, -12911, 16744}, 11, 8224, 6, true},
                         {Terms::Floor, {16744, -15204, -1540}, 11, 8224, 6, true}};
const SumForm kExactHdtv{{Terms::Exact, {13959, 46858, 4719}, 0, 32768, 16, true},
                         {Terms::Exact, {-7668, -25821, 33489}, 0, 33587200, 18, true},
                         {Terms::Exact, {33489, -30409, -3080}, 0, 33587200, 18, true}};

StatusCode ownOdd420(RoiSize roi)
{
    return ((roi.width | roi.height) & 1) ? StatusWarnOddSize : StatusOk;
}

// The planar members: pointers, planes, then at least one block (or, with
// sizeFirst, a size of at least 1 before the planes).
StatusCode ownCheck420P3(const void* pSrc, uint8_t* const* pDst, const int32_t* dstStep, RoiSize roi, bool sizeFirst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (sizeFirst && (roi.width < 1 || roi.height < 1))
        return StatusBadSize;
    if (!pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (!sizeFirst && (roi.width < 2 || roi.height < 2))
        return StatusBadSize;
    // The step array is read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    return StatusOk;
}

StatusCode ownCheck420P2(const void* pSrc, const void* pY, const void* pC, RoiSize roi, int32_t minSize)
{
    if (!pSrc || !pY || !pC)
        return StatusNullPointer;
    if (roi.width < minSize || roi.height < minSize)
        return StatusBadSize;
    return StatusOk;
}

// Planes in Y, Cb, Cr order, or Y, Cr, Cb (kSwap).
template <bool kSwap>
Out420Planes ownOut420(uint8_t* const pDst[3], const int32_t s[3])
{
    return kSwap ? Out420Planes{pDst[0], pDst[2], pDst[1], s[0], s[2], s[1]}
                 : Out420Planes{pDst[0], pDst[1], pDst[2], s[0], s[1], s[2]};
}

// Whether the block form runs in 16-bit lanes as it stands: no clamp, luma
// terms floored or rounded of non-negative coefficients, Cb and Cr alike in
// terms, unit, offset and shift, every shifted value inside its lane (bytes
// for luma, sums of four for chroma), and every sum with its offset inside
// 16 bits with a result in 0..255, as the byte stores of the scalar walk
// need, for any bytes (bounds with one unit of slack per rounded term).
bool ownFits16(const SumForm& f)
{
    const Lin& y = f.y;
    const Lin& b = f.cb;
    const Lin& r = f.cr;
    if (y.clamp || b.clamp || r.clamp || b.terms != r.terms || b.unit != r.unit || b.k != r.k || b.shift != r.shift)
        return false;
    if (y.terms != Terms::Floor && y.terms != Terms::Rounded)
        return false;
    if (b.terms == Terms::Exact || y.c.r < 0 || y.c.g < 0 || y.c.b < 0)
        return false;
    // Lane limits of the shifted values: unsigned for floored lumas and
    // subtracted chroma, signed for the rest.
    const int lumaPre = (y.terms == Terms::Rounded ? 15 : 16) - y.unit;
    const int chromaPre = (b.terms == Terms::Rounded ? 15 : 16) - b.unit;
    if (lumaPre < 0 || chromaPre < 0)
        return false;
    if ((int64_t(255) << lumaPre) > (y.terms == Terms::Floor ? 65535 : 32767))
        return false;
    if ((int64_t(1020) << chromaPre) > (b.terms == Terms::Subtracted ? 65535 : 32767))
        return false;
    auto inside = [](int64_t lo, int64_t hi, int shift) {
        return lo >= -32768 && hi <= 32767 && (lo >> shift) >= 0 && (hi >> shift) <= 255;
    };
    const int64_t lumaHi = ((int64_t(y.c.r) + y.c.g + y.c.b) * 255 >> y.unit) + 3 + y.k;
    if (!inside(y.k, lumaHi, y.shift))
        return false;
    for (const Tri& c : {b.c, r.c}) {
        if (std::max({std::abs(c.r), std::abs(c.g), std::abs(c.b)}) >= 32768)
            return false;
        const int64_t pos = int64_t(std::max(0, c.r)) + std::max(0, c.g) + std::max(0, c.b);
        const int64_t neg = int64_t(std::max(0, -c.r)) + std::max(0, -c.g) + std::max(0, -c.b);
        if (!inside(b.k - (neg * 1020 >> b.unit) - 3, b.k + (pos * 1020 >> b.unit) + 3, b.shift))
            return false;
    }
    return true;
}

#if defined(__AVX2__)
// The block form in 16-bit lanes, chroma from sums of four.
template <Terms16 kLuma, Terms16 kChroma, int kLumaUnit, int kChromaUnit, int kLumaShift, int kChromaShift, int kNegs,
          bool kMulShift = false>
Sums16<kLuma, kChroma, kLumaUnit, kChromaUnit, kLumaShift, kChromaShift, kNegs, kMulShift> ownSums16(const SumForm& f)
{
    return {{f.y.c.r, f.y.c.g, f.y.c.b}, f.y.k, {f.cb.c.r, f.cb.c.g, f.cb.c.b}, {f.cr.c.r, f.cr.c.g, f.cr.c.b}, f.cb.k};
}

// Bit k for a negative Cb coefficient k, bit 3 + k for Cr (R, G, B order).
int ownNegs(const SumForm& f)
{
    return (f.cb.c.r < 0) | (f.cb.c.g < 0) << 1 | (f.cb.c.b < 0) << 2 | (f.cr.c.r < 0) << 3 | (f.cr.c.g < 0) << 4 |
           (f.cr.c.b < 0) << 5;
}

// Calls fn with the 16-bit form of f, when ownFits16 holds and its terms,
// units, shifts and chroma signs are among those built here; false when not.
template <class Fn>
bool ownWithSums16(const SumForm& f, const Fn& fn)
{
    if (!ownFits16(f))
        return false;
    const Terms y = f.y.terms, c = f.cb.terms;
    const int yu = f.y.unit, cu = f.cb.unit, ys = f.y.shift, cs = f.cb.shift;
    // Cb below zero in R and G, Cr in G and B, as every studio-range matrix.
    constexpr int kStudio = 0b110011;
    if (y == Terms::Floor && c == Terms::Floor && yu == 8 && cu == 11 && ys == 7 && cs == 7)
        fn(ownSums16<Terms16::Floor, Terms16::Floor, 8, 11, 7, 7, -1, true>(f));
    else if (y == Terms::Floor && c == Terms::Subtracted && yu == 8 && cu == 11 && ys == 7 && cs == 7 &&
             ownNegs(f) == kStudio)
        fn(ownSums16<Terms16::Floor, Terms16::Subtracted, 8, 11, 7, 7, kStudio>(f));
    else if (y == Terms::Rounded && c == Terms::Rounded && yu == 8 && cu == 10 && ys == 6 && cs == 6 &&
             ownNegs(f) == kStudio && 2 * std::max({f.y.c.r, f.y.c.g, f.y.c.b}) <= 32767)
        fn(ownSums16<Terms16::Rounded, Terms16::Rounded, 8, 10, 6, 6, kStudio>(f));
    else
        return false;
    return true;
}

// The chroma rows of a row pair: Cb and Cr planes, or one plane of pairs;
// store<kGrouped>(i, uv) writes the chroma of blocks i..i + 15 from Sums16's
// chromaLanes, of sums in pixel order or (kGrouped) in the grouped order of
// ownSplitC4Grouped, where lane 0 holds blocks 0, 1, 4, 5, 8, 9, 12, 13 and
// lane 1 the others.
struct Chroma420Planes {
    uint8_t* u;
    uint8_t* v;
    template <bool kGrouped>
    void store(int64_t i, __m256i lanes) const
    {
        __m256i uv = _mm256_permute4x64_epi64(lanes, 0xD8);
        if constexpr (kGrouped)
            uv = _mm256_shuffle_epi8(uv, _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8,
                                                          9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(u + i), _mm256_castsi256_si128(uv));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(v + i), _mm256_extracti128_si256(uv, 1));
    }
};
inline Chroma420Planes ownChromaRow(const Out420Planes& d, int64_t j)
{
    return {ownRowPtr(d.pu, d.su, j), ownRowPtr(d.pv, d.sv, j)};
}
struct Chroma420Pairs {
    uint8_t* c;
    template <bool kGrouped>
    void store(int64_t i, __m256i lanes) const
    {
        // Each lane holds the Cb and Cr of 8 blocks: interleaved in place,
        // then (grouped) the block pairs, 32 bits each, put in order.
        const __m256i m = _mm256_setr_epi8(0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15, 0, 8, 1, 9, 2, 10, 3,
                                           11, 4, 12, 5, 13, 6, 14, 7, 15);
        const __m256i p = _mm256_shuffle_epi8(lanes, m);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(c + 2 * i), kGrouped ? ownUngroup32(p) : p);
    }
};
inline Chroma420Pairs ownChromaRow(const Out420Pairs<>& d, int64_t j)
{
    return {ownRowPtr(d.pc, d.sc, j)};
}

// Blocks [0, n) of every row pair, n a multiple of 16, through the 16-bit
// form f (taken by value, so the stores leave it in registers).
template <int kCh, int I0, class D, class F>
void ownccTo420Vec(const uint8_t* pSrc, int64_t srcStep, const D& d, int64_t pairs, int64_t n, const F f)
{
    // The block sums shifted left by the chroma pre-shift straight from the
    // byte pair products (2 * 255 << 5 and its double stay inside 16 bits).
    static_assert(F::kChromaPre <= 5);
    const __m256i pre = _mm256_set1_epi8(char(1 << F::kChromaPre));
    for (int64_t j = 0; j < pairs; ++j) {
        const uint8_t* s0 = ownRowPtr(pSrc, srcStep, 2 * j);
        const uint8_t* s1 = ownRowPtr(pSrc, srcStep, 2 * j + 1);
        uint8_t* y0 = ownRowPtr(d.py, d.sy, 2 * j);
        uint8_t* y1 = ownRowPtr(d.py, d.sy, 2 * j + 1);
        const auto c = ownChromaRow(d, j);
        for (int64_t i = 0; i < n; i += 16) {
            // Four-channel pixels split in the grouped order (no lane
            // inserts), the lumas put back in order once they are bytes.
            constexpr bool kGrouped = kCh == 4;
            __m256i ca[3], cb[3];
            if constexpr (kGrouped) {
                __m256i qa[4], qb[4];
                ownSplitC4Grouped(s0 + 8 * i, qa);
                ownSplitC4Grouped(s1 + 8 * i, qb);
                for (int k = 0; k < 3; ++k) {
                    ca[k] = qa[k == 1 ? 1 : k == 0 ? I0 : 2 - I0];
                    cb[k] = qb[k == 1 ? 1 : k == 0 ? I0 : 2 - I0];
                }
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(y0 + 2 * i), ownUngroup32(f.luma(ca)));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(y1 + 2 * i), ownUngroup32(f.luma(cb)));
            } else {
                ownRgb32<kCh, I0>(s0 + 2 * kCh * i, ca);
                ownRgb32<kCh, I0>(s1 + 2 * kCh * i, cb);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(y0 + 2 * i), f.luma(ca));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(y1 + 2 * i), f.luma(cb));
            }
            __m256i sum[3];
            for (int k = 0; k < 3; ++k)
                sum[k] = _mm256_add_epi16(_mm256_maddubs_epi16(ca[k], pre), _mm256_maddubs_epi16(cb[k], pre));
            c.template store<kGrouped>(i, f.template chromaLanes<true>(sum));
        }
    }
}
#endif

// The destinations from block i on.
inline Out420Planes ownFromBlock(const Out420Planes& d, int64_t i)
{
    return {d.py + 2 * i, d.pu + i, d.pv + i, d.sy, d.su, d.sv};
}
inline Out420Pairs<> ownFromBlock(const Out420Pairs<>& d, int64_t i)
{
    return {d.py + 2 * i, d.sy, d.pc + 2 * i, d.sc};
}

// Whole blocks of the region: the leading bulk blocks in groups of 16 in
// vector lanes where the source and the bulk form allow, the scalar walk
// from there on.
template <class S, class D>
void ownccTo420(const uint8_t* pSrc, int32_t srcStep, const D& d, RoiSize roi, int64_t boundary, const SumForm& bulk,
                const SumForm& tail)
{
#if defined(__AVX2__)
    if constexpr (Packed3Order<S>::kOrder >= 0) {
        const int64_t n = std::min<int64_t>(boundary / 2, roi.width / 2) / 16 * 16;
        constexpr int kCh = Packed3Order<S>::kChannels;
        if (n > 0 && ownWithSums16(bulk, [&](const auto& f) {
                ownccTo420Vec<kCh, Packed3Order<S>::kOrder>(pSrc, srcStep, d, roi.height / 2, n, f);
            })) {
            ownccConvertBlocks(S{pSrc + 2 * kCh * n, srcStep}, ownFromBlock(d, n), Roi64{roi.width - 2 * n, roi.height},
                               boundary / 2 - n, bulk, tail);
            return;
        }
    }
#endif
    ownccConvertBlocks(S{pSrc, srcStep}, d, ownRoi(roi), boundary / 2, bulk, tail);
}

template <class S, bool kSwap>
StatusCode ownccTo420P3(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3],
                        RoiSize roi, bool sizeFirst, int64_t boundary, const SumForm& bulk, const SumForm& tail)
{
    if (StatusCode s = ownCheck420P3(pSrc, pDst, dstStep, roi, sizeFirst))
        return s;
    ownccTo420<S>(pSrc, srcStep, ownOut420<kSwap>(pDst, dstStep), roi, boundary, bulk, tail);
    return ownOdd420(roi);
}

template <class S>
StatusCode ownccTo420P2(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr,
                        int32_t dstCbCrStep, RoiSize roi, int32_t minSize, int64_t boundary, const SumForm& bulk,
                        const SumForm& tail)
{
    if (StatusCode s = ownCheck420P2(pSrc, pDstY, pDstCbCr, roi, minSize))
        return s;
    ownccTo420<S>(pSrc, srcStep, Out420Pairs<>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi, boundary, bulk, tail);
    return ownOdd420(roi);
}

// 4:1:1: quads of one row, the leading ones (from pixel 0 below the
// boundary) in the block form.
template <class S>
StatusCode ownccTo411(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (!pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 4 || roi.height < 1)
        return StatusBadSize;
    if (!dstStep)
        return StatusNullPointer;
    const S src{pSrc, srcStep};
    const int64_t quads = roi.width / 4, bulk = (roi.width & ~15) / 4;
    for (int64_t y = 0; y < roi.height; ++y) {
        const auto s = src.row(y);
        uint8_t* ly = ownRowPtr(pDst[0], dstStep[0], y);
        uint8_t* lb = ownRowPtr(pDst[1], dstStep[1], y);
        uint8_t* lr = ownRowPtr(pDst[2], dstStep[2], y);
        for (int64_t k = 0; k < quads; ++k) {
            const int64_t x = 4 * k;
            const SumForm& f = k < bulk ? kTrunc601 : kExact601;
            const Quad q = f(s.template load<int32_t>(x), s.template load<int32_t>(x + 1), s.template load<int32_t>(x + 2),
                             s.template load<int32_t>(x + 3));
            ly[x] = uint8_t(q.y00);
            ly[x + 1] = uint8_t(q.y01);
            ly[x + 2] = uint8_t(q.y10);
            ly[x + 3] = uint8_t(q.y11);
            lb[k] = uint8_t(q.u);
            lr[k] = uint8_t(q.v);
        }
    }
    return (roi.width & 3) ? StatusWarnOddSize : StatusOk;
}

using Rgb = Packed<uint8_t, 3>;
using Rgbx = Packed<uint8_t, 4>;
using Bgr = Packed<uint8_t, 3, 2, 1, 0>;
using Bgra = Packed<uint8_t, 4, 2, 1, 0>;

int64_t ownB16(RoiSize r)
{
    return r.width & ~15;
}
int64_t ownB8(RoiSize r)
{
    return r.width & ~7;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo420P3<Bgr, false>(pSrc, srcStep, pDst, dstStep, roiSize, false, ownB16(roiSize), kTrunc601, kExact601);
}
ZYLCOLOR_API StatusCode zyliBGRToYCrCb420_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo420P3<Bgr, true>(pSrc, srcStep, pDst, dstStep, roiSize, false, ownB16(roiSize), kTrunc601, kExact601);
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo420P3<Bgra, false>(pSrc, srcStep, pDst, dstStep, roiSize, false, ownB16(roiSize), kTrunc601, kExact601);
}
ZYLCOLOR_API StatusCode zyliBGRToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo420P3<Bgra, true>(pSrc, srcStep, pDst, dstStep, roiSize, false, ownB16(roiSize), kTrunc601, kExact601);
}
ZYLCOLOR_API StatusCode zyliRGBToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo420P3<Rgb, false>(pSrc, srcStep, pDst, dstStep, roiSize, true, ownB16(roiSize), kTrunc601, kExact601);
}
ZYLCOLOR_API StatusCode zyliRGBToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo420P3<Rgbx, true>(pSrc, srcStep, pDst, dstStep, roiSize, false, ownB16(roiSize), kTrunc601, kExact601);
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize)
{
    return ownccTo420P2<Bgr>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize, 1, ownB16(roiSize), kRounded601, kExact601);
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_8u_AC4P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize)
{
    return ownccTo420P2<Bgra>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize, 1, ownB8(roiSize), kRounded601, kExact601);
}
ZYLCOLOR_API StatusCode zyliRGBToYCbCr420_8u_C4P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize)
{
    return ownccTo420P2<Rgbx>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize, 1, ownB8(roiSize), kRounded601, kExact601);
}
ZYLCOLOR_API StatusCode zyliRGBToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize)
{
    return ownccTo420P2<Rgb>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize, 1, 0, kPlain601, kPlain601);
}

ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo420P3<Bgr, false>(pSrc, srcStep, pDst, dstStep, roiSize, false, ownB16(roiSize), ownSubtractedCsc(16448), kExactCsc);
}
ZYLCOLOR_API StatusCode zyliBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo420P3<Bgr, true>(pSrc, srcStep, pDst, dstStep, roiSize, false, ownB16(roiSize), ownSubtractedCsc(16448), kExactCsc);
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize)
{
    return ownccTo420P2<Bgr>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize, 2, ownB16(roiSize), ownSubtractedCsc(16448), kExactCsc);
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo420P3<Bgra, false>(pSrc, srcStep, pDst, dstStep, roiSize, false, ownB8(roiSize), kTruncCsc, kExactCsc);
}
ZYLCOLOR_API StatusCode zyliBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo420P3<Bgra, true>(pSrc, srcStep, pDst, dstStep, roiSize, false, ownB8(roiSize), kTruncCsc, kExactCsc);
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize)
{
    return ownccTo420P2<Bgra>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize, 2, ownB8(roiSize), ownSubtractedCsc(16400), kExactCsc);
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo420P3<Bgra, false>(pSrc, srcStep, pDst, dstStep, roiSize, false, ownB8(roiSize), kTruncHdtv, kExactHdtv);
}

ZYLCOLOR_API StatusCode zyliBGRToYCbCr411_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo411<Bgr>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLCOLOR_API StatusCode zyliBGRToYCbCr411_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccTo411<Bgra>(pSrc, srcStep, pDst, dstStep, roiSize);
}

} // extern "C"
