// Two-dimensional Bartlett and Hamming windows. The one-dimensional windows
// of the width (wx) and the height (wy) are built in the work buffer by the
// signal library's window functions. Separable forms weight pixel (x, y) by
// wy[y] then wx[x]; the elliptic forms compute one weight per quadrant
// position from the distance to the centre and apply it to the four mirrored
// pixels, the middle column and row of odd sizes taking the one-dimensional
// weights. Integer results are converted in the caller's rounding mode and
// saturated; all arithmetic is single precision in a fixed order.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/frame/roi.h"

#include <immintrin.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

// Used as a template argument, so the choice is fixed at compile time. It selects the
// one-dimensional window function in buildWindows and, in elliptic, both the scale k and the
// formula for the weight.
enum class Kind { Bartlett, Hamming };

// Steps count bytes, not pixels, so the offset is added through a uint8_t pointer: with uint16_t
// pixels and a step of 1280, row 2 begins 2560 bytes, or 1280 pixels, further on. The product is
// 64-bit, so tall images with large steps do not overflow an int32_t.
template <class T>
inline T* rowAt(T* p, int64_t y, int64_t step)
{
    return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(p) + y * step);
}

template <class T>
inline const T* rowAt(const T* p, int64_t y, int64_t step)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(p) + y * step);
}

// p times w as the pixel type.
template <class T>
inline T weigh(T p, float w)
{
    if constexpr (std::is_same_v<T, float>) {
        return p * w;
    } else {
        const int32_t q = _mm_cvtss_si32(_mm_set_ss(float(p) * w)); // the caller's rounding mode
        constexpr int32_t hi = std::is_same_v<T, uint8_t> ? 255 : 65535;
        // The clamp runs on the int32_t before narrowing, as a cast alone would wrap: 256 would
        // become 0 in a uint8_t.
        return T(q < 0 ? 0 : q > hi ? hi : q);
    }
}

// Each output pixel depends on the source pixel at the same position, which is read before the
// write, so source and destination may be the same image with the same step. A pixel of 200 with
// weights 0.5 and 0.5 becomes 50.
template <class T>
void separable(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const float* wx, const float* wy, int64_t W,
               int64_t H)
{
    for (int64_t y = 0; y < H; ++y) {
        const T* s = rowAt(src, y, srcStep);
        T* d = rowAt(dst, y, dstStep);
        const float v = wy[y];
        for (int64_t x = 0; x < W; ++x) {
            if constexpr (std::is_same_v<T, float>) {
                // The parentheses fix the order: multiplying v by wx[x] first could change the
                // last bit of the result.
                d[x] = (s[x] * v) * wx[x];
            } else {
                // Both weights are applied before the single conversion. 10 times 0.25 times 0.25
                // is 0.625, giving 1 to nearest, whereas rounding 2.5 to 2 in between would end at
                // 0.5 and then 0.
                const int32_t q = _mm_cvtss_si32(_mm_set_ss((float(s[x]) * v) * wx[x]));
                constexpr int32_t hi = std::is_same_v<T, uint8_t> ? 255 : 65535;
                d[x] = T(q < 0 ? 0 : q > hi ? hi : q);
            }
        }
    }
}

// The single-precision cosine of the elliptic Hamming window, t >= 0: a
// reduction by pi in five parts around the nearest odd multiple of pi / 2,
// an odd polynomial of degree 9, the sign from the multiple.
inline float cosk(float t)
{
    const float z = t * std::bit_cast<float>(0x3EA2F983u);
    // t is not negative, so trunc gives the floor, and h = n + 0.5 marks the odd multiple of pi /
    // 2 in the middle of the interval that holds t.
    const float n = std::trunc(z);
    // z to the nearest integer, ties to even, whatever the rounding mode.
    const float fl = std::floor(z), fr = z - fl;
    // m serves the sign alone. A z of 0.5 stays at 0 and 1.5 goes to 2, the even neighbour in both
    // cases.
    const float m = fr > 0.5f || (fr == 0.5f && std::fmod(fl, 2.0f) != 0.0f) ? fl + 1.0f : fl;
    const float h = n + 0.5f;
    // The parts of pi are subtracted from the largest to the smallest, so the leading digits
    // cancel first and the small parts still count; a single product would leave its rounding
    // error in u.
    float u = t - h * std::bit_cast<float>(0x40490000u);
    u = u - h * std::bit_cast<float>(0x3A7DA000u);
    u = u - h * std::bit_cast<float>(0x34222000u);
    u = u - h * std::bit_cast<float>(0x2CB40000u);
    u = u - h * std::bit_cast<float>(0x284234C4u);
    // Around an odd multiple of pi / 2 the cosine is plus or minus the sine of u, so the distance
    // is enough for its size. For t = 0, h is 0.5, v about pi / 2 and s about 1.
    const float v = std::fabs(u);
    const float vq = v * v;
    const float c1 = std::bit_cast<float>(0xBE2AAAAAu), c2 = std::bit_cast<float>(0x3C08880Au);
    const float c3 = std::bit_cast<float>(0xB94FD5B1u), c4 = std::bit_cast<float>(0x36307FA3u);
    // Terms in v to the powers 3 to 9; v itself, the largest term, is added last to keep the low
    // bits.
    const float p = ((((c4 * vq + c3) * vq + c2) * vq) + c1) * (vq * v);
    const float s = p + v;
    // An odd m means t lies nearest to an odd multiple of pi, where the cosine is negative: t near
    // pi gives m = 1 and a result near -1.
    return (int64_t(m) & 1) ? -s : s;
}

