// acosh, asinh and atanh of complex vectors, one element at a time through
// the C library's double-precision complex functions (single-precision
// elements widened before the call and narrowed after it), with their
// branch cuts and special values. No element warns.
#include "zylvmath.h"

#include "vmath/ainvh/ainvh.h"
#include "vmath/frame/driver.h"

extern "C" {
// Declared by hand with the GNU type __complex__ double, which is C's double _Complex. The C
// linkage is what binds these names to the C library's functions.
__complex__ double cacosh(__complex__ double);
__complex__ double casinh(__complex__ double);
__complex__ double catanh(__complex__ double);
}

namespace {

// Compile-time selector: it is used only as a template argument, so no choice is made per element
// at run time.
enum class Fn { Acosh, Asinh, Atanh };

// Each instantiation keeps a single call, the other branches being discarded. The last branch has
// no test of its own, so an enumerator added to Fn without a branch here would quietly compute
// catanh.
template <Fn F>
inline __complex__ double ownVmCall(__complex__ double z)
{
    if constexpr (F == Fn::Acosh)
        return cacosh(z);
    else if constexpr (F == Fn::Asinh)
        return casinh(z);
    else
        return catanh(z);
}

// The x87 unit, which the C library may use, computes with 64-bit
// significands and rounds to nearest while the kernel runs.
template <Fn F, class C>
StatusCode ownVmComplexInverseHyperbolic(const C* src, C* dst, int32_t len)
{
    // The element type C is deduced from the pointers, so one body serves both precisions. x is a
    // copy and w is complete before r is written, so a result stored over its own source element
    // is still right.
    return ownVmEachElement(src, dst, len, nullptr, [](const C x, C& r) {
        __complex__ double z;
        // The parts are set one by one rather than by computing re + i im, which could lose the
        // sign of a zero or turn an infinity into a NaN. That sign picks the side of a branch cut:
        // acosh(-2 + 0i) is about 1.317 + 3.142i, while acosh(-2 - 0i) is about 1.317 - 3.142i.
        __real__ z = double(x.re);
        __imag__ z = double(x.im);
        const __complex__ double w = ownVmCall<F>(z);
        // decltype of the plain member access gives the declared type of the member, without the
        // const of x. For single precision this cast is a second rounding, after the library's
        // own; for double precision it changes nothing.
        r.re = decltype(x.re)(__real__ w);
        r.im = decltype(x.im)(__imag__ w);
        // Poles and special values show only in the result. An element 1 + 0i makes catanh return
        // an infinite real part and still reports StatusOk, where the real atanh kernels report
        // StatusWarnSingularity.
        return StatusOk;
    });
}

} // namespace

// The kernels stand outside the unnamed namespace because ainvh.h declares them; the template they
// call stays local to this file.
StatusCode ownVmAcosh_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmComplexInverseHyperbolic<Fn::Acosh>(src, dst, len);
}

// With Zyl64fc the conversions to and from double keep every value, so the result is exactly what
// the library returns.
StatusCode ownVmAcosh_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmComplexInverseHyperbolic<Fn::Acosh>(src, dst, len);
}

StatusCode ownVmAsinh_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmComplexInverseHyperbolic<Fn::Asinh>(src, dst, len);
}

StatusCode ownVmAsinh_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmComplexInverseHyperbolic<Fn::Asinh>(src, dst, len);
}

// Widening float to double is exact, so the library sees the very argument given, and a part close
// to 1 keeps its distance from the pole.
StatusCode ownVmAtanh_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmComplexInverseHyperbolic<Fn::Atanh>(src, dst, len);
}

StatusCode ownVmAtanh_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmComplexInverseHyperbolic<Fn::Atanh>(src, dst, len);
}

// One kernel fills all three slots, so the accuracy asked for makes no difference to the result,
// and the number in the second list is repeated with it. A separate faster or more accurate kernel
// would need its own entry and number in its slot.
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAcosh_32fc{
    {ownVmAcosh_32fc, ownVmAcosh_32fc, ownVmAcosh_32fc}, {796.766f, 796.766f, 796.766f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAcosh_64fc{
    {ownVmAcosh_64fc, ownVmAcosh_64fc, ownVmAcosh_64fc}, {788.833f, 788.833f, 788.833f}};
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAsinh_32fc{
    {ownVmAsinh_32fc, ownVmAsinh_32fc, ownVmAsinh_32fc}, {830.393f, 830.393f, 830.393f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAsinh_64fc{
    {ownVmAsinh_64fc, ownVmAsinh_64fc, ownVmAsinh_64fc}, {822.870f, 822.870f, 822.870f}};
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAtanh_32fc{
    {ownVmAtanh_32fc, ownVmAtanh_32fc, ownVmAtanh_32fc}, {334.906f, 334.906f, 334.906f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAtanh_64fc{
    {ownVmAtanh_64fc, ownVmAtanh_64fc, ownVmAtanh_64fc}, {335.999f, 335.999f, 335.999f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

// The A21, A24 and A11 exports of a complex function run the same code and give identical results;
// they exist as separate names to match those of the real functions.
ZYLVMATH_API StatusCode zylsAcosh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAcosh_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcosh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAcosh_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcosh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAcosh_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

// The double-precision names use A50, A53 and A26 for the middle, highest and fastest slots, and
// these too lead to one kernel.
ZYLVMATH_API StatusCode zylsAcosh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAcosh_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcosh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAcosh_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcosh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAcosh_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsinh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAsinh_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsinh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAsinh_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsinh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAsinh_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsinh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAsinh_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsinh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAsinh_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsinh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAsinh_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

// Unlike zylsAtanh_32f_A21, this export gives no domain warning for a real part beyond 1 in
// magnitude: the complex function is defined there, with a nonzero imaginary part.
ZYLVMATH_API StatusCode zylsAtanh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAtanh_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtanh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAtanh_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtanh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAtanh_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtanh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAtanh_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtanh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAtanh_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

// Choosing the fastest slot here saves no time over the other two, as the record holds the same
// kernel in each.
ZYLVMATH_API StatusCode zylsAtanh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAtanh_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
