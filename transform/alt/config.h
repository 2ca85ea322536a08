// The second transform interface as an engine configuration: no export
// attaches it; a descriptor computes through it when its configuration list
// names it (ownsDftDescriptor_C_32fc_Alt does so, for tests and benchmarks).
#pragma once

#include "transform/engine/commit.h"

#include <cstdint>

extern const DftConfiguration ownsDftAltConfiguration;

// A rank-1 single-precision complex descriptor of the length whose
// configuration list is ownsDftAltConfiguration alone; as
// ownsDftDescriptor_C_32fc otherwise.
DftEngineStatus ownsDftDescriptor_C_32fc_Alt(DftDescriptor** handle, int64_t length, DftMemoryPool* pool);
