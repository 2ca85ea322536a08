/*
 * Measures, then lays out, the memory of a one-dimensional transform by running the same
 * descriptor wrapper over two kinds of pool. For sizes, the cursors start at zero with no memory
 * behind them, a descriptor on the stack is created and committed, and the final cursors are the
 * byte counts. For init, the cursors start at the caller's addresses and a copy of the pool stays
 * in the spec memory for a later commit. Both reserve that copy right after creation, so the
 * counts match the layout. The functions per type choose the wrapper and, for sizes, the storage.
 */
#include "transform/engine/bridge.h"

#include "transform/engine/commit.h"

#include <cstdint>
#include <cstring>

namespace {

// The pool copy: three 64-byte blocks, the pool header, its spec slot and
// its init slot.
struct PoolCopy {
    // Each pad fills its member up to 64 bytes, which puts the parts at offsets 0, 64 and 128; a
    // member must stay below 64 bytes for its pad to have a length.
    alignas(8) DftMemoryPool pool;
    unsigned char pad0[64 - sizeof(DftMemoryPool)];
    DftPoolSlot spec;
    unsigned char pad1[64 - sizeof(DftPoolSlot)];
    DftPoolSlot init;
    unsigned char pad2[64 - sizeof(DftPoolSlot)];
};
// The reservations below ask for the constant, not for sizeof, so a larger struct would run into
// whatever is reserved next.
static_assert(sizeof(PoolCopy) == kDftPoolCopyBytes, "the pool copy takes three 64-byte blocks");

} // namespace

DftEngineStatus ownsDftBridgeGetSize(DftKindWrapper wrap, bool split, const int64_t* length, int32_t hint,
                                     double fwd, double bwd, int32_t* spec, int32_t* init, int32_t* work)
{
    DftPoolSlot s{0, nullptr}, i{0, nullptr}, w{0, nullptr};
    DftMemoryPool pool{&s, &i, &w, DftPoolCounting};
    DftDescriptor desc;
    std::memset(&desc, 0, sizeof desc);
    DftRecord3 dim{}, batch{};
    desc.dims = &dim;
    desc.batch = &batch;
    DftDescriptor* h = &desc;
    DftEngineStatus st = wrap(&h, *length, &pool);
    if (st != DftEngineOk)
        return st;
    // Set after the wrapper has run, so these values replace what creation left, and before the
    // commit, which works on this descriptor.
    desc.fwdScale = fwd;
    desc.bwdScale = bwd;
    // The result is not used: over the counting pool this only moves the spec cursor, at the same
    // point as in init.
    ownsDftPoolReserve(&pool, &s, kDftPoolCopyBytes);
    desc.hint = hint;
    if (split)
        desc.storage = DftStorageSplit;
    st = ownsDftCommitOp(&desc);
    if (st != DftEngineOk)
        return st;
    const intptr_t cap = INT32_MAX - 64;
    // A cursor of 2147483583 passes, since 64 more is just INT32_MAX; one byte more fails, before
    // any output is written.
    if (s.cursor > cap || i.cursor > cap || w.cursor > cap)
        return DftEngineFailed;
    *spec = int32_t(s.cursor);
    *init = int32_t(i.cursor);
    *work = int32_t(w.cursor);
    return DftEngineOk;
}

DftEngineStatus ownsDftBridgeInit(DftKindWrapper wrap, const int64_t* length, int32_t hint, uint8_t* mem, uint8_t* init)
{
    const intptr_t m = reinterpret_cast<intptr_t>(mem), b = reinterpret_cast<intptr_t>(init);
    DftPoolSlot s{m, mem}, i{b, init}, w{0, nullptr};
    DftMemoryPool pool{&s, &i, &w, DftPoolPlacing};
    DftDescriptor* d = nullptr;
    DftEngineStatus st = wrap(&d, *length, &pool);
    if (st != DftEngineOk)
        return st;
    auto* copy = reinterpret_cast<PoolCopy*>(ownsDftPoolReserve(&pool, &s, kDftPoolCopyBytes));
    if (copy) {
        // Taken after the reservation, so the copied cursor already lies past the copy itself and
        // later reservations cannot overwrite it.
        copy->spec = s;
        copy->init = i;
        // The pool must point at the copied slots, because s, i and pool end with this call. The
        // copy has no work slot.
        copy->pool = DftMemoryPool{&copy->spec, &copy->init, nullptr, DftPoolPlacing};
        d->pool = &copy->pool;
    } else {
        d->pool = nullptr;
    }
    d->hint = hint;
    return DftEngineOk;
}

