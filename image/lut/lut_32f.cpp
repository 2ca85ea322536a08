// Lookup-table evaluation for 32f images: each mapped sample is looked up
// in its channel's levels (the first interval L[i] <= x < L[i+1] from i = 0
// up) and replaced by the interval's value (nearest), line (linear) or
// cubic; samples outside the levels, and NaNs, pass unchanged. The curves
// are evaluated in double precision with fused multiply-adds, from the
// slopes and coefficients the LutSpec object holds.
#include "zylimage.h"

#include "image/lut/lut_spec.h"

#include <cmath>
#include <cstdint>

namespace {

// View of one channel's table, with pointers borrowed from the LutSpec, which must outlive the
// call. n levels bound n - 1 intervals. Only the linear curve reads slope, and only the cubic one
// reads a3, a2 and a1.
struct Channel {
    const float* L;
    const float* V;
    int32_t n;
    const double* slope;
    const double *a3, *a2, *a1;
};

// The interval holding x, or -1.
inline int32_t intervalOf(const Channel& c, float x)
{
    // With levels 0, 10, 20 a sample of 10 gives interval 1, while 20 gives -1 because the last
    // level is exclusive. Two equal levels form an interval that nothing can match, and a NaN
    // fails every comparison.
    for (int32_t i = 0; i + 1 < c.n; ++i)
        if (c.L[i] <= x && x < c.L[i + 1])
            return i;
    return -1;
}

// Kind is a template argument, so the choice of curve costs nothing per sample.
template <int Kind>
inline float evaluate(const Channel& c, float x)
{
    const int32_t i = intervalOf(c, x);
    if (i < 0)
        return x;
    if constexpr (Kind == lut::Nearest) {
        return c.V[i];
    } else if constexpr (Kind == lut::Linear) {
        // With a level of 10, a value of 100 and a slope of 5, a sample of 14 gives 4 * 5 + 100 =
        // 120.
        const double t = double(x - c.L[i]);
        return float(std::fma(t, c.slope[i], double(c.V[i])));
    } else {
        // Anchored at the second level of the interval's window.
        const int32_t j = i == 0 ? 1 : i == c.n - 2 ? c.n - 3 : i;
        // For five levels, intervals 0 to 3 are anchored at levels 1, 1, 2 and 2. In interval 0, t
        // is therefore negative. The coefficients are still indexed by i, not j.
        const double t = double(x - c.L[j]);
        const double t2 = t * t;
        // Odd and even powers are summed apart: t * (a3 * t2 + a1) + (a2 * t2 + V[j]).
        const double u = std::fma(t2, c.a3[i], c.a1[i]);
        const double w = std::fma(t2, c.a2[i], double(c.V[j]));
        return float(std::fma(t, u, w));
    }
}

template <int Kind, int Stored, int Mapped>
void evaluateImage(const float* s, int64_t ss, float* d, int64_t ds, RoiSize roi, const Channel* ch)
{
    for (int64_t y = 0; y < roi.height; ++y) {
        // Steps are in bytes, hence the detour through unsigned char pointers.
        const float* sr = reinterpret_cast<const float*>(reinterpret_cast<const unsigned char*>(s) + y * ss);
        float* dr = reinterpret_cast<float*>(reinterpret_cast<unsigned char*>(d) + y * ds);
        for (int64_t x = 0; x < roi.width; ++x) {
            float px[Mapped];
            // All mapped samples of a pixel are read before any is written. With AC4 the fourth is
            // neither read nor written, so the destination keeps its alpha.
            for (int c = 0; c < Mapped; ++c)
                px[c] = sr[x * Stored + c];
            for (int c = 0; c < Mapped; ++c)
                dr[x * Stored + c] = evaluate<Kind>(ch[c], px[c]);
        }
    }
}

template <int Layout>
StatusCode lut32f(const float* s, int32_t ss, float* d, int32_t ds, RoiSize roi, const LutSpec* spec)
{
    // Must pass before readHeader looks into the spec.
    if (const StatusCode st = lut::checkApply({s, d}, {ss, ds}, roi, spec, lut::T32f, Layout))
        return st;
    constexpr int Stored = Layout == lut::LC1 ? 1 : Layout == lut::LC3 ? 3 : 4;
    constexpr int Mapped = Layout == lut::LAC4 ? 3 : Stored;
    const lut::Header h = lut::readHeader(spec);
    Channel ch[4] = {};
    bool allFour = true;
    for (int c = 0; c < Mapped; ++c) {
        ch[c].L = static_cast<const float*>(h.levelCopies[c]);
        ch[c].V = static_cast<const float*>(h.valueCopies[c]);
        ch[c].n = h.levelCounts[c];
        ch[c].slope = static_cast<const double*>(h.slopes[c]);
        ch[c].a3 = static_cast<const double*>(h.cubicCoeff3[c]);
        ch[c].a2 = static_cast<const double*>(h.cubicCoeff2[c]);
        ch[c].a1 = static_cast<const double*>(h.cubicCoeff1[c]);
        // One channel with fewer than four levels is enough to turn the cubic curve off for all of
        // them, since its window needs four.
        allFour = allFour && ch[c].n >= 4;
    }
    // The tag combines kind, type and layout. Whatever is neither nearest nor linear counts as
    // cubic, and falls back to linear if a channel is too short, so the slopes are needed then
    // too.
    if (h.kindTag == lut::tag(lut::Nearest, lut::T32f, Layout))
        evaluateImage<lut::Nearest, Stored, Mapped>(s, ss, d, ds, roi, ch);
    else if (h.kindTag == lut::tag(lut::Linear, lut::T32f, Layout) || !allFour)
        evaluateImage<lut::Linear, Stored, Mapped>(s, ss, d, ds, roi, ch);
    else
        evaluateImage<lut::Cubic, Stored, Mapped>(s, ss, d, ds, roi, ch);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliLUT_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lut32f<lut::LC1>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lut32f<lut::LC3>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lut32f<lut::LC4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lut32f<lut::LAC4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    // In place works because each result depends only on its own sample.
    return zyliLUT_32f_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return zyliLUT_32f_C3R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return zyliLUT_32f_C4R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return zyliLUT_32f_AC4R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}

} // extern "C"
