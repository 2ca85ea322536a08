// Colour twist: a caller's 3x4 affine colour transform per pixel (integer
// images rounded to nearest and saturated), and a 4x4 matrix without
// constants for four-channel float images.
#include "zylcolor.h"

#include "image/frame/roi.h"
#include "signal/fp/fpcontrol.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// Every product and sum rounded on its own, in this association.
inline float ownTwistRow(const float* m, float x0, float x1, float x2)
{
    // The constant of the row is its fourth element, m[3]. It is added to the x0 term before the
    // other two products join, and another grouping could change the last bit of the result.
    const float a = m[3] + m[0] * x0;
    const float b = m[1] * x1 + m[2] * x2;
    return a + b;
}

// Integer outputs: the upper bound first (a NaN becomes it), then the
// lower, then rounding to nearest (the call has set that mode).
template <class T>
inline T ownTwistStore(float v)
{
    // The limits of the 8-bit and 16-bit types used here are exact as floats, so the clamp itself
    // brings in no rounding error.
    constexpr float hi = float(std::numeric_limits<T>::max()), lo = float(std::numeric_limits<T>::min());
    // The comparison is false for a NaN, which therefore takes the upper bound. Written as v > hi
    // ? hi : v, it would let the NaN through to the integer conversion.
    v = v < hi ? v : hi;
    v = v > lo ? v : lo;
    // Clamping came first, so the conversion is always in range. For 8u, 300 gives 255 and -4
    // gives 0, while the ties 2.5 and 3.5 go to the even neighbours 2 and 4. nearbyint follows the
    // current rounding mode, so this relies on TwistRounding being alive in the caller.
    return T(std::nearbyint(v));
}

// Chooses the output step at compile time: float results leave unclamped and unrounded, NaN and
// infinity included, while integer types go through ownTwistStore.
template <class T>
inline T ownTwistOut(float v)
{
    if constexpr (std::is_floating_point_v<T>)
        return v;
    else
        return ownTwistStore<T>(v);
}

// Interleaved rows of kCh elements a pixel (the fourth neither read nor
// written), all samples of a pixel read before any is written.
template <class T, int kCh>
void ownccTwistRows(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RoiSize roi, const float* m)
{
    for (int64_t y = 0; y < roi.height; ++y) {
        // Steps count bytes, not elements, so the row address comes from ownRowPtr and not from
        // plain pointer arithmetic on T.
        const T* s = ownRowPtr(pSrc, srcStep, y);
        T* d = ownRowPtr(pDst, dstStep, y);
        for (int64_t x = 0; x < roi.width; ++x) {
            const float x0 = float(s[kCh * x]), x1 = float(s[kCh * x + 1]), x2 = float(s[kCh * x + 2]);
            // The matrix lies row after row, four floats each, so the second output uses m + 4 and
            // the third m + 8. All three results wait in locals because in an in-place call d and
            // s are the same row, and storing o0 early would replace the first sample while the
            // other rows still need it.
            const T o0 = ownTwistOut<T>(ownTwistRow(m, x0, x1, x2));
            const T o1 = ownTwistOut<T>(ownTwistRow(m + 4, x0, x1, x2));
            const T o2 = ownTwistOut<T>(ownTwistRow(m + 8, x0, x1, x2));
            d[kCh * x] = o0;
            d[kCh * x + 1] = o1;
            d[kCh * x + 2] = o2;
        }
    }
}

// The planar form of the same transform: one sample from each of three planes makes a pixel. The
// three source planes share one step and the three destination planes another. As in the
// interleaved form, a pixel is fully read and computed before its first store, so destination
// planes may be the source planes themselves.
template <class T>
void ownccTwistPlanarRows(const T* const pSrc[3], int64_t srcStep, T* const pDst[3], int64_t dstStep, RoiSize roi, const float* m)
{
    for (int64_t y = 0; y < roi.height; ++y) {
        const T* s0 = ownRowPtr(pSrc[0], srcStep, y);
        const T* s1 = ownRowPtr(pSrc[1], srcStep, y);
        const T* s2 = ownRowPtr(pSrc[2], srcStep, y);
        T* d0 = ownRowPtr(pDst[0], dstStep, y);
        T* d1 = ownRowPtr(pDst[1], dstStep, y);
        T* d2 = ownRowPtr(pDst[2], dstStep, y);
        for (int64_t x = 0; x < roi.width; ++x) {
            const float x0 = float(s0[x]), x1 = float(s1[x]), x2 = float(s2[x]);
            const T o0 = ownTwistOut<T>(ownTwistRow(m, x0, x1, x2));
            const T o1 = ownTwistOut<T>(ownTwistRow(m + 4, x0, x1, x2));
            const T o2 = ownTwistOut<T>(ownTwistRow(m + 8, x0, x1, x2));
            d0[x] = o0;
            d1[x] = o1;
            d2[x] = o2;
        }
    }
}