DftEngineStatus ownsDftPlanGetSize_C_32fc(int32_t, const int64_t* length, int32_t hint, double fwdScale,
                                          double bwdScale, int32_t* spec, int32_t* init, int32_t* work)
{
    return ownsDftBridgeGetSize(&ownsDftDescriptor_C_32fc, false, length, hint, fwdScale, bwdScale, spec, init, work);
}

DftEngineStatus ownsDftPlanGetSize_C_32f(int32_t, const int64_t* length, int32_t hint, double fwdScale,
                                         double bwdScale, int32_t* spec, int32_t* init, int32_t* work)
{
    // True selects split storage, real and imaginary parts in separate arrays; the fc kinds pass
    // false.
    return ownsDftBridgeGetSize(&ownsDftDescriptor_C_32f, true, length, hint, fwdScale, bwdScale, spec, init, work);
}

DftEngineStatus ownsDftPlanGetSize_C_64fc(int32_t, const int64_t* length, int32_t hint, double fwdScale,
                                          double bwdScale, int32_t* spec, int32_t* init, int32_t* work)
{
    return ownsDftBridgeGetSize(&ownsDftDescriptor_C_64fc, false, length, hint, fwdScale, bwdScale, spec, init, work);
}

DftEngineStatus ownsDftPlanGetSize_C_64f(int32_t, const int64_t* length, int32_t hint, double fwdScale,
                                         double bwdScale, int32_t* spec, int32_t* init, int32_t* work)
{
    return ownsDftBridgeGetSize(&ownsDftDescriptor_C_64f, true, length, hint, fwdScale, bwdScale, spec, init, work);
}

DftEngineStatus ownsDftPlanInit_C_32fc(int32_t, const int64_t* length, int32_t hint, uint8_t* mem, uint8_t* init)
{
    // Init takes no scales or storage flag: on top of what the wrapper wrote, the bridge sets only
    // the pool and the hint.
    return ownsDftBridgeInit(&ownsDftDescriptor_C_32fc, length, hint, mem, init);
}

DftEngineStatus ownsDftPlanInit_C_32f(int32_t, const int64_t* length, int32_t hint, uint8_t* mem, uint8_t* init)
{
    return ownsDftBridgeInit(&ownsDftDescriptor_C_32f, length, hint, mem, init);
}

DftEngineStatus ownsDftPlanInit_C_64fc(int32_t, const int64_t* length, int32_t hint, uint8_t* mem, uint8_t* init)
{
    return ownsDftBridgeInit(&ownsDftDescriptor_C_64fc, length, hint, mem, init);
}

DftEngineStatus ownsDftPlanInit_C_64f(int32_t, const int64_t* length, int32_t hint, uint8_t* mem, uint8_t* init)
{
    return ownsDftBridgeInit(&ownsDftDescriptor_C_64f, length, hint, mem, init);
}

DftEngineStatus ownsDftPlanGetSize_R_32f(int32_t, const int64_t* length, int32_t hint, double fwdScale,
                                         double bwdScale, int32_t* spec, int32_t* init, int32_t* work)
{
    // Real kinds pass false too, which leaves the storage as the wrapper set it.
    return ownsDftBridgeGetSize(&ownsDftDescriptor_R_32f, false, length, hint, fwdScale, bwdScale, spec, init, work);
}

DftEngineStatus ownsDftPlanGetSize_R_64f(int32_t, const int64_t* length, int32_t hint, double fwdScale,
                                         double bwdScale, int32_t* spec, int32_t* init, int32_t* work)
{
    return ownsDftBridgeGetSize(&ownsDftDescriptor_R_64f, false, length, hint, fwdScale, bwdScale, spec, init, work);
}

DftEngineStatus ownsDftPlanInit_R_32f(int32_t, const int64_t* length, int32_t hint, uint8_t* mem, uint8_t* init)
{
    return ownsDftBridgeInit(&ownsDftDescriptor_R_32f, length, hint, mem, init);
}

DftEngineStatus ownsDftPlanInit_R_64f(int32_t, const int64_t* length, int32_t hint, uint8_t* mem, uint8_t* init)
{
    return ownsDftBridgeInit(&ownsDftDescriptor_R_64f, length, hint, mem, init);
}
