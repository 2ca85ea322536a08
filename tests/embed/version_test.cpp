/*
 * Holds the record from zyleGetLibVersion to the expected version string.
 */
#include "zylembed.h"

#include "common/version_check.h"

TEST(Version, RecordOfTheLibrary)
{
    expectVersionRecord(zyleGetLibVersion, "zylE KVQ-10.2 (q5)");
}
