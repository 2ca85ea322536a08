// Size and build functions of the power-of-two plans. One body serves both
// precisions: the byte rules of the double plans are those of the single
// ones with 16-byte values and every kernel range one order lower.
#include "transform/pow2/plan.h"

#include "zylsignal.h"

#include "transform/engine/services.h"
#include "transform/kernel/roots.h"
#include "transform/pow2/tables.h"

#include <cstdint>

namespace {

// Sizes and then builds a plan for a transform of 2^order values, in memory the caller provides.
// The size functions report bytes for the plan, the init buffer and the work buffer; the init
// functions lay a 128-byte header and its tables into the plan memory by the same order ranges, so
// a change to a range or table in one must be matched in the other. PlanRules supplies the ranges
// and table builders of a precision, and the exported functions only choose the precision and the
// plan kind.
template <class T>
struct PlanRules;

template <>
struct PlanRules<float> {
    using T = float;
    static constexpr int32_t kind = DftPlanKind32fc, maxOrder = kFftMaxOrder32;
    // codeletMax and staticMax are the last orders of their ranges, bigFrom and largeFrom the
    // first of theirs: 0 to 7 codelets, 8 to 10 mid with the static sine table, 11 to 16 mid, 17
    // and 18 big, 19 to 27 large. codeletMax and bigFrom must agree with MidShape, which picks the
    // mid orders by the same bounds.
    static constexpr int codeletMax = 7, staticMax = 10, bigFrom = 17, largeFrom = 19;
    static void largeSizes(int order, int64_t* s, int64_t* i, int64_t* w) { ownsFftLargeSizes_32fc(order, s, i, w); }
    static T* sinTable(int order, float* dst) { return ownsFftSinTable_32f(order, dst); }
    static float* mid(int o, const float* s, int so, float* d) { return ownsFftTwiddleInit_32fc(o, s, so, d); }
    static float* big(int o, const float* s, int so, float* d) { return ownsFftTwiddleInitBig_32fc(o, s, so, d); }
    static void large(DftPlanPow2* p, int o, const float* s, int so, uint8_t* d)
    {
        ownsFftLargeInit_32fc(p, o, s, so, d);
    }
};

template <>
struct PlanRules<double> {
    using T = double;
    static constexpr int32_t kind = DftPlanKind64fc, maxOrder = kFftMaxOrder64;
    // staticMax does not drop by one as the other bounds do, because the static sine table has
    // order 10 in both precisions.
    static constexpr int codeletMax = 6, staticMax = 10, bigFrom = 16, largeFrom = 18;
    static void largeSizes(int order, int64_t* s, int64_t* i, int64_t* w) { ownsFftLargeSizes_64fc(order, s, i, w); }
    static double* sinTable(int order, double* dst) { return ownsFftSinTable_64f(order, dst); }
    static double* mid(int o, const double* s, int so, double* d) { return ownsFftTwiddleInit_64fc(o, s, so, d); }
    static double* big(int o, const double* s, int so, double* d) { return ownsFftTwiddleInitBig_64fc(o, s, so, d); }
    static void large(DftPlanPow2* p, int o, const double* s, int so, uint8_t* d)
    {
        ownsFftLargeInit_64fc(p, o, s, so, d);
    }
};

// Sizes in 64 bits; every count the plans of the accepted orders produce is
// below 2^31, and the outputs are int32.
template <class T>
StatusCode planGetSize(int32_t order, int32_t flag, int32_t, int32_t* spec, int32_t* init, int32_t* work)
{
    using R = PlanRules<T>;
    // The unsigned cast also turns away negative orders, before the shift below could use them.
    // Orders from maxOrder + 1 to 30 get the same status, but only after the pointer and flag
    // checks, so order 29 with a null pointer reports StatusNullPointer.
    if (uint32_t(order) > 30)
        return StatusBadFftOrder;
    if (!spec || !init || !work)
        return StatusNullPointer;
    if (flag != 1 && flag != 2 && flag != 4 && flag != 8)
        return StatusBadFftFlag;
    if (order > R::maxOrder)
        return StatusBadFftOrder;
    const int64_t n = int64_t(1) << order, e = sizeof(T) * 2; // bytes of a value
    int64_t s, i, w;
    if (order <= R::codeletMax) {
        // Covers the 128 header bytes plus up to 63 lost to aligning the plan; codelet orders have
        // no tables.
        s = 208, i = 0, w = 0;
    } else if (order < R::largeFrom) {
        s = ownsRound64(e * n + e) + ownsRound64(n + 4) + 256;
        w = ownsRound64(e * n) + 64;
        // The init buffer holds a sine table of n/4 + 1 reals: at order 11 in single precision,
        // 2048 * 8 / 8 + 4 = 2052 bytes, or 513 floats. The last 64 bytes leave room to align it.
        i = order <= R::staticMax ? 0 : ownsRound64(n * e / 8 + e / 2) + 64;
    } else {
        R::largeSizes(order, &s, &i, &w);
        s += 256;
        i += ownsRound64(n * e / 8 + e / 2) + 64;
        // A zero work size stays zero, the same rule workSize applies to a built plan.
        if (w > 0)
            w += 64;
    }
    // The outputs are written only after this check, so a failed call leaves all three untouched.
    if (s > INT32_MAX || i > INT32_MAX || w > INT32_MAX)
        return StatusBadSize;
    *spec = int32_t(s);
    *init = int32_t(i);
    *work = int32_t(w);
    return StatusOk;
}

template <class T>
StatusCode planInit(DftPlanPow2** out, int32_t order, int32_t flag, int32_t hint, uint8_t* mem, uint8_t* initBuf)
{
    using R = PlanRules<T>;
    if (!out)
        return StatusNullPointer;
    if (uint32_t(order) > uint32_t(R::maxOrder))
        return StatusBadFftOrder;
    if (!mem)
        return StatusNullPointer;
    DftPlanPow2* plan = reinterpret_cast<DftPlanPow2*>(ownsAlign64(mem));
    // Clearing the header gives null table pointers and zero scale flags, which the codelet orders
    // and flag 8 rely on.
    zylsZero_8u(reinterpret_cast<uint8_t*>(plan), int32_t(kDftPlanPow2HeaderBytes));
    plan->kind = R::kind;
    plan->order = order;
    plan->hint = hint;
    const int64_t n = int64_t(1) << order;
    switch (flag) {
    case 1:
    case 2:
        plan->fwdScaled = flag == 1;
        plan->invScaled = flag == 2;
        // Exact in both precisions, as n is a power of two: order 8 gives 1/256 = 0.00390625.
        plan->scale32 = 1.0f / float(n);
        plan->scale64 = 1.0 / double(n);
        break;
    case 4:
        plan->fwdScaled = plan->invScaled = 1;
        // Both directions scale by 1/sqrt(n), so a round trip multiplies by 1/n: at order 8,
        // 0.0625 twice. Odd orders have no exact value, so the float scale is rounded from the
        // double one.
        plan->scale64 = 1.0 / ownsSqrtScalar_64f(double(n));
        plan->scale32 = float(plan->scale64);
        break;
    case 8:
        break;
    default:
        // The header is already written here; kind 0 matches no plan kind, so workSize would
        // answer StatusBadContext for it.
        plan->kind = 0;
        return StatusBadFftFlag;
    }
    uint8_t* tables = reinterpret_cast<uint8_t*>(plan) + kDftPlanPow2HeaderBytes;
    if (order <= R::codeletMax) {
        plan->workBytes = 0;
        *out = plan;
        return StatusOk;
    }
    const int64_t workBytes = ownsRound64(int64_t(sizeof(T)) * 2 * n);
    if (order <= R::staticMax) {
        int32_t* br = reinterpret_cast<int32_t*>(tables);
        plan->bitrev = br;
        // The bit-reversal table must be built first: the pointer it returns is where the twiddle
        // table starts.
        T* tw = reinterpret_cast<T*>(ownsFftBitRevTable(order, br));
        plan->twiddle = tw;
        R::mid(order, zylfft::staticSinTable10<T>(), 10, tw);
        plan->workBytes = int32_t(workBytes);
        *out = plan;
        return StatusOk;
    }
    // Tested only now because the smaller orders need no init buffer, and their reported init size
    // is 0.
    if (!initBuf)
        return StatusNullPointer;
    T* sin = reinterpret_cast<T*>(ownsAlign64(initBuf));
    R::sinTable(order, sin);
    if (order < R::largeFrom) {
        int32_t* br = reinterpret_cast<int32_t*>(tables);
        plan->bitrev = br;
        T* tw = reinterpret_cast<T*>(ownsFftBitRevTable(order, br));
        plan->twiddle = tw;
        if (order < R::bigFrom)
            R::mid(order, sin, order, tw);
        else
            R::big(order, sin, order, tw);
        plan->workBytes = int32_t(workBytes);
    } else {
        // Takes the plan itself, since nothing else here sets the table pointers or workBytes for
        // the large orders.
        R::large(plan, order, sin, order, tables);
    }
    *out = plan;
    return StatusOk;
}

} // namespace

