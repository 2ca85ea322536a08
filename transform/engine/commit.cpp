#include "transform/engine/commit.h"

#include "transform/anylen/driver.h"
#include "transform/pow2/plan.h"
#include "transform/pow2/tables.h"
#include "transform/real/real.h"

namespace {

template <auto F, class E, class P = DftPlanPow2>
StatusCode interleavedRef(const void* s, void* d, const void* p, uint8_t* w)
{
    return F(static_cast<const E*>(s), static_cast<E*>(d), static_cast<const P*>(p), w);
}

template <auto F, class E, class P = DftPlanPow2>
StatusCode splitRef(const void* sr, const void* si, void* dr, void* di, const void* p, uint8_t* w)
{
    return F(static_cast<const E*>(sr), static_cast<const E*>(si), static_cast<E*>(dr), static_cast<E*>(di),
             static_cast<const P*>(p), w);
}

DftComputeRef ref(DftComputeInterleaved f)
{
    DftComputeRef r;
    r.interleaved = f;
    return r;
}

DftComputeRef ref(DftComputeSplit f)
{
    DftComputeRef r;
    r.split = f;
    return r;
}

int orderOf(uint32_t n)
{
    int k = 0;
    while ((uint64_t(1) << k) < n)
        ++k;
    return k;
}

// The commit of every configuration: only the kind's operations differ.
} // namespace

DftEngineStatus ownsDftCommitKind(const DftConfiguration* cfg, DftDescriptor* d)
{
    const DftKindOps* k = cfg->ops;
    if (!k)
        return DftEngineFailed;
    const uint32_t n = uint32_t(d->dims[0].a);
    int32_t flag = 0;
    ownsDftScaleFlag(d, &flag);
    const bool pow2 = (n & (n - 1)) == 0;
    const int order = orderOf(n);
    DftMemoryPool* pool = d->pool;

    if (pool->mode == DftPoolCounting) {
        ownsDftPoolReserve(pool, pool->spec, k->recordBytes);
        int32_t s = 0, i = 0, w = 0;
        StatusCode st;
        if (pow2 && k->pow2Size)
            st = k->pow2Size(order, flag, 0, &s, &i, &w);
        else if (k->anySize)
            st = k->anySize(int32_t(n), flag, 0, &s, &i, &w);
        else
            st = StatusFailed;
        if (st != StatusOk)
            return ownsDftStatusToEngine(st);
        ownsDftPoolReserve(pool, pool->spec, s);
        ownsDftPoolReserve(pool, pool->init, i);
        ownsDftPoolReserve(pool, pool->work, w);
        return DftEngineOk;
    }

    auto* rec = reinterpret_cast<DftDirectRecord*>(ownsDftPoolReserve(pool, pool->spec, k->recordBytes));
    // A placing pool always has spec memory behind the front ends; without
    // any there is no record to write through.
    if (!rec)
        return DftEngineNoMemory;
    uint8_t* area = reinterpret_cast<uint8_t*>(rec) + k->recordBytes;
    uint8_t* init = reinterpret_cast<uint8_t*>(pool->init->cursor);
    rec->pow2 = nullptr;
    rec->any = nullptr;
    StatusCode st;
    if (pow2 && k->pow2Init) {
        st = k->pow2Init(&rec->pow2, order, flag, 0, area, init);
        for (int i = 0; i < k->computes; ++i) {
            rec->compute[i] = k->pow2[i];
            rec->compute[k->computes + i].any = nullptr;
        }
    } else if (k->anyInit) {
        uint8_t* plan = ownsAlign64(area);
        rec->any = plan;
        st = k->anyInit(int32_t(n), flag, 0, plan, init);
        for (int i = 0; i < k->computes; ++i) {
            rec->compute[i].any = nullptr;
            rec->compute[k->computes + i] = k->any[i];
        }
    } else {
        st = StatusFailed;
    }
    rec->layout = k->layout;
    d->direct = rec;
    if (st != StatusOk)
        return ownsDftStatusToEngine(st);
    d->fwd = k->entryFwd;
    d->inv = k->entryInv;
    d->state = DftCommitted;
    return DftEngineOk;
}

DftEngineStatus ownsDftResetKind(const DftConfiguration* cfg, DftDescriptor* d)
{
    if (d->committed != cfg)
        return DftEngineFailed;
    d->fwd = nullptr;
    d->inv = nullptr;
    d->state = DftNotCommitted;
    return DftEngineOk;
}

