// The streamed twiddle passes over the portable vectors of double precision
// (not in the representative set: common/instances.h). See radix_stream_check.h.
#include "radix_stream_check.h"

namespace zylfft::streamcheck {
namespace {

#if ZYL_TEST_PORTABLE_INSTANCES
TEST(DftStreamedPasses, PortableDoubleGroupedLegsGiveThePlainPassBits)
{
    checkAll<PVec<double, 4>>();
}
#endif

} // namespace
} // namespace zylfft::streamcheck
