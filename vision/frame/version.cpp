// Version record of libzylvision.
#include "zylvision.h"
#include "signal/frame/version_record.h"

namespace {
constexpr LibVersionRecord kVersion = ownMakeVersionRecord("zylCV KVQ-10.2 (q5)");
}

// The caller gets a pointer to static storage and must not free it.
extern "C" ZYLVISION_API const LibVersionRecord* zylcvGetLibVersion(void)
{
    return &kVersion;
}
