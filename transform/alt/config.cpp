/*
 * Plugs the second interface's transforms into the descriptor engine. Small adapters turn the
 * engine's untyped pointers into typed ones, and an operations table pairs the power-of-two and
 * any-length functions, forward before inverse in each pair. The configuration combines that table
 * with the engine's shared commit and reset functions, and a descriptor reaches it through its
 * configuration list.
 */
#include "transform/alt/config.h"

#include "transform/alt/dft.h"
#include "transform/alt/fft.h"

namespace {

StatusCode fwd(const void* s, void* d, const void* p, uint8_t* w)
{
    return ownFftAltFwd_32fc(static_cast<const Zyl32fc*>(s), static_cast<Zyl32fc*>(d),
                             static_cast<const AltFftSpec_32fc*>(p), w);
}

StatusCode inv(const void* s, void* d, const void* p, uint8_t* w)
{
    return ownFftAltInv_32fc(static_cast<const Zyl32fc*>(s), static_cast<Zyl32fc*>(d),
                             static_cast<const AltFftSpec_32fc*>(p), w);
}

DftComputeRef ref(DftComputeInterleaved f)
{
    DftComputeRef r;
    r.interleaved = f;
    return r;
}

const DftKindOps opsAlt = {
    DftLayout32fc, 64, 2, &ownFftAltGetSize_32fc, &ownFftAltInit_32fc, {ref(&fwd), ref(&inv)},
    &ownFftAltDftGetSize_32fc, &ownFftAltDftInitRow_32fc, {ref(&ownFftAltDftFwdRow_32fc), ref(&ownFftAltDftInvRow_32fc)},
    &ownsDftEntryFwd_Interleaved, &ownsDftEntryInv_Interleaved};

const DftConfiguration* const listAlt[] = {&ownsDftAltConfiguration, nullptr};

} // namespace

const DftConfiguration ownsDftAltConfiguration = {&ownsDftCommitKind, &ownsDftResetKind, &opsAlt};

DftEngineStatus ownsDftDescriptor_C_32fc_Alt(DftDescriptor** handle, int64_t length, DftMemoryPool* pool)
{
    const DftEngineStatus st = ownsDftCreateDescriptor(handle, DftPrecisionSingle, DftDomainComplex, 1, &length, pool);
    // The list is replaced only after a successful creation; on failure the handle is not
    // dereferenced.
    if (st == DftEngineOk)
        (*handle)->configs = listAlt;
    return st;
}
