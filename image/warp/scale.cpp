/*
 * Supports affine warps whose matrix only scales and shifts, so x and y are worked out separately
 * from m[0], m[2] and m[4], m[5]. ownWarpAffineIsAxisScale has to approve the matrix first,
 * because the rectangle functions ignore m[1] and m[3]. Those functions map source bounds to
 * inclusive destination corners and return 0 when nothing is left. The sizing functions then turn
 * such extents into byte counts.
 */
#include "image/warp/scale.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

int ownWarpAffineIsAxisScale(int dataType, const double* m, int interpolation)
{
    if (!(m[1] == 0) || !(m[3] == 0))
        return 0;
    // DBL_MAX acts as a refusal, since ordinary finite factors lie below it, while 0 sets no lower
    // limit. With interpolation 6 and a type other than 19, factors 0.5 and 2 are refused because
    // 0.5 is below 2/3.
    double T = DBL_MAX;
    if (interpolation == 6)
        T = dataType == 19 ? DBL_MAX : 2.0 / 3.0;
    else if (interpolation == 2 && (dataType == 5 || dataType == 7 || dataType == 13))
        T = 0;
    return std::min(std::fabs(m[0]), std::fabs(m[4])) >= T ? 1 : 0;
}

int ownWarpAffineScaleDstRect(const int64_t* srcSize, const int64_t* d, const double* m, int interpolation,
                              int border, int64_t* out)
{
    // Gives the usable source range along one axis. For n = 10, interpolation 6 spans 1 to 7
    // without flags and 0 to 9 with both.
    auto interval = [&](int64_t n, int nearFlag, int farFlag, double* lo, double* hi) {
        if (interpolation == 2) {
            *lo = 0, *hi = double(n - 2);
        } else if (interpolation == 6) {
            *lo = (border & nearFlag) ? 0 : 1;
            *hi = double((border & farFlag) ? n - 1 : n - 3);
        } else {
            *lo = 0, *hi = double(n - 1);
        }
    };
    double xl, xh, yl, yh;
    interval(srcSize[0], 0x40, 0x80, &xl, &xh);
    interval(srcSize[1], 0x10, 0x20, &yl, &yh);
    // A source too small for the taps on an axis (a cubic over fewer than
    // four readable lines) has no such rectangle.
    if (xh < xl || yh < yl)
        return 0;
    double a = m[0] * xl + m[2], b = m[0] * xh + m[2];
    double c = m[4] * yl + m[5], e = m[4] * yh + m[5];
    if (a > b)
        std::swap(a, b);
    if (c > e)
        std::swap(c, e);
    // Rounding goes inward, and 1e-10 keeps a pixel that arithmetic error left just past a bound.
    // d holds origin and size, so origin 0 and width 20 end at column 19.
    const double x0 = std::max(std::ceil(a - 1e-10), double(d[0]));
    const double x1 = std::min(std::floor(b + 1e-10), double(d[0] + d[2] - 1));
    const double y0 = std::max(std::ceil(c - 1e-10), double(d[1]));
    const double y1 = std::min(std::floor(e + 1e-10), double(d[1] + d[3] - 1));
    if (!(x0 <= x1) || !(y0 <= y1))
        return 0;
    out[0] = int64_t(x0), out[1] = int64_t(y0), out[2] = int64_t(x1), out[3] = int64_t(y1);
    return 1;
}

// Each bound must stay the first argument of std::max and std::min: a NaN there is returned
// unchanged and fails the comparison, whereas in second place the clip value would hide it.
static int ownClipStore(double fc, double lc, double fr, double lr, const int64_t* clip, int64_t* out)
{
    // Limit in double first so that a huge or NaN bound cannot wrap.
    fc = std::max(fc, double(clip[0]));
    fr = std::max(fr, double(clip[1]));
    lc = std::min(lc, double(clip[2]));
    lr = std::min(lr, double(clip[3]));
    if (!(fc <= lc) || !(fr <= lr))
        return 0;
    out[0] = int64_t(fc), out[1] = int64_t(fr), out[2] = int64_t(lc), out[3] = int64_t(lr);
    return 1;
}

