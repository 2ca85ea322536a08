// Sums of two vectors, first source plus second. The complex sums of the two
// higher slots report parts that overflowed from finite inputs.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"

namespace {

// Adds the two parts independently and returns no status. An overflow shows only as an infinity in
// the result, which the complex kernels test for afterwards.
template <class C>
inline C ownVmAddLaneC(C x, C y)
{
    return C{ownVmAddFirstNan(x.re, y.re), ownVmAddFirstNan(x.im, y.im)};
}

// Redoes one flagged element with the same part sums as the lane, then picks its status. In single
// precision (3e38, 0) + (3e38, 0) gives (inf, 0) from finite inputs and warns; (inf, 0) + (1, 0)
// gives the same sum without a warning.
template <class C>
inline StatusCode ownVmAddSpecialC(const C* a, const C* b, C* r)
{
    r->re = ownVmAddFirstNan(a->re, b->re);
    r->im = ownVmAddFirstNan(a->im, b->im);
    // The inputs are read again after r is written, so r must be separate storage: with r equal to
    // a, an overflowed sum would count as an infinite input and the warning would be lost.
    const bool infiniteInput = ownVmIsInf(a->re) || ownVmIsInf(a->im) || ownVmIsInf(b->re) || ownVmIsInf(b->im);
    const bool infiniteSum = ownVmIsInf(r->re) || ownVmIsInf(r->im);
    // The test covers the element as a whole, so an infinite input in one part silences an
    // overflow in the other. A NaN part alone does not warn.
    return infiniteSum && !infiniteInput ? StatusWarnOverflow : StatusOk;
}

} // namespace

StatusCode ownVmAddSpecial_32fc(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* r)
{
    return ownVmAddSpecialC(a, b, r);
}

StatusCode ownVmAddSpecial_64fc(const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* r)
{
    return ownVmAddSpecialC(a, b, r);
}

// No test and no scalar routine are passed, so a real sum that overflows to infinity is stored
// without this kernel flagging it.
StatusCode ownVmAdd_32f(const float* src1, const float* src2, float* dst, int32_t len)
{
    return ownVmMap2<32>(src1, src2, dst, len, nullptr, [](float x, float y) { return ownVmAddFirstNan(x, y); });
}

StatusCode ownVmAdd_64f(const double* src1, const double* src2, double* dst, int32_t len)
{
    return ownVmMap2<32>(src1, src2, dst, len, nullptr, [](double x, double y) { return ownVmAddFirstNan(x, y); });
}

// Single precision: a part of the sum that is exactly an infinity.
StatusCode ownVmAdd_32fc(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    // Static storage gives the word an address to pass where the real kernels pass nullptr.
    static constexpr int32_t kWord = 0;
    // The test looks only at the result, and its bitwise | evaluates both parts without a branch.
    // Infinite inputs are flagged too; the scalar routine sorts them from real overflows.
    return ownVmMap2<16>(
        src1, src2, dst, len, &kWord, [](Zyl32fc x, Zyl32fc y) { return ownVmAddLaneC(x, y); },
        [](Zyl32fc, Zyl32fc, Zyl32fc r) { return ownVmIsInf(r.re) | ownVmIsInf(r.im); }, ownVmAddSpecial_32fc);
}

// Double precision: a part of the sum with its exponent field all ones.
StatusCode ownVmAdd_64fc(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    // This test also flags NaN sums. They come back from the scalar routine with StatusOk unless
    // the other part overflowed.
    return ownVmMap2<16>(
        src1, src2, dst, len, &kWord, [](Zyl64fc x, Zyl64fc y) { return ownVmAddLaneC(x, y); },
        [](Zyl64fc, Zyl64fc, Zyl64fc r) { return ownVmIsNonFinite(r.re) | ownVmIsNonFinite(r.im); },
        ownVmAddSpecial_64fc);
}

// Fast slot: the same sums over the interleaved parts, never a warning.
StatusCode ownVmAdd_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    // This kernel calls ownVmRun directly, so it checks the length and pointers itself, before the
    // casts and the guard.
    if (const StatusCode s = ownVmCheck(len, src1, src2, dst))
        return s;
    VmEnvGuard<> env;
    // The parts of the complex elements, as twice as many real elements.
    const VmIo2<float, float> parts{reinterpret_cast<const float*>(src1), reinterpret_cast<const float*>(src2),
                                    reinterpret_cast<float*>(dst)};
    // The length is widened before doubling: 1,500,000,000 elements make 3,000,000,000 parts, more
    // than int32_t holds.
    return ownVmRun<VmPlan{}>(parts, int64_t(len) * 2, nullptr,
                              ownVmLanes([](float x, float y) { return ownVmAddFirstNan(x, y); }), VmNoSpecial{});
}

StatusCode ownVmAdd_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    if (const StatusCode s = ownVmCheck(len, src1, src2, dst))
        return s;
    VmEnvGuard<> env;
    // The cast relies on each complex element being its two parts side by side.
    const VmIo2<double, double> parts{reinterpret_cast<const double*>(src1), reinterpret_cast<const double*>(src2),
                                      reinterpret_cast<double*>(dst)};
    return ownVmRun<VmPlan{}>(parts, int64_t(len) * 2, nullptr,
                              ownVmLanes([](double x, double y) { return ownVmAddFirstNan(x, y); }), VmNoSpecial{});
}

constexpr VmFunctionRecord<VmKernel2<float>> ownVmRecordAdd_32f{
    {ownVmAdd_32f, ownVmAdd_32f, ownVmAdd_32f}, {0.141f, 0.141f, 0.141f}};
// Only the fastest slot has a kernel of its own, so the choice of slot decides whether overflow is
// reported.
constexpr VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordAdd_32fc{
    {ownVmAdd_32fc, ownVmAdd_32fc, ownVmAdd_32fc_A11}, {1.928f, 1.928f, 0.265f}};
constexpr VmFunctionRecord<VmKernel2<double>> ownVmRecordAdd_64f{
    {ownVmAdd_64f, ownVmAdd_64f, ownVmAdd_64f}, {0.244f, 0.244f, 0.244f}};
constexpr VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordAdd_64fc{
    {ownVmAdd_64fc, ownVmAdd_64fc, ownVmAdd_64fc_A26}, {3.845f, 3.845f, 1.546f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

// Exports call through the record, so changing a slot's entry also changes the export that reads
// it.
ZYLVMATH_API StatusCode zylsAdd_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordAdd_32f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsAdd_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordAdd_64f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsAdd_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordAdd_32fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

// Reads the highest slot, so overflow from finite inputs is reported.
ZYLVMATH_API StatusCode zylsAdd_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordAdd_64fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