namespace {

const DftKindOps opsC32f = {
    DftLayoutC32f, 64, 2, &ownsFftPlanGetSize_C_32f, &ownsFftPlanInit_C_32f,
    {ref(&splitRef<ownsFftFwd_C_32f, float>), ref(&splitRef<ownsFftInv_C_32f, float>)},
    &ownsDftPlanAnyGetSize_C_32f, &ownsDftPlanAnyInit_C_32f,
    {ref(&splitRef<ownsDftFwd_C_32f, float, DftPlanAny>), ref(&splitRef<ownsDftInv_C_32f, float, DftPlanAny>)},
    &ownsDftEntryFwd_Split, &ownsDftEntryInv_Split};

const DftKindOps ops32fc = {
    DftLayout32fc, 64, 2, &ownsFftPlanGetSize_32fc, &ownsFftPlanInit_32fc,
    {ref(&interleavedRef<ownsFftFwd_32fc, Zyl32fc>), ref(&interleavedRef<ownsFftInv_32fc, Zyl32fc>)},
    &ownsDftPlanAnyGetSize_32fc, &ownsDftPlanAnyInit_32fc,
    {ref(&interleavedRef<ownsDftFwd_32fc, Zyl32fc, DftPlanAny>),
     ref(&interleavedRef<ownsDftInv_32fc, Zyl32fc, DftPlanAny>)},
    &ownsDftEntryFwd_Interleaved, &ownsDftEntryInv_Interleaved};

const DftKindOps opsC64f = {
    DftLayoutC64f, 64, 2, &ownsFftPlanGetSize_C_64f, &ownsFftPlanInit_C_64f,
    {ref(&splitRef<ownsFftFwd_C_64f, double>), ref(&splitRef<ownsFftInv_C_64f, double>)},
    &ownsDftPlanAnyGetSize_C_64f, &ownsDftPlanAnyInit_C_64f,
    {ref(&splitRef<ownsDftFwd_C_64f, double, DftPlanAny>), ref(&splitRef<ownsDftInv_C_64f, double, DftPlanAny>)},
    &ownsDftEntryFwd_Split, &ownsDftEntryInv_Split};

const DftKindOps ops64fc = {
    DftLayout64fc, 64, 2, &ownsFftPlanGetSize_64fc, &ownsFftPlanInit_64fc,
    {ref(&interleavedRef<ownsFftFwd_64fc, Zyl64fc>), ref(&interleavedRef<ownsFftInv_64fc, Zyl64fc>)},
    &ownsDftPlanAnyGetSize_64fc, &ownsDftPlanAnyInit_64fc,
    {ref(&interleavedRef<ownsDftFwd_64fc, Zyl64fc, DftPlanAny>),
     ref(&interleavedRef<ownsDftInv_64fc, Zyl64fc, DftPlanAny>)},
    &ownsDftEntryFwd_Interleaved, &ownsDftEntryInv_Interleaved};

// Real kinds: six computes a family, in the order CCS forward, CCS inverse,
// Pack forward, Pack inverse, Perm forward, Perm inverse.
DftEngineStatus entryRealFwd(DftDescriptor* d, void* src, void* dst, void* format, void*, uint8_t* work);
DftEngineStatus entryRealInv(DftDescriptor* d, void* src, void* dst, void* format, void*, uint8_t* work);

const DftKindOps opsR32f = {
    DftLayoutR32f, 128, 6, &ownsFftRealGetSize_32f, &ownsFftRealInit_32f,
    {ref(&interleavedRef<ownsFftFwd_RToCCS_32f, float>), ref(&interleavedRef<ownsFftInv_CCSToR_32f, float>),
     ref(&interleavedRef<ownsFftFwd_RToPack_32f, float>), ref(&interleavedRef<ownsFftInv_PackToR_32f, float>),
     ref(&interleavedRef<ownsFftFwd_RToPerm_32f, float>), ref(&interleavedRef<ownsFftInv_PermToR_32f, float>)},
    &ownsDftRealGetSize_32f, &ownsDftRealInit_32f,
    {ref(&interleavedRef<ownsDftFwd_RToCCS_32f, float, DftPlanAnyReal>),
     ref(&interleavedRef<ownsDftInv_CCSToR_32f, float, DftPlanAnyReal>),
     ref(&interleavedRef<ownsDftFwd_RToPack_32f, float, DftPlanAnyReal>),
     ref(&interleavedRef<ownsDftInv_PackToR_32f, float, DftPlanAnyReal>),
     ref(&interleavedRef<ownsDftFwd_RToPerm_32f, float, DftPlanAnyReal>),
     ref(&interleavedRef<ownsDftInv_PermToR_32f, float, DftPlanAnyReal>)},
    &entryRealFwd, &entryRealInv};

const DftKindOps opsR64f = {
    DftLayoutR64f, 128, 6, &ownsFftRealGetSize_64f, &ownsFftRealInit_64f,
    {ref(&interleavedRef<ownsFftFwd_RToCCS_64f, double>), ref(&interleavedRef<ownsFftInv_CCSToR_64f, double>),
     ref(&interleavedRef<ownsFftFwd_RToPack_64f, double>), ref(&interleavedRef<ownsFftInv_PackToR_64f, double>),
     ref(&interleavedRef<ownsFftFwd_RToPerm_64f, double>), ref(&interleavedRef<ownsFftInv_PermToR_64f, double>)},
    &ownsDftRealGetSize_64f, &ownsDftRealInit_64f,
    {ref(&interleavedRef<ownsDftFwd_RToCCS_64f, double, DftPlanAnyReal>),
     ref(&interleavedRef<ownsDftInv_CCSToR_64f, double, DftPlanAnyReal>),
     ref(&interleavedRef<ownsDftFwd_RToPack_64f, double, DftPlanAnyReal>),
     ref(&interleavedRef<ownsDftInv_PackToR_64f, double, DftPlanAnyReal>),
     ref(&interleavedRef<ownsDftFwd_RToPerm_64f, double, DftPlanAnyReal>),
     ref(&interleavedRef<ownsDftInv_PermToR_64f, double, DftPlanAnyReal>)},
    &entryRealFwd, &entryRealInv};

} // namespace

