// Structure-tensor eigenvalues: derivatives by the image library's Sobel or
// Scharr filters, their three products, each smoothed by the box low-pass,
// then per pixel both eigenvalues with their eigenvectors, or the smaller
// eigenvalue alone. Every intermediate plane lives in the caller's buffer.
#include "vision/frame/frame.h"

#include "zylimage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// 0.6125, an extra factor that structureTensor applies to the scale for kernel 1 only.
constexpr float kScharrScale = std::bit_cast<float>(0x3F1CCCCDu);
// 0.001, taken relative to the larger diagonal term of each pixel's tensor, so the cut-offs in
// ownEigenValsVecs_32f follow the local signal strength.
constexpr float kThreshold = std::bit_cast<float>(0x3A83126Fu);
// Lower bound for a vector length before it is inverted; it keeps 1 / length finite where the
// length is zero.
constexpr float kNormFloor = 0x1p-23f;

// Widths are padded to a multiple of 16 elements, 17 giving 32. The sum is formed in 64 bits, so a
// width near the int limit does not wrap. bufferSize and structureTensor must both use this
// rounding, or the planes would outgrow the size reported to the caller.
inline int64_t w16(int32_t w) { return (int64_t(w) + 15) / 16 * 16; }
inline uintptr_t align32(uintptr_t v) { return (v + 31) & ~uintptr_t(31); }

// Treats the planes as one run of n elements, row padding included. That is possible because all
// five planes share one element stride; the padding columns are computed too, but the eigenvalue
// loops stop at the image width.
void ownStructProducts_32f(const float* dx, const float* dy, float* xx, float* xy, float* yy, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        xx[i] = dx[i] * dx[i];
        xy[i] = dx[i] * dy[i];
        yy[i] = dy[i] * dy[i];
    }
}

// Same products for 16-bit derivatives. Each operand is exact as a float, but a product can need
// more than the 24 bits a float holds and is then rounded.
void ownStructProducts_16s32f(const int16_t* dx, const int16_t* dy, float* xx, float* xy, float* yy, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const float a = float(dx[i]), b = float(dy[i]);
        xx[i] = a * a;
        xy[i] = a * b;
        yy[i] = b * b;
    }
}

// Per pixel, solves the symmetric tensor [a c; c b] in closed form and writes six floats: larger
// eigenvalue, smaller eigenvalue, then the x, y vector of each. With a = b = 3, c = 1 and sign 1,
// disc is 2, the eigenvalues are 4 and 2, and the vectors are (0.707, 0.707) and (0.707, -0.707).
void ownEigenValsVecs_32f(const float* sxx, const float* sxy, const float* syy, float* d, int32_t w, float scale,
                          float sign)
{
    for (int32_t x = 0; x < w; ++x) {
        const float a = scale * sxx[x], b = scale * syy[x], c = scale * sxy[x];
        const float amb = a - b;
        // Both terms under the root are squares, so rounding cannot make the sum negative.
        const float disc = std::sqrt(std::fma(amb, amb, 4.0f * (c * c)));
        const float l1 = 0.5f * ((a + b) + disc), l2 = 0.5f * ((a + b) - disc);
        const float t = kThreshold * std::max(a, b);
        // The index is widened first, since six times a large x could pass the int range.
        float* o = d + 6 * int64_t(x);
        // A determinant or a diagonal term below the threshold zeroes all six outputs, eigenvalues
        // included. The tests are strict, so an all-zero tensor, whose threshold is also 0, is not
        // caught here; it runs on to the general case and gets its zeros there.
        if (std::fma(a, b, -(c * c)) < t || std::min(a, b) < t) {
            for (int k = 0; k < 6; ++k)
                o[k] = 0.0f;
            continue;
        }
        o[0] = l1;
        o[1] = l2;
        // Needs its own case because the general formula breaks down without a cross term: for a =
        // 4, b = 1, c = 0 it gives l1 - a = 0 and cs = 0, a vector of no length. A tie between a
        // and b gives the y axis to the first eigenvalue.
        if (std::fabs(c) < t) {
            // A diagonal tensor: the axis of the larger diagonal goes with
            // the larger eigenvalue.
            const bool xFirst = a > b;
            o[2] = xFirst ? 1.0f : 0.0f;
            o[3] = xFirst ? 0.0f : 1.0f;
            o[4] = xFirst ? 0.0f : 1.0f;
            o[5] = xFirst ? 1.0f : 0.0f;
            continue;
        }
        // The eigenvalues depend only on the square of c, so the sign affects just the x
        // components of the vectors.
        const float cs = sign * c;
        // (c, l - a) is an eigenvector for l, because the tensor's first row gives a * c + c * (l
        // - a) = l * c. Only its length remains to be normalised.
        const float e1 = l1 - a, e2 = l2 - a;
        // For an all-zero tensor both lengths are 0; the floor then makes the factor 2^23, and
        // zero times that stays zero instead of becoming NaN.
        const float n1 = 1.0f / std::max(std::sqrt(e1 * e1 + cs * cs), kNormFloor);
        const float n2 = 1.0f / std::max(std::sqrt(e2 * e2 + cs * cs), kNormFloor);
        o[2] = cs * n1;
        o[3] = e1 * n1;
        o[4] = cs * n2;
        o[5] = e2 * n2;
    }
}

