// Lens undistortion: images resampled by the two-coefficient radial model
// (bilinear, arithmetic rounded toward zero, positions outside the usable
// source left unwritten), and the coordinate maps of the radial and
// tangential model in the caller's rounding mode.
#include "zylvision.h"

#include "signal/fp/fpcontrol.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace {

// Steps are in bytes, not elements, so the row offset is added through a byte pointer before
// casting back. Row 2 with a step of 64 starts 128 bytes on, whatever T is.
template <class T>
const T* rowAt(const T* p, int64_t step, int64_t y)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(p) + step * y);
}
// The writable counterpart, chosen for destination images and maps; the const overload serves
// read-only pointers.
template <class T>
T* rowAt(T* p, int64_t step, int64_t y)
{
    return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(p) + step * y);
}

// Rounds up to the next 32-byte boundary, moving the pointer by 0 to 31 bytes. The extra 32 bytes
// in the size reported by zyliUndistortGetSize pay for that shift.
float* alignedBuffer(uint8_t* p)
{
    return reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(p) + 31) & ~uintptr_t(31));
}

// Constants formed before the rounding mode changes.
struct Radial {
    // The centre is stored negated so that it is added to a coordinate. wLast and hLast are width
    // - 1 and height - 1, the exclusive upper limits for a source position, since interpolation
    // also reads the next column and row.
    float negCx, negCy, invFx2, invFy2, k1, k2, k2x2, wLast, hLast;
};

// Walks the destination and pulls each pixel from x + dx f, y + dy f, where f = k1 r^2 + k2 r^4.
// With r^2 = rx^2 + ry^2 this splits into a column part A, a row part B and the cross term 2 k2
// rx^2 ry^2, so only the cross term mixes the two axes. Source pixels are still being read while
// the output is written, so the two images must not overlap.
template <class T, int Ch>
void undistortRows(const T* src, int32_t srcStep, T* dst, int32_t dstStep, int64_t w, int64_t h, const Radial& c,
                   float* buf)
{
    // Per-column terms: from the buffer (dx, rx^2 as (dx dx)/fx^2, A), or
    // formed again in every row (rx^2 as ((1/fx^2) dx) dx).
    float* bdx = nullptr;
    float* brx = nullptr;
    float* bA = nullptr;
    // Each of the three column arrays is padded to a multiple of four floats: width 5 gives w4 =
    // 8, with arrays at offsets 0, 8 and 16. The buffer size calculation uses the same rounding.
    const int64_t w4 = (w + 3) & ~int64_t(3);
    if (buf) {
        bdx = buf;
        brx = buf + w4;
        bA = buf + 2 * w4;
        for (int64_t x = 0; x < w; ++x) {
            const float dx = float(x) + c.negCx;
            const float rx2 = (dx * dx) * c.invFx2;
            bdx[x] = dx;
            brx[x] = rx2;
            bA[x] = (c.k2 * rx2 + c.k1) * rx2;
        }
    }
    constexpr bool isF = std::is_floating_point_v<T>;
    // Converts the byte step to elements, which is exact only because undistortRadial has refused
    // steps that are not multiples of the element size.
    const int64_t sstep = srcStep / int64_t(sizeof(T));
    for (int64_t y = 0; y < h; ++y) {
        const float fy = float(y);
        const float dy = fy + c.negCy;
        float ry2, T_, B;
        // The two branches are equal algebraically but group the products differently, and float
        // products depend on grouping in their last bits. Merging them would change results.
        // Integer images take the second form even when the column buffer is present.
        if (buf && isF) {
            ry2 = (dy * dy) * c.invFy2;
            T_ = ry2 * c.k2x2;
            B = (ry2 * c.k2 + c.k1) * ry2;
        } else {
            ry2 = (c.invFy2 * dy) * dy;
            T_ = c.k2x2 * ry2;
            B = (c.k2 * ry2 + c.k1) * ry2;
        }
        T* d = rowAt(dst, dstStep, y);
        for (int64_t x = 0; x < w; ++x) {
            const float fx = float(x);
            float dx, f;
            if (buf) {
                dx = bdx[x];
                const float rx2 = brx[x];
                // T_ * rx2 is the cross term 2 k2 rx^2 ry^2. The order of the additions differs
                // between float and integer images, again affecting only rounding.
                f = isF ? (rx2 * T_) + (bA[x] + B) : bA[x] + (T_ * rx2 + B);
            } else {
                dx = fx + c.negCx;
                const float rx2 = (c.invFx2 * dx) * dx;
                const float A = (c.k2 * rx2 + c.k1) * rx2;
                f = A + (T_ * rx2 + B);
            }
            const float xs = dx * f + fx;
            const float ys = dy * f + fy;
            // Written as a negated conjunction so that a NaN position is skipped too, before the
            // integer casts. The upper limits are strict: with zero distortion the last column and
            // row map onto wLast and hLast and stay unwritten, and an image one pixel wide or high
            // gets no output at all.
            if (!(xs >= 0.0f && ys >= 0.0f && xs < c.wLast && ys < c.hLast))
                continue;
            // Positions are non-negative here, so truncation equals floor, and ix + 1 and iy + 1
            // are still inside the image.
            const int64_t ix = int64_t(xs), iy = int64_t(ys);
            const float tx = xs - float(ix), ty = ys - float(iy);
            const float ux = 1.0f - tx, uy = 1.0f - ty;
            // The first digit picks the row, the second the column. Position (2.25, 1.5) gives tx
            // = 0.25 and ty = 0.5, hence weights 0.375, 0.125, 0.375 and 0.125.
            const float w00 = ux * uy, w01 = tx * uy, w10 = ux * ty, w11 = tx * ty;
            const T* p00 = src + iy * sstep + ix * Ch;
            const T* p10 = p00 + sstep;
            for (int ch = 0; ch < Ch; ++ch) {
                const float a = float(p00[ch]), b = float(p00[Ch + ch]), e = float(p10[ch]), g = float(p10[Ch + ch]);
                // Float pixels are stored without any clamp or offset, and are summed row by row,
                // whereas the integer branch sums column by column.
                if constexpr (isF) {
                    d[x * Ch + ch] = (e * w10 + g * w11) + (a * w00 + b * w01);
                } else {
                    const float s = (a * w00 + e * w10) + (b * w01 + g * w11);
                    // Adding 0.5 and truncating rounds halves up. No clamp is needed: the weights
                    // sum to at most 1, so an 8-bit result peaks at 255.5, which truncates to 255.
                    d[x * Ch + ch] = T(s + 0.5f);
                }
            }
        }
    }
}