const DftConfiguration ownsDftConfigurations[6] = {
    {&ownsDftCommitKind, &ownsDftResetKind, &opsC32f}, {&ownsDftCommitKind, &ownsDftResetKind, &ops32fc}, {&ownsDftCommitKind, &ownsDftResetKind, &opsC64f},
    {&ownsDftCommitKind, &ownsDftResetKind, &ops64fc}, {&ownsDftCommitKind, &ownsDftResetKind, &opsR32f}, {&ownsDftCommitKind, &ownsDftResetKind, &opsR64f},
};

namespace {

const DftConfiguration* const listC32f[] = {&ownsDftConfigurations[0], nullptr};
const DftConfiguration* const list32fc[] = {&ownsDftConfigurations[1], nullptr};
const DftConfiguration* const listC64f[] = {&ownsDftConfigurations[2], nullptr};
const DftConfiguration* const list64fc[] = {&ownsDftConfigurations[3], nullptr};
const DftConfiguration* const listR32f[] = {&ownsDftConfigurations[4], nullptr};
const DftConfiguration* const listR64f[] = {&ownsDftConfigurations[5], nullptr};

DftEngineStatus wrap(DftDescriptor** h, int32_t precision, int64_t length, DftMemoryPool* pool,
                     const DftConfiguration* const* list, int32_t domain = DftDomainComplex)
{
    DftEngineStatus st = ownsDftCreateDescriptor(h, precision, domain, 1, &length, pool);
    if (st == DftEngineOk)
        (*h)->configs = list;
    return st;
}

} // namespace

DftEngineStatus ownsDftDescriptor_C_32f(DftDescriptor** handle, int64_t length, DftMemoryPool* pool)
{
    return wrap(handle, DftPrecisionSingle, length, pool, listC32f);
}

DftEngineStatus ownsDftDescriptor_C_32fc(DftDescriptor** handle, int64_t length, DftMemoryPool* pool)
{
    return wrap(handle, DftPrecisionSingle, length, pool, list32fc);
}

DftEngineStatus ownsDftDescriptor_C_64f(DftDescriptor** handle, int64_t length, DftMemoryPool* pool)
{
    return wrap(handle, DftPrecisionDouble, length, pool, listC64f);
}

DftEngineStatus ownsDftDescriptor_C_64fc(DftDescriptor** handle, int64_t length, DftMemoryPool* pool)
{
    return wrap(handle, DftPrecisionDouble, length, pool, list64fc);
}

DftEngineStatus ownsDftDescriptor_R_32f(DftDescriptor** handle, int64_t length, DftMemoryPool* pool)
{
    return wrap(handle, DftPrecisionSingle, length, pool, listR32f, DftDomainReal);
}

DftEngineStatus ownsDftDescriptor_R_64f(DftDescriptor** handle, int64_t length, DftMemoryPool* pool)
{
    return wrap(handle, DftPrecisionDouble, length, pool, listR64f, DftDomainReal);
}