// Reports the first failure in the order pointers, size, steps, so a call with both a null pointer
// and an empty size returns StatusNullPointer. Zero and negative steps are refused, so rows always
// run forward in memory.
StatusCode ownCheckTwist(const void* pSrc, int32_t srcStep, const void* pDst, int32_t dstStep, RoiSize roi, const float* m)
{
    if (!pSrc || !pDst || !m)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    return StatusOk;
}

template <class T>
StatusCode ownCheckTwistPlanar(const T* const* pSrc, int32_t srcStep, T* const* pDst, int32_t dstStep, RoiSize roi, const float* m)
{
    // The order matters: the plane arrays are tested before their elements are read, and
    // short-circuit evaluation stops at the first null.
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    // Planes 1 and 2 have passed already, so plane 0 can stand for all of them here. This call
    // adds the matrix, size and step checks.
    return ownCheckTwist(pSrc[0], srcStep, pDst[0], dstStep, roi, m);
}

// Integer calls round to nearest whatever the caller's mode, and put the
// caller's register back only when its mode was another.
class TwistRounding {
public:
    // The setter's return value is kept as the state to go back to, so the switch and the save are
    // one step.
    TwistRounding() : saved_(ownsSetRoundMode(0)) {}
    ~TwistRounding()
    {
        // Nonzero rounding bits mean the caller used a mode other than the 0 set above. With zero
        // bits the mode is already right and the register write is skipped.
        if (saved_ & kMxcsrRoundMask)
            ownsSetMxcsr(saved_);
    }
    // Copying is barred because each copy would run the destructor and could restore the register
    // while another object still relies on the mode.
    TwistRounding(const TwistRounding&) = delete;
    TwistRounding& operator=(const TwistRounding&) = delete;

private:
    uint32_t saved_;
};

// The call's own copy of the matrix, taken before the first row (an
// in-place call may not overwrite what it reads next).
struct TwistColumns {
    // Despite the name of the struct, the layout is by rows: element c of row r is m[4 * r + c],
    // and c = 3 is the constant.
    float m[12];
};

// Reads twelve floats without a test, so it must run after the null check of the matrix.
inline TwistColumns ownTwistCopy(const float* t)
{
    TwistColumns c;
    for (int i = 0; i < 12; ++i)
        c.m[i] = t[i];
    return c;
}

// Shared body of the interleaved calls: check, copy the matrix, set the rounding mode if T is an
// integer type, then convert the rows. kCh is the distance between pixels in elements, 3 or 4,
// while the transform covers three channels in both cases.
template <class T, int kCh>
StatusCode ownccTwist(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, const float* twist)
{
    if (StatusCode s = ownCheckTwist(pSrc, srcStep, pDst, dstStep, roi, twist))
        return s;
    const TwistColumns c = ownTwistCopy(twist);
    // Float output has no rounding to an integer, so the control register is left alone and the
    // arithmetic runs in the caller's own mode.
    if constexpr (std::is_floating_point_v<T>) {
        ownccTwistRows<T, kCh>(pSrc, srcStep, pDst, dstStep, roi, c.m);
    } else {
        // The object needs its name: an unnamed temporary would end with this statement and
        // restore the mode before the first row. As it stands, it lives until the rows are done.
        TwistRounding mode;
        ownccTwistRows<T, kCh>(pSrc, srcStep, pDst, dstStep, roi, c.m);
    }
    return StatusOk;
}

