// Products of the first source and the conjugate of the second: the bodies
// of the complex products with the second factor's imaginary sign flipped
// (also for zeros and NaNs) in every step, test and special rule.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/arith/mulc.h"
#include "vmath/frame/frame.h"

// Reuses the shared complex product code of mulc.h for the conjugate case. The one-element
// routines negate bi and call the plain product's special rules, while the array kernels select
// the Conj = true instantiation of the shared bodies. An export takes its kernel from the slot
// record of its element type, so which body runs is decided by the tables near the end.
StatusCode ownVmMulByConjSpecial_32fc(float ar, float ai, float br, float bi, Zyl32fc* r)
{
    // With bi negated the plain formulas give the conjugate product: (1+2i) and (3+4i) are passed
    // on as (1+2i)(3-4i), so re = 3 + 8 = 11 and im = 6 - 4 = 2.
    return ownVmMulSpecial_32fc(ar, ai, br, ownVmFlipSign(bi), r);
}

void ownVmMulByConjSpecial_32fc_A11(float ar, float ai, float br, float bi, Zyl32fc* r)
{
    // The fast special routine returns void, so an overflow met here is not reported through this
    // call.
    ownVmMulSpecial_32fc_A11(ar, ai, br, ownVmFlipSign(bi), r);
}

StatusCode ownVmMulByConjSpecial_64fc(double ar, double ai, double br, double bi, Zyl64fc* r)
{
    return ownVmMulSpecialCase_64fc_A50(ar, ai, br, ownVmFlipSign(bi), r);
}

void ownVmMulByConjSpecial_64fc_A26(double ar, double ai, double br, double bi, Zyl64fc* r)
{
    ownVmMulSpecialCase_64fc_A26(ar, ai, br, ownVmFlipSign(bi), r);
}

StatusCode ownVmMulByConj_32fc_A21(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    // Static storage keeps the word at one fixed address, so the pointer stays valid however long
    // the callee holds it.
    static constexpr int32_t kWord = 0;
    // mulc.h only declares this template, so its definition must be instantiated for true
    // elsewhere; without that the program fails to link.
    return ownVmMulBody_32fc_A21<true>(src1, src2, dst, len, &kWord);
}

StatusCode ownVmMulByConj_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    return ownVmMulBody_32fc_A11<true>(src1, src2, dst, len);
}

StatusCode ownVmMulByConj_64fc_A50(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMulBody_64fc_A50<true>(src1, src2, dst, len, &kWord);
}

StatusCode ownVmMulByConj_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    return ownVmMulBody_64fc_A26<true>(src1, src2, dst, len);
}

// The first two slots share the accurate kernel and the third holds the fast one. The order of the
// list must match the VmSlot constants that the exports index with.
constexpr VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordMulByConj_32fc{
    {ownVmMulByConj_32fc_A21, ownVmMulByConj_32fc_A21, ownVmMulByConj_32fc_A11}, {3.333f, 3.333f, 0.626f}};
constexpr VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordMulByConj_64fc{
    {ownVmMulByConj_64fc_A50, ownVmMulByConj_64fc_A50, ownVmMulByConj_64fc_A26}, {8.936f, 8.936f, 1.823f}};

extern "C" {

ZYLVMATH_API StatusCode zylsMulByConj_32fc_A21(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst,
                                                int32_t len)
{
    return ownVmRecordMulByConj_32fc.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsMulByConj_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst,
                                                int32_t len)
{
    // Runs the same kernel as the A21 export, because both slots hold ownVmMulByConj_32fc_A21.
    return ownVmRecordMulByConj_32fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsMulByConj_32fc_A11(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst,
                                                int32_t len)
{
    return ownVmRecordMulByConj_32fc.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsMulByConj_64fc_A50(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst,
                                                int32_t len)
{
    return ownVmRecordMulByConj_64fc.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsMulByConj_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst,
                                                int32_t len)
{
    return ownVmRecordMulByConj_64fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsMulByConj_64fc_A26(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst,
                                                int32_t len)
{
    return ownVmRecordMulByConj_64fc.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