int ownWarpScaleTouchedRect(const double* r, const int64_t* clip, const double* m, int, int64_t* out)
{
    const double p = std::fma(m[0], r[0], m[2]), q = std::fma(m[0], r[2], m[2]);
    double fc, lc, fr, lr;
    if (m[0] > 0)
        fc = std::floor(p + 1e-10), lc = std::ceil(q - 1e-10);
    else
        fc = std::floor(q - 1e-10), lc = std::ceil(p + 1e-10);
    const double s = std::fma(m[4], r[1], m[5]), t = std::fma(m[4], r[3], m[5]);
    if (m[4] > 0)
        fr = std::floor(s + 1e-10), lr = std::ceil(t - 1e-10);
    else
        fr = std::floor(t + 1e-10), lr = std::ceil(s - 1e-10);
    return ownClipStore(fc, lc, fr, lr, clip, out);
}

// Rounds inward instead: scale 2, offset 0.5 and width 10 map to 0.5 and 18.5, hence columns 1 to
// 18.
int ownWarpScaleInsideRect(const int64_t* srcSize, const int64_t* clip, const double* m, int, int64_t* out)
{
    const double p = m[2], q = m[0] * double(srcSize[0] - 1) + m[2];
    double fc, lc, fr, lr;
    if (m[0] > 0)
        fc = std::ceil(p - 1e-10), lc = std::floor(q + 1e-10);
    else
        fc = std::ceil(q - 1e-10), lc = std::floor(p + 1e-10);
    const double s = m[5], t = m[4] * double(srcSize[1] - 1) + m[5];
    if (m[4] > 0)
        fr = std::ceil(s - 1e-10), lr = std::floor(t + 1e-10);
    else
        fr = std::ceil(t - 1e-10), lr = std::floor(s + 1e-10);
    return ownClipStore(fc, lc, fr, lr, clip, out);
}

int ownWarpScaleSpecSize(const int64_t* srcSize, const int64_t* rect, int interpolation, int dataType,
                         int32_t* pSpecBytes, int32_t* pInitBytes)
{
    if (srcSize[0] < 2 || srcSize[1] < 2)
        return -6;
    const int64_t W = int32_t(rect[2] - rect[0] + 1), H = int32_t(rect[3] - rect[1] + 1);
    // For W = H = 100 both round up to 128; interpolation 1 with a type other than 19 then gives E
    // = 240 + 4 * 256 = 1264.
    const int64_t A = (W + 31) / 32 * 32, B = (H + 31) / 32 * 32;
    auto R = [](int64_t n) { return (32 * n + 1016) / 256 * 256; };
    auto Q = [](int64_t n) { return (16 * n + 508) / 128 * 128; };
    int64_t E, F = 0;
    if (dataType == 19) {
        if (interpolation == 6)
            E = 192 + 4 * (A + B) + R(W) + R(H), F = 8 * (A + B);
        else if (interpolation == 2)
            E = 192 + 12 * (A + B);
        else if (interpolation == 1)
            E = 192 + 4 * (A + B);
        else
            E = 192;
    } else {
        if (interpolation == 6)
            E = 240 + 4 * (A + B) + Q(W) + Q(H), F = 4 * (A + B);
        else if (interpolation == 2)
            E = 240 + 8 * (A + B);
        else if (interpolation == 1)
            E = 240 + 4 * (A + B);
        else
            E = 240;
    }
    // The limit leaves room for the 64 bytes added below, so both sums fit in int32_t. On failure
    // the outputs stay untouched.
    if (E > 0x7FFFFFBE || F > 0x7FFFFFBE)
        return -232;
    *pSpecBytes = int32_t(E + 64);
    *pInitBytes = int32_t(F + 64);
    return 0;
}

int ownWarpScaleBufferSize(const int64_t* tile, int interpolation, int dataType, int channels, int64_t* pSize)
{
    auto a = [](int64_t n) { return (n + 31) / 32 * 32; };
    const int64_t e = dataType == 19 ? 8 : 4;
    // A 100 by 50 tile with 3 channels, e = 4 and k = 4 needs 64 + 4 * 1216 + 416 + 224 = 5568
    // bytes.
    const int64_t k = interpolation == 6 ? 4 : interpolation == 2 ? 2 : 0;
    *pSize = 64 + k * a(tile[0] * channels * e) + a(4 * tile[0]) + a(4 * tile[1]);
    return 0;
}
