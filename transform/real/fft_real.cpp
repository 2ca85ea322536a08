// The power-of-two real plan: sizes, build and the twelve computes. The
// half-length transform is the complex plan of order - 1 (codelets, mid,
// big and large kernels by its own order), built unscaled behind the real
// header; the split tables come from the quarter-wave sine table of the
// real order (the static order-10 table up to order 10).
#include "transform/real/real.h"

#include "zylsignal.h"

#include "transform/engine/services.h"
#include "transform/kernel/roots.h"
#include "transform/pow2/tables.h"
#include "transform/real/passes.h"

#include <cstdint>
#include <cstring>

namespace {

// Left undefined on purpose of the type check: a precision without a specialisation below does not
// compile.
template <class T>
struct RealRules;

// The half-length plan is sized and built with flag 8, which means no scaling, so the real passes
// can apply the factor once for the full length.
template <>
struct RealRules<float> {
    using T = float;
    using C = Zyl32fc;
    // maxOrder is inclusive: an order equal to it is accepted.
    static constexpr int32_t kind = DftPlanKindR32f, maxOrder = kFftMaxOrder32;
    static constexpr int workFrom = 9; // orders whose half-length transform needs a work buffer
    static StatusCode halfSize(int32_t o, int32_t* s, int32_t* i, int32_t* w)
    {
        return ownsFftPlanGetSize_32fc(o, 8, 0, s, i, w);
    }
    static StatusCode halfInit(DftPlanPow2** p, int32_t o, int32_t hint, uint8_t* m, uint8_t* b)
    {
        return ownsFftPlanInit_32fc(p, o, 8, hint, m, b);
    }
    // The n reals are handed over as n/2 complex values without being copied, which relies on the
    // complex type being two adjacent values of T.
    static void fwd(const T* s, T* d, const DftPlanPow2* p, uint8_t* w)
    {
        ownsFftFwd_32fc(reinterpret_cast<const C*>(s), reinterpret_cast<C*>(d), p, w);
    }
    // Takes a single array because the pre pass has already put the half-length spectrum into dst.
    static void inv(T* d, const DftPlanPow2* p, uint8_t* w)
    {
        ownsFftInv_32fc(reinterpret_cast<const C*>(d), reinterpret_cast<C*>(d), p, w);
    }
    static float* sinTable(int32_t order, float* dst) { return ownsFftSinTable_32f(order, dst); }
    static float scale(const DftPlanPow2* p) { return p->scale32; }
};

template <>
struct RealRules<double> {
    using T = double;
    using C = Zyl64fc;
    static constexpr int32_t kind = DftPlanKindR64f, maxOrder = kFftMaxOrder64;
    // One order lower than for float: a double plan of real order 8 must report a work buffer, a
    // float plan from order 9 on.
    static constexpr int workFrom = 8;
    static StatusCode halfSize(int32_t o, int32_t* s, int32_t* i, int32_t* w)
    {
        return ownsFftPlanGetSize_64fc(o, 8, 0, s, i, w);
    }
    static StatusCode halfInit(DftPlanPow2** p, int32_t o, int32_t hint, uint8_t* m, uint8_t* b)
    {
        return ownsFftPlanInit_64fc(p, o, 8, hint, m, b);
    }
    static void fwd(const T* s, T* d, const DftPlanPow2* p, uint8_t* w)
    {
        ownsFftFwd_64fc(reinterpret_cast<const C*>(s), reinterpret_cast<C*>(d), p, w);
    }
    static void inv(T* d, const DftPlanPow2* p, uint8_t* w)
    {
        ownsFftInv_64fc(reinterpret_cast<const C*>(d), reinterpret_cast<C*>(d), p, w);
    }
    static double* sinTable(int32_t order, double* dst) { return ownsFftSinTable_64f(order, dst); }
    static double scale(const DftPlanPow2* p) { return p->scale64; }
};

// Bytes of one split table of a real order: N/4 complex entries.
template <class T>
int64_t splitTableBytes(int32_t order)
{
    // Order 3 in float gives 8 / 4 = 2 entries, or 16 bytes before the rounding. At order 1 the
    // integer division gives zero entries.
    return ownsRound64((int64_t(1) << order) / 4 * 2 * int64_t(sizeof(T)));
}

// Results are stored only after the checks have passed. The unnamed hint does not affect the
// sizes.
template <class T>
StatusCode realGetSize(int32_t order, int32_t flag, int32_t, int32_t* spec, int32_t* init, int32_t* work)
{
    using R = RealRules<T>;
    // The cast turns a negative order into a very large number, so one comparison rejects both
    // ends. It also keeps the shifts below within the 64-bit range.
    if (uint32_t(order) > 30)
        return StatusBadFftOrder;
    if (!spec || !init || !work)
        return StatusNullPointer;
    if (flag != 1 && flag != 2 && flag != 4 && flag != 8)
        return StatusBadFftFlag;
    if (order > R::maxOrder)
        return StatusBadFftOrder;
    // The plan's alignment, the header, the half plan, the two tables.
    int64_t s = 64 + kDftPlanPow2HeaderBytes, i = 0, w = 0;
    // Order 0 is a single sample and needs just the header, with no init or work bytes.
    if (order >= 1) {
        int32_t hs = 0, hi = 0, hw = 0;
        StatusCode st = R::halfSize(order - 1, &hs, &hi, &hw);
        if (st != StatusOk)
            return st;
        s += hs + 2 * splitTableBytes<T>(order);
        i = hi;
        w = hw;
        // The quarter wave has n/4 + 1 entries, because both 0 and pi/2 are included. Order 11 in
        // float takes 513 * 4 = 2052 bytes, rounded, plus 64 for aligning the buffer. The half
        // plan uses the same buffer earlier, so the larger need decides.
        if (order > 10) {
            const int64_t sinBytes = ownsRound64(((int64_t(1) << order) / 4 + 1) * int64_t(sizeof(T))) + 64;
            if (sinBytes > i)
                i = sinBytes;
        }
    }
    if (s > INT32_MAX)
        return StatusBadSize;
    *spec = int32_t(s);
    *init = int32_t(i);
    *work = int32_t(w);
    return StatusOk;
}

// Builds the header, then the half plan, then the tables, and sets *out as the last step, so a
// failed call leaves the caller's pointer unchanged.
template <class T>
StatusCode realInit(DftPlanPow2** out, int32_t order, int32_t flag, int32_t hint, uint8_t* mem, uint8_t* initBuf)
{
    using R = RealRules<T>;
    if (!out)
        return StatusNullPointer;
    if (uint32_t(order) > uint32_t(R::maxOrder))
        return StatusBadFftOrder;
    if (!mem)
        return StatusNullPointer;
    // The header may start up to 63 bytes after mem, within the spare 64 bytes of realGetSize.
    // Later calls must use the pointer from *out and not mem.
    auto* plan = reinterpret_cast<DftPlanPow2Real*>(ownsAlign64(mem));
    zylsZero_8u(reinterpret_cast<uint8_t*>(plan), int32_t(kDftPlanPow2HeaderBytes));
    DftPlanPow2& b = plan->base;
    b.kind = R::kind;
    b.order = order;
    b.hint = hint;
    const int64_t n = int64_t(1) << order;
    // Flag 1 scales forward, flag 2 inverse, both by 1/n, and flag 4 scales each direction by
    // 1/sqrt(n). Order 4 has n = 16, so these are 0.0625 and 0.25. As n is a power of two, 1/n is
    // exact in float as well.
    switch (flag) {
    case 1:
    case 2:
        b.fwdScaled = flag == 1;
        b.invScaled = flag == 2;
        b.scale32 = 1.0f / float(n);
        b.scale64 = 1.0 / double(n);
        break;
    case 4:
        b.fwdScaled = b.invScaled = 1;
        b.scale64 = 1.0 / ownsSqrtScalar_64f(double(n));
        b.scale32 = float(b.scale64);
        break;
    case 8: break;
    // Clearing the kind makes checkPlan refuse this memory if it is used as a plan anyway.
    default: b.kind = 0; return StatusBadFftFlag;
    }
    if (order > 10 && !initBuf)
        return StatusNullPointer;
    // The half plan and the table pointers stay null here, so the computes must treat order 0
    // apart from the rest.
    if (order == 0) {
        *out = &b;
        return StatusOk;
    }
    uint8_t* halfMem = reinterpret_cast<uint8_t*>(plan) + kDftPlanPow2HeaderBytes;
    int32_t hs = 0, hi = 0, hw = 0;
    // The size is asked for again because hs tells where the half plan ends and the split tables
    // begin.
    StatusCode st = R::halfSize(order - 1, &hs, &hi, &hw);
    if (st == StatusOk)
        st = R::halfInit(&plan->half, order - 1, hint, halfMem, initBuf);
    if (st != StatusOk) {
        b.kind = 0;
        return st;
    }
    // The split passes take no work buffer, so the need of the half transform is the need of the
    // whole plan.
    b.workBytes = plan->half->workBytes;

    // The sine table of the real order, after the half plan is done with
    // the init buffer.
    const T* sin;
    int64_t stride;
    if (order <= 10) {
        sin = zylfft::staticSinTable10<T>();
        // The static table has steps of order 10, so a smaller order skips through it. Order 3
        // takes every 128th entry, and its quarter wave of q = 2 steps ends at index 256.
        stride = int64_t(1) << (10 - order);
    } else {
        // This overwrites the init buffer, so it must not move ahead of the half plan's build.
        T* t = reinterpret_cast<T*>(ownsAlign64(initBuf));
        R::sinTable(order, t);
        sin = t;
        stride = 1;
    }
    const int64_t q = n / 4, quarter = q * stride; // the index of sin(pi/2)
    T* a = reinterpret_cast<T*>(ownsAlign64(halfMem + hs));
    T* bt = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(a) + splitTableBytes<T>(order));
    // Entry k belongs to the angle of index k + 1, so unlike a table that starts at angle zero it
    // is passed on without skipping an entry. At order 1, q is 0 and both tables stay empty.
    for (int64_t k = 0; k < q; ++k) {
        const int64_t j = (k + 1) * stride;
        // The cosine is read from the same table as sin(pi/2 - x). For order 3 and k = 0, j is 128
        // and both values are 0.7071, which gives (0.3536, 0.1464) in the forward table and
        // (0.7071, -0.7071) in the inverse one. For k = 1, j is 256, so s = 1 and c = 0.
        const T s = sin[j], c = sin[quarter - j];
        a[2 * k] = T(0.5) * c;
        a[2 * k + 1] = T(0.5 - 0.5 * double(s));
        bt[2 * k] = c;
        bt[2 * k + 1] = -s;
    }
    // These pointers and plan->half lead into mem, so the block must stay in place and alive as
    // long as the plan is used.
    plan->splitFwd = a;
    plan->splitInv = bt;
    *out = &b;
    return StatusOk;
}