template <class T, int Ch>
StatusCode undistortRadial(const T* src, int32_t srcStep, T* dst, int32_t dstStep, RoiSize roi, float fx, float fy,
                           float cx, float cy, float k1, float k2, uint8_t* pBuffer)
{
    constexpr int64_t e = sizeof(T);
    if (!src || !dst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Formed in 64 bits, as width times channels times element size can exceed int32. Because the
    // row is at least one byte long, zero and negative steps fail the comparison below.
    const int64_t row = int64_t(roi.width) * Ch * e;
    if (int64_t(srcStep) < row || int64_t(dstStep) < row)
        return StatusBadStep;
    if (e > 1 && (srcStep % e != 0 || dstStep % e != 0))
        return StatusStepNotMultiple;
    // Only zero is refused, to avoid the divisions below. The focal lengths enter this model
    // squared, so their sign has no effect.
    if (fx == 0.0f || fy == 0.0f)
        return StatusBadArgument;
    Radial c;
    c.negCx = -cx;
    c.negCy = -cy;
    c.invFx2 = 1.0f / (fx * fx);
    c.invFy2 = 1.0f / (fy * fy);
    c.k1 = k1;
    c.k2 = k2;
    c.k2x2 = 2.0f * k2;
    c.wLast = float(roi.width - 1);
    c.hLast = float(roi.height - 1);
    // Must come after the divisions above, which use the caller's rounding mode, and stay in scope
    // during the row loop, whose integer and float results both depend on truncation.
    RoundModeGuard guard(kMxcsrRoundZero);
    // A null buffer is accepted and selects per-row recomputation of the column terms; its
    // different grouping can change low-order bits.
    undistortRows<T, Ch>(src, srcStep, dst, dstStep, roi.width, roi.height, c, pBuffer ? alignedBuffer(pBuffer) : nullptr);
    return StatusOk;
}

} // namespace

