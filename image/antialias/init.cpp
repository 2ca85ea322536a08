// Antialiasing Inits: per axis the filter radius (the base radius stretched
// by the shrink factor on a shrunk axis), the anchor source index of every
// destination position, the counts of positions whose window leaves the
// source at either end, and the normalised weight rows.
#include "image/resize/spec.h"
#include "signal/fp/fpcontrol.h"
#include "signal/scalar/scalar.h"
#include "zylimage.h"

#include <cmath>
#include <cstring>

namespace {

// Builds the weight tables of an antialiasing resize for linear, cubic and Lanczos filters. An
// exported Init packs its filter into Params and passes through init32 or checksL; only StatusOk
// leads on to build. There radius sizes each axis's window, axisSetup writes anchors into the spec
// and fractions into the init buffer, and rowFloat or rowDouble turns each fraction into 2R
// weights. The radii come first because edge counts and table offsets depend on them. The init
// buffer is scratch: the spec keeps no pointer to it.
enum class Filter { Linear, Cubic, Lanczos2, Lanczos3 };

// Only Cubic reads the coefficients; the other filters leave them 0. rowFloat takes bf and cf,
// rowDouble takes b and c.
struct Params {
    Filter f;
    double b, c;    // cubic, double tables
    float bf, cf;   // cubic, float tables
};

constexpr double kPiD = 3.141592653589793;

// sin(u) / u, 1 at 0.
double sincOf(double u)
{
    // The test spares the centre tap a 0 / 0, whose NaN would spread through the row's sum to
    // every weight.
    return u == 0.0 ? 1.0 : ownsSinAnyArg_64f(u) / u;
}

// The two-parameter cubic for t >= 0; callers pass an absolute distance. The pieces meet at t = 1:
// with B = 1, C = 0 the first tends to 0.5 - 1 + 2/3 = 1/6 and the second gives -1/6 + 1 - 2 + 4/3
// = 1/6.
double cubicK(double t, double B, double C)
{
    if (t < 1.0)
        return (2.0 - 1.5 * B - C) * t * t * t + (-3.0 + 2.0 * B + C) * t * t + (1.0 - B / 3.0);
    if (t < 2.0)
        return (-B / 6.0 - C) * t * t * t + (B + 5.0 * C) * t * t - (2.0 * B + 8.0 * C) * t + (4.0 * B / 3.0 + 4.0 * C);
    return 0.0;
}

// One row of 2R float weights for the fraction phi.
void rowFloat(const Params& p, double phi, uint32_t R, double s, float* w)
{
    // Distance from the position to the first tap, source index anchor + 1 - R. For R = 2 and phi
    // = 0.5 the taps lie at -1.5, -0.5, 0.5 and 1.5.
    float d = float((1.0 - double(R)) - phi);
    float sum = 0.0f;
    for (uint32_t k = 0; k < 2 * R; ++k) {
        // With s = 0.5 those taps give t = 0.75, 0.25, 0.25, 0.75 and linear values 0.25, 0.75,
        // 0.75, 0.25. The narrowing to float, here and below, shapes the result: dropping a cast
        // can change a weight's low bits.
        const float t = std::fabs(float(s * double(d)));
        double K = 0.0;
        switch (p.f) {
        case Filter::Linear:
            K = t < 1.0f ? double(1.0f - t) : 0.0;
            break;
        case Filter::Cubic:
            K = double(float(cubicK(double(t), double(p.bf), double(p.cf))));
            break;
        default: {
            const double a = p.f == Filter::Lanczos2 ? 2.0 : 3.0;
            // The rounded-up radius can include taps beyond the lobes; they keep K = 0.
            if (double(t) < a) {
                const float u1 = float(kPiD * double(t));
                const float ta = float(double(t) / a);
                const float u2 = float(kPiD * double(ta));
                K = double(float(sincOf(double(u1))) * float(sincOf(double(u2))));
            }
        }
        }
        w[k] = float(s * K);
        sum += w[k];
        d = d + 1.0f;
    }
    // Makes the row add up to 1 within rounding, so a flat image keeps its level. The factor s
    // cancels here, apart from rounding.
    for (uint32_t k = 0; k < 2 * R; ++k)
        w[k] = w[k] / sum;
}

// The same steps as rowFloat with no narrowing to float; a change to a kernel has to be made in
// both.
void rowDouble(const Params& p, double phi, uint32_t R, double s, double* w)
{
    double d = (1.0 - double(R)) - phi, sum = 0.0;
    for (uint32_t k = 0; k < 2 * R; ++k) {
        const double t = std::fabs(s * d);
        double K = 0.0;
        switch (p.f) {
        case Filter::Linear:
            K = t < 1.0 ? 1.0 - t : 0.0;
            break;
        case Filter::Cubic:
            K = cubicK(t, p.b, p.c);
            break;
        default: {
            const double a = p.f == Filter::Lanczos2 ? 2.0 : 3.0;
            if (t < a)
                K = sincOf(kPiD * t) * sincOf(kPiD * (t / a));
        }
        }
        w[k] = s * K;
        sum += w[k];
        d += 1.0;
    }
    for (uint32_t k = 0; k < 2 * R; ++k)
        w[k] = w[k] / sum;
}

// Radius and filter scale of an axis.
void radius(int64_t src, int64_t dst, int32_t r0, int32_t* R, double* s)
{
    const double scale = double(dst) / double(src);
    *R = r0;
    *s = 1.0;
    // With r0 = 3, src = 10 and dst = 4 the radius is ceil(7.5) = 8 and s = 0.4. An equal or
    // enlarged axis keeps r0 and a scale of 1.
    if (scale < 1.0) {
        *R = int32_t(std::ceil(double(r0) * double(src) / double(dst)));
        *s = scale;
    }
}

// Anchors, fractions (into frac) and the edge counts of one axis.
void axisSetup(ResizeAxis* a, int32_t R, double* frac)
{
    const double f = double(a->srcLenReduced) / double(a->dstLenReduced);
    const double lo = double(R - 1);
    // A window covers index - R + 1 to index + R, so it fits while x >= R - 1 and x < srcLen - R.
    // When R exceeds srcLen the unsigned difference wraps to a value no x reaches, and no position
    // counts as trailing.
    const uint32_t hiBits = uint32_t(a->srcLen) - uint32_t(R);
    const double hi = double(hiBits);
    int32_t left = 0, right = 0;
    for (int32_t i = 0; i < a->dstLen; ++i) {
        // Maps pixel centres: 8 to 4 gives x = 0.5, 2.5, 4.5, 6.5. Enlarging makes the first x
        // negative, so floor is needed to get index -1 and a fraction that is not negative.
        const double x = f * (double(i) + 0.5) - 0.5;
        const double fl = std::floor(x);
        a->index[i] = int32_t(fl);
        frac[i] = x - fl;
        // For 8 to 4 with R = 2 the limits are 1 and 6, so one position counts at each end. The
        // two tests are independent: with srcLen = 2 and R = 2, x = 0.5 counts at both.
        if (x < lo)
            ++left;
        if (x >= hi)
            ++right;
    }
    a->leadCount = left;
    a->trailCount = right;
}

StatusCode build(const RoiSizeL* src, const RoiSizeL* dst, const Params& p, int32_t id, void* pSpec, void* pInit,
                 bool f64)
{
    // Flush-to-zero for the linear build only, as its callers expect; the
    // caller's bits come back on return.
    const bool linear = p.f == Filter::Linear;
    // A return added between here and the restore at the end would leave the caller with changed
    // floating-point state.
    const uint32_t saved = linear ? ownsSetMxcsrMasked(0x8800, 0x8800) : 0;
    ResizeSpec* s = ownResizeSpec(pSpec);
    ownResizeClear(s, id);
    s->workType = f64 ? DataType64f : DataType32f;
    s->interpolation = linear ? 2 : 6;
    s->antialiasing = 1;
    s->mode = 2;
    s->srcSizeL = *src;
    s->dstSizeL = *dst;
    const int32_t r0 = linear ? 1 : p.f == Filter::Cubic ? 2 : p.f == Filter::Lanczos2 ? 2 : 3;
    int32_t rx = 0, ry = 0;
    double sx = 1.0, sy = 1.0;
    radius(src->height, dst->height, r0, &ry, &sy);
    radius(src->width, dst->width, r0, &rx, &sx);
    s->supportX = rx;
    s->supportY = ry;
    ownResizeAxisInit(&s->axisY, src->height, dst->height);
    ownResizeAxisInit(&s->axisX, src->width, dst->width);
    const int64_t H = dst->height, W = dst->width;
    // The tables follow one another: H anchors for y, W for x, then the y and x weights, each
    // weight block aligned to 32 bytes. The pointers are absolute, so a byte copy of the spec
    // would still refer to these tables.
    s->axisY.index = reinterpret_cast<int32_t*>(ownResizeTables(s));
    s->axisX.index = s->axisY.index + H;
    // The positions start at the buffer's first 8-byte boundary (the
    // reported size holds 64 bytes to spare), so a buffer at any address
    // is safe.
    double* fy = reinterpret_cast<double*>(ownAlignUp(pInit, alignof(double)));
    double* fx = fy + H;
    axisSetup(&s->axisY, ry, fy);
    axisSetup(&s->axisX, rx, fx);
    s->border = BorderSize{rx, ry, rx, ry};
    uint8_t* p0 = ownAlignUp(s->axisX.index + W, 32);
    if (f64) {
        s->axisY.frac64f = reinterpret_cast<double*>(p0);
        s->axisX.frac64f = reinterpret_cast<double*>(ownAlignUp(s->axisY.frac64f + H * 2 * ry, 32));
        for (int64_t j = 0; j < W; ++j)
            rowDouble(p, fx[j], uint32_t(rx), sx, s->axisX.frac64f + j * 2 * rx);
        for (int64_t i = 0; i < H; ++i)
            rowDouble(p, fy[i], uint32_t(ry), sy, s->axisY.frac64f + i * 2 * ry);
    } else {
        s->axisY.frac32f = reinterpret_cast<float*>(p0);
        s->axisX.frac32f = reinterpret_cast<float*>(ownAlignUp(s->axisY.frac32f + H * 2 * ry, 32));
        for (int64_t j = 0; j < W; ++j)
            rowFloat(p, fx[j], uint32_t(rx), sx, s->axisX.frac32f + j * 2 * rx);
        for (int64_t i = 0; i < H; ++i)
            rowFloat(p, fy[i], uint32_t(ry), sy, s->axisY.frac32f + i * 2 * ry);
    }
    if (linear)
        ownsSetMxcsrMasked(saved, 0x8810);
    return StatusOk;
}

StatusCode checks32(RoiSize src, RoiSize dst, const void* pSpec, const void* pInit)
{
    if (pSpec == nullptr || pInit == nullptr)
        return StatusNullPointer;
    // Zero is tested before negative, so width 0 with height -1 gives the warning, not
    // StatusBadSize. The warning is not StatusOk either, so init32 stops before the spec is
    // written.
    if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0)
        return StatusWarnNoOperation;
    if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0)
        return StatusBadSize;
    return StatusOk;
}

