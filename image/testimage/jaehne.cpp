// The Jaehne test image: sin(r^2 (pi/2) / h) around the image centre, as
// 128 s + 128 (8u), 32768 s + 32768 (16u), 16384 s (16s) or 0.5 s + 0.5
// (32f), in every channel of a pixel (AC4: the first three). Only the
// top-left ceil(w/2) x ceil(h/2) block is computed, 256 columns a sine call;
// the right half is its rows reversed and the bottom half its rows copied,
// so the pattern is exactly symmetric. The argument arithmetic runs in the
// caller's rounding mode; the sine and the conversions (to nearest, ties to
// even) manage theirs.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/frame/roi.h"
#include "image/geometry/reverse.h"
#include "signal/memory/memory.h"
#include "signal/vm/vmcalls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

constexpr int64_t kChunk = 256;

inline float halfPi()
{
    const uint32_t bits = 0x3FC90FDB;
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

struct Geometry {
    int64_t w, h, Kx, Mx, Ky, My;
    float xc, yc, invH, factor;
    explicit Geometry(RoiSize r) : w(r.width), h(r.height)
    {
        Kx = (w & 1) + (w >> 1);
        Mx = w >> 1;
        Ky = (h & 1) + (h >> 1);
        My = h >> 1;
        xc = float(w - 1) * 0.5f;
        yc = float(h - 1) * 0.5f;
        invH = 1.0f / float(h);
        factor = invH * halfPi();
    }
};

// Arguments of n columns from x0 of a row with squared row distance dy2:
// groups of eight take r^2 times the call's factor, the rest of the last
// chunk of a row the two products in turn.
inline void arguments(const Geometry& g, float dy2, int64_t x0, int64_t n, bool twoStep, float* out)
{
    const int64_t grouped = twoStep ? 0 : n / 8 * 8;
    for (int64_t i = 0; i < n; ++i) {
        const float dx = float(x0 + i) - g.xc;
        const float r2 = std::fma(dx, dx, dy2);
        out[i] = i < grouped ? r2 * g.factor : (r2 * halfPi()) * g.invH;
    }
}

template <class T>
inline void convert(const float* s, T* d, int32_t n)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        zylsConvert_32f8u_Sfs(s, d, n, RoundNear, 0);
    else if constexpr (std::is_same_v<T, uint16_t>)
        zylsConvert_32f16u_Sfs(s, d, n, RoundNear, 0);
    else
        zylsConvert_32f16s_Sfs(s, d, n, RoundNear, 0);
}

template <class T>
inline void scale(float* b, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        if constexpr (std::is_same_v<T, uint8_t>)
            b[i] = std::fma(128.0f, b[i], 128.0f);
        else if constexpr (std::is_same_v<T, uint16_t>)
            b[i] = std::fma(32768.0f, b[i], 32768.0f);
        else if constexpr (std::is_same_v<T, int16_t>)
            b[i] = 16384.0f * b[i];
        else
            b[i] = std::fma(0.5f, b[i], 0.5f);
    }
}

template <class T>
inline StatusCode mirrorAC4(const T* s, int32_t ss, T* d, int32_t ds, RoiSize r, int32_t flip)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return zyliMirror_8u_AC4R(s, ss, d, ds, r, flip);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return zyliMirror_16u_AC4R(s, ss, d, ds, r, flip);
    else if constexpr (std::is_same_v<T, int16_t>)
        return zyliMirror_16s_AC4R(s, ss, d, ds, r, flip);
    else
        return zyliMirror_32f_AC4R(s, ss, d, ds, r, flip);
}

