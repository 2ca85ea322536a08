// Version record of libzylcompress.
#include "zylcompress.h"
#include "signal/frame/version_record.h"

namespace {
// Builds one constant version record and returns its address; callers must not free it.
constexpr LibVersionRecord kVersion = ownMakeVersionRecord("zylDC KVQ-10.2 (q5)");
}

extern "C" ZYLCOMPRESS_API const LibVersionRecord* zyldcGetLibVersion(void)
{
    return &kVersion;
}