StatusCode checksL(const RoiSizeL& src, const RoiSizeL& dst, const void* pSpec, const void* pInit, bool lanczos,
                   uint32_t lobes, int32_t dataType)
{
    if (pSpec == nullptr || pInit == nullptr)
        return StatusNullPointer;
    if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0)
        return StatusWarnNoOperation;
    if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0)
        return StatusBadSize;
    if (lanczos && lobes != 2 && lobes != 3)
        return StatusBadMode;
    // The type is tested but not stored: the _L forms build float tables for each accepted type.
    if (dataType != DataType8u && dataType != DataType16u && dataType != DataType16s && dataType != DataType32f)
        return StatusBadDataType;
    // The cap, 33554431, keeps the lengths within the int32_t counter and indices of axisSetup.
    if (src.width > 0x1FFFFFF || src.height > 0x1FFFFFF || dst.width > 0x1FFFFFF || dst.height > 0x1FFFFFF)
        return StatusSizeOverflow;
    return StatusOk;
}

StatusCode init32(RoiSize srcSize, RoiSize dstSize, const Params& p, void* pSpec, void* pInit, bool f64,
                  bool lanczos = false, uint32_t lobes = 2)
{
    StatusCode st = checks32(srcSize, dstSize, pSpec, pInit);
    // A bad lobe count is reported only once pointers and sizes have passed.
    if (st == StatusOk && lanczos && lobes != 2 && lobes != 3)
        st = StatusBadMode;
    if (st != StatusOk)
        return st;
    const RoiSizeL a{srcSize.width, srcSize.height}, b{dstSize.width, dstSize.height};
    return build(&a, &b, p, kResizeId, pSpec, pInit, f64);
}

