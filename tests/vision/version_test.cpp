/*
 * Compares the record from zylcvGetLibVersion with a fixed version string.
 */
#include "zylvision.h"

#include "common/version_check.h"

TEST(Version, RecordOfTheLibrary)
{
    expectVersionRecord(zylcvGetLibVersion, "zylCV KVQ-10.2 (q5)");
}
