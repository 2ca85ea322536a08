// Gamma correction by the transfer curve of BT.709: integer images through
// constant tables, float images in a caller's value range with the power
// segment from the vector power kernel, a block of 384 values at a time.
#include "zylcolor.h"

#include "color/model/gamma_tables.h"
#include "image/frame/roi.h"
#include "vmath/pow/pow.h"

#include <cmath>
#include <cstring>

namespace {

using namespace cc;

// Applies a gamma curve or its inverse to the three colour channels of integer and float images.
// The exported functions fix direction, layout and precision as template arguments and call a
// shared driver, which checks the arguments and walks the rows. Integer samples index a constant
// table. Float samples are shifted by vMin, turned into a power argument, raised a block at a time
// and scaled back, with the constants in GammaRange formed once per call. In-place functions pass
// one pointer as source and destination, so the row loops read a sample before they overwrite it.
constexpr auto kFwd8 = ownccGammaTable<uint8_t, 255, true>();
// A round trip through both tables loses values near white, where the forward curve is flat: 254
// (254.505 before rounding) and 255 both become 255. In the dark part 1 becomes 4 (4.5, tie to
// even), and 4 returns as 0.89, stored as 1.
constexpr auto kInv8 = ownccGammaTable<uint8_t, 255, false>();

// The colour library's own record of the single-precision constant-exponent
// power; slot 0 is the middle-accuracy kernel.
constexpr VmFunctionRecord<VmKernelPowx<float>> ownccVmRecordPowx_32f{
    {ownVmPowx_32f_A21, ownVmPowx_32f_A21, ownVmPowx_32f_A11}, {4.589f, 4.589f, 1.542f}};

// The row functions pass one buffer as src and dst, so a kernel used here has to work in place.
// Samples on the linear segment are raised along with the rest and their power is dropped
// afterwards, which keeps the block contiguous.
StatusCode ownccPowx_32f(const float* src, float e, float* dst, int32_t len)
{
    return ownccVmRecordPowx_32f.kernel[0](src, e, dst, len);
}

// ---- checks ---------------------------------------------------------------------

StatusCode ownCheckGamma(const void* pSrc, int32_t srcStep, const void* pDst, int32_t dstStep, RoiSize roi)
{
    // The order of the tests decides which code a caller sees when several arguments are bad:
    // pointer, then size, then step.
    if (!pSrc || !pDst)
        return StatusNullPointer;
    // A zero width or height is an error, not an empty job, so the loops behind this check have at
    // least one pixel.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    return StatusOk;
}

template <class T>
StatusCode ownCheckGammaPlanar(const T* const* pSrc, int32_t srcStep, T* const* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    // Plane 0 can stand for the others, since the three were just tested for null and share one
    // step and one size.
    return ownCheckGamma(pSrc[0], srcStep, pDst[0], dstStep, roi);
}

// ---- integer images -----------------------------------------------------------

// The first kUsed of every kCh samples of each row through the table, sample
// by sample in row order (so overlapping images behave as an element-wise
// pass).
template <class T, int kCh, int kUsed>
void ownccGammaRows(const T* src, int64_t srcStep, T* dst, int64_t dstStep, int64_t w, int64_t h, const T* table)
{
    for (int64_t y = 0; y < h; ++y) {
        const T* s = ownRowPtr(src, srcStep, y);
        T* d = ownRowPtr(dst, dstStep, y);
        // With kCh 4 and kUsed 3, pixel 2 touches samples 8, 9 and 10 and skips 11, so the
        // destination's alpha keeps its old value. The index needs no clamp as long as the table
        // has an entry for each value of T, 256 or 65536.
        for (int64_t x = 0; x < w; ++x)
            for (int c = 0; c < kUsed; ++c)
                d[x * kCh + c] = table[s[x * kCh + c]];
    }
}

template <class T, int kCh>
StatusCode ownccGammaInt(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, const T* table)
{
    if (StatusCode s = ownCheckGamma(pSrc, srcStep, pDst, dstStep, roi))
        return s;
    ownccGammaRows<T, kCh, 3>(pSrc, srcStep, pDst, dstStep, roi.width, roi.height, table);
    return StatusOk;
}

template <class T>
StatusCode ownccGammaIntPlanar(const T* const pSrc[3], int32_t srcStep, T* const pDst[3], int32_t dstStep, RoiSize roi,
                               const T* table)
{
    // The planes are checked together before the first write, so a null third plane leaves the
    // first two destinations untouched.
    if (StatusCode s = ownCheckGammaPlanar(pSrc, srcStep, pDst, dstStep, roi))
        return s;
    for (int k = 0; k < 3; ++k)
        ownccGammaRows<T, 1, 1>(pSrc[k], srcStep, pDst[k], dstStep, roi.width, roi.height, table);
    return StatusOk;
}

// ---- float images -------------------------------------------------------------

constexpr float kFwdBreak = 0.018f, kFwdSlope = 4.5f, kFwdExp = 0.45f, kFwdScale = 1.099f, kFwdOffset = -0.099f;
// These rewrite ((y + 0.099) / 1.099) ^ (1 / 0.45) so that one multiply-add forms the base:
// kInvScale is 1 / 1.099 and kInvOffset is 0.099 / 1.099. They have to change together with the
// forward set above.
constexpr float kInvBreak = 0.0812f, kInvSlope = 0.22222222f, kInvExp = 2.2222223f, kInvScale = 0.90991813f,
                kInvOffset = 0.090081893f;
// Has to stay a multiple of 3: the AC4 row packs kBlock / 3 = 128 whole pixels into buffers of
// this size.
constexpr int kBlock = 384;

// One call's constants: the range, its reciprocal in single or double
// precision, and where the curve changes.
struct GammaRange {
    float vMin, d, r, rs; // rs: r x the inverse scale, formed once
    double rd, rsd;
};

// Needs vMax above vMin, which the drivers test through ownCheckRange first. For a range of -1 to
// 1 it gives d = 2, r = 0.5 and rs = 0.454959.
inline GammaRange ownGammaRange(float vMin, float vMax)
{
    GammaRange g;
    g.vMin = vMin;
    g.d = vMax - vMin;
    g.r = 1.0f / g.d;
    g.rs = g.r * kInvScale;
    // The double reciprocal starts from the single-precision d, so both precisions work on the
    // same rounded range.
    g.rd = 1.0 / double(g.d);
    g.rsd = g.rd * double(kInvScale);
    return g;
}

// The power argument of one offset sample t, and whether it lies on the
// linear segment.
template <bool kFwdDir, bool kDouble>
inline float ownGammaArg(const GammaRange& g, float t, bool& linear)
{
    if constexpr (kDouble) {
        // With the range -1 to 1, a sample of 0 arrives as t = 1 and x = 0.5; forward returns 0.5,
        // inverse 0.454959 + 0.090082 = 0.545041.
        const double x = double(t) * g.rd;
        // The segment is chosen by x, not by the power argument. A sample below vMin has a
        // negative x and takes the linear side; one exactly on the break takes the power side.
        // Nothing clamps x at 1, so samples above vMax follow the power segment further.
        linear = x < double(kFwdDir ? kFwdBreak : kInvBreak);
        if constexpr (kFwdDir)
            return float(x);
        else
            return float(std::fma(double(t), g.rsd, double(kInvOffset)));
    } else {
        const float x = t * g.r;
        linear = x < (kFwdDir ? kFwdBreak : kInvBreak);
        if constexpr (kFwdDir)
            return x;
        else
            return std::fma(t, g.rs, kInvOffset);
    }
}

// y of one sample from its power p (or the linear segment); with kFused the
// power segment adds vMin in the same fused operation.
template <bool kFwdDir, bool kFused>
inline float ownGammaY(const GammaRange& g, float t, float p, bool linear, bool& addedMin)
{
    // Set first, so that the linear and unfused exits report that vMin is still owed.
    addedMin = false;
    // The range cancels out here: d x slope x (t / d) is slope x t. For a range of 0 to 100 and t
    // = 1, forward gives 4.5.
    if (linear)
        return kFwdDir ? kFwdSlope * t : t * kInvSlope;
    if constexpr (kFwdDir) {
        if constexpr (kFused) {
            addedMin = true;
            return std::fma(std::fma(p, kFwdScale, kFwdOffset), g.d, g.vMin);
        }
        return g.d * std::fma(p, kFwdScale, kFwdOffset);
    }
    // The inverse scale and offset already went into the argument in ownGammaArg, so just the
    // range remains to be applied.
    return g.d * p;
}

// Adds or subtracts a constant over n values; a zero constant copies.
void ownccSubC_32f(const float* src, float c, float* dst, int32_t n)
{
    if (c == 0.0f) {
        if (src != dst)
            std::memmove(dst, src, size_t(n) * sizeof(float));
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        dst[i] = src[i] - c;
}
void ownccAddC_32f(const float* src, float c, float* dst, int32_t n)
{
    // Adding +0 would turn a sample of -0 into +0; this exit leaves it as it is. The flat row
    // calls with src equal to dst, so for a vMin of 0 the call does nothing.
    if (c == 0.0f) {
        if (src != dst)
            std::memmove(dst, src, size_t(n) * sizeof(float));
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        dst[i] = src[i] + c;
}

// A row of n samples, contiguous (C3 and planar): offset into the
// destination, the curve block by block, then vMin added back.
template <bool kFwdDir, bool kDouble>
void ownccGammaRowFlat(const GammaRange& g, const float* src, float* dst, int32_t n)
{
    // buf holds the power arguments and then the powers; the offset samples wait in dst, so no
    // second float buffer is needed.
    alignas(64) float buf[kBlock];
    // This is the last read of src, so the later passes may overwrite dst even when both are the
    // same row.
    ownccSubC_32f(src, g.vMin, dst, n);
    for (int32_t b0 = 0; b0 < n; b0 += kBlock) {
        const int32_t m = std::min(kBlock, n - b0);
        // The flags are kept apart because the power call overwrites buf, and the second loop
        // still has to know each sample's segment.
        bool lin[kBlock];
        for (int32_t i = 0; i < m; ++i)
            buf[i] = ownGammaArg<kFwdDir, kDouble>(g, dst[b0 + i], lin[i]);
        ownccPowx_32f(buf, kFwdDir ? kFwdExp : kInvExp, buf, m);
        for (int32_t i = 0; i < m; ++i) {
            // kFused is false here, so this flag stays false and is ignored; vMin returns for the
            // whole row after the last block.
            bool added;
            dst[b0 + i] = ownGammaY<kFwdDir, false>(g, dst[b0 + i], buf[i], lin[i], added);
        }
    }
    ownccAddC_32f(dst, g.vMin, dst, n);
}

// A row of AC4 pixels: 128 pixels (their colour samples) a block, the
// destination's fourth sample untouched.
template <bool kFwdDir, bool kDouble>
void ownccGammaRowAC4(const GammaRange& g, const float* src, float* dst, int32_t w)
{
    alignas(64) float buf[kBlock];
    float t[kBlock];
    bool lin[kBlock];
    // A width of 300 runs as 128, 128 and 44 pixels. A block is read in full before any of it is
    // written, which keeps the in-place form correct.
    for (int32_t p0 = 0; p0 < w; p0 += kBlock / 3) {
        const int32_t m = std::min(kBlock / 3, w - p0);
        for (int32_t i = 0; i < m; ++i)
            for (int c = 0; c < 3; ++c) {
                const int32_t k = 3 * i + c;
                // The source index steps over alpha while k does not: pixel 130 (i = 2 of the
                // second block) with c = 1 reads sample 521 and lands at k = 7.
                t[k] = src[4 * (p0 + i) + c] - g.vMin;
                buf[k] = ownGammaArg<kFwdDir, kDouble>(g, t[k], lin[k]);
            }
        ownccPowx_32f(buf, kFwdDir ? kFwdExp : kInvExp, buf, 3 * m);
        for (int32_t i = 0; i < m; ++i)
            for (int c = 0; c < 3; ++c) {
                const int32_t k = 3 * i + c;
                bool added;
                // Forward asks for the fused form, which rounds the range scaling and vMin
                // together, where the flat row rounds twice. The same colour can therefore differ
                // in the last bit between C3 and AC4.
                const float y = ownGammaY<kFwdDir, kFwdDir>(g, t[k], buf[k], lin[k], added);
                // A linear sample comes back without vMin even in the fused form, hence the test
                // per sample.
                dst[4 * (p0 + i) + c] = added ? y : y + g.vMin;
            }
    }
}

StatusCode ownCheckRange(float vMin, float vMax)
{
    // Equal or reversed bounds are rejected, which keeps ownGammaRange from dividing by zero.
    const float d = vMax - vMin;
    return (d <= 0.0f) ? StatusBadValueRange : StatusOk;
}

template <bool kFwdDir, bool kDouble, bool kAC4>
StatusCode ownccGamma32f(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roi, float vMin, float vMax)
{
    // The range is tested first, so a null pointer together with equal bounds reports
    // StatusBadValueRange, not StatusNullPointer.
    if (StatusCode s = ownCheckRange(vMin, vMax))
        return s;
    if (StatusCode s = ownCheckGamma(pSrc, srcStep, pDst, dstStep, roi))
        return s;
    const GammaRange g = ownGammaRange(vMin, vMax);
    for (int64_t y = 0; y < roi.height; ++y) {
        const float* s = ownRowPtr(pSrc, int64_t(srcStep), y);
        float* d = ownRowPtr(pDst, int64_t(dstStep), y);
        // The three channels share one curve, so a C3 row runs as a flat line of 3 x width
        // samples; in AC4 the fourth sample interrupts that line.
        if constexpr (kAC4)
            ownccGammaRowAC4<kFwdDir, kDouble>(g, s, d, roi.width);
        else
            ownccGammaRowFlat<kFwdDir, kDouble>(g, s, d, 3 * roi.width);
    }
    return StatusOk;
}

template <bool kFwdDir, bool kDouble>
StatusCode ownccGamma32fPlanar(const float* const pSrc[3], int32_t srcStep, float* const pDst[3], int32_t dstStep, RoiSize roi,
                               float vMin, float vMax)
{
    if (StatusCode s = ownCheckRange(vMin, vMax))
        return s;
    if (StatusCode s = ownCheckGammaPlanar(pSrc, srcStep, pDst, dstStep, roi))
        return s;
    const GammaRange g = ownGammaRange(vMin, vMax);
    for (int k = 0; k < 3; ++k)
        for (int64_t y = 0; y < roi.height; ++y)
            ownccGammaRowFlat<kFwdDir, kDouble>(g, ownRowPtr(pSrc[k], int64_t(srcStep), y),
                                                ownRowPtr(pDst[k], int64_t(dstStep), y), roi.width);
    return StatusOk;
}

} // namespace

extern "C" {

// ---- 8u -----------------------------------------------------------------------

ZYLCOLOR_API StatusCode zyliGammaFwd_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kFwd8.data());
}
ZYLCOLOR_API StatusCode zyliGammaFwd_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint8_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kFwd8.data());
}
ZYLCOLOR_API StatusCode zyliGammaFwd_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, kFwd8.data());
}
ZYLCOLOR_API StatusCode zyliGammaFwd_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint8_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kFwd8.data());
}
ZYLCOLOR_API StatusCode zyliGammaFwd_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccGammaIntPlanar<uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, kFwd8.data());
}
ZYLCOLOR_API StatusCode zyliGammaFwd_8u_IP3R(uint8_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaIntPlanar<uint8_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kFwd8.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kInv8.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint8_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kInv8.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, kInv8.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint8_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kInv8.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccGammaIntPlanar<uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, kInv8.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_8u_IP3R(uint8_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaIntPlanar<uint8_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kInv8.data());
}