// Covers the image in three disjoint parts: the mirrored quadrants, the middle column of an odd
// width and the middle row of an odd height. Each pixel is thus written once, which in-place calls
// need, since a second visit would weight it twice.
template <Kind K, class T>
void elliptic(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const float* wx, const float* wy, int64_t W,
              int64_t H)
{
    const float a = float(W) / 2.0f, b = float(H) / 2.0f;
    // e stretches vertical distances to the scale of the width, so that rho equals a along the
    // ellipse's edge. With W = 4 and H = 8, e is 0.25, and dy = 4 with dx = 0 gives rho = 2, which
    // is a.
    const float e = (a / b) * (a / b), ia = 1.0f / (a * a), ib = 1.0f / (b * b);
    // Maps rho from 0..a onto 0..1 for Bartlett, and a - rho onto 0..pi for Hamming. The division
    // is done in double and rounded to float once.
    const float k = K == Kind::Bartlett ? float(2.0 / double(W)) : float(6.283185307179586 / double(W));
    const float c054 = std::bit_cast<float>(0x3F0A3D71u), c046 = std::bit_cast<float>(0x3EEB851Fu);
    // Weights two pixels of one row alike. x0 and x1 differ, because j stays below W / 2 and its
    // mirror is W - 1 - j, so in place the first write does not disturb the second read.
    const auto pair = [&](int64_t ys, int64_t yd, int64_t x0, int64_t x1, float w) {
        const T* s = rowAt(src, ys, srcStep);
        T* d = rowAt(dst, yd, dstStep);
        d[x0] = weigh(s[x0], w);
        d[x1] = weigh(s[x1], w);
    };
    // Integer halves leave out the middle line of odd sizes: H = 5 visits rows 0 and 1, mirrored
    // to 4 and 3, and leaves row 2 to the last block.
    for (int64_t i = 0; i < H / 2; ++i) {
        const float dy = b - float(i);
        const float qy = (dy * dy) * ib, ey = (dy * dy) * e;
        for (int64_t j = 0; j < W / 2; ++j) {
            const float dx = a - float(j);
            // Beyond the ellipse 1 - rho * k would turn negative, so such pixels take a fixed
            // weight. With W = H = 8, i = 2 and j = 1, the sum is 9/16 + 4/16 = 0.8125, inside,
            // and the Bartlett weight is about 0.099.
            const bool inside = ((dx * dx) * ia + qy) < 1.0f;
            const float rho = std::sqrt(dx * dx + ey);
            float w;
            if constexpr (K == Kind::Bartlett) {
                w = inside ? 1.0f - rho * k : 0.0f;
            } else {
                // Outside, t = 0 makes the cosine about 1 and leaves the floor of the Hamming
                // window, 0.54 - 0.46 = 0.08, not zero. Towards the centre t nears pi and the
                // weight nears 1.
                const float t = inside ? (a - rho) * k : 0.0f;
                w = c054 - c046 * cosk(t);
            }
            pair(i, i, j, W - 1 - j, w);
            pair(H - 1 - i, H - 1 - i, j, W - 1 - j, w);
        }
        if (W & 1) {
            const int64_t c = (W - 1) / 2;
            rowAt(dst, i, dstStep)[c] = weigh(rowAt(src, i, srcStep)[c], wy[i]);
            // Reusing wy[i] for the mirrored row relies on the one-dimensional window being
            // symmetric.
            rowAt(dst, H - 1 - i, dstStep)[c] = weigh(rowAt(src, H - 1 - i, srcStep)[c], wy[i]);
        }
    }
    // This row includes the centre pixel, which the column step above did not touch because its
    // rows stop before r.
    if (H & 1) {
        const int64_t r = (H - 1) / 2;
        const T* s = rowAt(src, r, srcStep);
        T* d = rowAt(dst, r, dstStep);
        for (int64_t x = 0; x < W; ++x)
            d[x] = weigh(s[x], wx[x]);
    }
}

// Rounds up to a multiple of 16: 5 floats, 20 bytes, take 32.
inline int64_t align16(int64_t v)
{
    return (v + 15) & ~int64_t(15);
}