// The same smaller root as l2 in ownEigenValsVecs_32f, with the scale taken out of the root and
// merged with the one half. No threshold is applied here, so weak pixels keep their small values,
// and rounding may leave one slightly below zero.
void ownMinEigenVal_32f(const float* sxx, const float* sxy, const float* syy, float* d, int32_t w, float scale)
{
    const float half = 0.5f * scale;
    for (int32_t x = 0; x < w; ++x) {
        const float amb = sxx[x] - syy[x];
        d[x] = half * ((sxx[x] + syy[x]) - std::sqrt(std::fma(amb, amb, 4.0f * (sxy[x] * sxy[x]))));
    }
}

// Maps a source type to its derivative type D, its border value type V and its filter calls. The
// primary template has no body, so a source type without a specialisation fails to compile.
template <class S>
struct Deriv;

template <>
struct Deriv<float> {
    using D = float;
    using V = float;
    // Kernel 1 selects Scharr, 2 the negated vertical Sobel, and anything else the plain Sobel.
    // The flag `horizontal` picks the filters named Vert, whose output the caller stores as dx.
    // Kernels 0 and 2 differ only there; their dy comes from the same call.
    static StatusCode run(int kernel, bool horizontal, const float* s, int32_t ss, float* d, int32_t ds, RoiSize roi,
                          int32_t mask, int border, float v, uint8_t* buf)
    {
        if (kernel == 1)
            return horizontal ? zyliFilterScharrVertMaskBorder_32f_C1R(s, ss, d, ds, roi, mask, border, v, buf)
                              : zyliFilterScharrHorizMaskBorder_32f_C1R(s, ss, d, ds, roi, mask, border, v, buf);
        if (!horizontal)
            return zyliFilterSobelHorizBorder_32f_C1R(s, ss, d, ds, roi, mask, border, v, buf);
        return kernel == 2 ? zyliFilterSobelNegVertBorder_32f_C1R(s, ss, d, ds, roi, mask, border, v, buf)
                           : zyliFilterSobelVertBorder_32f_C1R(s, ss, d, ds, roi, mask, border, v, buf);
    }
};

template <>
struct Deriv<uint8_t> {
    using D = int16_t;
    using V = uint8_t;
    // The same selection as the float version, with 8-bit input widened to signed 16-bit
    // derivatives.
    static StatusCode run(int kernel, bool horizontal, const uint8_t* s, int32_t ss, int16_t* d, int32_t ds,
                          RoiSize roi, int32_t mask, int border, uint8_t v, uint8_t* buf)
    {
        if (kernel == 1)
            return horizontal ? zyliFilterScharrVertMaskBorder_8u16s_C1R(s, ss, d, ds, roi, mask, border, v, buf)
                              : zyliFilterScharrHorizMaskBorder_8u16s_C1R(s, ss, d, ds, roi, mask, border, v, buf);
        if (!horizontal)
            return zyliFilterSobelHorizBorder_8u16s_C1R(s, ss, d, ds, roi, mask, border, v, buf);
        return kernel == 2 ? zyliFilterSobelNegVertBorder_8u16s_C1R(s, ss, d, ds, roi, mask, border, v, buf)
                           : zyliFilterSobelVertBorder_8u16s_C1R(s, ss, d, ds, roi, mask, border, v, buf);
    }
};

