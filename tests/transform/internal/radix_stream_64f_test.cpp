// The streamed twiddle passes over the AVX2 vectors of double precision.
// See radix_stream_check.h.
#include "radix_stream_check.h"

namespace zylfft::streamcheck {
namespace {

TEST(DftStreamedPasses, DoubleGroupedLegsGiveThePlainPassBits)
{
    checkAll<Vec<double, 4>>();
}

} // namespace
} // namespace zylfft::streamcheck
