// Version record of libzylimage.
#include "zylimage.h"
#include "signal/frame/version_record.h"

namespace {
// Built at compile time with static lifetime, so its address can be handed out.
constexpr LibVersionRecord kVersion = ownMakeVersionRecord("zylIP KVQ-10.2 (q5)");
}

extern "C" ZYLIMAGE_API const LibVersionRecord* zyliGetLibVersion(void)
{
    return &kVersion;
}
