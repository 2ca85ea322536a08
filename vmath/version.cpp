// Version record of libzylvmath.
#include "zylvmath.h"
#include "signal/frame/version_record.h"

namespace {
// Builds the version record at compile time; the exported getter returns its address, never null.
constexpr LibVersionRecord kVersion = ownMakeVersionRecord("zylVM KVQ-10.2 (q5)");
}

extern "C" ZYLVMATH_API const LibVersionRecord* zylvmGetLibVersion(void)
{
    return &kVersion;
}
