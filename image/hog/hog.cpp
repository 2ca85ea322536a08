// Histograms of oriented gradients: the configuration check, the
// spec object with its block weight table, the size queries and the eight
// compute exports. The gradients, orientation values and votes are formed
// once over the whole (trimmed) region in the work buffer; each window then
// sums its blocks from those planes.
#include "image/hog/hog.h"

#include "signal/fir/expscalar.h"
#include "zylsignal.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Turns an image region into one normalised float vector for each accepted window. A caller sizes
// and fills a spec from a configuration, asks that spec for the buffer and vector sizes, then
// hands spec and buffer to a compute export; the tag written by the init call lets the later calls
// refuse a spec without it. The compute exports differ in pixel type and channel count but share
// one template, which checks the arguments, trims the region and runs the stages. Those stages
// overwrite three planes of the work buffer in place, so their order is fixed.
StatusCode ownHogCheckConfig(const HogConfig* c)
{
    if (!c)
        return StatusNullPointer;
    if (c->cellSize < 2 || c->cellSize > 16)
        return StatusBadMode;
    // The last test decides: a block is two cells a side, so 4 to 32 pixels under the cell limits
    // above. The four slots a bin and the 64 by 64 scratch table of the init call rely on it.
    if (c->blockSize > 64 || c->blockSize < c->cellSize || c->blockSize != 2 * c->cellSize)
        return StatusBadMode;
    // Every size and trimming rule divides by the stride.
    if (c->blockStride < 1 || c->blockStride % c->cellSize != 0)
        return StatusBadMode;
    // Two bins at least keep the two halves of a vote in different bins; 16 at most keep four
    // cells within the 64 floats of the block histogram.
    if (c->nbins < 2 || c->nbins > 16)
        return StatusBadMode;
    if (0.f >= c->sigma || 0.f >= c->threshold)
        return StatusBadMode;
    // Tested before the remainders below, so that the differences there are never negative.
    if (c->windowWidth < c->blockSize || c->windowHeight < c->blockSize)
        return StatusBadSize;
    // The last block must end exactly at the window's edge. With 16-pixel blocks and a stride of
    // 8, a width of 64 passes (48 % 8 = 0) and 60 fails (44 % 8 = 4).
    if ((c->windowWidth - c->blockSize) % c->blockStride != 0
        || (c->windowHeight - c->blockSize) % c->blockStride != 0)
        return StatusBadSize;
    // The descriptor's byte size is reported in 32 bits.
    const int64_t nx = (c->windowWidth - c->blockSize) / c->blockStride + 1;
    const int64_t ny = (c->windowHeight - c->blockSize) / c->blockStride + 1;
    // Four cells of nbins four-byte floats make 16 * nbins bytes a block. A 64 by 128 window with
    // block 16, stride 8 and 9 bins has 7 * 15 blocks, hence 15120 bytes.
    if (nx * ny * 16 * c->nbins > INT32_MAX)
        return StatusBadSize;
    return StatusOk;
}

// Angle of (x, y) in [0, 2 pi) from atan(z) ~ z / (1 + 0.28 z^2).
inline float ownHogTheta(float x, float y)
{
    // Keeps a zero gradient from dividing zero by zero: x = y = 0 takes the first branch and gives
    // angle 0.
    constexpr float eps = 2.220446049250313e-16f;
    const float xx = x * x, yy = y * y;
    // Dividing by the larger square keeps the ratio within -1 .. 1, where the approximation holds:
    // x = y = 1 gives 1 / 1.28 = 0.781 against pi / 4 = 0.785.
    if (xx >= yy) {
        // The quotient only spans about -pi/4 .. pi/4; the offset moves it to the right side of
        // the circle: pi for negative x, 2 pi for positive x with negative y, so that the result
        // does not go below zero.
        const float c = x < 0.f ? 3.1415927f : (y >= 0.f ? 0.f : 6.2831855f);
        return x * y / (xx + 0.28f * yy + eps) + c;
    }
    // For steep gradients atan(y / x) is replaced by a quarter or three-quarter turn minus atan(x
    // / y).
    const float c = y >= 0.f ? 1.5707964f : 4.712389f;
    return c - x * y / (yy + 0.28f * xx + eps);
}

// The caller's scale is nbins / pi, so half a turn spans nbins units and a full turn twice that.
// The fold in ownHogBinVotes_32f then puts opposite gradients into the same bin.
void ownHogOrientation_32f(float* out, const float* gy, const float* gx, int64_t n, float scale)
{
    for (int64_t i = 0; i < n; ++i)
        out[i] = scale * ownHogTheta(gx[i], gy[i]);
}

