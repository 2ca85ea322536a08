// The 16-bit volume convolution with a 32-bit integer kernel and a divisor,
// no border handling. One engine serves both layouts: only the way a plane
// is found differs (a plane step or an array of plane pointers). Three
// paths differ in the precision of their sums: 32-bit sums of 16-bit
// products (kernels that fit 16 bits, wide rows), single precision over
// 32-bit row sums (3x3x3 and 5x5x5), and exact 64-bit sums (the rest).
#include "zylimage.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int64_t Block = 64;

struct Divisor {
    int form;  // 0 none, 1 shift, 2 reciprocal
    int shift;
    float f;
    int32_t d;
};

Divisor ownrDivisorForm(int32_t d)
{
    Divisor r{2, 0, 1.0f / float(d), d};
    if (d == 1) r.form = 0;
    else if (d > 1 && (d & (d - 1)) == 0) {
        r.form = 1;
        while ((int32_t(1) << r.shift) != d) ++r.shift;
    }
    return r;
}

inline int16_t ownrSat16(int64_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

// Packed-path conversion of a 32-bit sum.
inline int16_t ownrDivRoundSat(int32_t a, const Divisor& dv)
{
    if (dv.form == 1) {
        const int s = dv.shift;
        const uint32_t t = uint32_t(a) + ((uint32_t(1) << (s - 1)) - 1) + ((uint32_t(a) >> s) & 1);
        return ownrSat16(int32_t(t) >> s);
    }
    if (dv.form == 2) {
        const float p = float(a) * dv.f;
        const float r = std::nearbyint(p);
        // Out of the int32 range converts to -2^31, like the vector conversion.
        const int32_t n = (r >= -2147483648.0f && r < 2147483648.0f) ? int32_t(r) : INT32_MIN;
        return ownrSat16(n);
    }
    return ownrSat16(a);
}

// Single-precision path: clamp, then ties to even whatever the rounding mode.
inline int16_t ownrRound32f(float u)
{
    u = u < -32768.0f ? -32768.0f : u > 32767.0f ? 32767.0f : u;
    const float a = std::fabs(u);
    int32_t n = (int32_t(2.0f * a) + 1) >> 1;
    if (a == float(n) - 0.5f && (n & 1)) --n;
    return int16_t(u < 0 ? -n : n);
}

// 64-bit path: the divisor applied to an exact sum.
inline int16_t ownrRound64s(int64_t S, const Divisor& dv)
{
    if (dv.form == 0) return ownrSat16(S);
    if (dv.form == 1) {
        const int s = dv.shift;
        const int64_t q = S >> s;
        const int64_t n = q + (((S & ((int64_t(1) << s) - 1)) + (int64_t(1) << (s - 1)) - 1 + (q & 1)) >> s);
        return ownrSat16(n);
    }
    const double v = double(S) * (1.0 / double(float(dv.d)));
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    if (v > 0.5) {
        int64_t n = int64_t(std::trunc(v + 0.5));
        if (double(n) - v == 0.5 && (n & 1)) --n;
        return ownrSat16(n);
    }
    if (v < -0.5) {
        int64_t n = int64_t(std::trunc(v - 0.5));
        if (double(n) - v == -0.5 && (n & 1)) ++n;
        return ownrSat16(n);
    }
    return 0;
}

enum class Path { Packed, Single, Wide };

// One destination row from kd window planes (each at its first window row
// and column), the kernel met reversed in all three axes.
void ownrFilterRow(Path path, const int16_t* const* planes, int64_t rowStep, const int32_t* K, int64_t kw, int64_t kh, int64_t kd, const Divisor& dv, int16_t* dst, int64_t W)
{
    for (int64_t x0 = 0; x0 < W; x0 += Block) {
        const int64_t m = W - x0 < Block ? W - x0 : Block;
        if (path == Path::Wide) {
            int64_t acc[Block] = {};
            for (int64_t q = 0; q < kd; ++q)
                for (int64_t r = 0; r < kh; ++r) {
                    const int16_t* row = planes[q] + r * rowStep + x0;
                    const int32_t* krow = K + ((kd - 1 - q) * kh + (kh - 1 - r)) * kw;
                    for (int64_t c = 0; c < kw; ++c) {
                        const int64_t k = krow[kw - 1 - c];
                        for (int64_t l = 0; l < m; ++l) acc[l] += k * row[c + l];
                    }
                }
            for (int64_t l = 0; l < m; ++l) dst[x0 + l] = ownrRound64s(acc[l], dv);
        } else if (path == Path::Packed) {
            uint32_t acc[Block] = {};
            for (int64_t q = 0; q < kd; ++q)
                for (int64_t r = 0; r < kh; ++r) {
                    const int16_t* row = planes[q] + r * rowStep + x0;
                    const int32_t* krow = K + ((kd - 1 - q) * kh + (kh - 1 - r)) * kw;
                    for (int64_t c = 0; c < kw; ++c) {
                        const int32_t k = krow[kw - 1 - c];
                        for (int64_t l = 0; l < m; ++l) acc[l] += uint32_t(k * int32_t(row[c + l]));
                    }
                }
            for (int64_t l = 0; l < m; ++l) dst[x0 + l] = ownrDivRoundSat(int32_t(acc[l]), dv);
        } else {
            float total[Block] = {};
            for (int64_t q = 0; q < kd; ++q)
                for (int64_t r = 0; r < kh; ++r) {
                    const int16_t* row = planes[q] + r * rowStep + x0;
                    const int32_t* krow = K + ((kd - 1 - q) * kh + (kh - 1 - r)) * kw;
                    uint32_t t[Block] = {};
                    for (int64_t c = 0; c < kw; ++c) {
                        // Full 32-bit kernel values; products and row sums wrap.
                        const uint32_t k = uint32_t(krow[kw - 1 - c]);
                        for (int64_t l = 0; l < m; ++l) t[l] += k * uint32_t(int32_t(row[c + l]));
                    }
                    for (int64_t l = 0; l < m; ++l) total[l] += float(int32_t(t[l]));
                }
            for (int64_t l = 0; l < m; ++l) dst[x0 + l] = ownrRound32f(total[l] * dv.f);
        }
    }
}

// Plane addressing of the two layouts.
struct PlaneStep {
    const uint8_t* src;
    int64_t srcPlane;
    uint8_t* dst;
    int64_t dstPlane;
    const int16_t* source(int64_t z) const { return reinterpret_cast<const int16_t*>(src + z * srcPlane); }
    int16_t* destination(int64_t z) const { return reinterpret_cast<int16_t*>(dst + z * dstPlane); }
};
struct PlaneArray {
    const int16_t* const* src;
    int16_t* const* dst;
    const int16_t* source(int64_t z) const { return src[z]; }
    int16_t* destination(int64_t z) const { return dst[z]; }
};

template <class Planes>
StatusCode ownrFilter16s(const Planes& planes, bool pointersOk, int32_t srcStep, int32_t dstStep, VolumeSize d, const int32_t* pKernel, VolumeSize k, VolumePoint anchor, int32_t divisor, uint8_t* pBuffer)
{
    if (!pointersOk || pKernel == nullptr || pBuffer == nullptr) return StatusNullPointer;
    if (d.width < 1 || d.height < 1 || d.depth < 1) return StatusBadSize;
    if (k.width < 1 || k.height < 1) return StatusBadSize;
    if (k.depth < 1 || divisor == 0) return StatusBadSize;
    const Divisor dv = ownrDivisorForm(divisor);
    const int64_t kw = k.width, kh = k.height, kd = k.depth, n = kw * kh * kd;
    bool fits = true;
    int64_t sum = 0;
    for (int64_t i = 0; i < n; ++i) {
        fits = fits && pKernel[i] >= -32767 && pKernel[i] <= 32766;
        sum += pKernel[i];
    }
    const bool cube = (kw == 3 && kh == 3 && kd == 3) || (kw == 5 && kh == 5 && kd == 5);
    Path path;
    if (kw >= 3 && kh >= 3 && kd >= 3 && fits && sum < 98302 && d.width >= 16) path = Path::Packed;
    else if (cube) path = Path::Single;
    else path = Path::Wide;

    const int64_t srow = srcStep >> 1, drow = dstStep >> 1;
    const int64_t bx = kw - 1 - anchor.x, by = kh - 1 - anchor.y, bz = kd - 1 - anchor.z;
    // The window's plane pointers live in the caller's buffer (its
    // packed-kernel area holds at least kd pointers).
    auto* window = reinterpret_cast<const int16_t**>(pBuffer + ((16 - (reinterpret_cast<uintptr_t>(pBuffer) & 15)) & 15));
    for (int64_t z = 0; z < d.depth; ++z) {
        int16_t* dplane = planes.destination(z);
        for (int64_t y = 0; y < d.height; ++y) {
            for (int64_t q = 0; q < kd; ++q) window[q] = planes.source(z - bz + q) + (y - by) * srow - bx;
            ownrFilterRow(path, window, srow, pKernel, kw, kh, kd, dv, dplane + y * drow, d.width);
        }
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zylrFilterGetBufSize(VolumeSize dstVolume, VolumeSize kernelVolume, int32_t numChannels, int32_t* pSize)
{
    if (pSize == nullptr) return StatusNullPointer;
    if (dstVolume.width < 1 || dstVolume.height < 1 || dstVolume.depth < 1) return StatusBadSize;
    if (kernelVolume.width < 1 || kernelVolume.height < 1 || kernelVolume.depth < 1) return StatusBadSize;
    if (numChannels != 1) return StatusBadChannelCount;
    const int64_t size = ((int64_t(kernelVolume.width) * 16 + 16) & ~int64_t(31)) * kernelVolume.height * kernelVolume.depth + ((int64_t(dstVolume.width) * 4 + 60) & ~int64_t(63)) + 64;
    // A size an int32 cannot hold is refused rather than wrapped.
    if (size > INT32_MAX) return StatusSizeOverflow;
    *pSize = int32_t(size);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zylrFilter_16s_C1V(const int16_t* pSrc, int32_t srcStep, int32_t srcPlaneStep, int16_t* pDst, int32_t dstStep, int32_t dstPlaneStep, VolumeSize dstVolume, const int32_t* pKernel, VolumeSize kernelVolume, VolumePoint anchor, int32_t divisor, uint8_t* pBuffer)
{
    const PlaneStep planes{reinterpret_cast<const uint8_t*>(pSrc), srcPlaneStep, reinterpret_cast<uint8_t*>(pDst), dstPlaneStep};
    return ownrFilter16s(planes, pSrc != nullptr && pDst != nullptr, srcStep, dstStep, dstVolume, pKernel, kernelVolume, anchor, divisor, pBuffer);
}

ZYLIMAGE_API StatusCode zylrFilter_16s_C1PV(const int16_t* const pSrc[], int32_t srcStep, int16_t* const pDst[], int32_t dstStep, VolumeSize dstVolume, const int32_t* pKernel, VolumeSize kernelVolume, VolumePoint anchor, int32_t divisor, uint8_t* pBuffer)
{
    const PlaneArray planes{pSrc, pDst};
    return ownrFilter16s(planes, pSrc != nullptr && pDst != nullptr, srcStep, dstStep, dstVolume, pKernel, kernelVolume, anchor, divisor, pBuffer);
}

} // extern "C"