template <class T>
StatusCode ownccTwistPlanar(const T* const pSrc[3], int32_t srcStep, T* const pDst[3], int32_t dstStep, RoiSize roi,
                            const float* twist)
{
    // The planar check must come first, since the row routine reads all six plane pointers without
    // testing them.
    if (StatusCode s = ownCheckTwistPlanar(pSrc, srcStep, pDst, dstStep, roi, twist))
        return s;
    const TwistColumns c = ownTwistCopy(twist);
    if constexpr (std::is_floating_point_v<T>) {
        ownccTwistPlanarRows<T>(pSrc, srcStep, pDst, dstStep, roi, c.m);
    } else {
        // Holds the rounding mode for all three planes, as in ownccTwist, and restores it when the
        // branch ends.
        TwistRounding mode;
        ownccTwistPlanarRows<T>(pSrc, srcStep, pDst, dstStep, roi, c.m);
    }
    return StatusOk;
}

// Four channels by a 4x4 matrix: the x1 product, then the x0, x2 and x3
// terms fused.
StatusCode ownccTwist_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roi, const float* t)
{
    if (StatusCode s = ownCheckTwist(pSrc, srcStep, pDst, dstStep, roi, t))
        return s;
    // A local copy for the same reason as TwistColumns, but with sixteen elements, so the caller's
    // matrix must really be 4x4.
    float m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = t[i];
    for (int64_t y = 0; y < roi.height; ++y) {
        const float* s = ownRowPtr(pSrc, int64_t(srcStep), y);
        float* d = ownRowPtr(pDst, int64_t(dstStep), y);
        for (int64_t x = 0; x < roi.width; ++x) {
            const float x0 = s[4 * x], x1 = s[4 * x + 1], x2 = s[4 * x + 2], x3 = s[4 * x + 3];
            // Results collect here until all four rows are computed, because every row needs all
            // four inputs and d may be s.
            float o[4];
            for (int i = 0; i < 4; ++i) {
                const float* r = m + 4 * i;
                // Only r[1] * x1 is rounded as a plain product; each fused step after it rounds
                // once, in the order x0, x2, x3. Reordering the terms can change the low bits of
                // the result.
                o[i] = std::fma(r[3], x3, std::fma(r[2], x2, std::fma(r[0], x0, r[1] * x1)));
            }
            for (int i = 0; i < 4; ++i)
                d[4 * x + i] = o[i];
        }
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    // A null matrix is passed on as a null pointer, so that the shared check can answer
    // StatusNullPointer before anything is read through it. Every entry below does the same.
    return ownccTwist<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    // In place means the same pointer and step on both sides; this works because each pixel is
    // read whole before it is written.
    return ownccTwist<uint8_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    // The pixel distance is 4 but the matrix is still 3x4: the fourth sample of each destination
    // pixel keeps the value it had, and the source's fourth is not copied over.
    return ownccTwist<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwist<uint8_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    // The three planes go through the planar body, which also tests each plane pointer.
    return ownccTwistPlanar<uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_IP3R(uint8_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwistPlanar<uint8_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    // The 16u calls differ from the 8u ones only in T, which moves the upper clamp to 65535. The
    // matrix is applied to raw sample values, so its constants are in sample units.
    return ownccTwist<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwist<uint16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwist<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwist<uint16_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_P3R(const uint16_t* const pSrc[3], int32_t srcStep, uint16_t* const pDst[3], int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwistPlanar<uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_IP3R(uint16_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwistPlanar<uint16_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    // Signed samples enter the matrix without any offset, and results are clamped to
    // -32768..32767.
    return ownccTwist<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwist<int16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwist<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwist<int16_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_P3R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwistPlanar<int16_t>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_IP3R(int16_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwistPlanar<int16_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    // The float calls neither clamp nor round to integers, so results outside the input's range
    // are stored as they come.
    return ownccTwist<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwist<float, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwist<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwist<float, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist_32f_P3R(const float* const pSrc[3], int32_t srcStep, float* const pDst[3], int32_t dstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwistPlanar<float>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist_32f_IP3R(float* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, const float twist[3][4])
{
    return ownccTwistPlanar<float>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist ? &twist[0][0] : nullptr);
}
ZYLCOLOR_API StatusCode zyliColorTwist_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float twist[4][4])
{
    // Unlike the AC4 calls, this one takes a 4x4 matrix, feeds the fourth channel into every
    // output and writes it too.
    return ownccTwist_32f_C4R(pSrc, srcStep, pDst, dstStep, roiSize, twist ? &twist[0][0] : nullptr);
}

} // extern "C"
