// Arccosine, arcsine and arctangent of complex vectors, one element at a
// time through the runtime's complex functions (principal values, the
// special values of C99 Annex G) in x87 extended precision, each part
// rounded once to the element type. One kernel serves the three accuracies
// of each record. Nothing is reported, and the results do not depend on the
// caller's rounding or flush settings, nor on its x87 control word.
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/invtrig/invtrig.h"

#include <complex>

namespace {

using VmLongComplex = std::complex<long double>;

// Chosen at compile time only: each kernel below fixes one value as a template argument, so no
// element pays for a run-time branch.
enum class VmInverseFn { Acos, Asin, Atan };

// The final else takes whatever is neither Acos nor Asin, so a new enumerator needs a branch of
// its own before it or it would compile as an arctangent.
template <VmInverseFn F>
inline VmLongComplex ownVmInverseEval(VmLongComplex z)
{
    if constexpr (F == VmInverseFn::Acos)
        return std::acos(z);
    else if constexpr (F == VmInverseFn::Asin)
        return std::asin(z);
    else
        return std::atan(z);
}

// C must have members re and im and accept brace initialisation from two values of re's type. The
// unparenthesised decltype gives the member's declared type, so T is plain float or double
// although src points to const; decltype((src->re)) would be a const reference.
template <VmInverseFn F, class C>
StatusCode ownVmInverseRun(const C* src, C* dst, int32_t len)
{
    using T = decltype(src->re);
    // x is taken by value, so storing to y cannot alter the input even where both stand for the
    // same element.
    return ownVmEachElement(src, dst, len, nullptr, [](const C x, C& y) {
        // Widening to long double is exact. The two-part constructor keeps the sign of a zero
        // imaginary part, which picks the side of a branch cut: acos(2 + 0i) is about 0 - 1.317i,
        // acos(2 - 0i) about 0 + 1.317i. Forming re + i im by complex addition would turn -0 into
        // +0 and lose the second case.
        const VmLongComplex w = ownVmInverseEval<F>(VmLongComplex(x.re, x.im));
        // The casts are required, since braces reject narrowing from long double. They are also
        // where small parts underflow: the single-precision atan(1e30 + 1i) has an imaginary part
        // near 1e-60, which becomes 0.
        y = C{T(w.real()), T(w.imag())};
        return StatusOk;
    });
}

} // namespace

// Unlike the real arccosine, which warns outside [-1, 1], a real part beyond 1 has an ordinary
// complex result here.
StatusCode ownVmAcos_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmInverseRun<VmInverseFn::Acos>(src, dst, len);
}
// The 64-bit x87 significand leaves 11 spare bits over double, against 40 over float.
StatusCode ownVmAcos_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmInverseRun<VmInverseFn::Acos>(src, dst, len);
}
StatusCode ownVmAsin_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmInverseRun<VmInverseFn::Asin>(src, dst, len);
}
StatusCode ownVmAsin_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmInverseRun<VmInverseFn::Asin>(src, dst, len);
}
// The cuts lie on the imaginary axis beyond i and -i, where the sign of a zero real part decides:
// atan(+0 + 2i) is about 1.571 + 0.549i, atan(-0 + 2i) about -1.571 + 0.549i.
StatusCode ownVmAtan_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmInverseRun<VmInverseFn::Atan>(src, dst, len);
}
StatusCode ownVmAtan_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmInverseRun<VmInverseFn::Atan>(src, dst, len);
}

// A constexpr object has internal linkage by default; the extern declaration in invtrig.h, seen
// first, makes this record visible to other sources. The same holds for the records below.
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAcos_32fc{
    {ownVmAcos_32fc, ownVmAcos_32fc, ownVmAcos_32fc}, {791.84f, 791.84f, 791.84f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAcos_64fc{
    {ownVmAcos_64fc, ownVmAcos_64fc, ownVmAcos_64fc}, {784.772f, 784.772f, 784.772f}};
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAsin_32fc{
    {ownVmAsin_32fc, ownVmAsin_32fc, ownVmAsin_32fc}, {899.204f, 899.204f, 899.204f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAsin_64fc{
    {ownVmAsin_64fc, ownVmAsin_64fc, ownVmAsin_64fc}, {890.909f, 890.909f, 890.909f}};
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAtan_32fc{
    {ownVmAtan_32fc, ownVmAtan_32fc, ownVmAtan_32fc}, {434.059f, 434.059f, 434.059f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAtan_64fc{
    {ownVmAtan_64fc, ownVmAtan_64fc, ownVmAtan_64fc}, {427.084f, 427.084f, 427.084f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

// The exports go through the record, so giving a slot another kernel changes the matching export
// without an edit here. In single precision A21, A24 and A11 select the middle, highest and
// fastest slots.
ZYLVMATH_API StatusCode zylsAcos_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAcos_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcos_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAcos_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcos_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAcos_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

// In double precision the same three slots answer to A50, A53 and A26.
ZYLVMATH_API StatusCode zylsAcos_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAcos_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcos_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAcos_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcos_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAcos_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsin_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAsin_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsin_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAsin_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsin_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAsin_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsin_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAsin_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsin_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAsin_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsin_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAsin_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAtan_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAtan_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAtan_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

// All three arctangent exports of this type reach ownVmAtan_64fc, so they return identical results
// for the same input.
ZYLVMATH_API StatusCode zylsAtan_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAtan_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAtan_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAtan_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
