// Version record of libzylsignal.
#include "zylsignal.h"
#include "signal/frame/version_record.h"

namespace {
constexpr LibVersionRecord kVersion = ownMakeVersionRecord("zylSP KVQ-10.2 (q5)");
}

extern "C" ZYLSIGNAL_API const LibVersionRecord* zylsGetLibVersion(void)
{
    // The record has static storage, so the pointer stays valid and callers release nothing.
    return &kVersion;
}