template <class T, Layout L>
StatusCode jaehne(T* d, int32_t step, RoiSize roi)
{
    constexpr int P = kStored<L>, Q = kComputed<L>;
    if (!d)
        return StatusNullPointer;
    if (step < 1)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const Geometry g(roi);
    auto row = [&](int64_t y) { return ownRowPtr(d, step, y); };
    alignas(64) float buf[kChunk];

    for (int64_t y = 0; y < g.Ky; ++y) {
        const float dyv = float(y) - g.yc;
        const float dy2 = dyv * dyv;
        T* r = row(y);
        if constexpr (std::is_same_v<T, float> && L == Layout::C1) {
            // The row itself is the work area; every argument takes the two
            // products in turn.
            arguments(g, dy2, 0, g.Kx, true, r);
            for (int64_t x = 0; x < g.Kx; x += 0x40000000)
                ownsVmCallSin_32f_A21(r + x, r + x, int32_t(std::min<int64_t>(0x40000000, g.Kx - x)));
            scale<float>(r, g.Kx);
        } else {
            for (int64_t x0 = 0; x0 < g.Kx; x0 += kChunk) {
                const int64_t n = std::min(kChunk, g.Kx - x0);
                arguments(g, dy2, x0, n, false, buf);
                ownsVmCallSin_32f_A21(buf, buf, int32_t(n));
                scale<T>(buf, n);
                if constexpr (std::is_same_v<T, float>) {
                    for (int64_t i = 0; i < n; ++i)
                        for (int c = 0; c < Q; ++c)
                            r[(x0 + i) * P + c] = buf[i];
                } else if constexpr (L == Layout::C1) {
                    convert<T>(buf, r + x0, int32_t(n));
                } else {
                    T* narrow = reinterpret_cast<T*>(buf);
                    convert<T>(buf, narrow, int32_t(n));
                    if constexpr (std::is_same_v<T, uint8_t> && L == Layout::C3) {
                        zyliDup_8u_C1C3R(narrow, int32_t(kChunk), r + x0 * P, step, {int32_t(n), 1});
                    } else if constexpr (std::is_same_v<T, uint8_t> && L == Layout::C4) {
                        zyliDup_8u_C1C4R(narrow, int32_t(kChunk), r + x0 * P, step, {int32_t(n), 1});
                    } else {
                        for (int64_t i = 0; i < n; ++i)
                            for (int c = 0; c < Q; ++c)
                                r[(x0 + i) * P + c] = narrow[i];
                    }
                }
            }
        }
        if constexpr (L != Layout::AC4) {
            // Column w - 1 - x = column x: the first P Mx elements reversed
            // behind the computed ones (every channel of a pixel is equal, so
            // reversing elements reverses pixels).
            using E = std::conditional_t<sizeof(T) == 1, uint8_t, std::conditional_t<sizeof(T) == 2, uint16_t, uint32_t>>;
            geo::reversePixels<int(sizeof(E)), false>(reinterpret_cast<const geo::RByte*>(r),
                                                       reinterpret_cast<geo::RByte*>(r + g.Kx * P), g.Mx * P);
        }
    }
    if constexpr (L != Layout::AC4) {
        // Row h - 1 - y = row y; the middle row of an odd height stays.
        const int64_t rowBytes = g.w * P * int64_t(sizeof(T));
        for (int64_t k = 0; k < g.My; ++k)
            ownsCopyBytes(row(g.Ky - 1 - (g.h & 1) - k), row(g.Ky + k), rowBytes);
    } else {
        mirrorAC4<T>(d, step, d + g.Kx * P, step, {int32_t(g.Mx), int32_t(g.Ky)}, 1);
        mirrorAC4<T>(d, step, row(g.Ky), step, {int32_t(g.w), int32_t(g.My)}, 0);
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliImageJaehne_8u_C1R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<uint8_t, Layout::C1>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_8u_C3R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<uint8_t, Layout::C3>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_8u_C4R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<uint8_t, Layout::C4>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_8u_AC4R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<uint8_t, Layout::AC4>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_16u_C1R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<uint16_t, Layout::C1>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_16u_C3R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<uint16_t, Layout::C3>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_16u_C4R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<uint16_t, Layout::C4>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_16u_AC4R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<uint16_t, Layout::AC4>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_16s_C1R(int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<int16_t, Layout::C1>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_16s_C3R(int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<int16_t, Layout::C3>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_16s_C4R(int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<int16_t, Layout::C4>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_16s_AC4R(int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<int16_t, Layout::AC4>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_32f_C1R(float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<float, Layout::C1>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_32f_C3R(float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<float, Layout::C3>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_32f_C4R(float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<float, Layout::C4>(pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliImageJaehne_32f_AC4R(float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return jaehne<float, Layout::AC4>(pDst, dstStep, roiSize);
}

} // extern "C"