// The size depends on width alone, and the output is written only when StatusOk is returned.
extern "C" ZYLVISION_API StatusCode zyliUndistortGetSize(RoiSize roiSize, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    const int64_t w4 = (int64_t(roiSize.width) + 3) & ~int64_t(3);
    // Width 5 rounds to 8 and gives 8 * 24 + 32 = 224 bytes; the three float arrays occupy 12
    // bytes per padded column. The largest width that passes is 89478480, giving 2147483552.
    const int64_t bytes = w4 * 24 + 32;
    // Widths whose size does not fit the int32 answer are refused.
    if (bytes > INT32_MAX)
        return StatusBadSize;
    *pBufferSize = int32_t(bytes);
    return StatusOk;
}

extern "C" ZYLVISION_API StatusCode zyliUndistortRadial_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst,
                                                              int32_t dstStep, RoiSize roiSize, float fx, float fy,
                                                              float cx, float cy, float k1, float k2,
                                                              uint8_t* pBuffer)
{
    return undistortRadial<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer);
}

// Three interleaved channels share one position and one set of weights per pixel, so a row needs
// at least 3 * width bytes.
extern "C" ZYLVISION_API StatusCode zyliUndistortRadial_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst,
                                                              int32_t dstStep, RoiSize roiSize, float fx, float fy,
                                                              float cx, float cy, float k1, float k2,
                                                              uint8_t* pBuffer)
{
    return undistortRadial<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer);
}

// Steps remain in bytes for 16-bit pixels and must be even.
extern "C" ZYLVISION_API StatusCode zyliUndistortRadial_16u_C1R(const uint16_t* pSrc, int32_t srcStep,
                                                               uint16_t* pDst, int32_t dstStep, RoiSize roiSize,
                                                               float fx, float fy, float cx, float cy, float k1,
                                                               float k2, uint8_t* pBuffer)
{
    return undistortRadial<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer);
}

extern "C" ZYLVISION_API StatusCode zyliUndistortRadial_16u_C3R(const uint16_t* pSrc, int32_t srcStep,
                                                               uint16_t* pDst, int32_t dstStep, RoiSize roiSize,
                                                               float fx, float fy, float cx, float cy, float k1,
                                                               float k2, uint8_t* pBuffer)
{
    return undistortRadial<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer);
}

extern "C" ZYLVISION_API StatusCode zyliUndistortRadial_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst,
                                                               int32_t dstStep, RoiSize roiSize, float fx, float fy,
                                                               float cx, float cy, float k1, float k2,
                                                               uint8_t* pBuffer)
{
    return undistortRadial<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer);
}

extern "C" ZYLVISION_API StatusCode zyliUndistortRadial_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst,
                                                               int32_t dstStep, RoiSize roiSize, float fx, float fy,
                                                               float cx, float cy, float k1, float k2,
                                                               uint8_t* pBuffer)
{
    return undistortRadial<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer);
}

