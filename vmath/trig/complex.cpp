// Cosine, sine and tangent of complex vectors, one element at a time through
// the runtime's complex functions in x87 extended precision, each part rounded
// once to the element type. The cosine and sine report an overflow: a finite
// element (zero parts included) whose result has an infinite part gives
// StatusWarnOverflow and one callout. The tangent of a finite element never
// overflows and reports nothing. Results do not depend on the caller's
// rounding or flush settings, nor on its x87 control word.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/trig/trig.h"

#include <complex>

namespace {

using VmLongComplex = std::complex<long double>;

// These values are used only as template arguments, so each function gets its own instantiation
// and no element pays for a run-time choice.
enum class VmComplexFn { Cos, Sin, Tan };

// The long double argument selects the extended-precision overloads of the standard functions. Tan
// is the final else, so a new enumerator without its own branch would be evaluated as a tangent.
template <VmComplexFn F>
inline VmLongComplex ownVmComplexEval(VmLongComplex z)
{
    if constexpr (F == VmComplexFn::Cos)
        return std::cos(z);
    else if constexpr (F == VmComplexFn::Sin)
        return std::sin(z);
    else
        return std::tan(z);
}

// The shared body of all six kernels. T is the declared type of the member re, float or double,
// and carries no const even though src points to const. A null context comes only from the tangent
// kernels, whose element function returns nothing but StatusOk.
template <VmComplexFn F, class C>
StatusCode ownVmComplexRun(const C* src, C* dst, int32_t len, const int32_t* context)
{
    using T = decltype(src->re);
    // x is a copy, so the test on the input further down still sees the original element after y
    // is written, even if both share storage.
    return ownVmEachElement(src, dst, len, context, [](const C x, C& y) {
        const VmLongComplex w = ownVmComplexEval<F>(VmLongComplex(x.re, x.im));
        // Each part goes straight from long double to T; passing through double on the way to
        // float would round twice. Overflow can first appear here: cos(0 + 100i) is about 1.34e43,
        // which a long double or a double holds but a float turns into infinity.
        y = C{T(w.real()), T(w.imag())};
        if constexpr (F != VmComplexFn::Tan) {
            // Both input parts must be finite, since an infinite result from an infinite argument
            // is a proper value and not an overflow.
            const bool finite = !ownVmIsNonFinite(x.re) && !ownVmIsNonFinite(x.im);
            // The test reads the narrowed y, not w, because w may still be finite when y is not.
            // In the example above the float kernel warns and the double kernel returns StatusOk.
            // The infinity stays in y either way.
            if (finite && (ownVmIsInf(y.re) || ownVmIsInf(y.im)))
                return StatusWarnOverflow;
        }
        return StatusOk;
    });
}

} // namespace

StatusCode ownVmCos_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    // Static storage keeps the address passed below valid beyond the call.
    static constexpr int32_t kContext = 0;
    return ownVmComplexRun<VmComplexFn::Cos>(src, dst, len, &kContext);
}

StatusCode ownVmCos_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmComplexRun<VmComplexFn::Cos>(src, dst, len, &kContext);
}

StatusCode ownVmSin_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmComplexRun<VmComplexFn::Sin>(src, dst, len, &kContext);
}

StatusCode ownVmSin_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmComplexRun<VmComplexFn::Sin>(src, dst, len, &kContext);
}

// With the tangent the overflow test is compiled out, so there is no warning for a context to go
// with.
StatusCode ownVmTan_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmComplexRun<VmComplexFn::Tan>(src, dst, len, nullptr);
}

StatusCode ownVmTan_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmComplexRun<VmComplexFn::Tan>(src, dst, len, nullptr);
}

// One kernel fills all three slots, so the accuracy levels return the same results and the second
// list repeats one figure.
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordCos_32fc{
    {ownVmCos_32fc, ownVmCos_32fc, ownVmCos_32fc}, {447.957f, 447.957f, 447.957f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordCos_64fc{
    {ownVmCos_64fc, ownVmCos_64fc, ownVmCos_64fc}, {442.979f, 442.979f, 442.979f}};
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordSin_32fc{
    {ownVmSin_32fc, ownVmSin_32fc, ownVmSin_32fc}, {474.166f, 474.166f, 474.166f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordSin_64fc{
    {ownVmSin_64fc, ownVmSin_64fc, ownVmSin_64fc}, {468.438f, 468.438f, 468.438f}};
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordTan_32fc{
    {ownVmTan_32fc, ownVmTan_32fc, ownVmTan_32fc}, {493.445f, 493.445f, 493.445f}};
// The suffix _A50 does not limit this kernel to one level; it serves the other two as well.
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordTan_64fc{
    {ownVmTan_64fc_A50, ownVmTan_64fc_A50, ownVmTan_64fc_A50}, {483.992f, 483.992f, 483.992f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

// The exports go through the record, so putting another kernel in a slot changes the export
// without an edit here. For single precision, A21 takes the middle slot, A24 the highest and A11
// the fastest.
ZYLVMATH_API StatusCode zylsCos_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordCos_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCos_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordCos_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCos_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordCos_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

// For double precision the suffixes A50, A53 and A26 stand for the middle, highest and fastest
// slots.
ZYLVMATH_API StatusCode zylsCos_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordCos_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCos_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordCos_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCos_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordCos_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordSin_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordSin_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordSin_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordSin_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordSin_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordSin_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTan_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordTan_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTan_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordTan_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTan_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordTan_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

// This export and the two after it all reach ownVmTan_64fc_A50.
ZYLVMATH_API StatusCode zylsTan_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordTan_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTan_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordTan_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTan_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordTan_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
