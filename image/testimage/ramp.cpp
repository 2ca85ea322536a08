// Ramp test images: offset + slope times the pixel's column (axis 0), its
// row (axis 1) or the product of both (axis 2), in every written channel of
// the pixel (AC4: the first three, alpha never written). Rows lie a byte
// step apart as given. Other axis codes write nothing.
//
// The column ramp is one row from the signal library's slope generator
// (running sums, rounded to nearest), copied into the other rows; AC4 rows
// are built in chunks of one scratch row, each chunk's offset advanced by
// one fused multiply-add. The row and product ramps are computed here in
// single precision and rounded half away from zero with saturation. All of
// it runs in the caller's rounding mode.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/frame/roi.h"
#include "signal/memory/memory.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

inline int32_t truncate(float v)
{
    return _mm_cvttss_si32(_mm_set_ss(v)); // defined for every input
}

// The element of a row or product ramp value.
template <class T>
inline T toElement(float v)
{
    if constexpr (std::is_same_v<T, float>) {
        return v;
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        return v >= 254.5f ? 255 : v < 0.0f ? 0 : T(truncate(v + 0.5f));
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return v >= 65534.5f ? 65535 : v < 0.0f ? 0 : T(truncate(v + 0.5f));
    } else {
        return v >= 32766.5f ? 32767 : v < -32768.0f ? -32768 : v > 0.0f ? T(truncate(v + 0.5f)) : T(truncate(v - 0.5f));
    }
}

inline StatusCode slope(uint8_t* d, int32_t n, float o, float s)
{
    return zylsVectorSlope_8u(d, n, o, s);
}
inline StatusCode slope(uint16_t* d, int32_t n, float o, float s)
{
    return zylsVectorSlope_16u(d, n, o, s);
}
inline StatusCode slope(int16_t* d, int32_t n, float o, float s)
{
    return zylsVectorSlope_16s(d, n, o, s);
}
inline StatusCode slope(float* d, int32_t n, float o, float s)
{
    return zylsVectorSlope_32f(d, n, o, s);
}

// Channels 0-2 of n pixels into the same channels of d; the fourth element
// of a destination pixel is never written, not even with its own value.
template <class T>
inline void copyColours(const T* __restrict s, T* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        d[4 * i] = s[4 * i];
        d[4 * i + 1] = s[4 * i + 1];
        d[4 * i + 2] = s[4 * i + 2];
    }
}

template <class T, int P, int Q>
void writePixels(T* row, int64_t from, int64_t n, T v)
{
    for (int64_t x = from; x < from + n; ++x)
        for (int c = 0; c < Q; ++c)
            row[x * P + c] = v;
}

template <class T, Layout L>
StatusCode ramp(T* d, int32_t step, RoiSize roi, float offset, float slopeValue, int32_t axis)
{
    constexpr int P = kStored<L>, Q = kComputed<L>;
    if (!d)
        return StatusNullPointer;
    if (step < 1)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t w = roi.width, h = roi.height;
    auto row = [&](int64_t y) { return ownRowPtr(d, step, y); };
    if (axis == 1) {
        for (int64_t y = 0; y < h; ++y)
            writePixels<T, P, Q>(row(y), 0, w, toElement<T>(std::fma(slopeValue, float(y), offset)));
    } else if (axis == 2) {
        for (int64_t y = 0; y < h; ++y) {
            T* r = row(y);
            for (int64_t x = 0; x < w; ++x) {
                const uint32_t p = uint32_t(x) * uint32_t(y);
                const T v = toElement<T>(std::fma(slopeValue, float(p), offset));
                for (int c = 0; c < Q; ++c)
                    r[x * P + c] = v;
            }
        }
    } else if (axis == 0 && L != Layout::AC4) {
        T* r0 = d;
        slope(r0, roi.width, offset, slopeValue);
        // Widened in place from the last pixel down: nothing still to be
        // read is overwritten.
        if constexpr (P > 1)
            for (int64_t x = w - 1; x >= 0; --x) {
                const T v = r0[x];
                for (int c = 0; c < P; ++c)
                    r0[x * P + c] = v;
            }
        for (int64_t y = 1; y < h; ++y)
            ownsCopyBytes(r0, row(y), w * P * int64_t(sizeof(T)));
    } else if (axis == 0) {
        // 1024 bytes of scratch; chunk k starts from offset o_k, and
        // o_(k+1) = slope * n_k + o_k.
        constexpr int64_t N = 1024 / sizeof(T);
        alignas(64) T scratch[N];
        float o = offset;
        for (int64_t x = 0; x < w; x += N) {
            const int64_t n = std::min(N, w - x);
            slope(scratch, int32_t(n), o, slopeValue);
            T* r0 = d + x * P;
            for (int64_t i = 0; i < n; ++i)
                for (int c = 0; c < 3; ++c)
                    r0[i * P + c] = scratch[i];
            o = std::fma(slopeValue, float(n), o);
        }
        for (int64_t y = 1; y < h; ++y)
            copyColours(d, row(y), w);
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliImageRamp_8u_C1R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<uint8_t, Layout::C1>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_8u_C3R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<uint8_t, Layout::C3>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_8u_C4R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<uint8_t, Layout::C4>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_8u_AC4R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<uint8_t, Layout::AC4>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_16u_C1R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<uint16_t, Layout::C1>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_16u_C3R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<uint16_t, Layout::C3>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_16u_C4R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<uint16_t, Layout::C4>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_16u_AC4R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<uint16_t, Layout::AC4>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_16s_C1R(int16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<int16_t, Layout::C1>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_16s_C3R(int16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<int16_t, Layout::C3>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_16s_C4R(int16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<int16_t, Layout::C4>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_16s_AC4R(int16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<int16_t, Layout::AC4>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_32f_C1R(float* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<float, Layout::C1>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_32f_C3R(float* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<float, Layout::C3>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_32f_C4R(float* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<float, Layout::C4>(pDst, dstStep, roiSize, offset, slope, axis);
}
ZYLIMAGE_API StatusCode zyliImageRamp_32f_AC4R(float* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis)
{
    return ramp<float, Layout::AC4>(pDst, dstStep, roiSize, offset, slope, axis);
}

} // extern "C"