// Fills two separate maps with absolute source coordinates, each with its own byte step. Unlike
// the image functions it skips nothing: positions outside the image are stored as computed.
extern "C" ZYLVISION_API StatusCode zyliCreateMapCameraUndistort_32f_C1R(float* pxMap, int32_t xStep, float* pyMap,
                                                                        int32_t yStep, RoiSize roiSize, float fx,
                                                                        float fy, float cx, float cy, float k1,
                                                                        float k2, float p1, float p2,
                                                                        uint8_t* pBuffer)
{
    if (!pxMap || !pyMap)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    const int64_t row = 4 * int64_t(roiSize.width);
    if (int64_t(xStep) < row || int64_t(yStep) < row)
        return StatusBadStep;
    if (xStep % 4 != 0 || yStep % 4 != 0)
        return StatusStepNotMultiple;
    if (fx == 0.0f || fy == 0.0f)
        return StatusBadArgument;
    const int64_t w = roiSize.width, h = roiSize.height;
    const int64_t w4 = (w + 3) & ~int64_t(3);
    float* buf = pBuffer ? alignedBuffer(pBuffer) : nullptr;
    // Zero tangential coefficients, including negative zero, take the cheaper radial path; a NaN
    // coefficient counts as tangential.
    const bool tangential = p1 != 0.0f || p2 != 0.0f;
    if (!tangential) {
        const float invFx2 = 1.0f / (fx * fx), invFy2 = 1.0f / (fy * fy), k2x2 = 2.0f * k2;
        // Shared by the buffered and unbuffered paths, so both evaluate the same expressions.
        auto colTerms = [&](int64_t x, float& dx, float& rx2, float& A) {
            dx = float(x) - cx;
            rx2 = (dx * dx) * invFx2;
            A = (rx2 * k2 + k1) * rx2;
        };
        if (buf)
            for (int64_t x = 0; x < w; ++x)
                colTerms(x, buf[x], buf[w4 + x], buf[2 * w4 + x]);
        for (int64_t y = 0; y < h; ++y) {
            const float fyv = float(y);
            const float dy = fyv - cy;
            const float ry2 = (dy * dy) * invFy2;
            const float T_ = ry2 * k2x2;
            const float B = (ry2 * k2 + k1) * ry2;
            float* mx = rowAt(pxMap, xStep, y);
            float* my = rowAt(pyMap, yStep, y);
            for (int64_t x = 0; x < w; ++x) {
                float dx, rx2, A;
                if (buf) {
                    dx = buf[x];
                    rx2 = buf[w4 + x];
                    A = buf[2 * w4 + x];
                } else {
                    colTerms(x, dx, rx2, A);
                }
                const float f = (rx2 * T_) + (A + B);
                // With cx = 2, fx = 2, k1 = 0.1, k2 = 0 and y on the centre row, x = 4 gives dx =
                // 2, rx2 = 1 and f = 0.1, so the map holds 4.2.
                mx[x] = dx * f + float(x);
                my[x] = f * dy + fyv;
            }
        }
        return StatusOk;
    }
    // The pixel-unit tangential shift in x is fx (2 p1 xn yn + p2 (r^2 + 2 xn^2)). Taking out dx =
    // fx xn leaves dx (2 p1 yn + 2 p2 xn) + p2 fx r^2, and y is symmetrical with p1 fy. That is
    // why these products are prepared here.
    const float invFx = 1.0f / fx, invFy = 1.0f / fy, p1x2 = 2.0f * p1, p2x2 = 2.0f * p2;
    const float p2fx = p2 * fx, p1fy = p1 * fy;
    // Uses the same three buffer slots as the radial path, but the third holds the tangential term
    // 2 p2 xn instead of A.
    auto colTerms = [&](int64_t x, float& dx, float& xn2, float& t2) {
        dx = float(x) - cx;
        const float xn = dx * invFx;
        xn2 = xn * xn;
        t2 = xn * p2x2;
    };
    if (buf)
        for (int64_t x = 0; x < w; ++x)
            colTerms(x, buf[x], buf[w4 + x], buf[2 * w4 + x]);
    for (int64_t y = 0; y < h; ++y) {
        const float fyv = float(y);
        const float dy = fyv - cy;
        const float yn = dy * invFy;
        const float yn2 = yn * yn;
        const float t1 = yn * p1x2;
        float* mx = rowAt(pxMap, xStep, y);
        float* my = rowAt(pyMap, yStep, y);
        for (int64_t x = 0; x < w; ++x) {
            float dx, xn2, t2;
            if (buf) {
                dx = buf[x];
                xn2 = buf[w4 + x];
                t2 = buf[2 * w4 + x];
            } else {
                colTerms(x, dx, xn2, t2);
            }
            const float r2 = xn2 + yn2;
            const float R = (r2 * k2 + k1) * r2;
            // One factor serves both axes: radial part plus both tangential cross terms.
            const float S = (R + t2) + t1;
            // With fx = 2, zero centre, p2 = 0.1 and the other coefficients zero, pixel (2, 0) has
            // xn = 1, r2 = 1 and S = 0.2, giving 0.4 + (2 + 0.2) = 2.6.
            mx[x] = S * dx + (float(x) + p2fx * r2);
            my[x] = S * dy + (fyv + p1fy * r2);
        }
    }
    return StatusOk;
}
