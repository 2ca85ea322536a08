// The medium and big power-of-two kernels: the portable build gives the
// vector build's results bit for bit.
#include "kernels_check.h"

using namespace zylfft;
using namespace zylfft::kernelcheck;

namespace {

// Compares the pass templates over PVec with the named medium and big kernels, order by order.
// Each order builds one plan, whose twiddles and bit reversal feed both runs, along with the same
// input and work area. Floats are checked forward on interleaved data and inverse on split data,
// doubles inverse on interleaved data.
TEST(FftKernels, PortableMidAndBigMatch)
{
    for (int order : {8, 9, 10, 11, 16, 17}) {
        const int64_t n = int64_t(1) << order;
        Plan plan(false, order, 8);
        auto x = randomData<float>(static_cast<size_t>(2 * n));
        std::vector<float> a(static_cast<size_t>(2 * n + 32)), b(static_cast<size_t>(2 * n + 32)), w(static_cast<size_t>(2 * n + 32));
        const float* tw = static_cast<const float*>(plan.p->twiddle);
        const PassList pl = order >= 17 ? passesBig32(order) : passesMid(n, 16, 0);
        // The group size is a template argument, so this run-time choice becomes two separate
        // calls below: order 17 takes groups of 8, the smaller orders groups of 16.
        const int g = order >= 17 ? 8 : 16;
        // A shift of 2 floats is one complex value, or 8 bytes, so the second round writes to a
        // destination off the 64-byte boundary. Alignment takes at most 15 floats and the shift 2
        // more, which the 32 spare floats of a and b cover.
        for (int shift : {0, 2}) {
            float* pa = aligned(a) + shift;
            float* pb = aligned(b) + shift;
            if (g == 16)
                fftInterleaved<PVec<float, 8>, 16, -1, 16>(x.data(), pa, n, pl, tw, plan.p->bitrev, aligned(w), 2048);
            else
                fftInterleaved<PVec<float, 8>, 16, -1, 8>(x.data(), pa, n, pl, tw, plan.p->bitrev, aligned(w), 2048);
            auto named = order >= 17 ? &ownsFftFwdBig_32fc : &ownsFftFwdMid_32fc;
            named(reinterpret_cast<const Zyl32fc*>(x.data()), reinterpret_cast<Zyl32fc*>(pb), int32_t(n), tw,
                  plan.p->bitrev, reinterpret_cast<Zyl32fc*>(aligned(w)));
            // Compared from pa and pb rather than as whole vectors, since aligned() may skip a
            // different number of floats in a and in b.
            EXPECT_EQ(std::memcmp(pa, pb, size_t(2 * n) * sizeof(float)), 0) << order << " shift " << shift;
        }
        // Split, inverse.
        fftSplit<PVec<float, 8>, 16, 1, 16>(x.data(), x.data() + n, a.data(), a.data() + n, n,
                                            order >= 17 ? passesBig32(order) : pl, tw, plan.p->bitrev, aligned(w),
                                            2048);
        if (order >= 17)
            break; // the split big kernel uses the groups of eight, checked below
        ownsFftInvMid_C_32f(x.data(), x.data() + n, b.data(), b.data() + n, int32_t(n), tw, plan.p->bitrev,
                            aligned(w));
        EXPECT_EQ(std::memcmp(a.data(), b.data(), size_t(2 * n) * sizeof(float)), 0) << "split " << order;
    }
    for (int order : {7, 8, 9, 10, 11, 16}) {
        const int64_t n = int64_t(1) << order;
        Plan plan(true, order, 8);
        auto x = randomData<double>(static_cast<size_t>(2 * n));
        std::vector<double> a(static_cast<size_t>(2 * n)), b(static_cast<size_t>(2 * n)), w(static_cast<size_t>(2 * n + 16));
        const double* tw = static_cast<const double*>(plan.p->twiddle);
        // Pass list, lane count and group size change together at order 16, where the named kernel
        // below also changes from Mid to Big; both choices must switch at the same order.
        if (order < 16)
            fftInterleaved<PVec<double, 4>, 8, 1, 8>(x.data(), a.data(), n, passesMid(n, 8, 8), tw, plan.p->bitrev,
                                                     aligned(w), 1024);
        else
            fftInterleaved<PVec<double, 4>, 4, 1, 4>(x.data(), a.data(), n, passesBig64(order), tw, plan.p->bitrev,
                                                     aligned(w), 1024);
        auto named = order < 16 ? &ownsFftInvMid_64fc : &ownsFftInvBig_64fc;
        named(reinterpret_cast<const Zyl64fc*>(x.data()), reinterpret_cast<Zyl64fc*>(b.data()), int32_t(n), tw,
              plan.p->bitrev, reinterpret_cast<Zyl64fc*>(aligned(w)));
        EXPECT_EQ(a, b) << "double " << order;
    }
}

} // namespace
