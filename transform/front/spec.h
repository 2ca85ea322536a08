// What the FFT and DFT front ends share: the transform spec header (a kind
// tag and the committed descriptor behind it), the flag check, and the two
// bridge calls of the size and init exports around the engine.
#pragma once

#include "transform/engine/bridge.h"
#include "transform/engine/commit.h"

#include "zylbase.h"

#include <cstdint>

struct FrontSpecHeader {
    int32_t tag;
    int32_t reserved;
    DftDescriptor* descriptor;
};
// The descriptor follows the tag and its reference.
constexpr int64_t kFrontSpecHeaderBytes = 16;

using FrontSizeBridge = DftEngineStatus (*)(int32_t, const int64_t*, int32_t, double, double, int32_t*, int32_t*,
                                            int32_t*);
using FrontInitBridge = DftEngineStatus (*)(int32_t, const int64_t*, int32_t, uint8_t*, uint8_t*);

// FftNormFlag 1, 2, 4 or 8.
bool ownsFrontValidFlag(int32_t flag);

// The size bridge for one length under the flag's scales: spec + 64 (the
// header's alignment), init, work + workExtra; the bridge's status.
StatusCode ownsFrontGetSize(FrontSizeBridge size, int64_t len, int32_t flag, int32_t hint, int32_t* spec,
                            int32_t* init, int32_t* work, int32_t workExtra);

// The init bridge into the header at mem's first 64-byte boundary (its tag
// cleared first), then, once the descriptor stands: the flag check, the
// scales, the storage (split), the commit; *out (when not null) gets the
// header once committed, and the tag is written only when the commit
// succeeded. Init statuses 100 to 102 of the bridge end it with StatusOk.
StatusCode ownsFrontInit(FrontInitBridge init, int64_t len, int32_t flag, int32_t hint, uint8_t* mem,
                         uint8_t* initBuf, bool split, int32_t tag, void** out);
