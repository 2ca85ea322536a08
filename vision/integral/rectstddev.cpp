// Standard deviation over a rectangle at a fixed offset from every pixel,
// from a sum table and a squared-sum table: four reads of each, then
// variance = mean of squares - squared mean, clamped at 0 before the root.
//
// Corners A, B, C, D (upright: top-left, top-right, bottom-left,
// bottom-right; tilted: top, left, right, bottom) give the sums as
// (A - B) - (C - D) in floating point and A - (B + C) + D in wrapping
// integers.
#include "vision/frame/frame.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

// Corner offsets (rows, columns) from the output pixel, and the area.
struct Corners {
    // Each pair is a row and a column offset added to the output pixel's position, held in 64 bits
    // so that sums such as y + h cannot overflow for large rectangles.
    int64_t ra, ca, rb, cb, rc, cc, rd, cd;
    int32_t area;
};

// With x = 2, y = 1, width 3 and height 4 the corners are A (1, 2), B (1, 5), C (5, 2), D (5, 5)
// and the area is 12. B and C may be swapped without changing the integer sum, but the
// floating-point sum would round differently.
Corners uprightCorners(ImageRect r)
{
    const int64_t x = r.x, y = r.y, w = r.width, h = r.height;
    // The area is multiplied unsigned because a signed product that overflowed would be undefined.
    return {y, x, y, x + w, y + h, x, y + h, x + w, int32_t(uint32_t(r.width) * uint32_t(r.height))};
}

// Moving along the width adds one row and one column per unit; moving along the height adds one
// row and takes away one column. With x = 3, y = 1, width 2 and height 1 the corners are A (4, 2),
// B (5, 1), C (6, 4), D (7, 3). The area is twice width times height, here 4.
Corners tiltedCorners(ImageRect r)
{
    const int64_t x = r.x, y = r.y, w = r.width, h = r.height;
    const int64_t r0 = x + y, c0 = x - y;
    // top, left, right, bottom
    return {r0,         c0,     r0 + h, c0 - h, r0 + w, c0 + w, r0 + w + h, c0 + w - h,
            int32_t(2u * uint32_t(r.width) * uint32_t(r.height))};
}

// The result points at the corner belonging to output column 0, so indexing it with the output
// column slides the rectangle along the row.
template <class T>
inline const T* at(const T* p, int32_t step, int64_t row, int64_t col)
{
    return owncvRow(p, step, row) + col;
}

// Table entries may have wrapped: the result is still right if the rectangle's own sum fits 32
// signed bits. With a = 10, b = 2147483647, c = 20 and d = -2147483539 (2147483757 wrapped) it
// gives 100.
inline int32_t wrapSum(int32_t a, int32_t b, int32_t c, int32_t d)
{
    return int32_t(uint32_t(a) - (uint32_t(b) + uint32_t(c)) + uint32_t(d));
}

// Here k is 1 / area, s the sum and q the sum of squares. Two pixels 1 and 3 give k = 0.5, s = 4,
// q = 10, so the mean is 2, the variance 5 - 4 = 1 and the result 1.
inline float finish(double k, double s, double q)
{
    const double mean = k * s;
    // The fused step rounds k * q - mean * mean once. On flat areas rounding can still leave a
    // tiny negative value, whose root would be NaN, hence the clamp below; a NaN variance fails
    // that comparison and passes through.
    const float var = float(std::fma(k, q, -(mean * mean)));
    return std::sqrt(var < 0.0f ? 0.0f : var);
}

