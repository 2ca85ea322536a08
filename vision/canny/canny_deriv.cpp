// Canny edges from caller-computed derivatives: magnitudes with a low
// threshold, suppression across one of four gradient sectors, seeds above
// the high threshold and hysteresis by an edge stack. One engine serves the
// 32-bit and 64-bit interfaces: the latter add the L2 norm (squared
// magnitudes against squared thresholds) and keep a magnitude only when it
// is strictly above the low threshold.
#include "zylvision.h"

#include "vision/canny/canny.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// The entry points check their arguments, pack them into a DerivRun and hand it to one engine that
// works entirely inside the caller's scratch buffer. That buffer holds a framed byte map of
// candidates, a ring of magnitude rows and a stack of seed coordinates, laid out by the engine and
// sized by the size functions, so the two must change together. Each step computes the magnitudes
// of the row below before suppressing the current row, which needs both neighbours. Tracing starts
// only after the last row, when the map is complete.
constexpr int64_t kMax31 = 0x7FFFFFFF;

// Truncation toward zero, saturating (a NaN admits nothing).
int32_t ownCannyIntThreshold(float t)
{
    // The negated test also catches NaN. INT32_MAX admits nothing because the largest magnitudes
    // formed here are 65535 (sum) and 2147352578 (squares).
    if (!(t < 2147483648.0f))
        return std::numeric_limits<int32_t>::max();
    // Truncating loses nothing for a strict test on whole magnitudes: with 10.7 cut to 10, 11
    // still passes and 10 still fails.
    return int32_t(t);
}

// 16w + (w + 2)(h + 2)F + 160; -1 when it does not fit in int64.
int64_t ownCannyDerivSize(int64_t w, int64_t h)
{
    // F is one map byte per framed pixel plus one stack entry of two coordinates: 1 + 2 * 2 = 5
    // with 16-bit coordinates, 1 + 2 * 4 = 9 with 32-bit ones. The limit must match the one in
    // ownCannyDeriv, or the stack could outgrow the buffer.
    const int64_t f = (w < 65533 && h < 65533) ? 5 : 9;
    // For 640 x 480 this gives 642 * 482 * 5 + 10240 + 160 = 1557620 bytes. The sum is formed in
    // 128 bits because sides near 2^31 with F = 9 exceed int64.
    __int128 s = __int128(w + 2) * (h + 2) * f + __int128(16) * w + 160;
    if (s > std::numeric_limits<int64_t>::max())
        return -1;
    return int64_t(s);
}

// Only the float sum-of-absolutes row consults this; the 16-bit rows and both L2 rows compare
// strictly whatever it says.
enum class Keep { AtLeast, Above }; // magnitude equal to the low threshold kept or not

// The pointers are borrowed from the caller. T is the derivative type and M the magnitude type,
// which must be four bytes wide because the engine reserves 16 bytes of ring per column for four
// rows.
template <class T, class M>
struct DerivRun {
    const T* dx;
    int64_t dxStep;
    const T* dy;
    int64_t dyStep;
    uint8_t* dst;
    int64_t dstStep;
    int64_t w, h;
    // Already squared when l2 is set, so they compare directly with the stored magnitudes.
    M low, high;
    bool l2;
    Keep keep;
};

template <class T>
const T* ownRowOf(const T* p, int64_t step, int64_t y)
{
    // Steps count bytes, hence the detour through a char pointer.
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(p) + step * y);
}

// One magnitude row at column 0 of a framed ring row.
void ownCannyMagnitudeRow(const int16_t* __restrict dx, const int16_t* __restrict dy, int32_t* __restrict m, int64_t w,
               int32_t low, bool l2, Keep)
{
    if (!l2) {
        for (int64_t x = 0; x < w; ++x) {
            // Negation happens in int, so -32768 becomes 32768, which still fits uint16.
            const int32_t ax = int32_t(uint16_t(dx[x] < 0 ? -dx[x] : dx[x]));
            const int32_t ay = int32_t(uint16_t(dy[x] < 0 ? -dy[x] : dy[x]));
            int32_t s = ax + ay;
            // Only the pair (-32768, -32768) reaches this cap, with a sum of 65536.
            s = s > 65535 ? 65535 : s;
            m[x] = s > low ? s : 0;
        }
    } else {
        for (int64_t x = 0; x < w; ++x) {
            // Two squares of 32768 would add up to 2^31 and overflow int32; with the clamp the
            // largest sum is 2 * 32767 * 32767 = 2147352578.
            const int32_t a = dx[x] < -32767 ? -32767 : dx[x];
            const int32_t b = dy[x] < -32767 ? -32767 : dy[x];
            const int32_t s = a * a + b * b;
            m[x] = s > low ? s : 0;
        }
    }
}