// The checks shared by every compute form, in their order; `bordered` adds
// the border word's own check.
template <class S>
StatusCode checks(const S* src, int32_t srcStep, const float* dst, int32_t dstStep, RoiSize roi, int kernel,
                  int aperture, int avgWindow, bool bordered, int border, const uint8_t* buf, int outFloats)
{
    // When several arguments are bad, the first failing test decides the status, so the order of
    // these tests is part of the behaviour callers see.
    if (!src || !dst || !buf)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // The destination row is measured with outFloats floats per pixel: 24 bytes for the
    // eigenvector forms, 4 for the smaller eigenvalue alone.
    if (owncvShortStep(srcStep, int64_t(sizeof(S)), roi.width) || owncvShortStep(dstStep, 4 * outFloats, roi.width))
        return StatusBadStep;
    // The source step has to be a multiple of 4 only for float images; byte images may use any
    // step that is long enough.
    if (dstStep % 4 != 0 || (sizeof(S) == 4 && srcStep % 4 != 0))
        return StatusStepNotMultiple;
    // The unsigned cast rejects negative kernels in the same comparison, as -1 becomes 4294967295.
    if (uint32_t(kernel) > 2)
        return StatusBadArgument;
    // Scharr is accepted with aperture 3 only, which matches bufferSize: it asks for Scharr
    // scratch sizes at that aperture alone.
    if ((aperture != 3 && aperture != 5) || (kernel == 1 && aperture == 5))
        return StatusBadSize;
    if (avgWindow != 3 && avgWindow != 5)
        return StatusBadSize;
    if (bordered) {
        const int kind = border & 0xF;
        // The word must fit in 12 bits, which also rules out negatives. Its low four bits must be
        // 1, 3, 5 or 6, unless all of bits 4 to 7 are set: 0x12 is refused, 0xF1 and 0xF0 pass.
        if (uint32_t(border) > 0xFFF ||
            (kind != 1 && kind != 3 && kind != 5 && kind != 6 && (border & 0xF0) != 0xF0))
            return StatusBadBorderType;
    }
    return StatusOk;
}

