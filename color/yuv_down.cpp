// RGB to YUV 4:2:2 and 4:2:0: the chroma of a pair or a 2x2 block is the
// chroma of its average, computed from the sums of its values.
#include "zylcolor.h"

#include "color/frame/pixel.h"
#include "color/frame/subsample.h"

namespace {

using namespace cc;

using P = Px<int32_t>;

// Rounding multiply-high: (a * c + 2^14) >> 15.
inline int32_t ownRhi(int32_t a, int32_t c)
{
    // The added half makes the shift round to nearest. The products stay in 32 bits: the largest
    // one for luma is 32640 * 9617 = 313898880.
    return (a * c + 16384) >> 15;
}

inline int32_t ownLuma(const P& p)
{
    // The weights sum to 65536, so equal channels give their value times 65536 exactly and the
    // colour differences vanish.
    return 19595 * p.c0 + 38470 * p.c1 + 7471 * p.c2;
}

// ---- 4:2:2 pair forms -----------------------------------------------------------

// 32 bits; rounded (kY = k = 32768) or truncated (kY = 0, k = 65535).
struct PairExact {
    // With k = 65535, db equals the blue sum minus ((s0 + s1) >> 16), that is, minus the truncated
    // luma sum; k = 32768 rounds the difference to nearest.
    int32_t kY, k;
    Pair operator()(const P& a, const P& b) const
    {
        const int32_t s0 = ownLuma(a), s1 = ownLuma(b);
        const int32_t db = (65536 * (a.c2 + b.c2) - s0 - s1 + k) >> 16;
        const int32_t dr = (65536 * (a.c0 + b.c0) - s0 - s1 + k) >> 16;
        // db and dr are sums over two pixels, so the shift is 17 rather than 16 and averages them.
        // U keeps within 16..239; V does not, as two pure red pixels give dr = 358 and 156 + 128 =
        // 284.
        return {(s0 + kY) >> 16, (s1 + kY) >> 16, ((db * 32244) >> 17) + 128, ownSat8(((dr * 57475) >> 17) + 128)};
    }
};
constexpr PairExact kPair1r{32768, 32768};
constexpr PairExact kPair1t{0, 65535};

// 16-bit lanes on twice the luma, with rounding step e.
struct PairHalfLuma {
    int32_t e;
    // White gives (7403415 >> 14) + (952680 >> 14) = 451 + 58 = 509. With e = 1 its luma is (509 +
    // 1) >> 1 = 255, with e = 0 it is 254.
    static int32_t twice(const P& p) { return ((9798 * p.c0 + 19235 * p.c1) >> 14) + ((3736 * p.c2) >> 14); }
    Pair operator()(const P& a, const P& b) const
    {
        // t is the sum of the two lumas, being half of two doubled ones, and so matches the
        // undoubled blue and red sums below. The 2 * e gives it the same rounding as the stored
        // lumas.
        const int32_t a0 = twice(a), a1 = twice(b), t = (a0 + a1 + 2 * e) >> 1;
        return {(a0 + e) >> 1, (a1 + e) >> 1, ownSat8(ownHiS(a.c2 + b.c2 - t, 16121) + 128),
                ownSat8(ownHiS(a.c0 + b.c0 - t, 28737) + 128)};
    }
};
constexpr PairHalfLuma kPair2a{1};
constexpr PairHalfLuma kPair2b{0};

// Luma times 64 from rounding multiplies.
inline int32_t ownLuma64(const P& p)
{
    // Weights at 2^14, 128 on the input and 2^15 dropped leave a scale of 64. White gives 4880 +
    // 9579 + 1861 = 16320 = 64 * 255, so luma 255 survives the cut to 8 bits.
    return ownRhi(128 * p.c0, 4899) + ownRhi(128 * p.c1, 9617) + ownRhi(128 * p.c2, 1868);
}

struct PairRounding {
    Pair operator()(const P& a, const P& b) const
    {
        const int32_t y0 = ownLuma64(a), y1 = ownLuma64(b);
        // The factor 64 on the channel sums matches the scale of y0 and y1, and 64 * 510 = 32640
        // still fits a signed 16-bit lane. Chroma weights at 2^14 under a 2^15 shift supply the
        // halving for two pixels.
        return {y0 >> 6, y1 >> 6, ownSat8((ownRhi(64 * (a.c2 + b.c2) - y0 - y1, 8061) >> 6) + 128),
                ownSat8((ownRhi(64 * (a.c0 + b.c0) - y0 - y1, 14369) >> 6) + 128)};
    }
};

// Bytes widened to (257 * v) >> 6.
struct PairWidened {
    // Nearly four times v, but 255 reaches 65535 >> 6 = 1023 instead of 1020, which offsets part
    // of the loss when twice cuts its three products.
    static int32_t wide(int32_t v) { return (257 * v) >> 6; }
    static int32_t twice(const P& p)
    {
        return ownHiS(wide(p.c0), 9798) + ownHiS(wide(p.c1), 19235) + ownHiS(wide(p.c2), 3736);
    }
    Pair operator()(const P& a, const P& b) const
    {
        // s is twice the sum of both lumas. Halving the widened channel sum brings it to the same
        // scale, and the final shift by 1 turns the two-pixel sum into an average.
        const int32_t a0 = twice(a), a1 = twice(b), s = a0 + a1;
        return {a0 >> 1, a1 >> 1, ownSat8((ownHiS(((wide(a.c2) + wide(b.c2)) >> 1) - s, 16121) >> 1) + 128),
                ownSat8((ownHiS(((wide(a.c0) + wide(b.c0)) >> 1) - s, 28737) >> 1) + 128)};
    }
};

// The last pixel of an odd row, chroma from itself: at 2^16 (no V is
// stored for it in packed rows), or at 2^15 rounded (kU, kV) or truncated.
struct OddExact {
    Pair operator()(const P& p) const
    {
        const int32_t s = ownLuma(p);
        return {(s + 32768) >> 16, 0, ((((65536 * p.c2 - s + 32768) >> 16) * 32244) >> 16) + 128, 0};
    }
};
struct OddQ15 {
    int32_t kU, kV;
    Pair operator()(const P& p) const
    {
        const int32_t a = 9798 * p.c0 + 19235 * p.c1 + 3736 * p.c2;
        // The weights sum to 32769, so a grey v above 0 leaves a difference of -v before the
        // shift. With kOdd5r the rounding terms bring it to 0 and U = V = 128; with kOdd5t the
        // shift floors it to -1 and both come out as 127.
        return {a >> 15, 0, ((((32768 * p.c2 - a + kU) >> 15) * 16121) >> 15) + 128,
                ownSat8(((((32768 * p.c0 - a + kV) >> 15) * 28737) >> 15) + 128)};
    }
};
constexpr OddQ15 kOdd5r{16383, 32767};
constexpr OddQ15 kOdd5t{0, 0};

// ---- 4:2:0 block forms ----------------------------------------------------------

struct BlockExact {
    Quad operator()(const P& a, const P& b, const P& c, const P& d) const
    {
        const int32_t sa = ownLuma(a), sb = ownLuma(b), sc = ownLuma(c), sd = ownLuma(d), s = sa + sb + sc + sd;
        // 131071 is 65535 + 65536: the first part makes the subtracted luma sum a truncated one,
        // the second adds 1 to the four-pixel difference. For grey, db = 1 and (1 * 32244) >> 18
        // is 0, so U stays 128.
        const int32_t db = (65536 * (a.c2 + b.c2 + c.c2 + d.c2) - s + 131071) >> 16;
        const int32_t dr = (65536 * (a.c0 + b.c0 + c.c0 + d.c0) - s + 131071) >> 16;
        return {sa >> 16, sb >> 16, sc >> 16, sd >> 16, ((db * 32244) >> 18) + 128, ownSat8(((dr * 57475) >> 18) + 128)};
    }
};

struct BlockRounding {
    Quad operator()(const P& a, const P& b, const P& c, const P& d) const
    {
        const int32_t ya = ownLuma64(a), yb = ownLuma64(b), yc = ownLuma64(c), yd = ownLuma64(d);
        // Four white pixels give the largest sum, 4 * 16320 = 65280, which fits an unsigned 16-bit
        // lane but not a signed one; the shift brings it to 32640. That is the scale of the
        // channel sums below, where 32 * 1020 is 32640 too.
        const int32_t t = int32_t(uint16_t(ya + yb + yc + yd)) >> 1;
        return {ya >> 6, yb >> 6, yc >> 6, yd >> 6,
                ownSat8((ownRhi(32 * (a.c2 + b.c2 + c.c2 + d.c2) - t, 8061) >> 6) + 128),
                ownSat8((ownRhi(32 * (a.c0 + b.c0 + c.c0 + d.c0) - t, 14369) >> 6) + 128)};
    }
};

// Q14 weights summing to 16384, luma rounding y0 (2 or 0).
struct BlockQ14 {
    // With 2 the luma rises just when the 14 dropped bits hold 16382 or 16383; the chroma comes
    // from the unrounded sum with either value.
    int32_t y0;
    static int32_t q(const P& p) { return 4899 * p.c0 + 9617 * p.c1 + 1868 * p.c2; }
    Quad operator()(const P& a, const P& b, const P& c, const P& d) const
    {
        const int32_t qa = q(a), qb = q(b), qc = q(c), qd = q(d), s = qa + qb + qc + qd;
        const int32_t db = (16384 * (a.c2 + b.c2 + c.c2 + d.c2) - s) >> 14;
        const int32_t dr = (16384 * (a.c0 + b.c0 + c.c0 + d.c0) - s) >> 14;
        // The chroma shift of 16 is 14 for the weight and 2 for the average of four pixels.
        return {(qa + y0) >> 14, (qb + y0) >> 14, (qc + y0) >> 14, (qd + y0) >> 14, ((db * 8061) >> 16) + 128,
                ownSat8(((dr * 14369) >> 16) + 128)};
    }
};
constexpr BlockQ14 kBlock3a{2};
constexpr BlockQ14 kBlock3b{0};

struct BlockHalfLuma {
    static int32_t twice(const P& p)
    {
        return ownHiS(4 * p.c0, 9798) + ownHiS(4 * p.c1, 19235) + ownHiS(4 * p.c2, 3736);
    }
    Quad operator()(const P& a, const P& b, const P& c, const P& d) const
    {
        // A quarter of four doubled lumas is twice the average luma, the same scale as half the
        // channel sum below, so the product needs no further shift.
        const int32_t ta = twice(a), tb = twice(b), tc = twice(c), td = twice(d), s = (ta + tb + tc + td) >> 2;
        return {ta >> 1, tb >> 1, tc >> 1, td >> 1, ownSat8(ownHiS(((a.c2 + b.c2 + c.c2 + d.c2) >> 1) - s, 16121) + 128),
                ownSat8(ownHiS(((a.c0 + b.c0 + c.c0 + d.c0) >> 1) - s, 28737) + 128)};
    }
};

// ---- checks and walks -----------------------------------------------------------

// Pointers, size, then the planes of the source (when planar) and of the
// destination; a null step array is refused last rather than read.
StatusCode ownCheckDown(const void* pSrc, const uint8_t* const* srcPlanes, uint8_t* const* pDst, RoiSize roi,
                        const int32_t* dstSteps, bool stepsNeeded)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // srcPlanes is null for packed sources, which skips this test; planar callers pass the same
    // table as both pSrc and srcPlanes.
    if (srcPlanes && (!srcPlanes[0] || !srcPlanes[1] || !srcPlanes[2]))
        return StatusNullPointer;
    if (!pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (stepsNeeded && !dstSteps)
        return StatusNullPointer;
    return StatusOk;
}

bool ownAligned16(uint32_t bits)
{
    // Callers OR addresses and steps together, so a low bit set in one of them survives; four zero
    // bits prove that every one is a multiple of 16.
    return (bits & 15) == 0;
}

uint32_t ownLow(const void* p)
{
    return uint32_t(reinterpret_cast<uintptr_t>(p));
}

// Interleaved RGB to planar 4:2:2, choosing the aligned row kernel by the
// pointers and steps.
void ownRGBToYUV422_C3P3R(const uint8_t* pSrc, int64_t srcStep, uint8_t* const pDst[3], const int64_t s[3], Roi64 roi)
{
    const Out422Planes dst{pDst[0], pDst[1], pDst[2], s[0], s[1], s[2]};
    const Packed<uint8_t, 3> src{pSrc, srcStep};
    const uint32_t bits = ownLow(pSrc) | ownLow(pDst[0]) | ownLow(pDst[1]) | ownLow(pDst[2]) | uint32_t(srcStep) |
                          uint32_t(s[0]) | uint32_t(s[1]) | uint32_t(s[2]);
    const int64_t m = roi.width - roi.width % 16;
    // The forms depend on alignment, so the same pixels can convert differently from another
    // buffer: white has luma 255 in PairRounding and 254 in kPair2b.
    if (ownAligned16(bits))
        ownccConvertPairs(src, dst, roi, m, PairRounding{}, kPair2b, kOdd5r);
    else
        ownccConvertPairs(src, dst, roi, m, kPair2b, kPair1t, kOdd5r);
}

void ownRGBToYUV422_P3R(const uint8_t* const pSrc[3], int64_t srcStep, uint8_t* const pDst[3], const int64_t s[3],
                        Roi64 roi)
{
    ownccConvertPairs(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep},
                      Out422Planes{pDst[0], pDst[1], pDst[2], s[0], s[1], s[2]}, roi, roi.width - roi.width % 16,
                      PairWidened{}, kPair1t, kOdd5t);
}

