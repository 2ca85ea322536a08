// The large-order power-of-two kernels: the portable build gives the
// vector build's results bit for bit.
#include "kernels_check.h"

using namespace zylfft;
using namespace zylfft::kernelcheck;

namespace {

// Transforms the same random data twice, by the template instantiated over PVec and by the named
// kernel, and expects equal values. The float block covers the interleaved inverse and the split
// forward transform at order 19, the double block the split forward one at order 18. Both runs of
// a pair take one plan and one work area in turn.
TEST(FftKernels, PortableLargeMatch)
{
    {
        const int order = 19;
        const int64_t n = int64_t(1) << order;
        Plan plan(false, order, 2);
        auto x = randomData<float>(static_cast<size_t>(2 * n));
        // The plan gives its work size in bytes, hence the division by 4 for floats; the 16 extra
        // floats are 64 bytes, enough for aligned() to move the start up to a 64-byte boundary.
        std::vector<float> a(static_cast<size_t>(2 * n)), b(static_cast<size_t>(2 * n)), w(static_cast<size_t>(plan.p->workBytes / 4 + 16));
        fftLargeInterleaved<PVec<float, 8>, 1>(plan.p, x.data(), a.data(), order, aligned(w));
        ownsFftInvLarge_32fc(plan.p, reinterpret_cast<const Zyl32fc*>(x.data()), reinterpret_cast<Zyl32fc*>(b.data()),
                             order, reinterpret_cast<Zyl32fc*>(aligned(w)));
        EXPECT_EQ(a, b);
        fftLargeSplit<PVec<float, 8>, -1>(plan.p, x.data(), x.data() + n, a.data(), a.data() + n, order, aligned(w));
        ownsFftFwdLarge_C_32f(plan.p, x.data(), x.data() + n, b.data(), b.data() + n, order, aligned(w));
        EXPECT_EQ(a, b);
    }
    {
        const int order = 18;
        const int64_t n = int64_t(1) << order;
        Plan plan(true, order, 1);
        auto x = randomData<double>(static_cast<size_t>(2 * n));
        std::vector<double> a(static_cast<size_t>(2 * n)), b(static_cast<size_t>(2 * n)), w(static_cast<size_t>(plan.p->workBytes / 8 + 8));
        fftLargeSplit<PVec<double, 4>, -1>(plan.p, x.data(), x.data() + n, a.data(), a.data() + n, order, aligned(w));
        ownsFftFwdLarge_C_64f(plan.p, x.data(), x.data() + n, b.data(), b.data() + n, order, aligned(w));
        EXPECT_EQ(a, b);
    }
}

} // namespace
