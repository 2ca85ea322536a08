/*
 * Hands the library's version getter and one expected text to a shared check.
 */
#include "zylsignal.h"

#include "common/version_check.h"

TEST(Version, RecordOfTheLibrary)
{
    expectVersionRecord(zylsGetLibVersion, "zylSP KVQ-10.2 (q5)");
}
