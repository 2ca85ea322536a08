/*
 * Checks the record from the library's version getter against a fixed string.
 */
#include "zylvmath.h"

#include "common/version_check.h"

TEST(Version, RecordOfTheLibrary)
{
    expectVersionRecord(zylvmGetLibVersion, "zylVM KVQ-10.2 (q5)");
}