// ---- 16u ----------------------------------------------------------------------

ZYLCOLOR_API StatusCode zyliGammaFwd_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The 16-bit tables are external constants defined in a single unit, unlike the 8-bit ones,
    // which are built above. Their 65536 entries let a sample index them directly.
    return ownccGammaInt<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, ownccGammaFwdTable_16u.data());
}
ZYLCOLOR_API StatusCode zyliGammaFwd_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, ownccGammaFwdTable_16u.data());
}
ZYLCOLOR_API StatusCode zyliGammaFwd_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, ownccGammaFwdTable_16u.data());
}
ZYLCOLOR_API StatusCode zyliGammaFwd_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint16_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, ownccGammaFwdTable_16u.data());
}
ZYLCOLOR_API StatusCode zyliGammaFwd_16u_P3R(const uint16_t* const pSrc[3], int32_t srcStep, uint16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccGammaIntPlanar<uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, ownccGammaFwdTable_16u.data());
}
ZYLCOLOR_API StatusCode zyliGammaFwd_16u_IP3R(uint16_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaIntPlanar<uint16_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, ownccGammaFwdTable_16u.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, ownccGammaInvTable_16u.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, ownccGammaInvTable_16u.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, ownccGammaInvTable_16u.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaInt<uint16_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, ownccGammaInvTable_16u.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_16u_P3R(const uint16_t* const pSrc[3], int32_t srcStep, uint16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccGammaIntPlanar<uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, ownccGammaInvTable_16u.data());
}
ZYLCOLOR_API StatusCode zyliGammaInv_16u_IP3R(uint16_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize)
{
    return ownccGammaIntPlanar<uint16_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, ownccGammaInvTable_16u.data());
}

