#include "transform/engine/descriptor.h"

#include "zylsignal.h"

#include "transform/engine/commit.h"

#include <cstring>

uint8_t* ownsDftPoolReserve(const DftMemoryPool* pool, DftPoolSlot* slot, int64_t bytes)
{
    const int64_t r = (bytes + 63) & ~int64_t(63);
    const intptr_t old = slot->cursor;
    slot->cursor += intptr_t(r);
    if (pool->mode == DftPoolPlacing && slot->base)
        return reinterpret_cast<uint8_t*>(old);
    return nullptr;
}

int32_t ownsDftReserveRecords(int32_t* countField, DftRecord3** arrayField, int32_t count, DftMemoryPool* pool)
{
    uint8_t* p = ownsDftPoolReserve(pool, pool->spec, int64_t(count) * int64_t(sizeof(DftRecord3)));
    *countField = count;
    if (pool->mode == DftPoolPlacing)
        *arrayField = reinterpret_cast<DftRecord3*>(p);
    return *arrayField ? 0 : 1;
}

void ownsDftReleaseCommit(DftDescriptor* d)
{
    if (d->committed) {
        d->committed->reset(d->committed, d);
        d->committed = nullptr;
    }
    d->fwd = nullptr;
    d->inv = nullptr;
    d->state = DftNotCommitted;
}

void ownsDftDestroyDescriptor(DftDescriptor* d)
{
    if (!d)
        return;
    d->release(d);
    d->dims = nullptr;
    d->batch = nullptr;
}

namespace {

DftEngineStatus commitSlot(DftDescriptor* d)
{
    return ownsDftCommitOp(d);
}

} // namespace

const DftOpTable ownsDftOperations = {{&commitSlot, &commitSlot}};

DftEngineStatus ownsDftCreateDescriptor(DftDescriptor** handle, int32_t precision, int32_t domain, int32_t rank,
                                        const int64_t* lengths, DftMemoryPool* pool)
{
    DftDescriptor* d;
    uint8_t* placed = ownsDftPoolReserve(pool, pool->spec, kDftDescriptorBytes);
    if (pool->mode == DftPoolPlacing) {
        if (!placed)
            return DftEngineNoMemory;
        zylsZero_8u(placed, int32_t(kDftDescriptorBytes));
        d = reinterpret_cast<DftDescriptor*>(placed);
    } else {
        d = *handle;
    }
    if (ownsDftReserveRecords(&d->dimCount, &d->dims, rank, pool) ||
        ownsDftReserveRecords(&d->batchCount, &d->batch, 1, pool)) {
        d->dims = nullptr;
        d->batch = nullptr;
        return DftEngineNoMemory;
    }
    int64_t stride = 1;
    for (int32_t i = 0; i < rank; ++i) {
        d->dims[i] = {lengths[i], stride, stride};
        stride *= lengths[i];
    }
    d->batch[0] = {1, 0, 0};
    d->pool = pool;
    d->precision = precision;
    d->domain = domain;
    d->rank = rank;
    d->release = &ownsDftReleaseCommit;
    d->destroy = &ownsDftDestroyDescriptor;
    d->ops = &ownsDftOperations;
    d->services = nullptr;
    d->storage = DftStorageInterleaved;
    d->setting42 = DftStorageSplit;
    d->setting40 = DftSetting40;
    d->setting43 = DftSetting43;
    d->realFormat = DftFormatCcs;
    d->setting51 = DftSetting51;
    d->setting48 = DftSetting48;
    d->setting53 = DftSetting53;
    std::memcpy(d->tag, "DFT", 4);
    d->state = DftNotCommitted;
    d->fwdScale = 1.0;
    d->bwdScale = 1.0;
    *handle = d;
    return DftEngineOk;
}
