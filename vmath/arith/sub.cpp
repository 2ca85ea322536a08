// Differences of two vectors, first source minus second. The complex
// differences of the two higher slots report parts that overflowed from
// finite inputs; the fast slot holds a plain kernel that no export reaches.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"

namespace {

// Recomputes one element and decides its status. The complex kernels call it for lanes whose
// difference holds an infinity, since the lane test alone cannot tell an overflow from an infinity
// that was already in the input.
template <class C>
inline StatusCode ownVmSubSpecialC(const C* a, const C* b, C* r)
{
    r->re = a->re - b->re;
    r->im = a->im - b->im;
    // One infinite part is enough to silence the warning for the whole element, even when the
    // overflow happens in the other part.
    const bool infiniteInput = ownVmIsInf(a->re) || ownVmIsInf(a->im) || ownVmIsInf(b->re) || ownVmIsInf(b->im);
    const bool infiniteDifference = ownVmIsInf(r->re) || ownVmIsInf(r->im);
    // 3e38f - (-3e38f) exceeds the float range and warns. Infinity minus a finite number stays
    // infinite but returns StatusOk, and infinity minus infinity is NaN, which does not count as
    // infinite.
    return infiniteDifference && !infiniteInput ? StatusWarnOverflow : StatusOk;
}

// Uses the same two subtractions as the special routine, so sending a lane there changes its
// status but not its value.
template <class C>
inline C ownVmSubLaneC(C x, C y)
{
    return C{x.re - y.re, x.im - y.im};
}

} // namespace

StatusCode ownVmSubSpecialCase_32fc(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* r)
{
    return ownVmSubSpecialC(a, b, r);
}

StatusCode ownVmSubSpecialCase_64fc(const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* r)
{
    return ownVmSubSpecialC(a, b, r);
}

StatusCode ownVmSub_32f_A24(const float* src1, const float* src2, float* dst, int32_t len)
{
    // The real differences pass no special test, so an overflow to infinity goes unreported,
    // unlike in the complex kernels below.
    return ownVmMap2<32>(src1, src2, dst, len, nullptr, [](float x, float y) { return x - y; });
}

StatusCode ownVmSub_64f_A53(const double* src1, const double* src2, double* dst, int32_t len)
{
    return ownVmMap2<32>(src1, src2, dst, len, nullptr, [](double x, double y) { return x - y; });
}

// A lane is special when a part of the difference is an infinity.
StatusCode ownVmSub_32fc_A24(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    // The arguments work in sequence: the lane subtracts, the test picks out lanes with an
    // infinite part, and the special routine settles their status. The test may select too many
    // lanes, because an infinite input gets StatusOk there.
    return ownVmMap2<16>(
        src1, src2, dst, len, &kWord, [](Zyl32fc x, Zyl32fc y) { return ownVmSubLaneC(x, y); },
        [](Zyl32fc, Zyl32fc, Zyl32fc r) { return ownVmIsInf(r.re) | ownVmIsInf(r.im); }, ownVmSubSpecialCase_32fc);
}

StatusCode ownVmSub_64fc_A53(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<8>(
        src1, src2, dst, len, &kWord, [](Zyl64fc x, Zyl64fc y) { return ownVmSubLaneC(x, y); },
        [](Zyl64fc, Zyl64fc, Zyl64fc r) {
            // Clearing the sign lets one comparison catch both infinities. The lower word can be
            // ignored: a NaN produced by arithmetic is quiet, so its upper word has bit 0x00080000
            // set and does not match.
            return ((ownVmHi(r.re) & 0x7FFFFFFFu) == 0x7FF00000u) | ((ownVmHi(r.im) & 0x7FFFFFFFu) == 0x7FF00000u);
        },
        ownVmSubSpecialCase_64fc);
}

StatusCode ownVmSub_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    // Bad arguments return here, before the environment guard exists and before the pointers are
    // used.
    if (const StatusCode s = ownVmCheck(len, src1, src2, dst))
        return s;
    // The guard needs a name to live until the function returns; an unnamed temporary would be
    // destroyed before ownVmRun starts.
    VmEnvGuard<> env;
    // The parts of the complex elements, as twice as many real elements.
    const VmIo2<float, float> parts{reinterpret_cast<const float*>(src1), reinterpret_cast<const float*>(src2),
                                    reinterpret_cast<float*>(dst)};
    // Widening before doubling matters: a len of 1500000000 means 3000000000 parts, more than
    // int32_t can hold. VmNoSpecial leaves overflowed parts as plain infinities.
    return ownVmRun<VmPlan{}>(parts, int64_t(len) * 2, nullptr, ownVmLanes([](float x, float y) { return x - y; }),
                              VmNoSpecial{});
}

StatusCode ownVmSub_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    if (const StatusCode s = ownVmCheck(len, src1, src2, dst))
        return s;
    VmEnvGuard<> env;
    // Reading the elements as a flat array relies on re and im being adjacent doubles with no
    // padding, so element k occupies parts 2k and 2k + 1.
    const VmIo2<double, double> parts{reinterpret_cast<const double*>(src1), reinterpret_cast<const double*>(src2),
                                      reinterpret_cast<double*>(dst)};
    return ownVmRun<VmPlan{}>(parts, int64_t(len) * 2, nullptr, ownVmLanes([](double x, double y) { return x - y; }),
                              VmNoSpecial{});
}

constexpr VmFunctionRecord<VmKernel2<float>> ownVmRecordSub_32f{
    {ownVmSub_32f_A24, ownVmSub_32f_A24, ownVmSub_32f_A24}, {0.141f, 0.141f, 0.141f}};
// Only the complex records have a different third slot, where the kernel without overflow reports
// sits; the real records repeat one kernel.
constexpr VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordSub_32fc{
    {ownVmSub_32fc_A24, ownVmSub_32fc_A24, ownVmSub_32fc_A11}, {1.929f, 1.929f, 0.269f}};
constexpr VmFunctionRecord<VmKernel2<double>> ownVmRecordSub_64f{
    {ownVmSub_64f_A53, ownVmSub_64f_A53, ownVmSub_64f_A53}, {0.245f, 0.245f, 0.245f}};
constexpr VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordSub_64fc{
    {ownVmSub_64fc_A53, ownVmSub_64fc_A53, ownVmSub_64fc_A26}, {3.846f, 3.846f, 1.547f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsSub_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordSub_32f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsSub_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordSub_64f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsSub_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    // Picking VmSlotHighest is what gives callers the overflow warning; VmSlotFastest would return
    // the same differences without it.
    return ownVmRecordSub_32fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsSub_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordSub_64fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