// Splits each magnitude between the two bins around its orientation value.
// In place: element i is read before it is written. A value with no bin (NaN
// from non-finite gradients) votes nothing into bins 0 and 1.
void ownHogBinVotes_32f(int16_t* pairs, float* w0, float* w1, const float* mag, const float* ori, int64_t n,
                        int nbins)
{
    for (int64_t i = 0; i < n; ++i) {
        const float m = mag[i];
        // Bin b is centred at b + 0.5, so after this shift the whole part names the lower bin and
        // the fraction is the upper bin's share. With 9 bins, 4.5 gives bin 4 the whole vote.
        const float e = ori[i] - 0.5f;
        int16_t b0 = 0, b1 = 1;
        float a = 0.f, b = 0.f;
        // NaN fails both comparisons and keeps the zero weights. The bounds also keep the
        // conversion to int defined and the fold loop short.
        if (e >= -1.f && e < float(4 * nbins)) {
            const float k = std::floor(e);
            const float f = e - k;
            // k lies in -1 .. 4n - 1: at most a few folds.
            int ki = int(k);
            // Values below the first centre wrap round: with 9 bins, 0.25 gives e = -0.25, k = -1
            // and f = 0.75, so bin 8 gets a quarter of the magnitude and bin 0 three quarters.
            if (ki < 0)
                ki += nbins;
            while (ki >= nbins)
                ki -= nbins;
            b0 = int16_t(ki);
            b1 = int16_t((ki + 1) % nbins);
            a = m * (1.f - f);
            b = m * f;
        }
        // Two int16 fill the four bytes of one float, so when pairs and ori share a plane, this
        // overwrites just the value already read.
        pairs[2 * i] = b0;
        pairs[2 * i + 1] = b1;
        w0[i] = a;
        w1[i] = b;
    }
}

// Scales the histogram to unit length, clips it at thr and scales it again; h is overwritten on
// the way. A lone entry of 2 with thr 0.2 becomes 1, then 0.2, then 1 again, so final values can
// exceed thr. The votes are not negative, so only the upper side is clipped.
void ownHogNormalizeBlock_32f(float* dst, float* h, int len, float thr, int nbins)
{
    constexpr float e23 = 1.1920929e-7f, e22 = 2.3841858e-7f;
    // The small starting terms keep both square roots above zero, so a block without votes comes
    // out as zeros.
    float s1 = e23;
    for (int i = 0; i < len; ++i)
        s1 += h[i] * h[i];
    s1 += e23;
    const float r1 = 1.f / std::sqrt(s1);
    float s2 = 0.f;
    for (int i = 0; i < len; ++i) {
        h[i] = std::min(h[i] * r1, thr);
        s2 += h[i] * h[i];
    }
    s2 += e22;
    const float r2 = 1.f / std::sqrt(s2);
    // The histogram keeps the four cells of a bin together for the vote loop; the descriptor wants
    // all bins of one cell together, so the copy transposes.
    for (int k = 0; k < nbins; ++k)
        for (int c = 0; c < 4; ++c)
            dst[c * nbins + k] = h[4 * k + c] * r2;
}

// The plane pointers already point at the window's top left pixel, while stride is the width of
// the whole plane. Blocks overlap when the stride is smaller than the block, and each one gathers
// its votes afresh.
void ownHogWindow_32f(float* dst, const int16_t* pairs, const float* w0, const float* w1, int64_t stride,
                      const HogSpec* s)
{
    const int bs = s->blockSize, st = s->blockStride, n = s->nbins, len = s->blockLength;
    const int nbx = (s->winWidth - bs) / st + 1, nby = (s->winHeight - bs) / st + 1;
    for (int by = 0; by < nby; ++by)
        for (int bx = 0; bx < nbx; ++bx) {
            float hist[64] = {};
            const int64_t o0 = int64_t(by) * st * stride + int64_t(bx) * st;
            for (int i = 0; i < bs; ++i) {
                const int64_t o = o0 + i * stride;
                for (int j = 0; j < bs; ++j) {
                    const int b0 = pairs[2 * (o + j)], b1 = pairs[2 * (o + j) + 1];
                    const float a = w0[o + j], b = w1[o + j];
                    // Weights depend only on the pixel's place in the block, so one table serves
                    // every block and window.
                    const float* t = ownHogWeights(s) + (int64_t(i) * bs + j) * 4;
#if defined(__FMA__)
                    // The four slots of a bin lie together: one fused
                    // multiply-add of four lanes, the same roundings.
                    const __m128 tv = _mm_loadu_ps(t);
                    _mm_storeu_ps(hist + 4 * b0, _mm_fmadd_ps(tv, _mm_set1_ps(a), _mm_loadu_ps(hist + 4 * b0)));
                    // Loaded after the store for b0, so the two updates stay in sequence.
                    _mm_storeu_ps(hist + 4 * b1, _mm_fmadd_ps(tv, _mm_set1_ps(b), _mm_loadu_ps(hist + 4 * b1)));
#else
                    for (int c = 0; c < 4; ++c) {
                        hist[4 * b0 + c] = std::fma(t[c], a, hist[4 * b0 + c]);
                        hist[4 * b1 + c] = std::fma(t[c], b, hist[4 * b1 + c]);
                    }
#endif
                }
            }
            // Order 0 stores blocks row by row, any other value column by column. With 7 by 15
            // blocks, the block at bx = 2, by = 1 is number 9 or number 31.
            const int64_t pos = s->blockOrder == 0 ? int64_t(by) * nbx + bx : int64_t(bx) * nby + by;
            ownHogNormalizeBlock_32f(dst + pos * len, hist, len, s->threshold, n);
        }
}