// Tightly packed images of an even width and at least 256 pixels (the
// count compared as a 32-bit product) are converted as one long row.
bool ownOneRow(RoiSize roi)
{
    // An odd width must go row by row, because a chroma pair would otherwise straddle two rows. 16
    // x 16 qualifies; 65536 x 65536 wraps to 0 and goes by rows.
    return !(roi.width & 1) && uint32_t(roi.width) * uint32_t(roi.height) >= 256u;
}

StatusCode ownOddStatus(RoiSize roi)
{
    // Callers use this after the conversion has run, so the warning accompanies finished work and
    // is not a refusal. One odd side is enough to set the low bit.
    return ((roi.width | roi.height) & 1) ? StatusWarnOddSize : StatusOk;
}

void ownRGBToYUV420_C3P3R(const uint8_t* pSrc, int64_t srcStep, uint8_t* const pDst[3], const int64_t s[3], Roi64 roi)
{
    const uint32_t bits = ownLow(pSrc) | ownLow(pDst[0]) | ownLow(pDst[1]) | ownLow(pDst[2]) | uint32_t(srcStep) |
                          uint32_t(s[0]) | uint32_t(s[1]) | uint32_t(s[2]);
    const Out420Planes dst{pDst[0], pDst[1], pDst[2], s[0], s[1], s[2]};
    const Packed<uint8_t, 3> src{pSrc, srcStep};
    // These count blocks, not pixels: a width of 50 has 25 blocks, of which 24 are bulk.
    const int64_t b = roi.width / 2, bulk = b - b % 4;
    if (ownAligned16(bits))
        ownccConvertBlocks(src, dst, roi, bulk, BlockRounding{}, kBlock3b);
    else
        ownccConvertBlocks(src, dst, roi, bulk, BlockRounding{}, kBlock3a);
}