// Relies on entry having run the checks first. Carves the caller's buffer into planes, runs both
// derivative filters, forms the products, smooths them and solves each row. A failing filter ends
// the work at once with its status, before anything is written to dst.
template <class S, bool Vecs>
StatusCode structureTensor(const S* src, int32_t srcStep, float* dst, int32_t dstStep, RoiSize roi, int kernel,
                           int aperture, int avgWindow, bool bordered, int border, typename Deriv<S>::V value,
                           uint8_t* buf)
{
    using D = typename Deriv<S>::D;
    const int64_t stride = w16(roi.width), planeElems = stride * roi.height;
    uintptr_t at = align32(reinterpret_cast<uintptr_t>(buf));
    uintptr_t plane[5];
    // Two derivative planes of D come first, then three float planes. Sixteen elements of even a
    // 16-bit D fill 32 bytes, so each plane's size is a multiple of 32 and the planes lie back to
    // back without gaps once the start is aligned.
    for (int i = 0; i < 5; ++i) {
        plane[i] = at;
        at = align32(at + size_t(planeElems) * (i < 2 ? sizeof(D) : sizeof(float)));
    }
    // One scratch area follows the planes and serves every filter call in turn, which is why
    // bufferSize adds the largest need and not the sum.
    uint8_t* scratch = reinterpret_cast<uint8_t*>(at);
    D* dx = reinterpret_cast<D*>(plane[0]);
    D* dy = reinterpret_cast<D*>(plane[1]);
    float* pxx = reinterpret_cast<float*>(plane[2]);
    float* pxy = reinterpret_cast<float*>(plane[3]);
    float* pyy = reinterpret_cast<float*>(plane[4]);
    const int32_t dStep = int32_t(stride * int64_t(sizeof(D))), fStep = int32_t(stride * 4);
    // The filters take the mask side as a two-digit code: 3 becomes 33 and 5 becomes 55.
    const int32_t mask = 11 * aperture;

    // The derivative filters get the whole border word, upper bits included; the smoothing below
    // gets a reduced one.
    StatusCode st = Deriv<S>::run(kernel, true, src, srcStep, dx, dStep, roi, mask, border, value, scratch);
    if (st != StatusOk)
        return st;
    st = Deriv<S>::run(kernel, false, src, srcStep, dy, dStep, roi, mask, border, value, scratch);
    if (st != StatusOk)
        return st;
    if constexpr (sizeof(D) == 4)
        ownStructProducts_32f(dx, dy, pxx, pxy, pyy, planeElems);
    else
        ownStructProducts_16s32f(dx, dy, pxx, pxy, pyy, planeElems);

    // Only the low four bits go on to the smoothing. A word such as 0xF0, accepted by checks for
    // its upper bits, leaves 0 here and falls back to 3.
    int smoothBorder = border & 0xF;
    if (smoothBorder != 1 && smoothBorder != 3 && smoothBorder != 5 && smoothBorder != 6)
        smoothBorder = 3;
    const float fv = float(value);
    // The plain forms smooth in place; the bordered ones into planes that
    // are free by then (the first over the derivative planes).
    float* sxx = bordered ? reinterpret_cast<float*>(plane[0]) : pxx;
    // Each smoothed plane takes the place of one already consumed: xx over the derivatives, xy
    // over the raw xx, yy over the raw xy. For 8-bit sources the two 16-bit derivative planes
    // together are exactly one float plane long, so sxx ends where pxx begins.
    float* sxy = bordered ? pxx : pxy;
    float* syy = bordered ? pxy : pyy;
    const int32_t smooth = 11 * avgWindow;
    const RoiSize whole = roi;
    // The order xx, xy, yy must stay: in the bordered form, smoothing xy first would overwrite pxx
    // before it had been read.
    st = zyliFilterLowpassBorder_32f_C1R(pxx, fStep, sxx, fStep, whole, smooth, smoothBorder, fv, scratch);
    if (st != StatusOk)
        return st;
    st = zyliFilterLowpassBorder_32f_C1R(pxy, fStep, sxy, fStep, whole, smooth, smoothBorder, fv, scratch);
    if (st != StatusOk)
        return st;
    st = zyliFilterLowpassBorder_32f_C1R(pyy, fStep, syy, fStep, whole, smooth, smoothBorder, fv, scratch);
    if (st != StatusOk)
        return st;

    // Applied once to the smoothed products, not to the derivatives. Aperture 3 gives 1 / (255 <<
    // 4) = 1 / 4080, aperture 5 gives 1 / (255 << 8) = 1 / 65280.
    float scale = 1.0f / float(255 << (2 * aperture - 2));
    if (kernel == 1)
        scale *= kScharrScale;
    const float sign = kernel == 1 ? 1.0f : -1.0f;
    for (int64_t y = 0; y < roi.height; ++y) {
        // Plane offsets count elements and are formed in 64 bits, while the destination row is
        // found from its own step.
        const int64_t o = y * stride;
        if constexpr (Vecs)
            ownEigenValsVecs_32f(sxx + o, sxy + o, syy + o, owncvRow(dst, dstStep, y), roi.width, scale, sign);
        else
            ownMinEigenVal_32f(sxx + o, sxy + o, syy + o, owncvRow(dst, dstStep, y), roi.width, scale);
    }
    return StatusOk;
}

// Common path of all the compute functions. Vecs fixes both the output layout that is checked, six
// floats or one, and the solver that runs.
template <class S, bool Vecs>
StatusCode entry(const S* src, int32_t srcStep, float* dst, int32_t dstStep, RoiSize roi, int kernel, int aperture,
                 int avgWindow, bool bordered, int border, typename Deriv<S>::V value, uint8_t* buf)
{
    const StatusCode st =
        checks(src, srcStep, dst, dstStep, roi, kernel, aperture, avgWindow, bordered, border, buf, Vecs ? 6 : 1);
    if (st != StatusOk)
        return st;
    return structureTensor<S, Vecs>(src, srcStep, dst, dstStep, roi, kernel, aperture, avgWindow, bordered, border,
                                    value, buf);
}