// For n = 4, Perm is X0, X2, Re1, Im1, Pack is X0, Re1, Im1, X2, and Ccs is X0, 0, Re1, Im1, X2,
// 0.
enum Layout { Perm, Pack, Ccs };

// The order of the tests decides which status is reported: the plan and its kind come before the
// data pointers, and the work buffer comes last.
template <class T>
StatusCode checkPlan(const T* src, const T* dst, const DftPlanPow2* plan, const uint8_t* work)
{
    using R = RealRules<T>;
    if (!plan)
        return StatusNullPointer;
    if (plan->kind != R::kind)
        return StatusBadContext;
    // From workFrom on, the half transform cannot run without work space, so a plan that reports
    // none is refused before its size is relied on.
    if (plan->workBytes <= 0 && plan->order >= R::workFrom)
        return StatusNoMemory;
    if (!src || !dst)
        return StatusNullPointer;
    if (!work && plan->workBytes > 0)
        return StatusNullPointer;
    return StatusOk;
}

// Transforms n/2 complex values into dst, then splits them there into Perm order and rearranges
// that for the other layouts. Ccs writes n + 2 elements, or two when n = 1.
template <class T, Layout L>
StatusCode realFwd(const T* src, T* dst, const DftPlanPow2* p, uint8_t* work)
{
    using R = RealRules<T>;
    StatusCode st = checkPlan(src, dst, p, work);
    if (st != StatusOk)
        return st;
    const auto* plan = reinterpret_cast<const DftPlanPow2Real*>(p);
    const T s = p->fwdScaled ? R::scale(p) : T(1);
    const int64_t n = int64_t(1) << p->order;
    // The spectrum of one sample is the sample itself, and the plan has no half transform to call.
    if (p->order == 0) {
        dst[0] = src[0] * s;
    } else {
        R::fwd(src, dst, plan->half, work);
        zylreal::realPostPass<T>(dst, n / 2, static_cast<const T*>(plan->splitFwd), s);
    }
    // For n = 2 Pack and Perm are the same, so nothing has to move. The test also keeps n - 2 from
    // going negative at n = 1, where the conversion to size_t would make it huge.
    if (L == Pack && n >= 3) {
        const T h = dst[1];
        std::memmove(dst + 1, dst + 2, size_t(n - 2) * sizeof(T));
        dst[n - 1] = h;
    } else if (L == Ccs) {
        if (n == 1) {
            dst[1] = 0;
        } else {
            // dst[1] holds X(n/2) after the post pass, so it is copied to the end before it is
            // cleared.
            dst[n] = dst[1];
            dst[n + 1] = 0;
            dst[1] = 0;
        }
    }
    return StatusOk;
}