void ownCannyMagnitudeRow(const float* __restrict dx, const float* __restrict dy, float* __restrict m, int64_t w, float low,
               bool l2, Keep keep)
{
    if (!l2) {
        if (keep == Keep::AtLeast) {
            for (int64_t x = 0; x < w; ++x) {
                const float s = std::fabs(dx[x]) + std::fabs(dy[x]);
                // A NaN sum fails this comparison and is stored as NaN, which suppression later
                // skips as a candidate; the strict form below stores 0 for it.
                m[x] = s < low ? 0.0f : s;
            }
        } else {
            for (int64_t x = 0; x < w; ++x) {
                const float s = std::fabs(dx[x]) + std::fabs(dy[x]);
                m[x] = low < s ? s : 0.0f;
            }
        }
    } else {
        for (int64_t x = 0; x < w; ++x) {
            // The square of dx enters the sum unrounded while that of dy is rounded first. A plain
            // sum of products can differ in the last bit and so flip a comparison with a threshold
            // or a neighbour.
            const float s = std::fma(dx[x], dx[x], dy[x] * dy[x]);
            m[x] = low < s ? s : 0.0f;
        }
    }
}

inline float ownAbsF(int16_t v)
{
    return float(uint16_t(v < 0 ? -v : v));
}
inline float ownAbsF(float v)
{
    return std::fabs(v);
}
inline bool ownSignDiffers(int16_t a, int16_t b)
{
    // The XOR is negative exactly when the sign bits differ; zero counts as positive.
    return (a ^ b) < 0;
}
inline bool ownSignDiffers(float a, float b)
{
    return std::signbit(a) != std::signbit(b);
}

// Suppression of row y. Columns from `exactFrom` on take the sector bounds
// as double products rounded to float (the 16-bit engine's scalar
// columns), the others as float products.
template <class T, class M, class E>
void ownCannyNmsRow(const DerivRun<T, M>& r, int64_t y, const M* prev, const M* cur, const M* next, uint8_t* map,
               E* stack, int64_t& words, int64_t exactFrom)
{
    // prev, cur, next and map point at column 0 of framed rows, so indices -1 and w are valid and
    // read the frame.
    const T* dx = ownRowOf(r.dx, r.dxStep, y);
    const T* dy = ownRowOf(r.dy, r.dyStep, y);
    uint8_t* dst = r.dst + y * r.dstStep;
    for (int64_t x = 0; x < r.w; ++x) {
        const M m = cur[x];
        if (!(m != M(0)) || m != m) // zero (or a NaN float) is never a candidate
            continue;
        const float ax = ownAbsF(dx[x]), ay = ownAbsF(dy[x]);
        float b0, b1;
        // The two ways of rounding can differ in the last bit, which matters only for a gradient
        // lying right on a sector border.
        if (x < exactFrom) {
            b0 = ax * kCannyTan22;
            b1 = ax * kCannyTan67;
        } else {
            b0 = float(double(ax) * 0.41421356237309503);
            b1 = float(double(ax) * 2.414213562373095);
        }
        bool keep;
        // With dx = 100 the bounds are about 41.4 and 241.4: dy = 30 compares left and right, dy =
        // 300 above and below, and dy = -60 the upper right and lower left. Along rows and columns
        // the second comparison allows equality, so of the magnitudes 0, 50, 50, 0 just the first
        // 50 survives. The diagonals are strict both ways, so two equal diagonal neighbours
        // suppress each other.
        if (ay > b1)
            keep = m > prev[x] && m >= next[x];
        else if (ay < b0)
            keep = m > cur[x - 1] && m >= cur[x + 1];
        else if (ownSignDiffers(dx[x], dy[x]))
            keep = m > prev[x + 1] && m > next[x - 1];
        else
            keep = m > prev[x - 1] && m > next[x + 1];
        if (!keep)
            continue;
        map[x] = kCannyCandidate;
        // A seed is marked in the map like any other candidate and also written to dst at once.
        // Each pixel pushes at most one pair, row first, so the stack needs no bounds check.
        if (m > r.high) {
            dst[x] = 255;
            stack[words] = E(y);
            stack[words + 1] = E(x);
            words += 2;
        }
    }
}

