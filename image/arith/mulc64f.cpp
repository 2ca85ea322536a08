// Multiplication by per-channel double-precision constants, the product
// converted back to the element type with a chosen rounding:
//
//   mode 2 (half away from zero): p = x * c in double, rounded to single
//     precision under the caller's rounding field, clamped to the range
//     (NaN passes), then |f| + 0.5 rounded down with the sign of f; NaN
//     stores 0. The caller's field is never touched.
//   other modes: the rounding field is set toward zero (mode 0) or to
//     nearest (mode 1) for the work and put back after it (other values:
//     the caller's field); with hint 2 the product is formed in double,
//     otherwise the constant is first rounded to single precision and the
//     product formed there; integers then round under the field and
//     saturate (NaN stores the type's smallest value).
//
// Steps are used as given, zero and negative included.
#include "zylimage.h"

#include "image/frame/roi.h"
#include "signal/fp/fpcontrol.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace {

// Floating T gets a dummy 0.0 here and in kHi. The limits are read only for integer T, because the
// float element paths below neither clamp nor saturate.
template <class T>
inline constexpr double kLo = std::is_floating_point_v<T> ? 0.0 : double(std::numeric_limits<T>::min());
// For the element types used here the limits are 255, 65535 and 32767. They fit single precision
// exactly, so F(kHi<T>) and float(kHi<T>) lose nothing. A 32-bit integer type would break this:
// its largest value rounds up to 2^31 or 2^32 in single precision, and the clamped value would no
// longer fit T.
template <class T>
inline constexpr double kHi = std::is_floating_point_v<T> ? 0.0 : double(std::numeric_limits<T>::max());

// An integral value (or NaN) clamped to T's range, NaN to the smallest.
template <class T, class F>
inline T ownSaturate(F r)
{
    // The bounds are taken in F, so one template serves both the double and the single-precision
    // product without a mixed comparison.
    const F lo = F(kLo<T>), hi = F(kHi<T>);
    r = r > lo ? r : lo; // NaN fails and takes lo
    // r is a number by now, since the line above replaced NaN. For 8u, 300 becomes 255, -5 becomes
    // 0 and +infinity becomes 255.
    r = r < hi ? r : hi;
    // The clamp has to come before this cast: converting a floating value outside T's range to an
    // integer is undefined in C++.
    return T(r);
}

// Serves RoundFinancial only. Each element goes through one double product, one narrowing to float
// and, for integers, a clamp and a rounding built from floor, which does not depend on the
// rounding field. Source and destination may be the same image, because each element is read
// before its own slot is written.
template <int C, class T>
void ownMulC64fHalfAway(Img<const T> s, Img<T> d, Roi64 roi, const double* c)
{
    for (int64_t y = 0; y < roi.height; ++y) {
        const T* ps = s.row(y);
        T* pd = d.row(y);
        for (int64_t x = 0; x < roi.width; ++x)
            for (int k = 0; k < C; ++k) {
                // The narrowing comes before the integer rounding and can decide it. With x = 1
                // and c = 2.4999999999, a caller's field of nearest gives f = 2.5 and a stored 3,
                // while a field of toward zero keeps f just below 2.5 and stores 2.
                float f = float(double(ps[x * C + k]) * c[k]);
                // Float elements finish here: the narrowed product is the result, with no clamp
                // and no half-away step.
                if constexpr (std::is_floating_point_v<T>) {
                    pd[x * C + k] = f;
                } else {
                    // Both clamps compare so that NaN fails and keeps f, the reverse of
                    // ownSaturate, which turns NaN into the lower bound. NaN must survive to reach
                    // the test below.
                    f = f > float(kHi<T>) ? float(kHi<T>) : f;
                    f = f < float(kLo<T>) ? float(kLo<T>) : f;
                    T r;
                    // NaN is sorted out before any cast to T. Signed values round by magnitude:
                    // -2.5 gives 2.5 + 0.5 = 3, then -3. Unsigned values are not below zero after
                    // the clamp, so they need no sign handling. The 0.5 is added in double because
                    // in single precision 0.49999997 + 0.5 can round up to 1 and store 1 instead
                    // of 0. The limits are whole numbers, so the rounding cannot leave the clamped
                    // range.
                    if (std::isnan(f))
                        r = T(0);
                    else if constexpr (std::is_signed_v<T>)
                        r = T(std::copysign(std::floor(std::fabs(double(f)) + 0.5), double(f)));
                    else
                        r = T(std::floor(double(f) + 0.5));
                    pd[x * C + k] = r;
                }
            }
    }
}