// Expects the trimmed region and a buffer of 12 bytes for each of its pixels, split into three
// float planes without row padding.
void ownHogDescriptors(float* pDst, const void* pSrc, int32_t srcStep, RoiSize roi, const RoiPoint* pLoc,
                       int32_t count, const HogSpec* s, HogGradientFn gradient, int32_t word, const void* pValue,
                       uint8_t* pBuffer)
{
    const int64_t w = roi.width, h = roi.height, n = w * h;
    float* p0 = reinterpret_cast<float*>(pBuffer);
    float* p1 = p0 + n;
    float* p2 = p1 + n;
    gradient(p1, p2, roi.width, pSrc, srcStep, roi, word, pValue);
    // Must run while p1 and p2 still hold gx and gy, since the next call replaces gx by the
    // magnitude.
    ownHogOrientation_32f(p0, p2, p1, n, float(double(s->nbins) * 0.3183098861837907));
    zylsMagnitude_32f(p2, p1, p1, int32_t(n));
    // The planes change meaning here: p0 goes from orientations to bin pairs, p1 from magnitudes
    // to the first weights, and p2, whose gy is spent, takes the second weights.
    ownHogBinVotes_32f(reinterpret_cast<int16_t*>(p0), p1, p2, p1, p0, n, s->nbins);
    const RoiPoint origin{0, 0};
    if (!pLoc)
        pLoc = &origin;
    for (int32_t l = 0; l < count; ++l) {
        const int64_t x = pLoc[l].x, y = pLoc[l].y;
        // Windows that leave the trimmed region are skipped and pDst stays put, so the accepted
        // descriptors lie back to back: if the second of three locations is skipped, the third
        // fills the second place.
        if (x < 0 || y < 0 || x + s->winWidth > w || y + s->winHeight > h)
            continue;
        const int64_t o = y * w + x;
        ownHogWindow_32f(pDst, reinterpret_cast<const int16_t*>(p0 + o), p1 + o, p2 + o, w, s);
        pDst += s->descLength;
    }
}

// Region of a compute call: the planes of 12 bytes a pixel must be sizable
// in 32 bits.
inline bool ownHogBufferFits(RoiSize roi)
{
    // Widened before multiplying, so the product cannot overflow; the limit is 178956970 pixels.
    return int64_t(roi.width) * roi.height * 12 <= INT32_MAX;
}

template <class T, int C>
StatusCode ownHogCompute(const T* pSrc, int32_t srcStep, RoiSize roi, const RoiPoint* pLoc, int32_t count,
                         float* pDst, const HogSpec* s, BorderKind word, const T* pValue, uint8_t* pBuffer,
                         HogGradientFn gradient)
{
    if (!s || !pSrc || !pDst || !pBuffer || !pValue)
        return StatusNullPointer;
    if (s->tag != kHogSpecTag)
        return StatusBadContext;
    if (srcStep < 1)
        return StatusBadStep;
    if (srcStep % int32_t(sizeof(T)) != 0)
        return StatusStepNotMultiple;
    if (roi.width < s->winWidth || roi.height < s->winHeight || !ownHogBufferFits(roi))
        return StatusBadSize;
    if (count < 1)
        return StatusBadArgument;
    // A missing location list means one window at the origin, so it is accepted only with a count
    // of one.
    if (!pLoc && count != 1)
        return StatusNullPointer;
    // The low four bits choose how outside pixels are built, and the next four mark sides whose
    // neighbours lie in memory. With all four sides in memory nothing is built, so 0xF0 may have a
    // zero low part.
    if (word < 0 || word >= 256 || (word != 0xF0 && (word & 0xF) != 1 && (word & 0xF) != 3 && (word & 0xF) != 6))
        return StatusBadBorderType;
    const int bs = s->blockSize, st = s->blockStride;
    // Trims to whole block steps: width 100 with block 16 and stride 8 becomes 96. The window
    // obeys the same step rule, so it still fits. The gradients see the trimmed edge as the
    // border, even where the caller's region goes on.
    const RoiSize trimmed{roi.width - (roi.width - bs) % st, roi.height - (roi.height - bs) % st};
    ownHogDescriptors(pDst, pSrc, srcStep, trimmed, pLoc, count, s, gradient, word, pValue, pBuffer);
    (void)C;
    return StatusOk;
}

} // namespace