template <class T, class M, class E>
void ownCannyDerivEngine(const DerivRun<T, M>& r, uint8_t* buffer)
{
    const int64_t w = r.w, h = r.h, n = (w + 2) * (h + 2);
    uint8_t* map = owncvAlign32(buffer);
    uint8_t* b = owncvAlign32(map + n);
    M* ring = reinterpret_cast<M*>(b + 12);
    // The 16 * (w + 2) bytes skipped are the four ring rows of w + 2 four-byte magnitudes.
    E* stack = reinterpret_cast<E*>(b + 12 + 16 * (w + 2));
    std::memset(map, 0, size_t(n));
    // This clears 32 bytes more than the ring holds, running into the start of the stack, so it
    // must come before the first seed is pushed. Magnitude rows write columns 0 to w - 1 only, so
    // the zero frame set here survives every reuse of a row.
    std::memset(ring, 0, size_t(16 * w + 64));
    // Three ring rows carry rows y - 1, y and y + 1; the fourth stays zero
    // and stands for the rows above row 0 and below row h - 1.
    M* rows[3] = {ring + 1, ring + (w + 2) + 1, ring + 2 * (w + 2) + 1};
    const M* zero = ring + 3 * (w + 2) + 1;
    const bool exactTail = std::is_same_v<T, int16_t>;
    int64_t words = 0;
    // Row 0 is computed ahead because the loop only ever fills row y + 1.
    ownCannyMagnitudeRow(ownRowOf(r.dx, r.dxStep, 0), ownRowOf(r.dy, r.dyStep, 0), rows[0], w, r.low, r.l2, r.keep);
    for (int64_t y = 0; y < h; ++y) {
        const M* next = zero;
        if (y + 1 < h) {
            // Row y + 1 overwrites row y - 2, which is no longer needed: at y = 4, rows 3, 4 and 5
            // sit in slots 0, 1 and 2.
            M* nr = rows[(y + 1) % 3];
            ownCannyMagnitudeRow(ownRowOf(r.dx, r.dxStep, y + 1), ownRowOf(r.dy, r.dyStep, y + 1), nr, w, r.low, r.l2,
                      r.keep);
            next = nr;
        }
        const M* prev = y > 0 ? rows[(y - 1) % 3] : zero;
        // Float input uses float products throughout. For 16-bit input the last two rows use
        // double products in every column, and the other rows only in the columns left over after
        // groups of four: with w = 10, columns 8 and 9.
        const int64_t exactFrom = !exactTail ? w : (y < h - 2 ? w / 4 * 4 : 0);
        ownCannyNmsRow(r, y, prev, rows[y % 3], next, map + (y + 1) * (w + 2) + 1, stack, words, exactFrom);
    }
    // Tracing has to wait for all rows, since an edge can continue into rows below its seed.
    ownCannyTraceEdges(map, w, stack, words, r.dst, r.dstStep);
}

template <class T, class M>
void ownCannyDeriv(const DerivRun<T, M>& r, uint8_t* buffer)
{
    // Suppression writes only the 255 of seeds, so dst must start out cleared.
    owncvClearMask(r.dst, r.dstStep, r.w, r.h);
    // Below the limit the largest coordinate is 65531, which fits uint16_t.
    if (r.w < 65533 && r.h < 65533)
        ownCannyDerivEngine<T, M, uint16_t>(r, buffer);
    else
        ownCannyDerivEngine<T, M, int32_t>(r, buffer);
}

// The checks of the 32-bit forms, in their order.
StatusCode ownCannyCheck(const void* dx, int32_t dxStep, const void* dy, int32_t dyStep, const void* dst,
                         int32_t dstStep, RoiSize roi, float low, float high, const void* buffer, int elem)
{
    if (!dx || !dy || !dst || !buffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Widened first, since four bytes times a large int32 width would overflow. As the row is at
    // least one byte long, the step test also rejects zero and negative steps.
    const int64_t row = int64_t(elem) * roi.width;
    if (dxStep < row || dyStep < row || dstStep < roi.width)
        return StatusBadStep;
    if (dxStep % elem != 0 || dyStep % elem != 0)
        return StatusStepNotMultiple;
    if (high < low || low < 0)
        return StatusBadArgument;
    return StatusOk;
}

StatusCode ownCannyCheckL(const void* dx, int64_t dxStep, const void* dy, int64_t dyStep, const void* dst,
                          int64_t dstStep, RoiSizeL roi, float low, float high, int32_t norm, const void* buffer,
                          int elem)
{
    if (!dx || !dy || !dst || !buffer)
        return StatusNullPointer;
    // Tested before the minimum size, so a huge width with a zero height reports overflow. It also
    // keeps the row length below from overflowing.
    if (roi.width > kMax31 || roi.height > kMax31 || dxStep > kMax31 || dyStep > kMax31 || dstStep > kMax31)
        return StatusSizeOverflow;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t row = elem * roi.width;
    if (dxStep < row || dyStep < row || dstStep < roi.width)
        return StatusBadStep;
    if (dxStep % elem != 0 || dyStep % elem != 0)
        return StatusStepNotMultiple;
    if (high < low || low < 0)
        return StatusBadArgument;
    // 4 selects the L2 norm in the callers and 2 the sum of absolute values.
    if (norm != 2 && norm != 4)
        return StatusBadSpeckleNorm;
    return StatusOk;
}

} // namespace

