// The version record every library returns from its GetLibVersion export.
// All libraries of one build carry the same numbers and texts; only the name
// differs. The texts describe the build the interface was released as, not
// the -march this copy was compiled for.
#pragma once

#include "zylbase.h"

inline constexpr LibVersionRecord ownMakeVersionRecord(const char* name)
{
    return LibVersionRecord{
        2026, 0, 0, static_cast<int32_t>(0xA7AD6EBCu),
        {'q', '5', '\0', '\0'},
        name,
        "2026.0.0 (r0xa7ad6ebc)",
        "Mar 27 2026",
    };
}