// Single-precision output: sum table of float (S summed in float) or of
// 32-bit integers (S summed wrapping), squared table of doubles.
template <class S>
void stdDev64(const S* sum, int32_t sumStep, const double* sqr, int32_t sqrStep, float* dst, int32_t dstStep,
              RoiSize roi, const Corners& k)
{
    const double inv = 1.0 / double(k.area);
    for (int64_t i = 0; i < roi.height; ++i) {
        const S* sa = at(sum, sumStep, i + k.ra, k.ca);
        const S* sb = at(sum, sumStep, i + k.rb, k.cb);
        const S* sc = at(sum, sumStep, i + k.rc, k.cc);
        const S* sd = at(sum, sumStep, i + k.rd, k.cd);
        const double* qa = at(sqr, sqrStep, i + k.ra, k.ca);
        const double* qb = at(sqr, sqrStep, i + k.rb, k.cb);
        const double* qc = at(sqr, sqrStep, i + k.rc, k.cc);
        const double* qd = at(sqr, sqrStep, i + k.rd, k.cd);
        float* d = owncvRow(dst, dstStep, i);
        for (int32_t j = 0; j < roi.width; ++j) {
            double s;
            // The float branch rounds each difference in single precision and widens only the
            // final value, so widening earlier or regrouping would change the output.
            if constexpr (std::is_integral_v<S>)
                s = double(wrapSum(sa[j], sb[j], sc[j], sd[j]));
            else
                s = double((sa[j] - sb[j]) - (sc[j] - sd[j]));
            const double q = (qa[j] - qb[j]) - (qc[j] - qd[j]);
            d[j] = finish(inv, s, q);
        }
    }
}

// 32-bit integer output, scaled by 2^-f and rounded half up.
void stdDev32s(const int32_t* sum, int32_t sumStep, const int32_t* sqr, int32_t sqrStep, int32_t* dst, int32_t dstStep,
               RoiSize roi, const Corners& k, int32_t f)
{
    const float inv = 1.0f / float(k.area);
    // A positive f shrinks the result and a negative one enlarges it: f = 1 gives 0.5, f = -3
    // gives 8.
    const float scale = std::ldexp(1.0f, -f);
    for (int64_t i = 0; i < roi.height; ++i) {
        const int32_t* sa = at(sum, sumStep, i + k.ra, k.ca);
        const int32_t* sb = at(sum, sumStep, i + k.rb, k.cb);
        const int32_t* sc = at(sum, sumStep, i + k.rc, k.cc);
        const int32_t* sd = at(sum, sumStep, i + k.rd, k.cd);
        const int32_t* qa = at(sqr, sqrStep, i + k.ra, k.ca);
        const int32_t* qb = at(sqr, sqrStep, i + k.rb, k.cb);
        const int32_t* qc = at(sqr, sqrStep, i + k.rc, k.cc);
        const int32_t* qd = at(sqr, sqrStep, i + k.rd, k.cd);
        int32_t* d = owncvRow(dst, dstStep, i);
        for (int32_t j = 0; j < roi.width; ++j) {
            const float s = float(wrapSum(sa[j], sb[j], sc[j], sd[j]));
            // The squared sum is read as signed, so it must stay below 2^31. For 8-bit pixels that
            // are all 255 this holds up to an area of 33025.
            const float q = float(wrapSum(qa[j], qb[j], qc[j], qd[j]));
            const float mean = inv * s;
            const float var = std::fma(inv, q, -(mean * mean));
            // Adding 0.5 lets the truncating cast round, as the value is not negative: a deviation
            // of 2.5 becomes 3 with f = 0, and 1.25 becomes 1 with f = 1.
            const float v = std::fma(std::sqrt(var < 0.0f ? 0.0f : var), scale, 0.5f);
            // Out of range and NaN give the integer indefinite value.
            d[j] = v < 2147483648.0f ? int32_t(v) : int32_t(0x80000000u);
        }
    }
}