extern "C" {

// The size depends on the region alone: 16-bit and float runs both use four-byte magnitudes, so
// one buffer suits either.
ZYLVISION_API StatusCode zyliCannyGetSize(RoiSize roiSize, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    const int64_t s = ownCannyDerivSize(roiSize.width, roiSize.height);
    if (s > kMax31)
        return StatusSizeOverflow;
    *pBufferSize = int32_t(s);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliCanny_16s8u_C1R(const int16_t* pSrcDx, int32_t srcDxStep, const int16_t* pSrcDy, int32_t srcDyStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float lowThreshold, float highThreshold, uint8_t* pBuffer)
{
    const StatusCode st = ownCannyCheck(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDst, dstStep, roiSize, lowThreshold,
                                        highThreshold, pBuffer, 2);
    if (st != StatusOk)
        return st;
    const DerivRun<int16_t, int32_t> r{pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDst, dstStep, roiSize.width,
                                       roiSize.height, ownCannyIntThreshold(lowThreshold),
                                       ownCannyIntThreshold(highThreshold), false, Keep::Above};
    ownCannyDeriv(r, pBuffer);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliCanny_32f8u_C1R(const float* pSrcDx, int32_t srcDxStep, const float* pSrcDy, int32_t srcDyStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float lowThreshold, float highThreshold, uint8_t* pBuffer)
{
    const StatusCode st = ownCannyCheck(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDst, dstStep, roiSize, lowThreshold,
                                        highThreshold, pBuffer, 4);
    if (st != StatusOk)
        return st;
    // Unlike the 64-bit float form, this one keeps a magnitude exactly equal to the low threshold.
    const DerivRun<float, float> r{pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDst, dstStep, roiSize.width,
                                   roiSize.height, lowThreshold, highThreshold, false, Keep::AtLeast};
    ownCannyDeriv(r, pBuffer);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliCannyGetSize_L(RoiSizeL roiSize, int64_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (roiSize.width > kMax31 || roiSize.height > kMax31)
        return StatusSizeOverflow;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    *pBufferSize = ownCannyDerivSize(roiSize.width, roiSize.height);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliCanny_16s8u_C1R_L(const int16_t* pSrcDx, int64_t srcDxStep, const int16_t* pSrcDy, int64_t srcDyStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, float lowThreshold, float highThreshold, int32_t normType, uint8_t* pBuffer)
{
    const StatusCode st = ownCannyCheckL(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDst, dstStep, roiSize, lowThreshold,
                                         highThreshold, normType, pBuffer, 2);
    if (st != StatusOk)
        return st;
    const bool l2 = normType == 4;
    // Squaring preserves the order because the checks guarantee thresholds that are not negative.
    // A low of 200.5 becomes 40200.25, then 40200: the gradient (200, 15) with 40225 passes and
    // (200, 14) with 40196 does not. A high of 50000 squares past int32 and saturates, leaving no
    // seeds.
    const float lo = l2 ? lowThreshold * lowThreshold : lowThreshold;
    const float hi = l2 ? highThreshold * highThreshold : highThreshold;
    const DerivRun<int16_t, int32_t> r{pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDst, dstStep, roiSize.width,
                                       roiSize.height, ownCannyIntThreshold(lo), ownCannyIntThreshold(hi), l2,
                                       Keep::Above};
    ownCannyDeriv(r, pBuffer);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliCanny_32f8u_C1R_L(const float* pSrcDx, int64_t srcDxStep, const float* pSrcDy, int64_t srcDyStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, float lowThreshold, float highThreshold, int32_t normType, uint8_t* pBuffer)
{
    const StatusCode st = ownCannyCheckL(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDst, dstStep, roiSize, lowThreshold,
                                         highThreshold, normType, pBuffer, 4);
    if (st != StatusOk)
        return st;
    const bool l2 = normType == 4;
    // No integer conversion follows here, so the squared thresholds keep their fraction.
    const float lo = l2 ? lowThreshold * lowThreshold : lowThreshold;
    const float hi = l2 ? highThreshold * highThreshold : highThreshold;
    const DerivRun<float, float> r{pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDst, dstStep, roiSize.width,
                                   roiSize.height, lo, hi, l2, Keep::Above};
    ownCannyDeriv(r, pBuffer);
    return StatusOk;
}

} // extern "C"