template <class T, Layout L>
StatusCode realInv(const T* src, T* dst, const DftPlanPow2* p, uint8_t* work)
{
    using R = RealRules<T>;
    StatusCode st = checkPlan(src, dst, p, work);
    if (st != StatusOk)
        return st;
    const auto* plan = reinterpret_cast<const DftPlanPow2Real*>(p);
    const T s = p->invScaled ? R::scale(p) : T(1);
    const int64_t n = int64_t(1) << p->order;
    // Has to come before the layout branches, which read a second spectrum element and the tables,
    // neither of which exists for n = 1.
    if (n == 1) {
        dst[0] = src[0] * s;
        return StatusOk;
    }
    const T* tab = static_cast<const T*>(plan->splitInv);
    if (L == Perm) {
        zylreal::realPrePass<T>(src, 0, dst, n / 2, src[0], src[1], tab, s);
    } else if (L == Ccs) {
        // X0 and X(n/2) are passed by value, so they are read before the pass writes to dst. The
        // imaginary part of X0 is not passed at all.
        zylreal::realPrePass<T>(src, 0, dst, n / 2, src[0], src[n], tab, s);
    } else if (src != dst) {
        // The offset of -1 matches Pack, where pair k begins at 2k - 1. X(n/2) comes from the last
        // element.
        zylreal::realPrePass<T>(src, -1, dst, n / 2, src[0], src[n - 1], tab, s);
    } else {
        // In place the Pack pairs would be overwritten before they are read:
        // reorder to Perm first.
        const T h = dst[n - 1];
        // For n = 8 this moves dst[1] to dst[6] up to dst[2] to dst[7]. The ranges overlap, hence
        // memmove, and the old dst[7] is already held in h.
        std::memmove(dst + 2, dst + 1, size_t(n - 2) * sizeof(T));
        dst[1] = h;
        zylreal::realPrePass<T>(dst, 0, dst, n / 2, dst[0], dst[1], tab, s);
    }
    // The scale was applied by the pre pass, so nothing is left to do after this inverse.
    R::inv(dst, plan->half, work);
    return StatusOk;
}

} // namespace