StatusCode ownsFftPlanGetSize_32fc(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                   int32_t* work)
{
    return planGetSize<float>(order, flag, hint, spec, init, work);
}

StatusCode ownsFftPlanGetSize_64fc(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                   int32_t* work)
{
    return planGetSize<double>(order, flag, hint, spec, init, work);
}

StatusCode ownsFftPlanGetSize_C_32f(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                    int32_t* work)
{
    return planGetSize<float>(order, flag, hint, spec, init, work);
}

StatusCode ownsFftPlanGetSize_C_64f(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                    int32_t* work)
{
    return planGetSize<double>(order, flag, hint, spec, init, work);
}

StatusCode ownsFftPlanInit_32fc(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                                uint8_t* init)
{
    return planInit<float>(plan, order, flag, hint, mem, init);
}

StatusCode ownsFftPlanInit_64fc(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                                uint8_t* init)
{
    return planInit<double>(plan, order, flag, hint, mem, init);
}

namespace {

StatusCode workSize(const DftPlanPow2* plan, int32_t kind, int32_t* workBytes)
{
    if (!plan || !workBytes)
        return StatusNullPointer;
    // Only the interleaved kinds are asked for below, so a split plan is refused although its
    // sizes are the same.
    if (plan->kind != kind)
        return StatusBadContext;
    *workBytes = plan->workBytes > 0 ? plan->workBytes + 64 : 0;
    return StatusOk;
}

} // namespace

StatusCode ownsFftPlanWorkSize_32fc(const DftPlanPow2* plan, int32_t* workBytes)
{
    return workSize(plan, DftPlanKind32fc, workBytes);
}

StatusCode ownsFftPlanWorkSize_64fc(const DftPlanPow2* plan, int32_t* workBytes)
{
    return workSize(plan, DftPlanKind64fc, workBytes);
}

StatusCode ownsFftPlanInit_C_32f(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                                 uint8_t* init)
{
    if (!plan)
        return StatusNullPointer;
    StatusCode st = planInit<float>(plan, order, flag, hint, mem, init);
    // planInit has stored the interleaved kind; it is replaced only on success, when the plan
    // pointer has been set.
    if (st == StatusOk)
        (*plan)->kind = DftPlanKindC32f;
    return st;
}

StatusCode ownsFftPlanInit_C_64f(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                                 uint8_t* init)
{
    if (!plan)
        return StatusNullPointer;
    StatusCode st = planInit<double>(plan, order, flag, hint, mem, init);
    if (st == StatusOk)
        (*plan)->kind = DftPlanKindC64f;
    return st;
}
