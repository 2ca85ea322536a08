/*
 * Sizes a transform spec and builds it in caller memory, an aligned header with the engine's
 * descriptor behind it. Sizing only tells the engine which directions are scaled; init has the
 * bridge fill the descriptor, then sets the real factors and storage before the commit.
 */
#include "transform/front/spec.h"

#include "transform/engine/services.h"
#include "transform/pow2/tables.h"

bool ownsFrontValidFlag(int32_t flag)
{
    return flag == 1 || flag == 2 || flag == 4 || flag == 8;
}

StatusCode ownsFrontGetSize(FrontSizeBridge size, int64_t len, int32_t flag, int32_t hint, int32_t* spec,
                            int32_t* init, int32_t* work, int32_t workExtra)
{
    // Marker scales: a direction whose scale is not 1 is scaled.
    const double fwd = (flag == 1 || flag == 4) ? 0.5 : 1.0, bwd = (flag == 2 || flag == 4) ? 0.5 : 1.0;
    int32_t s = 0, i = 0, w = 0;
    DftEngineStatus st = size(1, &len, hint, fwd, bwd, &s, &i, &w);
    *spec = s + 64;
    *init = i;
    *work = w + workExtra;
    return ownsDftEngineToStatus(st);
}

StatusCode ownsFrontInit(FrontInitBridge init, int64_t len, int32_t flag, int32_t hint, uint8_t* mem,
                         uint8_t* initBuf, bool split, int32_t tag, void** out)
{
    // Skips at most 63 bytes, say 56 when mem lies 8 past a boundary; the extra 64 in the reported
    // size cover this.
    auto* spec = reinterpret_cast<FrontSpecHeader*>(ownsAlign64(mem));
    spec->tag = 0;
    uint8_t* descMem = reinterpret_cast<uint8_t*>(spec) + kFrontSpecHeaderBytes;
    int32_t st = init(1, &len, hint, descMem, initBuf);
    // The tag stays 0 and *out is left untouched on this path.
    if (st >= 100 && st <= 102)
        return StatusOk;
    if (st != DftEngineOk)
        return ownsDftEngineToStatus(st);
    // Checked after the bridge, so an engine error takes precedence over a bad flag.
    if (!ownsFrontValidFlag(flag))
        return StatusBadFftFlag;
    auto* d = reinterpret_cast<DftDescriptor*>(descMem);
    const double n = double(len);
    // For len 4, flag 1 or 2 puts 0.25 on one direction, flag 4 puts 0.5 on both, and flag 8
    // changes neither.
    switch (flag) {
    case 1: d->fwdScale = 1.0 / n; break;
    case 2: d->bwdScale = 1.0 / n; break;
    case 4: d->fwdScale = d->bwdScale = 1.0 / ownsSqrtScalar_64f(n); break;
    default: break;
    }
    if (split)
        d->storage = DftStorageSplit;
    d->setting43 = DftSetting43;
    st = d->ops->op[0](d);
    spec->descriptor = d;
    if (out)
        *out = spec;
    if (st == DftEngineOk)
        spec->tag = tag;
    return ownsDftEngineToStatus(st);
}
