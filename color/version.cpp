// Version record of libzylcolor.
#include "zylcolor.h"
#include "signal/frame/version_record.h"

namespace {
// Keeps one constant record with static lifetime, which zylccGetLibVersion returns by address.
constexpr LibVersionRecord kVersion = ownMakeVersionRecord("zylCC KVQ-10.2 (q5)");
}

extern "C" ZYLCOLOR_API const LibVersionRecord* zylccGetLibVersion(void)
{
    return &kVersion;
}