// The checks; R is the row length the rectangle reaches in the tables, in
// 64 bits so that no rectangle makes it wrap.
StatusCode checks(const void* sum, int32_t sumStep, const void* sqr, int32_t sqrStep, int sqrElem, const void* dst,
                  int32_t dstStep, RoiSize roi, ImageRect r, bool tilted)
{
    if (!sum || !dst || !sqr)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Upright, a 10-pixel row with x = 1 and width 2 reads up to column 12, so R = 13. The tilted
    // form is a looser bound, at least as large as the rightmost column read plus one.
    const int64_t R = tilted ? int64_t(roi.width) + r.x + r.y + r.width + r.height - 1
                             : int64_t(roi.width) + r.x + r.width;
    if (int64_t(sumStep) < 4 * R || int64_t(dstStep) < 4 * int64_t(roi.width) || int64_t(sqrStep) < sqrElem * R)
        return StatusBadStep;
    if (sumStep % 4 != 0 || dstStep % 4 != 0 || sqrStep % sqrElem != 0)
        return StatusStepNotMultiple;
    // Table heights are not passed in, so the caller must supply enough rows: upright, roi.height
    // + y + height of them; tilted, roi.height + x + y + width + height.
    if (r.x < 0 || r.y < 0 || r.width < 1 || r.height < 1)
        return StatusBadSize;
    return StatusOk;
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliRectStdDev_32f_C1R(const float* pSrc, int32_t srcStep, const double* pSqr,
                                                int32_t sqrStep, float* pDst, int32_t dstStep, RoiSize roiSize,
                                                ImageRect rect)
{
    const StatusCode st = checks(pSrc, srcStep, pSqr, sqrStep, 8, pDst, dstStep, roiSize, rect, false);
    if (st != StatusOk)
        return st;
    stdDev64(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, uprightCorners(rect));
    return StatusOk;
}

ZYLVISION_API StatusCode zyliRectStdDev_32s32f_C1R(const int32_t* pSrc, int32_t srcStep, const double* pSqr,
                                                   int32_t sqrStep, float* pDst, int32_t dstStep, RoiSize roiSize,
                                                   ImageRect rect)
{
    const StatusCode st = checks(pSrc, srcStep, pSqr, sqrStep, 8, pDst, dstStep, roiSize, rect, false);
    if (st != StatusOk)
        return st;
    stdDev64(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, uprightCorners(rect));
    return StatusOk;
}

// Both tables hold 32-bit integers here, so the squared step is checked against 4-byte elements
// instead of 8.
ZYLVISION_API StatusCode zyliRectStdDev_32s_C1RSfs(const int32_t* pSrc, int32_t srcStep, const int32_t* pSqr,
                                                   int32_t sqrStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize,
                                                   ImageRect rect, int32_t scaleFactor)
{
    const StatusCode st = checks(pSrc, srcStep, pSqr, sqrStep, 4, pDst, dstStep, roiSize, rect, false);
    if (st != StatusOk)
        return st;
    stdDev32s(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, uprightCorners(rect), scaleFactor);
    return StatusOk;
}

// The true flag and tiltedCorners belong together: the flag picks the row length that is checked,
// the corners pick what is read.
ZYLVISION_API StatusCode zyliTiltedRectStdDev_32f_C1R(const float* pSrc, int32_t srcStep, const double* pSqr,
                                                      int32_t sqrStep, float* pDst, int32_t dstStep, RoiSize roiSize,
                                                      ImageRect rect)
{
    const StatusCode st = checks(pSrc, srcStep, pSqr, sqrStep, 8, pDst, dstStep, roiSize, rect, true);
    if (st != StatusOk)
        return st;
    stdDev64(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, tiltedCorners(rect));
    return StatusOk;
}

ZYLVISION_API StatusCode zyliTiltedRectStdDev_32s32f_C1R(const int32_t* pSrc, int32_t srcStep, const double* pSqr,
                                                         int32_t sqrStep, float* pDst, int32_t dstStep,
                                                         RoiSize roiSize, ImageRect rect)
{
    const StatusCode st = checks(pSrc, srcStep, pSqr, sqrStep, 8, pDst, dstStep, roiSize, rect, true);
    if (st != StatusOk)
        return st;
    stdDev64(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, tiltedCorners(rect));
    return StatusOk;
}

ZYLVISION_API StatusCode zyliTiltedRectStdDev_32s_C1RSfs(const int32_t* pSrc, int32_t srcStep, const int32_t* pSqr,
                                                         int32_t sqrStep, int32_t* pDst, int32_t dstStep,
                                                         RoiSize roiSize, ImageRect rect, int32_t scaleFactor)
{
    const StatusCode st = checks(pSrc, srcStep, pSqr, sqrStep, 4, pDst, dstStep, roiSize, rect, true);
    if (st != StatusOk)
        return st;
    stdDev32s(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, tiltedCorners(rect), scaleFactor);
    return StatusOk;
}

}  // extern "C"