ZYLIMAGE_API StatusCode zyliHOGGetSize(const HogConfig* pConfig, int32_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    // This check also answers for a null configuration. The size is 16 bytes of weights a pixel
    // plus 72, which covers the 56 bytes of fixed fields: a 16 by 16 block needs 4168.
    const StatusCode st = ownHogCheckConfig(pConfig);
    if (st != StatusOk)
        return st;
    *pSize = 16 * pConfig->blockSize * pConfig->blockSize + 72;
    return StatusOk;
}

// Needs the number of bytes reported by zyliHOGGetSize at pSpec, because the weight table is
// written right behind the fields.
ZYLIMAGE_API StatusCode zyliHOGInit(const HogConfig* pConfig, HogSpec* pSpec)
{
    if (!pConfig || !pSpec)
        return StatusNullPointer;
    const StatusCode st = ownHogCheckConfig(pConfig);
    if (st != StatusOk)
        return st;
    const int c = pConfig->cellSize, bs = pConfig->blockSize;
    pSpec->tag = kHogSpecTag;
    pSpec->blockOrder = pConfig->blockOrder;
    pSpec->cellSize = c;
    pSpec->blockSize = bs;
    pSpec->blockStride = pConfig->blockStride;
    pSpec->nbins = pConfig->nbins;
    pSpec->sigma = pConfig->sigma;
    pSpec->threshold = pConfig->threshold;
    pSpec->winWidth = pConfig->windowWidth;
    pSpec->winHeight = pConfig->windowHeight;
    pSpec->cellsX = bs / c;
    pSpec->cellsY = bs / c;
    pSpec->blockLength = pSpec->cellsX * pSpec->cellsY * pConfig->nbins;
    // Counted in floats for one window; the compute loop advances its output by this amount.
    pSpec->descLength = ((pConfig->windowWidth - bs) / pConfig->blockStride + 1)
        * ((pConfig->windowHeight - bs) / pConfig->blockStride + 1) * pSpec->blockLength;

    float w0[64][64];
    const float k = 1.f / (pConfig->sigma * pConfig->sigma * 2.f);
    const int half = bs / 2;
    for (int i = 0; i < bs; ++i)
        for (int j = 0; j < bs; ++j) {
            // Linear falloff from the centre of the top left cell, in cell units: with 8-pixel
            // cells, row 0 gives 1 - |0.0625 - 0.5| = 0.5625 and row 11 gives 0.0625.
            const float wi = 1.f - std::fabs((float(i) + 0.5f) / float(c) - 0.5f);
            const float wj = 1.f - std::fabs((float(j) + 0.5f) / float(c) - 0.5f);
            const float dy = float(i - half) + 0.5f, dx = float(j - half) + 0.5f;
            float v = ownsExpScalar_32f(-(dy * dy + dx * dx) * k) * (wi * wj);
            // From one and a half cells on the falloff is negative, and two negative factors would
            // multiply to a false positive weight.
            if (i >= bs - c / 2 || j >= bs - c / 2)
                v = 0.f;
            w0[i][j] = v;
        }
    float* t = ownHogWeights(pSpec);
    for (int i = 0; i < bs; ++i)
        for (int j = 0; j < bs; ++j, t += 4) {
            // The Gaussian is symmetric about the block centre, so mirroring the top left cell's
            // table yields the others. The slots are top left, bottom left, top right and bottom
            // right, which is also the cell order in the descriptor.
            t[0] = w0[i][j];
            t[1] = w0[bs - 1 - i][j];
            t[2] = w0[i][bs - 1 - j];
            t[3] = w0[bs - 1 - i][bs - 1 - j];
        }
    return StatusOk;
}

