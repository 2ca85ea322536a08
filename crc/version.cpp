// Version record of libzylembed.
#include "zylembed.h"
#include "signal/frame/version_record.h"

namespace {
// Keeps one constant version record in static storage; the exported C function returns its
// address.
constexpr LibVersionRecord kVersion = ownMakeVersionRecord("zylE KVQ-10.2 (q5)");
}

extern "C" ZYLEMBED_API const LibVersionRecord* zyleGetLibVersion(void)
{
    return &kVersion;
}