// The kernel is not a parameter, so the result has to suit any of them: the largest scratch need
// among the filters, plus the planes. *pSize is written only on success.
StatusCode bufferSize(RoiSize roi, int aperture, int avgWindow, int32_t* pSize, bool eightBit)
{
    if (!pSize)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (aperture != 3 && aperture != 5)
        return StatusBadSize;
    if (avgWindow != 3 && avgWindow != 5)
        return StatusBadSize;
    const DataTypeCode st = eightBit ? DataType8u : DataType32f, dt = eightBit ? DataType16s : DataType32f;
    const int32_t mask = 11 * aperture;
    int32_t most = 0, s = 0;
    StatusCode r = zyliFilterSobelVertBorderGetBufferSize(roi, mask, st, dt, 1, &s);
    if (r != StatusOk)
        return r;
    most = std::max(most, s);
    r = zyliFilterSobelNegVertBorderGetBufferSize(roi, mask, st, dt, 1, &s);
    if (r != StatusOk)
        return r;
    most = std::max(most, s);
    r = zyliFilterSobelHorizBorderGetBufferSize(roi, mask, st, dt, 1, &s);
    if (r != StatusOk)
        return r;
    most = std::max(most, s);
    // Aperture 5 skips the Scharr queries, as checks refuses that pairing.
    if (aperture == 3) {
        r = zyliFilterScharrVertMaskBorderGetBufferSize(roi, mask, st, dt, 1, &s);
        if (r != StatusOk)
            return r;
        most = std::max(most, s);
        r = zyliFilterScharrHorizMaskBorderGetBufferSize(roi, mask, st, dt, 1, &s);
        if (r != StatusOk)
            return r;
        most = std::max(most, s);
    }
    r = zyliFilterLowpassGetBufferSize_32f_C1R(roi, 11 * avgWindow, &s);
    if (r != StatusOk)
        return r;
    most = std::max(most, s);
    // Bytes per element are 2 * 2 + 3 * 4 = 16 for 8-bit sources and 5 * 4 = 20 for float. A 100 x
    // 50 float image pads to 112 columns: 20 * 112 * 50 = 112000, plus scratch and 224. The 224
    // covers the six round-ups to 32 in structureTensor, at most 31 bytes each.
    const int64_t total = int64_t(most) + (eightBit ? 16 : 20) * w16(roi.width) * int64_t(roi.height) + 224;
    // A plane area whose size cannot be told in an int.
    if (total > INT32_MAX)
        return StatusBadSize;
    *pSize = int32_t(total);
    return StatusOk;
}

}  // namespace

extern "C" {

// Validates the caller's border word and uses it for the derivatives; its low four bits also steer
// the smoothing.
ZYLVISION_API StatusCode zyliEigenValsVecsBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pEigenVV,
                                                         int32_t eigStep, RoiSize roiSize, DerivKernelType kernType,
                                                         int32_t apertureSize, int32_t avgWindow,
                                                         BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return entry<float, true>(pSrc, srcStep, pEigenVV, eigStep, roiSize, kernType, apertureSize, avgWindow, true,
                              borderType, borderValue, pBuffer);
}

ZYLVISION_API StatusCode zyliEigenValsVecsBorder_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pEigenVV,
                                                           int32_t eigStep, RoiSize roiSize,
                                                           DerivKernelType kernType, int32_t apertureSize,
                                                           int32_t avgWindow, BorderKind borderType,
                                                           uint8_t borderValue, uint8_t* pBuffer)
{
    return entry<uint8_t, true>(pSrc, srcStep, pEigenVV, eigStep, roiSize, kernType, apertureSize, avgWindow, true,
                                borderType, borderValue, pBuffer);
}

// The plain form has no border argument: it passes border 1 with value 0, skips the border check
// and smooths the product planes in place.
ZYLVISION_API StatusCode zyliEigenValsVecs_32f_C1R(const float* pSrc, int32_t srcStep, float* pEigenVV,
                                                   int32_t eigStep, RoiSize roiSize, DerivKernelType kernType,
                                                   int32_t apertureSize, int32_t avgWindow, uint8_t* pBuffer)
{
    return entry<float, true>(pSrc, srcStep, pEigenVV, eigStep, roiSize, kernType, apertureSize, avgWindow, false, 1,
                              0.0f, pBuffer);
}

