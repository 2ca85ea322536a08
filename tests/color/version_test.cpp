/*
 * Hands the library's version getter and expected text to expectVersionRecord.
 */
#include "zylcolor.h"

#include "common/version_check.h"

TEST(Version, RecordOfTheLibrary)
{
    expectVersionRecord(zylccGetLibVersion, "zylCC KVQ-10.2 (q5)");
}
