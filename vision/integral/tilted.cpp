// Tilted integral images: each row from the two rows above it, so the table
// is built in one pass in the caller's memory.
//
// T(y, c) = T(y-1, c-1) - T(y-2, c) + T(y-1, c+1) + s(y-2, c-1) + s(y-2, c),
// the two edge columns copied from the row above. Integer tables wrap;
// single-precision ones are evaluated in double and rounded once.
#include "vision/frame/frame.h"

#include <cstdint>

namespace {

// Fills a table of width + 2 columns and height + 2 rows from an 8-bit image, and in the Sqr
// exports a second one from the squared pixels. Each export runs checks first and then calls
// tiltedTable once per table, which fills two rows with the start value and calls tiltedRow for
// the rest, going down because each row reads the two above it. The Op type (Wrap32, Round32f or
// Exact64f) fixes the element type and how step combines three earlier entries with the new
// pixels.
struct Wrap32 {
    using T = int32_t;
    // The sum is done in uint32_t so that overflow wraps modulo 2^32; in int32_t it would be
    // undefined behaviour.
    static int32_t step(int32_t a, int32_t b, int32_t c, int32_t pix)
    {
        return int32_t(uint32_t(a) - uint32_t(b) + uint32_t(c) + uint32_t(pix));
    }
};

struct Round32f {
    using T = float;
    // The rounded entries feed the rows below, so a float table can still drift from the exact
    // sums once they pass 2^24.
    static float step(float a, float b, float c, int32_t pix)
    {
        return float(((double(a) - double(b)) + double(c)) + double(pix));
    }
};

struct Exact64f {
    using T = double;
    static double step(double a, double b, double c, int32_t pix) { return ((a - b) + c) + double(pix); }
};

template <bool Sq>
inline int32_t pix(uint8_t v)
{
    // Two squared pixels of 255 add up to 2 * 65025 = 130050, far inside int32_t.
    return Sq ? int32_t(v) * v : int32_t(v);
}

// Row y from source row y - 2 (s), row y - 1 (r1) and row y - 2 (r2).
template <class Op, bool Sq>
void tiltedRow(const uint8_t* __restrict s, const typename Op::T* __restrict r1, const typename Op::T* __restrict r2,
               typename Op::T* __restrict d, int32_t w)
{
    d[0] = r1[1];
    // Entry c takes source pixels c - 1 and c, so the loop ends at w - 1, the last c for which
    // s[c] exists. With start value 0 and a first source row {3, 5}, the table row becomes 0, 8,
    // 5, 0.
    for (int32_t c = 1; c < w; ++c)
        d[c] = Op::step(r1[c - 1], r2[c], r1[c + 1], pix<Sq>(s[c - 1]) + pix<Sq>(s[c]));
    // Column w has a source pixel on its left only, yet it still reads r1[w + 1], the last of the
    // w + 2 entries.
    d[w] = Op::step(r1[w - 1], r2[w], r1[w + 1], pix<Sq>(s[w - 1]));
    d[w + 1] = r1[w];
}

template <class Op, bool Sq>
void tiltedTable(const uint8_t* src, int32_t srcStep, typename Op::T* dst, int32_t step, RoiSize roi,
                 typename Op::T val)
{
    const int64_t cols = int64_t(roi.width) + 2;
    // The recurrence needs two rows to start from. Since val - val + val is val, the start value
    // carries through the table as an offset.
    for (int y = 0; y < 2; ++y) {
        auto* d = owncvRow(dst, step, y);
        for (int64_t c = 0; c < cols; ++c)
            d[c] = val;
    }
    // The counter is 64-bit because height + 2 can exceed int32_t.
    for (int64_t y = 2; y < int64_t(roi.height) + 2; ++y)
        tiltedRow<Op, Sq>(owncvRow(src, srcStep, y - 2), owncvRow(dst, step, y - 1), owncvRow(dst, step, y - 2),
                          owncvRow(dst, step, y), roi.width);
}

StatusCode checks(const void* src, const void* dst, const void* sqr, bool hasSqr, int32_t srcStep, int32_t dstStep,
                  int32_t sqrStep, int sqrElem, RoiSize roi)
{
    if (!src || !dst || (hasSqr && !sqr))
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t cols = int64_t(roi.width) + 2;
    // A table row needs 4 * (width + 2) bytes, so a width of 100 asks for a dstStep of at least
    // 408.
    if (srcStep < roi.width || int64_t(dstStep) < 4 * cols || (hasSqr && int64_t(sqrStep) < sqrElem * cols))
        return StatusBadStep;
    // hasSqr is tested first, so exports without a squared table can pass sqrElem 0 and no
    // division by zero occurs.
    if (dstStep % 4 != 0 || (hasSqr && sqrStep % sqrElem != 0))
        return StatusStepNotMultiple;
    return StatusOk;
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliTiltedIntegral_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst,
                                                      int32_t dstStep, RoiSize roiSize, float val)
{
    const StatusCode st = checks(pSrc, pDst, nullptr, false, srcStep, dstStep, 0, 0, roiSize);
    if (st != StatusOk)
        return st;
    tiltedTable<Round32f, false>(pSrc, srcStep, pDst, dstStep, roiSize, val);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliTiltedIntegral_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst,
                                                      int32_t dstStep, RoiSize roiSize, int32_t val)
{
    const StatusCode st = checks(pSrc, pDst, nullptr, false, srcStep, dstStep, 0, 0, roiSize);
    if (st != StatusOk)
        return st;
    tiltedTable<Wrap32, false>(pSrc, srcStep, pDst, dstStep, roiSize, val);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliTiltedSqrIntegral_8u32f64f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst,
                                                            int32_t dstStep, double* pSqr, int32_t sqrStep,
                                                            RoiSize roiSize, float val, double valSqr)
{
    const StatusCode st = checks(pSrc, pDst, pSqr, true, srcStep, dstStep, sqrStep, 8, roiSize);
    if (st != StatusOk)
        return st;
    tiltedTable<Round32f, false>(pSrc, srcStep, pDst, dstStep, roiSize, val);
    // Each table takes its own pass over the source with its own start value.
    tiltedTable<Exact64f, true>(pSrc, srcStep, pSqr, sqrStep, roiSize, valSqr);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliTiltedSqrIntegral_8u32s64f_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst,
                                                            int32_t dstStep, double* pSqr, int32_t sqrStep,
                                                            RoiSize roiSize, int32_t val, double valSqr)
{
    const StatusCode st = checks(pSrc, pDst, pSqr, true, srcStep, dstStep, sqrStep, 8, roiSize);
    if (st != StatusOk)
        return st;
    tiltedTable<Wrap32, false>(pSrc, srcStep, pDst, dstStep, roiSize, val);
    tiltedTable<Exact64f, true>(pSrc, srcStep, pSqr, sqrStep, roiSize, valSqr);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliTiltedSqrIntegral_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst,
                                                         int32_t dstStep, int32_t* pSqr, int32_t sqrStep,
                                                         RoiSize roiSize, int32_t val, int32_t valSqr)
{
    // The squared table has 4-byte elements here and wraps: starting from 0, a sum over 33026
    // pixels of 255 already exceeds int32_t.
    const StatusCode st = checks(pSrc, pDst, pSqr, true, srcStep, dstStep, sqrStep, 4, roiSize);
    if (st != StatusOk)
        return st;
    tiltedTable<Wrap32, false>(pSrc, srcStep, pDst, dstStep, roiSize, val);
    tiltedTable<Wrap32, true>(pSrc, srcStep, pSqr, sqrStep, roiSize, valSqr);
    return StatusOk;
}

}  // extern "C"
