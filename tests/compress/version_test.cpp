/*
 * Hands the library's version getter and the expected text to the shared record check.
 */
#include "zylcompress.h"

#include "common/version_check.h"

TEST(Version, RecordOfTheLibrary)
{
    expectVersionRecord(zyldcGetLibVersion, "zylDC KVQ-10.2 (q5)");
}