ZYLVISION_API StatusCode zyliEigenValsVecs_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pEigenVV,
                                                     int32_t eigStep, RoiSize roiSize, DerivKernelType kernType,
                                                     int32_t apertureSize, int32_t avgWindow, uint8_t* pBuffer)
{
    return entry<uint8_t, true>(pSrc, srcStep, pEigenVV, eigStep, roiSize, kernType, apertureSize, avgWindow, false,
                                1, 0, pBuffer);
}

// Writes one float per pixel, so minValStep needs to cover only 4 bytes for each.
ZYLVISION_API StatusCode zyliMinEigenValBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pMinEigenVal,
                                                       int32_t minValStep, RoiSize roiSize, DerivKernelType kernType,
                                                       int32_t apertureSize, int32_t avgWindow,
                                                       BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return entry<float, false>(pSrc, srcStep, pMinEigenVal, minValStep, roiSize, kernType, apertureSize, avgWindow,
                               true, borderType, borderValue, pBuffer);
}

ZYLVISION_API StatusCode zyliMinEigenValBorder_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pMinEigenVal,
                                                         int32_t minValStep, RoiSize roiSize,
                                                         DerivKernelType kernType, int32_t apertureSize,
                                                         int32_t avgWindow, BorderKind borderType,
                                                         uint8_t borderValue, uint8_t* pBuffer)
{
    return entry<uint8_t, false>(pSrc, srcStep, pMinEigenVal, minValStep, roiSize, kernType, apertureSize, avgWindow,
                                 true, borderType, borderValue, pBuffer);
}

// Plain form of the smaller eigenvalue, with border 1 fixed as in zyliEigenValsVecs_32f_C1R.
ZYLVISION_API StatusCode zyliMinEigenVal_32f_C1R(const float* pSrc, int32_t srcStep, float* pMinEigenVal,
                                                 int32_t minValStep, RoiSize roiSize, DerivKernelType kernType,
                                                 int32_t apertureSize, int32_t avgWindow, uint8_t* pBuffer)
{
    return entry<float, false>(pSrc, srcStep, pMinEigenVal, minValStep, roiSize, kernType, apertureSize, avgWindow,
                               false, 1, 0.0f, pBuffer);
}

ZYLVISION_API StatusCode zyliMinEigenVal_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pMinEigenVal,
                                                   int32_t minValStep, RoiSize roiSize, DerivKernelType kernType,
                                                   int32_t apertureSize, int32_t avgWindow, uint8_t* pBuffer)
{
    return entry<uint8_t, false>(pSrc, srcStep, pMinEigenVal, minValStep, roiSize, kernType, apertureSize, avgWindow,
                                 false, 1, 0, pBuffer);
}

// One size serves both the bordered and the plain form, as they lay out the same planes.
ZYLVISION_API StatusCode zyliEigenValsVecsGetBufferSize_32f_C1R(RoiSize roiSize, int32_t apertureSize,
                                                                int32_t avgWindow, int32_t* pBufferSize)
{
    return bufferSize(roiSize, apertureSize, avgWindow, pBufferSize, false);
}

ZYLVISION_API StatusCode zyliEigenValsVecsGetBufferSize_8u32f_C1R(RoiSize roiSize, int32_t apertureSize,
                                                                  int32_t avgWindow, int32_t* pBufferSize)
{
    return bufferSize(roiSize, apertureSize, avgWindow, pBufferSize, true);
}

// Equal to the eigenvector size: the two differ only in the last per-row step, which needs no
// buffer of its own.
ZYLVISION_API StatusCode zyliMinEigenValGetBufferSize_32f_C1R(RoiSize roiSize, int32_t apertureSize,
                                                              int32_t avgWindow, int32_t* pBufferSize)
{
    return bufferSize(roiSize, apertureSize, avgWindow, pBufferSize, false);
}

// The source depth must match the compute call: the 8-bit size allows 16 bytes per element, too
// few for the float planes.
ZYLVISION_API StatusCode zyliMinEigenValGetBufferSize_8u32f_C1R(RoiSize roiSize, int32_t apertureSize,
                                                                int32_t avgWindow, int32_t* pBufferSize)
{
    return bufferSize(roiSize, apertureSize, avgWindow, pBufferSize, true);
}

}  // extern "C"
