/*
 * Checks the library's version record against fixed text through the shared helper.
 */
#include "zylimage.h"

#include "common/version_check.h"

TEST(Version, RecordOfTheLibrary)
{
    expectVersionRecord(zyliGetLibVersion, "zylIP KVQ-10.2 (q5)");
}