// The one-dimensional windows at the buffer's first 64-byte boundary.
template <Kind K>
void buildWindows(RoiSize roi, uint8_t* buffer, float*& wx, float*& wy)
{
    // The negated address masked with 63 is the distance to the next boundary: 16 bytes past one
    // moves on by 48, an aligned address by 0. The shift of at most 63 bytes is covered by the
    // extra 64 in bufferSize.
    uint8_t* base = buffer + ((0 - reinterpret_cast<uintptr_t>(buffer)) & 63);
    wx = reinterpret_cast<float*>(base);
    // wy follows wx at the same rounded size that bufferSize adds up, so the two places must
    // change together.
    wy = reinterpret_cast<float*>(base + align16(4 * int64_t(roi.width)));
    // The window functions work in place, so arrays of ones end up holding the weights themselves.
    zylsSet_32f(1.0f, wx, roi.width);
    zylsSet_32f(1.0f, wy, roi.height);
    if constexpr (K == Kind::Bartlett) {
        zylsWinBartlett_32f_I(wx, roi.width);
        zylsWinBartlett_32f_I(wy, roi.height);
    } else {
        zylsWinHamming_32f_I(wx, roi.width);
        zylsWinHamming_32f_I(wy, roi.height);
    }
}

// The checks run in a fixed order, so a call with both a null pointer and a bad size reports the
// null. The work buffer is written only after they have passed.
template <Kind K, bool Sep, class T>
StatusCode window(const T* src, int32_t srcStep, T* dst, int32_t dstStep, RoiSize roi, uint8_t* buffer)
{
    if (ownAnyNull(src, dst, buffer))
        return StatusNullPointer;
    if (roi.width < 3 || roi.height < 3)
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    float *wx, *wy;
    buildWindows<K>(roi, buffer, wx, wy);
    if constexpr (Sep)
        separable(src, srcStep, dst, dstStep, wx, wy, roi.width, roi.height);
    else
        elliptic<K>(src, srcStep, dst, dstStep, wx, wy, roi.width, roi.height);
    return StatusOk;
}

// The size does not depend on the pixel type, since the work arrays are float in each case; the
// type is merely checked. On an error *size is left as it was.
StatusCode bufferSize(DataTypeCode type, RoiSize roi, int32_t* size)
{
    if (!size)
        return StatusNullPointer;
    if (roi.width < 3 || roi.height < 3)
        return StatusBadSize;
    if (type != DataType8u && type != DataType16u && type != DataType32f)
        return StatusBadDataType;
    // Computed in 64 bits so that the test below can see an overflow. A region of 640 x 480 needs
    // 2560 + 1920 + 64 = 4544 bytes.
    const int64_t s = align16(4 * int64_t(roi.width)) + align16(4 * int64_t(roi.height)) + 64;
    if (s > INT32_MAX)
        return StatusSizeOverflow;
    *size = int32_t(s);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliWinBartlettGetBufferSize(DataTypeCode dataType, RoiSize roiSize, int32_t* pSize)
{
    return bufferSize(dataType, roiSize, pSize);
}

ZYLIMAGE_API StatusCode zyliWinBartlettSepGetBufferSize(DataTypeCode dataType, RoiSize roiSize, int32_t* pSize)
{
    return bufferSize(dataType, roiSize, pSize);
}

ZYLIMAGE_API StatusCode zyliWinHammingGetBufferSize(DataTypeCode dataType, RoiSize roiSize, int32_t* pSize)
{
    return bufferSize(dataType, roiSize, pSize);
}

ZYLIMAGE_API StatusCode zyliWinHammingSepGetBufferSize(DataTypeCode dataType, RoiSize roiSize, int32_t* pSize)
{
    return bufferSize(dataType, roiSize, pSize);
}

ZYLIMAGE_API StatusCode zyliWinBartlett_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, false, uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

// In place, the same pointer and step go in as source and destination.
ZYLIMAGE_API StatusCode zyliWinBartlett_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, false, uint8_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinBartlett_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, false, uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinBartlett_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, false, uint16_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinBartlett_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, false, float>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinBartlett_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, false, float>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinBartlettSep_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, true, uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinBartlettSep_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, true, uint8_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinBartlettSep_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, true, uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinBartlettSep_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, true, uint16_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinBartlettSep_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, true, float>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinBartlettSep_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Bartlett, true, float>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHamming_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, false, uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHamming_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, false, uint8_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHamming_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, false, uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHamming_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, false, uint16_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHamming_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, false, float>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHamming_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, false, float>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHammingSep_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, true, uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHammingSep_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, true, uint8_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHammingSep_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, true, uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHammingSep_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, true, uint16_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHammingSep_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, true, float>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliWinHammingSep_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return window<Kind::Hamming, true, float>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

} // extern "C"