// ---- 32f ----------------------------------------------------------------------

ZYLCOLOR_API StatusCode zyliGammaFwd_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownccGamma32f<true, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
ZYLCOLOR_API StatusCode zyliGammaFwd_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownccGamma32f<true, false, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}
ZYLCOLOR_API StatusCode zyliGammaFwd_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownccGamma32f<true, false, true>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
ZYLCOLOR_API StatusCode zyliGammaFwd_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax)
{
    // This form computes the power argument in double precision while the out-of-place AC4 form
    // uses single, so the two can disagree in the last bit.
    return ownccGamma32f<true, true, true>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}
ZYLCOLOR_API StatusCode zyliGammaFwd_32f_P3R(const float* const pSrc[3], int32_t srcStep, float* const pDst[3], int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownccGamma32fPlanar<true, false>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
ZYLCOLOR_API StatusCode zyliGammaFwd_32f_IP3R(float* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownccGamma32fPlanar<true, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}
ZYLCOLOR_API StatusCode zyliGammaInv_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownccGamma32f<false, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
ZYLCOLOR_API StatusCode zyliGammaInv_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownccGamma32f<false, false, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}
ZYLCOLOR_API StatusCode zyliGammaInv_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownccGamma32f<false, true, true>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
ZYLCOLOR_API StatusCode zyliGammaInv_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownccGamma32f<false, true, true>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}
ZYLCOLOR_API StatusCode zyliGammaInv_32f_P3R(const float* const pSrc[3], int32_t srcStep, float* const pDst[3], int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    // For planes the precision depends on direction: forward runs in single, inverse in double.
    // Inverse C3 stays in single.
    return ownccGamma32fPlanar<false, true>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
ZYLCOLOR_API StatusCode zyliGammaInv_32f_IP3R(float* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownccGamma32fPlanar<false, true>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}

} // extern "C"