Params cubic32(float b, float c)
{
    return Params{Filter::Cubic, double(b), double(c), b, c};
}

// Any count but 2 selects Lanczos3, so the lobe checks must turn away a count such as 4 before
// build runs.
Params lanczos(uint32_t lobes)
{
    return Params{lobes == 2 ? Filter::Lanczos2 : Filter::Lanczos3, 0, 0, 0, 0};
}

constexpr Params kLinear{Filter::Linear, 0, 0, 0, 0};

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliResizeAntialiasingLinearInit(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return init32(srcSize, dstSize, kLinear, pSpec, pInitBuf, false);
}
ZYLIMAGE_API StatusCode zyliResizeAntialiasingLinearInit_64f(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return init32(srcSize, dstSize, kLinear, pSpec, pInitBuf, true);
}
ZYLIMAGE_API StatusCode zyliResizeAntialiasingCubicInit(RoiSize srcSize, RoiSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return init32(srcSize, dstSize, cubic32(valueB, valueC), pSpec, pInitBuf, false);
}
ZYLIMAGE_API StatusCode zyliResizeAntialiasingCubicInit_64f(RoiSize srcSize, RoiSize dstSize, double valueB, double valueC, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return init32(srcSize, dstSize, Params{Filter::Cubic, valueB, valueC, float(valueB), float(valueC)}, pSpec, pInitBuf, true);
}
ZYLIMAGE_API StatusCode zyliResizeAntialiasingLanczosInit(RoiSize srcSize, RoiSize dstSize, uint32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return init32(srcSize, dstSize, lanczos(numLobes), pSpec, pInitBuf, false, true, numLobes);
}
ZYLIMAGE_API StatusCode zyliResizeAntialiasingLanczosInit_64f(RoiSize srcSize, RoiSize dstSize, uint32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return init32(srcSize, dstSize, lanczos(numLobes), pSpec, pInitBuf, true, true, numLobes);
}
ZYLIMAGE_API StatusCode zyliResizeAntialiasingLinearInit_L(const RoiSizeL* pSrcSize, const RoiSizeL* pDstSize, DataTypeCode dataType, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    // Tested here because the sizes are read before checksL runs.
    if (pSrcSize == nullptr || pDstSize == nullptr)
        return StatusNullPointer;
    const RoiSizeL a = *pSrcSize, b = *pDstSize;
    const StatusCode st = checksL(a, b, pSpec, pInitBuf, false, 0, dataType);
    if (st != StatusOk)
        return st;
    return build(&a, &b, kLinear, kResizeIdL, pSpec, pInitBuf, false);
}
ZYLIMAGE_API StatusCode zyliResizeAntialiasingCubicInit_L(const RoiSizeL* pSrcSize, const RoiSizeL* pDstSize, DataTypeCode dataType, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    if (pSrcSize == nullptr || pDstSize == nullptr)
        return StatusNullPointer;
    const RoiSizeL a = *pSrcSize, b = *pDstSize;
    const StatusCode st = checksL(a, b, pSpec, pInitBuf, false, 0, dataType);
    if (st != StatusOk)
        return st;
    return build(&a, &b, cubic32(valueB, valueC), kResizeIdL, pSpec, pInitBuf, false);
}
ZYLIMAGE_API StatusCode zyliResizeAntialiasingLanczosInit_L(const RoiSizeL* pSrcSize, const RoiSizeL* pDstSize, DataTypeCode dataType, uint32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    if (pSrcSize == nullptr || pDstSize == nullptr)
        return StatusNullPointer;
    const RoiSizeL a = *pSrcSize, b = *pDstSize;
    const StatusCode st = checksL(a, b, pSpec, pInitBuf, true, numLobes, dataType);
    if (st != StatusOk)
        return st;
    return build(&a, &b, lanczos(numLobes), kResizeIdL, pSpec, pInitBuf, false);
}

} // extern "C"