StatusCode ownsFftRealGetSize_32f(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                  int32_t* work)
{
    return realGetSize<float>(order, flag, hint, spec, init, work);
}

StatusCode ownsFftRealGetSize_64f(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                  int32_t* work)
{
    return realGetSize<double>(order, flag, hint, spec, init, work);
}

// Pass the aligned pointer returned in plan to the computes, and keep mem allocated for as long as
// it is in use.
StatusCode ownsFftRealInit_32f(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                               uint8_t* init)
{
    return realInit<float>(plan, order, flag, hint, mem, init);
}

StatusCode ownsFftRealInit_64f(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                               uint8_t* init)
{
    return realInit<double>(plan, order, flag, hint, mem, init);
}

StatusCode ownsFftFwd_RToPerm_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realFwd<float, Perm>(src, dst, plan, work);
}
StatusCode ownsFftFwd_RToPack_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realFwd<float, Pack>(src, dst, plan, work);
}
// The extra two elements make dst longer than src, so a transform in place needs an array of n + 2
// values.
StatusCode ownsFftFwd_RToCCS_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realFwd<float, Ccs>(src, dst, plan, work);
}
StatusCode ownsFftInv_PermToR_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realInv<float, Perm>(src, dst, plan, work);
}
// Gives the same result in place and out of place; in place, the spectrum in the array is
// reordered and then replaced by the signal.
StatusCode ownsFftInv_PackToR_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realInv<float, Pack>(src, dst, plan, work);
}
StatusCode ownsFftInv_CCSToR_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realInv<float, Ccs>(src, dst, plan, work);
}
// The double computes check for the double kind, so a plan from ownsFftRealInit_32f returns
// StatusBadContext.
StatusCode ownsFftFwd_RToPerm_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realFwd<double, Perm>(src, dst, plan, work);
}
StatusCode ownsFftFwd_RToPack_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realFwd<double, Pack>(src, dst, plan, work);
}
StatusCode ownsFftFwd_RToCCS_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realFwd<double, Ccs>(src, dst, plan, work);
}
StatusCode ownsFftInv_PermToR_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realInv<double, Perm>(src, dst, plan, work);
}
StatusCode ownsFftInv_PackToR_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realInv<double, Pack>(src, dst, plan, work);
}
StatusCode ownsFftInv_CCSToR_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work)
{
    return realInv<double, Ccs>(src, dst, plan, work);
}