DftEngineStatus ownsDftCommitOp(DftDescriptor* d)
{
    d->workers = 1;
    if (!d->configs || !d->configs[0])
        return DftEngineOk;
    int32_t last = DftEngineOk;
    for (const DftConfiguration* const* c = d->configs; *c; ++c) {
        last = (*c)->commit(*c, d);
        if (last == DftEngineOk) {
            // The release resets through the configuration that committed.
            d->committed = *c;
            return DftEngineOk;
        }
    }
    return DftEngineStatus(last == 100 ? DftEngineInvalid : last);
}

int32_t ownsDftScaleFlag(const DftDescriptor* d, int32_t* flag)
{
    const double f = d->fwdScale, b = d->bwdScale;
    int32_t v;
    if (f == 1.0)
        v = b == 1.0 ? 8 : 2;
    else if (b == 1.0)
        v = 1;
    else if (b == f)
        v = 4;
    else
        return 0;
    if (flag)
        *flag = v;
    return 1;
}

DftEngineStatus ownsDftStatusToEngine(StatusCode s)
{
    switch (s) {
    case StatusOk: return DftEngineOk;
    case StatusNoMemory: return DftEngineNoMemory;
    case StatusNullPointer: return DftEngineInvalid;
    default: return DftEngineFailed;
    }
}

StatusCode ownsDftEngineToStatus(int32_t e)
{
    switch (e) {
    case 0:
    case 100:
    case 101:
    case 102: return StatusOk;
    case 1: return StatusNoMemory;
    case 3:
    case 5: return StatusNullPointer;
    case 2: return StatusBadContext;
    default: return StatusFailed;
    }
}

namespace {

DftEngineStatus entryInterleaved(DftDescriptor* d, void* src, void* dst, uint8_t* work, int dir)
{
    const DftDirectRecord* r = d->direct;
    StatusCode st = r->compute[dir].interleaved ? r->compute[dir].interleaved(src, dst, r->pow2, work)
                                                : r->compute[2 + dir].interleaved(src, dst, r->any, work);
    return st == StatusOk ? DftEngineOk : ownsDftStatusToEngine(st);
}

DftEngineStatus entrySplit(DftDescriptor* d, void* sr, void* si, void* dr, void* di, uint8_t* work, int dir)
{
    const DftDirectRecord* r = d->direct;
    StatusCode st = r->compute[dir].split ? r->compute[dir].split(sr, si, dr, di, r->pow2, work)
                                          : r->compute[2 + dir].split(sr, si, dr, di, r->any, work);
    return st == StatusOk ? DftEngineOk : ownsDftStatusToEngine(st);
}

} // namespace

DftEngineStatus ownsDftEntryFwd_Interleaved(DftDescriptor* d, void* src, void* dst, void*, void*, uint8_t* work)
{
    return entryInterleaved(d, src, dst, work, 0);
}

DftEngineStatus ownsDftEntryInv_Interleaved(DftDescriptor* d, void* src, void* dst, void*, void*, uint8_t* work)
{
    return entryInterleaved(d, src, dst, work, 1);
}

DftEngineStatus ownsDftEntryFwd_Split(DftDescriptor* d, void* srcRe, void* srcIm, void* dstRe, void* dstIm,
                                      uint8_t* work)
{
    return entrySplit(d, srcRe, srcIm, dstRe, dstIm, work, 0);
}

DftEngineStatus ownsDftEntryInv_Split(DftDescriptor* d, void* srcRe, void* srcIm, void* dstRe, void* dstIm,
                                      uint8_t* work)
{
    return entrySplit(d, srcRe, srcIm, dstRe, dstIm, work, 1);
}

namespace {

// The format code names the slot pair: 54 CCS, 55 Pack, 56 Perm.
DftEngineStatus entryReal(DftDescriptor* d, void* src, void* dst, void* format, uint8_t* work, int dir)
{
    const DftDirectRecord* r = d->direct;
    const int64_t code = format ? *static_cast<const int64_t*>(format) : 0;
    if (code < DftFormatCcs || code > DftFormatPerm)
        return DftEngineBadFormat;
    const int slot = int(code - DftFormatCcs) * 2 + dir;
    StatusCode st = r->compute[slot].interleaved ? r->compute[slot].interleaved(src, dst, r->pow2, work)
                                                 : r->compute[6 + slot].interleaved(src, dst, r->any, work);
    return st == StatusOk ? DftEngineOk : ownsDftStatusToEngine(st);
}

DftEngineStatus entryRealFwd(DftDescriptor* d, void* src, void* dst, void* format, void*, uint8_t* work)
{
    return entryReal(d, src, dst, format, work, 0);
}

DftEngineStatus entryRealInv(DftDescriptor* d, void* src, void* dst, void* format, void*, uint8_t* work)
{
    return entryReal(d, src, dst, format, work, 1);
}

} // namespace