// Uses the untrimmed region, so the result covers the planes of the trimmed one; the size limit is
// the one the compute call applies.
ZYLIMAGE_API StatusCode zyliHOGGetBufferSize(const HogSpec* pSpec, RoiSize roiSize, int32_t* pBufferSize)
{
    if (!pSpec || !pBufferSize)
        return StatusNullPointer;
    if (pSpec->tag != kHogSpecTag)
        return StatusBadContext;
    if (roiSize.height < pSpec->winHeight || roiSize.width < pSpec->winWidth || !ownHogBufferFits(roiSize))
        return StatusBadSize;
    *pBufferSize = roiSize.width * roiSize.height * 12;
    return StatusOk;
}

// Bytes for a single window; the output must hold this many times the number of accepted
// locations.
ZYLIMAGE_API StatusCode zyliHOGGetDescriptorSize(const HogSpec* pSpec, int32_t* pDescriptorSize)
{
    if (!pSpec || !pDescriptorSize)
        return StatusNullPointer;
    if (pSpec->tag != kHogSpecTag)
        return StatusBadContext;
    *pDescriptorSize = 4 * pSpec->descLength;
    return StatusOk;
}

// The border value arrives by copy and its address is valid for the whole call, so the null test
// on it cannot fail here.
ZYLIMAGE_API StatusCode zyliHOG_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize,
                                          const RoiPoint* pLocation, int32_t nLocations, float* pDst,
                                          const HogSpec* pSpec, BorderKind borderID, uint8_t borderValue,
                                          uint8_t* pBuffer)
{
    return ownHogCompute<uint8_t, 1>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, borderID,
                                     &borderValue, pBuffer, ownHogGradient_8u_C1);
}

// borderValue points to one value a channel and must not be null, even when the border word never
// uses it.
ZYLIMAGE_API StatusCode zyliHOG_8u32f_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize,
                                          const RoiPoint* pLocation, int32_t nLocations, float* pDst,
                                          const HogSpec* pSpec, BorderKind borderID, const uint8_t* borderValue,
                                          uint8_t* pBuffer)
{
    return ownHogCompute<uint8_t, 3>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, borderID,
                                     borderValue, pBuffer, ownHogGradient_8u_C3);
}

ZYLIMAGE_API StatusCode zyliHOG_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize,
                                           const RoiPoint* pLocation, int32_t nLocations, float* pDst,
                                           const HogSpec* pSpec, BorderKind borderID, uint16_t borderValue,
                                           uint8_t* pBuffer)
{
    return ownHogCompute<uint16_t, 1>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, borderID,
                                      &borderValue, pBuffer, ownHogGradient_16u_C1);
}

ZYLIMAGE_API StatusCode zyliHOG_16u32f_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize,
                                           const RoiPoint* pLocation, int32_t nLocations, float* pDst,
                                           const HogSpec* pSpec, BorderKind borderID, const uint16_t* borderValue,
                                           uint8_t* pBuffer)
{
    return ownHogCompute<uint16_t, 3>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, borderID,
                                      borderValue, pBuffer, ownHogGradient_16u_C3);
}

ZYLIMAGE_API StatusCode zyliHOG_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize,
                                           const RoiPoint* pLocation, int32_t nLocations, float* pDst,
                                           const HogSpec* pSpec, BorderKind borderID, int16_t borderValue,
                                           uint8_t* pBuffer)
{
    return ownHogCompute<int16_t, 1>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, borderID,
                                     &borderValue, pBuffer, ownHogGradient_16s_C1);
}

ZYLIMAGE_API StatusCode zyliHOG_16s32f_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize,
                                           const RoiPoint* pLocation, int32_t nLocations, float* pDst,
                                           const HogSpec* pSpec, BorderKind borderID, const int16_t* borderValue,
                                           uint8_t* pBuffer)
{
    return ownHogCompute<int16_t, 3>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, borderID,
                                     borderValue, pBuffer, ownHogGradient_16s_C3);
}

// NaN pixels are accepted: the orientations they spoil cast no votes.
ZYLIMAGE_API StatusCode zyliHOG_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize,
                                        const RoiPoint* pLocation, int32_t nLocations, float* pDst,
                                        const HogSpec* pSpec, BorderKind borderID, float borderValue,
                                        uint8_t* pBuffer)
{
    return ownHogCompute<float, 1>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, borderID,
                                   &borderValue, pBuffer, ownHogGradient_32f_C1);
}

ZYLIMAGE_API StatusCode zyliHOG_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize,
                                        const RoiPoint* pLocation, int32_t nLocations, float* pDst,
                                        const HogSpec* pSpec, BorderKind borderID, const float* borderValue,
                                        uint8_t* pBuffer)
{
    return ownHogCompute<float, 3>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, borderID,
                                   borderValue, pBuffer, ownHogGradient_32f_C3);
}