void ownRGBToYUV420_P3R(const uint8_t* const pSrc[3], int64_t srcStep, uint8_t* const pDst[3], const int64_t s[3],
                        Roi64 roi)
{
    // Both arguments are the same form, so where the bulk ends cannot change the values.
    ownccConvertBlocks(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep},
                       Out420Planes{pDst[0], pDst[1], pDst[2], s[0], s[1], s[2]}, roi, 0, BlockExact{}, BlockExact{});
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToYUV422_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    ownccConvertPairs(Packed<uint8_t, 3>{pSrc, srcStep}, Out422Yuv{pDst, dstStep}, ownRoi(roiSize),
                      roiSize.width - roiSize.width % 16, kPair2a, kPair1r, OddExact{});
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliRGBToYUV422_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    if (StatusCode s = ownCheckDown(pSrc, nullptr, pDst, roiSize, dstStep, true))
        return s;
    const int64_t steps[3] = {dstStep[0], dstStep[1], dstStep[2]};
    ownRGBToYUV422_C3P3R(pSrc, srcStep, pDst, steps, ownRoi(roiSize));
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliRGBToYUV422_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], RoiSize roiSize)
{
    if (StatusCode s = ownCheckDown(pSrc, nullptr, pDst, roiSize, nullptr, false))
        return s;
    // c rounds up, so a lone last pixel gets its own chroma sample: width 5 gives 3.
    const int64_t w = roiSize.width, c = (w >> 1) + (w & 1);
    if (ownOneRow(roiSize)) {
        // w is 64-bit, so this product does not wrap as the one in ownOneRow can. n is even
        // because w is, which makes n / 2 exact.
        const int64_t n = w * roiSize.height;
        ownccConvertPairs(Packed<uint8_t, 3>{pSrc, 3 * n}, Out422Planes{pDst[0], pDst[1], pDst[2], n, n / 2, n / 2},
                          Roi64{n, 1}, n - n % 16, kPair2b, kPair1t, kOdd5r);
    } else {
        const int64_t steps[3] = {w, c, c};
        ownRGBToYUV422_C3P3R(pSrc, 3 * w, pDst, steps, ownRoi(roiSize));
    }
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliRGBToYUV422_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    if (StatusCode s = ownCheckDown(pSrc, pSrc, pDst, roiSize, dstStep, true))
        return s;
    const int64_t steps[3] = {dstStep[0], dstStep[1], dstStep[2]};
    ownRGBToYUV422_P3R(pSrc, srcStep, pDst, steps, ownRoi(roiSize));
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliRGBToYUV422_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize)
{
    if (StatusCode s = ownCheckDown(pSrc, pSrc, pDst, roiSize, nullptr, false))
        return s;
    const int64_t w = roiSize.width, c = (w >> 1) + (w & 1);
    if (ownOneRow(roiSize)) {
        const int64_t n = w * roiSize.height;
        const int64_t steps[3] = {n, n / 2, n / 2};
        // As one row, the multiple of 16 is taken over the whole image: 20 x 20 is 400 pixels
        // without remainder, while row by row the last 4 pixels of each row would fall outside it.
        ownRGBToYUV422_P3R(pSrc, n, pDst, steps, Roi64{n, 1});
    } else {
        const int64_t steps[3] = {w, c, c};
        ownRGBToYUV422_P3R(pSrc, w, pDst, steps, ownRoi(roiSize));
    }
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliRGBToYUV420_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], RoiSize roiSize)
{
    if (StatusCode s = ownCheckDown(pSrc, nullptr, pDst, roiSize, nullptr, false))
        return s;
    const int64_t w = roiSize.width;
    // The chroma step rounds down here, unlike in 4:2:2: width 5 gives 2.
    const int64_t steps[3] = {w, w >> 1, w >> 1};
    ownRGBToYUV420_C3P3R(pSrc, 3 * w, pDst, steps, ownRoi(roiSize));
    return ownOddStatus(roiSize);
}
ZYLCOLOR_API StatusCode zyliRGBToYUV420_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    if (StatusCode s = ownCheckDown(pSrc, nullptr, pDst, roiSize, dstStep, true))
        return s;
    const int64_t steps[3] = {dstStep[0], dstStep[1], dstStep[2]};
    ownRGBToYUV420_C3P3R(pSrc, srcStep, pDst, steps, ownRoi(roiSize));
    return ownOddStatus(roiSize);
}
ZYLCOLOR_API StatusCode zyliRGBToYUV420_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize)
{
    if (StatusCode s = ownCheckDown(pSrc, pSrc, pDst, roiSize, nullptr, false))
        return s;
    const int64_t w = roiSize.width;
    const int64_t steps[3] = {w, w >> 1, w >> 1};
    ownRGBToYUV420_P3R(pSrc, w, pDst, steps, ownRoi(roiSize));
    return ownOddStatus(roiSize);
}
ZYLCOLOR_API StatusCode zyliRGBToYUV420_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    if (StatusCode s = ownCheckDown(pSrc, pSrc, pDst, roiSize, dstStep, true))
        return s;
    const int64_t steps[3] = {dstStep[0], dstStep[1], dstStep[2]};
    ownRGBToYUV420_P3R(pSrc, srcStep, pDst, steps, ownRoi(roiSize));
    return ownOddStatus(roiSize);
}
ZYLCOLOR_API StatusCode zyliBGRToYUV420_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    if (StatusCode s = ownCheckDown(pSrc, nullptr, pDst, roiSize, dstStep, true))
        return s;
    // Four blocks a step in 16-bit lanes while 16 pixels remain.
    const int64_t bulk = 8 * (int64_t(roiSize.width) / 16);
    // The order 2, 1, 0 presents red first, as the forms expect. A width of 30 has 15 blocks: bulk
    // is 8, leaving 7 for BlockExact.
    ownccConvertBlocks(Packed<uint8_t, 4, 2, 1, 0>{pSrc, srcStep},
                       Out420Planes{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, ownRoi(roiSize),
                       bulk, BlockHalfLuma{}, BlockExact{});
    return ownOddStatus(roiSize);
}

} // extern "C"
