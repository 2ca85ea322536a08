// The streamed twiddle passes over the AVX2 vectors of single precision.
// See radix_stream_check.h.
#include "radix_stream_check.h"

namespace zylfft::streamcheck {
namespace {

TEST(DftStreamedPasses, SingleGroupedLegsGiveThePlainPassBits)
{
    checkAll<Vec<float, 8>>();
}

} // namespace
} // namespace zylfft::streamcheck