// The kernel work, under the rounding field the caller of this function
// set; kept out of line so that none of it moves across the field's change.
template <int C, class T>
[[gnu::noinline]] void ownMulC64fWork(Img<const T> s, Img<T> d, Roi64 roi, const double* c, bool inDouble)
{
    // The constants are narrowed inside this function so that the conversion obeys the field just
    // set. Under toward zero 0.1 becomes 0.09999999, under nearest 0.10000000149. The array is
    // filled for the double path too, which does not read it.
    float cf[C];
    for (int k = 0; k < C; ++k)
        cf[k] = float(c[k]);
    for (int64_t y = 0; y < roi.height; ++y) {
        const T* ps = s.row(y);
        T* pd = d.row(y);
        // The two paths can store different integers. With x = 10, c = 0.1 and rounding toward
        // zero, the double product is 1 and stores 1, but the single-precision one is 0.99999994
        // and stores 0.
        if (inDouble) {
            for (int64_t x = 0; x < roi.width; ++x)
                for (int k = 0; k < C; ++k) {
                    // nearbyint follows the current rounding field, so the same line truncates in
                    // mode 0 and rounds ties to even in mode 1: 2.5 gives 2, 3.5 gives 4. Float
                    // elements are rounded by the narrowing instead, under the same field.
                    const double p = double(ps[x * C + k]) * c[k];
                    if constexpr (std::is_floating_point_v<T>)
                        pd[x * C + k] = float(p);
                    else
                        pd[x * C + k] = ownSaturate<T>(std::nearbyint(p));
                }
        } else {
            for (int64_t x = 0; x < roi.width; ++x)
                for (int k = 0; k < C; ++k) {
                    // Elements of 8 and 16 bits convert to float exactly, so the rounding here
                    // comes from the constant and the product alone.
                    const float p = float(ps[x * C + k]) * cf[k];
                    if constexpr (std::is_floating_point_v<T>)
                        pd[x * C + k] = p;
                    else
                        pd[x * C + k] = ownSaturate<T>(std::nearbyint(p));
                }
        }
    }
}

// Shared body of the exported functions: it checks the arguments, picks the kernel by mode and,
// for the modes that need it, brackets the kernel with a change of the rounding field. T is
// deduced from the pointers, C is given by the caller, and c must hold C constants.
template <int C, class T>
StatusCode ownMulC64f(const T* ps, int32_t ss, const double* c, T* pd, int32_t sd, RoiSize size, int32_t hint,
                      RoundModeCode mode)
{
    // Pointers are checked before the size, so a null pointer with an empty region reports
    // StatusNullPointer.
    if (!ps || !pd || !c)
        return StatusNullPointer;
    const Roi64 roi = ownRoi(size);
    // A zero or negative width or height is an error, not an empty success, and nothing is
    // written.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const Img<const T> s = ownImg(ps, int64_t(ss));
    const Img<T> d = ownImg(pd, int64_t(sd));
    // Leaves before the field is read or changed, since this kernel's narrowing to float depends
    // on the caller's own setting. The hint has no effect on this path.
    if (mode == RoundFinancial) {
        ownMulC64fHalfAway<C>(s, d, roi, c);
        return StatusOk;
    }
    const uint32_t old = ownsGetMxcsr();
    // For other mode values want is false. The field then defaults to nearest below, but change
    // stays false, so that value is not applied.
    const bool want = mode == RoundZero || mode == RoundNear;
    const uint32_t field = mode == RoundZero ? kMxcsrRoundZero : kMxcsrRoundNearest;
    // Only the rounding bits are compared. Differences elsewhere in the register do not count, and
    // a field that already matches is neither written nor put back.
    const bool change = want && (old & kMxcsrRoundMask) != field;
    if (change)
        ownsSetMxcsrMasked(field, kMxcsrRoundMask);
    // Only a hint of exactly 2 selects the double product; others, zero and negative included,
    // take the single-precision path.
    ownMulC64fWork<C>(s, d, roi, c, hint == 2);
    // No return lies between the change and this point, so a changed field is put back. An early
    // exit added in between would leave the caller's thread with the wrong rounding.
    if (change)
        ownsSetMxcsrMasked(old, kMxcsrRoundMask);
    return StatusOk;
}

} // namespace

extern "C" {
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C1R(const uint8_t* pSrc, int32_t srcStep, const double* pConsts, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<1>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
// The in-place forms pass one pointer and one step as both source and destination, which the
// kernels allow because no element depends on a neighbour.
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<1>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
// pConsts must hold three values, applied in turn to the interleaved channels of each pixel.
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const double* pConsts, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<3>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<3>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
// All four channels are multiplied, the fourth by pConsts[3]; nothing here treats it as alpha.
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const double* pConsts, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<4>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<4>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
// Large products saturate: 40000 * 2 = 80000 stores 65535.
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C1R(const uint16_t* pSrc, int32_t srcStep, const double* pConsts, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<1>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<1>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const double* pConsts, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<3>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<3>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const double* pConsts, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<4>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<4>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
// The signed type shows the modes apart: -5 * 0.5 = -2.5 stores -3 in mode 2, and -2 in modes 0
// and 1.
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C1R(const int16_t* pSrc, int32_t srcStep, const double* pConsts, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<1>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<1>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C3R(const int16_t* pSrc, int32_t srcStep, const double* pConsts, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<3>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<3>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
// Negating the smallest value saturates: -32768 * -1 = 32768 stores 32767.
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C4R(const int16_t* pSrc, int32_t srcStep, const double* pConsts, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<4>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<4>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
// Float results are not clamped, and NaN is stored as NaN. Mode 2 forms the product in double
// whatever the hint, then narrows it under the caller's field.
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C1R(const float* pSrc, int32_t srcStep, const double* pConsts, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<1>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C1IR(float* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<1>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C3R(const float* pSrc, int32_t srcStep, const double* pConsts, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<3>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C3IR(float* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<3>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C4R(const float* pSrc, int32_t srcStep, const double* pConsts, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<4>(pSrc, srcStep, pConsts, pDst, dstStep, roiSize, hint, rndMode);
}
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C4IR(float* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode)
{
    return ownMulC64f<4>(pSrcDst, srcDstStep, pConsts, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}

} // extern "C"
